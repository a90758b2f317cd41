// The update's script runner against isql-fb on the same step script: 5,000
// statements (inserts with Czech text, some DDL), each committed (isql: a COMMIT after
// every statement; the runner commits every statement itself and writes its log).
// Both run on copies of one embedded database, alternately, best of three. The runner
// must not be slower than isql-fb: ratio at most 1.05 (exit code 1 if not).
//
// Then the runner's peak memory, each in a process of its own: a script of 100,000
// statements may not need more than 20 MB over one of 1,000. The runner reads the script
// line by line and holds one statement at a time; what still grows is the engine's page
// cache filling with the new rows (up to its configured size).
//
//     runner_bench [--statements N] [--rounds N] [--skip-memory]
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
#include <memory>

#include "BenchSupport.h"
#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "uUpg.h"

namespace {

const char* const kIsql = "/usr/bin/isql-fb";

// The step script: every 250th of the first 5,000 statements a piece of DDL (the same
// 20 in every longer script: more would measure the engine's metadata); the POZN text
// holds ",,", which the runner makes a semicolon of.
const bench::ScriptShape kScript{250, 5000, QStringLiteral("Řádek %1 ,, ze skriptu")};

// isql-fb gets the semicolon the runner makes of ",,".
QString forIsql(const QString& s) {
    QString t = s;
    return t.replace(QLatin1String(",,"), QLatin1String(";"));
}

// The template database, asynchronous writes for both sides alike.
QString makeTemplate(const QString& dir) {
    return bench::makeTemplate(dir + "/template.fdb",
                               {"CREATE TABLE BENCH (ID INTEGER NOT NULL, NAZEV VARCHAR(100), POZN VARCHAR(200))"});
}

qint64 countRows(const QString& path) {
    return bench::queryText(path, "SELECT COUNT(*) FROM BENCH").toLongLong();
}

// The runner on a copy: open, the script with its log frame, close. Milliseconds.
double runRunner(const QString& dbPath, const QString& scriptDir, const QString& logDir) {
    QElapsedTimer timer;
    timer.start();
    db::Database d;
    d.setDatabaseName(dbPath);
    d.setParams({"user_name=SYSDBA", "lc_ctype=WIN1250"});
    d.open();
    uUpg::Upg_SetScriptDir(scriptDir);
    uUpg::Upg_SetLogDir(logDir);
    uUpg::Upg_CreateLogDir();
    uUpg::Upg_SetDatabase(&d);
    const bool ok = uUpg::Upg_RunScript("dbvargo_upd_1.0.5_1.0.6.sql", "1.0.5_1.0.6");
    d.close();
    uUpg::Upg_SetDatabase(nullptr);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!ok) throw std::runtime_error("runner failed");
    return ms;
}

double runIsql(const QString& dbPath, const QString& script) {
    QElapsedTimer timer;
    timer.start();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(kIsql, {"-q", "-bail", "-ch", "WIN1250", "-user", "SYSDBA", "-i", script, dbPath});
    p.waitForFinished(-1);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (p.exitCode() != 0) throw std::runtime_error(("isql-fb failed: " + p.readAll()).toStdString());
    return ms;
}

long peakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Child process of the memory test: runs a script of n statements, prints the peak.
int memoryChild(int n) {
    QTemporaryDir dir;
    const QString templ = makeTemplate(dir.path());
    QDir().mkpath(dir.path() + "/sql");
    kScript.write(dir.path() + "/sql/dbvargo_upd_1.0.5_1.0.6.sql", n, false);
    const QString db = bench::copyOf(templ, dir.path(), "mem.fdb");
    runRunner(db, dir.path() + "/sql", dir.path() + "/log");
    if (countRows(db) != kScript.inserts(n)) return 2;
    std::printf("%ld\n", peakRssKb());
    return 0;
}

long memoryOf(int n) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {"--memory-child", QString::number(n)});
    p.waitForFinished(-1);
    if (p.exitCode() != 0) return -1;
    return p.readAllStandardOutput().trimmed().split('\n').last().toLong();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Boxes would wait for an answer: they go to standard error.
    RIdiro::DA_MessageBoxHook = [](const QString& t, const QString& c, int f) {
        std::fprintf(stderr, "%s: %s\n", c.toUtf8().constData(), t.toUtf8().constData());
        return RIdiro::DA_DefaultAnswer(f);
    };
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--memory-child") return memoryChild(args[2].toInt());

    int statements = 5000, rounds = 3;
    bool memory = true;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--statements" && i + 1 < args.size()) statements = args[++i].toInt();
        if (args[i] == "--rounds" && i + 1 < args.size()) rounds = args[++i].toInt();
        if (args[i] == "--skip-memory") memory = false;
    }
    if (!QFileInfo::exists(kIsql)) {
        std::fprintf(stderr, "%s chybí\n", kIsql);
        return 2;
    }

    int status = 0;
    try {
        QTemporaryDir dir;
        const QString templ = makeTemplate(dir.path());
        const QString sqlDir = dir.path() + "/sql";
        QDir().mkpath(sqlDir);
        kScript.write(sqlDir + "/dbvargo_upd_1.0.5_1.0.6.sql", statements, false);
        kScript.write(dir.path() + "/isql.sql", statements, true, forIsql);
        const qint64 expected = kScript.inserts(statements);

        double bestRunner = 1e300, bestIsql = 1e300;
        for (int r = 0; r < rounds; ++r) {
            // Alternating which side goes first.
            for (int side = 0; side < 2; ++side) {
                const bool runnerSide = (side == 0) == (r % 2 == 0);
                const QString db = bench::copyOf(templ, dir.path(), runnerSide ? "runner.fdb" : "isql.fdb");
                double ms = 0;
                if (runnerSide) {
                    QDir(dir.path() + "/log").removeRecursively();
                    ms = runRunner(db, sqlDir, dir.path() + "/log");
                    bestRunner = std::min(bestRunner, ms);
                } else {
                    ms = runIsql(db, dir.path() + "/isql.sql");
                    bestIsql = std::min(bestIsql, ms);
                }
                if (countRows(db) != expected) throw std::runtime_error("wrong row count");
                std::printf("round %d %-6s %9.1f ms\n", r + 1, runnerSide ? "runner" : "isql", ms);
            }
        }
        const double ratio = bestRunner / bestIsql;
        std::printf("%d statements: runner %.1f ms, isql-fb %.1f ms, ratio %.3f%s\n", statements, bestRunner,
                    bestIsql, ratio, ratio > 1.05 ? "  OVER 1.05" : "");
        if (ratio > 1.05) status = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }

    if (memory) {
        const long small = memoryOf(1000), large = memoryOf(100000);
        if (small < 0 || large < 0) {
            std::fprintf(stderr, "memory run failed\n");
            return 2;
        }
        const long growth = large - small;
        std::printf("peak memory: 1,000 statements %ld kB, 100,000 statements %ld kB, growth %ld kB%s\n",
                    small, large, growth, growth > 20 * 1024 ? "  OVER 20 MB" : "");
        if (growth > 20 * 1024) status = 1;
    }
    return status;
}
