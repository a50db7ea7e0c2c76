/*
 * Checks how the two picture lists are loaded from a tab-separated manifest, looked up by name and
 * cut into patterns, and checks the libjpeg decoder beneath them. Most tests reuse a ScreenRig's
 * loaded lists and probe pattern colours, which the fixture art makes unique per list, item and
 * pattern. The loading tests write or read a manifest and count the reported problems, expecting
 * the load to go on rather than stop.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include "engine/symbols.h"
#include "presentation/draw_surface.h"
#include "presentation/image_list.h"
#include "presentation/jpeg_decoder.h"
#include "tests/presentation/fixtures.h"

namespace tresmont::testing {
namespace {

// Reel items must come back in the order of ReelImageNames, and the menu's Buttons item must sit
// at index 6.
TEST(ImageListTest, LoadsBothListsInIndexOrderFromTheManifest) {
    FixtureArt art;
    ImageLists lists;
    std::vector<std::string> problems;
    ASSERT_TRUE(LoadImageLists(art.ManifestPath(), lists, &problems));
    ASSERT_EQ(lists.DXReel1.Count(), kReelImageCount);
    for (int i = 0; i < kReelImageCount; ++i)
        EXPECT_EQ(lists.DXReel1.At(i)->Name, ReelImageNames()[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(lists.DXMenu.IndexOf("Buttons"), 6);
    // The one broken picture is reported and its item stays, empty.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("broken.jpg"), std::string::npos);
    ASSERT_NE(lists.DXMenu.Find("Broken"), nullptr);
    EXPECT_EQ(lists.DXMenu.Find("Broken")->PatternCount(), 0);
}

// Find ignores letter case but nothing else: a space in place of the dash finds nothing. IndexOf
// gives -1 for an unknown name.
TEST(ImageListTest, FindsItemsWithoutRegardToCase) {
    ScreenRig rig;
    struct Case {
        const ImageList* List;
        const char* Asked;
        const char* Stored;
    };
    const Case cases[] = {
        {&rig.Lists.DXMenu, "rtwheelnew", "RTWheelNew"},
        {&rig.Lists.DXMenu, "GameBG", "Gamebg"},
        {&rig.Lists.DXMenu, "GAMEBG-FEATURE", "Gamebg-feature"},
        {&rig.Lists.DXReel1, "WildCard", "Wildcard"},
        {&rig.Lists.DXReel1, "imagehsg", "ImageHSG"},
    };
    for (const auto& c : cases) {
        const ImageItem* item = c.List->Find(c.Asked);
        ASSERT_NE(item, nullptr) << c.Asked;
        EXPECT_EQ(item->Name, c.Stored);
    }
    EXPECT_EQ(rig.Lists.DXMenu.Find("Gamebg feature"), nullptr);
    EXPECT_EQ(rig.Lists.DXReel1.IndexOf("NoSuchItem"), -1);
}

TEST(ImageListTest, CutsPatternsRowByRowLeftToRight) {
    ScreenRig rig;
    struct Case {
        const char* Name;
        int Count, W, H;
    };
    const Case cases[] = {
        {"Ace", 2, 135, 128},          {"Scatter", 50, 135, 128}, {"Wildcard", 60, 135, 128},
        {"WildcardDiamond", 36, 135, 128}, {"GoldenSafe", 44, 135, 128}, {"DRB", 4, 45, 45},
        {"ImageHSG", 33, 31, 1},       {"ImageHS", 1, 31, 33},    {"Buttons", 13, 800, 90},
    };
    // Each name is looked up in the reel list first, then in the menu list.
    for (const auto& c : cases) {
        const ImageItem* item = rig.Lists.DXReel1.Find(c.Name);
        if (!item) item = rig.Lists.DXMenu.Find(c.Name);
        ASSERT_NE(item, nullptr) << c.Name;
        EXPECT_EQ(item->PatternCount(), c.Count) << c.Name;
        EXPECT_EQ(item->Width(), c.W) << c.Name;
        EXPECT_EQ(item->Height(), c.H) << c.Name;
    }
    // Scatter is 10 x 5: pattern 13 is the fourth of the second row.
    const ImageItem* scatter = rig.Lists.DXReel1.Find("Scatter");
    for (int p : {0, 9, 10, 13, 49})
        EXPECT_EQ(scatter->Pattern(p)->pixel(60, 60), PatternColour(false, 6, p)) << p;
}

// Patterns 2 and -1 lie outside Ace's two, Left Blank has no picture, and NotThere has no item.
// Neither these nor RS may paint, checked on a 7-pixel grid of the still black surface.
TEST(ImageListTest, OutOfRangePatternsAndEmptyItemsDrawNothing) {
    ScreenRig rig;
    DrawSurface surface("s", 300, 200);
    surface.Fill(0xFF000000u);
    surface.Draw(rig.Lists.DXReel1, "Ace", 2, 0, 0);           // Ace has patterns 0 and 1
    surface.Draw(rig.Lists.DXReel1, "Ace", -1, 0, 0);
    surface.Draw(rig.Lists.DXReel1, "Left Blank", 0, 0, 0);    // no picture
    surface.Draw(rig.Lists.DXReel1, "RS", 0, 0, 0);
    surface.Draw(rig.Lists.DXReel1, "NotThere", 0, 0, 0);
    const QImage& img = surface.Image();
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7) ASSERT_EQ(img.pixel(x, y), 0xFF000000u) << x << "," << y;
    // A valid pattern then paints, proving the surface itself works.
    surface.Draw(rig.Lists.DXReel1, "Ace", 1, 0, 0);
    EXPECT_EQ(surface.Image().pixel(10, 10), PatternColour(false, 2, 1));
}

// RChip drawn at 10,10 lets the fill show through its key-coloured pixels at 11,11 and 29,29,
// while its centre at 20,20 carries the chip's pattern colour.
TEST(ImageListTest, TransparentItemsSkipTheirKeyColour) {
    ScreenRig rig;
    DrawSurface surface("s", 40, 40);
    surface.FillRect(QRect(0, 0, 40, 40), 0xFF102030u);
    surface.Draw(rig.Lists.DXReel1, "RChip", 0, 10, 10);
    const QImage& img = surface.Image();
    EXPECT_EQ(img.pixel(11, 11), 0xFF102030u);                    // keyed corner
    EXPECT_EQ(img.pixel(20, 20), PatternColour(false, 34, 0));    // the chip itself
    EXPECT_EQ(img.pixel(29, 29), 0xFF102030u);
}

// JPEG is lossy, so each channel may be 3 levels off the solid colour, but alpha must be fully
// opaque.
TEST(ImageListTest, DecodesJpegWithLibjpeg) {
    ScreenRig rig;
    const ImageItem* paytable = rig.Lists.DXMenu.Find("Paytable");
    ASSERT_NE(paytable, nullptr);
    ASSERT_EQ(paytable->PatternCount(), 1);
    EXPECT_EQ(paytable->Width(), 64);
    EXPECT_EQ(paytable->Height(), 48);
    const QRgb p = paytable->Pattern(0)->pixel(30, 20);
    EXPECT_NEAR(qRed(p), qRed(kJpegColour), 3);
    EXPECT_NEAR(qGreen(p), qGreen(kJpegColour), 3);
    EXPECT_NEAR(qBlue(p), qBlue(kJpegColour), 3);
    EXPECT_EQ(qAlpha(p), 255);
}

// A whole encoded 16x16 red picture decodes. Three bytes, a null buffer and 200 bytes of 'x' each
// give a null image.
TEST(ImageListTest, JpegDecoderRejectsDamagedData) {
    const QByteArray good = EncodeJpeg([] {
        QImage i(16, 16, QImage::Format_RGB32);
        i.fill(Qt::red);
        return i;
    }());
    const auto* bytes = reinterpret_cast<const unsigned char*>(good.constData());
    EXPECT_FALSE(DecodeJpeg(bytes, static_cast<size_t>(good.size())).isNull());
    EXPECT_TRUE(DecodeJpeg(bytes, 3).isNull());
    EXPECT_TRUE(DecodeJpeg(nullptr, 0).isNull());
    const QByteArray junk(200, 'x');
    EXPECT_TRUE(DecodeJpeg(reinterpret_cast<const unsigned char*>(junk.constData()), 200).isNull());
    // A JPEG cut short still gives a picture of the right size or nothing, never a crash.
    const QImage cut = DecodeJpeg(bytes, static_cast<size_t>(good.size() / 2));
    if (!cut.isNull()) {
        EXPECT_EQ(cut.size(), QSize(16, 16));
    }
}

TEST(ImageListTest, ManifestProblemsAreSkippedNotFatal) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/manifest.tsv";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QTextStream out(&f);
        // Only the first data line is whole. The bad index, the unknown list, the short line and
        // the missing file each add one problem, four in all.
        out << "# comment\n\n"
            << "DXReel1\t0\tLeft Blank\t-\t0\t0\t0\t#FF00FF\n"
            << "DXReel1\tx\tBad index\t-\t0\t0\t0\t#FF00FF\n"
            << "Other\t1\tBad list\t-\t0\t0\t0\t#FF00FF\n"
            << "DXReel1\t2\tToo few\t-\n"
            << "DXReel1\t3\tMissing file\tnothere.png\t0\t0\t0\t#FF00FF\n";
    }
    ImageLists lists;
    std::vector<std::string> problems;
    ASSERT_TRUE(LoadImageLists(path, lists, &problems));
    EXPECT_EQ(problems.size(), 4u);
    EXPECT_EQ(lists.DXReel1.Count(), 4);   // slots 0..3, 1 and 2 unnamed
    EXPECT_EQ(lists.DXReel1.Find("Missing file")->PatternCount(), 0);
    // A manifest that cannot be opened fails the whole load.
    EXPECT_FALSE(LoadImageLists(dir.path() + "/none.tsv", lists, &problems));
}

}  // namespace
}  // namespace tresmont::testing
