// The double-up in the main window: bar buttons, key R, clicks on the reel surface.
#include <Qt>

#include "gamble/gamble.h"
#include "presentation/game_screen.h"
#include "tests/support/app_fixture.h"

namespace tresmont::testing {
namespace {

using WindowGamble = AppFixture;

constexpr int kGambleButtonX = 384, kRouletteButtonX = 504, kBarY = 560;

TEST_F(WindowGamble, CardGambleFromTheBarLaysItsScreenOverTheWindow) {
    StartPlaying();
    S().Win = 100;
    form->DXDrawMouseDown(kGambleButtonX, kBarY);
    TGamble& g = form->Gamble();
    ASSERT_TRUE(g.GambleScreenActive);
    EXPECT_EQ(g.GambleMode, TGamble::kCardMode);
    EXPECT_TRUE(S().GambleActive);
    EXPECT_EQ(form->Screen().ReelWindowRect(), QRect(0, 0, 800, 600));
    EXPECT_EQ(form->Screen().DXDraw1().Size(), QSize(800, 600));

    // A spin request while the card table shows is refused.
    const int games = S().GamesPlayed;
    form->FormKeyDown(Qt::Key_Space, false, false, false);
    EXPECT_EQ(S().GamesPlayed, games);

    // Red or black until the win is lost or doubled, then collect.
    form->DXDraw1MouseDown(180, 260);
    const double after = S().Win;
    EXPECT_TRUE(after == 200 || after == 0) << after;
    if (after > 0) {
        EXPECT_EQ(S().DoubleUpsWon, 1);
        form->DXDraw1MouseDown(700, 540);   // collect
    } else {
        EXPECT_EQ(S().DoubleUpsLost, 1);
    }
    EXPECT_FALSE(g.GambleScreenActive);
    EXPECT_EQ(form->Screen().DXDraw1().Size(), QSize(695, 384));
    EXPECT_NE(form->Screen().ReelWindowRect(), QRect(0, 0, 800, 600));
    EXPECT_EQ(S().CardHistory.substr(1), std::string(13, '9'));

    // Not twice for the same win; the next game pays what is left and allows it again.
    S().Win = 100;
    form->DXDrawMouseDown(kGambleButtonX, kBarY);
    EXPECT_FALSE(g.GambleScreenActive);
    form->FormKeyPress('r');
    EXPECT_FALSE(g.GambleScreenActive);
}

TEST_F(WindowGamble, RefusedDuringFreeGamesOrWithoutAWin) {
    StartPlaying();
    TGamble& g = form->Gamble();
    S().Win = 0;
    form->DXDrawMouseDown(kGambleButtonX, kBarY);
    form->DXDrawMouseDown(kRouletteButtonX, kBarY);
    form->FormKeyPress('R');
    EXPECT_FALSE(g.GambleScreenActive);
    S().Win = 100;
    S().FreeGamesActive = true;
    form->DXDrawMouseDown(kGambleButtonX, kBarY);
    form->DXDrawMouseDown(kRouletteButtonX, kBarY);
    form->FormKeyPress('R');
    EXPECT_FALSE(g.GambleScreenActive);
    EXPECT_FALSE(S().GambleActive);
    S().FreeGamesActive = false;
}

TEST_F(WindowGamble, RouletteSpinFromTheBarIsKeptAcrossARestart) {
    StartPlaying();
    S().Win = 100;
    form->DXDrawMouseDown(kRouletteButtonX, kBarY);
    TGamble& g = form->Gamble();
    ASSERT_TRUE(g.GambleScreenActive);
    EXPECT_EQ(g.GambleMode, TGamble::kRouletteMode);
    form->DXDraw1MouseDown(453, 400);   // "even"
    EXPECT_EQ(g.Bet, roulette::kEven);
    EXPECT_FALSE(g.Spinning);
    EXPECT_FALSE(S().GambleBusy);
    EXPECT_EQ(S().Win, BetFactor(roulette::kEven, g.DrawnPocket) * 100.0);
    EXPECT_EQ(form->Screen().DXDraw1().Size(), QSize(695, 384));
    const int32_t drawn = g.DrawnPocket;
    EXPECT_FALSE(g.Record.HistTime[1].empty());

    // The next game books the win and plays on the normal screen: one paid game, with no
    // feature to start from it whatever the reels show.
    const int games = S().GamesPlayed;
    S().FeaturesDisallowed = 1;
    form->FormKeyDown(Qt::Key_Space, false, false, false);
    EXPECT_EQ(S().GamesPlayed, games + 1);

    form.reset();
    ASSERT_TRUE(Create());
    EXPECT_EQ(form->Gamble().Record.HistBet[1], roulette::kEven);
    EXPECT_EQ(form->Gamble().Record.HistDrawn[1], drawn);
    EXPECT_EQ(form->Gamble().Record.RecentDrawn[1], drawn);
    EXPECT_EQ(form->Gamble().History.Rows[0].Bet, "Even/Odd");
}

}  // namespace
}  // namespace tresmont::testing
