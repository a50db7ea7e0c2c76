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
#include "tests/support/temp_folder.h"

namespace tresmont {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// One machine's folders: the game folder (the store folder) and the settings store.
class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(Game()); }

    fs::path Game() const { return temp_ / "game"; }
    fs::path File() const { return Game() / "58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt"; }
    fs::path ZFolder() const { return temp_ / "gameZ"; }
    fs::path ZFile() const { return ZFolder() / "58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt"; }

    std::optional<std::vector<uint8_t>> Stored() const {
        return store_.ReadValue(names::kStoreKey, names::kProfileValue);
    }
    void Store(const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(store_.WriteValue(names::kStoreKey, names::kProfileValue, bytes));
    }
    void DeleteStored() { store_.DeleteValue(names::kStoreKey, names::kProfileValue); }

    // A program start: a fresh machine that loads the profile.
    struct Run {
        MachineState state;
        FastRng rng;
        ProfileStore profile;
        int refreshes = 0;
        Run(SettingsStore& store, const fs::path& game, uint64_t seed)
            : rng(seed), profile(state, rng, store, game) {
            profile.SetCreditsRefresh([this] { ++refreshes; });
        }
    };
    std::unique_ptr<Run> Start() {
        auto run = std::make_unique<Run>(store_, Game(), ++seed_);
        EXPECT_TRUE(run->profile.LoadPlayerProfile());
        return run;
    }
    // A run that has saved the given changes to its profile.
    void SaveProfileWith(const std::function<void(MachineState&)>& change) {
        auto run = Start();
        change(run->state);
        run->profile.SPP();
    }

    TempFolder temp_;
    SettingsStore store_{temp_ / "store"};
    uint64_t seed_ = 100;
};

void ExpectFirstRunDefaults(const MachineState& s) {
    EXPECT_EQ(s.GamesPlayed, 1);
    EXPECT_EQ(s.BetPerLine, 8);
    EXPECT_EQ(s.BestWin, 100);
    EXPECT_EQ(s.FeatureTimerSeconds, 25);
    EXPECT_EQ(s.ReelSpeed, 2);
    EXPECT_EQ(s.Credits, 0);
    EXPECT_EQ(s.Bank, 0);
    EXPECT_EQ(s.AutoplayCutoff, 100000.0);
    EXPECT_EQ(s.CardHistory, std::string(14, '9'));
    for (int32_t flag : {s.WinCounterOn, s.PlayWinMusic, s.PlayFeatureMusic, s.PlayVoiceovers, s.PlaySounds,
                         s.PlaySpinBeep, s.PlayScatterSounds})
        EXPECT_EQ(flag, 1);
    EXPECT_EQ(s.PlayGrandpotSounds, 0);
    EXPECT_EQ(s.ProfileVersion, 500096);
}

TEST_F(ProfileFixture, FirstRunCreatesBothCopiesWithTheDefaults) {
    auto run = Start();
    ExpectFirstRunDefaults(run->state);
    const auto file = ReadAll(File());
    ASSERT_EQ(file.size(), 8076u);
    const auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, file);
    EXPECT_EQ(LeInt32(file, 2103), 1) << "GamesPlayed was saved as 1";
    EXPECT_EQ(LeInt32(file, 2136), 8);
    EXPECT_EQ(LeInt32(file, 2060), 500096);
    EXPECT_EQ(LeInt32(file, 8011), 25);
    EXPECT_GE(run->refreshes, 1) << "the credit display is refreshed by the load";

    // The next start reads what the first one left.
    auto second = Start();
    ExpectFirstRunDefaults(second->state);
}

TEST_F(ProfileFixture, DeletedFileIsRecreatedFromTheStoredValue) {
    SaveProfileWith([](MachineState& s) {
        s.Credits = 4321;
        s.GamesPlayed = 77;
        s.FreeGamesActive = true;
    });
    fs::remove(File());
    auto run = Start();
    EXPECT_EQ(run->state.Credits, 4321);
    EXPECT_EQ(run->state.GamesPlayed, 77);
    EXPECT_FALSE(run->state.FreeGamesActive);
    const auto file = ReadAll(File());
    ASSERT_EQ(file.size(), 8076u);
    EXPECT_EQ(LeDouble(file, 2128), 4321.0);
    EXPECT_EQ(LeInt32(file, 2103), 77);
}

// The store copy can go missing without the player doing anything (a store that would
// not take writes, a cleaned configuration folder); a whole file still holds the
// progress, so it is taken instead of starting over.
TEST_F(ProfileFixture, DeletedStoredValueIsRecoveredFromAWholeFile) {
    SaveProfileWith([](MachineState& s) {
        s.Credits = 999999;
        s.GamesPlayed = 500;
    });
    DeleteStored();
    auto run = Start();
    EXPECT_EQ(run->state.Credits, 999999);
    EXPECT_EQ(run->state.GamesPlayed, 500);
    ASSERT_TRUE(Stored().has_value()) << "the store copy is made again";
    EXPECT_EQ(LeDouble(*Stored(), 2128), 999999.0);
}

TEST_F(ProfileFixture, DeletedStoredValueWithADamagedFileStartsFromTheDefaults) {
    for (const auto& damage : std::vector<std::function<void(std::vector<uint8_t>&)>>{
             [](auto& f) { f.resize(4000); },                // short
             [](auto& f) { PutInt32(f, 2060, 12345); },      // not a record this game wrote
         }) {
        SaveProfileWith([](MachineState& s) { s.Credits = 999999; });
        DeleteStored();
        auto file = ReadAll(File());
        damage(file);
        WriteAll(File(), file);
        auto run = Start();
        ExpectFirstRunDefaults(run->state);
        EXPECT_EQ(LeDouble(ReadAll(File()), 2128), 0.0) << "both copies rewritten with the defaults";
        ASSERT_TRUE(Stored().has_value());
    }
}

// A store that stopped taking writes keeps an old copy while the file goes on; the copy
// that has seen more games is the player's progress. On a tie the store's is taken.
TEST_F(ProfileFixture, TheCopyThatHasSeenMoreGamesWins) {
    struct Case {
        int32_t storedGames, fileGames;
        double expectedCredits;
    };
    for (const Case c : {Case{10, 90, 2222}, Case{90, 10, 1111}, Case{40, 40, 1111}}) {
        SCOPED_TRACE(std::to_string(c.storedGames) + " stored, " + std::to_string(c.fileGames) + " in the file");
        SaveProfileWith([](MachineState& s) { s.Credits = 1111; });
        auto stored = *Stored();
        PutInt32(stored, 2103, c.storedGames);
        Store(stored);
        auto file = ReadAll(File());
        PutInt32(file, 2103, c.fileGames);
        PutDouble(file, 2128, 2222);
        WriteAll(File(), file);
        auto run = Start();
        EXPECT_EQ(run->state.Credits, c.expectedCredits);
        EXPECT_EQ(run->state.GamesPlayed, std::max(c.storedGames, c.fileGames));
        EXPECT_EQ(LeDouble(*Stored(), 2128), c.expectedCredits) << "the newer copy is saved to both";
    }
}

TEST_F(ProfileFixture, OlderStoredRecordTakesEveryFieldFromTheFile) {
    SaveProfileWith([](MachineState& s) {
        s.Credits = 5555;
        s.Bank = -20;
        s.PlayerNameShort = "from the file";
        s.GamesPlayed = 42;
    });
    // The stored copy says something else and comes from an older program.
    auto stored = *Stored();
    PutInt32(stored, 2060, 500095);
    PutDouble(stored, 2128, 1.0);
    PutInt32(stored, 2103, 3);
    Store(stored);

    auto run = Start();
    EXPECT_EQ(run->state.Credits, 5555);
    EXPECT_EQ(run->state.Bank, -20);
    EXPECT_EQ(run->state.PlayerNameShort, "from the file");
    EXPECT_EQ(run->state.GamesPlayed, 42);
    EXPECT_EQ(run->state.ProfileVersion, 500096);
    EXPECT_EQ(LeInt32(*Stored(), 2060), 500096) << "the carried-forward profile was saved as current";
    EXPECT_EQ(LeDouble(*Stored(), 2128), 5555.0);
}

TEST_F(ProfileFixture, CurrentStoredRecordWinsOverTheFile) {
    SaveProfileWith([](MachineState& s) { s.Credits = 100; });
    auto file = ReadAll(File());
    PutDouble(file, 2128, 1e9);   // an edited mirror is not trusted
    WriteAll(File(), file);
    auto run = Start();
    EXPECT_EQ(run->state.Credits, 100);
}

TEST_F(ProfileFixture, LoadClearsTheRunFlagsAndTheSessionNet) {
    auto run = std::make_unique<Run>(store_, Game(), 1);
    run->state.FreeGamesActive = true;
    run->state.GameInProgress = true;
    run->state.SessionNet = 1234;
    run->profile.SPP();   // a stored value and a file exist now
    run->profile.LoadPlayerProfile();
    EXPECT_FALSE(run->state.FreeGamesActive);
    EXPECT_FALSE(run->state.GameInProgress);
    EXPECT_EQ(run->state.SessionNet, 0);
}

TEST_F(ProfileFixture, AutoplayCutoffRuleOnSaveAndLoad) {
    struct Case {
        double inMemory;
        double saved;
    };
    for (const Case c : {Case{5000, 10000000.0}, Case{4999, 10000000.0}, Case{-1, 10000000.0}, Case{5001, 5001},
                         Case{250000, 250000}}) {
        auto run = Start();
        run->state.AutoplayCutoff = c.inMemory;
        run->profile.SPP();
        EXPECT_EQ(run->state.AutoplayCutoff, c.inMemory) << "the value in memory is not changed";
        EXPECT_EQ(LeDouble(ReadAll(File()), 7489), c.saved) << c.inMemory;
        EXPECT_EQ(LeDouble(*Stored(), 7489), c.saved) << c.inMemory;

        // A stored value at or below 5000 loads as 10,000,000.
        auto stored = *Stored();
        PutDouble(stored, 7489, c.inMemory);
        Store(stored);
        EXPECT_EQ(Start()->state.AutoplayCutoff, c.saved) << c.inMemory;
    }
}

TEST_F(ProfileFixture, RepairsAtTheEndOfTheLoad) {
    struct Case {
        const char* name;
        int32_t bet;
        int32_t games;
        double bestWin;
        int32_t betAfter;
        int32_t gamesAfter;
        double bestWinAfter;
    };
    const Case cases[] = {
        {"bet 0 becomes 1", 0, 10, 500, 1, 10, 500},
        {"games 0 becomes 1 and is saved", 25, 0, 500, 25, 1, 500},
        {"best win below 100 becomes 100", 25, 10, 99.5, 25, 10, 100},
        {"best win of 100 stays", 25, 10, 100, 25, 10, 100},
        {"best win above 100 stays", 25, 10, 150, 25, 10, 150},
    };
    for (const Case& c : cases) {
        Start();
        // Both copies agree, so the repairs are the load's, not a choice between copies.
        auto stored = *Stored();
        auto file = ReadAll(File());
        for (auto* record : {&stored, &file}) {
            PutInt32(*record, 2136, c.bet);
            PutInt32(*record, 2103, c.games);
            PutDouble(*record, 7222, c.bestWin);
        }
        Store(stored);
        WriteAll(File(), file);
        auto run = Start();
        EXPECT_EQ(run->state.BetPerLine, c.betAfter) << c.name;
        EXPECT_EQ(run->state.GamesPlayed, c.gamesAfter) << c.name;
        EXPECT_EQ(run->state.BestWin, c.bestWinAfter) << c.name;
        if (c.games == 0) {
            EXPECT_EQ(LeInt32(*Stored(), 2103), 1) << "the repaired count was saved and reloaded";
        }
    }
}

TEST_F(ProfileFixture, SiblingZCopyIsMadeOnlyIntoAnExistingFolderAndNeverReplaced) {
    auto run = Start();
    EXPECT_FALSE(fs::exists(ZFolder())) << "the sibling folder is never created";
    run->profile.SPP();
    EXPECT_FALSE(run->profile.LastSave().ZCopy);

    fs::create_directories(ZFolder());
    run->state.Credits = 111;
    run->profile.SPP();
    EXPECT_TRUE(run->profile.LastSave().ZCopy);
    const auto copy = ReadAll(ZFile());
    EXPECT_EQ(copy, ReadAll(File()));
    EXPECT_EQ(LeDouble(copy, 2128), 111.0);

    run->state.Credits = 222;
    run->profile.SPP();
    EXPECT_FALSE(run->profile.LastSave().ZCopy);
    EXPECT_EQ(ReadAll(ZFile()), copy) << "an existing copy is never overwritten";
    EXPECT_EQ(LeDouble(ReadAll(File()), 2128), 222.0);
}

TEST_F(ProfileFixture, SaveInterruptedBeforeTheRenameLeavesThePreviousRecord) {
    SaveProfileWith([](MachineState& s) { s.Credits = 1000; });
    const auto fileBefore = ReadAll(File());
    const auto storedBefore = *Stored();

    auto run = Start();
    run->state.Credits = 2000;
    SetAtomicWriteInterruptForTesting([](const fs::path&) { return false; });
    run->profile.SPP();
    SetAtomicWriteInterruptForTesting({});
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
    fs::rename(Game(), temp_ / "away");
    run->state.Credits = 800;
    run->profile.SPP();
    EXPECT_FALSE(run->profile.LastSave().File);
    EXPECT_TRUE(run->profile.LastSave().Store);
    EXPECT_EQ(run->state.Credits, 800);
    fs::rename(temp_ / "away", Game());
    run->profile.SPP();
    EXPECT_TRUE(run->profile.LastSave().File);
    EXPECT_EQ(LeDouble(ReadAll(File()), 2128), 800.0);
}

// A store that takes no writes used to undo the session at the next start (the stale or
// default store copy overwrote the good file). Now the file carries the progress over,
// and the player is told once that it cannot be kept safely.
TEST_F(ProfileFixture, AStoreThatTakesNoWritesLosesNoProgressAndIsReportedOnce) {
    std::ofstream(temp_ / "blocked") << "x";
    SettingsStore blocked(temp_ / "blocked");
    int reports = 0;
    {
        FastRng rng(3);
        MachineState s;
        ProfileStore profile(s, rng, blocked, Game());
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
    EXPECT_EQ(s.Credits, 12345);
    EXPECT_EQ(s.GamesPlayed, 60);
}

TEST_F(ProfileFixture, ARewriteGivesAnUnreadableRecordAUsableMode) {
    SaveProfileWith([](MachineState& s) { s.Credits = 1; });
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

std::vector<uint8_t> RandomBytes(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<uint8_t> b(n);
    for (auto& x : b) x = static_cast<uint8_t>(gen());
    return b;
}

TEST_F(ProfileFixture, DamagedInputs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    auto good = [](const MachineState& s) {
        EXPECT_EQ(s.Credits, 4000);
        EXPECT_EQ(s.Bank, 100);
        EXPECT_EQ(s.GamesPlayed, 50);
    };
    auto defaults = [](const MachineState& s) { ExpectFirstRunDefaults(s); };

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
             EXPECT_EQ(s.LifetimeBet, 13);
         }},
        {"negative counts in both copies",
         [](auto& stored, auto& file) {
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
        TempFolder t;
        fs::create_directories(t / "game");
        SettingsStore store(t / "store");
        {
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
        if (stored.empty()) store.DeleteValue(names::kStoreKey, names::kProfileValue);
        else ASSERT_TRUE(store.WriteValue(names::kStoreKey, names::kProfileValue, stored));
        if (fileBytes.empty()) fs::remove(file);
        else WriteAll(file, fileBytes);

        FastRng rng(2);
        MachineState s;
        ProfileStore p(s, rng, store, t / "game");
        ASSERT_TRUE(p.LoadPlayerProfile());
        c.check(s);
        EXPECT_TRUE(std::isfinite(s.Credits) && std::isfinite(s.Bank) && std::isfinite(s.LifetimeBet) &&
                    std::isfinite(s.LifetimeNet) && std::isfinite(s.BestWin));
        EXPECT_GE(s.BetPerLine, 1);
        EXPECT_GE(s.GamesPlayed, 1);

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
    StoreHooks(ProfileStore& profile, Dialogs& dialogs) : profile_(profile), dialogs_(dialogs) {}
    void SaveProfile() override { profile_.SPP(); }
    void ShowConversionError(const std::string& text) override { dialogs_.ShowMessage(text); }

private:
    ProfileStore& profile_;
    Dialogs& dialogs_;
};

TEST_F(ProfileFixture, BankTransfersAreSavedAndConversionFailuresReachTheDialogs) {
    auto run = Start();
    RecordingDialogs dialogs;
    StoreHooks hooks(run->profile, dialogs);
    StripGenerator strips(run->state, run->rng);
    CreditsBank bank(run->state, strips, hooks);

    bank.FastCash2Click();
    EXPECT_EQ(LeDouble(*Stored(), 2128), 500000.0);
    EXPECT_EQ(LeDouble(*Stored(), 2079), -500000.0);

    run->state.Credits = 20000.0 + 3e9;
    bank.FastBankexcesscredits1Click();
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>{"'3000000000' is not a valid integer value"});
    EXPECT_EQ(LeDouble(*Stored(), 2128), 500000.0) << "nothing moved, nothing saved";

    auto next = Start();
    EXPECT_EQ(next->state.Credits, 500000);
    EXPECT_EQ(next->state.Bank, -500000);
}

}  // namespace
}  // namespace tresmont
