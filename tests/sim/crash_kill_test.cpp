// The simulator is killed (SIGKILL) at random moments while it plays and saves; after
// every kill each record must be whole and one the game saved, and the next run must
// carry on from it. TRESMONT_KILLS sets how many kills (a long run: a few hundred).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "tests/sim/record_check.h"

namespace tresmont {
namespace {

namespace fs = std::filesystem;

int Kills() {
    const char* env = std::getenv("TRESMONT_KILLS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 25;
}

// Starts the simulator on the folder; it plays far more games than it has time for.
pid_t StartSimulator(const fs::path& folder, uint64_t seed) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string store = folder.string(), seedText = std::to_string(seed);
        const char* argv[] = {TRESMONT_SIM_PROGRAM, "--games", "100000000", "--store", store.c_str(),
                              "--seed", seedText.c_str(), "--auto-double", "5", nullptr};
        ::freopen("/dev/null", "w", stdout);
        ::execv(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    return pid;
}

TEST(CrashConsistency, RecordsSurviveSigkillAtRandomMoments) {
    const fs::path folder = fs::temp_directory_path() / ("tresmont-kill-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Long enough for a start-up under the sanitizers and some games, short enough that
    // kills also land during start-up and the first saves. A slow machine that has not
    // saved a game by the kill gets longer next time.
    int maxDelayMs = 400;

    int32_t lastGames = 0;
    int killsDuringPlay = 0;
    const int kills = Kills();
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k + 1));
        const pid_t pid = StartSimulator(folder, seed + static_cast<unsigned>(k));
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, maxDelayMs)(random)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the simulator ended by itself before the kill";

        // A kill before the simulator made its folder leaves nothing to check.
        if (k == 0 && !fs::exists(folder)) {
            maxDelayMs = std::min(maxDelayMs * 2, 5000);
            continue;
        }
        ASSERT_EQ(test::FolderFault(folder), "");
        const auto file = test::ReadProfileCopy(test::ProfileFileIn(folder));
        const auto stored = test::ReadProfileCopy(test::StoreCopyIn(folder));
        // The file is written first, so a kill between the two writes of the first save
        // leaves the file alone (which the next start takes); never the store copy alone.
        ASSERT_TRUE(file || !stored) << "a store copy without its file";
        if (!file) {
            maxDelayMs = std::min(maxDelayMs * 2, 5000);
            continue;
        }
        ASSERT_EQ(test::ProfileFault(file->bytes), "");
        // The next start takes the copy that has seen more games.
        const int32_t games = stored ? std::max(stored->gamesPlayed, file->gamesPlayed) : file->gamesPlayed;
        if (stored) {
            ASSERT_EQ(test::ProfileFault(stored->bytes), "");
            // At most the save in flight is missing from the store copy.
            EXPECT_LE(stored->gamesPlayed, file->gamesPlayed);
        }
        // Nothing saved before an earlier kill is ever lost.
        EXPECT_GE(games, lastGames);
        if (games > lastGames)
            ++killsDuringPlay;
        else
            maxDelayMs = std::min(maxDelayMs * 2, 5000);
        lastGames = games;
    }
    // Most kills must have landed while games were being saved, or the test proved little.
    EXPECT_GT(killsDuringPlay, kills / 3);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tresmont
