// The update's script runner against isql-fb on the same step script: 5,000
// statements (inserts with Czech text, some DDL), each committed (isql: a COMMIT after
// every statement; the runner commits every statement itself and writes its log).
// Both run on copies of one embedded database with the engine's synchronous writes
// (every commit waits for the disc, as an administrator's update does), the sides
// taking turns, judged round by round over eleven, wall time. The runner must not be slower than isql-fb:
// ratio at most 1.05. The same on a database with asynchronous writes is printed
// beside it (what is left when the disc does not decide).
//
// Then the runner's peak memory, each in a process of its own (asynchronous writes,
// which do not change it): a script of 100,000 statements may not need more than 20 MB
// over one of 1,000. The runner reads the script line by line and holds one statement
// at a time; what still grows is the engine's page cache filling with the new rows (up
// to its configured size).
//
// Exit code 1 when a goal is missed, 2 when some work failed.
//
//     runner_bench [--statements N] [--skip-memory]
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
#include "Measure.h"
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

QString makeTemplate(const QString& dir, bench::Writes writes) {
    return bench::makeTemplate(dir + (writes == bench::Writes::Sync ? "/template.fdb" : "/template-async.fdb"),
                               {"CREATE TABLE BENCH (ID INTEGER NOT NULL, NAZEV VARCHAR(100), POZN VARCHAR(200))"},
                               writes);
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

// Child process of the memory test: runs a script of n statements, prints the peak.
int memoryChild(int n) {
    QTemporaryDir dir;
    const QString templ = makeTemplate(dir.path(), bench::Writes::Async);
    QDir().mkpath(dir.path() + "/sql");
    kScript.write(dir.path() + "/sql/dbvargo_upd_1.0.5_1.0.6.sql", n, false);
    const QString db = bench::copyOf(templ, dir.path(), "mem.fdb");
    runRunner(db, dir.path() + "/sql", dir.path() + "/log");
    if (countRows(db) != kScript.inserts(n)) return 2;
    std::printf("%ld\n", bench::peakRssKb());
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

    int statements = 5000;
    bool memory = true;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--statements" && i + 1 < args.size()) statements = args[++i].toInt();
        if (args[i] == "--skip-memory") memory = false;
    }
    bench::Verdicts v("runner_bench");
    if (!QFileInfo::exists(kIsql)) {
        v.failed("update script", std::string(kIsql) + " is missing");
        return v.finish();
    }

    try {
        QTemporaryDir dir;
        const QString sqlDir = dir.path() + "/sql";
        QDir().mkpath(sqlDir);
        kScript.write(sqlDir + "/dbvargo_upd_1.0.5_1.0.6.sql", statements, false);
        kScript.write(dir.path() + "/isql.sql", statements, true, forIsql);
        const qint64 expected = kScript.inserts(statements);
        for (bench::Writes writes : {bench::Writes::Sync, bench::Writes::Async}) {
            const QString templ = makeTemplate(dir.path(), writes);
            bench::Side runner("runner", [&] {
                // The previous round's log goes before the copy, whose sync puts its
                // removal on the disc too: freed blocks written back (and discarded)
                // during the run would fall on the runner's side only.
                QDir(dir.path() + "/log").removeRecursively();
                const QString db = bench::copyOf(templ, dir.path(), "runner.fdb");
                const double ms = runRunner(db, sqlDir, dir.path() + "/log");
                if (countRows(db) != expected) throw std::runtime_error("runner: wrong row count");
                return ms;
            });
            bench::Side isql("isql-fb", [&] {
                const QString db = bench::copyOf(templ, dir.path(), "isql.fdb");
                const double ms = runIsql(db, dir.path() + "/isql.sql");
                if (countRows(db) != expected) throw std::runtime_error("isql-fb: wrong row count");
                return ms;
            });
            bench::measure({&runner, &isql}, writes == bench::Writes::Sync ? bench::kDiscRounds : bench::kRounds, 0);
            const std::string what = std::to_string(statements) + " statements, each committed";
            if (writes == bench::Writes::Sync)
                v.ratio(what + ", synchronous writes", runner, isql, 1.05);
            else
                v.note(what +
                       bench::format(", asynchronous writes (no goal): runner min %.1f ms, isql-fb min %.1f ms, ratio ",
                                     runner.figure.min(), isql.figure.min()) +
                       bench::ratioText(runner.figure, isql.figure));
        }
    } catch (const std::exception& e) {
        v.failed("update script", e.what());
    }

    if (memory) {
        const long small = memoryOf(1000), large = memoryOf(100000);
        if (small < 0 || large < 0) {
            v.failed("runner memory", "a memory run failed");
        } else {
            v.note("peak memory: 1,000 statements " + std::to_string(small) + " kB, 100,000 statements " +
                   std::to_string(large) + " kB");
            v.atMost("runner peak memory growth from 1,000 to 100,000 statements", double(large - small) / 1024.0, 20.0,
                     " MB");
        }
    }
    return v.finish();
}
