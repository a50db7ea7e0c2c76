// The jackpot round in the real program's controller on virtual time: the testing key,
// stop clicks through the window's mouse handler, the screen it shows and restores, the
// close in the middle of a round, and the cars of a real series.
#include <Qt>
#include <gtest/gtest.h>

#include "engine/game_closing.h"
#include "features/cash_diamond_feature.h"
#include "features/jackpot_round.h"
#include "tests/support/app_fixture.h"

namespace tresmont::testing {
namespace {

struct JackpotApp : AppFixture {
    void Play(std::vector<std::string> args, bool art) {
        ASSERT_TRUE(Create(std::move(args), 1024, 768, art));
        form->PlayGreeting();
        form->DXDrawMouseDown(640, 250);  // PLAY
        ASSERT_TRUE(form->PlayStarted());
        S().Credits = 100000;
        S().FeatureTimerSeconds = 3;
    }
    void AltF1() { form->FormKeyDown(Qt::Key_F1, false, false, true); }
    // The centre of dial i's stop button (0-based).
    static int ButtonX(int i) { return 10 + 156 * i + 37 + 45; }
    static constexpr int kButtonY = 557 + 18;
};

TEST_F(JackpotApp, AltF1PlaysTheRoundWithStopClicksAndGivesTheGameScreenBack) {
    Play({"/32"}, true);
    form->CashDiamond()->Jackpot = 20000;
    const double bet = S().LifetimeBet;
    bool during = false;
    QRgb backdrop = 0;
    bool overlay = true;
    host.ScheduleCall(host.Ticks() + 500, [&] { form->DXDrawMouseDown(400, 300); });  // closes the help
    for (int i = 0; i < kDialCount; ++i)
        host.ScheduleCall(host.Ticks() + 1000 + 150 * i, [&, i] { form->DXDrawMouseDown(ButtonX(i), kButtonY); });
    host.ScheduleCall(host.Ticks() + 1100, [&] {
        during = S().JackpotRoundActive && !form->Screen().ReelSurfaceVisible;
        form->FormKeyDown(Qt::Key_Space, false, false, false);  // refused
        // Help and the main menu would be drawn over by the dials and left behind them.
        form->FormKeyDown(Qt::Key_F1, false, false, false);
        form->FormKeyDown(Qt::Key_F2, false, false, false);
        overlay = form->HelpShowing() || form->MainMenuShown();
        backdrop = form->Screen().ComposeImage().pixel(400, 300);
    });
    AltF1();

    TJackpotRound& round = *form->JackpotRound();
    EXPECT_TRUE(during);
    EXPECT_NE(backdrop, 0u);
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(form->MainMenuShown());
    EXPECT_TRUE(round.Finished);
    // Decided: three overstops (perhaps before the last clicks), or all five stopped.
    const DialCounts c = CountDials(round.Dials);
    EXPECT_TRUE(c.Overstopped == 3 || c.Stopped == 5) << c.Overstopped << " " << c.Stopped;
    EXPECT_TRUE(round.Dials[0].StopRequested);
    EXPECT_FALSE(round.AutoStopped) << "the player stopped them";
    EXPECT_FALSE(S().JackpotRoundActive);
    EXPECT_TRUE(form->Screen().ReelSurfaceVisible);
    EXPECT_EQ(S().LifetimeBet, bet) << "no spin during the round";
    if (round.OverstopCount > 2) {
        EXPECT_EQ(S().Win, 0);
        EXPECT_EQ(form->CashDiamond()->Jackpot, 20000);
    } else {
        EXPECT_EQ(S().Win, 20000.0 * PrizeMultiple(round.UnlockedCount) * 100);
        EXPECT_EQ(form->CashDiamond()->Jackpot, 100000);
    }
    EXPECT_EQ(S().DisplayedWin, S().Win);
}

TEST_F(JackpotApp, WithoutTheTestingSwitchAltF1DoesNothing) {
    Play({}, false);
    AltF1();
    EXPECT_EQ(form->JackpotRound()->RoundsPlayed(), 0);
}

TEST_F(JackpotApp, ClosingInTheMiddleOfTheRoundEndsItAndKeepsTheJackpot) {
    Play({"/32"}, false);
    form->CashDiamond()->Jackpot = 4321000;
    host.ScheduleCall(host.Ticks() + 4000, [&] { form->FormClose(); });
    AltF1();  // the key's entry point takes the close
    EXPECT_TRUE(S().ShuttingDown);
    EXPECT_FALSE(S().JackpotRoundActive);
    EXPECT_TRUE(form->JackpotRound()->Finished);
    EXPECT_EQ(S().Win, 0);
    EXPECT_EQ(form->CashDiamond()->Jackpot, 4321000);
}

TEST_F(JackpotApp, ArmouredCarsOfARealSeriesReachTheJackpot) {
    Play({}, false);
    S().UltrafastMode = 1;
    S().FeatureTimerSeconds = 1;
    form->CashDiamond()->Jackpot = 10000;
    S().ScatterCount = 3;
    form->CashDiamond()->RunCashDiamond();
    // With this seed cars land during the twenty free games: the jackpot grew, or a
    // round was played (a won round restarts it at 100000).
    EXPECT_TRUE(form->CashDiamond()->Jackpot > 10000 || form->JackpotRound()->RoundsPlayed() > 0);
    EXPECT_FALSE(S().JackpotRoundActive);
}

}  // namespace
}  // namespace tresmont::testing
