// How the benchmarks judge their figures: round by round, the median of the rounds'
// ratios deciding, so that a round in which the machine favoured one side does not
// decide the verdict.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Measure.h"

namespace {

bench::Side sideOf(const std::string& pName, std::vector<double> pMs) {
    bench::Side s(pName, [] { return 0.0; });
    s.figure.ms = std::move(pMs);
    return s;
}

// Each round's times of both sides under that round's load of the machine.
std::vector<double> underLoad(double pMs, const std::vector<double>& pLoad) {
    std::vector<double> r;
    for (double l : pLoad) r.push_back(pMs * l);
    return r;
}

const std::vector<double> kLoad = {1.0, 1.4, 1.1, 2.0, 1.0, 1.3, 1.7};

}  // namespace

TEST(BenchMeasure, ARatioIsDecidedByTheRoundsNotByTwoLuckyRounds) {
    struct Case {
        const char* what;
        std::vector<double> layer, bare;
        double goal;
        bool ok;
        double value;
    };
    const std::vector<Case> cases = {
        // The same 1.2x in every round, whatever the load: 1.2 whatever each side's best.
        {"steady under load", underLoad(12, kLoad), underLoad(10, kLoad), 1.3, true, 1.2},
        {"steady under load, over", underLoad(12, kLoad), underLoad(10, kLoad), 1.1, false, 1.2},
        // The layer's one lucky round (8 ms against the bare side's 10) makes the best
        // rounds' ratio 0.8; round by round the layer costs 1.4x: over.
        {"the layer's lucky round", {8, 14, 14, 14, 14, 14, 14}, {10, 10, 10, 10, 10, 10, 10}, 1.3, false, 1.4},
        // The sides' best rounds (the layer's 10 ms against the bare side's 6) say 1.67x:
        // over, though round by round the layer costs 1.11x.
        {"over in the best rounds", {10, 10, 10, 10, 10, 10, 10}, {6, 9, 9, 9, 9, 9, 9}, 1.3, false, 10.0 / 9},
        // A layer slower in four rounds of seven is judged slower.
        {"slower in most rounds", {15, 15, 15, 15, 10, 10, 10}, {10, 10, 10, 10, 10, 10, 10}, 1.3, false, 1.5},
        // Slower in three rounds of seven only (the machine's doing): within the goal.
        {"slower in a few rounds", {15, 15, 15, 10, 10, 10, 10}, {10, 10, 10, 10, 10, 10, 10}, 1.3, true, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bench::Verdicts v("measure_test");
        const bench::Side l = sideOf("layer", c.layer), b = sideOf("bare", c.bare);
        EXPECT_DOUBLE_EQ(bench::pairedRatio(l.figure, b.figure), c.value);
        EXPECT_EQ(v.ratio("work", l, b, c.goal), c.ok);
        EXPECT_EQ(v.finish(), c.ok ? 0 : 1);
    }
}

TEST(BenchMeasure, FiguresNotMeasuredTogetherAreComparedByTheirMedians) {
    const bench::Figure a{{10, 30, 20}}, b{{5, 10, 100, 10, 15}};
    EXPECT_TRUE(bench::roundRatios(a, b).empty());
    EXPECT_DOUBLE_EQ(bench::pairedRatio(a, b), 2.0);
    // A round with no time is no ratio.
    EXPECT_TRUE(bench::roundRatios(bench::Figure{{1, 2}}, bench::Figure{{1, 0}}).empty());
}

TEST(BenchMeasure, GrowthPerUnitIsJudgedRoundByRound) {
    {
        // Linear work under load: 1.0 per unit at ten times the size.
        bench::Verdicts v("measure_test");
        const bench::Side s1 = sideOf("x1", underLoad(1, kLoad)), s10 = sideOf("x10", underLoad(10, kLoad)),
                          s100 = sideOf("x100", underLoad(100, kLoad));
        EXPECT_TRUE(v.growth("linear", {{100, &s1}, {1000, &s10}, {10000, &s100}}, "rows"));
        EXPECT_EQ(v.finish(), 0);
    }
    {
        // Quadratic work: ten times the cost per unit at each step, both steps over.
        bench::Verdicts v("measure_test");
        const bench::Side s1 = sideOf("x1", underLoad(1, kLoad)), s10 = sideOf("x10", underLoad(100, kLoad)),
                          s100 = sideOf("x100", underLoad(10000, kLoad));
        EXPECT_FALSE(v.growth("quadratic", {{100, &s1}, {1000, &s10}, {10000, &s100}}, "rows"));
        EXPECT_EQ(v.finish(), 1);
    }
    {
        // A mild growth of 1.2 per unit at the second step only; goal 1.1: the first
        // step passes, the second does not.
        bench::Verdicts v("measure_test");
        const bench::Side s1 = sideOf("x1", underLoad(1, kLoad)), s10 = sideOf("x10", underLoad(10, kLoad)),
                          s100 = sideOf("x100", underLoad(120, kLoad));
        EXPECT_FALSE(v.growth("mild", {{100, &s1}, {1000, &s10}, {10000, &s100}}, "rows", 1.1));
        EXPECT_EQ(v.finish(), 1);
    }
}

TEST(BenchMeasure, GrowthAgainstTheBareSideDividesEachRoundsGrowth) {
    // Both sides grow 1.5x per unit at the larger size (the machine's caches), each
    // round under its own load: the layer's own growth over the bare side's is 1.0.
    const std::vector<double> load2 = {1.2, 1.0, 1.6, 1.1, 1.0, 1.9, 1.3};
    bench::Verdicts v("measure_test");
    const bench::Side l1 = sideOf("layer", underLoad(2, kLoad)), l10 = sideOf("layer", underLoad(30, load2));
    const bench::Side b1 = sideOf("bare", underLoad(1, kLoad)), b10 = sideOf("bare", underLoad(15, load2));
    EXPECT_TRUE(v.growthAgainst("cached", {{1000, &l1}, {10000, &l10}}, {{1000, &b1}, {10000, &b10}}, "rows"));
    // A layer that grows 2x where the bare side grows 1.5x: 1.33, over 1.3.
    const bench::Side l10b = sideOf("layer", underLoad(40, load2));
    EXPECT_FALSE(v.growthAgainst("growing", {{1000, &l1}, {10000, &l10b}}, {{1000, &b1}, {10000, &b10}}, "rows"));
    EXPECT_EQ(v.finish(), 1);
}

TEST(BenchMeasure, WorkWithNoTimeFailsTheBench) {
    bench::Verdicts v("measure_test");
    const bench::Side l = sideOf("layer", {}), b = sideOf("bare", {1, 2});
    EXPECT_FALSE(v.ratio("nothing", l, b, 2));
    EXPECT_EQ(v.finish(), 2);
}

TEST(BenchMeasure, EverySideRunsOnceARoundTakingTurnsInGoingFirst) {
    std::vector<char> order;
    bench::Side a("a", [&] { order.push_back('a'); return 1.0; });
    bench::Side b("b", [&] { order.push_back('b'); return 1.0; });
    bench::Side c("c", [&] { order.push_back('c'); return 1.0; });
    bench::measure({&a, &b, &c}, 4, 0);
    EXPECT_EQ(std::string(order.begin(), order.end()), "abcbcacabab" "c");
    for (const bench::Side* s : {&a, &b, &c}) EXPECT_EQ(s->figure.ms.size(), 4u);
    // A side repeats its unit until it has counted the least time of a round, and counts
    // the time per unit.
    int units = 0;
    bench::Side d("d", [&] { ++units; return 30.0; });
    bench::measure({&d}, 1, 100);
    EXPECT_EQ(units, 4);
    EXPECT_DOUBLE_EQ(d.figure.ms.at(0), 30.0);
}

// The processor time of a side is kept beside its wall time only when its unit counts it
// (Stopwatch); a round in which some unit did not count it keeps none, so that no figure
// is an average over part of the units.
TEST(BenchMeasure, TheProcessorTimeOfAUnitIsKeptBesideItsWallTime) {
    const auto busy = [] {
        volatile double x = 0;
        for (int i = 0; i < 2000000; ++i) x = x + i * 0.5;
    };
    bench::Side counted("counted", [&] {
        bench::Stopwatch w;
        busy();
        return w.stop();
    });
    bench::Side uncounted("uncounted", [&] {
        busy();
        return 1.0;
    });
    int calls = 0;
    bench::Side half("half", [&] {
        if (++calls % 2) return 1.0;
        bench::Stopwatch w;
        return w.stop() + 1.0;
    });
    bench::measure({&counted, &uncounted, &half}, 3, 0);
    ASSERT_EQ(counted.cpu.ms.size(), 3u);
    for (double ms : counted.cpu.ms) EXPECT_GT(ms, 0.0);
    EXPECT_TRUE(uncounted.cpu.ms.empty());
    // One unit a round (no least time): only the second round's unit of "half" counted.
    EXPECT_EQ(half.cpu.ms.size(), 1u);
    // Two units a round, one counted, one not.
    bench::Side twice("twice", [&] {
        if (++calls % 2) return 60.0;
        bench::Stopwatch w;
        return w.stop() + 60.0;
    });
    bench::measure({&twice}, 2, 100);
    EXPECT_TRUE(twice.cpu.ms.empty()) << "a round of a counted and an uncounted unit keeps no processor time";
}

// The peak of a phase counts what the phase itself makes resident, not a higher peak of
// the process before it (a database made, a table filled and freed).
TEST(BenchMeasure, ThePeakOfAPhaseLeavesOutTheHigherPeakBeforeIt) {
    constexpr size_t kMb = 1024 * 1024;
    const auto touch = [](size_t pBytes) {
        std::vector<char> v(pBytes);
        for (size_t i = 0; i < v.size(); i += 4096) v[i] = char(i);
        return v;
    };
    touch(96 * kMb);  // the earlier peak, freed
    const bench::PhasePeak peak;
    ASSERT_TRUE(peak.reset()) << "the kernel refused to reset the high-water mark";
    const std::vector<char> phase = touch(24 * kMb);
    const long grown = peak.grownKb();
    EXPECT_GE(grown, long(20 * 1024)) << grown;
    EXPECT_LT(grown, long(60 * 1024)) << grown;
    EXPECT_GE(peak.peakKb(), peak.startKb() + grown - 1);
}

// Rounds that disagree past kNoisySpread decide nothing: the sides are measured again (as
// measure() measured them, at most kMaxRemeasures times) and, still that far apart, the
// verdict says NOISY in place of OK or OVER; each verdict line shows the rounds' lowest
// and highest ratio beside the median.
TEST(BenchMeasure, RoundsThatDisagreeAreMeasuredAgainAndElseCalledNoisy) {
    // The layer's time of each call, by its call's number (0 on); the bare side takes 10 ms.
    struct Case {
        const char* what;
        std::function<double(int)> layer;
        int calls;  // units the layer ran: 7 a measurement
        const char* line;
        int exitCode;
    };
    // Ratios 1 and 3 in turn, each measurement of seven rounds three of them 3: the
    // rounds straddle the goal, most within it.
    const auto noisy = [](int n) { return n % 7 % 2 ? 30.0 : 10.0; };
    const std::vector<Case> cases = {
        {"steady", [](int) { return 12.0; }, 7,
         "VERDICT measure_test | work (layer / bare): 1.200 (rounds 1.200\u20131.200, 0 of 7 over, best 1.200, medians 1.200), "
         "goal <= 1.30: OK",
         0},
        {"steady, over", [](int) { return 15.0; }, 7,
         "VERDICT measure_test | work (layer / bare): 1.500 (rounds 1.500\u20131.500, 7 of 7 over, best 1.500, medians 1.500), "
         "goal <= 1.30: OVER",
         1},
        // Noisy in the first measurement only: decided on the second.
        {"noisy once", [noisy](int n) { return n < 7 ? noisy(n) : 12.0; }, 14,
         "VERDICT measure_test | work (layer / bare): 1.200 (rounds 1.200\u20131.200, 0 of 7 over, best 1.200, medians 1.200), "
         "goal <= 1.30: OK",
         0},
        // Noisy every time: three measurements, then NOISY (neither OK nor OVER).
        {"noisy always", noisy, 21,
         "VERDICT measure_test | work (layer / bare): 1.000 (rounds 1.000\u20133.000, 3 of 7 over, best 1.000, medians 1.000), "
         "goal <= 1.30: NOISY",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int calls = 0;
        bench::Side layer("layer", [&] { return c.layer(calls++); });
        bench::Side bare("bare", [] { return 10.0; });
        bench::measure({&layer, &bare}, 7, 0);
        bench::Verdicts v("measure_test");
        testing::internal::CaptureStdout();
        const bool ok = v.ratio("work", layer, bare, 1.3);
        const int code = v.finish();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(calls, c.calls);
        EXPECT_NE(out.find(std::string(c.line) + "\n"), std::string::npos) << out;
        EXPECT_EQ(ok, c.exitCode == 0);
        EXPECT_EQ(code, c.exitCode);
        EXPECT_EQ(out.find("measured again") != std::string::npos, c.calls > 7) << out;
    }

    // Figures filled by hand cannot be measured again: noisy at once when they straddle
    // the goal, OK when every round lies within it however wide they spread.
    const bench::Side l = sideOf("layer", {10, 30, 10, 30, 10, 30, 10}), b = sideOf("bare", {10, 10, 10, 10, 10, 10, 10});
    for (const auto& [goal, code, word] :
         {std::tuple{2.0, 3, "goal <= 2.00: NOISY"}, std::tuple{5.0, 0, "goal <= 5.00: OK"}}) {
        bench::Verdicts v("measure_test");
        testing::internal::CaptureStdout();
        EXPECT_EQ(v.ratio("by hand", l, b, goal), code == 0);
        EXPECT_EQ(v.finish(), code);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(word), std::string::npos) << out;
        EXPECT_EQ(out.find("measured again"), std::string::npos) << out;
    }

    // A growth whose steps' rounds straddle the goal and disagree is noisy too.
    bench::Verdicts g("measure_test");
    const bench::Side s1 = sideOf("x1", {1, 1, 1, 1, 1, 1, 1}), s10 = sideOf("x10", {10, 30, 10, 30, 10, 30, 10});
    EXPECT_FALSE(g.growth("growth", {{100, &s1}, {1000, &s10}}, "rows", 2));
    EXPECT_EQ(g.finish(), 3);
}

// The rule of a verdict, from its rounds' ratios, its median and the ratio of the sides'
// best rounds: OVER when the best rounds or most rounds are over the goal, NOISY only when
// the rounds straddle the goal and spread past kNoisySpread, OK otherwise.
TEST(BenchMeasure, AVerdictOverItsGoalIsOverHoweverWideItsRoundsSpread) {
    using J = bench::Judgement;
    struct Case {
        const char* what;
        std::vector<double> rounds;
        double best, goal;
        J expected;
    };
    // The export's seven rounds of a whole run: six of seven over 2.5, one round of 1.452
    // (a spread of 2.30), the best rounds' ratio 2.657.
    const std::vector<double> kExport = {3.025, 1.452, 2.725, 2.784, 3.040, 2.623, 3.337};
    const std::vector<Case> cases = {
        {"the export's rounds", kExport, 2.657, 2.5, J::Over},
        {"the export's rounds, the best rounds within the goal", kExport, 2.4, 2.5, J::Over},
        {"the export's rounds, within a higher goal", kExport, 2.657, 3.5, J::Ok},
        // Every round within the goal, the best rounds over it.
        {"over in the best rounds only", {2.0, 2.1, 2.2, 2.3, 2.4, 2.45, 2.49}, 2.6, 2.5, J::Over},
        // Four of seven over by a hair: most rounds over.
        {"most rounds over, narrowly", {2.51, 2.4, 2.52, 2.3, 2.53, 2.45, 2.54}, 2.45, 2.5, J::Over},
        // Three of seven over, narrowly spread: the median decides.
        {"a few rounds over, narrowly", {2.6, 2.4, 2.55, 2.3, 2.45, 2.45, 2.7}, 2.45, 2.5, J::Ok},
        // A round at the goal is within it.
        {"rounds at the goal", {2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5}, 2.5, 2.5, J::Ok},
        // Widely spread, all within the goal: nothing straddles.
        {"wide, all within", {1.0, 2.4, 1.1, 2.3, 1.05, 2.2, 1.2}, 1.5, 2.5, J::Ok},
        // Widely spread, all over.
        {"wide, all over", {2.6, 6.0, 2.7, 5.5, 2.8, 6.1, 2.9}, 3.0, 2.5, J::Over},
        // Widely spread across the goal, most rounds and the best within: undecided.
        {"wide, straddling", {1.0, 3.0, 1.0, 3.0, 1.0, 3.0, 1.0}, 1.0, 2.5, J::Noisy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bench::judgement(c.rounds, bench::medianOf(c.rounds), c.best, c.goal), c.expected);
    }

    // The export's rounds as the line a bench prints: the bare side 10 ms a round, the
    // layer each round's ratio of it; figures filled by hand are not measured again.
    std::vector<double> layer;
    for (double x : kExport) layer.push_back(10 * x);
    const bench::Side l = sideOf("layer", layer), b = sideOf("bare", std::vector<double>(7, 10.0));
    bench::Verdicts v("measure_test");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(v.ratio("export", l, b, 2.5));
    EXPECT_EQ(v.finish(), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("VERDICT measure_test | export (layer / bare): 2.784 (rounds 1.452\u20133.337, 6 of 7 over, "
                       "best 1.452, medians 2.784), goal <= 2.50: OVER\n"),
              std::string::npos)
        << out;
}

// Rounds measured by measure() that read OVER, however widely spread, are not measured
// again: a regression is decided at once.
TEST(BenchMeasure, AVerdictOverItsGoalIsNotMeasuredAgain) {
    int calls = 0;
    // Ratios 1.4 and 3.0 in turn: every round over 1.3, a spread of 2.14.
    bench::Side layer("layer", [&] { return calls++ % 2 ? 30.0 : 14.0; });
    bench::Side bare("bare", [] { return 10.0; });
    bench::measure({&layer, &bare}, 7, 0);
    bench::Verdicts v("measure_test");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(v.ratio("work", layer, bare, 1.3));
    EXPECT_EQ(v.finish(), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(calls, 7) << out;
    EXPECT_NE(out.find("7 of 7 over, best 1.400, medians 1.400), goal <= 1.30: OVER"), std::string::npos) << out;
}
