#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/machine_state.h"
#include "engine/win_evaluation.h"

namespace tresmont {
namespace {

using namespace sym;

struct RecordingHooks : WinDisplayHooks {
    std::vector<std::string> calls;
    void CheckHighScore() override { calls.push_back("CHS"); }
    void ToggleFlashTimer() override { calls.push_back("flash"); }
    void StartPayTimer() override { calls.push_back("paytimer"); }
    // The payout is recorded cut down to a whole number, so a win of 40 appears as "payout 40".
    void ShowPayout(double v) override { calls.push_back("payout " + std::to_string(static_cast<long long>(v))); }
    void Pump() override { calls.push_back("pump"); }
    void UpdateMainCap() override { calls.push_back("caption"); }
};

// A machine with the pay data built and an empty window (blanks match nothing).
struct Eval : ::testing::Test {
    MachineState s;
    TImageLocations cells;
    WinEvaluator eval{s, cells};
    RecordingHooks hooks;

    void SetUp() override {
        // TPLReset builds s.Paytable from PayoutMode, so a test that changes the mode has to call
        // it again.
        eval.TPLReset();
        s.Window.fill(LeftBlank);
        s.GameInProgress = true;
    }
    void OnlyLines(std::initializer_list<int> lines) {
        for (int l = 1; l <= kAllLines; ++l) s.Paylines[l].Active = false;
        for (int l : lines) s.Paylines[l].Active = true;
    }
    void TopRow(std::array<SymbolId, 5> row) {
        for (int r = 0; r < 5; ++r) s.Window[r] = row[r];
    }
    bool Play() {
        eval.ScatterPay();
        return eval.CalcnPayWins(hooks);
    }
};

// Entries are sorted by pay, highest first; equal pays keep a fixed order, and Rank is the
// position plus one.
TEST(Combos, FortyEntriesInPayOrderKeepingTheWalkingOrder) {
    MachineState s;
    TImageLocations cells;
    WinEvaluator(s, cells).EnterPayLines();
    struct E {
        SymbolId s;
        int n, pay;
    };
    const std::vector<E> expected = {
        {Wildcard, 5, 200}, {Wildcard, 4, 75}, {Briefcase, 5, 50}, {Moneysack, 5, 50}, {Wildcard, 3, 40},
        {ArmouredCar, 5, 35}, {Briefcase, 4, 35}, {Moneysack, 4, 35}, {Pig, 5, 35}, {Camera, 5, 25},
        {Creditcard, 5, 25}, {Ace, 5, 20}, {King, 5, 20}, {Briefcase, 3, 20}, {Moneysack, 3, 20},
        {ArmouredCar, 4, 15}, {Pig, 4, 15}, {Camera, 4, 12}, {Creditcard, 4, 12}, {ArmouredCar, 3, 10},
        {Ace, 4, 10}, {King, 4, 10}, {Scatter, 5, 10}, {Pig, 3, 10}, {Camera, 3, 8},
        {Creditcard, 3, 8}, {Jack, 5, 6}, {Queen, 5, 6}, {Ace, 3, 5}, {King, 3, 5},
        {Scatter, 4, 5}, {Jack, 4, 4}, {Queen, 4, 4}, {Ten, 5, 3}, {Scatter, 3, 2},
        {Jack, 3, 2}, {Ten, 4, 2}, {Queen, 3, 2}, {Scatter, 2, 1}, {Ten, 3, 1}};
    ASSERT_EQ(s.ComboCount, 40);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.Combos[i].Symbol, expected[i].s) << "entry " << i;
        EXPECT_EQ(s.Combos[i].Count, expected[i].n) << "entry " << i;
        EXPECT_EQ(s.Combos[i].Pay, expected[i].pay) << "entry " << i;
        EXPECT_EQ(s.Combos[i].Rank, static_cast<int>(i) + 1);
    }
}

// The values fit mode 4 as the base table, with factors of a fifth, a third, a half and two,
// rounded down: Briefcase x4 at 35 gives 7, 11, 17, 35 and 70.
TEST(Paytable, ScalingPerPayoutMode) {
    struct Case {
        SymbolId s;
        int n;
        int pays[5];  // modes 1..5
    } cases[] = {
        {Wildcard, 5, {40, 66, 100, 200, 400}}, {Ten, 3, {0, 0, 0, 1, 2}},  {Ten, 5, {0, 1, 1, 3, 6}},
        {Scatter, 4, {1, 1, 2, 5, 10}},         {Scatter, 2, {0, 0, 0, 1, 2}}, {Briefcase, 4, {7, 11, 17, 35, 70}},
        {Ace, 2, {0, 0, 0, 0, 0}}};
    for (int mode = 1; mode <= 5; ++mode) {
        MachineState s;
        TImageLocations cells;
        s.PayoutMode = mode;
        WinEvaluator(s, cells).TPLReset();
        for (const auto& c : cases) EXPECT_EQ(s.Paytable[c.s][c.n], c.pays[mode - 1]) << c.s << "x" << c.n << " mode " << mode;
    }
}

// In the default state each pay unit is worth 8, so Ace x3 with pay 5 gives 40. A plain Wildcard
// on the line triples the win: Ace x4 gives 10 x 8 x 3 = 240. Wildcard x3 at 960 beats Armoured
// Car x5 at 280. Diamond wilds alone pay as wilds without the tripling.
TEST_F(Eval, WorkedExamplesOnOneLine) {
    struct Case {
        const char* what;
        std::array<SymbolId, 5> line;
        double win;
        SymbolId winSymbol;
        int winCount;
    } cases[] = {
        {"Ace x3", {Ace, Ace, Ace, Jack, Ten}, 40, Ace, 3},
        {"wild leads into Ace x4, tripled", {Wildcard, Ace, Ace, Ace, Ten}, 240, Ace, 4},
        {"a wild on reel 5 still triples", {Ace, Ace, Ace, Jack, Wildcard}, 120, Ace, 3},
        {"Wildcard x3 comes before Armoured Car x5", {Wildcard, Wildcard, Wildcard, ArmouredCar, ArmouredCar}, 960, Wildcard, 3},
        {"five diamond wilds pay as wilds, untripled", {WildcardDiamond, WildcardDiamond, WildcardDiamond, WildcardDiamond, WildcardDiamond}, 1600, Wildcard, 5},
        {"five wilds", {Wildcard, Wildcard, Wildcard, Wildcard, Wildcard}, 4800, Wildcard, 5},
        {"four wilds and a scatter", {Wildcard, Wildcard, Wildcard, Wildcard, Scatter}, 1800, Wildcard, 4},
        {"a scatter on reel 1 never wins", {Scatter, Wildcard, Wildcard, Wildcard, Wildcard}, 0, 0, 0},
        {"two of a kind pays nothing", {King, King, Ace, Ace, Ace}, 0, 0, 0},
        {"diamond and wild mix", {WildcardDiamond, Wildcard, Pig, Pig, Jack}, 360, Pig, 4},
    };
    for (const auto& c : cases) {
        SetUp();
        OnlyLines({1});
        TopRow(c.line);
        s.Win = 0;
        Play();
        EXPECT_EQ(s.Win, c.win) << c.what;
        EXPECT_EQ(s.Paylines[1].WinCount, c.winCount) << c.what;
        EXPECT_EQ(s.Paylines[1].Won, c.winCount > 0) << c.what;
        if (c.winCount > 0) {
            EXPECT_EQ(s.Paylines[1].WinSymbol, c.winSymbol) << c.what;
        }
        for (int r = 0; r < 5; ++r) EXPECT_EQ(cells.WinMark[r], r < c.winCount) << c.what << " reel " << r + 1;
    }
}

TEST_F(Eval, WildsOnLineCountsEveryPositionButNotDiamonds) {
    OnlyLines({1});
    TopRow({Ace, Ace, Ace, Wildcard, WildcardDiamond});
    Play();
    EXPECT_EQ(s.Paylines[1].WinCount, 5) << "both wilds substitute";
    EXPECT_EQ(s.Paylines[1].WildsOnLine, 1) << "only the plain wild counts";
    // Ace x5 pays 20, times 3 for the plain wild and 8 per unit.
    EXPECT_EQ(s.Win, 20 * 3 * 8);
    TopRow({Ace, Ace, Ace, Jack, Wildcard});
    Play();
    EXPECT_EQ(s.Paylines[1].WildsOnLine, 1) << "a wild past the combination counts too";
}

// In mode 1 Ten x3 pays 0, yet the line still counts as won: the hooks run and the game stops
// being in progress.
TEST_F(Eval, ZeroPayWinStillCountsAsAWin) {
    s.PayoutMode = 1;
    eval.TPLReset();
    OnlyLines({1});
    TopRow({Ten, Ten, Ten, Jack, Ace});
    EXPECT_TRUE(Play());
    EXPECT_TRUE(s.Paylines[1].Won);
    EXPECT_EQ(s.Win, 0);
    EXPECT_FALSE(s.GameInProgress);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"CHS", "flash", "paytimer", "pump", "caption"}));
}

TEST_F(Eval, NoWinCallsNoHooksAndLeavesTheGameRunning) {
    TopRow({Ace, King, Queen, Jack, Ten});
    EXPECT_FALSE(Play());
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_TRUE(s.GameInProgress);
}

// With the counter off, the win goes straight to DisplayedWin, and in ultrafast mode the flash and
// pay-timer hooks are not called.
TEST_F(Eval, WithoutTheCounterTheWinShowsAtOnceAndUltrafastSkipsTheFlash) {
    s.WinCounterOn = 0;
    s.UltrafastMode = 1;
    OnlyLines({1});
    TopRow({Ace, Ace, Ace, Jack, Ten});
    Play();
    EXPECT_EQ(s.DisplayedWin, 40);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"CHS", "payout 40", "pump", "caption"}));
}

TEST_F(Eval, MirrorLinesPayRightToLeftOnlyInFreeGames) {
    OnlyLines({26});
    TopRow({Ten, Jack, Ace, Ace, Ace});
    Play();
    EXPECT_EQ(s.Win, 0) << "outside free games only lines 1..25 count";
    s.FreeGamesActive = true;
    Play();
    EXPECT_EQ(s.Win, 40);
    EXPECT_EQ(s.Paylines[26].WinCount, 3);
    EXPECT_FALSE(s.Paylines[1].Won) << "line 1 is not active";
    // Marks are the mirror line's cells on its reels 1..3, i.e. cells 5, 4, 3.
    EXPECT_TRUE(cells.WinMark[4] && cells.WinMark[3] && cells.WinMark[2]);
    EXPECT_FALSE(cells.WinMark[0] || cells.WinMark[1]);
}

// Two to five scatters pay 1, 2, 5 and 10 times a total bet of 200. Seven scatters pay as five,
// but all seven are counted. A single scatter is not marked.
TEST_F(Eval, ScatterPaysByCountTimesTheTotalBet) {
    struct Case {
        int scatters;
        int win;
    } cases[] = {{1, 0}, {2, 200}, {3, 400}, {4, 1000}, {5, 2000}, {7, 2000}};
    for (const auto& c : cases) {
        SetUp();
        s.Win = 0;
        for (int i = 0; i < c.scatters; ++i) s.Window[i * 2] = Scatter;  // cells 1,3,5,7,...
        Play();
        EXPECT_EQ(s.ScatterWin, c.win) << c.scatters;
        EXPECT_EQ(s.Win, c.win) << c.scatters;
        EXPECT_EQ(s.ScatterOnlyFlag, c.win > 0) << c.scatters;
        EXPECT_EQ(s.ScatterCount, c.scatters) << "recounted without limit";
        for (int i = 0; i < c.scatters; ++i) EXPECT_EQ(cells.WinMark[i * 2], c.scatters >= 2) << c.scatters;
    }
}

// Win adds the scatter pay once: 40 + 160 + 400 = 600. LineWin adds it once for each winning line:
// 200 + 2 x 400.
TEST_F(Eval, LineWinAddsTheScatterPayOncePerWinningLine) {
    OnlyLines({1, 3});
    TopRow({Ace, Ace, Ace, Jack, Ten});                          // line 1: 40
    for (int r = 0; r < 5; ++r) s.Window[10 + r] = King;         // line 3: King x5 = 160
    s.Window[5] = Scatter;
    s.Window[7] = Scatter;
    s.Window[9] = Scatter;                                        // 3 scatters: 400
    Play();
    EXPECT_EQ(s.ScatterWin, 400);
    EXPECT_EQ(s.Win, 600);
    EXPECT_EQ(s.LineWin, 40 + 160 + 800);
    EXPECT_TRUE(s.ScatterWinFlag);
    EXPECT_FALSE(s.ScatterOnlyFlag);
}

// Two scatters pay 1 x 3 x 2 x 25 = 150, and Moneysack x4 pays 35 x 3 x 2 = 210.
TEST_F(Eval, MultiplierAndBetScaleLinesAndScatters) {
    OnlyLines({1});
    s.WinMultiplier = 3;
    s.BetPerLine = 2;
    TopRow({Moneysack, Moneysack, Moneysack, Moneysack, Ace});
    s.Window[12] = Scatter;
    s.Window[14] = Scatter;
    Play();
    EXPECT_EQ(s.ScatterWin, 1 * 3 * 2 * 25);
    EXPECT_EQ(s.Win, 35 * 3 * 2 + 150);
    s.WinMultiplier = 0;
    Play();
    EXPECT_EQ(s.WinMultiplier, 1) << "a multiplier below 1 is taken as 1";
}

// While a gamble is running, the stored line results stand and Win is rebuilt from them as 40.
TEST_F(Eval, WhileGamblingTheLinesAreNotReevaluated) {
    OnlyLines({1});
    TopRow({Ace, Ace, Ace, Jack, Ten});
    Play();
    ASSERT_TRUE(s.Paylines[1].Won);
    s.GambleBusy = true;
    TopRow({King, Queen, Jack, Ten, Ace});
    s.Win = 0;
    Play();
    EXPECT_TRUE(s.Paylines[1].Won) << "the previous results stand";
    EXPECT_EQ(s.Win, 40);
}

}  // namespace
}  // namespace tresmont
