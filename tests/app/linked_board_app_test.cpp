// The jackpot board a won linked jackpot opens, played in the program: from the owner's
// "Generate Grandpot" (the one way to it with the service off) and from a win the
// service announced (switched on through the test seam).
#include <Qt>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "jackpots/bb.h"
#include "presentation/jackpot_board.h"
#include "presentation/linked_jackpot_panels.h"
#include "tests/support/app_fixture.h"
#include "tests/jackpots/bb_rig.h"

namespace tresmont::testing {
namespace {

struct LinkedBoardApp : AppFixture {
    void StartAsOwner() {
        ASSERT_TRUE(Create());
        const std::string code = form->OwnerAccessCode();
        ASSERT_TRUE(Create({code}, 1024, 768, /*withArt=*/true));
        form->PlayGreeting();
        form->DXDrawMouseDown(640, 250);  // PLAY
        ASSERT_TRUE(form->PlayStarted());
        S().Credits = 100000;
    }
    JackpotBoard& Board() { return *form->LinkedBoard(); }
    TBB& Service() { return *form->LinkedJackpots(); }
    static QPoint CellCentre(int cell) { return {(cell % 5) * 140 + 67, (cell / 5) * 128 + 64}; }
    void Pick(int cell) {
        const QPoint p = CellCentre(cell);
        form->DXDraw1MouseDown(p.x(), p.y());
    }
    std::vector<int> CellsOf(int jackpot) const {
        std::vector<int> cells;
        for (int i = 0; i < kBoardCells; ++i)
            if (form->Cells.PickLevel[static_cast<size_t>(i)] == jackpot) cells.push_back(i);
        return cells;
    }
};

TEST_F(LinkedBoardApp, GenerateGrandpotOpensTheMaxiBoardAndSixMaxiPicksCloseIt) {
    StartAsOwner();
    const auto strips = S().Strips;
    const int games = S().GamesPlayed;
    form->MenuOwner(MenuItem::GenerateGrandpot);

    ASSERT_TRUE(Board().Open());
    EXPECT_TRUE(Board().TakesClicks());
    EXPECT_TRUE(S().LinkedBoardActive);
    EXPECT_TRUE(Service().WonPending);
    EXPECT_EQ(Service().WonJackpot, 2);
    EXPECT_FALSE(Service().ServiceEnabled()) << "the board needs no service";
    const OverlayPanels& panels = form->Screen().Panels;
    EXPECT_TRUE(panels.BoardBanner.Visible);
    EXPECT_EQ(panels.BoardBanner.Text, "CHOOSE 6 OF THE SAME JACKPOT SYMBOLS TO WIN YOUR JACKPOT");
    const QRect field = form->Screen().ReelWindowRect();
    EXPECT_EQ(panels.BoardBanner.Rect.top(), field.bottom() + 1);
    EXPECT_EQ(panels.BoardBanner.Rect.width(), field.width());
    EXPECT_EQ(panels.BoardCountdown.Text, " 25 ");
    EXPECT_EQ(panels.BoardCountdown.Rect.left(), field.left() + 10);
    EXPECT_EQ(CellsOf(2).size() >= 6, true);
    EXPECT_EQ(form->Cells.PickLevel[14], 2);
    EXPECT_TRUE(std::all_of(form->Cells.Covered.begin(), form->Cells.Covered.end(), [](bool c) { return c; }));

    // No game while the board is up, from the key or the bar.
    form->FormKeyDown(Qt::Key_Space, false, false, false);
    form->PressBarButton(6);
    form->FormKeyPress('A');
    EXPECT_FALSE(S().AutoplayOn);
    EXPECT_EQ(S().GamesPlayed, games);

    // A pick of another jackpot first, then a gap and an uncovered cell do nothing.
    int other = -1;
    for (int i = 0; i < kBoardCells && other < 0; ++i)
        if (form->Cells.PickLevel[static_cast<size_t>(i)] != 2) other = i;
    ASSERT_GE(other, 0);
    Pick(other);
    EXPECT_FALSE(form->Cells.Covered[static_cast<size_t>(other)]);
    const auto found = Board().Found();
    Pick(other);
    form->DXDraw1MouseDown(137, 64);   // the gap between reels 1 and 2
    EXPECT_EQ(Board().Found(), found);

    const auto maxi = CellsOf(2);
    for (size_t i = 0; i < 5; ++i) Pick(maxi[i]);
    EXPECT_TRUE(Board().Open());
    EXPECT_EQ(Board().Found()[2], 5);
    const QImage reels = form->Screen().DXDraw1().Image();
    EXPECT_NE(reels.pixel(CellCentre(maxi[0])), reels.pixel(CellCentre(maxi[5])))
        << "an uncovered jackpot and a covered plate look different";
    Pick(maxi[5]);

    EXPECT_FALSE(Board().Open());
    EXPECT_FALSE(S().LinkedBoardActive);
    EXPECT_FALSE(Service().WonPending);
    EXPECT_FALSE(panels.BoardBanner.Visible);
    EXPECT_FALSE(panels.BoardCountdown.Visible);
    for (int r = 1; r <= kReels; ++r)
        EXPECT_EQ(S().Strips[static_cast<size_t>(r)].Stop, strips[static_cast<size_t>(r)].Stop) << "the reels come back as they were";
    EXPECT_EQ(S().Credits, 100000) << "the owner's board pays nothing";
    form->FormKeyDown(Qt::Key_Space, false, false, false);
    EXPECT_EQ(S().GamesPlayed, games + 1) << "play goes on";
}

TEST_F(LinkedBoardApp, WhenTheCountdownRunsOutThePlatesPeelBackByThemselvesUntilSixShow) {
    StartAsOwner();
    S().FeatureTimerSeconds = 3;
    S().UltrafastMode = 1;
    form->MenuOwner(MenuItem::GenerateGrandpot);
    ASSERT_TRUE(Board().Open());
    EXPECT_EQ(S().UltrafastMode, 1) << "ultrafast play comes back once the board is dealt";
    EXPECT_EQ(form->Screen().Panels.BoardCountdown.Text, " 3 ");
    host.AdvanceMs(1000);
    host.Pump();
    EXPECT_EQ(form->Screen().Panels.BoardCountdown.Text, " 2 ");
    for (int i = 0; i < 10 && Board().Open(); ++i) {
        host.AdvanceMs(1000);
        host.Pump();
    }
    EXPECT_FALSE(Board().Open());
    EXPECT_EQ(Board().Found()[2], kBoardMatch);
    EXPECT_FALSE(Service().WonPending);
    EXPECT_FALSE(S().LinkedBoardActive);
}

// Switched on: a win the service announced is played before the next game, a click on
// the reels does not reach the gamble meanwhile, and the board pays the amount.
TEST_F(LinkedBoardApp, AnAnnouncedWinIsPlayedBeforeTheNextGameAndPaid) {
    StartAsOwner();
    BBTestSeam::Enable(Service());
    S().PlayLinkedJackpots = true;
    Service().WonPending = true;
    Service().WonJackpot = 3;
    Service().WonAmount = 12.5;   // dollars: 625 credits of 2 cents
    const int games = S().GamesPlayed;
    form->FormKeyDown(Qt::Key_Space, false, false, false);
    EXPECT_EQ(S().GamesPlayed, games) << "the board comes first";
    ASSERT_TRUE(Board().Open());
    EXPECT_EQ(CellsOf(3).size() >= 6, true);
    for (int cell : CellsOf(3))
        if (Board().Open()) Pick(cell);
    EXPECT_FALSE(Board().Open());
    EXPECT_EQ(S().Credits, 100000 + 625);
    EXPECT_EQ(Service().WonAmount, 0);
    EXPECT_FALSE(Service().WonPending);
}


// The game cycle's own way: a win that comes in during a game (autoplay asks the cycle
// directly) opens the board when that game ends; autoplay goes on once it is played.
TEST_F(LinkedBoardApp, TheEndOfAGameOpensTheBoardOfAWinThatCameInMeanwhile) {
    StartAsOwner();
    BBTestSeam::Enable(Service());
    S().PlayLinkedJackpots = true;
    S().UltrafastMode = 1;
    Service().WonPending = true;
    Service().WonJackpot = 0;
    Service().WonAmount = 1;
    form->FormKeyPress('A');   // autoplay: its first game ends with the board
    ASSERT_TRUE(Board().Open());
    EXPECT_EQ(Service().WonJackpot, 0);
    EXPECT_FALSE(S().AutoplayOn) << "autoplay waits for the board";
    EXPECT_TRUE(Service().AutoplayWasOn);
    const int games = S().GamesPlayed;
    for (int cell : CellsOf(0))
        if (Board().Open()) Pick(cell);
    ASSERT_FALSE(Board().Open());
    EXPECT_FALSE(Service().AutoplayWasOn);
    // Autoplay takes up again from the event loop, until the player stops it.
    host.ScheduleCall(host.Ticks() + 3000, [this] { form->FormKeyPress('A'); });
    host.Pump();
    EXPECT_FALSE(S().AutoplayOn);
    EXPECT_GT(S().GamesPlayed, games);
}

// Switched on against the reference server: the first poll shows the meters panel, and
// the meters take the amounts the server sent, written "$" and two decimals.
TEST_F(LinkedBoardApp, ThePolledAmountsReachTheMetersPanel) {
    JackpotServerRig server;
    setenv("TRESMONT_RANKING_URL", server.Url().c_str(), 1);
    StartAsOwner();
    unsetenv("TRESMONT_RANKING_URL");
    BBTestSeam::Enable(Service());
    S().PlayLinkedJackpots = true;
    S().UltrafastMode = 1;
    form->FormKeyDown(Qt::Key_Space, false, false, false);
    LinkedJackpotPanels& panels = *form->LinkedPanels();
    for (int i = 0; i < 400 && Service().PollCount < 2; ++i) {
        while (Service().PollRunning) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            host.Pump();
        }
        host.AdvanceMs(90);
        host.Pump();
    }
    ASSERT_GE(Service().PollCount, 2);
    EXPECT_TRUE(panels.MetersShown());
    EXPECT_FALSE(panels.LampLit());
    const auto amounts = server.pool.Amounts();
    for (size_t i = 0; i < 4; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "$%-.2f", Service().MeterShown[i]);
        EXPECT_EQ(panels.MeterTexts()[i], text);
        EXPECT_GE(Service().MeterTarget[i], rankd::JackpotPool::kSeed[i]);
        EXPECT_LE(Service().MeterTarget[i], amounts[i]);
    }
}

}  // namespace
}  // namespace tresmont::testing
