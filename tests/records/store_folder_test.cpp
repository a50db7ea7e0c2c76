/*
 * Checks StoreFolder, which fixes the data folder as the working directory seen at its first call,
 * and DataFileName, which joins a backslash-separated data file name onto a folder. The first test
 * changes the working directory and restores it at the end; its first expectation holds only if
 * nothing changed the working directory before the first StoreFolder call.
 */
#include "records/store_folder.h"

#include <gtest/gtest.h>

#include "records/file_names.h"
#include "tests/support/temp_folder.h"

namespace tresmont {
namespace {

namespace fs = std::filesystem;

TEST(StoreFolder, IsTheWorkingDirectoryAtTheFirstCallAndNeverChanges) {
    const fs::path before = fs::current_path();
    const fs::path captured = StoreFolder();
    EXPECT_EQ(captured, before);
    EXPECT_TRUE(captured.has_filename() || captured == captured.root_path()) << "no trailing separator";
    testing::TempFolder elsewhere;
    fs::current_path(elsewhere.Path());
    EXPECT_EQ(StoreFolder(), captured);
    fs::current_path(before);
}

TEST(StoreFolder, DataFileNamesMapTheBackslashToThisSystemsSeparator) {
    struct Case {
        const char* folder;
        std::string_view name;
        const char* path;
    };
    // Each backslash becomes a separator, and text before the first backslash is appended to the
    // folder's last name: "Z\..." turns /games/tresmont into /games/tresmontZ, and / into /Z.
    const Case cases[] = {
        {"/games/tresmont", names::kProfileFile, "/games/tresmont/58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt"},
        {"/games/tresmont", "Z\\58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt",
         "/games/tresmontZ/58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt"},
        {"/games/tresmont", "\\sub\\myhs.htm", "/games/tresmont/sub/myhs.htm"},
        {"/", "\\file.txt", "/file.txt"},
        {"/", "Z\\file.txt", "/Z/file.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(DataFileName(c.folder, c.name), fs::path(c.path)) << c.path;
    // The one-argument form resolves against StoreFolder().
    EXPECT_EQ(DataFileName(names::kWinHistoryFile), StoreFolder() / "58CE280F-AA03-1126-9D4D-1092BC9C921B-ghs.txt");
}

}  // namespace
}  // namespace tresmont
