// The registry store's read of many keys: a branch file of N keys (each a key of its
// own under one parent, with two values), then every key's value read once, the way
// the programs read their settings. The cost per key of 40,000 keys may be at most 1.5
// times that of 1,000 (exit code 1 if not): the file is parsed once and every key is
// found without a search through its siblings.
//
//     registry_bench [--small N] [--large N] [--rounds N]
#include <sys/stat.h>
#include <utime.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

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
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
    f.close();
    // A file written a while ago, as the programs find it.
    struct utimbuf times {};
    times.actime = times.modtime = ::time(nullptr) - 60;
    ::utime(QFile::encodeName(path).constData(), &times);
}

// Seconds per key of reading every key of a fresh branch of `keys` keys.
double perKey(const QString& dir, int keys) {
    const QString path = dir + QStringLiteral("/HKEY_CURRENT_USER.reg");
    writeBranch(path, keys);
    QElapsedTimer timer;
    timer.start();
    qint64 sum = 0;
    for (int i = 0; i < keys; ++i) {
        const auto v = registry::readValue(registry::HKEY_CURRENT_USER, keyPath(i), QStringLiteral("Hodnota"));
        if (!v || v->text.toInt() != i) {
            std::fprintf(stderr, "key %d read wrong\n", i);
            std::exit(2);
        }
        sum += v->text.size();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    QFile::remove(path);
    return sum > 0 ? seconds / keys : 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int small = 1000, large = 40000, rounds = 3;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--small")) small = args[i + 1].toInt();
        if (args[i] == QLatin1String("--large")) large = args[i + 1].toInt();
        if (args[i] == QLatin1String("--rounds")) rounds = args[i + 1].toInt();
    }
    QTemporaryDir dir;
    if (!dir.isValid()) return 2;
    qputenv("TOLMARK_REGISTRY", dir.path().toUtf8());

    double bestSmall = 1e9, bestLarge = 1e9;
    for (int r = 0; r < std::max(1, rounds); ++r) {
        bestSmall = std::min(bestSmall, perKey(dir.path(), small));
        bestLarge = std::min(bestLarge, perKey(dir.path(), large));
    }
    const double ratio = bestLarge / bestSmall;
    std::printf("registry read, %d keys: %.2f us per key\n", small, bestSmall * 1e6);
    std::printf("registry read, %d keys: %.2f us per key\n", large, bestLarge * 1e6);
    std::printf("ratio %d/%d keys per key: %.2f (at most 1.50)\n", large, small, ratio);
    return ratio <= 1.5 ? 0 : 1;
}
