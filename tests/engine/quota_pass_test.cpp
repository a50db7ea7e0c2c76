// The direct quota pass against the literal candidate loop: the same strips in
// distribution. Each case runs both passes many times from the same strip with fixed
// seeds and compares every frequency with a tolerance taken from the sample size.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/quota_pass.h"
#include "engine/rng.h"

namespace tresmont {
namespace {

constexpr int kRuns = 20000;
// Some 1200 frequencies are compared per case; five standard errors leave a chance of a
// false alarm near one in two thousand for any seed, and the seeds are fixed.
constexpr double kZ = 5.0;

struct Tally {
    std::vector<std::array<int, 15>> symbols = std::vector<std::array<int, 15>>(kStops + 1);
    std::array<int, kStops + 2> firstKept{};  // kStops + 1: every stop begun
    int exhausted = 0;
};

using Pass = std::function<QuotaPassResult(ReelStrip&)>;

Tally RunMany(const ReelStrip& start, const Pass& pass) {
    Tally t;
    for (int n = 0; n < kRuns; ++n) {
        ReelStrip strip = start;
        const QuotaPassResult r = pass(strip);
        for (int i = 1; i <= kStops; ++i) ++t.symbols[i][strip[i]];
        ++t.firstKept[r.firstKept];
        t.exhausted += r.exhausted;
    }
    return t;
}

// Two-sample test of one proportion; returns the standard score.
double Z(int a, int b) {
    const double pa = static_cast<double>(a) / kRuns, pb = static_cast<double>(b) / kRuns;
    const double pool = (pa + pb) / 2;
    const double se = std::sqrt(std::max(pool * (1 - pool), 0.25 / kRuns) * 2.0 / kRuns);
    return (pa - pb) / se;
}

struct Case {
    const char* what;
    std::array<int, 14> cap;
    int budget;
    std::vector<int> protectedStops;
    std::function<SymbolId(int)> start;  // stop -> symbol
    bool expectExhaustion;               // some runs end early
    bool expectFullRuns;                 // some runs reach stop 80
};

TEST(QuotaPass, DirectMatchesTheLiteralLoopInDistribution) {
    const Case cases[] = {
        {"the caps of a paid game", {0, 10, 14, 14, 10, 10, 2, 8, 14, 3, 14, 10, 14, 10}, kCarryOverBudget,
         {80, 1, 2, 3}, [](int i) { return 1 + (i * 5) % 13; }, false, true},
        {"six symbols and a small budget: it runs out part-way",
         {0, 80, 80, 80, 80, 80, 80, 0, 0, 0, 0, 0, 0, 0}, 250, {40, 41, 42, 43},
         [](int i) { return 7 + i % 7; }, true, true},
        {"caps that cannot fill the strip: a stop with no valid symbol",
         {0, 12, 12, 12, 12, 12, 1, 0, 0, 0, 0, 0, 0, 0}, kCarryOverBudget, {10, 11, 12, 13},
         [](int i) { return 1 + i % 13; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuotaPassInput in;
        in.cap = c.cap;
        in.budget = c.budget;
        ReelStrip start;
        for (int i = 1; i <= kStops; ++i) start[i] = c.start(i);
        for (int p : c.protectedStops) {
            in.isProtected[p] = true;
            ++in.count[start[p]];
        }
        FastRng literalRng(101), directRng(202);
        const Tally lit = RunMany(start, [&](ReelStrip& s) { return LiteralQuotaPass(literalRng, s, in); });
        const Tally dir = RunMany(start, [&](ReelStrip& s) { return DirectQuotaPass(directRng, s, in); });

        EXPECT_EQ(lit.exhausted > 0, c.expectExhaustion);
        EXPECT_EQ(lit.firstKept[kStops + 1] > 0, c.expectFullRuns);
        EXPECT_LT(std::abs(Z(lit.exhausted, dir.exhausted)), kZ)
            << "budget ran out " << lit.exhausted << " vs " << dir.exhausted;
        double worst = 0;
        std::string where;
        for (int i = 1; i <= kStops + 1; ++i) {
            const double z = Z(lit.firstKept[i], dir.firstKept[i]);
            if (std::abs(z) > std::abs(worst)) worst = z, where = "first stop kept " + std::to_string(i);
        }
        for (int i = 1; i <= kStops; ++i)
            for (int v = 0; v < 15; ++v) {
                const double z = Z(lit.symbols[i][v], dir.symbols[i][v]);
                if (std::abs(z) > std::abs(worst))
                    worst = z, where = "stop " + std::to_string(i) + " symbol " + std::to_string(v);
            }
        EXPECT_LT(std::abs(worst), kZ) << where;
    }
}

// The literal loop counts its draws; the direct pass does so whenever the count decides
// anything, and then it obeys the same rule: a stop that runs out ends at budget + 1.
TEST(QuotaPass, AStopWithNoValidSymbolSpendsTheBudget) {
    QuotaPassInput in;
    in.cap = {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    ReelStrip start;
    for (int i = 1; i <= kStops; ++i) start[i] = 7 + i % 7;
    FastRng a(5), b(6);
    ReelStrip s1 = start, s2 = start;
    const QuotaPassResult lit = LiteralQuotaPass(a, s1, in);
    const QuotaPassResult dir = DirectQuotaPass(b, s2, in);
    for (const QuotaPassResult& r : {lit, dir}) {
        EXPECT_TRUE(r.exhausted);
        EXPECT_EQ(r.firstKept, 6) << "five symbols of cap 1 fill stops 1 to 5";
        EXPECT_EQ(r.draws, kCarryOverBudget + 1);
    }
    for (int i = 6; i <= kStops; ++i) EXPECT_EQ(s2[i], start[i]) << i;
}

}  // namespace
}  // namespace tresmont
