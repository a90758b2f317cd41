// The registry store's read of many keys: a branch file of N keys (each a key of its
// own under one parent, with two values), then every key's value read once, the way
// the programs read their settings, at 400, 4,000 and 40,000 keys: the cost per key may
// grow at most 1.3x from one size to the next (the file is parsed once and every key is
// found without a search through its siblings). Measured as Measure.h says
// (interleaved rounds of at least 100 ms, best of seven, wall time); exit code 1 when
// the goal is missed, 2 when some work failed.
//
//     registry_bench
#include <sys/stat.h>
#include <utime.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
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

// Milliseconds of reading every key of a fresh branch of `keys` keys.
double readAll(const QString& dir, int keys) {
    const QString path = dir + QStringLiteral("/HKEY_CURRENT_USER.reg");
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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::Verdicts v("registry_bench");
    try {
        QTemporaryDir dir;
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        qputenv("TOLMARK_REGISTRY", dir.path().toUtf8());
        constexpr int kSmall = 400;
        bench::Side s1("400 keys", [&] { return readAll(dir.path(), kSmall); });
        bench::Side s2("4,000 keys", [&] { return readAll(dir.path(), kSmall * 10); });
        bench::Side s3("40,000 keys", [&] { return readAll(dir.path(), kSmall * 100); });
        bench::measure({&s1, &s2, &s3});
        v.growth("registry read", {{kSmall, &s1}, {kSmall * 10, &s2}, {kSmall * 100, &s3}}, "keys");
    } catch (const std::exception& e) {
        v.failed("registry read", e.what());
    }
    return v.finish();
}
