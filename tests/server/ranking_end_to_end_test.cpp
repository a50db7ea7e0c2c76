// The game's submission against the real ranking server on a loopback socket.
#include <gtest/gtest.h>

#include <memory>

#include "records/high_scores.h"
#include "records/ranking_protocol.h"
#include "tests/records/high_score_hooks.h"
#include "tests/server/ranking_rig.h"

namespace tresmont {
namespace {

using testing::RecordingHighScoreHooks;
using testing::ServerRig;
using testing::TempFolder;

// A game with a best win, pointed at a server.
struct Game {
    // THighScores is built in the constructor body from the state, store, common data and hooks
    // declared above it; hs is declared last, so it is destroyed before the objects it was given.
    TempFolder dir;
    SettingsStore store{dir / "store"};
    TCommonData common{store};
    MachineState s;
    RecordingHighScoreHooks hooks;
    std::unique_ptr<THighScores> hs;

    // Points the loaded identity at the test server under the given player code and saves reply
    // pages into the temporary folder; the one-second timeouts bound the hanging-server case.
    explicit Game(const std::string& url, const std::string& player = "TRPLAYER") {
        hs = std::make_unique<THighScores>(s, store, common, dir / "h3.txt", hooks);
        hs->Identity = RankingIdentity::Load(store);
        hs->Identity.ServerUrl = url;
        hs->Identity.PlayerCode = player;
        hs->ReplyFolder = dir.Path();
        hs->ConnectTimeoutMs = 1000;
        hs->TotalTimeoutMs = 1000;
    }
    // After CHS takes amount as the best win, the hooks are cleared so each test sees only what
    // SSW plays and shows.
    void Win(double amount) {
        s.Win = amount;
        hs->CHS();
        hooks.Events.clear();
        hooks.Messages.clear();
    }
    bool Played(const std::string& e) const { return hooks.Has(e); }
};

// The first submission of the period takes a top place: the wow voice plays, the accepted page
// shows, the pending flag clears and the reply is saved as myhs.htm. Sending the same win again is
// rejected, and the server still counts one player.
TEST(RankingEndToEnd, AcceptedThenAlreadyBeen) {
    ServerRig server;
    Game game(server.Url());
    game.Win(5000);
    game.hs->SSW();
    EXPECT_TRUE(game.Played("voice voice\\wow.ogg"));   // first of the period: a top place
    ASSERT_EQ(game.hooks.Pages.size(), 1u);
    EXPECT_NE(game.hooks.Pages[0].find("has been accepted"), std::string::npos);
    EXPECT_TRUE(game.hooks.Messages.empty());
    EXPECT_FALSE(game.common.HighScorePending);
    EXPECT_TRUE(std::filesystem::exists(game.dir / "myhs.htm"));

    game.hs->SSW();
    EXPECT_TRUE(game.Played("wave Rejected"));
    ASSERT_EQ(game.hooks.Messages.size(), 1u);
    EXPECT_NE(game.hooks.Messages[0].find("already been"), std::string::npos);
    EXPECT_EQ(server.store.Players(1), 1);
}

TEST(RankingEndToEnd, BelowTheTopPlacesIsAcceptedWithoutTheMark) {
    ServerRig server;
    // Ten stronger scores go straight into the server's store, so 5000 lands in place 11 and is
    // accepted without the wow voice.
    for (int i = 0; i < 10; ++i) {
        rankd::ScoreRow row;
        row.Player = "leader" + std::to_string(i);
        row.Score = 100000 + i;
        server.store.Submit(1, row);
    }
    Game game(server.Url());
    game.Win(5000);
    game.hs->SSW();
    EXPECT_TRUE(game.Played("voice hs-accepted.ogg"));
    EXPECT_FALSE(game.Played("voice voice\\wow.ogg"));
    EXPECT_EQ(server.store.Place(1, "TRPLAYER"), 11);
}

// The server has moved on to period 2 while the game still submits for period 1; the reply hands
// over the new number and name, BestWin is reset to 0 and the server stores nothing.
TEST(RankingEndToEnd, APeriodChangeResetsTheBestWin) {
    ServerRig server;
    server.store.NewPeriod("Spring 2027");
    Game game(server.Url());
    game.Win(5000);
    game.hs->SSW();
    EXPECT_EQ(game.hs->TokenNumber, 2);
    EXPECT_EQ(game.hs->TokenText, "Spring 2027");
    EXPECT_EQ(game.s.BestWin, 0);
    ASSERT_EQ(game.hooks.Messages.size(), 1u);
    EXPECT_EQ(game.hooks.Messages[0].rfind("The Highscores have been reset", 0), 0u);
    EXPECT_FALSE(game.Played("voice hs-accepted.ogg"));
    EXPECT_FALSE(game.Played("voice voice\\wow.ogg"));
    EXPECT_EQ(server.store.Players(2), 0);

    // The next best win belongs to the new period and is taken.
    game.Win(6000);
    // The new best win is stamped with period 2 and goes in as first place there.
    EXPECT_EQ(game.s.BestWinEpoch, 2);
    game.hs->SSW();
    EXPECT_EQ(server.store.Place(2, "TRPLAYER"), 1);
}

// Ampersands, spaces and equals signs must survive the request encoding; the row must also arrive
// verified and tagged with the game's network name.
TEST(RankingEndToEnd, APlayerCodeWithAmpersandsAndSpacesArrivesIntact) {
    ServerRig server;
    const std::string player = "Ann & Bob =1 &&x";
    Game game(server.Url(), player);
    game.Win(2500);
    game.hs->SSW();
    const auto rows = server.store.Ranking(1, 10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Player, player);
    EXPECT_EQ(rows[0].Score, 2500);
    EXPECT_TRUE(rows[0].Verified);
    EXPECT_EQ(rows[0].Network, game.hs->Identity.NetworkName);
}

struct DeadCase {
    const char* name;
    // The URL is built when the case runs, so the closed port is looked up at that point.
    std::function<std::string()> url;
};

// Whether nothing listens or the server accepts and stays silent, the send fails with the
// could-not-be-reached message, the win stays pending, sending stays enabled and BestWin keeps
// 5000.
TEST(RankingEndToEnd, ADeadOrHangingServerIsNoSuccess) {
    testing::SilentListener hanging;
    const std::vector<DeadCase> cases = {
        {"nobody listens", [] { return "http://127.0.0.1:" + std::to_string(testing::ClosedPort()); }},
        {"the server never answers", [&] { return "http://127.0.0.1:" + std::to_string(hanging.port); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(c.url());
        game.Win(5000);
        game.hs->SSW();
        EXPECT_FALSE(game.Played("voice hs-accepted.ogg"));
        EXPECT_FALSE(game.Played("voice voice\\wow.ogg"));
        ASSERT_EQ(game.hooks.Messages.size(), 1u);
        EXPECT_EQ(game.hooks.Messages[0].rfind("Your highscore was not sent: the ranking server could not be reached", 0),
                  0u)
            << game.hooks.Messages[0];
        EXPECT_TRUE(game.common.HighScorePending);
        EXPECT_TRUE(game.hs->SendEnabled());
        EXPECT_EQ(game.s.BestWin, 5000);
    }
}

}  // namespace
}  // namespace tresmont
