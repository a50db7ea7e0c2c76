/*
 * Plays the card double-up through GambleClick on the gamble rig, with the rig's suit value fixing
 * the drawn card. The tests cover what each choice pays, wins compounding without a cap, what a
 * loss and a collect hand back to the game, clicks ignored while a card shows, and a shutdown
 * unwinding with GameClosing. The evidence is the screen calls, the sound log and the fake game's
 * counters.
 */
#include <algorithm>

#include "engine/game_closing.h"
#include "tests/gamble/gamble_rig.h"

namespace tresmont::testing {
namespace {

using CardGamble = GambleRig;

// The middle of a choice's area.
std::pair<int, int> At(int32_t choice) {
    // The integer centre of the choice's rectangle, so a click there lands inside the area.
    const GambleArea a = CardChoiceAreas()[static_cast<size_t>(choice)];
    return {(a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2};
}

void Enter(TGamble& g, MachineState& s) {
    // Marks the win as gambled, then starts and draws the card screen so that GambleClick has
    // choices to hit.
    s.GambleActive = true;
    g.StartCardGamble();
    g.DrawCardScreen();
}

TEST_F(CardGamble, EachChoiceWinsOrLosesOnTheDrawnSuit) {
    struct Case {
        int32_t choice, suit;
        double win;
    };
    // Colours double the 100 to 200, single suits quadruple it to 400, and a wrong suit loses
    // everything.
    const Case cases[] = {
        {card::kRed, card::kDiamonds, 200}, {card::kRed, card::kHearts, 200}, {card::kRed, card::kClubs, 0},
        {card::kBlack, card::kSpades, 200}, {card::kBlack, card::kDiamonds, 0}, {card::kHearts, card::kHearts, 400},
        {card::kHearts, card::kDiamonds, 0}, {card::kSpades, card::kSpades, 400}, {card::kClubs, card::kSpades, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.choice) + " on " + std::to_string(c.suit));
        s.Win = 100;
        suit = c.suit;
        screen.calls.clear();
        Enter(*gamble, s);
        EXPECT_EQ(gamble->GambleMode, TGamble::kCardMode);
        EXPECT_TRUE(gamble->GambleScreenActive);
        EXPECT_EQ(gamble->CardChoice, card::kNoChoiceYet);
        const auto [x, y] = At(c.choice);
        gamble->GambleClick(x, y);
        EXPECT_EQ(s.Win, c.win);
        EXPECT_EQ(screen.Count("card " + std::to_string(c.suit)), 1u);
        if (c.win > 0) {
            // Ready for the next guess on the new amount.
            EXPECT_TRUE(gamble->GambleScreenActive);
            // After a win, the texts are redrawn with the new amount, which is the stake for the
            // next guess.
            EXPECT_EQ(screen.calls.back(), "card texts 1 " + std::to_string(static_cast<int>(c.win)));
            gamble->GambleClick(700, 540);   // collect
        } else {
            EXPECT_EQ(gamble->CardChoice, card::kLost);
        }
        // Both a collect and a loss close the screen, and "close" is the last call drawn.
        EXPECT_FALSE(gamble->GambleScreenActive);
        EXPECT_EQ(screen.calls.back(), "close");
    }
}

TEST_F(CardGamble, NoCapOnSuccessiveGuessesAndOneHighScoreCheck) {
    suit = card::kHearts;
    Enter(*gamble, s);
    const auto [x, y] = At(card::kHearts);
    // Twelve hearts on hearts gives 100 × 4^12 = 100 × 16777216.
    for (int i = 0; i < 12; ++i) gamble->GambleClick(x, y);
    EXPECT_EQ(gamble->WinsThisGamble, 12);
    EXPECT_EQ(s.Win, 100 * 16777216.0);
    EXPECT_EQ(s.DisplayedWin, s.Win);
    // Twelve wins still make only one high-score check.
    EXPECT_EQ(game.highScoreChecks, 1);
    EXPECT_EQ(s.DoubleUpsWon, 12);
    EXPECT_EQ(s.CardHistory, "33333333333399");   // twelve cards, fourteen slots
    // Each guess: the deal, then the win at its pitch, then a second's pause.
    const auto timed = TimedSoundLog();
    // Two sound lines per guess, so 12 × 2 = 24. The next deal comes 1000 ticks after the win
    // sound.
    ASSERT_EQ(timed.size(), 24u);
    EXPECT_EQ(timed[0].second, "wave Spin");
    EXPECT_EQ(timed[1].second, "wave Congrats at 35800 Hz");
    EXPECT_EQ(timed[2].first - timed[1].first, 1000);
}

TEST_F(CardGamble, ALossZeroesTheWinBeforeTheScreenCloses) {
    suit = card::kSpades;
    Enter(*gamble, s);
    const auto [x, y] = At(card::kRed);
    gamble->GambleClick(x, y);
    // The game gets back a win and a displayed win that are both zero, and the first payout it
    // books is 0.
    ASSERT_EQ(game.winsAtRestore.size(), 1u);
    EXPECT_EQ(game.winsAtRestore[0], (std::pair<double, double>{0, 0}));
    EXPECT_EQ(game.payouts.front(), 0);
    EXPECT_EQ(s.DoubleUpsLost, 1);
    EXPECT_EQ(game.highScoreChecks, 0);
    const auto lost = std::find(screen.calls.begin(), screen.calls.end(), "GAMBLE LOST!");
    const auto close = std::find(screen.calls.begin(), screen.calls.end(), "close");
    EXPECT_LT(lost, close);
    EXPECT_EQ(SoundLog(), (std::vector<std::string>{"wave Spin", "wave Bounce"}));
    EXPECT_EQ(s.CardHistory.substr(0, 2), "09");
}

TEST_F(CardGamble, ClicksWhileACardIsShowingAreIgnored) {
    suit = card::kDiamonds;
    Enter(*gamble, s);
    // A second click lands in the middle of the won pause.
    const auto [bx, by] = At(card::kBlack);
    // This fires 500 ticks in, inside the 1000-tick pause after the red win, so the black click
    // must not stake the 200.
    host.ScheduleCall(host.Ticks() + 500, [this, bx = bx, by = by] { gamble->GambleClick(bx, by); });
    const auto [x, y] = At(card::kRed);
    gamble->GambleClick(x, y);
    EXPECT_EQ(s.Win, 200);
    EXPECT_EQ(screen.Count("card 2"), 1u);
    EXPECT_EQ(gamble->WinsThisGamble, 1);
}

TEST_F(CardGamble, CollectKeepsTheWinAndOutsideClicksDoNothing) {
    Enter(*gamble, s);
    // (400, 50) hits no area and leaves the screen open. (654, 516) hits collect, which restores
    // the game once and pays the 100.
    gamble->GambleClick(400, 50);
    EXPECT_TRUE(gamble->GambleScreenActive);
    gamble->GambleClick(654, 516);
    EXPECT_FALSE(gamble->GambleScreenActive);
    EXPECT_EQ(s.Win, 100);
    EXPECT_EQ(game.restores, 1);
    EXPECT_EQ(game.payouts.back(), 100);
    // Closed: further clicks reach nothing.
    const auto [x, y] = At(card::kRed);
    gamble->GambleClick(x, y);
    EXPECT_EQ(s.Win, 100);
}

TEST_F(CardGamble, ShutdownDuringTheResultEndsTheGamble) {
    suit = card::kHearts;
    Enter(*gamble, s);
    // The flag goes up 300 ticks into the pause, after the 400 was booked.
    host.ScheduleCall(host.Ticks() + 300, [this] { s.ShuttingDown = true; });
    const auto [x, y] = At(card::kHearts);
    EXPECT_THROW(gamble->GambleClick(x, y), GameClosing) << "closing unwinds out of the result's pause";
    EXPECT_EQ(s.Win, 400);
    EXPECT_LT(host.Ticks(), 1000);   // the second's pause did not run out
}

}  // namespace
}  // namespace tresmont::testing
