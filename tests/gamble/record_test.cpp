/*
 * Pins down the gamble record's byte layout and its load and save paths. EncodeGambleRecord must
 * produce a fixed-size buffer with each field at a set offset. DecodeGambleRecord must take what
 * it can from short, long or random bytes, and SaveGambleRecord and LoadGambleRecord must
 * round-trip through a file. The history helpers that shift entries newest first are checked too,
 * along with the table-and-chart model FillGambleHistory builds from a record. Fixed fingerprints
 * tie the encoded bytes down, so any change to the layout or the defaults shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <utility>
#include <unistd.h>

#include "engine/rng.h"
#include "gamble/gamble_history.h"
#include "gamble/gamble_record.h"
#include "tests/records/golden_bytes.h"

namespace tresmont {
namespace {

using namespace gamble_file;

// Builds a little-endian 32-bit value byte by byte, so the offsets checked below hold on any host
// byte order. The top byte is widened to unsigned before the shift of 24, so a set high bit cannot
// overflow a signed int.
int32_t Int32At(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

// Copies eight bytes as a double in the host's own representation, which is what the amounts are
// compared against.
double DoubleAt(const std::vector<uint8_t>& b, size_t at) {
    double v;
    std::memcpy(&v, b.data() + at, 8);
    return v;
}

// Fills slot 1 and the last slot of each array (15 for the recent lists, 1000 for the history) so
// both ends show up in the bytes. The 40-character time is the longest a slot keeps, and every
// statistics counter gets its own value, 100 + index.
GambleRecord Sample() {
    GambleRecord r;
    r.RecentDrawn[1] = 17;
    r.RecentBet[1] = roulette::kRed;
    r.RecentDrawn[15] = roulette::kDoubleZero;
    r.RecentBet[15] = 5;
    r.AutoDoubleChoice = 3;
    r.AutoRouletteOn = 1;
    r.AutoRouletteIndex = 38;
    r.HistAmount[1] = 250;
    r.HistFinal[1] = 500;
    r.HistBet[1] = roulette::kRed;
    r.HistDrawn[1] = 17;
    r.HistTime[1] = "24.12.2026 22:15:30";
    r.HistAmount[1000] = 1e14;
    r.HistBet[1000] = 36;
    r.HistTime[1000] = std::string(40, 'x');
    for (size_t i = 0; i < r.Statistics.size(); ++i) r.Statistics[i] = static_cast<int32_t>(100 + i);
    return r;
}

// Layout traced from these offsets: 15 recent draws from 0 and 15 recent bets from 60, the auto
// double-up choice at 120, and the two auto-roulette fields at 124 and 128. Then come 1000 amounts
// of 8 bytes from 136, 1000 final wins from 8136, 1000 bets from 16136 and 1000 drawn pockets from
// 20136. Times take 41 bytes each (a length byte, then up to 40 characters) from 24136, and
// statistics start at 65136. Slot i sits at base + size x (i - 1).
TEST(GambleRecord, FieldsAtTheirOffsets) {
    const auto b = EncodeGambleRecord(Sample());
    ASSERT_EQ(b.size(), 65200u);
    EXPECT_EQ(Int32At(b, 0), 17);
    EXPECT_EQ(Int32At(b, 56), roulette::kDoubleZero);
    EXPECT_EQ(Int32At(b, 60), roulette::kRed);
    EXPECT_EQ(Int32At(b, 116), 5);
    EXPECT_EQ(Int32At(b, 120), 3);
    EXPECT_EQ(Int32At(b, 124), 1);
    EXPECT_EQ(Int32At(b, 128), 38);
    // The sample sets nothing at offset 132, yet it reads 1, so a non-zero default is encoded
    // there.
    EXPECT_EQ(Int32At(b, 132), 1);
    EXPECT_EQ(DoubleAt(b, 136), 250);
    EXPECT_EQ(DoubleAt(b, 136 + 999 * 8), 1e14);
    EXPECT_EQ(DoubleAt(b, 8136), 500);
    EXPECT_EQ(Int32At(b, 16136), roulette::kRed);
    EXPECT_EQ(Int32At(b, 16136 + 999 * 4), 36);
    EXPECT_EQ(Int32At(b, 20136), 17);
    // The first time's length byte: 19 characters follow it.
    EXPECT_EQ(b[24136], 19);
    EXPECT_EQ(std::string(b.begin() + 24137, b.begin() + 24137 + 19), "24.12.2026 22:15:30");
    EXPECT_EQ(b[24136 + 999 * 41], 40);
    EXPECT_EQ(Int32At(b, 65136), 100);
    EXPECT_EQ(Int32At(b, 65192), 114);
    // The sample fills every counter, yet these four bytes read 0, so the counters end at 65196
    // (the fifteenth, 114, sits at 65192) and what follows is not a counter.
    EXPECT_EQ(Int32At(b, 65196), 0);
}

// A file that cannot be opened leaves the loader's defaults in place; the -1 choice survives
// encoding unchanged.
TEST(GambleRecord, DefaultsWithoutAFile) {
    GambleRecord r;
    LoadGambleRecord("/nonexistent-folder/gamble.txt", r);
    EXPECT_EQ(r.AutoDoubleChoice, -1);
    EXPECT_EQ(r.AutoRouletteOn, 0);
    EXPECT_EQ(r.AutoRouletteIndex, 0);
    EXPECT_EQ(r.RouletteStyle, 1);
    const auto b = EncodeGambleRecord(r);
    EXPECT_EQ(Int32At(b, 120), -1);
}

TEST(GambleRecord, RoundTripsThroughTheFile) {
    // The process id keeps parallel runs from sharing one scratch file.
    const auto file = std::filesystem::temp_directory_path() / ("tresmont-ggh-" + std::to_string(getpid()));
    const GambleRecord written = Sample();
    ASSERT_TRUE(SaveGambleRecord(file, written));
    EXPECT_EQ(std::filesystem::file_size(file), 65200u);
    GambleRecord read;
    LoadGambleRecord(file, read);
    // Comparing the two encodings checks every field at once, including the times and the
    // statistics.
    EXPECT_EQ(EncodeGambleRecord(read), EncodeGambleRecord(written));
    std::filesystem::remove(file);
    // A folder that cannot be written keeps the record in memory and reports it.
    EXPECT_FALSE(SaveGambleRecord("/nonexistent-folder/gamble.txt", written));
}

TEST(GambleRecord, ShortLongAndGarbageFilesLoadWhatTheyCan) {
    const auto full = EncodeGambleRecord(Sample());
    {
        SCOPED_TRACE("short: the recent lists and the double-up choice only");
        GambleRecord r;
        // 126 bytes reach through AutoDoubleChoice (120..123) and only two bytes into
        // AutoRouletteOn; a field that is not complete is not read.
        DecodeGambleRecord(std::span(full.data(), 126), r);
        EXPECT_EQ(r.RecentDrawn[1], 17);
        EXPECT_EQ(r.RecentBet[15], 5);
        EXPECT_EQ(r.AutoDoubleChoice, 3);
        EXPECT_EQ(r.AutoRouletteOn, 0);      // its bytes were cut: the default stays
        EXPECT_EQ(r.HistBet[1], 0);
    }
    {
        SCOPED_TRACE("long: the extra bytes are ignored");
        auto longer = full;
        // Extra bytes past the record's 65200, here 0xAB, must change nothing.
        longer.resize(70000, 0xAB);
        GambleRecord r;
        DecodeGambleRecord(longer, r);
        EXPECT_EQ(EncodeGambleRecord(r), full);
    }
    {
        SCOPED_TRACE("garbage: never crashes, texts cut, amounts finite");
        FastRng rng(99);
        std::vector<uint8_t> junk(kSize);
        for (auto& byte : junk) byte = static_cast<uint8_t>(rng.Random(256));
        for (size_t i = 0; i < kHistoryCount; ++i) junk[kHistTime + 41 * i] = 255;   // lengths past 40
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Slot 1's amount is planted as NaN, and the decoder must read it back as 0.
        std::memcpy(junk.data() + kHistAmount, &nan, 8);
        GambleRecord r;
        DecodeGambleRecord(junk, r);
        EXPECT_EQ(r.HistTime[1].size(), 40u);
        EXPECT_EQ(r.HistAmount[1], 0);
        // The final wins also come from random bytes, so this checks that every non-finite value
        // is replaced, not only the planted one.
        for (size_t i = 1; i <= kHistoryCount; ++i) ASSERT_TRUE(std::isfinite(r.HistFinal[i]));
        GambleHistoryModel model;
        FillGambleHistory(r, 200, model);   // odd codes are shown blank, never looked up
        // The model keeps a row for each of the 1000 slots, whatever the bytes held.
        EXPECT_EQ(model.Rows.size(), 1000u);
    }
}

TEST(GambleRecord, TheThousandAndFirstSpinPushesTheOldestOut) {
    GambleRecord r;
    // Arguments are amount, final win, bet, drawn pocket and time. Slot 1 is the newest, so after
    // 1001 appends slot 1 holds entry 1001 and slot 1000 holds entry 2.
    for (int i = 1; i <= 1001; ++i) AppendHistoryEntry(r, i, 2 * i, i % 36 + 1, i % 36 + 1, "t" + std::to_string(i));
    EXPECT_EQ(r.HistAmount[1], 1001);
    EXPECT_EQ(r.HistTime[1], "t1001");
    EXPECT_EQ(r.HistAmount[1000], 2);   // the first entry has gone
    EXPECT_EQ(r.HistTime[1000], "t2");
    // A 60-character time is cut to the 40 characters a slot holds.
    AppendHistoryEntry(r, 1, 1, 1, 1, std::string(60, 'y'));
    EXPECT_EQ(r.HistTime[1].size(), 40u);
    GambleHistoryModel model;
    FillGambleHistory(r, 200, model);
    EXPECT_EQ(model.Rows.size(), 1000u);

    // PushRecentSpin takes the drawn pocket, then the bet. After 16 pushes the first push (drawn
    // 1, bet 49) has gone, and slot 15 holds the second (drawn 2, bet 48).
    for (int i = 1; i <= 16; ++i) PushRecentSpin(r, i, 50 - i);
    EXPECT_EQ(r.RecentDrawn[1], 16);
    EXPECT_EQ(r.RecentDrawn[15], 2);
    EXPECT_EQ(r.RecentBet[15], 48);
}

// Entries go in oldest first, so Rows[0] is the second append. With 200 passed, each stored unit
// shows as two cents: 250 becomes $5.00 and 8750 becomes $175.00.
TEST(GambleHistory, TableTextsAndCharts) {
    GambleRecord r;
    AppendHistoryEntry(r, 500, 0, roulette::kOdd, roulette::kDoubleZero, "12/24/2026 10:15:30 PM");
    AppendHistoryEntry(r, 250, 8750, 17, 17, "12/24/2026 10:16:00 PM");
    r.Statistics[stats::kStraightWon] = 1;
    r.Statistics[stats::kEvenOddLost] = 4;
    r.Statistics[stats::kHalfWon] = 2;
    GambleHistoryModel m;
    FillGambleHistory(r, 200, m);
    EXPECT_EQ(m.Header[0], "Date/time");
    EXPECT_EQ(m.Header[4], "Final win");
    EXPECT_EQ(m.Rows[0].Time, "12/24/2026 10:16:00 PM");
    EXPECT_EQ(m.Rows[0].Amount, "$5.00");
    EXPECT_EQ(m.Rows[0].Bet, "17");
    EXPECT_EQ(m.Rows[0].Drawn, "17");
    EXPECT_EQ(m.Rows[0].Final, "$175.00");
    EXPECT_EQ(m.Rows[1].Bet, "Even/Odd");
    EXPECT_EQ(m.Rows[1].Drawn, "00");
    // Slot 3 was never written, so its bet code 0 shows as an empty text.
    EXPECT_EQ(m.Rows[2].Bet, "");
    // Each chart pairs a won and a lost counter for one bet kind: straight bets at 0, even/odd at
    // 2, halves at 4.
    EXPECT_EQ(m.Charts[0].Won, 1);
    EXPECT_EQ(m.Charts[2].Lost, 4);
    EXPECT_EQ(m.Charts[4].Won, 2);
    // Codes 37 to 39 are the dozens, 40 and 45 the halves, 41 and 44 even and odd, 42 and 43 red
    // and black, 46 and 47 the zero pockets. Columns (48 to 50) and anything outside 1..47 show
    // blank.
    const std::pair<int32_t, const char*> bets[] = {
        {1, "1"}, {36, "36"}, {37, "1st-3rd12"}, {39, "1st-3rd12"}, {40, "1-18,19-36"}, {45, "1-18,19-36"},
        {41, "Even/Odd"}, {44, "Even/Odd"}, {42, "Red/black"}, {43, "Red/black"}, {46, "0"}, {47, "00"},
        {48, ""}, {50, ""}, {0, ""}, {-3, ""}, {51, ""}};
    for (auto [bet, text] : bets) EXPECT_EQ(HistoryBetText(bet), text) << bet;
}

// The record's bytes, and what a load makes of damaged bytes, as they were when the
// record moved onto the shared reader and writer.
TEST(GambleRecordGolden, BytesDoNotMove) {
    using ::tresmont::testing::Fingerprint;
    using ::tresmont::testing::Garbage;
    // Fingerprints of the encoded defaults and of the sample; changing a field's order, size or
    // default moves them.
    EXPECT_EQ(Fingerprint(EncodeGambleRecord(GambleRecord{})), 0xf3c8f368b54343d0u) << "defaults";
    EXPECT_EQ(Fingerprint(EncodeGambleRecord(Sample())), 0x322d9e76307932a2u) << "sample";
    const std::pair<size_t, uint64_t> damage[] = {
        {0, 0x322d9e76307932a2u},     {3, 0x322d9e76307932a2u},     {130, 0xcf79b759b6983967u},
        {135, 0xca7c8bd823a93f74u},   {8140, 0xfc7fa22e79d3aeccu},  {24136 + 41 * 3 + 7, 0x343252802dbcf73au},
        {65136, 0x00a6ae2b6bfa1a7du}, {65199, 0xfaf83e69c8c1fbe9u}, {65200, 0x82255135ed6674bau},
        {70000, 0xbaf3957cd60c4ed0u}};
    // Each load starts from the sample, so a fingerprint equal to the sample's (sizes 0 and 3)
    // means those bytes changed nothing, since no field fits in them. The other sizes show how far
    // a partial or over-long buffer overwrites.
    for (const auto& [size, expected] : damage) {
        GambleRecord r = Sample();
        DecodeGambleRecord(Garbage(size, size), r);
        EXPECT_EQ(Fingerprint(EncodeGambleRecord(r)), expected) << "garbage of " << size;
    }
}

}  // namespace
}  // namespace tresmont
