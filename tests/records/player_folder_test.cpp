/*
 * Tests how PreparePlayerFolder builds and mends a player's data folder from an installed one, and
 * how PlayerFolder and InstalledDataFolder choose their paths. The fixture writes an installed
 * folder holding an encoded game definition, two music files and a voice subfolder. ExpectWhole
 * states the end result every test wants: a plain byte-exact copy of the definition, and a symlink
 * for each other installed entry. Tests call PreparePlayerFolder and read its report's ready,
 * created, repaired and problems fields, often damaging the folder between two calls so that the
 * second call is the one checked.
 */
#include "records/player_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "records/file_names.h"
#include "records/game_definition.h"
#include "records/store_folder.h"
#include "tests/support/temp_folder.h"

namespace tresmont {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Binary mode writes the bytes unchanged. The stream is a temporary, so it is flushed and closed
// when the statement ends, and a Read right after sees the text.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Reads the whole file byte for byte. A missing file gives an empty string, because the failed
// stream yields no characters.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An installed data folder as the install makes it: the definition, two music files and
// the voice folder; and a player's folder beside it.
class PlayerFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // create_directories also makes installed_ itself, so the files written below have a
        // folder to land in.
        fs::create_directories(installed_ / "voice");
        GameDefinition def;
        def.Title = "Tresmont";
        const auto bytes = EncodeGameDefinition(def);
        // The exact encoded bytes are kept so ExpectWhole can compare the player's copy byte for
        // byte.
        definitionBytes_.assign(bytes.begin(), bytes.end());
        Write(Definition(installed_), definitionBytes_);
        Write(installed_ / "song1.ogg", "music one");
        Write(installed_ / "s1.ogg", "scatter one");
        Write(installed_ / "voice" / "wow.ogg", "wow");
    }
    // Goes through DataFileName so the tests follow whatever name the records code gives the
    // definition file.
    static fs::path Definition(const fs::path& folder) { return DataFileName(folder, names::kGameDefinitionFile); }
    // The definition must be a real copy, never a link. Each other entry must be a link whose
    // target is the absolute installed path. Reading wow.ogg through the voice link proves that
    // the directory link resolves.
    void ExpectWhole() const {
        EXPECT_EQ(Read(Definition(player_)), definitionBytes_);
        EXPECT_FALSE(fs::is_symlink(Definition(player_))) << "the player's own copy";
        for (const char* name : {"song1.ogg", "s1.ogg", "voice"}) {
            // ASSERT ends the check, so read_symlink is never called on an entry that is not a
            // link.
            ASSERT_TRUE(fs::is_symlink(player_ / name)) << name;
            EXPECT_EQ(fs::read_symlink(player_ / name), installed_ / name) << name;
        }
        EXPECT_EQ(Read(player_ / "voice" / "wow.ogg"), "wow");
    }

    testing::TempFolder temp_;
    // Members initialise in declaration order, so temp_ exists before both paths are built from
    // it.
    fs::path installed_ = temp_ / "share-tresmont";
    // Mirrors the usual home layout, so the player's folder is made several levels deep.
    fs::path player_ = temp_ / "home" / ".local" / "share" / "tresmont";
    std::string definitionBytes_;
};

TEST_F(PlayerFolderTest, AFirstStartMakesTheFolderWithTheDefinitionAndLinks) {
    const PlayerFolderReport report = PreparePlayerFolder(installed_, player_);
    EXPECT_TRUE(report.ready);
    EXPECT_TRUE(report.created);
    // Because the folder is new, nothing counts as repaired.
    EXPECT_THAT(report.repaired, IsEmpty()) << "a new folder is made, not repaired";
    EXPECT_THAT(report.problems, IsEmpty());
    ExpectWhole();
    // Playing again changes nothing and reports nothing.
    const PlayerFolderReport again = PreparePlayerFolder(installed_, player_);
    EXPECT_TRUE(again.ready);
    EXPECT_FALSE(again.created);
    EXPECT_THAT(again.repaired, IsEmpty());
}

// Each case starts from a freshly prepared folder, adds a profile file as player data, and applies
// one kind of damage. A second prepare must then list exactly that entry in repaired, leave the
// folder whole, and keep the profile intact.
TEST_F(PlayerFolderTest, DamageIsRepairedAndThePlayersRecordsAreLeftAlone) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& player, const fs::path& elsewhere)> damage;
        std::vector<std::string> repaired;
    };
    // Taking the filename of the path built from "/" gives the definition's bare name, which is
    // how repaired entries are reported.
    const std::string definition = Definition(fs::path("/")).filename().string();
    const Case cases[] = {
        {"definition missing", [](const fs::path& p, const fs::path&) { fs::remove(Definition(p)); }, {definition}},
        {"definition cut short", [](const fs::path& p, const fs::path&) { Write(Definition(p), "short"); }, {definition}},
        {"definition of another game",
         [](const fs::path& p, const fs::path&) {
             // A valid definition with another title must still count as damage, so the check
             // compares content and not just size or format.
             GameDefinition other;
             other.Title = "Another";
             const auto b = EncodeGameDefinition(other);
             Write(Definition(p), std::string(b.begin(), b.end()));
         },
         {definition}},
        {"music link missing", [](const fs::path& p, const fs::path&) { fs::remove(p / "song1.ogg"); }, {"song1.ogg"}},
        {"music link leads elsewhere",
         [](const fs::path& p, const fs::path& e) {
             fs::remove(p / "song1.ogg");
             fs::create_symlink(e / "song1.ogg", p / "song1.ogg");
         },
         {"song1.ogg"}},
        {"a file where a link belongs",
         [](const fs::path& p, const fs::path&) {
             // The link is replaced by a regular file of the same name; the repair must put the
             // link back.
             fs::remove(p / "s1.ogg");
             Write(p / "s1.ogg", "truncated");
         },
         {"s1.ogg"}},
        {"voice link dangling",
         [](const fs::path& p, const fs::path& e) {
             fs::remove(p / "voice");
             // temp_/elsewhere is never created, so this directory link points at nothing.
             fs::create_directory_symlink(e / "voice", p / "voice");
         },
         {"voice"}},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags any failure inside the loop with the case's description.
        SCOPED_TRACE(c.what);
        fs::remove_all(player_);
        // remove_all clears the folder so each case starts from nothing. The ASSERT stops the case
        // if the first prepare fails, so damage is never applied to a partial folder.
        ASSERT_TRUE(PreparePlayerFolder(installed_, player_).ready);
        // Written after the prepare, so it is a file the preparation did not make and must not
        // touch.
        Write(DataFileName(player_, names::kProfileFile), "the player's profile");
        c.damage(player_, temp_ / "elsewhere");
        const PlayerFolderReport report = PreparePlayerFolder(installed_, player_);
        EXPECT_TRUE(report.ready);
        EXPECT_FALSE(report.created);
        EXPECT_EQ(report.repaired, c.repaired);
        EXPECT_THAT(report.problems, IsEmpty());
        ExpectWhole();
        EXPECT_EQ(Read(DataFileName(player_, names::kProfileFile)), "the player's profile");
    }
}

// A link into the install whose target no longer exists is removed. A link pointing outside the
// install and a plain file stay. Removing a stale link is not reported as a repair.
TEST_F(PlayerFolderTest, MusicAnOlderInstallHadIsUnlinkedButThePlayersOwnFilesStay) {
    ASSERT_TRUE(PreparePlayerFolder(installed_, player_).ready);
    // installed_/oldtune.ogg is never written, so this link's target is missing inside the
    // install.
    fs::create_symlink(installed_ / "oldtune.ogg", player_ / "oldtune.ogg");   // gone from the install
    fs::create_symlink(temp_ / "backup", player_ / "my-backup");               // not ours: kept
    Write(player_ / "notes.ogg", "a file of the player's");                    // not a link: kept
    EXPECT_THAT(PreparePlayerFolder(installed_, player_).repaired, IsEmpty());
    EXPECT_FALSE(fs::is_symlink(player_ / "oldtune.ogg"));
    EXPECT_TRUE(fs::is_symlink(player_ / "my-backup"));
    EXPECT_EQ(Read(player_ / "notes.ogg"), "a file of the player's");
}

// Covers three failures: a player folder that blocks a link, an install with no definition, and a
// player folder that cannot be created.
TEST_F(PlayerFolderTest, WhatCannotBePutRightIsSaidAndNothingIsDeleted) {
    // A folder of the player's own where the voice link belongs: its content is theirs.
    fs::create_directories(player_ / "voice");
    Write(player_ / "voice" / "mine.ogg", "mine");
    PlayerFolderReport report = PreparePlayerFolder(installed_, player_);
    EXPECT_TRUE(report.ready) << "the game plays; only the voice lines are the player's";
    // Exactly one problem: the voice folder is left as it is, not replaced by a link.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_THAT(report.problems[0], HasSubstr((player_ / "voice").string() + " is a folder of its own"));
    EXPECT_EQ(Read(player_ / "voice" / "mine.ogg"), "mine");

    // An install without its definition cannot make a folder to play in.
    fs::remove(Definition(installed_));
    // With the installed definition gone and no player folder left, there is no copy to make, so
    // the report is not ready.
    fs::remove_all(player_);
    report = PreparePlayerFolder(installed_, player_);
    EXPECT_FALSE(report.ready);
    EXPECT_THAT(report.problems, ElementsAre(HasSubstr("the installed game definition")));

    // A player's folder that cannot be made (its parent is a file).
    Write(temp_ / "file", "x");
    // The parent path is a regular file, so no folder can be created under it.
    report = PreparePlayerFolder(installed_, temp_ / "file" / "tresmont");
    EXPECT_FALSE(report.ready);
    EXPECT_THAT(report.problems, ElementsAre(HasSubstr("cannot make the folder")));
}

// When the installed folder and the player's folder are the same, nothing is linked over the real
// files and nothing is reported.
TEST_F(PlayerFolderTest, InstalledIntoTheHomeTheDataFolderIsThePlayersAndStaysWhole) {
    // cmake --install --prefix ~/.local: ~/.local/share/tresmont is both.
    const PlayerFolderReport report = PreparePlayerFolder(installed_, installed_);
    EXPECT_TRUE(report.ready);
    EXPECT_THAT(report.repaired, IsEmpty());
    EXPECT_THAT(report.problems, IsEmpty());
    EXPECT_EQ(Read(installed_ / "song1.ogg"), "music one");
    EXPECT_FALSE(fs::is_symlink(installed_ / "song1.ogg"));
    EXPECT_EQ(Read(Definition(installed_)), definitionBytes_);
}

// An absolute XDG value is used as the base. An unset, empty or relative value falls back to
// home/.local/share. With no home either, the path starts from the root.
TEST(PlayerFolder, FollowsTheXdgDataHomeRule) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data/ann", "/home/ann", "/data/ann/tresmont"},
        {nullptr, "/home/ann", "/home/ann/.local/share/tresmont"},
        {"", "/home/ann", "/home/ann/.local/share/tresmont"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/tresmont"},   // not absolute: ignored
        {nullptr, nullptr, "/.local/share/tresmont"},
    };
    // A null xdg is printed as "(unset)" because a null char pointer cannot be streamed.
    for (const Case& c : cases)
        EXPECT_EQ(PlayerFolder(c.xdg, c.home), fs::path(c.folder)) << (c.xdg ? c.xdg : "(unset)");
}

// InstalledDataFolder joins the relative data path to the program's folder and returns the result
// only if it exists; otherwise it returns an empty path.
TEST_F(PlayerFolderTest, AnInstalledProgramFindsItsDataAndABuildsProgramDoesNot) {
    fs::create_directories(temp_ / "usr" / "bin");
    fs::create_directories(temp_ / "usr" / "share");
    // Moves the fixture's installed data into a usr layout, so usr/bin plus ../share/tresmont
    // lands on it.
    fs::rename(installed_, temp_ / "usr" / "share" / "tresmont");
    EXPECT_EQ(InstalledDataFolder(temp_ / "usr" / "bin" / "tresmont", "../share/tresmont"),
              temp_ / "usr" / "share" / "tresmont");
    // A build keeps its program in build/bin and its data in build/game.
    fs::create_directories(temp_ / "build" / "bin");
    fs::create_directories(temp_ / "build" / "game");
    Write(Definition(temp_ / "build" / "game"), "definition");
    // build/bin/../share/tresmont does not exist, so the result is empty even though build/game
    // holds a definition.
    EXPECT_EQ(InstalledDataFolder(temp_ / "build" / "bin" / "tresmont", "../share/tresmont"), fs::path());
    // An empty program path also gives an empty result.
    EXPECT_EQ(InstalledDataFolder(fs::path(), "../share/tresmont"), fs::path());
}

}  // namespace
}  // namespace tresmont
