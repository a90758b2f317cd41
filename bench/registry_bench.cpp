// The registry store's read of many keys: a branch file of N keys (each a key of its
// own under one parent, with two values), then every key's value read once, the way
// the programs read their settings, at 400, 4,000 and 40,000 keys, against the same
// reads done by hand (the file's lines parsed into a plain hash of keys and values).
// The store's cost per key may grow at most 1.3x more than the hand-made hash's from
// one size to the next (the file is parsed once and every key is found without a
// search through its siblings); what the caches of the machine add at 40,000 keys falls
// on both (the plain hash's own cost per key grows by half and more there), each
// side's own growth is printed. Measured as Measure.h says (interleaved rounds of at
// least 100 ms, judged round by round over seven, wall time); exit code 1 when the goal is missed, 2 when
// some work failed.
//
//     registry_bench
#include <sys/stat.h>
#include <utime.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "Measure.h"
#include "Registry.h"

namespace {

QString keyPath(int i) {
    return QStringLiteral("Software\\TOLMARK\\Bench\\Klíč %1").arg(i);
}

void writeBranch(const QString& path, int keys) {
    QByteArray data = "Windows Registry Editor Version 5.00\r\n\r\n";
    for (int i = 0; i < keys; ++i) {
        data += "[HKEY_CURRENT_USER\\" + keyPath(i).toUtf8() + "]\r\n";
        data += "\"Hodnota\"=\"" + QByteArray::number(i) + "\"\r\n";
        data += "\"Počet\"=dword:0000000a\r\n\r\n";
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    f.close();
    // A file written a while ago, as the programs find it; each one at another time, so
    // that none is taken for the one read before.
    static int written = 0;
    struct utimbuf times {};
    times.actime = times.modtime = ::time(nullptr) - 60 - ++written;
    ::utime(QFile::encodeName(path).constData(), &times);
}

// Milliseconds of reading every key of a fresh branch of `keys` keys. The tree the
// store keeps of the branch read before (of another size, maybe a hundred times
// larger) is let go of first, outside the time: what freeing it costs belongs to that
// branch, not to this one.
double readAll(const QString& dir, int keys) {
    const QString path = dir + QStringLiteral("/HKEY_CURRENT_USER.reg");
    writeBranch(path, 1);
    if (!registry::readValue(registry::HKEY_CURRENT_USER, keyPath(0), QStringLiteral("Hodnota")))
        throw std::runtime_error("the branch of one key read wrong");
    writeBranch(path, keys);
    qint64 sum = 0;
    const double ms = bench::timed([&] {
        for (int i = 0; i < keys; ++i) {
            const auto v = registry::readValue(registry::HKEY_CURRENT_USER, keyPath(i), QStringLiteral("Hodnota"));
            if (!v || v->text.toInt() != i) throw std::runtime_error("key " + std::to_string(i) + " read wrong");
            sum += v->text.size();
        }
    });
    QFile::remove(path);
    if (sum == 0) throw std::runtime_error("no key read");
    return ms;
}

// The same reads done by hand: the branch's text parsed by a plain loop over its lines
// into a hash of keys, each holding a hash of its values (names folded to lower case,
// as the store compares them), then every key's value looked up. What the memory of the
// machine adds at the larger sizes (the caches) it pays as the store does.
double readAllBare(const QString& dir, int keys) {
    const QString path = dir + QStringLiteral("/bare.reg");
    writeBranch(path, keys);
    qint64 sum = 0;
    const double ms = bench::timed([&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
        const QByteArray data = f.readAll();
        QHash<QString, QHash<QString, QString>> values;
        QHash<QString, QString>* current = nullptr;
        for (qsizetype at = 0; at < data.size();) {
            qsizetype end = data.indexOf('\n', at);
            if (end < 0) end = data.size();
            const QString line = QString::fromUtf8(data.constData() + at, end - at).trimmed();
            at = end + 1;
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                const QString key = line.mid(1, line.size() - 2).section(QLatin1Char('\\'), 1).toLower();
                current = &values[key];
            } else if (current && line.startsWith(QLatin1Char('"'))) {
                const qsizetype eq = line.indexOf(QLatin1String("\"="));
                if (eq < 0) continue;
                QString text = line.mid(eq + 2);
                if (text.startsWith(QLatin1Char('"'))) text = text.mid(1, text.size() - 2);
                current->insert(line.mid(1, eq - 1).toLower(), text);
            }
        }
        for (int i = 0; i < keys; ++i) {
            const QString v = values.value(keyPath(i).toLower()).value(QStringLiteral("hodnota"));
            if (v.toInt() != i) throw std::runtime_error("bare: key " + std::to_string(i) + " read wrong");
            sum += v.size();
        }
    });
    QFile::remove(path);
    if (sum == 0) throw std::runtime_error("bare: no key read");
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::Verdicts v("registry_bench");
    try {
        QTemporaryDir dir;
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        qputenv("TOLMARK_REGISTRY", dir.path().toUtf8());
        constexpr int kSmall = 400;
        bench::Side s1("registry store", [&] { return readAll(dir.path(), kSmall); });
        bench::Side s2("registry store", [&] { return readAll(dir.path(), kSmall * 10); });
        bench::Side s3("registry store", [&] { return readAll(dir.path(), kSmall * 100); });
        bench::Side b1("bare hash", [&] { return readAllBare(dir.path(), kSmall); });
        bench::Side b2("bare hash", [&] { return readAllBare(dir.path(), kSmall * 10); });
        bench::Side b3("bare hash", [&] { return readAllBare(dir.path(), kSmall * 100); });
        bench::measure({&s1, &b1, &s2, &b2, &s3, &b3});
        v.growthAgainst("registry read", {{kSmall, &s1}, {kSmall * 10, &s2}, {kSmall * 100, &s3}},
                        {{kSmall, &b1}, {kSmall * 10, &b2}, {kSmall * 100, &b3}}, "keys");
    } catch (const std::exception& e) {
        v.failed("registry read", e.what());
    }
    return v.finish();
}
