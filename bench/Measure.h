// How every benchmark measures and judges.
//
// A side is one way of doing the work (the program's layer, the bare loop a user could
// write instead). Each round runs every side once, the sides taking turns in going
// first; in a round a side repeats its unit of work until it has run at least 100 ms
// and counts the time per unit. Seven rounds are run, eleven of work that waits for the
// disc. Times are wall-clock: what the user waits for.
//
// A comparison is decided round by round: the sides of one round ran back to back,
// under the same load of the machine, so the ratio of their times in that round is
// what the layer costs over the other side; the median of the rounds' ratios decides
// (a round that a shared machine slowed for one side only moves one ratio of seven).
// Beside it stand the ratio of the two sides' best rounds and of their medians,
// and each side's best and median time.
//
// Each figure ends in a verdict line,
//     VERDICT <bench> | <what>: <value> (best <value>, medians <value>), goal <= <goal>: OK | OVER
// a figure with no goal that belongs beside them (memory, another way of the same
// work) in
//     NOTE <bench> | <text>
// and a failed piece of work in
//     FAILED <bench> | <what>: <reason>
// The program's exit code is 0 when every verdict is within its goal, 1 when a goal is
// missed, 2 when some work failed (./run bench collects the lines).
#pragma once

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline constexpr int kRounds = 7;
// Work that waits for the disc: the disc's own delays (another program's writes, the
// machine's) fall on one side of a round more than on the other, so that one round's
// ratio moves more; eleven rounds.
inline constexpr int kDiscRounds = 11;
inline constexpr double kMinMs = 100;

// The milliseconds of one call.
template <class F>
double timed(F&& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// The median of some values (0 of none).
inline double medianOf(std::vector<double> pValues) {
    if (pValues.empty()) return 0;
    std::sort(pValues.begin(), pValues.end());
    const size_t n = pValues.size();
    return n % 2 ? pValues[n / 2] : (pValues[n / 2 - 1] + pValues[n / 2]) / 2;
}

// One figure: the time per unit of work of each round.
struct Figure {
    std::vector<double> ms;
    double min() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
    double median() const { return medianOf(ms); }
};

// The ratio of two figures round by round (figures measured together have one time a
// round each); empty when they were not measured together or a time is missing.
inline std::vector<double> roundRatios(const Figure& pA, const Figure& pB) {
    std::vector<double> r;
    if (pA.ms.size() != pB.ms.size()) return r;
    for (size_t i = 0; i < pA.ms.size(); ++i) {
        if (pA.ms[i] <= 0 || pB.ms[i] <= 0) return {};
        r.push_back(pA.ms[i] / pB.ms[i]);
    }
    return r;
}

// The median of the rounds' ratios; of figures not measured together, the ratio of
// their medians.
inline double pairedRatio(const Figure& pA, const Figure& pB) {
    const std::vector<double> r = roundRatios(pA, pB);
    return r.empty() ? (pB.median() > 0 ? pA.median() / pB.median() : 0) : medianOf(r);
}

// Processor time (user and system, every thread of this process) so far, ms.
inline double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The processor time of the unit that ran last, ms (negative when the unit did not
// count it): set by Stopwatch::stop, read by measure().
inline double& lastUnitCpuMs() {
    static double ms = -1;
    return ms;
}

// The wall and processor time of the part of a unit that counts:
//     bench::Stopwatch w;  ...  return w.stop();
// stop() returns the wall milliseconds and leaves the processor's for measure(), which
// keeps them beside the wall times (Side::cpu).
class Stopwatch {
  public:
    Stopwatch() : m_cpu(cpuMs()) { m_wall.start(); }
    double stop() {
        lastUnitCpuMs() = cpuMs() - m_cpu;
        return double(m_wall.nsecsElapsed()) / 1e6;
    }

  private:
    QElapsedTimer m_wall;
    double m_cpu;
};

// Holds this process (every thread it has and starts) to pCount of the processors it may
// run on, as an office machine of that many cores would run it (a thread reading ahead
// or the engine's own threads find no spare processor): the first ones, or from the
// first of NERTA_BENCH_CPUS on ("4": 4 and 5), so that two runs at once do not share
// theirs. Returns the processors taken ("2,3"); throws when the system refuses.
inline std::string holdToProcessors(int pCount) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) throw std::runtime_error("sched_getaffinity failed");
    cpu_set_t held;
    CPU_ZERO(&held);
    std::string taken;
    int n = 0;
    const int first = qEnvironmentVariableIntValue("NERTA_BENCH_CPUS");
    for (int c = first; c < CPU_SETSIZE && n < pCount; ++c)
        if (CPU_ISSET(c, &allowed)) {
            CPU_SET(c, &held);
            taken += (n++ ? "," : "") + std::to_string(c);
        }
    if (n < pCount) throw std::runtime_error("fewer processors than " + std::to_string(pCount));
    if (sched_setaffinity(0, sizeof held, &held) != 0) throw std::runtime_error("sched_setaffinity failed");
    return taken;
}

// A side: its name and one unit of its work, which returns the milliseconds to count
// (what it prepares before or clears after is not counted). A unit that fails throws.
struct Side {
    Side(std::string pName, std::function<double()> pUnit) : name(std::move(pName)), unit(std::move(pUnit)) {}
    std::string name;
    std::function<double()> unit;
    Figure figure;
    Figure cpu;  // processor time per unit, each round; empty when the unit counts none (Stopwatch)
};

// Rounds of every side, interleaved: round r starts with side r mod n. Each side in a
// round repeats its unit until it has counted pMinMs (at least once, at most pMaxUnits
// units).
inline void measure(std::vector<Side*> sides, int pRounds = kRounds, double pMinMs = kMinMs,
                    int pMaxUnits = 100000) {
    const size_t n = sides.size();
    for (int r = 0; r < pRounds; ++r)
        for (size_t k = 0; k < n; ++k) {
            Side& s = *sides[(size_t(r) + k) % n];
            double total = 0, cpu = 0;
            int units = 0;
            bool cpuCounted = true;
            do {
                lastUnitCpuMs() = -1;
                total += s.unit();
                cpuCounted = cpuCounted && lastUnitCpuMs() >= 0;
                cpu += lastUnitCpuMs();
                ++units;
            } while (total < pMinMs && units < pMaxUnits);
            s.figure.ms.push_back(total / units);
            if (cpuCounted) s.cpu.ms.push_back(cpu / units);
        }
}

// printf into a string.
template <class... T>
std::string format(const char* pFormat, T... pArgs) {
    char text[512];
    std::snprintf(text, sizeof text, pFormat, pArgs...);
    return text;
}

// The ratio of two figures measured together, for a line with no goal: "1.234 round by
// round (best 1.200, medians 1.250)".
inline std::string ratioText(const Figure& pA, const Figure& pB) {
    return format("%.3f round by round (best %.3f, medians %.3f)", pairedRatio(pA, pB),
                  pB.min() > 0 ? pA.min() / pB.min() : 0.0, pB.median() > 0 ? pA.median() / pB.median() : 0.0);
}

// Peak resident memory of this process so far, kB.
inline long peakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Resident memory of this process now, kB.
inline long rssKb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// A value of /proc/self/status in kB ("VmHWM", "VmRSS"); 0 when it cannot be read.
inline long statusKb(const char* pField) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray key = QByteArray(pField) + ':';
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(key)) return l.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The memory peak of one phase of this process (the import, the print): the resident
// size when it begins and the highest the process reaches after that. The kernel's
// high-water mark is reset at the start, so a higher peak of the preparation before
// (making the database, filling a table) does not count. Where the reset is refused
// the peak is the process's since its start (reset() false; the figure is then an upper
// bound). ru_maxrss is not used: a process started by a large one may carry over the
// starter's peak across exec.
class PhasePeak {
  public:
    PhasePeak() : m_startKb(rssKb()) {
        QFile f(QStringLiteral("/proc/self/clear_refs"));
        m_reset = f.open(QIODevice::WriteOnly) && f.write("5") == 1;
    }
    bool reset() const { return m_reset; }
    long startKb() const { return m_startKb; }
    long peakKb() const { return statusKb("VmHWM"); }
    // The peak over the size at the start.
    long grownKb() const { return peakKb() - m_startKb; }

  private:
    long m_startKb;
    bool m_reset = false;
};

// Runs this program again with pArgs (a measurement in a process of its own) and
// returns the numbers of the last line it printed; throws when it fails or prints none.
inline std::vector<double> childNumbers(const QStringList& pArgs, int pDeadlineMs = 1800000) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), pArgs);
    if (!p.waitForFinished(pDeadlineMs)) {
        p.kill();
        p.waitForFinished();
        throw std::runtime_error("the child " + pArgs.join(' ').toStdString() + " did not finish");
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("the child " + pArgs.join(' ').toStdString() + " failed (code " +
                                 std::to_string(p.exitCode()) + ")");
    const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
    std::vector<double> r;
    for (const QByteArray& x : lines.last().split(' ')) {
        bool ok = false;
        const double d = x.toDouble(&ok);
        if (!ok) throw std::runtime_error("the child " + pArgs.join(' ').toStdString() + " printed " + lines.last().toStdString());
        r.push_back(d);
    }
    return r;
}

// The verdicts of one benchmark program.
class Verdicts {
  public:
    explicit Verdicts(std::string pBench) : m_bench(std::move(pBench)) {}

    // A ratio of two figures, decided by the median of the rounds' ratios; the ratio of
    // the best rounds and of the medians beside it.
    bool ratio(const std::string& pWhat, const Side& pLayer, const Side& pBare, double pGoal) {
        const Figure& l = pLayer.figure;
        const Figure& b = pBare.figure;
        if (l.ms.empty() || b.ms.empty() || b.min() <= 0) return failed(pWhat, "no time measured");
        std::printf("  %s: %s min %.2f ms median %.2f ms; %s min %.2f ms median %.2f ms\n", pWhat.c_str(),
                    pLayer.name.c_str(), l.min(), l.median(), pBare.name.c_str(), b.min(), b.median());
        const std::vector<double> r = roundRatios(l, b);
        rounds(pWhat, r);
        if (!pLayer.cpu.ms.empty() && !pBare.cpu.ms.empty())
            note(format("%s, processor time (user+system): %s median %.1f ms (wall %.1f ms), %s median %.1f ms "
                        "(wall %.1f ms), ratio %.3f round by round",
                        pWhat.c_str(), pLayer.name.c_str(), pLayer.cpu.median(), l.median(), pBare.name.c_str(),
                        pBare.cpu.median(), b.median(), pairedRatio(pLayer.cpu, pBare.cpu)));
        const double medians = l.median() / b.median();
        return verdict(pWhat + " (" + pLayer.name + " / " + pBare.name + ")", r.empty() ? medians : medianOf(r),
                       l.min() / b.min(), medians, pGoal);
    }

    // A value with its goal (memory, a count).
    bool atMost(const std::string& pWhat, double pValue, double pGoal, const char* pUnit = "") {
        return line(pWhat, pValue, pGoal, pUnit);
    }

    using Sizes = std::vector<std::pair<long, const Side*>>;

    // Growth: the cost per unit at x1, x10 and x100 of the smallest size; between
    // neighbours at most pGoal (1.3: a cost that grows with the size shows at once),
    // decided round by round as a ratio is. pGoal 0: printed only.
    bool growth(const std::string& pWhat, const Sizes& pSizes, const char* pUnit, double pGoal = 1.3) {
        bool ok = true;
        for (const auto& [size, side] : pSizes)
            std::printf("  %s at %ld %s: %.4f ms per 1,000 (min), %.4f ms (median)\n", pWhat.c_str(), size,
                        pUnit, side->figure.min() * 1000.0 / double(size),
                        side->figure.median() * 1000.0 / double(size));
        for (size_t i = 1; i < pSizes.size(); ++i) {
            const auto& [s0, a] = pSizes[i - 1];
            const auto& [s1, b] = pSizes[i];
            if (a->figure.ms.empty() || b->figure.ms.empty() || a->figure.min() <= 0) {
                ok = failed(pWhat, "no time measured") && ok;
                continue;
            }
            const double sizes = double(s0) / double(s1);
            std::vector<double> r = roundRatios(b->figure, a->figure);
            for (double& x : r) x *= sizes;
            const double best = b->figure.min() / a->figure.min() * sizes;
            const double medians = b->figure.median() / a->figure.median() * sizes;
            const double paired = r.empty() ? medians : medianOf(r);
            const std::string what =
                pWhat + " growth per " + pUnit + " " + std::to_string(s0) + " -> " + std::to_string(s1);
            if (pGoal <= 0) {
                std::printf("  %s: %.3f (best %.3f, medians %.3f), no goal\n", what.c_str(), paired, best,
                            medians);
                continue;
            }
            rounds(what, r);
            ok = verdict(what, paired, best, medians, pGoal) && ok;
        }
        return ok;
    }

    // Growth of the layer's cost per unit over the bare side's growth between the same
    // sizes, at most pGoal: what the memory of the machine adds at the larger size (the
    // caches) falls on both sides, a cost of the layer's own that grows shows. Decided
    // round by round: each round's growth of the layer over that round's growth of the
    // bare side.
    bool growthAgainst(const std::string& pWhat, const Sizes& pLayer, const Sizes& pBare, const char* pUnit,
                       double pGoal = 1.3) {
        growth(pWhat + " (" + pLayer.front().second->name + ")", pLayer, pUnit, 0);
        growth(pWhat + " (" + pBare.front().second->name + ")", pBare, pUnit, 0);
        bool ok = true;
        for (size_t i = 1; i < pLayer.size() && i < pBare.size(); ++i) {
            const Figure& l0 = pLayer[i - 1].second->figure;
            const Figure& l1 = pLayer[i].second->figure;
            const Figure& b0 = pBare[i - 1].second->figure;
            const Figure& b1 = pBare[i].second->figure;
            const std::string what = pWhat + " growth per " + pUnit + " " + std::to_string(pLayer[i - 1].first) +
                                     " -> " + std::to_string(pLayer[i].first) + " over the " +
                                     pBare.front().second->name + "'s";
            if (l0.min() <= 0 || b0.min() <= 0 || b1.min() <= 0 || l1.ms.empty()) {
                ok = failed(what, "no time measured") && ok;
                continue;
            }
            // The sizes' factors: the layer's step over the bare side's.
            const double sizes = (double(pLayer[i - 1].first) / double(pLayer[i].first)) /
                                 (double(pBare[i - 1].first) / double(pBare[i].first));
            const std::vector<double> lr = roundRatios(l1, l0), br = roundRatios(b1, b0);
            std::vector<double> r;
            if (lr.size() == br.size())
                for (size_t k = 0; k < lr.size(); ++k) r.push_back(lr[k] / br[k] * sizes);
            const double best = (l1.min() / l0.min()) / (b1.min() / b0.min()) * sizes;
            const double medians = (l1.median() / l0.median()) / (b1.median() / b0.median()) * sizes;
            rounds(what, r);
            ok = verdict(what, r.empty() ? medians : medianOf(r), best, medians, pGoal) && ok;
        }
        return ok;
    }

    // A line of information, no goal.
    void info(const std::string& pText) { std::printf("  %s\n", pText.c_str()); }
    // A figure with no goal that belongs beside the verdicts (memory, the other way of
    // a comparison): printed as a NOTE line.
    void note(const std::string& pText) {
        std::printf("NOTE %s | %s\n", m_bench.c_str(), pText.c_str());
        std::fflush(stdout);
    }

    bool failed(const std::string& pWhat, const std::string& pReason) {
        std::printf("FAILED %s | %s: %s\n", m_bench.c_str(), pWhat.c_str(), pReason.c_str());
        std::fflush(stdout);
        m_failed = true;
        return false;
    }

    // The exit code: 2 when some work failed, 1 when a goal is missed, 0 otherwise.
    int finish() const {
        std::printf("%s: %d verdicts, %d over their goals%s\n", m_bench.c_str(), m_count, m_over,
                    m_failed ? ", some work FAILED" : "");
        std::fflush(stdout);
        return m_failed ? 2 : (m_over > 0 ? 1 : 0);
    }

  private:
    // The rounds' ratios of a verdict, into the bench's log.
    void rounds(const std::string& pWhat, const std::vector<double>& pRatios) {
        if (pRatios.empty()) return;
        std::string text;
        for (double x : pRatios) text += format(" %.3f", x);
        std::printf("  %s, round by round:%s\n", pWhat.c_str(), text.c_str());
    }
    bool verdict(const std::string& pWhat, double pValue, double pBest, double pMedians, double pGoal) {
        const bool ok = pValue <= pGoal;
        ++m_count;
        if (!ok) ++m_over;
        std::printf("VERDICT %s | %s: %.3f (best %.3f, medians %.3f), goal <= %.2f: %s\n", m_bench.c_str(),
                    pWhat.c_str(), pValue, pBest, pMedians, pGoal, ok ? "OK" : "OVER");
        std::fflush(stdout);
        return ok;
    }
    bool line(const std::string& pWhat, double pValue, double pGoal, const char* pUnit) {
        const bool ok = pValue <= pGoal;
        ++m_count;
        if (!ok) ++m_over;
        std::printf("VERDICT %s | %s: %.2f%s, goal <= %.2f%s: %s\n", m_bench.c_str(), pWhat.c_str(), pValue,
                    pUnit, pGoal, pUnit, ok ? "OK" : "OVER");
        std::fflush(stdout);
        return ok;
    }

    std::string m_bench;
    int m_count = 0, m_over = 0;
    bool m_failed = false;
};

}  // namespace bench
