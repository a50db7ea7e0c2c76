/*
 * Checks the 14-byte feature state record: its Encode and Decode, and the save and load helpers
 * that move it through a file. A fixture gives each test its own temporary folder and raw byte
 * access, so a test can write damaged files directly and read back what a save produced. The cases
 * cover field offsets, the jackpot floor that applies only on save, and the fallback to defaults
 * for each damaged field. They also cover a failed save that leaves the old file, and fixed
 * fingerprints of the encoded bytes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>
#include <unistd.h>

#include "features/feature_state.h"
#include "tests/records/golden_bytes.h"

namespace tresmont {
namespace {

// The folder is named by process id and test name, so no two tests share a file.
struct StateFile : ::testing::Test {
    std::filesystem::path folder;
    std::filesystem::path file;
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("tresmont-feature-state-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "state.txt";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Replaces the file with exactly these bytes, for the damaged-content cases.
    void Write(const std::vector<uint8_t>& bytes) {
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::vector<uint8_t> Read() {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

std::vector<uint8_t> Bytes(const FeatureStateRecord& r) {
    const auto a = r.Encode();
    return {a.begin(), a.end()};
}

TEST_F(StateFile, RoundTripsEveryFieldAtItsOffset) {
    FeatureStateRecord r;
    r.Jackpot = 123456789012.0;
    r.Reserved = 7;
    r.PayoutMode = 2;
    r.ShowMenuBar = 1;
    ASSERT_TRUE(SaveFeatureStateFile(file, r));
    const auto bytes = Read();
    ASSERT_EQ(bytes.size(), 14u);
    // Layout as checked here: bytes 0-7 hold the jackpot double, 8 Reserved, 9-12 the payout mode
    // (its upper three bytes zero for 2) and 13 the menu-bar flag.
    EXPECT_EQ(bytes[8], 7);
    EXPECT_EQ(bytes[9], 2);
    EXPECT_EQ(bytes[10] + bytes[11] + bytes[12], 0);
    EXPECT_EQ(bytes[13], 1);
    // 123456789012 as an IEEE double, little-endian.
    EXPECT_EQ(bytes[7], 0x42);
    EXPECT_EQ(bytes[6], 0x3C);

    FeatureStateRecord back;
    ASSERT_TRUE(LoadFeatureStateFile(file, back));
    EXPECT_EQ(back.Jackpot, r.Jackpot);
    EXPECT_EQ(back.Reserved, 7);
    EXPECT_EQ(back.PayoutMode, 2);
    EXPECT_EQ(back.ShowMenuBar, 1);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "state.txt") << "no temporary file is left behind";
}

// A save of 250 writes the 1000 floor into the file, while the record in memory keeps 250.
TEST_F(StateFile, AJackpotBelowTheFloorIsWrittenAsTheFloorButKeptInMemory) {
    FeatureStateRecord r;
    r.Jackpot = 250;
    ASSERT_TRUE(SaveFeatureStateFile(file, r));
    EXPECT_EQ(r.Jackpot, 250);
    FeatureStateRecord back;
    back.Jackpot = 0;
    ASSERT_TRUE(LoadFeatureStateFile(file, back));
    EXPECT_EQ(back.Jackpot, 1000);
}

// Each case loads into a fresh default record. A bad jackpot, mode or flag falls back to its own
// default while the other fields still come from the file; a file shorter than 14 bytes leaves
// every default.
TEST_F(StateFile, DamagedFilesLeaveTheDefaultsWhereTheyAreDamaged) {
    FeatureStateRecord good;
    good.Jackpot = 55555;
    good.PayoutMode = 5;
    good.ShowMenuBar = 1;
    // Copies good's encoding and overwrites it with patch from offset onward.
    auto with = [&](size_t offset, std::vector<uint8_t> patch) {
        auto b = Bytes(good);
        std::copy(patch.begin(), patch.end(), b.begin() + static_cast<long>(offset));
        return b;
    };
    // The raw bytes of a double in host order, for writing bad values into bytes 0-7.
    auto doubleBytes = [](double v) {
        std::vector<uint8_t> b(8);
        std::memcpy(b.data(), &v, 8);
        return b;
    };
    struct Case {
        const char* what;
        std::optional<std::vector<uint8_t>> content;  // none: no file
        double jackpot;
        int mode;
        int menuBar;
    };
    const FeatureStateRecord d;
    const auto whole = Bytes(good);
    // One byte short of the record.
    const std::vector<uint8_t> shortRecord(whole.begin(), whole.begin() + 13);
    const Case cases[] = {
        {"missing", std::nullopt, d.Jackpot, d.PayoutMode, d.ShowMenuBar},
        {"empty", std::vector<uint8_t>{}, d.Jackpot, d.PayoutMode, d.ShowMenuBar},
        {"short", shortRecord, d.Jackpot, d.PayoutMode, d.ShowMenuBar},
        {"not a number", with(0, doubleBytes(std::nan(""))), d.Jackpot, 5, 1},
        {"infinite", with(0, doubleBytes(std::numeric_limits<double>::infinity())), d.Jackpot, 5, 1},
        {"negative", with(0, doubleBytes(-5000)), d.Jackpot, 5, 1},
        {"fraction", with(0, doubleBytes(1234.5)), d.Jackpot, 5, 1},
        {"payout mode 0", with(9, {0, 0, 0, 0}), 55555, d.PayoutMode, 1},
        {"payout mode -1", with(9, {0xFF, 0xFF, 0xFF, 0xFF}), 55555, d.PayoutMode, 1},
        {"menu bar 9", with(13, {9}), 55555, 5, d.ShowMenuBar},
        {"longer than the record", [&] { auto b = Bytes(good); b.resize(40, 0xAB); return b; }(), 55555, 5, 1},
    };
    // The file is removed first so the missing case really has none; the load's result is not
    // checked, only the fields it leaves.
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        if (c.content) Write(*c.content);
        FeatureStateRecord r;
        LoadFeatureStateFile(file, r);
        EXPECT_EQ(r.Jackpot, c.jackpot) << c.what;
        EXPECT_EQ(r.PayoutMode, c.mode) << c.what;
        EXPECT_EQ(r.ShowMenuBar, c.menuBar) << c.what;
    }
}

// Saving into a folder that does not exist fails and leaves the earlier file as it was.
TEST_F(StateFile, AFailedWriteKeepsTheOldRecord) {
    FeatureStateRecord r;
    r.Jackpot = 77777;
    ASSERT_TRUE(SaveFeatureStateFile(file, r));
    EXPECT_FALSE(SaveFeatureStateFile(folder / "no-such-folder" / "state.txt", r));
    FeatureStateRecord back;
    ASSERT_TRUE(LoadFeatureStateFile(file, back));
    EXPECT_EQ(back.Jackpot, 77777);
}

// The record's bytes, and what a load makes of damaged bytes, as they were when the
// record moved onto the shared reader and writer.
TEST(FeatureStateGolden, BytesDoNotMove) {
    using ::tresmont::testing::Fingerprint;
    using ::tresmont::testing::Garbage;
    // Fixed fingerprints of the encoded bytes for the defaults, a played record and a jackpot
    // below the floor.
    FeatureStateRecord r;
    EXPECT_EQ(Fingerprint(r.Encode()), 0x5817597864c3dc93u) << "defaults";
    r.Jackpot = 123456789012345;
    r.Reserved = 0xAB;
    r.PayoutMode = 2;
    r.ShowMenuBar = 1;
    EXPECT_EQ(Fingerprint(r.Encode()), 0x18c2240106fa790eu) << "played";
    r.Jackpot = 12;
    EXPECT_EQ(Fingerprint(r.Encode()), 0x66f3381c93e18da8u) << "below the floor";
    // Three seeds for each length; the second holds a sound mode and menu-bar setting.
    const std::pair<size_t, std::array<uint64_t, 3>> damage[] = {
        {0, {0x5817597864c3dc93u, 0x5817597864c3dc93u, 0x5817597864c3dc93u}},
        {13, {0x5817597864c3dc93u, 0x5817597864c3dc93u, 0x5817597864c3dc93u}},
        {14, {0x6fa65c59485fe82eu, 0x65cdc9ca57dcd75cu, 0x06911b54ddbef7b2u}},
        {20, {0xc8e27faada188753u, 0x73714dd2a2d9b1a3u, 0x20b6675aa2a70911u}}};
    // Sizes 0 and 13 expect the defaults' fingerprint, so decoding too few bytes leaves the record
    // at its defaults.
    for (const auto& [size, expected] : damage) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            FeatureStateRecord d;
            // Garbage is seeded with seed * 100 + size, so size 14 with seed 2 uses 214.
            auto bytes = Garbage(size, seed * 100 + size);
            // For seed 2 with a whole record, a menu-bar value of 1 and a payout mode of 3 are
            // written, so those fields survive the decode.
            if (seed == 2 && size >= 14) bytes[13] = 1, bytes[9] = 3, bytes[10] = bytes[11] = bytes[12] = 0;
            d.Decode(bytes);
            EXPECT_EQ(Fingerprint(d.Encode()), expected[seed - 1]) << "garbage of " << size << " seed " << seed;
        }
    }
}

}  // namespace
}  // namespace tresmont
