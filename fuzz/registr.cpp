// Fuzz target: the registry store's branch files (registry::RegistryFile::parse), as the
// store reads a branch file that anyone with access to the folder may have edited. Every
// key and value is read back; the saved text must read back to the same keys and values.
// A file past the parse's budget is refused (RegistryError, in Czech), as the store refuses it.
#include <QStringList>
#include <cstdlib>
#include <optional>

#include "FuzzSupport.h"
#include "Registry.h"

namespace {

// A line for each key (its depth and name) and each value (its name, type and content),
// in the order of the walk, at most kMax of them, keys at most kHloubka below the root
// (the walk is ours and bounded; the file's shape is not). A key's path is not repeated
// in its lines: the depths in walk order give it, and the lines cost what the file holds.
constexpr int kMax = 2000;
constexpr int kHloubka = 24;

void walk(const registry::RegistryFile& f, const QString& key, int depth, QStringList& out) {
    if (out.size() >= kMax || depth > kHloubka) return;
    for (const QString& n : f.valueNames(key)) {
        if (out.size() >= kMax) return;
        const auto v = f.value(key, n);
        if (!v) std::abort();  // a name it lists must be read
        out << QLatin1Char('|') + n + QLatin1Char('|') + QString::number(int(v->type)) + v->text +
                   QString::number(v->dword) + v->raw;
    }
    for (const QString& s : f.subKeyNames(key)) {
        if (out.size() >= kMax) return;
        const QString path = key.isEmpty() ? s : key + QLatin1Char('\\') + s;
        if (!f.keyExists(path)) std::abort();
        out << QString::number(depth) + QLatin1Char('[') + s;
        walk(f, path, depth + 1, out);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::Start(argc, argv);
    // Two parses (the input's and the saved text's) within the parser's budget each; the
    // target's own copies: the input's bytes, the saved text, and the walk's three lists
    // of names and contents (2 bytes a character each).
    using F = registry::RegistryFile;
    nerta_fuzz::DeclareBudget(2 * F::ParseBudgetPerChar + 1 + 1 + 3 * 2, 2 * F::ParseBudgetBase);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString root = QStringLiteral("HKEY_CURRENT_USER");
    std::optional<registry::RegistryFile> f;
    try {
        f = registry::RegistryFile::parse(nerta_fuzz::Bytes(data, size), root);
    } catch (const registry::RegistryError&) {
        return 0;  // refused with its Czech text (a file too large, or past its budget)
    }
    QStringList first;
    walk(*f, QString(), 0, first);
    if (!f->wellFormed()) return 0;  // never saved over
    f->setValue(QStringLiteral("Software\\TOLMARK\\Fuzz"), QStringLiteral("Jmeno"),
                registry::Value::fromString(QStringLiteral("hodnota \"s\" \\ uvozovkami")));
    const QByteArray saved = f->serialize();
    if (saved.size() > registry::RegistryFile::MaxFileBytes) return 0;  // the store does not write it
    // What the store saved it reads again (a refusal would lose the branch).
    std::optional<registry::RegistryFile> again;
    try {
        again = registry::RegistryFile::parse(saved, root);
    } catch (const registry::RegistryError&) {
        std::abort();
    }
    QStringList a, b;
    walk(*f, QString(), 0, a);
    walk(*again, QString(), 0, b);
    if (first.size() < kMax && a.size() < kMax && a != b) std::abort();  // what was saved reads back otherwise
    return 0;
}
