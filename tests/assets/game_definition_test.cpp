// The game definition file written into the game folder, and its record layout.

#include "assets/gen/game_definition.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>

namespace tresmont::testing {
namespace {

// Reads a little-endian value. A 4-byte value is sign-extended through int32, so FF FF FF FF reads
// as -1; an 8-byte value is cast whole.
int64_t ReadLittleEndian(const QByteArray& b, int at, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
    if (bytes == 4) return static_cast<int32_t>(static_cast<uint32_t>(v));
    return static_cast<int64_t>(v);
}

TEST(GameDefinitionTest, FileInTheGameFolderDescribesTresmont) {
    QFile f(QString(TRESMONT_TEST_GAME_DIR) + "/58CE280F-AA03-1126-9D4D-1092BC9C921B-gres.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rec = f.readAll();
    ASSERT_EQ(rec.size(), 904);
    // A length byte at 304 is followed by the title at 305; the type is stored at 608 (4 bytes)
    // and the credit value at 616 (8 bytes).
    EXPECT_EQ(static_cast<uint8_t>(rec[304]), 8);
    EXPECT_EQ(rec.mid(305, 8), "Tresmont");
    EXPECT_EQ(ReadLittleEndian(rec, 608, 4), 38);
    EXPECT_EQ(ReadLittleEndian(rec, 616, 8), 200);
    EXPECT_GT(ReadLittleEndian(rec, 292, 4), 0) << "a feature-type number is set";
    // nothing else is written
    for (int i = 0; i < 904; ++i) {
        // The title field spans 304 to 312, the length byte plus 8 characters; every byte outside
        // the four fields must be zero.
        const bool field = (i >= 292 && i < 296) || (i >= 304 && i < 313) || (i >= 608 && i < 612) ||
                           (i >= 616 && i < 624);
        if (!field) { EXPECT_EQ(rec[i], '\0') << "byte " << i; }
    }
}

TEST(GameDefinitionTest, RecordLayoutForOtherValues) {
    struct Case {
        QString title;
        int32_t feature, type;
        int64_t credit;
        int storedLength;
    };
    const Case cases[] = {
        {"", 0, 0, 0, 0},
        {"A", -1, 7, 1, 1},
        {QString(300, 'x'), 12, 38, 5000000000LL, 255},  // a short string holds at most 255 characters
    };
    for (const Case& c : cases) {
        const QByteArray rec = GameDefinitionRecord(c.title, c.feature, c.type, c.credit);
        ASSERT_EQ(rec.size(), 904);
        EXPECT_EQ(static_cast<uint8_t>(rec[304]), c.storedLength);
        // The stored title is compared with the first storedLength characters converted to
        // Latin-1.
        EXPECT_EQ(rec.mid(305, c.storedLength), c.title.left(c.storedLength).toLatin1());
        EXPECT_EQ(ReadLittleEndian(rec, 292, 4), c.feature);
        EXPECT_EQ(ReadLittleEndian(rec, 608, 4), c.type);
        EXPECT_EQ(ReadLittleEndian(rec, 616, 8), c.credit);
    }
}

}  // namespace
}  // namespace tresmont::testing
