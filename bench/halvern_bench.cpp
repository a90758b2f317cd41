// The whole program against isql-fb: "halvern -vs" brings a database at 1.0.5 to 1.0.6
// with one step script of 5,000 statements (inserts with Czech text, some DDL), start-up,
// connection, single-user guard, backup, log and all; isql-fb runs the same statements
// with a COMMIT after each. Both on copies of one embedded database with the engine's
// synchronous writes (every commit waits for the disc, as the administrator does), the
// sides taking turns, judged round by round over eleven, by wall time: at most 1.05. The same with
// asynchronous writes is printed beside it, and the children's processor time.
//
// On a database of a real size (a few hundred MB, made in the bench's folder with
// synchronous writes) the backup Halvern makes before the script is most of what the
// administrator waits for: the whole "halvern -vs" run (backup, guard, script) against
// "gbak -b" of the same database followed by isql-fb of the same script, judged round by
// round over eleven by wall time: at most 1.1.
// Exit code 1 when a goal is missed, 2 when some work failed.
//
// With --against PATH (./run bench --against REV) the other side is that Halvern, another
// tree's, on the same copies, scripts and folder: the small case with synchronous writes
// and the large one, this tree / the other at most 1.10 each.
//
//     halvern_bench [--halvern PATH] [--statements N] [--large-mb MB] [--large-only] [--keep]
//                   [--against PATH [--against-name NAME]]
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
const char* const kGbak = "/usr/bin/gbak";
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
    int largeMb = 300;
    bool largeOnly = false;  // the large database's case alone
    bool keep = false;  // the folder stays for a profiler (its path is printed)
    QString against;  // another tree's halvern, the other side
    std::string againstName = "the other tree";
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--halvern" && i + 1 < args.size()) halvern = args[++i];
        if (args[i] == "--statements" && i + 1 < args.size()) statements = args[++i].toInt();
        if (args[i] == "--large-mb" && i + 1 < args.size()) largeMb = args[++i].toInt();
        if (args[i] == "--large-only") largeOnly = true;
        if (args[i] == "--keep") keep = true;
        if (args[i] == "--against" && i + 1 < args.size()) against = args[++i];
        if (args[i] == "--against-name" && i + 1 < args.size()) againstName = args[++i].toStdString();
    }
    bench::Verdicts v("halvern_bench");
    if (!QFileInfo::exists(kIsql) || !QFileInfo::exists(kGbak) || !QFileInfo(halvern).isExecutable() ||
        (!against.isEmpty() && !QFileInfo(against).isExecutable())) {
        v.failed("update", std::string(kIsql) + ", " + kGbak + " or " + halvern.toStdString() + " is missing");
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
        if (!against.isEmpty()) {
            // The other tree's program beside the same step script.
            QDir().mkpath(d + "/other/sql");
            if (!QFile::copy(against, d + "/other/halvern")) throw std::runtime_error("copy of the other halvern");
            QFile::setPermissions(d + "/other/halvern", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            kScript.write(d + "/other/sql/dbvargo_upd_1.0.5_1.0.6.sql", statements, false);
        }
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
        // The update logs of the rounds stay in the bench's folder, not the user's.
        env.insert("XDG_STATE_HOME", d + "/state");
        const qint64 expected = kScript.inserts(statements);

        // The three cases: the small template with synchronous and with asynchronous
        // writes, and a large database (synchronous) whose backup the other side makes
        // with gbak.
        enum class Case { Small, SmallAsync, Large };
        for (Case c : {Case::Small, Case::SmallAsync, Case::Large}) {
            if (largeOnly && c != Case::Large) continue;
            if (!against.isEmpty() && c == Case::SmallAsync) continue;
            const bench::Writes writes = c == Case::SmallAsync ? bench::Writes::Async : bench::Writes::Sync;
            QStringList statementsOfTemplate = schema;
            if (c == Case::Large) {
                // The database's bulk in a table of its own that the script leaves alone
                // (its indexes and columns go to BENCH): rows of about 330 bytes stored,
                // enough of them for largeMb MB.
                const qint64 rows = qint64(largeMb) * 1024 * 1024 / 330;
                statementsOfTemplate << QStringLiteral(
                                            "CREATE TABLE ARCHIV (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(100),"
                                            " POZN VARCHAR(200))")
                                     << QStringLiteral(
                                            "EXECUTE BLOCK AS DECLARE N INTEGER = 0; BEGIN"
                                            "  WHILE (N < %1) DO BEGIN"
                                            "    INSERT INTO ARCHIV (ID, NAZEV, POZN) VALUES (-1 - :N,"
                                            "      '%2 ' || :N, lpad('' || :N, 190, '%2 '));"
                                            "    N = N + 1;"
                                            "  END "
                                            "END")
                                            .arg(rows)
                                            .arg(bench::kCzech);
            }
            const QString name = c == Case::Small ? "/template.idb" : c == Case::SmallAsync ? "/template-async.idb"
                                                                                            : "/template-large.idb";
            const QString templ = bench::makeTemplate(d + name, statementsOfTemplate, writes);
            const qint64 expectedRows = expected;
            Figure cpuHalvern, cpuIsql, cpuOther;
            qint64 backupBytes = 0, gbakBytes = 0;
            // One update by the program in pProgram's folder.
            const auto update = [&](const QString& pProgram, Figure& pCpu) {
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
                const TTimes t = runProgram(pProgram, {"-vs"}, env);
                pCpu.ms.push_back(t.cpu);
                const QStringList backups = QDir(d).entryList({"dbvargo_*.ibk"});
                if (backups.size() != 1) throw std::runtime_error("halvern: no backup beside the database");
                backupBytes = QFileInfo(d + "/" + backups.first()).size();
                if (bench::queryText(db, "SELECT PAR$HODNOTA FROM DB$PARAM WHERE PAR$NAZEV = 'VERSION'") != "1.0.6")
                    throw std::runtime_error("halvern: version not 1.0.6");
                if (bench::queryText(db, "SELECT COUNT(*) FROM BENCH").toLongLong() != expectedRows)
                    throw std::runtime_error("halvern: wrong row count");
                return t.wall;
            };
            bench::Side h(against.isEmpty() ? "halvern -vs" : "this tree's halvern -vs",
                          [&] { return update(d + "/prog/halvern", cpuHalvern); });
            if (!against.isEmpty()) {
                bench::Side o(againstName + "'s halvern -vs", [&] { return update(d + "/other/halvern", cpuOther); });
                bench::measure({&h, &o}, bench::kDiscRounds, 0);
                v.ratio(std::to_string(statements) + " statements" +
                            (c == Case::Large ? bench::format(" on a database of %.0f MB, backup included",
                                                              double(QFileInfo(templ).size()) / 1048576.0)
                                              : std::string(", synchronous writes")) +
                            ", wall time",
                        h, o, 1.10);
                v.note(bench::format("processor time of the children: this tree's halvern min %.1f ms, %s's min %.1f ms",
                                     cpuHalvern.min(), againstName.c_str(), cpuOther.min()));
                QFile::remove(templ);
                QFile::remove(d + "/dbvargo.idb");
                for (const QString& b : QDir(d).entryList({"dbvargo_*.ibk"})) QFile::remove(d + "/" + b);
                continue;
            }
            const std::string bareName = c == Case::Large ? "gbak -b and isql-fb" : "isql-fb";
            bench::Side i(bareName, [&] {
                const QString db = bench::copyOf(templ, d, "isql.idb");
                TTimes t;
                if (c == Case::Large) {
                    const QString backup = d + "/isql.fbk";
                    QFile::remove(backup);
                    t = runProgram(kGbak, {"-b", "-user", "SYSDBA", db, backup}, env);
                    gbakBytes = QFileInfo(backup).size();
                    if (gbakBytes <= 0) throw std::runtime_error("gbak: no backup");
                }
                const TTimes s = runProgram(
                    kIsql, {"-q", "-bail", "-ch", "WIN1250", "-user", "SYSDBA", "-i", d + "/isql.sql", db}, env);
                t.wall += s.wall;
                t.cpu += s.cpu;
                cpuIsql.ms.push_back(t.cpu);
                if (bench::queryText(db, "SELECT COUNT(*) FROM BENCH").toLongLong() != expectedRows)
                    throw std::runtime_error("isql-fb: wrong row count");
                return t.wall;
            });
            bench::measure({&h, &i}, writes == bench::Writes::Sync ? bench::kDiscRounds : bench::kRounds, 0);
            const std::string what = std::to_string(statements) + " statements";
            const std::string cpu = bench::format("processor time of the children: halvern min %.1f ms, %s min %.1f ms",
                                                  cpuHalvern.min(), bareName.c_str(), cpuIsql.min());
            if (c == Case::Small) {
                v.ratio(what + ", synchronous writes, wall time", h, i, 1.05);
                v.info(cpu);
            } else if (c == Case::Large) {
                v.ratio(what + bench::format(" on a database of %.0f MB, backup included, wall time",
                                             double(QFileInfo(templ).size()) / 1048576.0),
                        h, i, 1.1);
                v.note(cpu + bench::format("; backups: halvern's %.1f MB, gbak's %.1f MB", backupBytes / 1048576.0,
                                           gbakBytes / 1048576.0));
            } else {
                v.note(what +
                       bench::format(", asynchronous writes (no goal): halvern min %.1f ms, isql-fb min %.1f ms, ratio ",
                                     h.figure.min(), i.figure.min()) +
                       bench::ratioText(h.figure, i.figure) + "; " + cpu);
            }
            QFile::remove(templ);
            QFile::remove(d + "/dbvargo.idb");
            QFile::remove(d + "/isql.idb");
            QFile::remove(d + "/isql.fbk");
            for (const QString& b : QDir(d).entryList({"dbvargo_*.ibk"})) QFile::remove(d + "/" + b);
        }
    } catch (const std::exception& e) {
        v.failed("update", e.what());
    }
    return v.finish();
}
