// The program's and the screenshot tool's command lines, run as a newcomer runs them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/single_instance.h"
#include "records/file_names.h"
#include "records/store_folder.h"
#include "tests/support/run_program.h"

namespace tresmont {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using test::RunProgram;

namespace fs = std::filesystem;

// One run of a program: its arguments, the expected exit status, and a piece of text that must
// appear on stdout or on stderr, as onStdout chooses.
struct CliCase {
    const char* what;
    std::vector<std::string> args;
    int exitCode;
    bool onStdout;   // where the message is expected
    const char* message;
};

// SCOPED_TRACE labels each failure with the case's name, and a wrong exit status also prints the
// program's stderr.
void Check(const char* program, const CliCase& c, const fs::path& workingDir = {}) {
    SCOPED_TRACE(c.what);
    const auto r = RunProgram(program, c.args, workingDir);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_THAT(c.onStdout ? r.out : r.err, HasSubstr(c.message));
}

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test name, so tests running at the same
        // time get separate folders; anything left from an earlier run is removed first.
        root_ = fs::temp_directory_path() /
                ("tresmont-cli-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        // The error_code form keeps a failed cleanup from throwing during teardown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

// Nothing of the game starts for these: no window, no instance check, no records.
TEST_F(ScratchFolder, ProgramAnswersItsOwnOptionsWithoutStarting) {
    // Answers go to stdout with status 0. Usage errors go to stderr with status 2, and these
    // include the seeds -3 and 0, which are refused.
    const CliCase cases[] = {
        {"help", {"--help"}, 0, true, "usage: tresmont [/w | /W]"},
        {"short help", {"-h"}, 0, true, "TRESMONT_STORE_ROOT"},
        {"help names where records live", {"--help"}, 0, true, "the copy of the profile that the game trusts"},
        {"help names an installed game's folder", {"--help"}, 0, true, "Installed, it plays in your own folder"},
        {"help after a game switch", {"/w", "--help"}, 0, true, "/runinwindow_change_setting"},
        {"version", {"--version"}, 0, true, "Tresmont 18.071108\n"},
        {"unknown option", {"--window"}, 2, false, "tresmont: unknown option --window (see tresmont --help)"},
        {"seed without a value", {"--seed"}, 2, false, "--seed needs a value: a whole number from 1"},
        {"seed that would wrap round", {"--seed", "-3"}, 2, false, "--seed -3: the seed is a whole number from 1"},
        {"seed zero means the clock", {"--seed", "0"}, 2, false, "--seed 0: the seed is"},
    };
    // Each run uses the scratch folder as its working directory, so any record the program wrote
    // would show up there.
    for (const CliCase& c : cases) Check(TRESMONT_GAME_PROGRAM, c, root_);
    // The game keeps its records where it runs; none of these wrote any.
    EXPECT_TRUE(fs::is_empty(root_));
}

TEST(ProgramCommandLine, OwnOptionsAreTakenOutAndTheGameSwitchesKeepTheirPlaces) {
    // The program's own --seed and its value are taken out, and everything else passes through in
    // its order.
    const CommandLine cl = ParseCommandLine({"--seed", "42", "/w", "/32"});
    EXPECT_EQ(cl.action, CommandLine::Action::Play);
    EXPECT_EQ(cl.seed, 42u);
    // "/w" must stay the first argument: the game reads its switches by position.
    EXPECT_THAT(cl.gameArgs, ElementsAre("/w", "/32"));
    // Without --seed the seed is 0.
    EXPECT_EQ(ParseCommandLine({"/w"}).seed, 0u);
}

TEST(ProgramCommandLine, SecondCopySaysTheGameIsAlreadyRunning) {
    // This test process plays the first copy of the program at the program's own path.
    const std::string program = fs::canonical(TRESMONT_GAME_PROGRAM).string();
    // Held under the canonical path, the same string the child program is started with.
    SingleInstanceGuard first(program);
    ASSERT_FALSE(first.AnotherInstanceRuns());
    const auto r = RunProgram(program, {});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(r.err, HasSubstr("tresmont: the game is already running; its window was brought to the front."));
    // After the second copy gives up, the guard's StoredCount is still 1.
    EXPECT_EQ(first.StoredCount(), 1);
    first.Release();
}

TEST(ProgramCommandLine, WithoutADisplayTheProgramSaysSoInsteadOfAborting) {
    struct Case {
        const char* what;
        const char *qpa, *display, *wayland;
        bool hint;
    };
    // Empty strings count as unset, and any one non-empty X, Wayland or Qt platform setting
    // removes the hint.
    const Case cases[] = {
        {"nothing set", nullptr, nullptr, nullptr, true},
        {"all set but empty", "", "", "", true},
        {"an X display", nullptr, ":0", nullptr, false},
        {"a Wayland display", nullptr, nullptr, "wayland-0", false},
        {"a Qt platform chosen (offscreen)", "offscreen", nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string hint = MissingDisplayHint("../bin/tresmont", c.qpa, c.display, c.wayland);
        EXPECT_EQ(hint.empty(), !c.hint);
        // The hint repeats the program path it was given inside an xvfb-run line.
        if (c.hint) EXPECT_THAT(hint, HasSubstr("xvfb-run -a -s '-screen 0 1024x768x24' ../bin/tresmont\n"));
    }

    // The real program, with every way to a screen cleared: a message and status 1, not
    // Qt's abort (status 134).
    const std::string program = fs::canonical(TRESMONT_GAME_PROGRAM).string();
    // Each variable is set to an empty value in the child's environment, which is the real
    // program's form of the "all set but empty" case.
    const auto r = RunProgram(program, {}, {}, {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_THAT(r.err, HasSubstr("tresmont: there is no display to open the game window on"));
}

TEST_F(ScratchFolder, MissingGameDefinitionSaysWhereItLookedAndHowToStart) {
    const auto definition = [](const fs::path& folder) {
        return DataFileName(folder, names::kGameDefinitionFile);
    };
    const fs::path build = root_ / "build";
    fs::create_directories(build / "bin");
    fs::create_directories(build / "game");
    // Builds a tree with bin and game side by side, where the game folder holds a definition file;
    // the damaged folder holds one with different content.
    std::ofstream(definition(build / "game")) << "present";
    const fs::path program = build / "bin" / "tresmont";
    fs::create_directories(root_ / "damaged");
    std::ofstream(definition(root_ / "damaged")) << "short";

    struct Case {
        const char* what;
        fs::path folder, program;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"started from the source folder of a build",
         root_,
         program,
         {"is not in " + root_.string() + "\n", "scripts/play.sh",
          "cd " + (build / "game").string() + " && " + program.string() + "\n"}},
        {"a program with no game folder beside it",
         root_,
         root_ / "elsewhere" / "tresmont",
         {"is not in " + root_.string(), "cd build/game && ../bin/tresmont"}},
        {"a damaged file where it runs",
         root_ / "damaged",
         root_ / "elsewhere" / "tresmont",
         {"is damaged in " + (root_ / "damaged").string(), "build the game again"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string hint = MissingGameDefinitionHint(c.folder, c.program);
        // Every hint names the definition file and never puts a backslash right before it, so the
        // paths it shows use forward slashes.
        EXPECT_THAT(hint, HasSubstr("58CE280F-AA03-1126-9D4D-1092BC9C921B-gres.txt"));
        EXPECT_THAT(hint, Not(HasSubstr("\\58CE")));
        for (const std::string& line : c.lines) EXPECT_THAT(hint, HasSubstr(line));
    }
}

TEST_F(ScratchFolder, ScreenshotToolChecksItsArgumentsBeforeMakingAFolder) {
    const CliCase cases[] = {
        {"help", {"--help"}, 0, true, "usage: tresmont-shots DIR"},
        {"no folder", {}, 2, false, "tresmont-shots: give the folder for the pictures"},
        {"an option it does not know", {"--out"}, 2, false, "tresmont-shots: unknown option '--out'"},
        {"two folders", {"a", "b"}, 2, false, "one folder only, not 'b'"},
    };
    for (const CliCase& c : cases) Check(TRESMONT_SHOTS_PROGRAM, c, root_);
    // The tool refuses bad arguments before it creates anything, so the scratch folder stays
    // empty.
    EXPECT_TRUE(fs::is_empty(root_));
}

}  // namespace
}  // namespace tresmont
