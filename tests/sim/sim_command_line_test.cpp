// The simulator as a newcomer meets it: the real program, its exit codes and messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace tresmont {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using test::RunProgram;

namespace fs = std::filesystem;

// One run of the program: its arguments, the exit code, and a substring expected on stdout or
// stderr. The cases use 0 for success, 2 for a bad argument, and 1 for a failure after parsing,
// such as an unreadable merge input or an unusable store.
struct CliCase {
    const char* what;
    std::vector<std::string> args;
    int exitCode;
    bool onStdout;   // where the message is expected
    const char* message;
};

// Runs the built program in workingDir (empty by default) and matches only a substring, so the
// rest of the message may change; stderr is printed when the exit code differs.
void Check(const CliCase& c, const fs::path& workingDir = {}) {
    SCOPED_TRACE(c.what);
    const auto r = RunProgram(TRESMONT_SIM_PROGRAM, c.args, workingDir);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_THAT(c.onStdout ? r.out : r.err, HasSubstr(c.message));
}

// Besides parse errors, some cases play games. --session-games 0 gives one start-up, and 30 games
// with --session-games 10 give 3. --auto-double -1 reports a gamble share of 0, and the books
// message after --check-books is expected on stderr with exit 0.
TEST(SimCommandLine, HelpAndArgumentErrors) {
    const CliCase cases[] = {
        {"help", {"--help"}, 0, true, "--payout-mode M   the game's payout mode, 1 (\"Low\") to 5 (\"Ultrapay\") [4"},
        {"help shows every default", {"-h"}, 0, true, "--games N         games to play, 1 to 1000000000000 [100000]"},
        {"help explains why the return differs", {"--help"}, 0, true, "pays doubled, one scatter more than the quota"},
        {"help says a store is continued", {"--help"}, 0, true, "A folder used before is continued from its records"},
        {"unknown option", {"--game", "5"}, 2, false, "unknown option '--game'"},
        {"games of zero", {"--games", "0"}, 2, false, "--games '0' is out of range: give a whole number from 1 to 1000000000000"},
        {"games not a number", {"--games", "lots"}, 2, false, "--games 'lots' is not a whole number: give a whole number from 1"},
        {"missing value", {"--games"}, 2, false, "--games needs a value: a whole number from 1"},
        {"payout mode 6", {"--payout-mode", "6"}, 2, false, "--payout-mode '6' is out of range: give a payout mode from 1 to 5"},
        {"payout mode 0", {"--payout-mode", "0"}, 2, false, "a payout mode from 1 to 5"},
        {"bet above the ladder", {"--bet-per-line", "1001"}, 2, false, "from 1 to 1000"},
        {"negative seed would wrap round", {"--seed", "-1"}, 2, false, "--seed '-1' is not a whole number: give a whole number from 0"},
        {"seed beyond 64 bits", {"--seed", "18446744073709551616"}, 2, false, "--seed '18446744073709551616' is out of range"},
        {"signed number", {"--games", "+5"}, 2, false, "--games '+5' is not a whole number"},
        {"store without a folder", {"--store"}, 2, false, "--store needs a folder"},
        {"help names the features switch", {"--help"}, 0, true, "--no-features"},
        {"auto double of 6", {"--auto-double", "6"}, 2, false, "--auto-double '6' is out of range: give a card choice from -1 to 5"},
        {"auto double of -2", {"--auto-double", "-2"}, 2, false, "a card choice from -1 to 5"},
        {"auto roulette of 40", {"--auto-roulette", "40"}, 2, false, "an automatic-roulette bet from 0 to 39"},
        {"auto double -1 plays and reports its share", {"--games", "5", "--auto-double", "-1", "--json"}, 0, true,
         "\"rtp_gamble\": 0.000000"},
        {"no automatic gamble, no gamble share", {"--games", "5", "--json"}, 0, true, "\"games_per_second\""},
        {"shard without a slash", {"--shard", "1"}, 2, false, "--shard '1' is not a part of a run"},
        {"shard beyond its parts", {"--shard", "2/2"}, 2, false, "I/N with 0 <= I < N"},
        {"more parts than streams", {"--games", "5", "--threads", "2", "--shard", "0/3"}, 1, false,
         "a run of 2 streams has at most that many parts"},
        {"threads of zero", {"--threads", "0"}, 2, false, "a number of game streams from 1 to 1024"},
        {"merge of nothing", {"merge"}, 2, false, "merge needs the JSON reports to merge"},
        {"merge of a missing file", {"merge", "/nonexistent/part.json"}, 1, false, "cannot read '/nonexistent/part.json'"},
        {"one session", {"--games", "30", "--session-games", "0", "--threads", "1"}, 0, true, "one session each (1 start-ups)"},
        {"start-ups every 10 games", {"--games", "30", "--session-games", "10", "--threads", "1"}, 0, true, "(3 start-ups)"},
        {"help names the books check", {"--help"}, 0, true, "3 the books differ"},
        {"the books checked across start-ups",
         {"--games", "40", "--session-games", "15", "--threads", "2", "--auto-double", "5", "--check-books"}, 0, false,
         "the books were exact after each of 40 games"},
    };
    // Each case is a separate process, named in failures by SCOPED_TRACE.
    for (const CliCase& c : cases) Check(c);
}

// The reports must name the settings needed to repeat a run: both the JSON and the text carry the
// seed.
TEST(SimCommandLine, ReportNamesWhatReproducesIt) {
    const CliCase cases[] = {
        {"json carries the settings", {"--games", "20", "--seed", "77", "--payout-mode", "2", "--bet-per-line", "5", "--json"},
         0, true, "{\"seed\": 77, \"payout_mode\": 2, \"bet_per_line\": 5, \"games\": 20,"},
        {"text carries the seed", {"--games", "20", "--seed", "77"}, 0, true, "seed                   77\n"},
        // One game in the lowest mode lands no three scatters with this seed.
        {"nothing triggered is said plainly", {"--games", "1", "--payout-mode", "1", "--seed", "3"}, 0, true,
         "3+ scatters            none in 1 game\n"},
    };
    for (const CliCase& c : cases) Check(c);
    // The same run again, to check that no rate like "1 in 0" is printed when nothing was
    // triggered.
    const auto one = RunProgram(TRESMONT_SIM_PROGRAM, {"--games", "1", "--payout-mode", "1", "--seed", "3"});
    EXPECT_THAT(one.out, Not(HasSubstr("1 in 0")));
}

// A run split in two parts, played apart and merged, reports what the whole run does.
TEST(SimCommandLine, PartsOfARunMergeIntoTheWhole) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    const fs::path dir = fs::temp_directory_path() / ("tresmont-sim-parts-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::vector<std::string> run = {"--games", "90", "--threads", "3", "--seed", "4", "--session-games", "20"};
    auto withArgs = [&run](std::vector<std::string> more) {
        std::vector<std::string> all = run;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The unsplit run is the reference the merge must match.
    const auto whole = RunProgram(TRESMONT_SIM_PROGRAM, withArgs({"--json"}));
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    std::vector<std::string> mergeArgs = {"merge", "--json", "--plot", (dir / "plot.png").string()};
    for (int part = 0; part < 3; ++part) {
        // Each part takes shard i/3 of the same three streams; its JSON report on stdout is saved
        // as partI.json for the merge.
        const auto r = RunProgram(TRESMONT_SIM_PROGRAM, withArgs({"--json", "--shard", std::to_string(part) + "/3"}));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const fs::path file = dir / ("part" + std::to_string(part) + ".json");
        std::ofstream(file) << r.out;
        mergeArgs.push_back(file.string());
    }
    const auto merged = RunProgram(TRESMONT_SIM_PROGRAM, mergeArgs);
    ASSERT_EQ(merged.exitCode, 0) << merged.err;
    // Everything up to the speed is the same.
    auto upToSpeed = [](const std::string& json) { return json.substr(0, json.find("\"games_per_second\"")); };
    EXPECT_EQ(upToSpeed(merged.out), upToSpeed(whole.out));
    EXPECT_THAT(merged.out, HasSubstr("\"parts\": 3"));
    // Checks only that a plot of some size was written, not what it shows.
    EXPECT_GT(fs::file_size(dir / "plot.png"), 1000u);
    // A part twice, or a part of another run, is refused.
    const auto twice = RunProgram(TRESMONT_SIM_PROGRAM, {"merge", (dir / "part0.json").string(), (dir / "part0.json").string()});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_THAT(twice.err, HasSubstr("repeats part 0 of the run"));
    fs::remove_all(dir);
}

// Gives each test an empty folder named after the process id, made fresh in SetUp and removed in
// TearDown.
class SimStore : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("tresmont-sim-cli-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        std::error_code ec;
        // The locked folder gets its owner permissions back first so remove_all can enter it. ec
        // swallows the errors, since tests without that folder have nothing to restore.
        fs::permissions(root_ / "locked", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

TEST_F(SimStore, RefusesFoldersItCannotUse) {
    std::ofstream(root_ / "a-file") << "x";
    fs::create_directories(root_ / "locked");
    // Read and execute but no write, so the program can enter the folder but not save in it.
    fs::permissions(root_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const std::string file = (root_ / "a-file").string();
    // A path below a regular file, so making the folder must fail.
    const std::string under = (root_ / "a-file" / "inside").string();
    const CliCase cases[] = {
        {"a file, not a folder", {"--games", "1", "--store", file}, 1, false, "is not a folder"},
        {"a folder that cannot be made", {"--games", "1", "--store", under}, 1, false, "cannot make the folder"},
        // Permission bits do not stop root; the process file system stops everyone.
        {"a folder that cannot be written", {"--games", "1", "--store", "/proc"}, 1, false,
         "--store '/proc': cannot write in the folder"},
    };
    for (const CliCase& c : cases) Check(c);
    // Root ignores permission bits, so the read-only case is checked only for other users.
    if (geteuid() != 0)
        Check({"a read-only folder", {"--games", "1", "--store", (root_ / "locked").string()}, 1, false,
               "cannot write in the folder"});
}

TEST_F(SimStore, ReusingAFolderContinuesFromItsRecords) {
    // Free games count as games played too; without features the counts are the paid games.
    const std::string store = (root_ / "run").string();
    // --no-features keeps the count at the paid games, so the first run leaves exactly 30 games.
    Check({"first run starts a profile", {"--games", "30", "--no-features", "--store", store}, 0, true, "a new profile"});
    Check({"second run continues it", {"--games", "10", "--no-features", "--store", store}, 0, true,
           "continued after 30 games played there before"});
    // After 30 and then 10 games, the third run starts from 40.
    Check({"json says so too", {"--games", "1", "--no-features", "--store", store, "--json"}, 0, true,
           "\"games_before\": 40"});
}

TEST_F(SimStore, StartUpRemovesWhatAKilledRunLeft) {
    // A run killed during a save leaves its temporary file; one killed while checking the
    // folder, its probe. The next start removes both once they are stale, as the game does,
    // and leaves a fresh one alone: another run may be writing it right now.
    const fs::path store = root_ / "run";
    // The settings-store key folder where the profile copy lives, so a stale temporary can be
    // placed beside it.
    const fs::path key = store / "settings-store" / "SOFTWARE" / "MICROSOFT" / "DIRECTX";
    fs::create_directories(key);
    const fs::path stale[] = {store / ".58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt.tmp.a1B2c3",
                              store / ".tresmont-sim-probe.tmp.Zz9y8X",
                              key / ".{078BCD1E-2DEB-56F2-921C-213F0FB6EFB6}.tmp.Q1w2E3"};
    const fs::path fresh = store / ".58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt.tmp.f4G5h6";
    for (const fs::path& f : stale) {
        std::ofstream(f) << "half";
        // Backdated five minutes so the start-up treats them as stale; the fresh file keeps the
        // current time and must survive.
        fs::last_write_time(f, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    }
    std::ofstream(fresh) << "half";
    // Matching "games" only confirms the run finished; the checks that follow are on the files.
    Check({"a run in the folder", {"--games", "3", "--no-features", "--store", store.string()}, 0, true, "games"});
    for (const fs::path& f : stale) EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::exists(fresh));
}

}  // namespace
}  // namespace tresmont
