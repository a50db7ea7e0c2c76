// Closing the game while a game, a wait or a count-up runs, and a signal to close.
#include <Qt>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/quit_signals.h"
#include "records/file_names.h"
#include "records/store_folder.h"
#include "tests/support/app_fixture.h"

namespace tresmont::testing {
namespace {

struct Shutdown : AppFixture {
    // A game on the real artwork (the bar's press picture and its wait need it), with
    // the window's close event wired to the controller as the program does.
    void StartWithArt() {
        ASSERT_TRUE(Create({}, 1024, 768, /*withArt=*/true));
        window.onClose = [this] { form->FormClose(); };
        form->PlayGreeting();
        form->DXDrawMouseDown(640, 250);  // PLAY
        ASSERT_TRUE(form->PlayStarted());
        S().Credits = 100000;
    }
    // The next start of the program on what this one saved.
    void Restart() {
        form.reset();
        window = RecordingWindow{};
        ASSERT_TRUE(Create());
    }
};

// Each way of closing in the middle of something: the pending win is credited and booked
// exactly once, no game starts after the close, and the saved profile says the same.
TEST_F(Shutdown, ClosingInTheMiddleOfAnActionBooksThePendingWinOnceAndStartsNothing) {
    struct Case {
        const char* what;
        int closeAfterMs;
        std::function<void(TFormMainGame&)> action;
    } cases[] = {
        {"during the SPIN button's press picture", 20, [](TFormMainGame& f) { f.DXDrawMouseDown(730, 545); }},
        {"during the wait before the win is booked", 100, [](TFormMainGame& f) { f.FormKeyDown(Qt::Key_Space, false, false, false); }},
        {"from the Exit menu item during a count-up", 0, [](TFormMainGame& f) {
             f.Cycle().PayTimer().Start();
             f.RunEntry("menu", [&] { f.EndProgram(); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshStore(false);
        StartWithArt();
        S().Win = 2500;
        S().DisplayedWin = 300;
        const double credits = S().Credits, net = S().LifetimeNet, bet = S().LifetimeBet;
        const int games = S().GamesPlayed;
        if (c.closeAfterMs > 0) host.ScheduleCall(host.Ticks() + c.closeAfterMs, [this] { form->EndProgram(); });
        c.action(*form);
        EXPECT_TRUE(S().ShuttingDown);
        EXPECT_EQ(S().GamesPlayed, games) << "no game after the close";
        EXPECT_EQ(S().LifetimeBet, bet);
        EXPECT_EQ(S().Credits, credits + 2500);
        EXPECT_EQ(S().Win, 0);
        EXPECT_EQ(S().LifetimeNet, net + 2500) << "the closing win is in the statistics";
        form->FormClose();  // the program closes once more on its way out: nothing changes
        EXPECT_EQ(S().Credits, credits + 2500);
        Restart();
        EXPECT_EQ(S().Credits, credits + 2500);
        EXPECT_EQ(S().LifetimeNet, net + 2500);
        EXPECT_EQ(S().GamesPlayed, games);
    }
}

TEST_F(Shutdown, ATerminationSignalIsDeliveredToTheGameInsteadOfKillingIt) {
    QuitSignals quit;
    ASSERT_TRUE(quit.Installed());
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        ASSERT_EQ(raise(sig), 0);
        EXPECT_EQ(quit.Drain(), sig);
        EXPECT_EQ(quit.Drain(), 0);
    }
}

TEST_F(Shutdown, StartUpClearsTheTemporaryFilesOfKilledSaves) {
    const auto folder = TestStoreFolder();
    const auto stale = folder / ".58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt.tmp.Ab12Cd";
    std::ofstream(stale) << "half a record";
    std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(Create());
    EXPECT_FALSE(std::filesystem::exists(stale));
}

}  // namespace
}  // namespace tresmont::testing
