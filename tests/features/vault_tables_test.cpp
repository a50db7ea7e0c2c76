// The vault's safe dealing and its balance file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "features/vault_tables.h"
#include "platform/record_files.h"
#include "tests/records/golden_bytes.h"

namespace tresmont {
namespace {

// Each case pairs a starting balance with the top tier expected from HighestDealtTier; 0 means no
// tier is affordable, and the deals then give only tier 1, which is why the checks use std::max(1,
// ...).
struct DealCase {
    int32_t balance;
    int highestTier;   // the highest tier a deal may give (and, over many deals, gives)
};

class DealSafesTest : public ::testing::TestWithParam<DealCase> {};

TEST_P(DealSafesTest, DealsUpToTheTierTheBalanceAllowsWithOneCheapestSafePerBank) {
    const DealCase c = GetParam();
    EXPECT_EQ(HighestDealtTier(c.balance, SpinPrices, MultiplierPrices[1]), c.highestTier);
    // A fixed seed keeps the run repeatable, so whether 400 deals reach the top tier is a fixed
    // outcome rather than chance.
    FastRng rng(7);
    int highestSeen = 1;
    for (int deal = 0; deal < 400; ++deal) {
        for (bool multiplier : {false, true}) {
            SafeBank bank{};
            // Safe 3 starts opened so that the check below proves DealBank clears the Opened flag
            // of every safe it deals.
            bank[3].Opened = true;  // left over from an earlier feature
            const TierTable& prices = multiplier ? MultiplierPrices : SpinPrices;
            const TierTable& values = multiplier ? MultiplierValues : SpinValues;
            DealBank(bank, c.balance, prices, values, 100, rng);
            int cheapest = 0;
            // Safes are indexed from 1 to kSafesPerBank; index 0 is never dealt or checked.
            for (int i = 1; i <= kSafesPerBank; ++i) {
                const VaultSafe& s = bank[i];
                EXPECT_FALSE(s.Opened);
                ASSERT_GE(s.Tier, 1);
                ASSERT_LE(s.Tier, std::max(1, c.highestTier));
                EXPECT_EQ(s.Price, prices[s.Tier]);
                EXPECT_EQ(s.Value, values[s.Tier]);
                // Skipped when no tier is affordable: with balance 199 the forced tier-1 safe may
                // cost more than 199 - 100. With balance 300, every dealt price must be at most
                // 200.
                if (c.highestTier >= 1) EXPECT_LE(s.Price, c.balance - 100) << "the other bank's cheapest safe stays affordable";
                cheapest += s.Tier == 1;
                highestSeen = std::max(highestSeen, s.Tier);
            }
            // Whatever the balance, each bank holds at least one tier-1 safe.
            EXPECT_GE(cheapest, 1) << "the forced tier-1 safe";
        }
    }
    // The expected tier is both a ceiling and reached, counted across both banks and all 400
    // deals.
    EXPECT_EQ(highestSeen, std::max(1, c.highestTier));
}

// 199 and 200 bracket the step from no affordable tier to tier 1.
INSTANTIATE_TEST_SUITE_P(Balances, DealSafesTest,
                         ::testing::Values(DealCase{199, 0}, DealCase{200, 1}, DealCase{300, 2}, DealCase{1000, 9},
                                           DealCase{25000, 16}));

// At 25000 every tier up to 16 is allowed, so the counts reflect only the dealing odds, which must
// fall from tier 1 through 2 and 8 to 16.
TEST(DealSafes, LowTiersAreFarMoreLikelyThanHighOnes) {
    FastRng rng(3);
    // One extra slot lets tiers index the counts directly from 1.
    std::vector<int> count(kVaultTiers + 1);
    for (int deal = 0; deal < 2000; ++deal) {
        SafeBank bank{};
        DealBank(bank, 25000, SpinPrices, SpinValues, 100, rng);
        for (int i = 1; i <= kSafesPerBank; ++i) ++count[bank[i].Tier];
    }
    EXPECT_GT(count[1], count[2]);
    EXPECT_GT(count[2], count[8]);
    EXPECT_GT(count[8], count[16]);
}

struct VaultFile : ::testing::Test {
    std::filesystem::path folder;
    std::filesystem::path file;
    void SetUp() override {
        // The process id keeps test processes running at once apart, and remove_all clears a
        // folder left by a run that died before TearDown.
        folder = std::filesystem::temp_directory_path() / ("tresmont-vault-file-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "balance";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const std::vector<uint8_t>& bytes) {
        // The default ofstream mode truncates, so the file holds exactly these bytes afterwards.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(VaultFile, RecordIsEightLittleEndianBytes) {
    ASSERT_TRUE(WriteVaultFile(file, VaultRecord{1000, -2}));
    ASSERT_EQ(std::filesystem::file_size(file), 8u);
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(8);
    in.read(reinterpret_cast<char*>(bytes.data()), 8);
    // ShownBalance then Reserved, each 32-bit little-endian: 1000 = 0x3E8 gives E8 03 00 00, and
    // -2 in two's complement gives FE FF FF FF.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xE8, 0x03, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
    const VaultFileRead read = ReadVaultFile(file);
    EXPECT_TRUE(read.exists);
    EXPECT_FALSE(read.readError);
    EXPECT_EQ(read.record.ShownBalance, 1000);
    EXPECT_EQ(read.record.Reserved, -2);
}

TEST_F(VaultFile, MissingShortAndLongFiles) {
    // No file means exists is false; three bytes are a read error; an 11-byte file yields its
    // first eight as 0x2710 = 10000 and 7 with no error.
    EXPECT_FALSE(ReadVaultFile(file).exists);
    Write({1, 2, 3});
    EXPECT_TRUE(ReadVaultFile(file).readError);
    Write({0x10, 0x27, 0, 0, 7, 0, 0, 0, 9, 9, 9});
    const VaultFileRead read = ReadVaultFile(file);
    EXPECT_FALSE(read.readError);
    EXPECT_EQ(read.record.ShownBalance, 10000);
    EXPECT_EQ(read.record.Reserved, 7);
}

TEST_F(VaultFile, WriteIntoAMissingFolderFailsQuietly) {
    // Fails by returning false, without creating the folder.
    EXPECT_FALSE(WriteVaultFile(folder / "missing" / "balance", VaultRecord{5, 0}));
}

// The simulator keeps a run's records in memory: a balance saved there is found again by
// the next session (it was looked for on the disk, and every session started afresh).
TEST(VaultFileInMemory, ASavedBalanceIsFoundAgain) {
    MemoryRecordFiles memory;
    ScopedRecordFiles scope(&memory);
    const std::filesystem::path file = "/sim/stream-0/balance";
    EXPECT_FALSE(ReadVaultFile(file).exists);
    // The folder is made in memory first, just as a disk write into a missing folder fails.
    ASSERT_TRUE(memory.MakeFolders(file.parent_path()));
    ASSERT_TRUE(WriteVaultFile(file, VaultRecord{4321, 0}));
    const VaultFileRead read = ReadVaultFile(file);
    EXPECT_TRUE(read.exists);
    EXPECT_FALSE(read.readError);
    EXPECT_EQ(read.record.ShownBalance, 4321);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing reached the disk";
}

// For spin safe 1, x from 13 to 123 and y up to 277 are inside; one step past those edges is
// outside.
TEST(SafePlaces, ClickAreasIncludeBothEdges) {
    EXPECT_TRUE(SafeContains(kSpinSafeX[1], kSafeY[1], 13, 166));
    EXPECT_TRUE(SafeContains(kSpinSafeX[1], kSafeY[1], 123, 277));
    EXPECT_FALSE(SafeContains(kSpinSafeX[1], kSafeY[1], 124, 200));
    EXPECT_FALSE(SafeContains(kSpinSafeX[1], kSafeY[1], 50, 278));
    EXPECT_FALSE(SafeContains(kSpinSafeX[1], kSafeY[1], 12, 200));
}

TEST(VaultGolden, DamagedBytesLoadAsBefore) {
    using ::tresmont::testing::Fingerprint;
    using ::tresmont::testing::Garbage;
    // Each pair is a garbage length and the fingerprint expected of its re-encoded record; lengths
    // under 8 must not decode.
    const std::pair<size_t, uint64_t> damage[] = {
        {0, 0}, {7, 0}, {8, 0x9d0c05724f51f8dau}, {12, 0x571ac29bf5eb512bu}};
    for (const auto& [size, expected] : damage) {
        const auto bytes = Garbage(size, size + 7);
        const auto record = VaultRecord::Decode(bytes);
        EXPECT_EQ(record.has_value(), size >= 8) << size;
        if (record) {
            // Pinning the fingerprint makes any change in how damaged bytes decode and re-encode
            // fail here.
            EXPECT_EQ(Fingerprint(record->Encode()), expected) << "garbage of " << size;
        }
    }
}

}  // namespace
}  // namespace tresmont
