// The whole program against isql-fb: "halvern -vs" brings a database at 1.0.5 to 1.0.6
// with one step script of 5,000 statements (inserts with Czech text, some DDL), start-up,
// connection, single-user guard, backup, log and all; isql-fb runs the same statements
// with a COMMIT after each. Both on copies of one embedded database with the engine's
// synchronous writes (every commit waits for the disc, as the administrator does), the
// sides taking turns, judged round by round over eleven, by wall time: at most 1.05. The same with
// asynchronous writes is printed beside it, and the children's processor time.
// Exit code 1 when the goal is missed, 2 when some work failed.
//
//     halvern_bench [--halvern PATH] [--statements N] [--keep]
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
#include "Measure.h"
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

using bench::Figure;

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
    int statements = 5000;
    bool keep = false;  // the folder stays for a profiler (its path is printed)
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--halvern" && i + 1 < args.size()) halvern = args[++i];
        if (args[i] == "--statements" && i + 1 < args.size()) statements = args[++i].toInt();
        if (args[i] == "--keep") keep = true;
    }
    bench::Verdicts v("halvern_bench");
    if (!QFileInfo::exists(kIsql) || !QFileInfo(halvern).isExecutable()) {
        v.failed("update", std::string(kIsql) + " or " + halvern.toStdString() + " is missing");
        return v.finish();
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
        const QStringList schema{
            "CREATE TABLE DB$PARAM (PAR$UZIV VARCHAR(31) NOT NULL, PAR$KODPROGR VARCHAR(10) NOT NULL, "
            "PAR$SEKCE VARCHAR(31) NOT NULL, PAR$NAZEV VARCHAR(31) NOT NULL, PAR$HODNOTA VARCHAR(300), "
            "PRIMARY KEY (PAR$UZIV, PAR$KODPROGR, PAR$SEKCE, PAR$NAZEV))",
            "CREATE TABLE BENCH (ID INTEGER NOT NULL, NAZEV VARCHAR(100), POZN VARCHAR(200))",
            "INSERT INTO DB$PARAM VALUES ('DB$PARAM', 'TLM', 'DATABASE', 'VERSION', '1.0.5')"};
        const QString vargo = d + "/dbvargo.idb";

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TOLMARK_REGISTRY", d + "/registry");
        env.insert("TMPDIR", d + "/tmp");
        const qint64 expected = kScript.inserts(statements);

        for (bench::Writes writes : {bench::Writes::Sync, bench::Writes::Async}) {
            const QString templ = bench::makeTemplate(
                d + (writes == bench::Writes::Sync ? "/template.idb" : "/template-async.idb"), schema, writes);
            Figure cpuHalvern, cpuIsql;
            bench::Side h("halvern -vs", [&] {
                const QString db = bench::copyOf(templ, d, "dbvargo.idb");
                QFile reg(d + "/registry/HKEY_CURRENT_USER.reg");
                if (!reg.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("registry");
                reg.write(QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software"
                                         "\\TOLMARK\\DBvargo]\r\n\"DatabaseName\"=\"%1\"\r\n\"UserName\"="
                                         "\"SYSDBA\"\r\n")
                              .arg(vargo)
                              .toUtf8());
                reg.close();
                for (const QString& b : QDir(d).entryList({"dbvargo_*.ibk"})) QFile::remove(d + "/" + b);
                QDir(d + "/tmp/dbvargo_upg").removeRecursively();
                const TTimes t = runProgram(d + "/prog/halvern", {"-vs"}, env);
                cpuHalvern.ms.push_back(t.cpu);
                if (bench::queryText(db, "SELECT PAR$HODNOTA FROM DB$PARAM WHERE PAR$NAZEV = 'VERSION'") != "1.0.6")
                    throw std::runtime_error("halvern: version not 1.0.6");
                if (bench::queryText(db, "SELECT COUNT(*) FROM BENCH").toLongLong() != expected)
                    throw std::runtime_error("halvern: wrong row count");
                return t.wall;
            });
            bench::Side i("isql-fb", [&] {
                const QString db = bench::copyOf(templ, d, "isql.idb");
                const TTimes t = runProgram(
                    kIsql, {"-q", "-bail", "-ch", "WIN1250", "-user", "SYSDBA", "-i", d + "/isql.sql", db}, env);
                cpuIsql.ms.push_back(t.cpu);
                if (bench::queryText(db, "SELECT COUNT(*) FROM BENCH").toLongLong() != expected)
                    throw std::runtime_error("isql-fb: wrong row count");
                return t.wall;
            });
            bench::measure({&h, &i}, writes == bench::Writes::Sync ? bench::kDiscRounds : bench::kRounds, 0);
            const std::string what = std::to_string(statements) + " statements";
            const std::string cpu = bench::format("processor time of the children: halvern min %.1f ms, isql-fb min %.1f ms",
                                                  cpuHalvern.min(), cpuIsql.min());
            if (writes == bench::Writes::Sync) {
                v.ratio(what + ", synchronous writes, wall time", h, i, 1.05);
                v.info(cpu);
            } else {
                v.note(what +
                       bench::format(", asynchronous writes (no goal): halvern min %.1f ms, isql-fb min %.1f ms, ratio ",
                                     h.figure.min(), i.figure.min()) +
                       bench::ratioText(h.figure, i.figure) + "; " + cpu);
            }
        }
    } catch (const std::exception& e) {
        v.failed("update", e.what());
    }
    return v.finish();
}
