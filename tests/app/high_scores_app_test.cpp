// The high scores as the program wires them: the evaluation's best-win check, the
// top-10 screen from the key and its closing click, and F5's submission.
#include <QImage>
#include <Qt>

#include "gamble/gamble.h"
#include "records/high_scores.h"
#include "tests/support/app_fixture.h"

namespace tresmont::testing {
namespace {

using HighScoresApp = AppFixture;

// Plays paid games until one wins, then expects that win at the top of the table both in the
// running form and in a form created afresh from the same store.
TEST_F(HighScoresApp, AWonGameEntersTheTableAndSurvivesARestart) {
    StartPlaying();
    S().Credits = 100000;
    double won = 0;
    // Plain paid games: a feature's win is entered its own way.
    S().FeaturesDisallowed = 1;
    // Stops at the first game with a nonzero win, or after 400 games; the 100000 credits set above
    // pay for them.
    for (int i = 0; i < 400 && won == 0; ++i) {
        // Set again before every key press rather than once, so each game runs in ultrafast mode
        // whatever the previous one left behind.
        S().UltrafastMode = 1;
        form->FormKeyDown(Qt::Key_Space, false, false, false);
        won = S().Win;
    }
    ASSERT_GT(won, 0);
    EXPECT_EQ(form->HighScores().Entries[0].Value, won);
    // Only a win above 100 is expected to become the best win, show window "H" and leave a
    // submission pending; a smaller win still goes into the table.
    if (won > 100) {
        EXPECT_EQ(S().BestWin, won);
        EXPECT_TRUE(window.visible["H"]);
        EXPECT_TRUE(form->Common().HighScorePending);
    }
    // Closing and dropping the form before Create means the second check reads the table the new
    // form loaded, not the one still held in memory.
    form->FormClose();
    form.reset();
    ASSERT_TRUE(Create());
    EXPECT_EQ(form->HighScores().Entries[0].Value, won);
}

TEST_F(HighScoresApp, TheTableCoversTheGameAndItsCloseBringsTheGameBack) {
    FreshStore(false);
    ASSERT_TRUE(Create({}, 1024, 768, true));
    form->PlayGreeting();
    form->DXDrawMouseDown(640, 250);   // PLAY
    ASSERT_TRUE(form->PlayStarted());
    const QImage game = form->Screen().ComposeImage();
    // 'z' opens the table over the game screen that was just composed.
    form->FormKeyPress('z');
    const QImage table = form->Screen().ComposeImage();
    // A click anywhere on the table closes it and the game screen is drawn again.
    form->DXDrawMouseDown(500, 400);
    const QImage back = form->Screen().ComposeImage();
    // The middle of the reels and the title above them.
    for (const QPoint p : {QPoint(400, 330), QPoint(400, 40)}) {
        EXPECT_NE(table.pixel(p), game.pixel(p)) << p.x() << "," << p.y();
        EXPECT_EQ(back.pixel(p), game.pixel(p)) << p.x() << "," << p.y();
    }
}

TEST_F(HighScoresApp, AWonDoubleUpIsChecked) {
    StartPlaying();
    bool won = false;
    // Red can lose, so this retries up to 40 times; each try resets Win to 100000 and GambleActive
    // to false so the GAMBLE button is taken again, and a win doubles 100000 to 200000.
    for (int tries = 0; tries < 40 && !won; ++tries) {
        S().GambleActive = false;
        S().Win = 100000;
        form->DXDrawMouseDown(384, 560);   // GAMBLE
        ASSERT_TRUE(form->Gamble().GambleScreenActive);
        form->DXDraw1MouseDown(180, 260);   // red
        won = S().Win == 200000;
        // After a loss the gamble screen may already be closed, so collect is clicked only while
        // it is still up.
        if (form->Gamble().GambleScreenActive) form->DXDraw1MouseDown(700, 540);   // collect
    }
    ASSERT_TRUE(won);
    EXPECT_EQ(S().BestWin, 200000);
    EXPECT_EQ(form->HighScores().Entries[0].Value, 200000);
}

TEST_F(HighScoresApp, ZShowsTheTableAndAClickClosesIt) {
    StartPlaying();
    form->FormKeyPress('z');
    ASSERT_TRUE(form->HighScoresShowing);
    // The space press must not start a game under the table, so GamesPlayed stays at the 1 that
    // StartPlaying left.
    form->FormKeyDown(Qt::Key_Space, false, false, false);   // no game under the table
    EXPECT_EQ(S().GamesPlayed, 1);
    form->DXDrawMouseDown(400, 300);
    EXPECT_FALSE(form->HighScoresShowing);
    EXPECT_FALSE(form->HighScores().ScreenShown);
    // While a game is in progress, 'z' is refused and the table does not open.
    S().GameInProgress = true;
    form->FormKeyPress('z');
    EXPECT_FALSE(form->HighScoresShowing);
}

TEST_F(HighScoresApp, F5SendsAndShowsTheReplyInTheResponseWindow) {
    StartPlaying();
    S().Win = 4000;
    // A win of 4000 leaves a submission pending, which F5 then sends.
    form->CheckHighScore();
    std::vector<HttpRequest> sent;
    // The reply is stubbed: each request is recorded and one fixed accepted reply comes back, so
    // nothing reaches a network.
    form->HighScores().Send = [&](const HttpRequest& r) {
        sent.push_back(r);
        return HttpReply{true, 200, "-<html>accepted</html>", ""};
    };
    form->FormKeyDown(Qt::Key_F5, false, false, false);
    ASSERT_EQ(sent.size(), 1u);
    // The reply text reaches the response window unchanged, with its leading marker still on it.
    EXPECT_EQ(window.responses, std::vector<std::string>{"-<html>accepted</html>"});
    // Once the reply is in, "H" is hidden but stays enabled, the pending flag is cleared and
    // myhs.htm is written to the store folder.
    EXPECT_FALSE(window.visible["H"]);
    EXPECT_TRUE(window.enabled["H"]);
    EXPECT_FALSE(form->Common().HighScorePending);
    EXPECT_TRUE(std::filesystem::exists(TestStoreFolder() / "myhs.htm"));
    EXPECT_EQ(S().Win, 4000);
}

}  // namespace
}  // namespace tresmont::testing
