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
// Beside it stand the spread of the rounds' ratios (the lowest and the highest), the
// ratio of the two sides' best rounds and of their medians, and each side's best and
// median time.
//
// A verdict is OVER when the ratio of the two sides' best rounds is over the goal (even
// the least disturbed rounds of each side say the layer costs too much) or when the
// median of the rounds' ratios is, that is most rounds are: a regression is never called
// noise, however far one lucky round lies from the others. It is NOISY only when the
// rounds straddle the goal (some over it, most not, the best rounds within it) and
// disagree too much: the highest round's ratio more than kNoisySpread times the lowest.
// Such rounds are measured again (all the sides measured with them, as measure() ran
// them), at most kMaxRemeasures times; still straddling that widely, the verdict is
// NOISY. Rounds within the goal, however widely spread, are OK.
//
// Each figure ends in a verdict line,
//     VERDICT <bench> | <what>: <value> (rounds <lowest>–<highest>, <k> of <n> over, best <value>,
//         medians <value>), goal <= <goal>: OK | OVER | NOISY
// a figure with no goal that belongs beside them (memory, another way of the same
// work) in
//     NOTE <bench> | <text>
// and a failed piece of work in
//     FAILED <bench> | <what>: <reason>
// The program's exit code is 0 when every verdict is within its goal, 1 when a goal is
// missed, 2 when some work failed, 3 when no goal is missed but some verdict stayed
// NOISY (./run bench collects the lines).
#pragma once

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
#include <memory>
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
// Rounds that straddle the goal with their highest ratio more than this times their
// lowest are noisy: measured again, at most kMaxRemeasures times, then NOISY.
inline constexpr double kNoisySpread = 2.0;
inline constexpr int kMaxRemeasures = 2;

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

struct Side;

// The sides measured together and how, so that a verdict can have them measured again.
struct Group {
    std::vector<Side*> sides;
    int rounds = kRounds;
    double minMs = kMinMs;
    int maxUnits = 100000;
    int remeasures = 0;  // times measured again
};

// A side: its name and one unit of its work, which returns the milliseconds to count
// (what it prepares before or clears after is not counted). A unit that fails throws.
struct Side {
    Side(std::string pName, std::function<double()> pUnit) : name(std::move(pName)), unit(std::move(pUnit)) {}
    std::string name;
    std::function<double()> unit;
    Figure figure;
    Figure cpu;  // processor time per unit, each round; empty when the unit counts none (Stopwatch)
    std::shared_ptr<Group> group;  // set by measure(); none for figures filled by hand
};

inline void measureRounds(const std::vector<Side*>& sides, int pRounds, double pMinMs, int pMaxUnits);

// Rounds of every side, interleaved: round r starts with side r mod n. Each side in a
// round repeats its unit until it has counted pMinMs (at least once, at most pMaxUnits
// units).
inline void measure(std::vector<Side*> sides, int pRounds = kRounds, double pMinMs = kMinMs,
                    int pMaxUnits = 100000) {
    auto g = std::make_shared<Group>();
    g->sides = sides;
    g->rounds = pRounds;
    g->minMs = pMinMs;
    g->maxUnits = pMaxUnits;
    for (Side* s : sides) s->group = g;
    measureRounds(sides, pRounds, pMinMs, pMaxUnits);
}

// The group's sides measured again as measure() measured them, their earlier rounds
// dropped.
inline void remeasure(Group& pGroup) {
    for (Side* s : pGroup.sides) {
        s->figure.ms.clear();
        s->cpu.ms.clear();
    }
    ++pGroup.remeasures;
    measureRounds(pGroup.sides, pGroup.rounds, pGroup.minMs, pGroup.maxUnits);
}

inline void measureRounds(const std::vector<Side*>& sides, int pRounds, double pMinMs, int pMaxUnits) {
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

// The spread of a verdict's rounds: the highest ratio over the lowest (1 for fewer than
// two rounds).
inline double spreadOf(const std::vector<double>& pRatios) {
    if (pRatios.size() < 2) return 1;
    const auto [lo, hi] = std::minmax_element(pRatios.begin(), pRatios.end());
    return *lo > 0 ? *hi / *lo : 1e9;
}

// What a verdict says of its rounds' ratios (pRounds), its deciding value (the median of
// the rounds, or of figures not measured together the ratio of their medians) and the
// ratio of the sides' best rounds, against pGoal (module comment).
enum class Judgement { Ok, Over, Noisy };

// The rounds over pGoal.
inline int roundsOver(const std::vector<double>& pRounds, double pGoal) {
    return int(std::count_if(pRounds.begin(), pRounds.end(), [pGoal](double x) { return x > pGoal; }));
}

inline Judgement judgement(const std::vector<double>& pRounds, double pValue, double pBest, double pGoal) {
    const int over = roundsOver(pRounds, pGoal);
    if (pBest > pGoal || pValue > pGoal || 2 * over > int(pRounds.size())) return Judgement::Over;
    // Within the goal by the median and the best rounds; noisy only when some rounds lie
    // over the goal and the rounds spread wide.
    if (over > 0 && spreadOf(pRounds) > kNoisySpread) return Judgement::Noisy;
    return Judgement::Ok;
}

// The verdicts of one benchmark program.
class Verdicts {
  public:
    explicit Verdicts(std::string pBench) : m_bench(std::move(pBench)) {}

    // A ratio of two figures, decided by the median of the rounds' ratios; the spread of
    // the rounds, the ratio of the best rounds and of the medians beside it. Noisy rounds
    // are measured again (kNoisySpread).
    bool ratio(const std::string& pWhat, const Side& pLayer, const Side& pBare, double pGoal) {
        for (;;) {
            const Figure& l = pLayer.figure;
            const Figure& b = pBare.figure;
            if (l.ms.empty() || b.ms.empty() || b.min() <= 0) return failed(pWhat, "no time measured");
            std::printf("  %s: %s min %.2f ms median %.2f ms; %s min %.2f ms median %.2f ms\n", pWhat.c_str(),
                        pLayer.name.c_str(), l.min(), l.median(), pBare.name.c_str(), b.min(), b.median());
            const std::vector<double> r = roundRatios(l, b);
            rounds(pWhat, r);
            const double medians = l.median() / b.median();
            if (judgement(r, r.empty() ? medians : medianOf(r), l.min() / b.min(), pGoal) == Judgement::Noisy &&
                again(pWhat, r, {&pLayer, &pBare}))
                continue;
            if (!pLayer.cpu.ms.empty() && !pBare.cpu.ms.empty())
                note(format("%s, processor time (user+system): %s median %.1f ms (wall %.1f ms), %s median %.1f ms "
                            "(wall %.1f ms), ratio %.3f round by round",
                            pWhat.c_str(), pLayer.name.c_str(), pLayer.cpu.median(), l.median(), pBare.name.c_str(),
                            pBare.cpu.median(), b.median(), pairedRatio(pLayer.cpu, pBare.cpu)));
            return verdict(pWhat + " (" + pLayer.name + " / " + pBare.name + ")", r.empty() ? medians : medianOf(r), r,
                           l.min() / b.min(), medians, pGoal);
        }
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
        std::vector<const Side*> sides;
        for (const auto& s : pSizes) sides.push_back(s.second);
        for (;;) {
            for (const auto& [size, side] : pSizes)
                std::printf("  %s at %ld %s: %.4f ms per 1,000 (min), %.4f ms (median)\n", pWhat.c_str(), size,
                            pUnit, side->figure.min() * 1000.0 / double(size),
                            side->figure.median() * 1000.0 / double(size));
            std::vector<Step> steps;
            for (size_t i = 1; i < pSizes.size(); ++i) {
                const auto& [s0, a] = pSizes[i - 1];
                const auto& [s1, b] = pSizes[i];
                Step st;
                st.what = pWhat + " growth per " + pUnit + " " + std::to_string(s0) + " -> " + std::to_string(s1);
                if (a->figure.ms.empty() || b->figure.ms.empty() || a->figure.min() <= 0) {
                    st.measured = false;
                    steps.push_back(st);
                    continue;
                }
                const double sizes = double(s0) / double(s1);
                st.r = roundRatios(b->figure, a->figure);
                for (double& x : st.r) x *= sizes;
                st.best = b->figure.min() / a->figure.min() * sizes;
                st.medians = b->figure.median() / a->figure.median() * sizes;
                st.value = st.r.empty() ? st.medians : medianOf(st.r);
                steps.push_back(st);
            }
            if (pGoal > 0 && again(pWhat + " growth", noisiest(steps, pGoal), sides)) continue;
            return judge(steps, pGoal, pWhat);
        }
    }

    // Growth of the layer's cost per unit over the bare side's growth between the same
    // sizes, at most pGoal: what the memory of the machine adds at the larger size (the
    // caches) falls on both sides, a cost of the layer's own that grows shows. Decided
    // round by round: each round's growth of the layer over that round's growth of the
    // bare side.
    bool growthAgainst(const std::string& pWhat, const Sizes& pLayer, const Sizes& pBare, const char* pUnit,
                       double pGoal = 1.3) {
        std::vector<const Side*> sides;
        for (const auto& s : pLayer) sides.push_back(s.second);
        for (const auto& s : pBare) sides.push_back(s.second);
        for (;;) {
            growth(pWhat + " (" + pLayer.front().second->name + ")", pLayer, pUnit, 0);
            growth(pWhat + " (" + pBare.front().second->name + ")", pBare, pUnit, 0);
            std::vector<Step> steps;
            for (size_t i = 1; i < pLayer.size() && i < pBare.size(); ++i) {
                const Figure& l0 = pLayer[i - 1].second->figure;
                const Figure& l1 = pLayer[i].second->figure;
                const Figure& b0 = pBare[i - 1].second->figure;
                const Figure& b1 = pBare[i].second->figure;
                Step st;
                st.what = pWhat + " growth per " + pUnit + " " + std::to_string(pLayer[i - 1].first) + " -> " +
                          std::to_string(pLayer[i].first) + " over the " + pBare.front().second->name + "'s";
                if (l0.min() <= 0 || b0.min() <= 0 || b1.min() <= 0 || l1.ms.empty()) {
                    st.measured = false;
                    steps.push_back(st);
                    continue;
                }
                // The sizes' factors: the layer's step over the bare side's.
                const double sizes = (double(pLayer[i - 1].first) / double(pLayer[i].first)) /
                                     (double(pBare[i - 1].first) / double(pBare[i].first));
                const std::vector<double> lr = roundRatios(l1, l0), br = roundRatios(b1, b0);
                if (lr.size() == br.size())
                    for (size_t k = 0; k < lr.size(); ++k) st.r.push_back(lr[k] / br[k] * sizes);
                st.best = (l1.min() / l0.min()) / (b1.min() / b0.min()) * sizes;
                st.medians = (l1.median() / l0.median()) / (b1.median() / b0.median()) * sizes;
                st.value = st.r.empty() ? st.medians : medianOf(st.r);
                steps.push_back(st);
            }
            if (again(pWhat + " growth", noisiest(steps, pGoal), sides)) continue;
            return judge(steps, pGoal, pWhat);
        }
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

    // The exit code: 2 when some work failed, 1 when a goal is missed, 3 when some
    // verdict stayed noisy, 0 otherwise.
    int finish() const {
        std::printf("%s: %d verdicts, %d over their goals, %d noisy%s\n", m_bench.c_str(), m_count, m_over, m_noisy,
                    m_failed ? ", some work FAILED" : "");
        std::fflush(stdout);
        return m_failed ? 2 : (m_over > 0 ? 1 : (m_noisy > 0 ? 3 : 0));
    }

  private:
    // The rounds' ratios of a verdict, into the bench's log.
    void rounds(const std::string& pWhat, const std::vector<double>& pRatios) {
        if (pRatios.empty()) return;
        std::string text;
        for (double x : pRatios) text += format(" %.3f", x);
        std::printf("  %s, round by round:%s\n", pWhat.c_str(), text.c_str());
    }
    // One step of a growth, judged after every step is reckoned.
    struct Step {
        std::string what;
        bool measured = true;
        std::vector<double> r;
        double value = 0, best = 0, medians = 0;
    };
    // The rounds of the noisy step (Judgement::Noisy) that spread the widest; none when
    // every step is decided.
    static std::vector<double> noisiest(const std::vector<Step>& pSteps, double pGoal) {
        std::vector<double> r;
        for (const Step& s : pSteps)
            if (s.measured && judgement(s.r, s.value, s.best, pGoal) == Judgement::Noisy && spreadOf(s.r) > spreadOf(r))
                r = s.r;
        return r;
    }
    bool judge(const std::vector<Step>& pSteps, double pGoal, const std::string& pWhat) {
        bool ok = true;
        for (const Step& st : pSteps) {
            if (!st.measured) {
                ok = failed(pWhat, "no time measured") && ok;
                continue;
            }
            if (pGoal <= 0) {
                std::printf("  %s: %.3f (%sbest %.3f, medians %.3f), no goal\n", st.what.c_str(), st.value,
                            spreadText(st.r).c_str(), st.best, st.medians);
                continue;
            }
            rounds(st.what, st.r);
            ok = verdict(st.what, st.value, st.r, st.best, st.medians, pGoal) && ok;
        }
        return ok;
    }
    // Noisy rounds (Judgement::Noisy) of sides that can be measured again (measured by
    // measure(), not yet kMaxRemeasures times): every group of them is measured again, and
    // true. Rounds that spread no wider than kNoisySpread are never measured again.
    bool again(const std::string& pWhat, const std::vector<double>& pRatios, const std::vector<const Side*>& pSides) {
        if (spreadOf(pRatios) <= kNoisySpread) return false;
        std::vector<Group*> groups;
        for (const Side* s : pSides) {
            if (!s->group || s->group->remeasures >= kMaxRemeasures) return false;
            if (std::find(groups.begin(), groups.end(), s->group.get()) == groups.end()) groups.push_back(s->group.get());
        }
        std::printf("  %s: the rounds spread %.2fx, past %.2fx: measured again (%d of at most %d)\n", pWhat.c_str(),
                    spreadOf(pRatios), kNoisySpread, groups.front()->remeasures + 1, kMaxRemeasures);
        std::fflush(stdout);
        for (Group* g : groups) remeasure(*g);
        return true;
    }
    // "rounds 1.100–1.350, " of the rounds' ratios, with pGoal "rounds 1.100–1.350, 2 of
    // 7 over, "; empty without rounds.
    static std::string spreadText(const std::vector<double>& pRatios, double pGoal = 0) {
        if (pRatios.empty()) return std::string();
        const auto [lo, hi] = std::minmax_element(pRatios.begin(), pRatios.end());
        std::string text = format("rounds %.3f\u2013%.3f, ", *lo, *hi);
        if (pGoal > 0) text += format("%d of %d over, ", roundsOver(pRatios, pGoal), int(pRatios.size()));
        return text;
    }
    bool verdict(const std::string& pWhat, double pValue, const std::vector<double>& pRatios, double pBest,
                 double pMedians, double pGoal) {
        const Judgement j = judgement(pRatios, pValue, pBest, pGoal);
        ++m_count;
        if (j == Judgement::Noisy)
            ++m_noisy;
        else if (j == Judgement::Over)
            ++m_over;
        std::printf("VERDICT %s | %s: %.3f (%sbest %.3f, medians %.3f), goal <= %.2f: %s\n", m_bench.c_str(),
                    pWhat.c_str(), pValue, spreadText(pRatios, pGoal).c_str(), pBest, pMedians, pGoal,
                    j == Judgement::Noisy ? "NOISY" : (j == Judgement::Ok ? "OK" : "OVER"));
        std::fflush(stdout);
        return j == Judgement::Ok;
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
    int m_count = 0, m_over = 0, m_noisy = 0;
    bool m_failed = false;
};

}  // namespace bench
