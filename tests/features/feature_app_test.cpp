// The scatter feature in the real program's controller on virtual time: what the window
// lets the player do while it runs, the owner menu, the close in the middle of a series.
#include <Qt>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/game_closing.h"
#include "features/cash_diamond_feature.h"
#include "records/file_names.h"
#include "records/store_folder.h"
#include "tests/support/app_fixture.h"

namespace tresmont::testing {
namespace {

// Controller fixture for the scatter feature; startGames marks the games played before the series,
// so its free games can be counted.
struct FeatureApp : AppFixture {
    int startGames = 0;

    // Runs `action` once the series has played `played` free games (checked every 20 ms).
    void AfterFreeGames(int played, std::function<void()> action) {
        // Polls on virtual time, rescheduling itself every 20 ticks until the series is active and
        // at least played games have passed since startGames, then runs action once. The action is
        // captured by value, so each rescheduled call carries its own copy.
        host.ScheduleCall(host.Ticks() + 20, [this, played, action] {
            if (S().FreeGamesActive && S().GamesPlayed - startGames >= played)
                action();
            else
                AfterFreeGames(played, action);
        });
    }
    // The feature as three scatters in a paid game start it.
    void RunFeature() {
        // Must be read before the run, since every count in these tests is GamesPlayed minus this.
        startGames = S().GamesPlayed;
        S().ScatterCount = 3;
        form->CashDiamond()->RunCashDiamond();
    }
    // The feature's state file in the test store folder, which the close and start-up tests read
    // and write.
    std::filesystem::path StateFile() { return DataFileName(TestStoreFolder(), kFeatureStateFile); }
};

TEST_F(FeatureApp, SpinsBetsAndAutoplayAreRefusedWhileTheSeriesRuns) {
    StartPlaying();
    const double bet = S().LifetimeBet;
    bool tried = false;
    AfterFreeGames(2, [&] {
        tried = true;
        // Space, the SPIN and BET buttons and the autoplay key are tried in the middle of the
        // series; each must be refused.
        form->FormKeyDown(Qt::Key_Space, false, false, false);
        form->PressBarButton(6);   // SPIN
        form->PressBarButton(8);   // BET $20
        form->FormKeyPress('A');
        EXPECT_FALSE(S().AutoplayOn);
        EXPECT_EQ(S().BetPerLine, 8);
    });
    RunFeature();
    EXPECT_TRUE(tried);
    // Twenty free games and whatever retriggers added (8, 12 or 16 each), nothing else.
    const int played = S().GamesPlayed - startGames;
    EXPECT_GE(played, 20);
    // Every retrigger size is a multiple of 4, so a single paid game would leave a remainder: 20 +
    // 12 + 1 = 33 gives 13 % 4 = 1.
    EXPECT_EQ((played - 20) % 4, 0) << "no paid game slipped in";
    EXPECT_EQ(S().LifetimeBet, bet);
    EXPECT_EQ(S().BetPerLine, 8);
    EXPECT_FALSE(S().FreeGamesActive);
    // One diamond wild for the trigger plus one per free game.
    EXPECT_EQ(S().DiamondWildCount, played + 1);
    EXPECT_EQ(form->Screen().Panels.LabelFree.Text, " Vura Vevavoz Feature Complete");
    EXPECT_TRUE(form->Screen().Panels.LabelFree.Visible);
    EXPECT_FALSE(form->Screen().Panels.LabelMultiplier.Visible);
}

// F7, pressed once the first free game is counted, still lets the game in progress finish, so two
// games are played in all.
TEST_F(FeatureApp, F7EndsTheSeriesAfterTheFreeGameInProgress) {
    StartPlaying();
    AfterFreeGames(1, [&] { form->FormKeyDown(Qt::Key_F7, false, false, false); });
    RunFeature();
    EXPECT_EQ(S().GamesPlayed - startGames, 2);
    EXPECT_FALSE(S().FreeGamesActive);
    EXPECT_EQ(S().LastFeatureGame, S().GamesPlayed);
}

// Closes after three free games, with a new jackpot set just before. The close must be thrown out
// of RunFeature, the profile and the 14-byte state file must be written whole, and no .tmp file
// may be left.
TEST_F(FeatureApp, ClosingInTheMiddleOfASeriesEndsItWithEveryRecordWhole) {
    StartPlaying();
    int playedAtClose = 0;
    AfterFreeGames(3, [&] {
        form->CashDiamond()->Jackpot = 123456;
        playedAtClose = S().GamesPlayed;
        form->FormClose();
    });
    EXPECT_THROW(RunFeature(), GameClosing) << "the close unwinds the series";
    EXPECT_EQ(S().GamesPlayed, playedAtClose) << "no free game after the close";
    EXPECT_TRUE(S().ShuttingDown);
    EXPECT_FALSE(S().FreeGamesActive);
    EXPECT_NE(form->Screen().Panels.LabelFree.Text, " Vura Vevavoz Feature Complete");
    EXPECT_EQ(std::filesystem::file_size(DataFileName(TestStoreFolder(), names::kProfileFile)), 8076u);
    ASSERT_EQ(std::filesystem::file_size(StateFile()), 14u);
    FeatureStateRecord stored;
    ASSERT_TRUE(LoadFeatureStateFile(StateFile(), stored));
    EXPECT_EQ(stored.Jackpot, 123456);
    for (const auto& entry : std::filesystem::directory_iterator(TestStoreFolder()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// Writes a state record before the controller is created, so start-up reads payout mode 2 and the
// jackpot from it.
TEST_F(FeatureApp, StartUpTakesThePayoutModeAndJackpotFromTheFeatureState) {
    FeatureStateRecord r;
    r.Jackpot = 987654;
    r.PayoutMode = 2;
    ASSERT_TRUE(SaveFeatureStateFile(StateFile(), r));
    ASSERT_TRUE(Create());
    EXPECT_EQ(S().PayoutMode, 2);
    EXPECT_EQ(S().Paytable[sym::Ace][5], 20 / 3) << "the pay data follows the stored mode";
    EXPECT_EQ(form->CashDiamond()->Jackpot, 987654);
}

TEST_F(FeatureApp, OwnerMenuDisallowsFeaturesAndShowsTheirStatus) {
    // With this argument the owner menu is visible.
    ASSERT_TRUE(Create({"/vaultkeyed38T"}));
    ASSERT_TRUE(form->OwnerMenuVisible());
    form->MenuOwner(MenuItem::ShowFeatureStatus);
    EXPECT_EQ(dialogs.shown.back(), "Feature is not current");
    // DisallowFeatures toggles: the first press sets 1 and the second clears it.
    form->MenuOwner(MenuItem::DisallowFeatures);
    EXPECT_EQ(S().FeaturesDisallowed, 1);
    form->MenuOwner(MenuItem::DisallowFeatures);
    EXPECT_EQ(S().FeaturesDisallowed, 0);
}

}  // namespace
}  // namespace tresmont::testing
