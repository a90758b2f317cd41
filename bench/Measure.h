// How every benchmark measures and judges.
//
// A side is one way of doing the work (the program's layer, the bare loop a user could
// write instead). Each round runs every side once, the sides taking turns in going
// first; in a round a side repeats its unit of work until it has run at least 100 ms
// and counts the time per unit. The best of seven rounds decides (a shared machine
// slows a round now and then; the best round is the one it left alone), the median is
// printed beside it. Times are wall-clock: what the user waits for.
//
// Each figure ends in a verdict line,
//     VERDICT <bench> | <what>: <value> (median <value>), goal <= <goal>: OK | OVER
// a figure with no goal that belongs beside them (memory, another way of the same
// work) in
//     NOTE <bench> | <text>
// and a failed piece of work in
//     FAILED <bench> | <what>: <reason>
// The program's exit code is 0 when every verdict is within its goal, 1 when a goal is
// missed, 2 when some work failed (./run bench collects the lines).
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline constexpr int kRounds = 7;
inline constexpr double kMinMs = 100;

// The milliseconds of one call.
template <class F>
double timed(F&& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// One figure: the time per unit of work of each round.
struct Figure {
    std::vector<double> ms;
    double min() const { return ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()); }
    double median() const {
        if (ms.empty()) return 0;
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        const size_t n = s.size();
        return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
    }
};

// A side: its name and one unit of its work, which returns the milliseconds to count
// (what it prepares before or clears after is not counted). A unit that fails throws.
struct Side {
    Side(std::string pName, std::function<double()> pUnit) : name(std::move(pName)), unit(std::move(pUnit)) {}
    std::string name;
    std::function<double()> unit;
    Figure figure;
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
            double total = 0;
            int units = 0;
            do {
                total += s.unit();
                ++units;
            } while (total < pMinMs && units < pMaxUnits);
            s.figure.ms.push_back(total / units);
        }
}

// printf into a string.
template <class... T>
std::string format(const char* pFormat, T... pArgs) {
    char text[512];
    std::snprintf(text, sizeof text, pFormat, pArgs...);
    return text;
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

// The verdicts of one benchmark program.
class Verdicts {
  public:
    explicit Verdicts(std::string pBench) : m_bench(std::move(pBench)) {}

    // A ratio of two figures, the best of each deciding; the medians' ratio beside it.
    bool ratio(const std::string& pWhat, const Side& pLayer, const Side& pBare, double pGoal) {
        const Figure& l = pLayer.figure;
        const Figure& b = pBare.figure;
        if (l.ms.empty() || b.ms.empty() || b.min() <= 0) return failed(pWhat, "no time measured");
        std::printf("  %s: %s min %.2f ms median %.2f ms; %s min %.2f ms median %.2f ms\n", pWhat.c_str(),
                    pLayer.name.c_str(), l.min(), l.median(), pBare.name.c_str(), b.min(), b.median());
        return verdict(pWhat + " (" + pLayer.name + " / " + pBare.name + ")", l.min() / b.min(),
                       l.median() / b.median(), pGoal);
    }

    // A value with its goal (memory, a count).
    bool atMost(const std::string& pWhat, double pValue, double pGoal, const char* pUnit = "") {
        return line(pWhat, pValue, -1, pGoal, pUnit);
    }

    using Sizes = std::vector<std::pair<long, const Side*>>;

    // Growth: the cost per unit at x1, x10 and x100 of the smallest size; between
    // neighbours at most pGoal (1.3: a cost that grows with the size shows at once).
    // pGoal 0: printed only.
    bool growth(const std::string& pWhat, const Sizes& pSizes, const char* pUnit, double pGoal = 1.3) {
        bool ok = true;
        for (const auto& [size, side] : pSizes)
            std::printf("  %s at %ld %s: %.4f ms per 1,000 (min), %.4f ms (median)\n", pWhat.c_str(), size,
                        pUnit, side->figure.min() * 1000.0 / double(size),
                        side->figure.median() * 1000.0 / double(size));
        for (size_t i = 1; i < pSizes.size(); ++i) {
            const auto& [s0, a] = pSizes[i - 1];
            const auto& [s1, b] = pSizes[i];
            if (a->figure.ms.empty() || b->figure.ms.empty()) {
                ok = failed(pWhat, "no time measured") && ok;
                continue;
            }
            const double per0 = a->figure.min() / double(s0), per1 = b->figure.min() / double(s1);
            const double med0 = a->figure.median() / double(s0), med1 = b->figure.median() / double(s1);
            if (pGoal <= 0) {
                std::printf("  %s growth per %s %ld -> %ld: %.3f (median %.3f), no goal\n", pWhat.c_str(),
                            pUnit, s0, s1, per1 / per0, med1 / med0);
                continue;
            }
            ok = verdict(
                     pWhat + " growth per " + pUnit + " " + std::to_string(s0) + " -> " + std::to_string(s1),
                     per1 / per0, med1 / med0, pGoal) &&
                 ok;
        }
        return ok;
    }

    // Growth of the layer's cost per unit over the bare side's growth between the same
    // sizes, at most pGoal: what the memory of the machine adds at the larger size (the
    // caches) falls on both sides, a cost of the layer's own that grows shows.
    bool growthAgainst(const std::string& pWhat, const Sizes& pLayer, const Sizes& pBare, const char* pUnit,
                       double pGoal = 1.3) {
        growth(pWhat + " (" + pLayer.front().second->name + ")", pLayer, pUnit, 0);
        growth(pWhat + " (" + pBare.front().second->name + ")", pBare, pUnit, 0);
        bool ok = true;
        for (size_t i = 1; i < pLayer.size() && i < pBare.size(); ++i) {
            auto per = [](const Sizes& s, size_t k, bool median) {
                const Figure& f = s[k].second->figure;
                return (median ? f.median() : f.min()) / double(s[k].first);
            };
            const double l = per(pLayer, i, false) / per(pLayer, i - 1, false);
            const double b = per(pBare, i, false) / per(pBare, i - 1, false);
            const double lm = per(pLayer, i, true) / per(pLayer, i - 1, true);
            const double bm = per(pBare, i, true) / per(pBare, i - 1, true);
            ok = verdict(pWhat + " growth per " + pUnit + " " + std::to_string(pLayer[i - 1].first) + " -> " +
                             std::to_string(pLayer[i].first) + " over the " + pBare.front().second->name +
                             "'s",
                         l / b, lm / bm, pGoal) &&
                 ok;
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
    bool verdict(const std::string& pWhat, double pValue, double pMedian, double pGoal) {
        return line(pWhat, pValue, pMedian, pGoal, "");
    }
    bool line(const std::string& pWhat, double pValue, double pMedian, double pGoal, const char* pUnit) {
        const bool ok = pValue <= pGoal;
        ++m_count;
        if (!ok) ++m_over;
        if (pMedian >= 0)
            std::printf("VERDICT %s | %s: %.3f (median %.3f), goal <= %.2f: %s\n", m_bench.c_str(),
                        pWhat.c_str(), pValue, pMedian, pGoal, ok ? "OK" : "OVER");
        else
            std::printf("VERDICT %s | %s: %.2f%s, goal <= %.2f%s: %s\n", m_bench.c_str(), pWhat.c_str(),
                        pValue, pUnit, pGoal, pUnit, ok ? "OK" : "OVER");
        std::fflush(stdout);
        return ok;
    }

    std::string m_bench;
    int m_count = 0, m_over = 0;
    bool m_failed = false;
};

}  // namespace bench
