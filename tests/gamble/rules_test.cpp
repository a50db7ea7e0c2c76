/*
 * Checks the rules behind the card and roulette gambles, with no screen or sound involved. Covered
 * are which choices win and at what factor, the card history string, roulette bet factors, pocket
 * colours and labels, hit areas on the table, voice call-out steps, the recommended number,
 * automatic bets and the statistics counters. Randomness comes from ScriptedRng, whose recorded
 * bounds let a test pin the order of its draws, or from FastRng with a fixed seed.
 */
#include <gtest/gtest.h>

#include "engine/rng.h"
#include "gamble/gamble_rules.h"
#include "tests/support/scripted_rng.h"

namespace tresmont {
namespace {

using testing::ScriptedRng;

// A colour choice pays 2 and a suit choice 4, while an unknown choice pays 0 and never wins. The
// factor depends only on the choice, so a colour choice still reports 2 against the invalid suit 7
// even though it loses.
TEST(CardRules, ChoiceAgainstSuit) {
    struct Case {
        int32_t choice, suit;
        bool wins;
        int32_t factor;
    };
    const Case cases[] = {
        {card::kRed, card::kDiamonds, true, 2},   {card::kRed, card::kHearts, true, 2},
        {card::kRed, card::kSpades, false, 2},    {card::kBlack, card::kClubs, true, 2},
        {card::kBlack, card::kHearts, false, 2},  {card::kHearts, card::kHearts, true, 4},
        {card::kHearts, card::kDiamonds, false, 4}, {card::kSpades, card::kClubs, false, 4},
        {card::kClubs, card::kClubs, true, 4},    {6, card::kSpades, false, 0},
        {-1, card::kSpades, false, 0},            {card::kRed, 7, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.choice) + " on " + std::to_string(c.suit));
        EXPECT_EQ(CardChoiceWins(c.choice, c.suit), c.wins);
        EXPECT_EQ(CardFactor(c.choice), c.factor);
    }
}

// Each push puts the new digit in front and drops the oldest, keeping at most 14; a shorter
// history just grows.
TEST(CardRules, HistoryKeepsFourteenDigitsNewestFirst) {
    std::string h(14, '9');
    h = PushCardHistory(h, 2);
    h = PushCardHistory(h, 0);
    EXPECT_EQ(h, "02999999999999");
    for (int i = 0; i < 20; ++i) h = PushCardHistory(h, 3);
    EXPECT_EQ(h, std::string(14, '3'));
    EXPECT_EQ(PushCardHistory("", 1), "1");
}

// A single pocket pays 35, a dozen or a column 3, and halves, even/odd and colours 2. The top
// column holds 36, the bottom 34 and the middle 35 but not 34. Zero and double zero are separate
// pockets, and any bet or pocket outside the table pays 0.
TEST(RouletteRules, BetAgainstPocket) {
    using namespace roulette;
    struct Case {
        const char* what;
        int32_t bet, pocket, factor;
    };
    const Case cases[] = {
        {"straight hit", 17, 17, 35},          {"straight miss", 17, 18, 0},
        {"zero on zero", kZero, kZero, 35},    {"double zero on double zero", kDoubleZero, kDoubleZero, 35},
        {"zero on double zero", kZero, kDoubleZero, 0}, {"17 on zero", 17, kZero, 0},
        {"1st 12 on 12", kFirstDozen, 12, 3},  {"1st 12 on 13", kFirstDozen, 13, 0},
        {"2nd 12 on 13", kSecondDozen, 13, 3}, {"2nd 12 on 25", kSecondDozen, 25, 0},
        {"3rd 12 on 36", kThirdDozen, 36, 3},  {"1 to 18 on 18", kLowHalf, 18, 2},
        {"1 to 18 on 19", kLowHalf, 19, 0},    {"19 to 36 on 19", kHighHalf, 19, 2},
        {"even on 36", kEven, 36, 2},          {"even on 35", kEven, 35, 0},
        {"odd on 35", kOdd, 35, 2},            {"red on 1", kRed, 1, 2},
        {"red on 2", kRed, 2, 0},              {"black on 2", kBlack, 2, 2},
        {"black on 29", kBlack, 29, 2},        {"black on 30", kBlack, 30, 0},
        {"top column on 36", kTopColumn, 36, 3}, {"bottom column on 34", kBottomColumn, 34, 3},
        {"middle column on 35", kMiddleColumn, 35, 3}, {"middle column on 34", kMiddleColumn, 34, 0},
        {"no bet", 0, 17, 0},                  {"past the table", 51, 17, 0},
        {"not a pocket", 17, 0, 0},            {"not a pocket either", kRed, 99, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BetFactor(c.bet, c.pocket), c.factor);
    }
}

// Codes 37 to 50, apart from 46 and 47, are the outside bets, and each pays 0 on either zero
// pocket.
TEST(RouletteRules, ZeroAndDoubleZeroLoseEveryOutsideBet) {
    for (int32_t pocket : {roulette::kZero, roulette::kDoubleZero})
        for (int32_t bet = 37; bet <= 50; ++bet)
            if (bet != roulette::kZero && bet != roulette::kDoubleZero) EXPECT_EQ(BetFactor(bet, pocket), 0) << bet;
}

// PocketColour takes pocket codes (46 and 47 for the zeros) and returns -1 for anything else.
// DrawnPocketLabel pads to two characters ('07', ' 0'), while PocketLabel does not and gives blank
// for anything that is not a pocket code. PocketFromDraw turns a draw of 1..38 into a code: 37 and
// 38 become the zeros and 1..36 stay as they are.
TEST(RouletteRules, ColoursAndLabels) {
    EXPECT_EQ(PocketColour(1), roulette::kColourRed);
    EXPECT_EQ(PocketColour(2), roulette::kColourBlack);
    EXPECT_EQ(PocketColour(roulette::kZero), roulette::kColourGreen);
    EXPECT_EQ(PocketColour(roulette::kDoubleZero), roulette::kColourGreen);
    EXPECT_EQ(PocketColour(0), -1);
    EXPECT_EQ(PocketColour(48), -1);
    int black = 0;
    for (int n = 1; n <= 36; ++n) black += IsBlackNumber(n);
    EXPECT_EQ(black, 18);
    const std::pair<int32_t, const char*> big[] = {{7, "07"}, {10, "10"}, {36, "36"}, {46, " 0"}, {47, "00"}, {0, ""}, {-5, ""}};
    for (auto [pocket, text] : big) EXPECT_EQ(DrawnPocketLabel(pocket), text) << pocket;
    const std::pair<int32_t, const char*> small[] = {{7, "7"}, {46, "0"}, {47, "00"}, {37, ""}, {1000, ""}};
    for (auto [code, text] : small) EXPECT_EQ(PocketLabel(code), text) << code;
    EXPECT_EQ(PocketFromDraw(37), roulette::kZero);
    EXPECT_EQ(PocketFromDraw(38), roulette::kDoubleZero);
    EXPECT_EQ(PocketFromDraw(36), 36);
}

// Areas overlap, and the first one containing the point wins. At (400, 385) the first dozen beats
// the low half, which is found at (400, 390), and where zero and double zero meet, double zero
// comes first. A point on no bet, the exit corner included, gives 0. The exit has its own test,
// with its area starting at x = 690 and y = 551.
TEST(RouletteRules, TableAreasFirstHitWins) {
    struct Case {
        const char* what;
        int x, y;
        int32_t bet;
    };
    const Case cases[] = {
        {"3, top row first column", 371, 225, 3},     {"2, middle row", 371, 270, 2},
        {"1, bottom row", 371, 310, 1},               {"36, top right", 680, 230, 36},
        {"overlap: the dozen wins", 400, 385, 37},    {"overlap: 2nd dozen", 500, 382, 38},
        {"below the overlap: 1 to 18", 400, 390, 40}, {"19 to 36", 700, 400, 45},
        {"zero", 340, 300, 46},                       {"double zero", 340, 230, 47},
        {"zero and double zero meet", 340, 287, 47},  {"top column", 710, 230, 48},
        {"bottom column", 710, 320, 49},              {"middle column", 710, 280, 50},
        {"felt", 100, 100, 0},                        {"exit corner", 760, 580, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BetAt(c.x, c.y), c.bet);
    }
    EXPECT_TRUE(IsRouletteExit(690, 551));
    EXPECT_FALSE(IsRouletteExit(689, 580));
    EXPECT_FALSE(IsRouletteExit(700, 550));
}

// Each step is a file to play or, with an empty file, a pause in ms; the pause between tens and
// units is 550 for 23 and 620 for 36. Codes that are not pockets give no steps.
TEST(RouletteRules, CallOutOfEveryKindOfNumber) {
    const CallOutStep pause550{"", 550}, pause620{"", 620};
    auto f = [](const char* w) { return CallOutStep{std::string("voice\\") + w + ".ogg", 0}; };
    struct Case {
        int32_t pocket;
        std::vector<CallOutStep> steps;
    };
    const Case cases[] = {
        {roulette::kZero, {f("zero")}},
        {roulette::kDoubleZero, {f("doublezero")}},
        {7, {f("seven")}},
        {20, {f("twenty")}},
        {23, {f("twenty"), pause550, f("three")}},
        {30, {f("thirty")}},
        {36, {f("thirty"), pause620, f("six")}},
        {0, {}},
        {99, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(CallOut(c.pocket), c.steps) << c.pocket;
}

// The average runs over slots 950..1000 and leaves zero pockets out of the sum, yet still divides
// by 50, dropping the fraction (510 / 50 = 10).
TEST(RouletteRules, RecommendationFollowsTheRecentDrawsAndItsNudges) {
    std::array<int32_t, 1001> hist{};
    for (size_t i = 950; i <= 1000; ++i) hist[i] = 10;   // 51 slots: 510 / 50 = 10
    hist[960] = roulette::kZero;                         // skipped: 500 / 50 = 10
    // +5, no -, -3, +7, no +, (not 0), final -4: 10 + 5 - 3 + 7 - 4 = 15.
    ScriptedRng rng({0, 5, 1, 0, 3, 0, 7, 1, 0, 4});
    EXPECT_EQ(RecommendNumber(hist, rng), 15);
    // Each draw of 3 or 4 that answers 0 is followed by an amount draw: 12 after a 3 and 20 after
    // a 4.
    EXPECT_EQ(rng.Bounds(), (std::vector<int32_t>{3, 12, 3, 4, 20, 4, 20, 4, 4, 20}));
    // Capped at 37 before the last nudge.
    for (size_t i = 950; i <= 1000; ++i) hist[i] = 36;
    ScriptedRng high({1, 1, 1, 0, 19, 0, 19, 1});
    EXPECT_EQ(RecommendNumber(hist, high), 37);
}

TEST(RouletteRules, RecommendationIsNeverDoubleZero) {
    std::array<int32_t, 1001> hist{};
    FastRng rng(7);
    // Every 100 runs the history is refilled: about a third zeros, which the average skips, and
    // the rest 0..36.
    for (int run = 0; run < 20000; ++run) {
        if (run % 100 == 0)
            for (size_t i = 950; i <= 1000; ++i) hist[i] = rng.Random(3) == 0 ? 0 : rng.Random(37);
        const int32_t r = RecommendNumber(hist, rng);
        ASSERT_GE(r, 1);   // shown as r - 1: "0" at the least, never "00"
        ASSERT_LE(r, 37);
    }
    // An empty history with the zero-replacement missed and a large last nudge.
    ScriptedRng low({1, 1, 1, 1, 1, 1, 0, 15});
    EXPECT_EQ(RecommendNumber(std::array<int32_t, 1001>{}, low), 1);
}

// Index 0 bets double zero, 1 bets zero, and 2..37 bet the numbers 1..36. Index 38 maps the
// recommendation the same way: 0 gives double zero, 1 gives zero, and r gives r - 1. Index 39 bets
// at random, with a draw of 0..35 giving 1..36 and 36 giving zero. Indexes past 39 or below 0 give
// no bet (0).
TEST(RouletteRules, AutomaticRouletteListEntries) {
    struct Case {
        int32_t index, recommendation, randomDraw, bet;
    };
    const Case cases[] = {
        {0, 5, 0, roulette::kDoubleZero}, {1, 5, 0, roulette::kZero}, {2, 5, 0, 1}, {37, 5, 0, 36},
        {38, 0, 0, roulette::kDoubleZero}, {38, 1, 0, roulette::kZero}, {38, 18, 0, 17},
        {39, 5, 0, 1}, {39, 5, 35, 36}, {39, 5, 36, roulette::kZero},
        {40, 5, 0, 0}, {-1, 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + "/" + std::to_string(c.randomDraw));
        ScriptedRng rng({c.randomDraw});
        EXPECT_EQ(AutoRouletteBet(c.index, c.recommendation, rng), c.bet);
    }
}

// Each bet kind raises its bets counter and its won or lost counter. Column bets and no bet count
// nothing, and a bet on either zero pocket counts as a straight bet.
TEST(RouletteRules, StatisticsByBetKind) {
    struct Case {
        int32_t bet, pocket;
        bool won;
        std::vector<int> counters;
    };
    const Case cases[] = {
        {roulette::kEven, 2, true, {stats::kEvenOddBets, stats::kEvenOddWon}},
        {roulette::kOdd, 2, false, {stats::kEvenOddBets, stats::kEvenOddLost}},
        {roulette::kRed, 1, true, {stats::kRedBlackBets, stats::kRedBlackWon}},
        {roulette::kBlack, 1, false, {stats::kRedBlackBets, stats::kRedBlackLost}},
        {roulette::kSecondDozen, 1, false, {stats::kDozenBets, stats::kDozenLost}},
        {roulette::kHighHalf, 20, true, {stats::kHalfBets, stats::kHalfWon}},
        {17, 17, true, {stats::kStraightBets, stats::kStraightWon}},
        {roulette::kDoubleZero, roulette::kZero, false, {stats::kStraightBets, stats::kStraightLost}},
        {roulette::kTopColumn, 3, true, {}},
        {0, 3, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bet);
        // Fresh zeroed counters in each case show exactly which two were raised.
        GambleStatistics s{};
        CountStatistics(s, c.bet, c.pocket, c.won);
        GambleStatistics expected{};
        for (int i : c.counters) expected[static_cast<size_t>(i)] = 1;
        EXPECT_EQ(s, expected);
    }
}

}  // namespace
}  // namespace tresmont
