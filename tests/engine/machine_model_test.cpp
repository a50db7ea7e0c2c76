/*
 * Checks the engine's fixed model: symbol lookup by name, the MachineState start-up values,
 * wrapping of stop numbers, the three-row window read from each reel strip, the payline table and
 * its mirrors, and the RNGs. States are built by hand and compared against worked positions, with
 * strips of 80 stops numbered 1 to 80. ScriptedRng, the test double used by the cycle tests, is
 * checked here too.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"
#include "engine/win_evaluation.h"
#include "tests/support/scripted_rng.h"

namespace tresmont {
namespace {

TEST(Symbols, LookUpByNameIgnoresCase) {
    // Case is ignored, but a trailing space, an empty name or an unknown name finds nothing and
    // gives -1.
    struct Case {
        const char* name;
        SymbolId id;
    } cases[] = {{"Left Blank", 0},     {"armoured car", 1}, {"SCATTER", 6},       {"Wildcard", 9},
                 {"wildcarddiamond", 21}, {"CarAnim", 22},   {"cvsafe", 23},       {"CVGrey", 40},
                 {"OverUnlocked", 46},  {"Wildcard ", -1},   {"", -1},             {"Nothing", -1}};
    for (const auto& c : cases) EXPECT_EQ(SymbolByName(c.name), c.id) << c.name;
}

TEST(Symbols, EveryNameFindsItsOwnIndex) {
    // Every name in the image table must map back to its own index.
    const auto& names = ReelImageNames();
    for (int i = 0; i < kReelImageCount; ++i) EXPECT_EQ(SymbolByName(names[i]), i) << names[i];
}

TEST(MachineState, StartUpDefaults) {
    MachineState s;
    EXPECT_EQ(s.ReelCount, 5);
    EXPECT_EQ(s.RowCount, 3);
    EXPECT_EQ(s.LinesPlayed, 25);
    EXPECT_EQ(s.BetPerLine, 8);
    EXPECT_EQ(s.CreditValue, 200);
    EXPECT_EQ(s.PayoutMode, 4);
    EXPECT_EQ(s.GameType, 38);
    EXPECT_EQ(s.ReelSpeed, 2);
    EXPECT_EQ(s.ReelStepPixels, 18);
    EXPECT_EQ(s.WildSymbol, sym::Wildcard);
    EXPECT_EQ(s.WinMultiplier, 1);
    EXPECT_EQ(s.PlayGrandpotSounds, 0);
    // The seven sound and counter switches are checked together as a sum of 7.
    EXPECT_EQ(s.PlaySounds + s.PlaySpinBeep + s.PlayScatterSounds + s.PlayWinMusic + s.PlayFeatureMusic +
                  s.PlayVoiceovers + s.WinCounterOn,
              7);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_TRUE(s.Reels[r].Spinning);
        EXPECT_EQ(s.Reels[r].StopState, -1);
    }
}

TEST(GetNextImage, WrapsStopNumbers) {
    // Any stop number maps into 1 to 80: 81 gives 1, 160 gives 80, and 0 wraps back to 80.
    const std::pair<int, int> cases[] = {{81, 1}, {82, 2}, {160, 80}, {0, 80}, {1, 1}, {80, 80}, {40, 40}};
    for (auto [in, out] : cases) EXPECT_EQ(GetNextImage(in), out) << in;
}

TEST(Window, ReadsThreeStopsBelowTheStopIndex) {
    MachineState s;
    for (int r = 1; r <= 5; ++r)
        for (int i = 1; i <= kStops; ++i) s.Strips[r][i] = 100 * r + i;  // unique per reel and stop
    s.Reels[1].StopIndex = 0;
    s.Reels[2].StopIndex = 79;
    s.Reels[3].StopIndex = 78;
    s.Reels[4].StopIndex = 40;
    s.Reels[5].StopIndex = 1;
    ReadWindow(s);
    // A stop index k shows stops k + 1 to k + 3, wrapped: index 79 shows 80, 1, 2 and index 78
    // shows 79, 80, 1.
    const int expected[5][3] = {{1, 2, 3}, {80, 1, 2}, {79, 80, 1}, {41, 42, 43}, {2, 3, 4}};
    for (int r = 1; r <= 5; ++r)
        for (int row = 1; row <= 3; ++row) {
            // Window is row by row with five cells a row, so row 2 of reel 3 is cell 7.
            EXPECT_EQ(s.Window[(row - 1) * 5 + r - 1], 100 * r + expected[r - 1][row - 1]) << r << "," << row;
            EXPECT_EQ(s.WindowByReel[r][row], 100 * r + expected[r - 1][row - 1]);
        }
}

TEST(Window, FlagsReelsShowingScattersAndWilds) {
    MachineState s;
    for (int r = 1; r <= 5; ++r)
        for (int i = 1; i <= kStops; ++i) s.Strips[r][i] = sym::Ace;
    s.Strips[2][3] = sym::Scatter;    // reel 2 at index 0 shows stops 1..3
    s.Strips[4][4] = sym::Wildcard;   // reel 4 at index 0 does not show stop 4
    s.Strips[5][2] = sym::WildcardDiamond;
    ReadWindow(s);
    EXPECT_TRUE(s.ReelHasScatter[2]);
    EXPECT_FALSE(s.ReelHasScatter[1]);
    EXPECT_FALSE(s.ReelHasWild[4]);
    EXPECT_FALSE(s.ReelHasWild[5]) << "the diamond wild is not the wild symbol";
    // Index 1 shows stops 2 to 4, which brings the wild at stop 4 into view.
    s.Reels[4].StopIndex = 1;
    ReadWindow(s);
    EXPECT_TRUE(s.ReelHasWild[4]);
}

TEST(Paylines, ShapesUseOneCellPerReelAndMirrorsReverseThem) {
    MachineState s;
    TImageLocations cells;
    WinEvaluator eval(s, cells);
    eval.EnterPayLines();
    std::set<std::vector<int>> distinct;
    for (int line = 1; line <= kLines; ++line) {
        const Payline& p = s.Paylines[line];
        const Payline& m = s.Paylines[line + kLines];
        EXPECT_TRUE(p.Active);
        EXPECT_TRUE(m.Active);
        std::vector<int> shape;
        for (int r = 0; r < 5; ++r) {
            ASSERT_GE(p.Cells[r], 1);
            ASSERT_LE(p.Cells[r], 15);
            // Cells are numbered 1 to 15 row by row, so (cell - 1) % 5 is the reel: each shape
            // takes exactly one cell from each reel, in order.
            EXPECT_EQ((p.Cells[r] - 1) % 5, r) << "line " << line << " reel " << r + 1;
            EXPECT_EQ(m.Cells[r], p.Cells[4 - r]) << "mirror of line " << line;
            shape.push_back(p.Cells[r]);
        }
        EXPECT_EQ(p.Cells[5], 0);
        distinct.insert(shape);
    }
    EXPECT_EQ(distinct.size(), 25u);
}

TEST(Paylines, SpotChecksAgainstTheShapeTable) {
    const std::map<int, std::array<int32_t, 5>> cases = {
        {1, {1, 2, 3, 4, 5}},     {2, {1, 2, 8, 4, 5}},    {3, {11, 12, 13, 14, 15}},
        {8, {1, 7, 13, 9, 5}},    {14, {11, 7, 13, 9, 15}}, {18, {11, 7, 3, 9, 15}},
        {23, {11, 7, 3, 4, 5}},   {25, {6, 2, 13, 14, 15}}};
    for (const auto& [line, cells] : cases) EXPECT_EQ(LineShapes()[line], cells) << "line " << line;
}

TEST(Rng, SameSeedSameSequenceAndDrawsStayInRange) {
    FastRng a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        // Bounds cycle through 1 to 150; the seed 43 generator only has to differ somewhere in the
        // run.
        const int n = 1 + i % 150;
        const int x = a.Random(n);
        EXPECT_EQ(x, b.Random(n));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, n);
        differs = differs || x != c.Random(n);
    }
    EXPECT_TRUE(differs);
    // A bound of 0 or 1 answers 0.
    EXPECT_EQ(a.Random(0), 0);
    EXPECT_EQ(a.Random(1), 0);
}

TEST(Rng, DrawsOfThirteenAreEvenlySpread) {
    FastRng rng(2024);
    constexpr int kDraws = 130000;
    int counts[13] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[rng.Random(13)];
    double chi2 = 0;
    // 130000 draws over 13 values expect 10000 each.
    for (int c : counts) chi2 += (c - 10000.0) * (c - 10000.0) / 10000.0;
    // 12 degrees of freedom: the 99.9th percentile is 32.9.
    EXPECT_LT(chi2, 32.9);
}

TEST(ScriptedRng, AnswersInOrderThenFallsBack) {
    // Answers come in the scripted order, then from the fallback; Bounds logs every bound asked,
    // fallback ones included, and an answer not below its bound, 7 for a bound of 3, throws
    // out_of_range.
    testing::ScriptedRng rng({2, 0, 4});
    rng.SetFallback([](int32_t n) { return n - 1; });
    EXPECT_EQ(rng.Random(3), 2);
    EXPECT_EQ(rng.Random(13), 0);
    EXPECT_EQ(rng.Random(5), 4);
    EXPECT_EQ(rng.Random(12), 11);
    EXPECT_EQ(rng.Bounds(), (std::vector<int32_t>{3, 13, 5, 12}));
    testing::ScriptedRng bad({7});
    EXPECT_THROW(bad.Random(3), std::out_of_range);
}

}  // namespace
}  // namespace tresmont
