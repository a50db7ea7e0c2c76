/*
 * Checks the 41-byte common record that TCommonData keeps in the settings store under
 * names::kStoreKey and names::kCommonDataValue. The fixture gives each test a fresh temporary
 * store; Stored reads the raw value back, and Store plants a value before an object is made over
 * it. Construction reads the value, or writes the defaults when there is none. The public fields
 * are then changed in memory, and Save writes them back at fixed offsets. The tests trace the byte
 * layout, damaged and oversized values, a value deleted under a live object, Exchange, and a store
 * that cannot be opened.
 */
#include "records/common_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "records/file_names.h"
#include "tests/support/temp_folder.h"

namespace tresmont {
namespace {

using testing::TempFolder;

class CommonDataTest : public ::testing::Test {
protected:
    // Comparing this optional with a vector is false when nothing is stored, so an equality check
    // against kDefaultBytes also proves that the value exists.
    std::optional<std::vector<uint8_t>> Stored() const {
        return store_.ReadValue(names::kStoreKey, names::kCommonDataValue);
    }
    // ASSERT_TRUE here returns only from this helper, not from the calling test.
    void Store(const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(store_.WriteValue(names::kStoreKey, names::kCommonDataValue, bytes));
    }

    TempFolder temp_;
    // Declared after temp_ because members are built in declaration order, so the folder exists
    // before the store is made inside it.
    SettingsStore store_{temp_ / "store"};
};

// The expected default layout. Byte 0 is ShowWinsInDollars, byte 1 is the name length, bytes 2 to
// 31 hold up to 30 name characters, and each byte from 32 on is one flag. Five bytes are 1 and all
// others are 0.
const std::vector<uint8_t> kDefaultBytes = [] {
    std::vector<uint8_t> b(41, 0);
    b[0] = 1;    // ShowWinsInDollars
    b[32] = 1;   // FastBars
    b[35] = 1;   // ShowMainMenu
    b[38] = 1;   // reserved, 1
    b[39] = 1;   // ForceFullScreen
    return b;
}();

// A fresh store has no value, so the constructor both fills the fields and writes kDefaultBytes at
// once.
TEST_F(CommonDataTest, CreationWithoutAStoredValueWritesTheDefaults) {
    TCommonData data(store_);
    EXPECT_TRUE(data.ShowWinsInDollars);
    EXPECT_TRUE(data.PlayerName.empty());
    EXPECT_TRUE(data.FastBars);
    EXPECT_FALSE(data.AutoplayOffAfterFeature);
    EXPECT_TRUE(data.ShowMainMenu);
    EXPECT_FALSE(data.AnimateSunDisk);
    EXPECT_TRUE(data.ForceFullScreen);
    EXPECT_FALSE(data.HighScorePending);
    EXPECT_EQ(Stored(), kDefaultBytes);
}

// The inner scope ends the writing object before the raw bytes and a second object read the store.
TEST_F(CommonDataTest, ChangesAreStoredAtTheirOffsetsAndReadBack) {
    {
        TCommonData data(store_);
        data.ShowWinsInDollars = false;
        data.PlayerName = "Ada";
        data.FastBars = false;
        data.AutoplayOffAfterFeature = true;
        data.ShowMainMenu = false;
        data.AnimateSunDisk = true;
        data.ForceFullScreen = false;
        data.HighScorePending = true;
        data.Save();
    }
    const auto b = *Stored();
    ASSERT_EQ(b.size(), 41u);
    // Byte 0 is now 0 (ShowWinsInDollars off), byte 1 is the name length 3, and bytes 2 to 4 are
    // the characters.
    const std::vector<uint8_t> expected = {0, 3, 'A', 'd', 'a'};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), b.begin()));
    // Bytes 33, 37 and 38 hold no field here; they keep their default values 0, 0 and 1 while the
    // flag bytes around them change.
    EXPECT_EQ(b[32], 0);
    EXPECT_EQ(b[33], 0);
    EXPECT_EQ(b[34], 1);
    EXPECT_EQ(b[35], 0);
    EXPECT_EQ(b[36], 1);
    EXPECT_EQ(b[37], 0);
    EXPECT_EQ(b[38], 1);
    EXPECT_EQ(b[39], 0);
    EXPECT_EQ(b[40], 1);

    // A second object built over the same store reads each field back from its offset.
    TCommonData again(store_);
    EXPECT_FALSE(again.ShowWinsInDollars);
    EXPECT_EQ(again.PlayerName, "Ada");
    EXPECT_FALSE(again.FastBars);
    EXPECT_TRUE(again.AutoplayOffAfterFeature);
    EXPECT_FALSE(again.ShowMainMenu);
    EXPECT_TRUE(again.AnimateSunDisk);
    EXPECT_FALSE(again.ForceFullScreen);
    EXPECT_TRUE(again.HighScorePending);
}

TEST_F(CommonDataTest, ReservedBytesAreCarriedUnchanged) {
    auto b = kDefaultBytes;
    b[33] = 0x33;
    b[37] = 0x37;
    b[38] = 0x38;
    Store(b);
    TCommonData data(store_);
    // Changing one field and saving rewrites the whole record, yet bytes 33, 37 and 38 come back
    // as they were read rather than as defaults.
    data.HighScorePending = true;
    data.Save();
    const auto after = *Stored();
    EXPECT_EQ(after[33], 0x33);
    EXPECT_EQ(after[37], 0x37);
    EXPECT_EQ(after[38], 0x38);
    EXPECT_EQ(after[40], 1);
}

TEST_F(CommonDataTest, DamagedValues) {
    struct Case {
        const char* name;
        std::vector<uint8_t> stored;
        std::string playerName;
        bool showMainMenu;
        // Size of the stored value just after construction. A short readable value is left as it
        // is (4 or 5 bytes, or 0 when empty), while the oversized one is rewritten as the 41
        // default bytes.
        size_t storedSizeAfterCreation;
    };
    std::vector<uint8_t> shortValue = {0, 2, 'B', 'o'};   // the rest stays at the defaults
    std::vector<uint8_t> longName = kDefaultBytes;
    longName[1] = 200;                                    // more than 30 characters claimed
    for (size_t i = 2; i < 32; ++i) longName[i] = 'x';
    std::vector<uint8_t> cutName = {1, 30, 'a', 'b', 'c'};   // claims 30, holds 3
    // 500 bytes is more than the record's 41, so the whole value is discarded, not read in part.
    std::vector<uint8_t> oversized(500, 0);
    const Case cases[] = {
        {"short value keeps the defaults after it", shortValue, "Bo", true, 4},
        {"name length beyond 30 is limited", longName, std::string(30, 'x'), true, 41},
        {"name cut short by the value's end", cutName, "abc", true, 5},
        {"oversized value is replaced by the defaults", oversized, "", true, 41},
        {"empty value", {}, "", true, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder and store, so one case's value never reaches the next.
        TempFolder t;
        SettingsStore store(t / "store");
        ASSERT_TRUE(store.WriteValue(names::kStoreKey, names::kCommonDataValue, c.stored));
        TCommonData data(store);
        EXPECT_EQ(data.PlayerName, c.playerName) << c.name;
        EXPECT_EQ(data.ShowMainMenu, c.showMainMenu) << c.name;
        EXPECT_EQ(store.ValueSize(names::kStoreKey, names::kCommonDataValue), c.storedSizeAfterCreation) << c.name;
        data.Save();
        // Save always writes the full 41 bytes, whatever size was stored before.
        EXPECT_EQ(store.ValueSize(names::kStoreKey, names::kCommonDataValue), 41u) << "saved whole: " << c.name;
    }
}

TEST_F(CommonDataTest, AChangeMadeAfterTheValueWasDeletedIsReplacedByTheDefaults) {
    TCommonData data(store_);
    // The repair command deletes the value; the next write recreates it from the
    // defaults so the repair takes effect.
    ASSERT_TRUE(store_.DeleteValue(names::kStoreKey, names::kCommonDataValue));
    // These changes are lost. Because Save finds no value, the fields end at their defaults and
    // the defaults are what gets stored.
    data.ShowWinsInDollars = false;
    data.PlayerName = "lost";
    data.Save();
    EXPECT_TRUE(data.ShowWinsInDollars);
    EXPECT_TRUE(data.PlayerName.empty());
    EXPECT_EQ(Stored(), kDefaultBytes);
}

TEST_F(CommonDataTest, ExchangeWithBothFlagsReadsThenWrites) {
    auto b = kDefaultBytes;
    // Byte 36 is AnimateSunDisk; setting it to 1 differs from the default, so the read below can
    // be seen.
    b[36] = 1;
    Store(b);
    TCommonData data(store_);
    data.AnimateSunDisk = false;   // overwritten by the read below
    // The two trues ask for a read and then a write. The read takes AnimateSunDisk back from byte
    // 36, and the write stores the same bytes, so the value is unchanged.
    data.Exchange(names::kStoreKey, names::kCommonDataValue, true, true);
    EXPECT_TRUE(data.AnimateSunDisk);
    EXPECT_EQ(Stored(), b);
}

TEST_F(CommonDataTest, UnusableStoreKeepsTheFieldsInMemory) {
    // The store path now names an existing plain file, so it cannot be used as the store's
    // location.
    std::ofstream(temp_ / "blocked") << "x";
    SettingsStore blocked(temp_ / "blocked");
    // Construction still yields the defaults in memory.
    TCommonData data(blocked);
    EXPECT_TRUE(data.ShowWinsInDollars);
    data.PlayerName = "kept";
    // Save fails without throwing, and the in-memory field keeps the value just set.
    data.Save();
    EXPECT_EQ(data.PlayerName, "kept");
}

}  // namespace
}  // namespace tresmont
