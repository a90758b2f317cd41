// Fuzz target: the registry store's branch files (registry::RegistryFile::parse), as the
// store reads a branch file that anyone with access to the folder may have edited. Every
// key and value is read back; the saved text must read back to the same keys and values.
#include <QStringList>
#include <cstdlib>

#include "FuzzSupport.h"
#include "Registry.h"

namespace {

// "path|name|value" lines of every value under the key, at most kMax of them, keys at
// most kHloubka below the root (the walk is ours and bounded; the file's shape is not).
constexpr int kMax = 2000;
constexpr int kHloubka = 24;

void walk(const registry::RegistryFile& f, const QString& key, int depth, QStringList& out) {
    if (out.size() >= kMax || depth > kHloubka) return;
    for (const QString& n : f.valueNames(key)) {
        const auto v = f.value(key, n);
        if (!v) std::abort();  // a name it lists must be read
        out << key + QLatin1Char('|') + n + QLatin1Char('|') + QString::number(int(v->type)) + v->text +
                   QString::number(v->dword) + v->raw;
    }
    for (const QString& s : f.subKeyNames(key)) {
        const QString path = key.isEmpty() ? s : key + QLatin1Char('\\') + s;
        if (!f.keyExists(path)) std::abort();
        walk(f, path, depth + 1, out);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString root = QStringLiteral("HKEY_CURRENT_USER");
    registry::RegistryFile f = registry::RegistryFile::parse(nerta_fuzz::Bytes(data, size), root);
    QStringList first;
    walk(f, QString(), 0, first);
    if (!f.wellFormed()) return 0;  // never saved over
    f.setValue(QStringLiteral("Software\\TOLMARK\\Fuzz"), QStringLiteral("Jmeno"),
               registry::Value::fromString(QStringLiteral("hodnota \"s\" \\ uvozovkami")));
    const QByteArray saved = f.serialize();
    registry::RegistryFile again = registry::RegistryFile::parse(saved, root);
    QStringList a, b;
    walk(f, QString(), 0, a);
    walk(again, QString(), 0, b);
    if (first.size() < kMax && a.size() < kMax && a != b) std::abort();  // what was saved reads back otherwise
    return 0;
}
