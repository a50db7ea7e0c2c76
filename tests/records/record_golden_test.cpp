// The bytes every record of this folder writes, and what it makes of damaged bytes, as
// they were when the records moved onto the one reader and writer: fingerprints taken
// from the code before the move, so a byte that moves fails here.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <utility>

#include "records/common_data.h"
#include "records/game_definition.h"
#include "records/game_wh.h"
#include "records/high_scores.h"
#include "records/teledyne.h"
#include "tests/records/golden_bytes.h"
#include "tests/records/high_score_hooks.h"
#include "tests/records/record_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/scripted_rng.h"

namespace tresmont {
namespace {

using namespace testing;

// Prints the fingerprint so a deliberate change of a layout shows the new value.
void ExpectFingerprint(std::span<const uint8_t> bytes, uint64_t expected, const std::string& what) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(Fingerprint(bytes)));
    EXPECT_EQ(Fingerprint(bytes), expected) << what << ": " << bytes.size() << " bytes, fingerprint " << text;
}

MachineState Played() {
    MachineState s;
    s.CardHistory = "01239999999999";
    s.Bank = 4500;
    s.DoubleUpsWon = 3;
    s.DoubleUpsLost = 4;
    s.FeaturesWon = 2;
    s.GamesPlayed = 1234;
    s.PlayerNameShort = "Vault Keeper";
    s.Credits = 99999999999999;
    s.BetPerLine = 20;
    s.ReelSpeed = 5;
    s.LastFeatureGame = 1200;
    s.LifetimeBet = 618000;
    s.LifetimeNet = -12000;
    s.BestWin = 25000;
    s.BestWinCheck = "ab12";
    s.BestWinEpoch = 2;
    s.BestWinEpochText = "{TOKEN}";
    s.AutoplayCutoff = 3000;   // saved as the replacement
    s.ProgramPath = "tresmont";
    s.FeatureTimerSeconds = 30;
    s.PlayLinkedJackpots = true;
    return s;
}

TeleDyne FreshRecord() {
    ScriptedRng rng;
    int k = 0;
    // The fallback answers a draw of range n with (k*7) mod n for k = 0, 1, 2 and onward, so with
    // n = 10 the draws are 0, 7, 4, 1; the fresh record's bytes, and every fingerprint taken from
    // it, depend on this sequence.
    rng.SetFallback([&k](int32_t n) { return (k++ * 7) % n; });
    TeleDyne r;
    InitTeleDyne(r, rng);
    return r;
}

TEST(RecordGolden, Profile) {
    TeleDyne saved = FreshRecord();
    // The played state is written over a fresh record, so bytes the save does not set keep
    // FreshRecord's values.
    TransferGameToDyne(Played(), saved);
    ExpectFingerprint(saved.Bytes, 0xc51fb346654eb8beull, "a played profile");

    // Damaged records: what the load keeps of them, saved again.
    const std::pair<uint64_t, uint64_t> damage[] = {
        {1, 0x8401001ea7e5fdf0ull}, {2, 0x117f09b5e3a3b4ddull}, {3, 0xf8563dded6373c3dull}};
    for (const auto& [seed, expected] : damage) {
        TeleDyne damaged;
        // The expected fingerprints hold only while Garbage returns the same bytes for the same
        // arguments.
        damaged.Overlay(Garbage(kTeleDyneSize, seed));
        MachineState s;
        TransferDyneToGame(damaged, s);
        // Saving into a new fresh record instead of the damaged one makes the fingerprint show
        // only what the load kept.
        TeleDyne again = FreshRecord();
        TransferGameToDyne(s, again);
        ExpectFingerprint(again.Bytes, expected, "garbage " + std::to_string(seed));
        // The load's own fields, which the save writes as constants.
        EXPECT_EQ(s.ProfileVersion, damaged.Int32(dyne::kProfileVersionAt));
        EXPECT_EQ(s.StartCounter, damaged.Int32(dyne::kStartCounter));
    }
}

TEST(RecordGolden, CommonData) {
    TempFolder dir;
    SettingsStore store(dir / "store");
    TCommonData common(store);
    common.ShowWinsInDollars = false;
    // The name is longer than thirty characters, so the fingerprint covers how an overlong name is
    // encoded.
    common.PlayerName = "A player whose name is longer than thirty characters";
    common.Reserved33 = 0x33;
    common.AnimateSunDisk = true;
    common.HighScorePending = true;
    ExpectFingerprint(common.Encode(), 0x054bb5a70113c620ull, "common data");
    // Sizes 0, 1 and 2 share one fingerprint, so input that short decodes to the same record as
    // empty input.
    const std::pair<size_t, uint64_t> damage[] = {
        {0, 0x8cc74a2702505508ull},  {1, 0x8cc74a2702505508ull},  {2, 0x8cc74a2702505508ull},
        {9, 0x6c1db63b3a2e5146ull},  {33, 0x46f58a23ef45e912ull}, {41, 0x633a9081f059c614ull},
        {60, 0xe061d9c908a19cf1ull}};
    for (const auto& [size, expected] : damage) {
        // Resetting before each decode keeps fields a short input does not reach from carrying
        // values over from the previous round or the settings above.
        common.SetDefaults();
        common.Decode(Garbage(size, size));
        ExpectFingerprint(common.Encode(), expected, "garbage of " + std::to_string(size));
    }
}

struct HighScoreRig {
    TempFolder dir;
    SettingsStore store{dir / "store"};
    TCommonData common{store};
    MachineState s;
    RecordingHighScoreHooks hooks;
    std::filesystem::path TableFile() const { return dir / "h3.txt"; }
    std::unique_ptr<THighScores> Start() {
        auto hs = std::make_unique<THighScores>(s, store, common, TableFile(), hooks);
        // Today is fixed at 46000.0 so anything the high scores derive from the date is the same
        // on every run.
        hs->Today = [] { return 46000.0; };
        return hs;
    }
};

TEST(RecordGolden, HighScoreToken) {
    HighScoreRig rig;
    auto hs = rig.Start();
    ExpectFingerprint(hs->EncodeToken(), 0x71024bb074873c80ull, "the first token");
    hs->TokenNumber = -7;
    hs->TokenText = std::string(60, 'T');
    ExpectFingerprint(hs->EncodeToken(), 0xae7bc1db3f6086ddull, "a long token");
    // Sizes 0 and 3 give the fingerprint of the first token, so fewer than 4 bytes leaves a fresh
    // token as it was; from 4 bytes on the decode takes something.
    const std::pair<size_t, uint64_t> damage[] = {
        {0, 0x71024bb074873c80ull},  {3, 0x71024bb074873c80ull},  {4, 0x89995343478a9cfaull},
        {5, 0x5298f5a466aea2efull},  {30, 0x4350e49aedc51965ull}, {50, 0x0607d66744286f4full},
        {51, 0x74e7acc1a8b3c7e7ull}, {70, 0xd85a39bea37781feull}, {92, 0xf8eb39c09ce90b5cull},
        {120, 0x7750d626135b04e4ull}};
    for (const auto& [size, expected] : damage) {
        // A fresh object for each size so nothing decoded in an earlier round remains.
        auto fresh = rig.Start();
        fresh->DecodeToken(Garbage(size, size + 100));
        ExpectFingerprint(fresh->EncodeToken(), expected, "garbage of " + std::to_string(size));
    }
}

TEST(RecordRoundTrip, HighScoreToken) {
    HighScoreRig rig;
    auto hs = rig.Start();
    hs->TokenNumber = 41;
    hs->TokenText = "{0D1E2F30-4152-6374-8596-A7B8C9DAEBFC}";
    hs->TokenTail = "tail";
    const auto bytes = hs->EncodeToken();
    auto again = rig.Start();
    again->DecodeToken(bytes);
    EXPECT_EQ(again->TokenNumber, 41);
    EXPECT_EQ(again->TokenText, hs->TokenText);
    EXPECT_EQ(again->TokenTail, "tail");
    // Encoding the decoded token gives back the same bytes, so decode and encode agree on every
    // byte.
    EXPECT_EQ(again->EncodeToken(), bytes);
}

TEST(RecordGolden, HighScoreTable) {
    HighScoreRig rig;
    auto hs = rig.Start();
    for (double win : {500.0, 25000.0, 1e14, 75.0, 3000.0}) hs->InsertWin(win);
    ExpectFingerprint(ReadAll(rig.TableFile()), 0xfefe0574b775e133ull, "five wins");
    const std::pair<size_t, uint64_t> damage[] = {
        {0, 0x81b169c331cabfa5ull},   {15, 0x81b169c331cabfa5ull},  {16, 0xcca5eaaba11e3642ull},
        {24, 0xcca5eaaba11e3642ull},  {100, 0x2f5f76b12d88b712ull}, {160, 0xd3feff281a9c4c86ull},
        {200, 0x78b235b7dbfaf792ull}};
    for (const auto& [size, expected] : damage) {
        auto bytes = Garbage(size, size + 200);
        // Some sound entries among the garbage.
        for (size_t at = 0; at + 16 <= size; at += 48) PutDouble(bytes, at, 1000.0 + static_cast<double>(at));
        WriteAll(rig.TableFile(), bytes);
        auto loaded = rig.Start();
        // The table is written back from what the load kept, and that file is fingerprinted.
        loaded->SaveTable();
        ExpectFingerprint(ReadAll(rig.TableFile()), expected, "garbage of " + std::to_string(size));
    }
}

TEST(RecordGolden, GameWinHistory) {
    TempFolder dir;
    MachineState s;
    {
        TGameWH wh(s, dir / "wh.txt");
        // Thirty games from 90 to 104.5 in steps of 0.5, a feature, then a game of -1 make the 31
        // games.
        for (int i = 0; i < 30; ++i) wh.RecordGame(90.0 + i * 0.5);
        wh.MarkFeature(123.25);
        wh.RecordGame(-1);
    }
    ExpectFingerprint(ReadAll(dir / "wh.txt"), 0x57e2963ba85315ebull, "31 games");
    // Sizes 0 and 7 share a fingerprint, so a file under 8 bytes loads the same as an empty one;
    // from 8 bytes on something is taken.
    const std::pair<size_t, uint64_t> damage[] = {
        {0, 0x0119825eb1b081c4ull},     {7, 0x0119825eb1b081c4ull},     {8, 0x78fd6b8481761914ull},
        {1000, 0x6ea82f13a8c0e1c3ull},  {16004, 0x223f09bf0f284435ull}, {32000, 0xd325701630511a34ull},
        {40000, 0xb75f652007c68f02ull}};
    for (const auto& [size, expected] : damage) {
        WriteAll(dir / "wh.txt", Garbage(size, size + 300));
        TGameWH wh(s, dir / "wh.txt");
        // One game is recorded after each load so the file is written again from what the load
        // kept.
        wh.RecordGame(100);
        ExpectFingerprint(ReadAll(dir / "wh.txt"), expected, "garbage of " + std::to_string(size));
    }
}

TEST(RecordGolden, GameDefinition) {
    GameDefinition d;
    d.FeatureType = 3;
    d.Title = "Tresmont";
    d.GameType = 38;
    d.CreditValue = 200;
    ExpectFingerprint(EncodeGameDefinition(d), 0x7e1f3d5a8da060f4ull, "the installed definition");
    // A 300-character title, a negative feature type and a credit value beyond 32 bits show how
    // each field encodes at its limits.
    d.Title = std::string(300, 'x');
    d.FeatureType = -2;
    d.CreditValue = 1234567890123;
    ExpectFingerprint(EncodeGameDefinition(d), 0x06ac1fd20a8b2fdaull, "a long title");
    const std::pair<uint64_t, uint64_t> damage[] = {
        {1, 0x46946f252220e565ull}, {2, 0xde60a6403efa64c9ull}, {3, 0x1b40a675da5e9042ull}, {4, 0x8eb00cfb15b7b682ull}};
    for (const auto& [seed, expected] : damage) {
        // Each input is longer than kSize by its seed, so bytes past the definition are present as
        // well.
        auto bytes = Garbage(GameDefinition::kSize + seed, seed + 400);
        PutInt32(bytes, 620, 0x00000100);   // a positive credit value, whatever its low word
        const auto parsed = ParseGameDefinition(bytes);
        ASSERT_TRUE(parsed);
        ExpectFingerprint(EncodeGameDefinition(*parsed), expected, "garbage " + std::to_string(seed));
    }
}

}  // namespace
}  // namespace tresmont

namespace tresmont {
namespace {

TEST(RecordRoundTrip, GameDefinition) {
    GameDefinition d;
    d.FeatureType = -3;
    d.Title = "Tresmont Vault";
    d.GameType = 38;
    // 5000000000 needs more than 32 bits, so the round trip shows all 8 bytes of the credit value
    // are kept.
    d.CreditValue = 5000000000LL;
    const auto parsed = ParseGameDefinition(EncodeGameDefinition(d));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->FeatureType, d.FeatureType);
    EXPECT_EQ(parsed->Title, d.Title);
    EXPECT_EQ(parsed->GameType, d.GameType);
    EXPECT_EQ(parsed->CreditValue, d.CreditValue);
    // Whatever the machine, the credit value is read little-endian.
    auto bytes = EncodeGameDefinition(d);
    // Bytes 616 to 623 hold the credit value: 10 27 followed by six zeros reads little-endian as
    // 0x2710, which is 10000, and offset 620 used above is the upper half of the same field.
    bytes[616] = 0x10;
    bytes[617] = 0x27;
    for (size_t i = 618; i < 624; ++i) bytes[i] = 0;
    EXPECT_EQ(ParseGameDefinition(bytes)->CreditValue, 10000);
}

}  // namespace
}  // namespace tresmont
