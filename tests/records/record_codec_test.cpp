/*
 * Checks the little-endian ByteReader, which gives an empty result for any value not wholly inside
 * its bytes, and the ByteWriter, which throws RecordLayoutError and leaves the image untouched for
 * a field outside it. It also checks the field tables built on them. One template, SampleFields,
 * lists a record's fields once and is run with a FieldSaver to write and a FieldLoader to read, so
 * saving and loading share the same offsets. The loader keeps a field's old value when its bytes
 * are missing or its check refuses them.
 */
#include "records/record_codec.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace tresmont {
namespace {

const std::vector<uint8_t> kBytes{0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F};

TEST(ByteReaderTest, ValuesAreLittleEndianAtTheirOffsets) {
    const ByteReader r(kBytes);
    EXPECT_EQ(r.Byte(0), 0x78);
    EXPECT_EQ(r.Int32(0), 0x12345678);
    EXPECT_EQ(r.Int32(4), -1);
    EXPECT_EQ(r.UInt32(4), 0xFFFFFFFFu);
    // The int64 at 0 has low word 0x12345678 and high word 0xFFFFFFFF, that is -1, so its value is
    // -1 times 2^32 plus 0x12345678.
    EXPECT_EQ(r.Int64(0), int64_t{-1} * (int64_t{1} << 32) + 0x12345678);
    // Bytes 8 to 15 form 0x3FF0000000000000, the IEEE 754 bit pattern of 1.0.
    EXPECT_EQ(r.Double(8), 1.0);
}

TEST(ByteReaderTest, AValueNotWhollyPresentIsEmptyNeverReadPastTheEnd) {
    struct Case {
        const char* name;
        size_t size, at;
        int width;   // 1, 4 or 8
    };
    // Each record is the first size bytes of kBytes; in the last case offset plus width wraps past
    // SIZE_MAX, and that must still count as absent.
    const Case cases[] = {
        {"empty record", 0, 0, 1},  {"byte just past the end", 4, 4, 1}, {"int32 one byte short", 7, 4, 4},
        {"int32 far beyond", 8, 1000, 4}, {"double one byte short", 15, 8, 8}, {"offset near the top of size_t", 8, SIZE_MAX - 2, 8},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes(kBytes.begin(), kBytes.begin() + static_cast<std::ptrdiff_t>(c.size));
        const ByteReader r(bytes);
        switch (c.width) {
            case 1: EXPECT_FALSE(r.Byte(c.at)) << c.name; break;
            case 4: EXPECT_FALSE(r.Int32(c.at)) << c.name; break;
            default: EXPECT_FALSE(r.Double(c.at)) << c.name; break;
        }
        EXPECT_FALSE(r.Has(c.at, static_cast<size_t>(c.width))) << c.name;
    }
}

TEST(ByteReaderTest, ATextIsLimitedToItsFieldAndToTheBytesPresent) {
    const std::vector<uint8_t> b{9, 'a', 'b', 'c', 'd', 'e'};
    const ByteReader r(b);
    EXPECT_EQ(r.Text(0, 3), "abc");      // the length byte claims more than the field holds
    EXPECT_EQ(r.Text(0, 20), "abcde");   // the file ends inside the text
    EXPECT_EQ(r.Text(5, 20), "");        // only the length byte ('e') is there
    EXPECT_FALSE(r.Text(6, 20));
}

TEST(ByteWriterTest, WritesLittleEndianAndZeroesTheRestOfATextField) {
    std::vector<uint8_t> b(16, 0xAA);
    ByteWriter w(b);
    w.Int32(0, 0x12345678);
    w.Double(8, 1.0);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 4), (std::vector<uint8_t>{0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(b[15], 0x3F);
    // A text longer than its 3-character field is cut to fit, so the length byte says 3; the
    // shorter "x" then writes length 1 and zeroes the rest, clearing the old 'b' and 'c'.
    w.Text(4, 3, "abcdef");
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 4, b.begin() + 8), (std::vector<uint8_t>{3, 'a', 'b', 'c'}));
    w.Text(4, 3, "x");
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 4, b.begin() + 8), (std::vector<uint8_t>{1, 'x', 0, 0}));
}

TEST(ByteWriterTest, AFieldOutsideTheImageIsALayoutErrorAndWritesNothing) {
    std::vector<uint8_t> b(8, 0xAA);
    ByteWriter w(b);
    // Every call needs bytes past the 8-byte image: an int32 at 5 ends at 9, a double at 1 ends at
    // 9, a 4-character text at 4 ends at 9 with its length byte, and the int64 offset wraps.
    EXPECT_THROW(w.Int32(5, 1), RecordLayoutError);
    EXPECT_THROW(w.Double(1, 1), RecordLayoutError);
    EXPECT_THROW(w.Byte(8, 1), RecordLayoutError);
    EXPECT_THROW(w.Text(4, 4, "abc"), RecordLayoutError);
    EXPECT_THROW(w.Int64(SIZE_MAX - 1, 1), RecordLayoutError);
    // The image is still all 0xAA, so each bound is checked before any byte is written.
    EXPECT_EQ(b, std::vector<uint8_t>(8, 0xAA));
}

// A small record and its table, as every record of the game declares one.
struct Sample {
    int32_t Count = 0;
    double Amount = 0;
    bool On = false;
    std::string Name;
    int32_t Mode = 3;
};

template <class Io, class S>
void SampleFields(Io& io, S& s) {
    // The layout runs: the constant at 0, Count at 4, Amount at 8, On at 16, Name at 17 as a
    // length byte plus 5 characters, and Mode at 23, ending at 27, the size Save uses.
    io.FixedInt32(0, 77);
    io.Int32(4, s.Count);
    io.Double(8, s.Amount);
    io.Bool(16, s.On);
    io.Text(17, 5, s.Name);
    // Only 1..5 are modes; anything else keeps what the game had.
    io.Int32(23, s.Mode, [](int32_t v) { return v >= 1 && v <= 5 ? std::optional(v) : std::nullopt; });
}

std::array<uint8_t, 27> Save(const Sample& s) {
    std::array<uint8_t, 27> b{};
    FieldSaver saver(b);
    SampleFields(saver, s);
    return b;
}

TEST(FieldTableTest, SaveThenLoadGivesTheSameRecord) {
    const Sample original{-5, 1e14, true, "vault", 5};
    const auto bytes = Save(original);
    EXPECT_EQ(ByteReader(bytes).Int32(0), 77);
    Sample loaded;
    FieldLoader loader(bytes);
    SampleFields(loader, loaded);
    EXPECT_EQ(loaded.Count, original.Count);
    EXPECT_EQ(loaded.Amount, original.Amount);
    EXPECT_EQ(loaded.On, original.On);
    EXPECT_EQ(loaded.Name, original.Name);
    EXPECT_EQ(loaded.Mode, original.Mode);
}

TEST(FieldTableTest, FieldsPastTheEndAndRefusedValuesKeepWhatTheyHeld) {
    auto bytes = Save(Sample{9, 2.5, true, "ab", 9});
    Sample loaded{1, 1, false, "keep", 2};
    // Twelve bytes hold the constant and Count whole but only half of Amount, so Count loads as 9
    // while Amount and every later field keep their old values.
    FieldLoader loader(std::span<const uint8_t>(bytes).first(12));   // ends inside the amount
    SampleFields(loader, loaded);
    EXPECT_EQ(loaded.Count, 9);
    EXPECT_EQ(loaded.Amount, 1);
    EXPECT_EQ(loaded.Name, "keep");
    FieldLoader whole(bytes);
    SampleFields(whole, loaded);
    EXPECT_EQ(loaded.Mode, 2);   // 9 is no mode
    EXPECT_EQ(loaded.Name, "ab");
}

TEST(FieldTableTest, AWholeTextIsTakenOnlyWhenItsFieldIsComplete) {
    const std::vector<uint8_t> b{2, 'o', 'k', 0};
    std::string text = "old";
    // A 4-character field needs 5 bytes and only 4 are there, so the text is kept; a 3-character
    // field needs exactly the 4.
    FieldLoader(std::span<const uint8_t>(b)).WholeText(0, 4, text);
    EXPECT_EQ(text, "old");
    FieldLoader(std::span<const uint8_t>(b)).WholeText(0, 3, text);
    EXPECT_EQ(text, "ok");
}

}  // namespace
}  // namespace tresmont
