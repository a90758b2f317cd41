// bench_against: this tree's whole waits beside another tree's programs (./run bench
// --against REV builds REV's programs in a folder of their own and starts this).
//
// The user's whole waits, each a program started as the user starts it, on inputs made
// once by this tree's benches and read by both trees' programs byte for byte alike:
//   print    "datasety tisk" of a production report of --print N wastes into PDF
//            (reader_print_bench --file);
//   import   "datasety import" of a production report of --import N balance lines into a
//            copy of an empty product database (datasets_import_bench --file, --databaze);
//   export   "datasety export prod" of a database of --export N records
//            (datasets_export_bench --databaze);
// the update ("halvern -vs") is halvern_bench's, started with --against by ./run bench.
// Each measure's two sides are this tree's program and the other tree's, taking turns as
// Measure.h says (interleaved rounds, judged round by round, wall time; eleven rounds for
// the import, whose commits wait for the disc): this tree / the other at most 1.10, so
// that a change that slows a whole wait reads OVER before it lands. The copies a unit
// works on are made before its clock starts.
//
//     bench_against --this BUILD --other BUILD [--name REV] [--print N] [--import N]
//                   [--export N] [--only print|import|export]
// BUILD: a build folder (its tests/datasety, its bin/). Exit code as every bench's.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>

#include "Measure.h"

namespace {

// Processor time (user and system) of the finished children so far, ms.
double childrenCpuMs() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Runs the program to its end; its wall time, ms, and its processor time for the
// measurement (bench::lastUnitCpuMs, printed beside the verdict: it moves less with the
// machine's load than the wall time). Throws with its output when it fails.
double run(const QString& pProgram, const QStringList& pArgs, int pDeadlineMs = 3600000) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    const double cpu0 = childrenCpuMs();
    bench::Stopwatch w;
    p.start(pProgram, pArgs);
    if (!p.waitForFinished(pDeadlineMs)) {
        p.kill();
        p.waitForFinished();
        throw std::runtime_error((pProgram + " " + pArgs.join(' ') + " did not finish").toStdString());
    }
    const double ms = w.stop();
    bench::lastUnitCpuMs() = childrenCpuMs() - cpu0;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error((pProgram + " " + pArgs.join(' ') + " failed (code " + QString::number(p.exitCode()) +
                                  "): " + QString::fromLocal8Bit(p.readAll().right(2000)))
                                     .toStdString());
    return ms;
}

void copyFresh(const QString& pFrom, const QString& pTo) {
    QFile::remove(pTo);
    if (!QFile::copy(pFrom, pTo)) throw std::runtime_error(("copy of " + pFrom).toStdString());
    QFile::setPermissions(pTo, QFile::ReadOwner | QFile::WriteOwner);
}

struct Tree {
    QString build;
    std::string name;
    QString datasety() const { return build + "/tests/datasety"; }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    Tree self{QString(), "this tree"}, other{QString(), "the other tree"};
    int printWastes = 310, importLines = 20000, exportRecords = 20000;
    QString only;
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--this") self.build = args[++i];
        else if (args[i] == "--other") other.build = args[++i];
        else if (args[i] == "--name") other.name = args[++i].toStdString();
        else if (args[i] == "--print") printWastes = args[++i].toInt();
        else if (args[i] == "--import") importLines = args[++i].toInt();
        else if (args[i] == "--export") exportRecords = args[++i].toInt();
        else if (args[i] == "--only") only = args[++i];
    }
    bench::Verdicts v("bench_against");
    if (self.build.isEmpty() || other.build.isEmpty()) {
        std::fprintf(stderr, "usage: bench_against --this BUILD --other BUILD [--name REV] [--print N] [--import N] "
                             "[--export N] [--only print|import|export]\n");
        return 2;
    }
    for (const Tree* t : {&self, &other})
        if (!QFileInfo(t->datasety()).isExecutable()) {
            v.failed("whole waits", t->datasety().toStdString() + " is missing");
            return v.finish();
        }
    QTemporaryDir dir;
    const QString d = dir.path();
    const QString bin = self.build + "/bin";
    const auto wanted = [&](const char* pWhat) { return only.isEmpty() || only == QLatin1String(pWhat); };
    // The two sides of a measure: the same unit of work with each tree's program.
    const auto compare = [&](const std::string& pWhat, const std::function<double(const Tree&)>& pUnit, int pRounds) {
        bench::Side a(self.name, [&] { return pUnit(self); }), b(other.name, [&] { return pUnit(other); });
        bench::measure({&a, &b}, pRounds, 0);
        v.ratio(pWhat, a, b, 1.10);
    };

    if (wanted("print")) try {
            const QString report = d + "/print.xml";
            run(bin + "/reader_print_bench", {"--file", QString::number(printWastes), report});
            v.note(bench::format("print: a production report of %d wastes, %.1f MB", printWastes,
                                 double(QFileInfo(report).size()) / 1048576.0));
            compare("print of the report into PDF (datasety tisk)", [&](const Tree& t) {
                const QString pdf = d + "/print.pdf";
                QFile::remove(pdf);
                const double ms = run(t.datasety(), {"tisk", report, pdf});
                if (QFileInfo(pdf).size() <= 0) throw std::runtime_error("no PDF printed");
                return ms;
            }, bench::kRounds);
        } catch (const std::exception& e) {
            v.failed("print", e.what());
        }

    if (wanted("import")) try {
            const QString report = d + "/import.xml", empty = d + "/empty";
            QDir().mkpath(empty);
            run(bin + "/datasets_import_bench", {"--file", QString::number(importLines), report});
            run(bin + "/datasets_import_bench", {"--databaze", empty});
            const QString templ = empty + "/dbtlm.fdb";
            if (!QFileInfo::exists(templ)) throw std::runtime_error("no empty database made");
            v.note(bench::format("import: a production report of %d balance lines, %.1f MB", importLines,
                                 double(QFileInfo(report).size()) / 1048576.0));
            QDir().mkpath(d + "/import");
            compare("import of the report (datasety import)", [&](const Tree& t) {
                const QString db = d + "/import/dbtlm.fdb";
                copyFresh(templ, db);
                ::sync();  // the copy reaches the disc before the clock starts
                return run(t.datasety(), {"import", report, db});
            }, bench::kDiscRounds);
        } catch (const std::exception& e) {
            v.failed("import", e.what());
        }

    if (wanted("export")) try {
            const QString full = d + "/full";
            QDir().mkpath(full);
            run(bin + "/datasets_export_bench", {"--databaze", QString::number(exportRecords), full});
            const QString templ = full + "/dbtlm.fdb";
            if (!QFileInfo::exists(templ)) throw std::runtime_error("no database made");
            QDir().mkpath(d + "/export");
            compare(bench::format("export of %d records (datasety export prod)", exportRecords), [&](const Tree& t) {
                const QString db = d + "/export/dbtlm.fdb", xml = d + "/export/export.xml";
                copyFresh(templ, db);
                QFile::remove(xml);
                ::sync();
                const double ms = run(t.datasety(), {"export", "prod", db, "1", "osAktualneNastaveny", "2024", xml});
                if (QFileInfo(xml).size() <= 0) throw std::runtime_error("nothing exported");
                return ms;
            }, bench::kRounds);
        } catch (const std::exception& e) {
            v.failed("export", e.what());
        }
    return v.finish();
}
