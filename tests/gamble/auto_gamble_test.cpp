/*
 * Tests TGamble's automatic double-up and roulette on the gamble rig. The rig's suit value fixes
 * the card that is drawn, and its pocket value fixes the roulette draw, so each case's win follows
 * from its numbers. Screen calls and game labels show whether anything was played.
 */
#include <cstring>
#include <fstream>
#include <iterator>

#include "tests/gamble/gamble_rig.h"

namespace tresmont::testing {
namespace {

using AutoGamble = GambleRig;

TEST_F(AutoGamble, SettingsAreStoredInTheFile) {
    // Reads three 32-bit values in host byte order from offset 120 of the saved file. The
    // expectations below fix their order: the auto double-up choice, the roulette on flag as 0 or
    // 1, then the roulette list index.
    auto storedChoice = [this] {
        std::ifstream in(GambleFile(), std::ios::binary);
        std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), {}};
        int32_t v[3];
        std::memcpy(v, b.data() + 120, sizeof v);
        return std::vector<int32_t>(v, v + 3);
    };
    gamble->SetAutoDouble(-1);   // "Don't Auto Double"
    EXPECT_EQ(storedChoice(), (std::vector<int32_t>{-1, 0, 0}));
    gamble->SetAutoDouble(0);    // "Always Choose Spades"
    gamble->SetAutoRoulette(38, true);
    EXPECT_EQ(storedChoice(), (std::vector<int32_t>{0, 1, 38}));
    // Turning the roulette off clears only the flag; index 38 stays stored.
    gamble->SetAutoRoulette(38, false);
    EXPECT_EQ(storedChoice(), (std::vector<int32_t>{0, 0, 38}));
}

TEST_F(AutoGamble, NothingIsGambled) {
    struct Case {
        const char* what;
        int32_t choice, index;
        bool rouletteOn;
        double win;
    };
    // Every case must leave the win, the gamble flag, the screen and the labels untouched. A zero
    // win stops even a valid choice, and index 40 stops the roulette whatever the double-up choice
    // is.
    const Case cases[] = {
        {"don't auto double", -1, 0, false, 100},
        {"roulette index above 39, even with a double-up choice", 5, 40, true, 100},
        {"a feature that ended with 0", 5, 0, false, 0},
        {"a feature that ended with 0, roulette on", -1, 1, true, 0},
        {"a damaged choice", 9, 0, false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gamble->SetAutoDouble(c.choice);
        gamble->SetAutoRoulette(c.index, c.rouletteOn);
        s.Win = c.win;
        screen.calls.clear();
        gamble->AutoGamble();
        EXPECT_EQ(s.Win, c.win);
        EXPECT_FALSE(s.GambleActive);
        EXPECT_TRUE(screen.calls.empty());
        EXPECT_TRUE(game.labels.empty());
    }
}

TEST_F(AutoGamble, TheDoubleUpPlaysExactlyOneCard) {
    struct Case {
        int32_t choice, suit;
        double win;
    };
    // A colour guess doubles the 100 and a suit guess quadruples it: red on hearts gives 200,
    // spades on spades 400, black on hearts 0.
    const Case cases[] = {{card::kRed, card::kHearts, 200}, {card::kSpades, card::kSpades, 400}, {card::kBlack, card::kHearts, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        s.Win = 100;
        suit = c.suit;
        game.labels.clear();
        screen.calls.clear();
        gamble->SetAutoDouble(c.choice);
        gamble->AutoGamble();
        EXPECT_EQ(s.Win, c.win);
        size_t cards = 0;
        // Counts only drawn cards: calls that start with "card " but are not the "card texts"
        // lines.
        for (const auto& call : screen.calls) cards += call.rfind("card ", 0) == 0 && call.find("texts") == std::string::npos;
        EXPECT_EQ(cards, 1u);
        EXPECT_FALSE(s.GambleActive);   // the manual double-up is still on offer
        EXPECT_FALSE(gamble->GambleScreenActive);
        EXPECT_EQ(game.labels, (std::vector<std::string>{"AutoDoubleup in Progress", "Auto Doubleup Complete"}));
    }
}

TEST_F(AutoGamble, TheRoulettePlacesTheListEntrysBet) {
    struct Case {
        int32_t index, draw, bet;
        double win;
    };
    // A hit on a single number turns the 100 into 3500 and a miss into 0.
    const Case cases[] = {
        {1, 37, roulette::kZero, 3500},          // "0" and zero comes up
        {0, 37, roulette::kDoubleZero, 0},       // "00" against zero
        {18, 17, 17, 3500},                      // "17"
        {38, 5, roulette::kZero, 0},             // "Let game choose": the quiet recommendation is zero
        {39, 12, 1, 0},                          // "Use random number": the scripted draw picks 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        s.Win = 100;
        // Reset for each case, since a played roulette leaves GambleActive set, and that refuses
        // the next spin, as the last test shows.
        s.GambleActive = false;
        pocket = c.draw;
        game.labels.clear();
        gamble->SetAutoDouble(card::kRed);   // the roulette goes first
        gamble->SetAutoRoulette(c.index, true);
        gamble->AutoGamble();
        EXPECT_EQ(gamble->Bet, c.bet);
        EXPECT_EQ(s.Win, c.win);
        EXPECT_TRUE(s.GambleActive);
        EXPECT_EQ(game.labels, (std::vector<std::string>{"AutoRoulette in Progress", "Auto Roulette Complete"}));
        EXPECT_EQ(gamble->Record.HistBet[1], c.bet);
    }
}

TEST_F(AutoGamble, RouletteIsRefusedForAWinAlreadyGambled) {
    // A win already gambled gets no auto roulette: the rig's 100 stays and nothing is drawn.
    s.GambleActive = true;
    gamble->SetAutoRoulette(5, true);
    gamble->AutoGamble();
    EXPECT_EQ(s.Win, 100);
    EXPECT_TRUE(screen.calls.empty());
}

}  // namespace
}  // namespace tresmont::testing
