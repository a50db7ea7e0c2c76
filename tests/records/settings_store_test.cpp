/*
 * Exercises SettingsStore, which keeps keys as a chain of folders under a root and each value as a
 * file in its key's folder, and the atomic file helpers it writes through. Tests build a store on
 * a TempFolder, write through the public calls, then read the files directly or plant foreign
 * files to see what listing and reading accept. The interrupt hook from atomic_file affects the
 * whole process, so the test that sets it clears it again before asserting further. EnvGuard saves
 * and restores the environment variables the default-root test changes.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "tests/support/temp_folder.h"

namespace tresmont {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// The trailing backslash yields an empty last part, which KeyFolder drops just like the leading
// and doubled separators tested below.
constexpr std::string_view kKey = "SOFTWARE\\MICROSOFT\\DIRECTX\\";

// Copies the characters of text as raw bytes, the form WriteValue and ReadValue take and return.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Reads the whole file byte for byte without going through the store, so a test can check what
// actually landed on disk.
std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// KeyFolder splits the key at backslashes and makes each non-empty part one folder level; a part
// that could act as a path step is stored under an escaped spelling instead.
TEST(SettingsStore, KeyPathIsAChainOfFoldersAndEmptyPartsAreSkipped) {
    TempFolder t;
    SettingsStore store(t.Path());
    const fs::path expected = t.Path() / "SOFTWARE" / "MICROSOFT" / "DIRECTX";
    EXPECT_EQ(store.KeyFolder(kKey), expected);
    EXPECT_EQ(store.KeyFolder("\\SOFTWARE\\\\MICROSOFT\\DIRECTX"), expected);
    // A key part can never climb out of the root.
    EXPECT_EQ(store.KeyFolder("..\\x"), t.Path() / "%2E." / "x");
    // A forward slash inside a part is escaped too, so "a/b" stays one folder level, not two.
    EXPECT_EQ(store.KeyFolder("a/b"), t.Path() / "a%2Fb");
}

TEST(SettingsStore, CreateListReadWriteDelete) {
    TempFolder t;
    SettingsStore store(t.Path() / "store");   // the root itself is created on demand
    EXPECT_FALSE(store.KeyExists(kKey));
    // A key that does not exist lists as no value at all, while a key with no values, after
    // CreateKey, lists as an empty vector.
    EXPECT_FALSE(store.ValueNames(kKey).has_value());
    EXPECT_TRUE(store.CreateKey(kKey));
    EXPECT_TRUE(store.KeyExists(kKey));
    EXPECT_EQ(store.ValueNames(kKey), std::vector<std::string>{});

    const std::vector<uint8_t> a{0, 1, 2, 255, 0};
    ASSERT_TRUE(store.WriteValue(kKey, "{B}", a));
    ASSERT_TRUE(store.WriteValue(kKey, "{A}", Bytes("second")));
    // Names come back sorted, not in write order: {B} was written first.
    EXPECT_EQ(store.ValueNames(kKey), (std::vector<std::string>{"{A}", "{B}"}));
    EXPECT_EQ(store.ReadValue(kKey, "{B}"), a);
    // The value holds five bytes including two zero bytes, so binary data must pass through
    // unchanged.
    EXPECT_EQ(store.ValueSize(kKey, "{B}"), 5u);
    // Each value is a plain file in its key's folder holding exactly the written bytes.
    EXPECT_EQ(FileText(store.KeyFolder(kKey) / "{A}"), "second");

    ASSERT_TRUE(store.WriteValue(kKey, "{B}", Bytes("xy")));   // overwrite, shorter
    EXPECT_EQ(store.ReadValue(kKey, "{B}"), Bytes("xy"));

    EXPECT_TRUE(store.DeleteValue(kKey, "{B}"));
    // Deleting a value that is already gone reports false.
    EXPECT_FALSE(store.DeleteValue(kKey, "{B}"));
    EXPECT_FALSE(store.ValueExists(kKey, "{B}"));
    EXPECT_FALSE(store.ReadValue(kKey, "{B}").has_value());
    EXPECT_EQ(store.ValueNames(kKey), std::vector<std::string>{"{A}"});

    // An empty value is a value.
    ASSERT_TRUE(store.WriteValue(kKey, "{E}", std::vector<uint8_t>{}));
    EXPECT_EQ(store.ReadValue(kKey, "{E}"), std::vector<uint8_t>{});
}

// Names are matched byte for byte: a change of letter case or a trailing space names a different
// value.
TEST(SettingsStore, ValueNamesAreComparedExactly) {
    TempFolder t;
    SettingsStore store(t.Path());
    ASSERT_TRUE(store.WriteValue(kKey, "{078BCD1E-2DEB-56F2-921C-213F0FB6EFB6}", Bytes("x")));
    EXPECT_FALSE(store.ValueExists(kKey, "{078bcd1e-2deb-56f2-921c-213f0fb6efb6}"));
    EXPECT_FALSE(store.ReadValue(kKey, "{078bcd1e-2deb-56f2-921c-213f0fb6efb6}").has_value());
    EXPECT_FALSE(store.ValueExists(kKey, "{078BCD1E-2DEB-56F2-921C-213F0FB6EFB6} "));
    EXPECT_TRUE(store.ValueExists(kKey, "{078BCD1E-2DEB-56F2-921C-213F0FB6EFB6}"));
}

// Slashes, a percent sign, a leading dot, the empty name, ".." and a name that looks like an
// escape must all round-trip through listing and reading; since "%41" comes back as itself, a
// literal percent sign has to be written in escaped form.
TEST(SettingsStore, NamesTheFileSystemCannotHoldAsTheyAreRoundTrip) {
    TempFolder t;
    SettingsStore store(t.Path());
    const std::vector<std::string> names = {"a/b", "100%", ".hidden", "", "tab\tname", "back\\slash", "..", "%41"};
    for (size_t i = 0; i < names.size(); ++i)
        ASSERT_TRUE(store.WriteValue(kKey, names[i], std::vector<uint8_t>{static_cast<uint8_t>(i)})) << names[i];
    auto listed = store.ValueNames(kKey);
    ASSERT_TRUE(listed.has_value());
    auto sorted = names;
    // ValueNames returns names in sorted order, so the expectation is sorted the same way.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(*listed, sorted);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(store.ReadValue(kKey, names[i]), std::vector<uint8_t>{static_cast<uint8_t>(i)}) << names[i];
    // Every file stays inside the key's folder.
    for (const auto& entry : fs::directory_iterator(store.KeyFolder(kKey)))
        EXPECT_EQ(entry.path().parent_path(), store.KeyFolder(kKey));
}

// The planted files stand for a half-finished write, a spelling the store would never produce, a
// broken escape and a subkey folder; only the real value {A} may be listed.
TEST(SettingsStore, ListingSkipsTemporaryFilesSubkeysAndForeignSpellings) {
    TempFolder t;
    SettingsStore store(t.Path());
    ASSERT_TRUE(store.WriteValue(kKey, "{A}", Bytes("a")));
    const fs::path folder = store.KeyFolder(kKey);
    std::ofstream(folder / ".{A}.tmp.123456") << "half";
    std::ofstream(folder / "abc%41") << "not our spelling";
    std::ofstream(folder / "bad%zz") << "not an escape";
    fs::create_directories(folder / "SubKey");
    EXPECT_EQ(store.ValueNames(kKey), std::vector<std::string>{"{A}"});
}

// A regular file sits where the root folder should be, so no folder can be made under it; every
// call must report failure through its return value.
TEST(SettingsStore, AnUnusableRootFailsQuietly) {
    TempFolder t;
    std::ofstream(t / "file") << "a file where the root should be";
    SettingsStore store(t / "file");
    EXPECT_FALSE(store.CreateKey(kKey));
    EXPECT_FALSE(store.WriteValue(kKey, "{A}", Bytes("a")));
    EXPECT_FALSE(store.ValueNames(kKey).has_value());
    EXPECT_FALSE(store.ReadValue(kKey, "{A}").has_value());
    EXPECT_FALSE(store.DeleteValue(kKey, "{A}"));
}

// The loop writes 4096-byte chunks while the running count is at most kMaxValueSize, so the file
// ends up at least one byte over the limit.
TEST(SettingsStore, OversizedValuesAreUnreadableNotLoaded) {
    TempFolder t;
    SettingsStore store(t.Path());
    ASSERT_TRUE(store.CreateKey(kKey));
    {
        std::ofstream out(store.KeyFolder(kKey) / "{Big}", std::ios::binary);
        const std::string chunk(4096, 'x');
        for (size_t n = 0; n <= SettingsStore::kMaxValueSize; n += chunk.size()) out << chunk;
    }
    // The oversized value still exists, but ReadValue declines it, and WriteValue refuses a value
    // one byte over the limit.
    EXPECT_TRUE(store.ValueExists(kKey, "{Big}"));
    EXPECT_FALSE(store.ReadValue(kKey, "{Big}").has_value());
    EXPECT_FALSE(store.WriteValue(kKey, "{Big}", std::vector<uint8_t>(SettingsStore::kMaxValueSize + 1)));
}

TEST(SettingsStore, InterruptedWriteLeavesThePreviousValue) {
    TempFolder t;
    SettingsStore store(t.Path());
    ASSERT_TRUE(store.WriteValue(kKey, "{A}", Bytes("old value")));
    // The hook returns false to stop every atomic write before it completes; it is reset with an
    // empty function on the next line so later writes, here and in other tests, behave normally.
    SetAtomicWriteInterruptForTesting([](const fs::path&) { return false; });
    EXPECT_FALSE(store.WriteValue(kKey, "{A}", Bytes("new")));
    SetAtomicWriteInterruptForTesting({});
    EXPECT_EQ(store.ReadValue(kKey, "{A}"), Bytes("old value"));
    EXPECT_EQ(store.ValueNames(kKey), std::vector<std::string>{"{A}"}) << "the left-over temporary file is no value";
    EXPECT_TRUE(store.WriteValue(kKey, "{A}", Bytes("new")));
    EXPECT_EQ(store.ReadValue(kKey, "{A}"), Bytes("new"));
}

// Saves an environment variable's value on construction; on destruction it puts that value back,
// or unsets the variable if it was absent. name_ is kept as a pointer, so the name must outlive
// the guard, as a string literal does.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvGuard() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// DefaultRoot takes TRESMONT_STORE_ROOT as given; failing that, an absolute XDG_CONFIG_HOME plus
// tresmont/store; failing that, HOME/.config/tresmont/store, which covers both a relative and a
// missing XDG_CONFIG_HOME.
TEST(SettingsStore, DefaultRootFromTheEnvironment) {
    EnvGuard root("TRESMONT_STORE_ROOT"), xdg("XDG_CONFIG_HOME"), home("HOME");
    ::setenv("TRESMONT_STORE_ROOT", "/srv/store", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    ::setenv("HOME", "/home/p", 1);
    EXPECT_EQ(SettingsStore::DefaultRoot(), fs::path("/srv/store"));
    ::unsetenv("TRESMONT_STORE_ROOT");
    EXPECT_EQ(SettingsStore::DefaultRoot(), fs::path("/cfg/tresmont/store"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);   // ignored, as the base directory rules say
    EXPECT_EQ(SettingsStore::DefaultRoot(), fs::path("/home/p/.config/tresmont/store"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsStore::DefaultRoot(), fs::path("/home/p/.config/tresmont/store"));
}

// WriteFileAtomicNoReplace fails when the target exists and leaves its contents alone, and neither
// write function creates a missing folder; an entry count of 1 shows that no temporary file was
// left behind either.
TEST(AtomicFile, NoReplaceWriteNeverTouchesAnExistingFileOrAMissingFolder) {
    TempFolder t;
    const fs::path file = t / "copy.txt";
    EXPECT_TRUE(WriteFileAtomicNoReplace(file, Bytes("first")));
    EXPECT_FALSE(WriteFileAtomicNoReplace(file, Bytes("second")));
    EXPECT_EQ(FileText(file), "first");
    EXPECT_FALSE(WriteFileAtomicNoReplace(t / "missing" / "copy.txt", Bytes("x")));
    EXPECT_FALSE(fs::exists(t / "missing"));
    EXPECT_FALSE(WriteFileAtomic(t / "missing" / "file.txt", Bytes("x")));
    // Nothing but the copy is left in the folder.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(t.Path())) ++entries;
    EXPECT_EQ(entries, 1u);
}

// A limit below the file size returns exactly that many leading bytes, a larger one the whole
// file; a missing path and a folder both give no value.
TEST(AtomicFile, ReadFilePrefixStopsAtTheLimitAndRejectsFolders) {
    TempFolder t;
    ASSERT_TRUE(WriteFileAtomic(t / "f", Bytes("0123456789")));
    EXPECT_EQ(ReadFilePrefix(t / "f", 4), Bytes("0123"));
    EXPECT_EQ(ReadFilePrefix(t / "f", 100), Bytes("0123456789"));
    EXPECT_FALSE(ReadFilePrefix(t / "none", 4).has_value());
    EXPECT_FALSE(ReadFilePrefix(t.Path(), 4).has_value());
}

}  // namespace
}  // namespace tresmont

namespace tresmont {
namespace {

// A save killed between writing its temporary file and the rename leaves the file
// behind; start-up clears those, but only the game's own and only old ones.
TEST(AtomicFile, StaleTemporariesAreRemovedAndNothingElse) {
    testing::TempFolder t;
    // Creates a one-byte file and backdates its modification time by ageSeconds, because removal
    // depends on age.
    const auto make = [&](const std::string& name, int ageSeconds) {
        std::ofstream(t / name) << "x";
        std::filesystem::last_write_time(t / name, std::filesystem::file_time_type::clock::now() -
                                                       std::chrono::seconds(ageSeconds));
    };
    struct Case {
        const char* name;
        int age;
        bool removed;
    };
    // Only files that start with a dot, contain .tmp. and end in a six-character letter-and-digit
    // suffix, and are old enough, go: the 5-second one counts as a save in progress, while the
    // record itself, a five-letter suffix, a missing leading dot and a '$' in the suffix are all
    // kept. The age cut-off lies between 5 and 120 seconds.
    const Case cases[] = {
        {".58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt.tmp.a1B2c3", 3600, true},
        {".{078BCD1E-2DEB-56F2-921C-213F0FB6EFB6}.tmp.XyZ123", 120, true},
        {".58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt.tmp.q9w8e7", 5, false},  // a save running now
        {"58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt", 3600, false},           // the record itself
        {".hidden.tmp.short", 3600, false},
        {"notes.tmp.abcdef", 3600, false},
        {".x.tmp.ab$def", 3600, false},
    };
    for (const Case& c : cases) make(c.name, c.age);
    std::filesystem::create_directories(t / ".dir.tmp.abcdef");

    // The return value counts removed files, here the two stale ones.
    EXPECT_EQ(RemoveStaleTemporaries(t.Path()), 2);
    for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(t / c.name), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::exists(t / ".dir.tmp.abcdef")) << "folders are never touched";
    // A missing folder is no error; nothing is removed.
    EXPECT_EQ(RemoveStaleTemporaries(t / "missing"), 0);
}

}  // namespace
}  // namespace tresmont
