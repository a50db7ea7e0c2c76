/*
 * Tests THighScores: the top-ten table of wins kept in a 160-byte file, the best win with its
 * check value and period, the period token in the settings store, and sending the best win to a
 * ranking server and handling its reply. Rig builds one game's state over a temporary folder and
 * store. It sets a fixed clock, a player identity and a Send function that records each request
 * and returns a chosen reply, so no network is used. Start rebuilds the object over what is
 * stored, acting as a game restart, and the recording hooks let tests compare the exact sequence
 * of calls into the game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/rng.h"
#include "records/file_names.h"
#include "records/high_scores.h"
#include "records/profile_store.h"
#include "records/ranking_protocol.h"
#include "tests/records/high_score_hooks.h"
#include "tests/support/temp_folder.h"

namespace tresmont {
namespace {

using testing::RecordingHighScoreHooks;
using testing::TempFolder;

// A game's high scores on a store and a folder of their own; `today` is the date of
// every win recorded.
struct Rig {
    TempFolder dir;
    SettingsStore store{dir / "store"};
    TCommonData common{store};
    MachineState s;
    RecordingHighScoreHooks hooks;
    std::unique_ptr<THighScores> hs;
    // The date returned by Today, and so the date of every win entered.
    double today = 46000;
    std::vector<HttpRequest> sent;
    // Returned by every Send call; tests set it before sending.
    HttpReply reply;

    Rig() { Start(); }
    std::filesystem::path TableFile() const { return dir / "h3.txt"; }
    // A start of the game: the object made anew over what is stored.
    void Start() {
        // The old object is destroyed first, so it is gone before the new one reads the same store
        // and file.
        hs.reset();
        hs = std::make_unique<THighScores>(s, store, common, TableFile(), hooks);
        hs->Today = [this] { return today; };
        hs->ReplyFolder = dir.Path();
        hs->Identity.PlayerCode = "TRPLAYER";
        hs->Identity.Installation = 4321;
        hs->Identity.MachineNumber = "123456";
        hs->Identity.NetworkName = "vaultbox";
        hs->Identity.ServerUrl = "http://ranking.invalid";
        // Each request is kept in sent, and the preset reply is returned.
        hs->Send = [this](const HttpRequest& r) {
            sent.push_back(r);
            return reply;
        };
    }
    std::vector<double> Values() const {
        std::vector<double> v;
        for (const auto& e : hs->Entries) v.push_back(e.Value);
        return v;
    }
    // Looks only at the first request; "(absent)" when the key is not in it.
    std::string Field(const std::string& key) const {
        for (const auto& [k, v] : sent.at(0).query)
            if (k == key) return v;
        return "(absent)";
    }
};

// The table always has ten places, and empty places hold 0.
std::vector<double> Padded(std::vector<double> v) {
    v.resize(10, 0);
    return v;
}

struct InsertCase {
    const char* name;
    std::vector<double> before;
    double win;
    bool feature;
    std::vector<double> after;
    int insertedAt;   // 1-based, 0: nothing changed
};

// An equal win goes below the one already there; the entered win gets today's date.
TEST(HighScores, InsertWinKeepsTheTenLargestWinsWithTiesBelow) {
    const std::vector<InsertCase> cases = {
        {"first win into an empty table", {}, 250, false, {250}, 1},
        {"an equal win goes below", {250}, 250, false, {250, 250}, 2},
        {"a larger win goes on top", {250, 100}, 300, false, {300, 250, 100}, 1},
        {"between two", {300, 100}, 200, false, {300, 200, 100}, 2},
        {"an eleventh smaller win changes nothing",
         {1000, 900, 800, 700, 600, 500, 400, 300, 200, 150}, 100, false,
         {1000, 900, 800, 700, 600, 500, 400, 300, 200, 150}, 0},
        {"a win into a full table drops the tenth",
         {1000, 900, 800, 700, 600, 500, 400, 300, 200, 150}, 650, false,
         {1000, 900, 800, 700, 650, 600, 500, 400, 300, 200}, 5},
        {"nothing during a feature", {250}, 5000, true, {250}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // Entries are set directly, which writes no file, so the file exists only if InsertWin
        // wrote it.
        for (size_t i = 0; i < c.before.size(); ++i) rig.hs->Entries[i] = {c.before[i], 1};
        rig.s.FreeGamesActive = c.feature;
        rig.hs->InsertWin(c.win);
        EXPECT_EQ(rig.Values(), Padded(c.after));
        if (c.insertedAt > 0) {
            EXPECT_EQ(rig.hs->Entries[static_cast<size_t>(c.insertedAt - 1)].Date, rig.today);
            // Any change writes the whole ten-place table: 160 bytes.
            EXPECT_EQ(std::filesystem::file_size(rig.TableFile()), 160u);
        } else {
            // When nothing changes, nothing is written.
            EXPECT_FALSE(std::filesystem::exists(rig.TableFile()));
        }
    }
}

TEST(HighScores, TheTableSurvivesARestartAndGarbageFiles) {
    Rig rig;
    rig.hs->InsertWin(250);
    rig.today += 1;
    rig.hs->InsertWin(250);
    rig.hs->InsertWin(1e14);   // a feature jackpot round's size, kept exactly
    rig.Start();
    EXPECT_EQ(rig.Values(), Padded({1e14, 250, 250}));
    // The first 250 keeps its earlier date, and the equal win entered a day later sits below it.
    EXPECT_EQ(rig.hs->Entries[1].Date, 46000);
    EXPECT_EQ(rig.hs->Entries[2].Date, 46001);

    // A short file gives its whole records; garbage values read as empty places.
    std::vector<char> bytes(40, '\xFF');
    std::ofstream(rig.TableFile(), std::ios::binary | std::ios::trunc).write(bytes.data(), 40);
    rig.Start();
    EXPECT_EQ(rig.Values(), Padded({}));
}

struct ChsCase {
    const char* name;
    double bestBefore;
    double win;
    bool feature;
    int freeGamesLeft;
    // Whether CHS should make this win the new best win.
    bool newBest;
    bool inTable;
    bool voice;
};

TEST(HighScores, CHSRecordsTheWinAndANewBestWin) {
    const std::vector<ChsCase> cases = {
        {"a better win", 100, 250.7, false, 0, true, true, false},
        {"an equal win is no new best", 250, 250, false, 0, false, true, false},
        {"a smaller win enters only the table", 5000, 250, false, 0, false, true, false},
        {"a win during a feature still becomes the best win", 100, 9000, true, 0, true, false, false},
        {"a big win calls out", 100, 600000, false, 0, true, true, true},
        {"not while free games remain", 100, 600000, true, 3, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.s.BestWin = c.bestBefore;
        rig.s.BetPerLine = 40;
        rig.s.Win = c.win;
        rig.s.FreeGamesActive = c.feature;
        rig.s.FreeGamesLeft = c.freeGamesLeft;
        rig.hs->TokenNumber = 3;
        rig.hs->TokenText = "Summer";
        rig.hs->CHS();
        // CHS cuts the win to a whole number: 250.7 becomes 250 on the meter and everywhere else.
        const double whole = std::trunc(c.win);
        EXPECT_EQ(rig.s.Win, whole);
        // A win during a feature stays out of the table but can still become the best win.
        EXPECT_EQ(rig.hs->Entries[0].Value, c.inTable ? whole : 0);
        EXPECT_EQ(rig.s.BestWin, c.newBest ? whole : c.bestBefore);
        EXPECT_EQ(rig.common.HighScorePending, c.newBest);
        EXPECT_EQ(rig.hooks.Has("H shown"), c.newBest);
        // Only the 600000 win outside free games calls out; 9000 does not, and neither does a big
        // win while free games remain.
        EXPECT_EQ(rig.hooks.Has("voice voice\\newhighscore.ogg"), c.voice);
        if (c.newBest) {
            // The check is the MD5 hex of the whole win's text followed by the salt: 32 hex
            // characters.
            EXPECT_EQ(rig.s.BestWinCheck, ranking::Md5Hex(WholeText(whole) + std::string(ranking::kBestWinSalt)));
            EXPECT_EQ(rig.s.BestWinCheck.size(), 32u);
            // A new best win also keeps the bet per line and the current period's number and text.
            EXPECT_EQ(rig.s.BestWinBetPerLine, 40);
            EXPECT_EQ(rig.s.BestWinEpoch, 3);
            EXPECT_EQ(rig.s.BestWinEpochText, "Summer");
            // The pending flag is stored with the display preferences.
            EXPECT_TRUE(TCommonData(rig.store).HighScorePending);
        }
    }
}

TEST(HighScores, TheAutoplayCutOffFollowsTheBestWinWhenAsked) {
    Rig rig;
    rig.s.AutoCutoffFollowsBest = 1;
    rig.s.AutoplayOn = true;
    rig.s.BestWin = 100;
    rig.s.Win = 7000;
    // With AutoCutoffFollowsBest set, a new best win of 7000 becomes the autoplay cut-off,
    // autoplay is turned off, and the profile is saved.
    rig.hs->CHS();
    EXPECT_EQ(rig.s.AutoplayCutoff, 7000);
    EXPECT_FALSE(rig.s.AutoplayOn);
    EXPECT_TRUE(rig.hooks.Has("autoplay off"));
    EXPECT_TRUE(rig.hooks.Has("save"));
}

TEST(HighScores, TheTokenRecordIsNinetyTwoBytesAtItsOffsets) {
    // Building the object writes the initial token record into the store.
    Rig rig;
    const auto stored = rig.store.ReadValue(names::kStoreKey, names::kHighScoreTokenValue);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 92u);
    EXPECT_EQ((*stored)[0], 1);
    EXPECT_EQ((*stored)[4], 38);   // the initial token text's length
    EXPECT_EQ(std::string(stored->begin() + 5, stored->begin() + 43), "{681DA11E-9B5F-4E9B-ACB1-672508CC5800}");
    EXPECT_EQ((*stored)[50], 32);
    // The record ends with nine zero bytes.
    for (size_t i = 83; i < 92; ++i) EXPECT_EQ((*stored)[i], 0) << i;
}

TEST(HighScores, AnOlderPeriodEmptiesTheBestWinAtStartAndTheNextStartRaisesItTo100) {
    TempFolder dir;
    SettingsStore store(dir / "store");
    TCommonData common(store);
    RecordingHighScoreHooks hooks;
    FastRng rng(7);
    const auto table = dir / "h3.txt";
    // One game start: load the profile, route the high scores' save requests to the profile, build
    // the high scores and return the token number they found.
    auto start = [&](MachineState& s) {
        ProfileStore profile(s, rng, store, dir.Path());
        profile.LoadPlayerProfile();
        hooks.OnSave = [&] { profile.SPP(); };
        THighScores hs(s, store, common, table, hooks);
        hooks.OnSave = nullptr;
        return hs.TokenNumber;
    };
    {
        MachineState s;
        start(s);
        s.BestWin = 5000;
        s.BestWinEpoch = 3;
        s.BestWinEpochText = "Spring";
        s.Carried7387 = "cleared with the best win";
        // Saves a best win of 5000 made in period 3.
        ProfileStore(s, rng, store, dir.Path()).SPP();
    }
    {
        // Another game of the family saw period 4.
        MachineState s;
        // A second object writes token 4 to the shared store.
        THighScores other(s, store, common, table, hooks);
        other.TokenNumber = 4;
        other.WriteToken();
    }
    MachineState second;
    // At start, token 4 is newer than the best win's period 3, so the best win and every field
    // tied to it are emptied.
    EXPECT_EQ(start(second), 4);
    EXPECT_EQ(second.BestWin, 0);
    EXPECT_EQ(second.BestWinEpoch, 0);
    EXPECT_EQ(second.BestWinEpochText, "");
    EXPECT_EQ(second.Carried7387, "");
    // The profile load of the following start raises it (the period check then empties
    // it again until a best win of the new period is made).
    MachineState third;
    ProfileStore(third, rng, store, dir.Path()).LoadPlayerProfile();
    EXPECT_EQ(third.BestWin, 100);
}

TEST(HighScores, AStartInTheSamePeriodKeepsTheBestWin) {
    Rig rig;
    rig.s.BestWin = 5000;
    rig.s.BestWinEpoch = 1;
    rig.Start();
    EXPECT_EQ(rig.s.BestWin, 5000);
    // A start in the same period still saves the profile.
    EXPECT_TRUE(rig.hooks.Has("save"));
}

struct ReplyCase {
    const char* name;
    std::string reply;
    std::vector<std::string> events;
    std::string message;   // the start of the one message shown, empty: none
};

// A leading '-' marks a page for the response window. "Parse error" or a bare html page counts as
// a server fault, and other text is information. A period change with a number is shown and saved;
// without a number it is only shown.
TEST(HighScores, HandleReplyTellsThePlayerWhatTheServerSaid) {
    const std::string reset =
        "The Highscores have been reset since your last highscore entry, your saved scores will now be reset.";
    const std::vector<ReplyCase> cases = {
        {"a page for the response window", "-<html>accepted</html>", {}, ""},
        {"a plain text", "Your score of 250 has already been entered.", {"information"}, "Your score of 250"},
        {"a server fault", "Parse error: syntax error in ranking.php", {"error"}, "Highscores server error"},
        {"an html fault", "<html>500</html>", {"error"}, "Highscores server error"},
        {"a period change", "TOKENUPDATE:7*Spring 2027", {"information", "save"}, reset},
        {"a period change without its number", "TOKENUPDATE:*Spring", {"information"}, reset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // Events from construction are cleared so that only the reply's events are compared.
        rig.hooks.Events.clear();
        rig.hs->HandleReply(c.reply);
        EXPECT_EQ(rig.hooks.Events, c.events);
        if (c.message.empty()) {
            EXPECT_TRUE(rig.hooks.Messages.empty());
        } else {
            ASSERT_EQ(rig.hooks.Messages.size(), 1u);
            // rfind at position 0 checks that the message starts with the expected text.
            EXPECT_EQ(rig.hooks.Messages[0].rfind(c.message, 0), 0u);
        }
    }
}

TEST(HighScores, TokenUpdateDropsTwelveCharactersAndResetsTheBestWin) {
    Rig rig;
    rig.s.BestWin = 90000;
    rig.s.BestWinEpoch = 1;
    // "TOKENUPDATE#" is twelve characters, so the character after TOKENUPDATE is not checked. The
    // number runs up to the first '*', and everything after it, later '*' included, becomes the
    // token text.
    rig.hs->HandleReply("TOKENUPDATE#7*Spring 2027 * second star");
    EXPECT_EQ(rig.hs->TokenNumber, 7);
    EXPECT_EQ(rig.hs->TokenText, "Spring 2027 * second star");
    EXPECT_EQ(rig.s.BestWin, 0);
    // After a restart the same number and text come back, so the reply was stored.
    rig.Start();   // the record was stored
    EXPECT_EQ(rig.hs->TokenNumber, 7);
    EXPECT_EQ(rig.hs->TokenText, "Spring 2027 * second star");
}

TEST(HighScores, SSWRefusesWhileAGameRunsAndWithoutAScore) {
    Rig rig;
    rig.s.BestWin = 5000;
    rig.s.GameInProgress = true;
    rig.hs->SSW();
    EXPECT_EQ(rig.hooks.Messages, std::vector<std::string>{"Please wait until game is finished before sending highscores."});
    rig.s.GameInProgress = false;
    rig.s.BestWin = 0;
    rig.hooks.Messages.clear();
    rig.hs->SSW();
    EXPECT_EQ(rig.hooks.Messages, std::vector<std::string>{"Please try again when you have a highscore greater than zero."});
    EXPECT_TRUE(rig.sent.empty());
    // After a refusal, the send controls stay enabled.
    EXPECT_TRUE(rig.hs->SendEnabled());
}

TEST(HighScores, TheSubmissionCarriesItsFieldsInOrderEncoded) {
    Rig rig;
    rig.hs->Identity.PlayerCode = "Ann & Bob =1";
    rig.s.Win = 2500;
    rig.s.BetPerLine = 2000;
    rig.s.GamesPlayed = 77;
    // CHS makes 2500 the best win and sets its check value before sending.
    rig.hs->CHS();
    rig.reply = HttpReply{true, 200, "-<html>ok</html>", ""};
    rig.hs->SSW();
    ASSERT_EQ(rig.sent.size(), 1u);
    const HttpRequest& r = rig.sent[0];
    std::vector<std::string> keys;
    for (const auto& f : r.query) keys.push_back(f.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"GRC", "S", "GT", "RC", "GV", "SC", "BET", "GP", "H", "TV", "GC", "N",
                                              "SP", "C5"}));
    EXPECT_EQ(rig.Field("S"), "2500");
    EXPECT_EQ(rig.Field("BET"), "0");   // above 1000
    // SC is SubmissionCheck over the player code and the score text.
    EXPECT_EQ(rig.Field("SC"), ranking::SubmissionCheck("Ann & Bob =1", "2500"));
    // C5 is "OK" followed by the best-win check while the best win matches its check.
    EXPECT_EQ(rig.Field("C5"), "OK" + rig.s.BestWinCheck);
    EXPECT_EQ(r.user, "trmr");
    const std::string url = RequestUrl(r);
    // Values are percent-encoded, and fields are joined by "&&".
    EXPECT_EQ(url.rfind("http://ranking.invalid/vudezuz/raddhighscore4.php?GRC=Ann%20%26%20Bob%20%3D1&&S=2500&&GT=38&&", 0),
              0u)
        << url;
}

// A stored server address may end in slashes (the ranking fuzz target found one): the
// path follows the address once and the query still follows the path.
TEST(HighScores, AServerAddressEndingInASlashSendsTheSamePath) {
    Rig rig;
    rig.hs->Identity.ServerUrl = "http://ranking.invalid//";
    rig.s.Win = 2500;
    rig.hs->CHS();
    rig.reply = HttpReply{true, 200, "-<html>ok</html>", ""};
    rig.hs->SSW();
    ASSERT_EQ(rig.sent.size(), 1u);
    EXPECT_EQ(RequestUrl(rig.sent[0]).rfind("http://ranking.invalid/vudezuz/raddhighscore4.php?GRC=", 0), 0u)
        << RequestUrl(rig.sent[0]);
}

TEST(HighScores, AnEditedBestWinIsSentMarked) {
    Rig rig;
    rig.s.Win = 2500;
    rig.hs->CHS();
    // The best win no longer matches the check made by CHS.
    rig.s.BestWin = 2600;   // changed behind the game's back
    rig.reply = HttpReply{true, 200, "-<html>ok</html>", ""};
    rig.hs->SSW();
    // The edited value is still sent, but C5 becomes "CSI" instead of "OK" plus the check.
    EXPECT_EQ(rig.Field("S"), "2600");
    EXPECT_EQ(rig.Field("C5"), "CSI");
}

struct SendCase {
    const char* name;
    HttpReply reply;
    std::vector<std::string> events;   // from the request on
    bool pendingAfter;
};

TEST(HighScores, SSWPlaysAndShowsTheOutcome) {
    const std::vector<SendCase> cases = {
        {"accepted", {true, 200, "-<html>accepted</html>", ""}, {"voice hs-accepted.ogg", "response", "H hidden", "send on"},
         false},
        {"a top place", {true, 200, "-*<html>first</html>", ""}, {"voice voice\\wow.ogg", "response", "H hidden", "send on"},
         false},
        {"already been", {true, 200, "This score has already been entered.", ""},
         {"wave Rejected", "information", "H hidden", "send on"}, false},
        {"no server", {false, 0, "", "Could not connect to server"}, {"H shown", "error", "send on"}, true},
        {"a refusal", {true, 403, "The check value does not match.", ""}, {"H shown", "error", "send on"}, true},
        {"an empty reply", {true, 200, "", ""}, {"H shown", "error", "send on"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // The page file is removed first, because its presence after sending is checked.
        std::filesystem::remove(rig.dir / "myhs.htm");
        rig.s.Win = 2500;
        rig.hs->CHS();
        rig.hooks.Events.clear();
        rig.reply = c.reply;
        rig.hs->SSW();
        // Every send starts by turning the send controls off and playing the transmitting wave.
        std::vector<std::string> expected = {"send off", "wave Transmitting"};
        expected.insert(expected.end(), c.events.begin(), c.events.end());
        EXPECT_EQ(rig.hooks.Events, expected);
        // The pending flag is cleared only when the server answered with a page or a text.
        EXPECT_EQ(rig.common.HighScorePending, c.pendingAfter);
        EXPECT_EQ(rig.s.BestWin, 2500);
        EXPECT_EQ(rig.s.Win, 2500);   // the win on the meter is still the player's
        // The page file exists only after a send that was not left pending.
        EXPECT_EQ(std::filesystem::exists(rig.dir / "myhs.htm"), !c.pendingAfter);
        if (c.pendingAfter) {
            ASSERT_EQ(rig.hooks.Messages.size(), 1u);
            EXPECT_EQ(rig.hooks.Messages[0].rfind("Your highscore was not sent: ", 0), 0u) << rig.hooks.Messages[0];
        }
    }
}

TEST(HighScores, TheTopTenScreenNotesTheLastWinAndClosesOnce) {
    Rig rig;
    rig.s.Win = 250;
    rig.hs->ShowTopTen();
    EXPECT_TRUE(rig.hs->ScreenShown);
    // The first close restores the screen and returns true; a second close does nothing and
    // returns false.
    EXPECT_TRUE(rig.hs->CloseTopTen());
    EXPECT_FALSE(rig.hs->CloseTopTen());
    EXPECT_EQ(rig.hooks.Events, (std::vector<std::string>{"top ten 250", "restored"}));
    rig.s.FreeGamesActive = true;
    // During free games the top-ten screen is not shown.
    rig.hs->ShowTopTen();
    EXPECT_FALSE(rig.hs->ScreenShown);
}

}  // namespace
}  // namespace tresmont
