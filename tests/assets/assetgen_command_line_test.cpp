// The asset generator's command line, run as a developer runs it by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace tresmont {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Each case runs the generator binary in a scratch folder. Every mistake must exit with code 1,
// and its message must appear somewhere in stderr; the first message includes the program-name
// prefix.
TEST(AssetgenCommandLine, MistakesAreNamed) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"contact sheet without a path", {"--contact-sheet"}, 1, "assetgen: --contact-sheet needs a path"},
        {"an option where the path should be", {"--contact-sheet", "--item", "Ten"}, 1, "--contact-sheet needs a path"},
        {"art folder without a folder", {"--art-dir"}, 1, "--art-dir needs a folder"},
        {"item without a name", {"--item"}, 1, "--item needs an item name"},
        {"unknown option", {"--sheet", "x.png"}, 1, "unknown argument --sheet"},
        {"nothing asked", {}, 1, "nothing to do"},
    };
    // The scratch folder's name includes the process id, and it is emptied first, so the final
    // emptiness check sees only what these runs left.
    const fs::path scratch = fs::temp_directory_path() / ("tresmont-assetgen-cli-" + std::to_string(getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = test::RunProgram(TRESMONT_ASSETGEN_PROGRAM, c.args, scratch);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_THAT(r.err, HasSubstr(c.message));
    }
    // None of the mistakes left a file behind.
    EXPECT_TRUE(fs::is_empty(scratch));
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace tresmont
