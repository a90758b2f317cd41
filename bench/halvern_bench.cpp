// The whole program against isql-fb: "halvern -vs" brings a database at 1.0.5 to 1.0.6
// with one step script of 5,000 statements (inserts with Czech text, some DDL), start-up,
// connection, single-user guard, backup, log and all; isql-fb runs the same statements
// with a COMMIT after each. Both on copies of one embedded database, alternately, best
// of three. Ratio of the CPU time at most 1.05 (exit code 1 if not); the wall-clock
// ratio is printed beside it (on a shared machine it varies with the load).
//
//     halvern_bench [--halvern PATH] [--statements N] [--rounds N] [--keep]
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "BenchSupport.h"
#include "Db.h"

namespace {

const char* const kIsql = "/usr/bin/isql-fb";
// The update's step script; the isql-fb side gets the same statements.
const bench::ScriptShape kScript;

// CPU time (user and system) of the finished child processes so far, milliseconds.
double childCpuMs() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

struct TTimes {
    double wall = 0, cpu = 0;
};

TTimes runProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    const double cpu0 = childCpuMs();
    QElapsedTimer timer;
    timer.start();
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(-1);
    TTimes t;
    t.wall = double(timer.nsecsElapsed()) / 1e6;
    t.cpu = childCpuMs() - cpu0;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error((program + " skončil chybou: " + QString::fromUtf8(p.readAll())).toStdString());
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString halvern = QCoreApplication::applicationDirPath() + "/halvern";
    int statements = 5000, rounds = 3;
    bool keep = false;  // the folder stays for a profiler (its path is printed)
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--halvern" && i + 1 < args.size()) halvern = args[++i];
        if (args[i] == "--statements" && i + 1 < args.size()) statements = args[++i].toInt();
        if (args[i] == "--rounds" && i + 1 < args.size()) rounds = args[++i].toInt();
        if (args[i] == "--keep") keep = true;
    }
    if (!QFileInfo::exists(kIsql) || !QFileInfo(halvern).isExecutable()) {
        std::fprintf(stderr, "%s nebo %s chybí\n", kIsql, qPrintable(halvern));
        return 2;
    }
    try {
        QTemporaryDir dir;
        dir.setAutoRemove(!keep);
        const QString d = dir.path();
        if (keep) std::printf("folder %s\n", qPrintable(d));
        // The program with its script folder beside it, its own registry store and a
        // private temporary folder.
        QDir().mkpath(d + "/prog/sql");
        QDir().mkpath(d + "/registry");
        QDir().mkpath(d + "/tmp");
        QFile::setPermissions(d + "/tmp", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!QFile::copy(halvern, d + "/prog/halvern")) throw std::runtime_error("copy of halvern");
        QFile::setPermissions(d + "/prog/halvern", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        kScript.write(d + "/prog/sql/dbvargo_upd_1.0.5_1.0.6.sql", statements, false);
        kScript.write(d + "/isql.sql", statements, true);
        // The template: the parameter table at version 1.0.5 and the bench table.
        const QString templ = bench::makeTemplate(
            d + "/template.idb",
            {"CREATE TABLE DB$PARAM (PAR$UZIV VARCHAR(31) NOT NULL, PAR$KODPROGR VARCHAR(10) NOT NULL, "
             "PAR$SEKCE VARCHAR(31) NOT NULL, PAR$NAZEV VARCHAR(31) NOT NULL, PAR$HODNOTA VARCHAR(300), "
             "PRIMARY KEY (PAR$UZIV, PAR$KODPROGR, PAR$SEKCE, PAR$NAZEV))",
             "CREATE TABLE BENCH (ID INTEGER NOT NULL, NAZEV VARCHAR(100), POZN VARCHAR(200))",
             "INSERT INTO DB$PARAM VALUES ('DB$PARAM', 'TLM', 'DATABASE', 'VERSION', '1.0.5')"});
        const QString vargo = d + "/dbvargo.idb";

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TOLMARK_REGISTRY", d + "/registry");
        env.insert("TMPDIR", d + "/tmp");
        const qint64 expected = kScript.inserts(statements);

        TTimes bestHalvern{1e300, 1e300}, bestIsql{1e300, 1e300};
        auto keepBest = [](TTimes& best, const TTimes& t) {
            best.wall = std::min(best.wall, t.wall);
            best.cpu = std::min(best.cpu, t.cpu);
        };
        for (int r = 0; r < rounds; ++r) {
            for (int side = 0; side < 2; ++side) {
                const bool halvernSide = (side == 0) == (r % 2 == 0);
                TTimes ms;
                QString db;
                if (halvernSide) {
                    db = bench::copyOf(templ, d, "dbvargo.idb");
                    QFile reg(d + "/registry/HKEY_CURRENT_USER.reg");
                    reg.open(QIODevice::WriteOnly | QIODevice::Truncate);
                    reg.write(QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software"
                                             "\\TOLMARK\\DBvargo]\r\n\"DatabaseName\"=\"%1\"\r\n\"UserName\"="
                                             "\"SYSDBA\"\r\n")
                                  .arg(vargo)
                                  .toUtf8());
                    reg.close();
                    for (const QString& b : QDir(d).entryList({"dbvargo_*.ibk"})) QFile::remove(d + "/" + b);
                    QDir(d + "/tmp/dbvargo_upg").removeRecursively();
                    ms = runProgram(d + "/prog/halvern", {"-vs"}, env);
                    keepBest(bestHalvern, ms);
                    if (bench::queryText(db, "SELECT PAR$HODNOTA FROM DB$PARAM WHERE PAR$NAZEV = 'VERSION'") != "1.0.6")
                        throw std::runtime_error("halvern: version not 1.0.6");
                } else {
                    db = bench::copyOf(templ, d, "isql.idb");
                    ms = runProgram(kIsql, {"-q", "-bail", "-ch", "WIN1250", "-user", "SYSDBA", "-i", d + "/isql.sql", db},
                                    env);
                    keepBest(bestIsql, ms);
                }
                if (bench::queryText(db, "SELECT COUNT(*) FROM BENCH").toLongLong() != expected)
                    throw std::runtime_error("wrong row count");
                std::printf("round %d %-8s %9.1f ms (CPU %9.1f ms)\n", r + 1, halvernSide ? "halvern" : "isql-fb",
                            ms.wall, ms.cpu);
                std::fflush(stdout);
            }
        }
        // The machine may be shared: the CPU time of the two programs is what decides;
        // the wall-clock ratio is shown beside it.
        const double wall = bestHalvern.wall / bestIsql.wall;
        const double cpu = bestHalvern.cpu / bestIsql.cpu;
        std::printf("%d statements: halvern -vs %.1f ms (CPU %.1f ms), isql-fb %.1f ms (CPU %.1f ms), "
                    "ratio %.3f wall, %.3f CPU%s\n",
                    statements, bestHalvern.wall, bestHalvern.cpu, bestIsql.wall, bestIsql.cpu, wall, cpu,
                    cpu > 1.05 ? "  OVER 1.05" : "");
        return cpu > 1.05 ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
