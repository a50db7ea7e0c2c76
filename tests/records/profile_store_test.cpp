// The profile's two copies at load and save: which one is taken, and what a load repairs.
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

// Starting with no profile at all creates the file and the store copy from the defaults; the test
// then reads the saved bytes directly at fixed offsets.
TEST_F(ProfileFixture, FirstRunCreatesBothCopiesWithTheDefaults) {
    auto run = Start();
    ExpectFirstRunDefaults(run->state);
    const auto file = ReadAll(File());
    // 8076 bytes is the whole profile record, and the store copy must match it byte for byte.
    ASSERT_EQ(file.size(), 8076u);
    const auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, file);
    EXPECT_EQ(LeInt32(file, 2103), 1) << "GamesPlayed was saved as 1";
    EXPECT_EQ(LeInt32(file, 2136), 8);
    // Offset 2060 holds the profile version the save writes; later tests show an older 500095
    // carried forward and a foreign 12345 refused.
    EXPECT_EQ(LeInt32(file, 2060), 500096);
    EXPECT_EQ(LeInt32(file, 8011), 25);
    EXPECT_GE(run->refreshes, 1) << "the credit display is refreshed by the load";

    // The next start reads what the first one left.
    auto second = Start();
    // This start finds both copies present, so the same values now come from reading them back.
    ExpectFirstRunDefaults(second->state);
}

TEST_F(ProfileFixture, DeletedFileIsRecreatedFromTheStoredValue) {
    SaveProfileWith([](MachineState& s) {
        s.Credits = 4321;
        s.GamesPlayed = 77;
        s.FreeGamesActive = true;
    });
    // Only the store copy is left; the load takes it and writes the file again.
    fs::remove(File());
    auto run = Start();
    EXPECT_EQ(run->state.Credits, 4321);
    EXPECT_EQ(run->state.GamesPlayed, 77);
    // FreeGamesActive was saved as true but loads as false, because the load clears the run flags.
    EXPECT_FALSE(run->state.FreeGamesActive);
    const auto file = ReadAll(File());
    ASSERT_EQ(file.size(), 8076u);
    // Offset 2128 holds the credits as a double and 2103 the games played as an int32.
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
    // Only the file is left; it is whole and current, so the load takes it and saves it to the
    // store as well.
    DeleteStored();
    auto run = Start();
    EXPECT_EQ(run->state.Credits, 999999);
    EXPECT_EQ(run->state.GamesPlayed, 500);
    ASSERT_TRUE(Stored().has_value()) << "the store copy is made again";
    EXPECT_EQ(LeDouble(*Stored(), 2128), 999999.0);
}

TEST_F(ProfileFixture, DeletedStoredValueWithADamagedFileStartsFromTheDefaults) {
    // Two kinds of damage, each tried with the store copy gone: the file cut to 4000 of its 8076
    // bytes, or a version at 2060 that the game never wrote.
    for (const auto& damage : std::vector<std::function<void(std::vector<uint8_t>&)>>{
             [](auto& f) { f.resize(4000); },                // short
             [](auto& f) { PutInt32(f, 2060, 12345); },      // not a record this game wrote
         }) {
        // Each round begins with a fresh save, so the previous round's rewrite does not carry
        // over.
        SaveProfileWith([](MachineState& s) { s.Credits = 999999; });
        DeleteStored();
        auto file = ReadAll(File());
        damage(file);
        WriteAll(File(), file);
        auto run = Start();
        ExpectFirstRunDefaults(run->state);
        // Credits of 0 in the file show the defaults were saved over the damaged bytes.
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
    // Worked cases: 10 stored against 90 in the file takes the file's 2222 credits, 90 against 10
    // keeps the store's 1111, and a 40-40 tie keeps the store's 1111.
    for (const Case c : {Case{10, 90, 2222}, Case{90, 10, 1111}, Case{40, 40, 1111}}) {
        SCOPED_TRACE(std::to_string(c.storedGames) + " stored, " + std::to_string(c.fileGames) + " in the file");
        SaveProfileWith([](MachineState& s) { s.Credits = 1111; });
        // The store copy gets only a new games count and keeps 1111 credits, while the file gets
        // 2222, so the credits show which copy was taken.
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
    // 500095 is one below the version the save writes, marking the store copy as older; its
    // credits of 1 and 3 games differ from the file so each field shows where it came from.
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
    // The games counts still tie, so the store's 100 credits are loaded over the file's 1e9.
    PutDouble(file, 2128, 1e9);   // an edited mirror is not trusted
    WriteAll(File(), file);
    auto run = Start();
    EXPECT_EQ(run->state.Credits, 100);
}

TEST_F(ProfileFixture, LoadClearsTheRunFlagsAndTheSessionNet) {
    // The profile is driven directly here so the flags can be set before SPP writes both copies
    // and the load reads them back.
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
    // The boundary is 5000: 5000, 4999 and -1 save as 10,000,000, while 5001 and 250000 save
    // unchanged.
    for (const Case c : {Case{5000, 10000000.0}, Case{4999, 10000000.0}, Case{-1, 10000000.0}, Case{5001, 5001},
                         Case{250000, 250000}}) {
        auto run = Start();
        run->state.AutoplayCutoff = c.inMemory;
        run->profile.SPP();
        EXPECT_EQ(run->state.AutoplayCutoff, c.inMemory) << "the value in memory is not changed";
        // Offset 7489 holds the cutoff as a double in both copies.
        EXPECT_EQ(LeDouble(ReadAll(File()), 7489), c.saved) << c.inMemory;
        EXPECT_EQ(LeDouble(*Stored(), 7489), c.saved) << c.inMemory;

        // A stored value at or below 5000 loads as 10,000,000.
        auto stored = *Stored();
        // The raw in-memory value goes straight into the store copy, past the save's rule; with
        // the games counts still tied the store copy is the one loaded, so the next start shows
        // the load applying the same replacement itself.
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
            // Offset 2136 holds the bet per line and 7222 the best win.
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
    // Until the sibling folder exists, a save writes no copy there and LastSave().ZCopy reports
    // false.
    EXPECT_FALSE(fs::exists(ZFolder())) << "the sibling folder is never created";
    run->profile.SPP();
    EXPECT_FALSE(run->profile.LastSave().ZCopy);

    fs::create_directories(ZFolder());
    run->state.Credits = 111;
    run->profile.SPP();
    EXPECT_TRUE(run->profile.LastSave().ZCopy);
    const auto copy = ReadAll(ZFile());
    // The copy is byte-identical to the main file as saved with 111 credits.
    EXPECT_EQ(copy, ReadAll(File()));
    EXPECT_EQ(LeDouble(copy, 2128), 111.0);

    run->state.Credits = 222;
    run->profile.SPP();
    // A later save with 222 credits leaves the 111 copy in place and reports false, while the main
    // file moves on.
    EXPECT_FALSE(run->profile.LastSave().ZCopy);
    EXPECT_EQ(ReadAll(ZFile()), copy) << "an existing copy is never overwritten";
    EXPECT_EQ(LeDouble(ReadAll(File()), 2128), 222.0);
}


}  // namespace
}  // namespace tresmont
