// The profile when things go wrong: interrupted saves, stores and folders that take no
// writes, damaged values and files, and failures reported through the meters' hooks.
#include "records/profile_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/credits.h"
#include "platform/atomic_file.h"
#include "records/file_names.h"
#include "tests/records/record_bytes.h"
#include "tests/records/recording_dialogs.h"
#include "tests/records/profile_fixture.h"
#include "tests/support/temp_folder.h"

namespace tresmont {
namespace {

using namespace testing;

TEST_F(ProfileFixture, SaveInterruptedBeforeTheRenameLeavesThePreviousRecord) {
    // Saves a known record first, so the interrupted save below has a previous version to
    // preserve.
    SaveProfileWith([](MachineState& s) { s.Credits = 1000; });
    const auto fileBefore = ReadAll(File());
    const auto storedBefore = *Stored();

    auto run = Start();
    run->state.Credits = 2000;
    // The hook returns false, which interrupts every atomic write before its rename. Clearing it
    // right after the save keeps later saves in this test normal.
    SetAtomicWriteInterruptForTesting([](const fs::path&) { return false; });
    run->profile.SPP();
    SetAtomicWriteInterruptForTesting({});
    // Both flags are false, so the interrupt stopped the file write and the store write alike.
    EXPECT_FALSE(run->profile.LastSave().File);
    EXPECT_FALSE(run->profile.LastSave().Store);
    EXPECT_EQ(ReadAll(File()), fileBefore);
    EXPECT_EQ(*Stored(), storedBefore);

    // The next start reads the previous record, untroubled by the left-over temp file.
    auto next = Start();
    EXPECT_EQ(next->state.Credits, 1000);
    next->state.Credits = 3000;
    next->profile.SPP();
    EXPECT_TRUE(next->profile.LastSave().File);
    EXPECT_EQ(Start()->state.Credits, 3000);
}

TEST_F(ProfileFixture, MissingStoreFolderKeepsTheStateInMemoryAndSavesLater) {
    SaveProfileWith([](MachineState& s) { s.Credits = 700; });
    auto run = Start();
    // Renaming the game folder away makes the file write fail while the store stays writable.
    fs::rename(Game(), temp_ / "away");
    run->state.Credits = 800;
    run->profile.SPP();
    EXPECT_FALSE(run->profile.LastSave().File);
    EXPECT_TRUE(run->profile.LastSave().Store);
    EXPECT_EQ(run->state.Credits, 800);
    fs::rename(temp_ / "away", Game());
    run->profile.SPP();
    EXPECT_TRUE(run->profile.LastSave().File);
    // Offset 2128 holds the credits as a little-endian double, so this shows the in-memory value
    // from the failed save reached the file once the folder was back.
    EXPECT_EQ(LeDouble(ReadAll(File()), 2128), 800.0);
}

// A store that takes no writes used to undo the session at the next start (the stale or
// default store copy overwrote the good file). Now the file carries the progress over,
// and the player is told once that it cannot be kept safely.
TEST_F(ProfileFixture, AStoreThatTakesNoWritesLosesNoProgressAndIsReportedOnce) {
    // A regular file where the store's root should be makes every store write fail.
    std::ofstream(temp_ / "blocked") << "x";
    SettingsStore blocked(temp_ / "blocked");
    int reports = 0;
    {
        FastRng rng(3);
        MachineState s;
        ProfileStore profile(s, rng, blocked, Game());
        // SPP is called twice below, but the failure must be reported only once.
        profile.SetSaveFailed([&] { ++reports; });
        profile.LoadPlayerProfile();
        s.Credits = 12345;
        s.GamesPlayed = 60;
        profile.SPP();
        profile.SPP();
    }
    EXPECT_EQ(reports, 1);
    FastRng rng(4);
    MachineState s;
    ProfileStore profile(s, rng, blocked, Game());
    profile.LoadPlayerProfile();
    // The store holds nothing, so these values can only come from the file written by the earlier
    // saves.
    EXPECT_EQ(s.Credits, 12345);
    EXPECT_EQ(s.GamesPlayed, 60);
}

TEST_F(ProfileFixture, ARewriteGivesAnUnreadableRecordAUsableMode) {
    SaveProfileWith([](MachineState& s) { s.Credits = 1; });
    // Clearing every permission bit makes the record unreadable; the next save must still replace
    // it with a file the owner can read and write.
    fs::permissions(File(), fs::perms::none);
    SaveProfileWith([](MachineState& s) { s.Credits = 2; });
    const auto p = fs::status(File()).permissions();
    EXPECT_NE(p & fs::perms::owner_read, fs::perms::none);
    EXPECT_NE(p & fs::perms::owner_write, fs::perms::none);
}

TEST_F(ProfileFixture, UnusableSettingsStoreNeitherHangsNorLosesTheState) {
    // The store root is a file: nothing can be stored. The load must still finish with
    // a playable machine.
    std::ofstream(temp_ / "blocked") << "x";
    SettingsStore blocked(temp_ / "blocked");
    FastRng rng(3);
    MachineState s;
    ProfileStore profile(s, rng, blocked, Game());
    EXPECT_TRUE(profile.LoadPlayerProfile());
    EXPECT_EQ(s.GamesPlayed, 1);
    EXPECT_EQ(s.BestWin, 100);
    // A first load writes a whole record file, 8076 bytes, the same size the damage cases require
    // after a rewrite.
    EXPECT_EQ(ReadAll(File()).size(), 8076u);
    s.Credits = 5;
    profile.SPP();
    EXPECT_FALSE(profile.LastSave().Store);
    EXPECT_TRUE(profile.LastSave().File);
}

TEST_F(ProfileFixture, ReadOnlyGameFolderStillLoadsTheStoredProfile) {
    SaveProfileWith([](MachineState& s) {
        s.Credits = 31337;
        s.GamesPlayed = 9;
    });
    // The file cannot be written back (its folder is gone): the load must not loop.
    fs::remove_all(Game());
    auto run = Start();
    EXPECT_EQ(run->state.Credits, 31337);
    EXPECT_EQ(run->state.GamesPlayed, 9);
}

// Damaged stored values and files: the program always starts with sane meters, and
// the next save writes a whole record.
struct DamageCase {
    const char* name;
    std::function<void(std::vector<uint8_t>& stored, std::vector<uint8_t>& file)> damage;
    std::function<void(const MachineState&)> check;
};

// A fixed mt19937 seed makes the random file identical on every run; each byte keeps only the low
// eight bits of a 32-bit draw.
std::vector<uint8_t> RandomBytes(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<uint8_t> b(n);
    for (auto& x : b) x = static_cast<uint8_t>(gen());
    return b;
}

TEST_F(ProfileFixture, DamagedInputs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The values the setup saves; a case expects them when at least one whole copy survives the
    // damage.
    auto good = [](const MachineState& s) {
        EXPECT_EQ(s.Credits, 4000);
        EXPECT_EQ(s.Bank, 100);
        EXPECT_EQ(s.GamesPlayed, 50);
    };
    auto defaults = [](const MachineState& s) { ExpectFirstRunDefaults(s); };

    // Damage to one copy should fall back to the other copy. Damage to both copies, or to single
    // fields, should clamp or reset just those fields.
    const std::vector<DamageCase> cases = {
        {"stored value truncated, file whole: recovered from the file",
         [](auto& stored, auto&) { stored.resize(100); }, good},
        {"stored value oversized, file whole: recovered from the file",
         [](auto& stored, auto&) { stored.resize(9000, 0x55); }, good},
        {"stored value empty, file missing: defaults", [](auto& stored, auto& file) {
             stored.clear();
             file.clear();
         },
         defaults},
        {"file truncated: the stored copy is used", [](auto&, auto& file) { file.resize(10); }, good},
        {"file oversized: the stored copy is used", [](auto&, auto& file) { file.resize(20000, 0xFF); }, good},
        {"file random: the stored copy is used", [](auto&, auto& file) { file = RandomBytes(8076, 1); }, good},
        {"NaN and infinite meters",
         [&](auto& stored, auto&) {
             PutDouble(stored, 2128, nan);
             PutDouble(stored, 2079, -inf);
             PutDouble(stored, 7198, nan);
             PutDouble(stored, 7206, inf);
             PutDouble(stored, 7222, nan);
             PutDouble(stored, 7489, nan);
         },
         [](const MachineState& s) {
             EXPECT_EQ(s.Credits, 0);
             EXPECT_EQ(s.Bank, 0);
             EXPECT_EQ(s.LifetimeBet, 0);
             EXPECT_EQ(s.LifetimeNet, 0);
             EXPECT_EQ(s.BestWin, 100);
             EXPECT_EQ(s.AutoplayCutoff, 10000000.0) << "not a number fails the floor test like a low cut-off";
             EXPECT_EQ(s.GamesPlayed, 50) << "the intact fields stay";
         }},
        {"huge and fractional meters",
         [](auto& stored, auto&) {
             PutDouble(stored, 2128, 1e300);
             PutDouble(stored, 2079, -1e300);
             PutDouble(stored, 7198, 12.7);
         },
         [](const MachineState& s) {
             EXPECT_EQ(s.Credits, 0);
             EXPECT_EQ(s.Bank, 0);
             // A fractional 12.7 is rounded to 13, while the huge credits and bank values are
             // reset to 0.
             EXPECT_EQ(s.LifetimeBet, 13);
         }},
        {"negative counts in both copies",
         [](auto& stored, auto& file) {
             // Both copies carry the same bad counts, so there is no clean copy to fall back on
             // and each field must be corrected where it stands.
             for (auto* record : {&stored, &file}) {
                 PutInt32(*record, 2103, -5);
                 PutInt32(*record, 2099, -1);
                 PutInt32(*record, 7193, -100);
                 PutInt32(*record, 2087, std::numeric_limits<int32_t>::min());
                 PutDouble(*record, 7198, -50);
             }
         },
         [](const MachineState& s) {
             EXPECT_EQ(s.GamesPlayed, 1);
             EXPECT_EQ(s.FeaturesWon, 0);
             EXPECT_EQ(s.LastFeatureGame, 0);
             EXPECT_EQ(s.DoubleUpsWon, 0);
             EXPECT_EQ(s.LifetimeBet, 0);
             EXPECT_EQ(s.Credits, 4000);
         }},
        {"bet, speed and switches out of range",
         [](auto& stored, auto&) {
             PutInt32(stored, 2136, 2000000000);
             PutInt32(stored, 2140, 0);
             PutInt32(stored, 2144, 7);
             PutInt32(stored, 7173, -1);
             stored[2064] = 200;   // card history length beyond its 14 characters
             stored[2107] = 255;
         },
         [](const MachineState& s) {
             EXPECT_EQ(s.BetPerLine, 8);
             EXPECT_EQ(s.ReelSpeed, 2);
             EXPECT_EQ(s.WinCounterOn, 1);
             EXPECT_EQ(s.UltrafastMode, 0);
             EXPECT_EQ(s.CardHistory.size(), 14u);
             EXPECT_EQ(s.PlayerNameShort, "") << "a length byte beyond the field is damage";
         }},
        {"fields outside their meaning",
         [](auto& stored, auto&) {
             PutInt32(stored, 8011, 1000000000);   // FeatureTimerSeconds
             PutInt32(stored, 7193, 51);           // LastFeatureGame after the 50 games played
             std::memcpy(&stored[2065], "12x4", 4);  // a card history with a non-digit
             stored[2107] = 4;
             std::memcpy(&stored[2108], "Al\ti", 4);  // a player name with a control byte
         },
         [](const MachineState& s) {
             EXPECT_EQ(s.FeatureTimerSeconds, 25);
             EXPECT_EQ(s.LastFeatureGame, 0);
             EXPECT_EQ(s.CardHistory, std::string(14, '9'));
             EXPECT_EQ(s.PlayerNameShort, "");
             EXPECT_EQ(s.Credits, 4000) << "the rest of the record stays";
         }},
        {"suits in the card history and a plain name are kept",
         [](auto& stored, auto&) {
             std::memcpy(&stored[2065], "01239999999999", 14);
             stored[2107] = 3;
             std::memcpy(&stored[2108], "Ann", 3);
             PutInt32(stored, 8011, 3600);
             PutInt32(stored, 7193, 50);
         },
         [](const MachineState& s) {
             EXPECT_EQ(s.CardHistory, "01239999999999");
             EXPECT_EQ(s.PlayerNameShort, "Ann");
             EXPECT_EQ(s.FeatureTimerSeconds, 3600);
             EXPECT_EQ(s.LastFeatureGame, 50);
         }},
        {"negative bet", [](auto& stored, auto&) { PutInt32(stored, 2136, -25); },
         [](const MachineState& s) { EXPECT_EQ(s.BetPerLine, 8); }},
    };

    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder and store, so damage from one case cannot leak into the
        // next.
        TempFolder t;
        fs::create_directories(t / "game");
        SettingsStore store(t / "store");
        {
            // This first profile saves a known record and is destroyed before the damage is
            // applied.
            FastRng rng(1);
            MachineState s;
            ProfileStore p(s, rng, store, t / "game");
            p.LoadPlayerProfile();
            s.Credits = 4000;
            s.Bank = 100;
            s.GamesPlayed = 50;
            p.SPP();
        }
        const fs::path file = t / "game" / "58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt";
        auto stored = *store.ReadValue(names::kStoreKey, names::kProfileValue);
        auto fileBytes = ReadAll(file);
        c.damage(stored, fileBytes);
        // An emptied copy means absent: the value is deleted or the file removed, instead of being
        // written as zero bytes.
        if (stored.empty()) store.DeleteValue(names::kStoreKey, names::kProfileValue);
        else ASSERT_TRUE(store.WriteValue(names::kStoreKey, names::kProfileValue, stored));
        if (fileBytes.empty()) fs::remove(file);
        else WriteAll(file, fileBytes);

        FastRng rng(2);
        MachineState s;
        ProfileStore p(s, rng, store, t / "game");
        // Besides each case's own check, every load must give finite meters and a bet and game
        // count of at least 1.
        ASSERT_TRUE(p.LoadPlayerProfile());
        c.check(s);
        EXPECT_TRUE(std::isfinite(s.Credits) && std::isfinite(s.Bank) && std::isfinite(s.LifetimeBet) &&
                    std::isfinite(s.LifetimeNet) && std::isfinite(s.BestWin));
        EXPECT_GE(s.BetPerLine, 1);
        EXPECT_GE(s.GamesPlayed, 1);

        // Saving again must write a whole 8076-byte file, identical to the stored value, with the
        // loaded credits at offset 2128.
        p.SPP();
        const auto rewritten = ReadAll(file);
        ASSERT_EQ(rewritten.size(), 8076u) << "the next save writes the record whole";
        EXPECT_EQ(store.ReadValue(names::kStoreKey, names::kProfileValue), rewritten);
        EXPECT_EQ(LeDouble(rewritten, 2128), s.Credits);
    }
}

// The hooks a composition root gives the meters: saving goes to the profile store and
// the conversion message to the dialogs.
class StoreHooks : public CreditHooks {
public:
    // Holds references only, so the profile and dialogs must outlive these hooks.
    StoreHooks(ProfileStore& profile, Dialogs& dialogs) : profile_(profile), dialogs_(dialogs) {}
    void SaveProfile() override { profile_.SPP(); }
    void ShowConversionError(const std::string& text) override { dialogs_.ShowMessage(text); }

private:
    ProfileStore& profile_;
    Dialogs& dialogs_;
};

// Stored() reads the settings store directly, so any change seen in it right after a click was
// saved through the hook during that click.
TEST_F(ProfileFixture, BankTransfersAreSavedAndConversionFailuresReachTheDialogs) {
    auto run = Start();
    RecordingDialogs dialogs;
    StoreHooks hooks(run->profile, dialogs);
    StripGenerator strips(run->state, run->rng);
    // The bank and strip generator share the run's state and rng, so their changes land in the
    // machine the profile saves.
    CreditsBank bank(run->state, strips, hooks);

    bank.FastCash2Click();
    // FastCash2Click moves 500000 into credits and takes 500000 from the bank, shown at offsets
    // 2128 and 2079.
    EXPECT_EQ(LeDouble(*Stored(), 2128), 500000.0);
    EXPECT_EQ(LeDouble(*Stored(), 2079), -500000.0);

    run->state.Credits = 20000.0 + 3e9;
    bank.FastBankexcesscredits1Click();
    // 3000000000 cannot be converted, so the message goes to the dialogs through
    // ShowConversionError and the transfer is abandoned.
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>{"'3000000000' is not a valid integer value"});
    EXPECT_EQ(LeDouble(*Stored(), 2128), 500000.0) << "nothing moved, nothing saved";

    auto next = Start();
    // The next start sees the last saved values, not the 3e9 credits that were never saved.
    EXPECT_EQ(next->state.Credits, 500000);
    EXPECT_EQ(next->state.Bank, -500000);
}


}  // namespace
}  // namespace tresmont
