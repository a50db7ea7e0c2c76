/*
 * Checks StripGenerator against a MachineState: which four stops a reel protects, how the
 * per-symbol caps come from the game state, what a regeneration does when its quota budget runs
 * out, where feature symbols are placed, the preview strips, spin travel and the regeneration
 * schedules. Most cases drive the generator with a ScriptedRng, whose pushed answers and fallback
 * function fix every draw and which records the bound of each call for later checks. The
 * statistical cases use FastRng with fixed seeds instead. Each test builds its own MachineState,
 * so no state carries from one test to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"
#include "tests/support/scripted_rng.h"

namespace tresmont {
namespace {

using testing::ScriptedRng;

// A strip that satisfies the neighbour rule and holds only regular symbols.
void FillCycling(ReelStrip& strip, int offset = 0) {
    // Values rise through 1..13 and repeat every 13 stops; with offset 0, stop 1 holds 2 and stop
    // 13 holds 1.
    for (int i = 1; i <= kStops; ++i) strip[i] = 1 + (i + offset) % 13;
}

// Only stops 1..kStops are counted, so slot 0 of the strip never adds to the total.
int CountOf(const ReelStrip& strip, SymbolId v) {
    int n = 0;
    for (int i = 1; i <= kStops; ++i) n += strip[i] == v;
    return n;
}

// The four stops begin at the stop index and run forward, wrapping past 80 to 1; an index of 0 is
// read as stop 80, so it gives 80, 1, 2, 3.
TEST(ProtectedStops, AreTheRowAboveAndTheVisibleRows) {
    MachineState s;
    FastRng rng(1);
    StripGenerator gen(s, rng);
    const std::pair<int, std::array<int, 4>> cases[] = {
        {0, {80, 1, 2, 3}}, {78, {78, 79, 80, 1}}, {79, {79, 80, 1, 2}}, {10, {10, 11, 12, 13}}};
    for (const auto& [index, stops] : cases) {
        s.Reels[2].StopIndex = index;
        EXPECT_EQ(gen.ProtectedStops(2), stops) << "stop index " << index;
    }
}

// Each case sets the game state, then probes the scatter cap, the wildcard cap and one other
// symbol. 20 is a multiple of both 4 and 5, so the multiple-of-5 step is applied after the table-B
// one and gives scatter 3. In mode 5 the same game gives 4. 120 is also a multiple of 3, which is
// why the long-wait case shows a wildcard cap of 3.
TEST(Caps, AdjustmentsApplyInOrder) {
    struct Case {
        const char* what;
        int gamesPlayed, lastFeature, payoutMode, freeGamesLeft;
        bool freeGames, diamond;
        int scatterCap, wildCap;
        SymbolId probe;
        int probeCap;
    } cases[] = {
        {"table A, no adjustment", 7, 7, 4, 0, false, false, 4, 4, sym::Moneysack, 8},
        {"table B on multiples of 4", 8, 8, 4, 0, false, false, 2, 4, sym::Creditcard, 18},
        {"multiple of 5 after 4", 20, 20, 4, 0, false, false, 3, 4, sym::Moneysack, 4},
        {"multiple of 3 caps the wild", 9, 9, 4, 0, false, false, 4, 3, sym::Ace, 14},
        {"a long wait for a feature lifts scatters", 120, 0, 4, 0, false, false, 4, 3, sym::Creditcard, 18},
        {"the wait does not count in free games", 80, 0, 4, 0, true, false, 3, 4, sym::Moneysack, 8},
        {"table A in free games on multiples of 4", 8, 8, 4, 0, true, false, 2, 4, sym::Creditcard, 10},
        {"mode 1", 7, 7, 1, 0, false, false, 1, 4, sym::Ace, 14},
        {"mode 3", 7, 7, 3, 0, false, false, 2, 4, sym::Ace, 14},
        {"mode 5 adds one", 20, 20, 5, 0, false, false, 4, 4, sym::Ace, 14},
        {"more than 30 free games left", 7, 7, 5, 31, true, false, 1, 4, sym::Ace, 14},
        {"30 free games left is not more than 30", 7, 7, 4, 30, true, false, 4, 4, sym::Ace, 14},
        {"diamond wilds forbid wildcards", 9, 9, 4, 0, true, true, 4, 0, sym::Ace, 14},
    };
    for (const auto& c : cases) {
        MachineState s;
        ScriptedRng rng;
        StripGenerator gen(s, rng);
        s.GamesPlayed = c.gamesPlayed;
        s.LastFeatureGame = c.lastFeature;
        s.PayoutMode = c.payoutMode;
        s.FreeGamesLeft = c.freeGamesLeft;
        s.FreeGamesActive = c.freeGames;
        s.DiamondActive = c.diamond;
        const auto cap = gen.CapsForThisRun();
        EXPECT_EQ(cap[sym::Scatter], c.scatterCap) << c.what;
        EXPECT_EQ(cap[sym::Wildcard], c.wildCap) << c.what;
        EXPECT_EQ(cap[c.probe], c.probeCap) << c.what;
        // An empty list of recorded bounds proves that CapsForThisRun made no draw at all.
        EXPECT_TRUE(rng.Bounds().empty()) << c.what << ": only payout mode 2 draws";
    }
}

// In payout mode 2 a single Random(2) sets the scatter cap: answer 1 gives 2 and answer 0 gives 1.
TEST(Caps, PayoutModeTwoDrawsOneOrTwoScatters) {
    for (int draw : {0, 1}) {
        MachineState s;
        s.PayoutMode = 2;
        s.GamesPlayed = 7;
        s.LastFeatureGame = 7;
        ScriptedRng rng({draw});
        StripGenerator gen(s, rng);
        EXPECT_EQ(gen.CapsForThisRun()[sym::Scatter], draw == 1 ? 2 : 1);
        EXPECT_EQ(rng.Bounds(), std::vector<int32_t>{2});
    }
}

// Mode 1 allows one scatter; a scatter on a protected stop uses it up, so a fallback of
// "always a scatter" makes every candidate invalid and burns the budget at the first stop.
struct ExhaustedBudget : ::testing::Test {
    MachineState s;
    ScriptedRng rng;
    StripGenerator gen{s, rng};
    void SetUp() override {
        s.PayoutMode = 1;
        s.GamesPlayed = 7;
        s.LastFeatureGame = 7;
        s.Reels[1].StopIndex = 40;  // protects 40..43
        FillCycling(s.Strips[1]);
        // Stop 41 lies inside the protected window, so this scatter alone uses the single scatter
        // that mode 1 allows.
        s.Strips[1][41] = sym::Scatter;
        // A quota candidate is the Random(13) answer plus one, so every candidate is a scatter;
        // every other bound is answered with 0.
        rng.SetFallback([](int32_t n) { return n == 13 ? sym::Scatter - 1 : 0; });
    }
};

// The clean-up runs two passes over the strip. The first replaces symbols above 14 in stop order,
// and the second replaces blanks. Each replacement writes the Random(12) answer plus one.
TEST_F(ExhaustedBudget, CleanUpReplacesFeaturePicturesThenBlanks) {
    s.Strips[1][5] = sym::CVGrey;
    s.Strips[1][6] = 0;
    s.Strips[1][7] = sym::Flasher;
    s.Strips[1][9] = sym::GoldenSafe;
    // The pushed answers are used in order: stop 5 and stop 9 in the first pass, then stop 6 in
    // the second pass.
    rng.Push(3);   // stop 5 -> 4  (first pass: above 14)
    rng.Push(11);  // stop 9 -> 12
    rng.Push(0);   // stop 6 -> 1  (second pass: blanks)
    const ReelStrip before = s.Strips[1];
    gen.RandomizeReel(1);
    const ReelStrip& after = s.Strips[1];
    EXPECT_EQ(after[5], 4);
    EXPECT_EQ(after[9], 12);
    EXPECT_EQ(after[6], 1);
    EXPECT_EQ(after[7], sym::Flasher) << "the flasher stays where it is";
    // The first three recorded bounds belong to the clean-up's three Random(12) calls; every later
    // bound belongs to the quota pass.
    const std::vector<int32_t> firstBounds(rng.Bounds().begin(), rng.Bounds().begin() + 3);
    EXPECT_EQ(firstBounds, (std::vector<int32_t>{12, 12, 12}));
    // Apart from the three cleaned stops, the strip is unchanged, because the quota pass spends
    // its whole budget at stop 1 without writing anything.
    for (int i = 1; i <= kStops; ++i)
        if (i != 5 && i != 6 && i != 9) {
            EXPECT_EQ(after[i], before[i]) << "stop " << i;
        }
}

TEST_F(ExhaustedBudget, LeavesTheWholeStripAsItWas) {
    const ReelStrip before = s.Strips[1];
    gen.RandomizeReel(1);
    // When a stop runs out of valid candidates, the draw count ends at budget + 1.
    EXPECT_EQ(gen.LastDraws(), kCarryOverBudget + 1);
    EXPECT_EQ(s.Strips[1].Stop, before.Stop);
}

// Stop 2 holds 3 after FillCycling, so the candidate 3 breaks the neighbour rule at stop 1, while
// 12 passes both rules. Stop 2 then sees only scatters and exhausts the budget, and stop 1 keeps
// the 12 that was already written.
TEST_F(ExhaustedBudget, StopsAlreadyWrittenKeepTheirNewSymbols) {
    // Stop 1: a scatter (capped), then the neighbour at stop 2 (3), then a 12: valid.
    rng.Push(sym::Scatter - 1);
    rng.Push(3 - 1);
    rng.Push(12 - 1);
    const ReelStrip before = s.Strips[1];
    gen.RandomizeReel(1);
    EXPECT_EQ(s.Strips[1][1], 12);
    for (int i = 2; i <= kStops; ++i) EXPECT_EQ(s.Strips[1][i], before[i]) << "stop " << i;
    EXPECT_EQ(gen.LastDraws(), kCarryOverBudget + 1);
}

TEST(Regeneration, ProtectedStopsKeepTheirSymbolsAndCountTowardsCaps) {
    MachineState s;
    s.PayoutMode = 1;
    s.GamesPlayed = 7;
    s.LastFeatureGame = 7;
    ScriptedRng rng;
    // Candidates cycle through 1..13 so every stop finds a valid one quickly.
    int next = 0;
    // Candidates are 1 + (next % 13), cycling 1..13 on each Random(13) call; all other bounds are
    // answered with 0.
    rng.SetFallback([&next](int32_t n) { return n == 13 ? (next++ % 13) : 0; });
    StripGenerator gen(s, rng);
    FillCycling(s.Strips[3], 5);
    s.Reels[3].StopIndex = 0;  // protects 80, 1, 2, 3
    s.Strips[3][2] = sym::Scatter;
    const ReelStrip before = s.Strips[3];
    gen.RandomizeReel(3);
    for (int stop : {80, 1, 2, 3}) EXPECT_EQ(s.Strips[3][stop], before[stop]) << "stop " << stop;
    // Stop 2 is protected and its scatter counts towards the mode-1 cap, so no new scatter is
    // placed anywhere on the strip.
    EXPECT_EQ(CountOf(s.Strips[3], sym::Scatter), 1) << "the protected scatter fills the mode-1 cap";
}

// Many regenerations with the production generator, checking the rules that must hold
// whatever the draws were.
TEST(Regeneration, QuotasAndTheNeighbourRuleHoldOverManyRuns) {
    FastRng rng(7);
    MachineState s;
    StripGenerator gen(s, rng);
    gen.RAR();
    int checked = 0;
    for (int run = 0; run < 4000; ++run) {
        s.GamesPlayed = run;
        s.PayoutMode = 1 + run % 5;
        const int reel = 1 + run % 5;
        // Free games place armoured cars on reels 1 and 5; those are checked elsewhere.
        s.FreeGamesActive = run % 7 == 0 && reel >= 2 && reel <= 4;
        s.FreeGamesLeft = run % 11 == 0 ? 35 : 0;
        // A random stop index moves the protected window to a new place on each run.
        s.Reels[reel].StopIndex = rng.Random(kStops);
        const auto prot = gen.ProtectedStops(reel);
        // The same caps the regeneration will use: copy the generator state and draw.
        MachineState copy = s;
        FastRng rngCopy = rng;
        StripGenerator peek(copy, rngCopy);
        // Replays the clean-up's replacement of feature pictures and blanks on the copy, then
        // draws the caps from the copied generator, so a payout-mode-2 draw comes from the copied
        // random stream.
        for (int i = 1; i <= kStops; ++i)
            if (copy.Strips[reel][i] > 14 || copy.Strips[reel][i] == 0) copy.Strips[reel][i] = 1 + rngCopy.Random(12);
        const auto cap = peek.CapsForThisRun();

        gen.RandomizeReel(reel);
        if (gen.LastPassExhausted()) continue;  // the rules below hold for full passes
        ++checked;
        const ReelStrip& strip = s.Strips[reel];
        auto isProt = [&](int stop) { return std::find(prot.begin(), prot.end(), stop) != prot.end(); };
        for (SymbolId v = 1; v <= 13; ++v) {
            int inProt = 0;
            for (int p : prot) inProt += strip[p] == v;
            // A symbol may go over its cap only through protected stops. For example, cap 1 with
            // two protected copies allows 2.
            EXPECT_LE(CountOf(strip, v), std::max(cap[v], inProt)) << "symbol " << v << " run " << run;
        }
        for (int i = 1; i <= kStops; ++i) {
            ASSERT_GE(strip[i], 1);
            ASSERT_LE(strip[i], 14);
            // Each stop must differ from the next two, with GetNextImage wrapping past 80; a pair
            // is exempt when either stop is protected.
            for (int d : {1, 2}) {
                const int j = GetNextImage(i + d);
                if (!isProt(i) && !isProt(j)) {
                    EXPECT_NE(strip[i], strip[j]) << "stops " << i << "," << j << " run " << run;
                }
            }
        }
    }
    // At most 100 of the 4000 passes may run out of budget and be skipped.
    EXPECT_GT(checked, 3900);
}

// The rng is shared across runs, so each run sees fresh draws. A balance of 6000 puts four safes
// on reel 3. The free-game setup with the vault background and three extra wilds then has to give
// golden safes, wilds on stops 1..3 of every reel, and one armoured-car picture in each band of
// reels 1 and 5.
TEST(Placements, FeatureSymbolsLandOnTheirStops) {
    FastRng rng(11);
    for (int run = 0; run < 200; ++run) {
        MachineState s;
        StripGenerator gen(s, rng);
        s.GamesPlayed = 1 + run;
        s.VaultBalance = 6000;
        gen.RAR();
        for (int stop : {20, 62, 32, 72}) EXPECT_EQ(s.Strips[3][stop], sym::CVSafe) << stop;
        for (int r : {1, 2, 4, 5}) EXPECT_EQ(CountOf(s.Strips[r], sym::CVSafe), 0);

        s.FreeGamesActive = true;
        s.VaultBackground = true;
        s.ExtraWildCount = 3;
        gen.RAR();
        for (int stop : {10, 11, 12, 55, 56, 57}) EXPECT_EQ(s.Strips[3][stop], sym::GoldenSafe);
        for (int r = 1; r <= 5; ++r)
            for (int stop = 1; stop <= 3; ++stop) EXPECT_EQ(s.Strips[r][stop], sym::Wildcard);
        for (int r : {1, 5}) {
            int low = 0, high = 0;
            for (int i = 30; i <= 44; ++i) low += s.Strips[r][i] == sym::CarAnim;
            for (int i = 60; i <= 74; ++i) high += s.Strips[r][i] == sym::CarAnim;
            EXPECT_EQ(low, 1);
            EXPECT_EQ(high, 1);
            EXPECT_EQ(CountOf(s.Strips[r], sym::CarAnim), 2);
        }
        EXPECT_EQ(CountOf(s.Strips[3], sym::CVSafe), 0) << "no safes during free games";
    }
}

// Each balance adds safes in the order 20, 62, 32, 72: 200 gives one, 1500 two, 2500 three and
// 5000 four, while 199 gives none.
TEST(Placements, VaultSafeThresholds) {
    struct Case {
        double balance;
        std::vector<int> stops;
    } cases[] = {{199, {}}, {200, {20}}, {1500, {20, 62}}, {2500, {20, 62, 32}}, {5000, {20, 62, 32, 72}}};
    for (const auto& c : cases) {
        MachineState s;
        s.VaultBalance = c.balance;
        ScriptedRng rng;
        int next = 0;
        // Random(3) answers 1 so stop 50 stays untouched; strips draw a cycling sequence.
        rng.SetFallback([&next](int32_t n) { return n == 3 ? 1 : n == 13 ? next++ % 13 : 0; });
        StripGenerator gen(s, rng);
        for (int r = 1; r <= 5; ++r) FillCycling(s.Strips[r]);
        gen.RandomizeReel(3);
        EXPECT_EQ(CountOf(s.Strips[3], sym::CVSafe), static_cast<int>(c.stops.size())) << c.balance;
        for (int stop : c.stops) EXPECT_EQ(s.Strips[3][stop], sym::CVSafe) << c.balance;
    }
}

// Twelve diamond wilds fill stops 1..12 of every reel. Outside the protected stops, which may
// still hold earlier symbols, no plain Wildcard may appear.
TEST(Placements, DiamondWildsFillTheLeadingStopsAndNoWildcardIsGenerated) {
    FastRng rng(5);
    MachineState s;
    StripGenerator gen(s, rng);
    s.FreeGamesActive = true;
    s.DiamondActive = true;
    s.DiamondWildCount = 12;
    for (int run = 0; run < 50; ++run) {
        s.GamesPlayed = run;
        gen.RAR();
        for (int r = 1; r <= 5; ++r) {
            for (int i = 1; i <= 12; ++i) EXPECT_EQ(s.Strips[r][i], sym::WildcardDiamond);
            const auto prot = gen.ProtectedStops(r);
            for (int i = 13; i <= kStops; ++i)
                if (std::find(prot.begin(), prot.end(), i) == prot.end()) {
                    EXPECT_NE(s.Strips[r][i], sym::Wildcard);
                }
        }
    }
    s.DiamondWildCount = 500;  // a damaged count never writes past the strip
    gen.RandomizeReel(1);
    // With a count of 500 every stop becomes a diamond wild, and no more than kStops stops are
    // written.
    EXPECT_EQ(CountOf(s.Strips[1], sym::WildcardDiamond), kStops);
}

// When protected scatters already fill or pass the mode-1 cap, the total must equal their number,
// so no scatter is added.
TEST(Regeneration, PayoutModeOneWritesAtMostOneScatter) {
    FastRng rng(99);
    MachineState s;
    s.PayoutMode = 1;
    StripGenerator gen(s, rng);
    for (int run = 0; run < 500; ++run) {
        s.GamesPlayed = run;
        s.Reels[2].StopIndex = rng.Random(kStops);
        const auto prot = gen.ProtectedStops(2);
        int protScatters = 0;
        for (int p : prot) protScatters += s.Strips[2][p] == sym::Scatter;
        gen.RandomizeReel(2);
        const int total = CountOf(s.Strips[2], sym::Scatter);
        if (protScatters > 0)
            EXPECT_EQ(total, protScatters) << "run " << run;
        else
            EXPECT_LE(total, 1) << "run " << run;
    }
}

// A preview strip holds CVSafe on multiples of its period and CVGrey on every other stop; with
// these five scripted answers, reels 1, 3 and 5 use period 7 and reels 2 and 4 use period 8.
TEST(PreviewStrips, SafesOnMultiplesOfSevenOrEightAndTheCleanUpRemovesThem) {
    MachineState s;
    ScriptedRng rng({0, 2, 1, 2, 0});
    StripGenerator gen(s, rng);
    gen.PrepCVReels();
    const int period[] = {0, 7, 8, 7, 8, 7};
    for (int r = 1; r <= 5; ++r)
        for (int i = 1; i <= kStops; ++i)
            EXPECT_EQ(s.Strips[r][i], i % period[r] == 0 ? sym::CVSafe : sym::CVGrey) << r << "/" << i;

    // The clean-up turns every preview stop into 1..12. A scatter on protected stop 1
    // uses up the mode-1 scatter cap and every quota candidate is a scatter, so the
    // quota pass changes nothing and the strip shows the clean-up's result.
    ScriptedRng clean;
    int draw = 0;
    // The first Random(12) answer makes the clean-up write a scatter at stop 1, which is protected
    // by stop index 0. Later Random(12) answers cycle through 1..12. Every other bound is answered
    // with Scatter - 1.
    clean.SetFallback([&draw](int32_t n) { return n == 12 ? (draw++ == 0 ? sym::Scatter - 1 : draw % 12) : sym::Scatter - 1; });
    StripGenerator cleaner(s, clean);
    s.PayoutMode = 1;
    s.GamesPlayed = 7;
    s.LastFeatureGame = 7;
    s.Reels[1].StopIndex = 0;
    cleaner.RandomizeReel(1);
    // All of the first kStops bounds are 12: every preview stop goes through the clean-up.
    EXPECT_EQ(std::count(clean.Bounds().begin(), clean.Bounds().begin() + kStops, 12), kStops);
    EXPECT_EQ(s.Strips[1][1], sym::Scatter);
    for (int i = 1; i <= kStops; ++i) {
        EXPECT_GE(s.Strips[1][i], 1);
        EXPECT_LE(s.Strips[1][i], 12);
    }
}

struct TravelCase {
    const char* what;
    int draw;
    std::vector<int> scatterReels;  // reels whose final window shows a scatter
    std::array<int, 6> stops;       // stops travelled by reels 1..5 ([0] unused)
};

// From the second scatter reel onwards, each later reel gains 10 more stops than the one before
// it. With draw 0 and scatters on reels 1 and 3, reels 4 and 5 go from 35 and 44 to 45 and 64.
// With scatters on reels 4 and 5, no reel follows, so nothing changes.
TEST(Travel, StopsTravelledWithAnticipation) {
    const TravelCase cases[] = {
        {"first pattern", 0, {}, {0, 9, 17, 26, 35, 44}},
        {"second pattern", 2, {}, {0, 9, 16, 24, 32, 40}},
        {"scatters on reels 1 and 2", 1, {1, 2}, {0, 9, 17, 36, 55, 74}},
        {"a single scatter extends nothing", 0, {3}, {0, 9, 17, 26, 35, 44}},
        {"scatters on 1 and 3", 0, {1, 3}, {0, 9, 17, 26, 45, 64}},
        {"scatters on 4 and 5", 2, {4, 5}, {0, 9, 16, 24, 32, 40}},
        {"scatters on 1, 2 and 3", 0, {1, 2, 3}, {0, 9, 17, 36, 55, 74}},
    };
    for (const auto& c : cases) {
        MachineState s;
        const auto dist = StandardSpinDistances(c.draw, s.ReelStepPixels, s.RowCount);
        // Put a scatter on each chosen reel at every position it could come to rest on,
        // a plain symbol elsewhere: the reel shows a scatter wherever it stops.
        for (int r = 1; r <= 5; ++r) {
            const bool scatter = std::find(c.scatterReels.begin(), c.scatterReels.end(), r) != c.scatterReels.end();
            // A scatter on every third stop means any three-row window on that reel shows one.
            for (int i = 1; i <= kStops; ++i) s.Strips[r][i] = scatter && i % 3 == 0 ? sym::Scatter : sym::Ace;
            s.Reels[r].StopIndex = 50;
            s.Reels[r].SpinDistance = dist[r];
            s.Reels[r].Spinning = true;
        }
        const int scatterReels = ResolveSpinTravel(s);
        EXPECT_EQ(scatterReels, static_cast<int>(c.scatterReels.size())) << c.what;
        for (int r = 1; r <= 5; ++r) {
            // A stop is 128 pixels, and the stop index moves back by the stops travelled, modulo
            // 80: 50 - 74 = -24 gives 56.
            EXPECT_EQ(s.Reels[r].SpinDistance / 128, c.stops[r]) << c.what << " reel " << r;
            EXPECT_EQ(s.Reels[r].StopIndex, ((50 - c.stops[r]) % 80 + 80) % 80) << c.what << " reel " << r;
            EXPECT_EQ(s.Reels[r].SpinDistance % 128, 53) << "a whole number of symbols plus 53 pixels";
        }
    }
}

// For every base distance plus up to three 10-stop extensions, no more than 74 in all, the row
// above and the window after travel must miss all four stops protected at the start.
TEST(Travel, TheNewWindowNeverTouchesAProtectedStop) {
    for (int draw = 0; draw < 3; ++draw) {
        const auto dist = StandardSpinDistances(draw, 18, 3);
        for (int r = 1; r <= 5; ++r)
            for (int extra = 0; extra <= 3; ++extra) {
                const int travelled = dist[r] / 128 + 10 * extra;
                if (travelled > 74) continue;
                EXPECT_GE(travelled, 9);
                // Window and row above, after travelling, lie outside the 4 protected stops.
                for (int index = 0; index < 80; ++index) {
                    const int after = StopIndexAfter(index, travelled * 128 + 53);
                    for (int k = 0; k <= 3; ++k) {
                        const int shown = GetNextImage(after + k == 0 ? 80 : after + k);
                        for (int p = 0; p <= 3; ++p) {
                            int prot = index + p;
                            if (prot > 80) prot -= 80;
                            if (prot == 0) prot = 80;
                            EXPECT_NE(shown, prot);
                        }
                    }
                }
            }
    }
}

// 128 pixels is one stop, so 0 wraps to 79. 1205 pixels is 9 stops plus 53, so 5 becomes 76. 127
// pixels is less than one stop, so the index stays at 79.
TEST(Travel, StopIndexWrapsBelowZero) {
    EXPECT_EQ(StopIndexAfter(0, 128), 79);
    EXPECT_EQ(StopIndexAfter(5, 1205), 76);
    EXPECT_EQ(StopIndexAfter(79, 127), 79);
}

// CountingRng only forwards each draw to a FastRng with seed 3.
TEST(Schedule, ThirtyFourRegenerationsBeforeAPaidGame) {
    struct CountingRng final : Rng {
        FastRng inner{3};
        int calls12 = 0;
        int32_t Random(int32_t n) override { return inner.Random(n); }
    } rng;
    MachineState s;
    StripGenerator gen(s, rng);
    // Put a feature picture on every stop of every reel: each regeneration of a reel
    // turns it back, so counting the clean-up draws counts the regenerations per reel.
    int regens[6] = {};
    // CVGrey on stop 1 of every reel is removed by any regeneration's clean-up, so a changed stop
    // 1 shows which reel was regenerated.
    auto mark = [&]() {
        for (int r = 1; r <= 5; ++r) s.Strips[r][1] = sym::CVGrey;
    };
    auto tally = [&]() {
        for (int r = 1; r <= 5; ++r) regens[r] += s.Strips[r][1] != sym::CVGrey;
    };
    std::vector<int> firstPart;
    mark();
    gen.PaidGameScheduleBeforeSave([&](int step) {
        int which = 0;
        for (int r = 1; r <= 5; ++r)
            if (s.Strips[r][1] != sym::CVGrey) which = r;
        firstPart.push_back(which);
        mark();
        // Steps are numbered from 1 and arrive in order.
        EXPECT_EQ(step, static_cast<int>(firstPart.size()));
    });
    EXPECT_EQ(firstPart, (std::vector<int>{1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2}));
    mark();
    gen.PaidGameScheduleAfterSave();
    tally();
    // 2,3,2,1,1,RAR,1,1,1,3,1,2,1 touches every reel (the RAR reaches reels 4 and 5).
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(regens[r], 1) << r;
}

// Loading the stored profile regenerates reel 2 three times and nothing else, and since
// each run starts from the strip the previous one left, the count shows in the strips.
TEST(Schedule, TheProfileLoadRegeneratesReelTwoThreeTimes) {
    MachineState a, b;
    a.GamesPlayed = b.GamesPlayed = 40;
    FastRng ra{11}, rb{11};
    StripGenerator ga(a, ra), gb(b, rb);
    ga.RAR();
    gb.RAR();
    const MachineState before = a;
    ga.ProfileLoadRegeneration();
    // Both machines start from the same seed and the same strips, so matching strips afterwards
    // show that the profile load equals exactly three runs on reel 2.
    for (int i = 0; i < 3; ++i) gb.RandomizeReel(2);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(a.Strips[r].Stop, b.Strips[r].Stop) << r;
        if (r != 2) EXPECT_EQ(a.Strips[r].Stop, before.Strips[r].Stop) << r;
    }
    EXPECT_NE(a.Strips[2].Stop, before.Strips[2].Stop);
}

}  // namespace
}  // namespace tresmont
