/*
 * Fixture giving each profile test a temporary game folder and a SettingsStore rooted in the same
 * temp folder. It has helpers to read, write and delete the stored profile value directly. Start
 * simulates a program start: a Run holding a fresh MachineState, FastRng and ProfileStore over the
 * shared store and folder, which loads the profile and expects success. SaveProfileWith runs one
 * such start, applies a change to the state and calls SPP. Each start takes a new seed, so runs
 * share the same store and files but draw different random streams.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/machine_state.h"
#include "engine/rng.h"
#include "platform/settings_store.h"
#include "records/file_names.h"
#include "records/profile_store.h"
#include "tests/support/temp_folder.h"

namespace tresmont {

namespace fs = std::filesystem;

// One machine's folders: the game folder (the store folder) and the settings store.
class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(Game()); }

    fs::path Game() const { return temp_ / "game"; }
    // The record file's path inside the game folder, spelled out in full so tests check the exact
    // name the store writes.
    fs::path File() const { return Game() / "58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt"; }
    fs::path ZFolder() const { return temp_ / "gameZ"; }
    fs::path ZFile() const { return ZFolder() / "58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt"; }

    std::optional<std::vector<uint8_t>> Stored() const {
        return store_.ReadValue(names::kStoreKey, names::kProfileValue);
    }
    void Store(const std::vector<uint8_t>& bytes) {
        // ASSERT_TRUE in a void helper only returns from the helper, so the calling test keeps
        // running after a failed write.
        ASSERT_TRUE(store_.WriteValue(names::kStoreKey, names::kProfileValue, bytes));
    }
    void DeleteStored() { store_.DeleteValue(names::kStoreKey, names::kProfileValue); }

    // A program start: a fresh machine that loads the profile.
    struct Run {
        // state and rng are declared before profile, so both exist before profile is built with
        // references to them.
        MachineState state;
        FastRng rng;
        ProfileStore profile;
        // Counts the credits-refresh callbacks the profile makes during this run.
        int refreshes = 0;
        Run(SettingsStore& store, const fs::path& game, uint64_t seed)
            : rng(seed), profile(state, rng, store, game) {
            profile.SetCreditsRefresh([this] { ++refreshes; });
        }
    };
    std::unique_ptr<Run> Start() {
        // Pre-increment, so the first start uses seed 101 and each later start a new seed.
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

    testing::TempFolder temp_;
    SettingsStore store_{temp_ / "store"};
    uint64_t seed_ = 100;
};

// The values a load gives when no usable record exists, such as a card history of fourteen '9'
// characters. The fault tests use it to recognise a fallback to defaults.
inline void ExpectFirstRunDefaults(const MachineState& s) {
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

}  // namespace tresmont
