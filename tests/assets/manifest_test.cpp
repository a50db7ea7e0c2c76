// The manifest compiled into the program against the two image lists the game expects:
// names and order, pattern sizes and counts, which items have no picture, file kinds.

#include "tests/assets/asset_test_support.h"

#include "assets/asset_resources.h"
#include "assets/gen/art_output.h"
#include "assets/gen/manifest.h"

#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

namespace tresmont::testing {
namespace {

// One row of the game's expected image list, matched by position against the compiled manifest; a
// negative number turns its check off, while 0 in a pattern size must match an item whose pattern
// size is 0.
struct Expected {
    const char* name;
    int patternW;      // -1: not checked; 0: whole picture
    // Same rule as patternW: -1 skips the check, 0 demands a whole-picture height.
    int patternH;
    int patterns;      // -1: not checked
    bool picture;      // false: the item has no picture
    // Compared with the manifest's transparent flag for every row, including rows with no picture.
    bool transparent;
};

// The reel list in index order.
const Expected kReel[] = {
    {"Left Blank", 0, 0, -1, false, false},   {"Armoured Car", 135, 128, 2, true, false},
    {"Ace", 135, 128, 2, true, false},        {"King", 135, 128, 2, true, false},
    {"Camera", 135, 128, 2, true, false},     {"Briefcase", 135, 128, 2, true, false},
    {"Scatter", 135, 128, 50, true, false},   {"Moneysack", 135, 128, 2, true, false},
    {"Jack", 135, 128, 2, true, false},       {"Wildcard", 135, 128, 60, true, false},
    {"Ten", 135, 128, 2, true, false},        {"Creditcard", 135, 128, 2, true, false},
    {"Queen", 135, 128, 2, true, false},      {"Pig", 135, 128, 2, true, false},
    {"Flasher", 135, 128, 2, true, false},    {"GoldenSafe", 135, 128, 44, true, false},
    {"JAdd-10", 135, 128, 14, true, false},   {"JAdd-100", 135, 128, 14, true, false},
    {"JAdd-500", 135, 128, 14, true, false},  {"JAdd-1mil", 135, 128, 14, true, false},
    {"JPlay", 135, 128, 14, true, false},     {"WildcardDiamond", 135, 128, 36, true, false},
    {"CarAnim", 135, 128, 50, true, false},   {"CVSafe", 135, 128, 50, true, false},
    {"CVBonus-3spins", 135, 128, 6, true, false},         {"CVBonus-5spins", 135, 128, 6, true, false},
    {"CVBonus-10spins", 135, 128, 6, true, false},        {"CVBonus-20spins", 135, 128, 6, true, false},
    {"CVBonus-Wildcard", 135, 128, 6, true, false},       {"CVBonus-Jackpotdoubled", 135, 128, 6, true, false},
    {"CVBonus-JackpotTrigger", 135, 128, 6, true, false}, {"CVBonus-Safecracker", 135, 128, 6, true, false},
    {"CVBonus-WinDoubled", 135, 128, 6, true, false},     {"DRB", 45, 0, 4, true, false},
    {"RChip", 0, 0, 1, true, true},           {"RS", 0, 0, -1, false, false},
    {"ImageHS", 0, 0, 1, true, false},        {"ImageHSP", 0, 0, 1, true, false},
    {"ImageHSG", 0, 1, -1, true, false},      {"Temp", 0, 0, -1, false, false},
    {"CVGrey", 0, 0, 1, true, false},         {"CDFeature", 0, 0, 1, true, false},
    {"CVFeature", 0, 0, 1, true, false},      {"JDial", 156, 139, 32, true, false},
    {"Overstop", 0, 0, 1, true, true},        {"OverDials", 142, 0, 3, true, false},
    {"OverUnlocked", 0, 0, 1, true, true},
};

// The menu list in index order.
const Expected kMenu[] = {
    {"Left blank", 0, 0, -1, false, false},        {"Menuscreen", 0, 0, 1, true, false},
    {"Hsback", 0, 0, 1, true, false},              {"Gamebg", 0, 0, 1, true, false},
    {"Gamebg-feature", 0, 0, 1, true, false},      {"Gamebg-cashdiamond", 0, 0, 1, true, false},
    {"JackpotBG", 0, 0, 1, true, false},           {"Paytable", 0, 0, 1, true, false},
    {"Buttons", 800, 90, 13, true, false},         {"RTBackNew", 0, 0, 1, true, false},
    {"RTWheelNew", 295, 275, -1, true, true},      {"RTRedBlackNew", 26, 0, 3, true, false},
    {"RTSelector", 0, 0, 1, true, true},           {"RTNewRedBlack", 235, 0, 3, true, true},
    {"Tempy", 0, 0, -1, false, false},             {"Temp", 0, 0, -1, false, false},
    {"Menubuttons", 205, 90, -1, false, false},    {"Howtoplay", 0, 0, 1, true, false},
    {"TutorialDialog", 0, 0, 1, true, false},      {"Tutorialactive", 0, 0, 1, true, false},
    {"Howtoplayclosebutton", 0, 0, -1, false, false}, {"HowtoplayTutorialbutton", 0, 0, -1, false, false},
    {"ButtonMenuLight", 0, 0, 1, true, false},     {"ButtonMenuDark", 0, 0, 1, true, false},
    {"JackpotWon", 0, 0, 1, true, false},          {"Jackpothelp", 0, 0, 1, true, false},
    {"Jackpotlost", 0, 0, 1, true, false},         {"GambleBG", 0, 0, 1, true, false},
    {"GambleCards", 178, 266, 4, true, false},     {"CVBG", 0, 0, 1, true, false},
    {"Singlesafe", 0, 0, 1, true, false},          {"CVSpinSafes", 110, 111, 16, true, false},
    {"CVSpinSafesSilver", 110, 111, 16, true, false}, {"CVMultiSafes", 110, 111, 16, true, false},
    {"CVMultiSafesSilver", 110, 111, 16, true, false}, {"V1", 0, 0, 1, true, true},
    {"V2", 0, 0, 1, true, true},                   {"V3", 0, 0, 1, true, true},
    {"V4", 0, 0, 1, true, true},                   {"V5", 0, 0, 1, true, true},
    {"V6", 0, 0, 1, true, true},                   {"V7", 0, 0, 1, true, true},
    {"V8", 0, 0, 1, true, true},                   {"V9", 0, 0, 1, true, true},
    {"MenuTab", 48, 34, 2, true, true},
};

// Keeps the manifest's own order, so the index check in CheckList fails if the compiled manifest
// lists a list's items out of order.
std::vector<art::ManifestItem> ListItems(const QString& list) {
    std::vector<art::ManifestItem> out;
    for (const auto& item : CompiledManifest())
        if (item.list == list) out.push_back(item);
    return out;
}

// N comes from the array, so the expected table's length drives how many leading items are checked
// and nothing has to be counted by hand.
template <size_t N>
void CheckList(const QString& list, const Expected (&expected)[N]) {
    const auto items = ListItems(list);
    // Only a lower bound: items after the table's end are allowed, which the reel list needs for
    // its two extra entries.
    ASSERT_GE(items.size(), N) << list.toStdString();
    // Runs over every item of the list, the extras too, so indices must be 0, 1, 2... with no gaps
    // or repeats.
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].index, static_cast<int>(i)) << "indices run in order";
    for (size_t i = 0; i < N; ++i) {
        const Expected& e = expected[i];
        const art::ManifestItem& item = items[i];
        SCOPED_TRACE(list.toStdString() + " " + std::to_string(i) + " " + e.name);
        EXPECT_EQ(item.name.toStdString(), e.name);
        // With -1 the width is not compared, so any manifest value passes, as for the wheel's
        // pattern height, which is checked while its count is skipped.
        if (e.patternW >= 0) { EXPECT_EQ(item.patternWidth, e.patternW); }
        if (e.patternH >= 0) { EXPECT_EQ(item.patternHeight, e.patternH); }
        EXPECT_EQ(item.transparent, e.transparent);
        // An empty file path is what marks an item with no picture; a path on a row expected to be
        // blank fails here.
        EXPECT_EQ(!item.file.isEmpty(), e.picture);
        // Blank items carry no picture to load, so the picture checks below apply only to drawn
        // items.
        if (!e.picture) continue;
        const QImage picture = LoadPicture(item);
        ASSERT_FALSE(picture.isNull()) << "picture " << item.file.toStdString() << " is not in the resources";
        // A picture must split evenly into patterns: Ace is 270 wide with 135-wide patterns, which
        // leaves no remainder.
        if (item.patternWidth > 0) { EXPECT_EQ(picture.width() % item.patternWidth, 0); }
        if (item.patternHeight > 0) { EXPECT_EQ(picture.height() % item.patternHeight, 0); }
        // Scatter is 1350 by 640 in the size test, ten columns of 135 by five rows of 128, which
        // agrees with the 50 expected here.
        if (e.patterns >= 0) { EXPECT_EQ(PatternCount(item, picture), e.patterns); }
    }
}

TEST(ManifestTest, ReelListMatchesTheGamesOrderAndPatterns) { CheckList("DXReel1", kReel); }

TEST(ManifestTest, MenuListMatchesTheGamesOrderAndPatterns) {
    CheckList("DXMenu", kMenu);
    // CheckList tolerates extra items, so the menu's exact size is pinned here to reject anything
    // appended after MenuTab.
    EXPECT_EQ(ListItems("DXMenu").size(), std::size(kMenu)) << "no extra menu items";
}

TEST(ManifestTest, LinkedJackpotBoardPicturesFollowTheFixedReelList) {
    const auto items = ListItems("DXReel1");
    // kReel has 47 rows, indices 0 to 46, so the two board pictures must sit at 47 and 48 and
    // nothing may follow them.
    ASSERT_EQ(items.size(), std::size(kReel) + 2);
    EXPECT_EQ(items[47].name, "bbpeelback");
    EXPECT_EQ(items[48].name, "JackpotsSelected");
    for (int i : {47, 48}) {
        const QImage picture = LoadPicture(items[i]);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(items[i].patternWidth, 135);
        // Only the width is tied to the 135-pixel reel tile; the height is left to the pattern
        // count below.
        EXPECT_EQ(picture.width() % 135, 0);
    }
    // The expected count is 4, one row per jackpot level.
    EXPECT_EQ(PatternCount(items[48], LoadPicture(items[48])), 4) << "one row per jackpot level";
}

TEST(ManifestTest, PictureSizesTheScreensRelyOn) {
    struct Size {
        const char* list;
        const char* name;
        int w, h;
    };
    const Size sizes[] = {
        {"DXMenu", "Menuscreen", 800, 600}, {"DXMenu", "Gamebg", 800, 600},     {"DXMenu", "Gamebg-feature", 800, 600},
        {"DXMenu", "Gamebg-cashdiamond", 800, 600}, {"DXMenu", "Paytable", 800, 600}, {"DXMenu", "Howtoplay", 800, 600},
        {"DXMenu", "GambleBG", 800, 600},   {"DXMenu", "RTBackNew", 800, 600},  {"DXMenu", "CVBG", 800, 600},
        {"DXMenu", "JackpotBG", 800, 600},  {"DXMenu", "Hsback", 800, 600},     {"DXMenu", "V1", 800, 400},
        {"DXMenu", "V9", 800, 400},         {"DXMenu", "Buttons", 800, 1170},   {"DXReel1", "ImageHS", 31, 33},
        {"DXReel1", "ImageHSG", 31, 33},    {"DXReel1", "RChip", 42, 31},       {"DXMenu", "RTSelector", 30, 30},
        {"DXReel1", "Ace", 270, 128},       {"DXReel1", "Flasher", 270, 128},  {"DXReel1", "Scatter", 1350, 640},
        {"DXMenu", "MenuTab", 96, 34},
    };
    // Each name is looked up in its own list, so a missing or renamed item stops the loop at the
    // assert instead of loading nothing.
    for (const Size& s : sizes) {
        const art::ManifestItem* item = FindItem(s.list, s.name);
        ASSERT_NE(item, nullptr) << s.name;
        const QImage picture = LoadPicture(*item);
        EXPECT_EQ(picture.width(), s.w) << s.name;
        EXPECT_EQ(picture.height(), s.h) << s.name;
    }
}

// Every 800 by 600 picture must be JPEG and every transparent one PNG, so no transparent item may
// be 800 by 600; V1 and V9 pass because they are 800 by 400.
TEST(ManifestTest, BackdropsAreJpegAndTransparentItemsAreKeyedPng) {
    InitAssetResources();
    for (const auto& item : CompiledManifest()) {
        // Items without a picture have no resource to read.
        if (item.file.isEmpty()) continue;
        SCOPED_TRACE(item.name.toStdString());
        // The reader reports the format found in the file's data, so a PNG stored under a .jpg
        // name would still fail.
        QImageReader reader(":/art/" + item.file);
        const QByteArray format = reader.format();
        const QImage picture = LoadPicture(item);
        // The JPEG rule applies to transparent items as well, since it is checked before the
        // transparency skip.
        if (picture.width() == 800 && picture.height() == 600) { EXPECT_EQ(format, "jpeg"); }
        if (!item.transparent) continue;
        EXPECT_EQ(format, "png");
        EXPECT_TRUE(picture.hasAlphaChannel());
        int clear = 0, wrongKey = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                // Only fully clear pixels count; half-transparent edge pixels may carry any
                // colour.
                if (qAlpha(c) != 0) continue;
                ++clear;
                // Alpha is left out of the comparison, so a clear pixel must match only the key's
                // red, green and blue.
                if (qRed(c) != item.key.red() || qGreen(c) != item.key.green() || qBlue(c) != item.key.blue())
                    ++wrongKey;
            }
        EXPECT_GT(clear, 0) << "a transparent item has transparent pixels";
        EXPECT_EQ(wrongKey, 0) << "every transparent pixel carries the key colour";
    }
}

// Checks the path for every item that has one, whatever its list, so a typo in any manifest line
// fails here.
TEST(ManifestTest, EveryResourcePathOfTheManifestExists) {
    InitAssetResources();
    InitAssetResources();  // registering twice is harmless
    for (const auto& item : CompiledManifest())
        if (!item.file.isEmpty()) { EXPECT_TRUE(QFile::exists(":/art/" + item.file)) << item.file.toStdString(); }
}

TEST(ManifestTest, ParserRejectsMalformedLines) {
    struct Case {
        const char* text;
        bool ok;
        size_t items;
    };
    // Each line has eight tab-separated fields: list, index, name, file, pattern width, pattern
    // height, transparent flag and key colour as #RRGGBB; a CRLF line ending is accepted, as the
    // Buttons case shows.
    const Case cases[] = {
        {"# comment only\n\n", true, 0},
        {"DXReel1\t0\tLeft Blank\t-\t0\t0\t0\t#FF00FF\n", true, 1},
        {"DXMenu\t8\tButtons\tmenu/buttons.png\t800\t90\t0\t#000000\r\n", true, 1},
        {"DXReel1\t0\tLeft Blank\t-\t0\t0\t0\n", false, 0},               // seven fields
        {"DXOther\t0\tX\t-\t0\t0\t0\t#FF00FF\n", false, 0},               // unknown list
        {"DXReel1\tx\tX\t-\t0\t0\t0\t#FF00FF\n", false, 0},               // index not a number
        {"DXReel1\t0\tX\t-\t-5\t0\t0\t#FF00FF\n", false, 0},              // negative pattern size
        {"DXReel1\t0\tX\t-\t0\t0\t2\t#FF00FF\n", false, 0},               // flag not 0/1
        {"DXReel1\t0\tX\t-\t0\t0\t1\tmagenta\n", false, 0},               // colour not #RRGGBB
        {"DXReel1\t0\t\t-\t0\t0\t1\t#FF00FF\n", false, 0},                // empty name
    };
    for (const Case& c : cases) {
        std::vector<art::ManifestItem> items;
        QString error;
        // On failure the error text must be filled in; on success only the item count is checked.
        EXPECT_EQ(art::ParseManifest(c.text, items, error), c.ok) << c.text;
        if (c.ok) { EXPECT_EQ(items.size(), c.items); }
        else { EXPECT_FALSE(error.isEmpty()); }
    }
    std::vector<art::ManifestItem> items;
    QString error;
    // The parser accepts a JPEG file marked transparent, so the PNG rule for transparent items is
    // enforced only by the resource test above.
    ASSERT_TRUE(art::ParseManifest("DXMenu\t3\tGamebg\tmenu/gamebg.jpg\t0\t0\t1\t#102030\n", items, error));
    EXPECT_TRUE(items[0].transparent);
    EXPECT_EQ(items[0].key, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(items[0].file, "menu/gamebg.jpg");
}

TEST(ManifestTest, PaintingIsReproducible) {
    // the build must give the same files from the same sources
    for (const char* name : {"Gamebg", "Scatter", "RTWheelNew", "V5"}) {
        // Names are looked up in the menu list first and then in the reel list, since Scatter is a
        // reel item.
        const art::ManifestItem* item = FindItem("DXMenu", name);
        if (!item) item = FindItem("DXReel1", name);
        ASSERT_NE(item, nullptr);
        QString e1, e2;
        // Each run gets its own error string, and only the first run's error is reported if
        // painting fails.
        const QImage a = art::PaintItem(*item, e1);
        const QImage b = art::PaintItem(*item, e2);
        ASSERT_FALSE(a.isNull()) << e1.toStdString();
        // QImage equality compares size, format and every pixel, so any nondeterminism between the
        // two paintings fails here.
        EXPECT_EQ(a, b) << name;
    }
}

}  // namespace
}  // namespace tresmont::testing
