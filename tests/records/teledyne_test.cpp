/*
 * Pins down the 8076-byte profile record: ProfileStore::SPP writes it both to the profile file and
 * to the settings store, and LoadPlayerProfile reads it back. Distinctive() gives every saved
 * field its own value, and LayoutOfDistinctive() lists each field's offset and expected content,
 * which ExpectField checks with the little-endian and short-string readers from record_bytes.
 * Saved bundles a temporary folder, store, seeded generator and ProfileStore, with members
 * declared in the order the ProfileStore constructor needs them. Further tests cover
 * InitTeleDyne's fresh record with its random digit filler and the length cap of
 * TeleDyne::ShortString.
 */
#include "records/teledyne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/settings_store.h"
#include "records/file_names.h"
#include "records/profile_store.h"
#include "tests/records/record_bytes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/scripted_rng.h"

namespace tresmont {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// A machine whose every stored field holds a value of its own, so a field written at
// the wrong offset shows.
MachineState Distinctive() {
    MachineState s;
    // ProfileVersion and StartCounter get values the save does not keep: the layout expects 500096
    // and 0 in their place.
    s.ProfileVersion = 123;
    s.StartCounter = 77;
    s.CardHistory = "01230123999999";
    s.Bank = -12345;
    s.DoubleUpsWon = 11;
    s.DoubleUpsLost = 12;
    s.Carried2095 = -13;
    s.FeaturesWon = 14;
    s.GamesPlayed = 15015;
    // Exactly 20 characters, the full width of the name field: 2107 plus one length byte plus 20
    // reaches Credits at 2128.
    s.PlayerNameShort = "Player Name Twenty!!";
    s.Credits = 987654321;
    s.BetPerLine = 75;
    s.ReelSpeed = 17;
    s.WinCounterOn = 0;
    s.PlayWinMusic = 0;
    s.PlayFeatureMusic = 1;
    s.PlayVoiceovers = 0;
    s.PlaySounds = 0;
    s.PlaySpinBeep = 1;
    s.PlayScatterSounds = 0;
    s.RunInWindow = 1;
    s.UltrafastMode = 1;
    s.Carried7177 = 0x7177;
    s.Carried7181 = -7181;
    s.BestWinBetPerLine = 200;
    s.LastFeatureGame = 15000;
    // Stored in a single byte at 7197, so the double LifetimeBet starts right after it, at 7198.
    s.Carried7197 = 0xC7;
    s.LifetimeBet = 1e9;
    s.LifetimeNet = -2.5e6;
    s.Carried7214 = 3.25;
    s.BestWin = 123456;
    s.BestWinCheck = "0123456789abcdef0123456789abcdef";
    s.Carried7281 = "r7281";
    s.BestWinEpoch = 1700000000;
    s.BestWinEpochText = "12/12/2026 14:50:41";
    s.Carried7387 = "r7387";
    s.Carried7438 = "r7438";
    s.AutoplayCutoff = 250000.5;
    s.ProgramPath = "/opt/tresmont/tresmont";
    s.Carried7999 = 7999;
    s.AutoCutoffFollowsBest = 1;
    s.Carried8007 = 8007;
    s.FeatureTimerSeconds = 9;
    s.PlayGrandpotSounds = 1;
    s.FeatureLevel = 4;
    // The bool is written as one byte at 8075, the last byte of the 8076-byte record.
    s.PlayLinkedJackpots = true;
    return s;
}

using Expected = std::variant<int32_t, double, uint8_t, std::string>;

// One expected entry; the variant alternative decides how the bytes at offset are read: int32,
// double, a single byte or a length-prefixed string.
struct Field {
    const char* name;
    size_t offset;
    Expected value;
};

// The record's layout as the format defines it, with the values Distinctive() puts in.
const std::vector<Field>& LayoutOfDistinctive() {
    // Fields appear in ascending offset order; the reserved and start-counter entries must hold
    // zero whatever the state says, and the version text is fixed.
    static const std::vector<Field> fields = {
        {"reserved 0", 0, int32_t{0}},
        {"version text", 2003, std::string("18.071108")},
        {"reserved 2024", 2024, int32_t{0}},
        {"start counter is never saved", 2048, int32_t{0}},
        {"ProfileVersion", 2060, int32_t{500096}},
        {"CardHistory", 2064, std::string("01230123999999")},
        {"Bank", 2079, -12345.0},
        {"DoubleUpsWon", 2087, int32_t{11}},
        {"DoubleUpsLost", 2091, int32_t{12}},
        {"carried 2095", 2095, int32_t{-13}},
        {"FeaturesWon", 2099, int32_t{14}},
        {"GamesPlayed", 2103, int32_t{15015}},
        {"PlayerNameShort", 2107, std::string("Player Name Twenty!!")},
        {"Credits", 2128, 987654321.0},
        {"BetPerLine", 2136, int32_t{75}},
        {"ReelSpeed", 2140, int32_t{17}},
        {"WinCounterOn", 2144, int32_t{0}},
        {"PlayWinMusic", 2148, int32_t{0}},
        {"PlayFeatureMusic", 2152, int32_t{1}},
        {"PlayVoiceovers", 2156, int32_t{0}},
        {"PlaySounds", 7145, int32_t{0}},
        {"PlaySpinBeep", 7149, int32_t{1}},
        {"PlayScatterSounds", 7153, int32_t{0}},
        {"RunInWindow", 7169, int32_t{1}},
        {"UltrafastMode", 7173, int32_t{1}},
        {"carried 7177", 7177, int32_t{0x7177}},
        {"carried 7181", 7181, int32_t{-7181}},
        {"BestWinBetPerLine", 7185, int32_t{200}},
        {"reserved 7189", 7189, int32_t{0}},
        {"LastFeatureGame", 7193, int32_t{15000}},
        {"carried 7197", 7197, uint8_t{0xC7}},
        {"LifetimeBet", 7198, 1e9},
        {"LifetimeNet", 7206, -2.5e6},
        {"carried 7214", 7214, 3.25},
        {"BestWin", 7222, 123456.0},
        {"BestWinCheck", 7230, std::string("0123456789abcdef0123456789abcdef")},
        {"carried text 7281", 7281, std::string("r7281")},
        {"BestWinEpoch", 7332, int32_t{1700000000}},
        {"BestWinEpochText", 7336, std::string("12/12/2026 14:50:41")},
        {"carried text 7387", 7387, std::string("r7387")},
        {"carried text 7438", 7438, std::string("r7438")},
        {"AutoplayCutoff", 7489, 250000.5},
        {"ProgramPath", 7497, std::string("/opt/tresmont/tresmont")},
        {"carried 7999", 7999, int32_t{7999}},
        {"AutoCutoffFollowsBest", 8003, int32_t{1}},
        {"carried 8007", 8007, int32_t{8007}},
        {"FeatureTimerSeconds", 8011, int32_t{9}},
        {"reserved 8015", 8015, int32_t{0}},
        {"PlayGrandpotSounds", 8019, int32_t{1}},
        {"FeatureLevel", 8023, int32_t{4}},
        {"PlayLinkedJackpots", 8075, uint8_t{1}},
    };
    return fields;
}

// Picks the reader at compile time from the variant's type; each failure message carries the
// field's name.
void ExpectField(const std::vector<uint8_t>& b, const Field& f) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) EXPECT_EQ(LeInt32(b, f.offset), v) << f.name;
            else if constexpr (std::is_same_v<T, double>) EXPECT_EQ(LeDouble(b, f.offset), v) << f.name;
            else if constexpr (std::is_same_v<T, uint8_t>) EXPECT_EQ(b.at(f.offset), v) << f.name;
            else EXPECT_EQ(ShortString(b, f.offset), v) << f.name;
        },
        f.value);
}

// True when every byte in [from, from + size) is an ASCII digit; used for the random filler areas.
bool AllDigits(const std::vector<uint8_t>& b, size_t from, size_t size) {
    return std::all_of(b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(from + size),
                       [](uint8_t c) { return c >= '0' && c <= '9'; });
}

// Store root and game folder share one temporary folder, so the profile file and the stored value
// can both be read after a save.
struct Saved {
    TempFolder t;
    SettingsStore store{t / "store"};
    FastRng rng{99};
    MachineState state;
    ProfileStore profile;
    explicit Saved(MachineState s) : state(std::move(s)), profile(state, rng, store, t / "game") {
        fs::create_directories(t / "game");
    }
    // Reads the profile file; Stored() gives an empty vector when the store has no value, so a
    // missing copy fails the comparison.
    std::vector<uint8_t> File() const { return ReadAll(profile.ProfileFile()); }
    std::vector<uint8_t> Stored() const {
        return store.ReadValue(names::kStoreKey, names::kProfileValue).value_or(std::vector<uint8_t>{});
    }
};

TEST(TeleDyneLayout, EveryFieldAtItsOffsetAfterSPP) {
    Saved saved(Distinctive());
    saved.profile.SPP();
    const auto file = saved.File();
    ASSERT_EQ(file.size(), 8076u);
    for (const Field& f : LayoutOfDistinctive()) ExpectField(file, f);

    // Fixed content around the fields.
    EXPECT_TRUE(AllDigits(file, 4, 1805));
    EXPECT_TRUE(AllDigits(file, 2160, 2244));
    // Twenty '*' bytes sit between the reserved int at 2024 and the start counter at 2048.
    EXPECT_TRUE(std::all_of(file.begin() + 2028, file.begin() + 2048, [](uint8_t c) { return c == '*'; }));
    // Undefined regions are written as zero.
    for (auto [from, to] : std::vector<std::pair<size_t, size_t>>{
             {1809, 2003}, {2052, 2060}, {4404, 7145}, {7157, 7169}, {7748, 7999}, {8027, 8075}})
        EXPECT_TRUE(std::all_of(file.begin() + static_cast<std::ptrdiff_t>(from),
                                file.begin() + static_cast<std::ptrdiff_t>(to), [](uint8_t c) { return c == 0; }))
            << "undefined region at " << from;

    EXPECT_EQ(saved.Stored(), file) << "the store holds the same record as the file";
    EXPECT_EQ(saved.state.ProfileVersion, 500096) << "a save marks the machine's profile as current";
}

TEST(TeleDyneLayout, TextsLongerThanTheirFieldAreCutAndTheFileStays8076Bytes) {
    MachineState s = Distinctive();
    s.PlayerNameShort = std::string(40, 'N');
    s.ProgramPath = std::string(300, 'p');
    s.CardHistory = std::string(30, '3');
    s.BestWinCheck = std::string(60, 'c');
    Saved saved(s);
    saved.profile.SPP();
    const auto file = saved.File();
    ASSERT_EQ(file.size(), 8076u);
    // Each cap follows from the next field's offset: 20 for the name (2107+1+20=2128), 250 for the
    // path (7497+1+250=7748), 14 for the card history (2064+1+14=2079) and 50 for the check text
    // (7230+1+50=7281).
    EXPECT_EQ(ShortString(file, 2107), std::string(20, 'N'));
    EXPECT_EQ(ShortString(file, 7497), std::string(250, 'p'));
    EXPECT_EQ(ShortString(file, 2064), std::string(14, '3'));
    EXPECT_EQ(ShortString(file, 7230), std::string(50, 'c'));
    EXPECT_EQ(LeInt32(file, 2103), 15015) << "the field after the cut text is intact";
    EXPECT_EQ(file.at(7748), 0) << "the path does not run into the next region";
}

// Every save draws the filler digits anew from the generator, so the two files differ, but only in
// 4..1809 and 2160..4404.
TEST(TeleDyneLayout, TwoSavesDifferOnlyInTheFiller) {
    Saved saved(Distinctive());
    saved.profile.SPP();
    const auto first = saved.File();
    saved.profile.SPP();
    const auto second = saved.File();
    ASSERT_EQ(first.size(), 8076u);
    ASSERT_EQ(second.size(), 8076u);
    EXPECT_NE(first, second);
    for (size_t i = 0; i < first.size(); ++i) {
        const bool filler = (i >= 4 && i < 1809) || (i >= 2160 && i < 4404);
        if (!filler) {
            ASSERT_EQ(first[i], second[i]) << "byte " << i << " outside the filler changed";
        }
    }
    for (const Field& f : LayoutOfDistinctive()) ExpectField(second, f);
}

TEST(TeleDyneLayout, SaveAndLoadRoundTrip) {
    Saved saved(Distinctive());
    saved.profile.SPP();

    MachineState loaded;
    FastRng rng(5);
    // A second ProfileStore with a fresh state and a different seed reads what the first one
    // wrote, through the same store and game folder.
    ProfileStore again(loaded, rng, saved.store, saved.t / "game");
    again.LoadPlayerProfile();
    const MachineState& s = saved.state;
    EXPECT_EQ(loaded.ProfileVersion, 500096);
    // StartCounter is never saved, so it loads as 0 rather than 77.
    EXPECT_EQ(loaded.StartCounter, 0);
    EXPECT_EQ(loaded.CardHistory, s.CardHistory);
    EXPECT_EQ(loaded.Bank, s.Bank);
    EXPECT_EQ(loaded.DoubleUpsWon, s.DoubleUpsWon);
    EXPECT_EQ(loaded.DoubleUpsLost, s.DoubleUpsLost);
    EXPECT_EQ(loaded.Carried2095, s.Carried2095);
    EXPECT_EQ(loaded.FeaturesWon, s.FeaturesWon);
    EXPECT_EQ(loaded.GamesPlayed, s.GamesPlayed);
    EXPECT_EQ(loaded.PlayerNameShort, s.PlayerNameShort);
    EXPECT_EQ(loaded.Credits, s.Credits);
    EXPECT_EQ(loaded.BetPerLine, s.BetPerLine);
    EXPECT_EQ(loaded.ReelSpeed, s.ReelSpeed);
    // Member pointers let one loop compare every on/off setting.
    for (auto field : {&MachineState::WinCounterOn, &MachineState::PlayWinMusic, &MachineState::PlayFeatureMusic,
                       &MachineState::PlayVoiceovers, &MachineState::PlaySounds, &MachineState::PlaySpinBeep,
                       &MachineState::PlayScatterSounds, &MachineState::RunInWindow, &MachineState::UltrafastMode,
                       &MachineState::PlayGrandpotSounds})
        EXPECT_EQ(loaded.*field, s.*field);
    EXPECT_EQ(loaded.Carried7177, s.Carried7177);
    EXPECT_EQ(loaded.Carried7181, s.Carried7181);
    EXPECT_EQ(loaded.BestWinBetPerLine, s.BestWinBetPerLine);
    EXPECT_EQ(loaded.LastFeatureGame, s.LastFeatureGame);
    EXPECT_EQ(loaded.Carried7197, s.Carried7197);
    EXPECT_EQ(loaded.LifetimeBet, s.LifetimeBet);
    EXPECT_EQ(loaded.LifetimeNet, s.LifetimeNet);
    EXPECT_EQ(loaded.Carried7214, s.Carried7214);
    EXPECT_EQ(loaded.BestWin, s.BestWin);
    EXPECT_EQ(loaded.BestWinCheck, s.BestWinCheck);
    EXPECT_EQ(loaded.Carried7281, s.Carried7281);
    EXPECT_EQ(loaded.BestWinEpoch, s.BestWinEpoch);
    EXPECT_EQ(loaded.BestWinEpochText, s.BestWinEpochText);
    EXPECT_EQ(loaded.Carried7387, s.Carried7387);
    EXPECT_EQ(loaded.Carried7438, s.Carried7438);
    EXPECT_EQ(loaded.AutoplayCutoff, s.AutoplayCutoff);
    EXPECT_EQ(loaded.ProgramPath, s.ProgramPath);
    EXPECT_EQ(loaded.Carried7999, s.Carried7999);
    EXPECT_EQ(loaded.AutoCutoffFollowsBest, s.AutoCutoffFollowsBest);
    EXPECT_EQ(loaded.Carried8007, s.Carried8007);
    EXPECT_EQ(loaded.FeatureTimerSeconds, s.FeatureTimerSeconds);
    EXPECT_EQ(loaded.FeatureLevel, s.FeatureLevel);
    EXPECT_EQ(loaded.PlayLinkedJackpots, s.PlayLinkedJackpots);
}

TEST(InitTeleDyne, FreshRecordContent) {
    TeleDyne r;
    // Every byte starts as 0xAB, so a byte InitTeleDyne leaves alone still reads 0xAB below.
    r.Bytes.fill(0xAB);
    // The scripted draws are used in order; after them, the fallback answers 200 for every further
    // draw.
    ScriptedRng rng({0, 9, 10, 99, 100, 254, 37});
    rng.SetFallback([](int32_t) { return 200; });
    InitTeleDyne(r, rng);
    std::vector<uint8_t> b(r.Bytes.begin(), r.Bytes.end());

    // The first digit of each draw 0..254 fills the filler.
    EXPECT_EQ(std::string(b.begin() + 4, b.begin() + 11), "0919123");
    // Draws 0, 9, 10, 99, 100, 254, 37 give first digits 0, 9, 1, 9, 1, 2, 3 at bytes 4..10; the
    // eighth draw comes from the fallback, 200, hence '2' at byte 11.
    EXPECT_EQ(b[11], '2');
    EXPECT_TRUE(AllDigits(b, 4, 1805));
    EXPECT_TRUE(AllDigits(b, 2160, 2244));
    // One draw per filler byte, 1805 + 2244 = 4049, each with bound 255.
    EXPECT_EQ(rng.Bounds().size(), 1805u + 2244u);
    EXPECT_TRUE(std::all_of(rng.Bounds().begin(), rng.Bounds().end(), [](int32_t n) { return n == 255; }));

    EXPECT_EQ(LeInt32(b, 0), 0);
    EXPECT_EQ(ShortString(b, 2003), "");
    EXPECT_EQ(LeInt32(b, 2024), 0);
    EXPECT_EQ(std::string(b.begin() + 2028, b.begin() + 2048), std::string(20, '*'));
    EXPECT_EQ(LeInt32(b, 2048), 0);
    EXPECT_EQ(LeInt32(b, 2060), 0);
    EXPECT_EQ(LeDouble(b, 2128), 0.0);
    EXPECT_EQ(LeInt32(b, 2136), 0);
    // A fresh record is not all zero: byte 7197 is 1, AutoplayCutoff is 100000 and
    // FeatureTimerSeconds is 25.
    EXPECT_EQ(b[7197], 1);
    EXPECT_EQ(LeDouble(b, 7489), 100000.0);
    EXPECT_EQ(LeInt32(b, 8011), 25);
    EXPECT_EQ(b[8075], 0);
    // The undefined regions are left as they were.
    for (size_t at : {1809u, 2002u, 2052u, 2059u, 4404u, 7144u, 7157u, 7168u, 7748u, 7998u, 8027u, 8074u})
        EXPECT_EQ(b[at], 0xAB) << at;
}

// Among first digits of 0..254, '1' comes from 1, 10..19 and 100..199 (111 values), '2' from 2,
// 20..29 and 200..254 (66), each of '3' to '9' from 11 values and '0' only from 0, which gives the
// ordering checked here; the fixed seed keeps the counts repeatable.
TEST(InitTeleDyne, OnesAndTwosAreTheCommonestFillerDigits) {
    TeleDyne r;
    FastRng rng(2026);
    InitTeleDyne(r, rng);
    std::map<char, int> count;
    for (size_t i = 4; i < 1809; ++i) ++count[static_cast<char>(r.Bytes[i])];
    for (size_t i = 2160; i < 4404; ++i) ++count[static_cast<char>(r.Bytes[i])];
    for (char d = '3'; d <= '9'; ++d) {
        EXPECT_GT(count['2'], count[d]) << d;
        EXPECT_GT(count['0'] + count['1'], count[d]);
    }
    EXPECT_GT(count['1'], count['2']);
}

// A stored length byte of 255 is capped at the field's maximum, so reading stops after 14 or 250
// characters instead of running into the next field.
TEST(TeleDyneRecord, ShortStringLengthBeyondItsMaximumIsLimited) {
    TeleDyne r;
    r.Bytes[2064] = 255;
    for (size_t i = 0; i < 20; ++i) r.Bytes[2065 + i] = static_cast<uint8_t>('a' + i);
    EXPECT_EQ(r.ShortString(2064, 14), "abcdefghijklmn");
    r.Bytes[7497] = 255;
    EXPECT_EQ(r.ShortString(7497, 250).size(), 250u);
}

}  // namespace
}  // namespace tresmont
