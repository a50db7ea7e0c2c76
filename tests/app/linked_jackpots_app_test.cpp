// The linked-jackpot service as the program has it: switched off, so games with the
// linked jackpots chosen report nothing and the poll timer never runs.
#include <Qt>

#include "jackpots/bb.h"
#include "presentation/linked_jackpot_panels.h"
#include "platform/settings_store.h"
#include "tests/support/app_fixture.h"
#include "tests/jackpots/bb_rig.h"

namespace tresmont::testing {
namespace {

using LinkedJackpotsApp = AppFixture;

TEST_F(LinkedJackpotsApp, TheProgramPlaysWithTheServiceOffAndSendsNothing) {
    JackpotServerRig server;
    // The variable is set only while the form starts up, so only startup can pick up the rig's
    // address.
    setenv("TRESMONT_RANKING_URL", server.Url().c_str(), 1);
    StartPlaying();
    unsetenv("TRESMONT_RANKING_URL");
    ASSERT_NE(form->LinkedJackpots(), nullptr);
    S().PlayLinkedJackpots = true;
    S().Credits = 100000;
    for (int i = 0; i < 5; ++i) {
        // Set before each key press so every game runs in ultrafast mode.
        S().UltrafastMode = 1;
        form->FormKeyDown(Qt::Key_Space, false, false, false);
    }
    // Moves the clock ten seconds ahead and pumps the event loop, so any poll timer that had been
    // started would have fired by now.
    host.AdvanceMs(10000);
    host.Pump();
    const TBB& bb = *form->LinkedJackpots();
    EXPECT_GE(S().GamesPlayed, 5);
    EXPECT_FALSE(bb.ServiceEnabled());
    EXPECT_FALSE(form->Cycle().Hooks().LinkedJackpots.get().LinkedJackpotsEnabled());
    // With the service off, bets are not counted for a poll, no poll has run and the rig received
    // no reports.
    EXPECT_EQ(bb.BetSincePoll, 0);
    EXPECT_EQ(bb.PollCount, 0);
    EXPECT_FALSE(bb.PollRunning);
    EXPECT_TRUE(server.Reports().empty());
    ASSERT_NE(form->LinkedPanels(), nullptr);
    EXPECT_FALSE(form->LinkedPanels()->MetersShown()) << "nothing of the service is shown";
    EXPECT_FALSE(form->Screen().Panels.PanelScroll.Visible);
    SettingsStore store(settingsRoot);
    // The poll clock value is never written to the settings.
    EXPECT_FALSE(store.ValueExists(kPollClockKey, kPollClockValue));
}

}  // namespace
}  // namespace tresmont::testing
