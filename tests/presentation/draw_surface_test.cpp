/*
 * Checks DrawSurface, the in-memory image that screens draw on: fills and alpha blends, stretched
 * and blended pictures from the fixture art, text placed by its top-left corner with sizes in
 * points at 96 dpi, pen and brush shapes, the can-draw switch, and the present and restore hooks.
 * Expected colours come from PatternColour, so a pixel shows which item and pattern landed there.
 * The last test checks how Display maps window positions back onto the surface.
 */
#include <gtest/gtest.h>

#include "presentation/display.h"
#include "presentation/draw_surface.h"
#include "presentation/fonts.h"
#include "tests/presentation/fixtures.h"

namespace tresmont::testing {
namespace {

// Bounding box of the pixels that differ from `background`.
QRect Ink(const QImage& img, QRgb background) {
    // Uniting one-pixel rectangles grows the smallest box that holds every differing pixel. An
    // image with no such pixel gives the null rectangle.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(DrawSurfaceTest, FillsAndBlendsRectangles) {
    DrawSurface s("s", 100, 100);
    s.Fill(0xFFFFFFFFu);
    // The rectangle covers 10 to 29 on each axis, so 30,30 stays white.
    s.FillRect(QRect(10, 10, 20, 20), 0xFF0000FFu);
    // Half-alpha black over white leaves red near 255 × (255 − 128) / 255 = 127.
    s.FillRectAlpha(QRect(50, 50, 20, 20), 0xFF000000u, 128);
    s.FillRectAlpha(QRect(80, 80, 10, 10), 0xFF000000u, 255);
    const QImage& img = s.Image();
    EXPECT_EQ(img.pixel(10, 10), 0xFF0000FFu);
    EXPECT_EQ(img.pixel(29, 29), 0xFF0000FFu);
    EXPECT_EQ(img.pixel(30, 30), 0xFFFFFFFFu);
    EXPECT_NEAR(qRed(img.pixel(60, 60)), 127, 2);
    EXPECT_EQ(img.pixel(85, 85), 0xFF000000u);
    s.Fill(0xFF000000u);
    EXPECT_EQ(Ink(s.Image(), 0xFF000000u), QRect());
}

TEST(DrawSurfaceTest, StretchesAndBlendsPatterns) {
    ScreenRig rig;
    const ImageItem* ace = rig.Lists.DXReel1.Find("Ace");
    DrawSurface s("s", 400, 300);
    s.Fill(0xFF000000u);
    // Pattern 1 stretched into 270 × 64 reaches the last pixel, 269,63, and stops before 270,64.
    s.StretchDraw(ace, 1, QRect(0, 0, 270, 64));
    s.DrawAlpha(ace, 0, QRect(300, 0, 50, 50), 255);
    // Over black, alpha 145 scales each channel of the pattern colour by 145/255.
    s.DrawAlpha(ace, 0, QRect(300, 100, 50, 50), 145);
    const QImage& img = s.Image();
    EXPECT_EQ(img.pixel(269, 63), PatternColour(false, 2, 1));
    EXPECT_EQ(img.pixel(270, 64), 0xFF000000u);
    EXPECT_EQ(img.pixel(325, 25), PatternColour(false, 2, 0));   // alpha 255 is a copy
    const QRgb blended = img.pixel(325, 125);
    EXPECT_NEAR(qRed(blended), qRed(PatternColour(false, 2, 0)) * 145 / 255, 2);
    EXPECT_NEAR(qBlue(blended), qBlue(PatternColour(false, 2, 0)) * 145 / 255, 2);
}

TEST(DrawSurfaceTest, TextSitsAtItsTopLeftCornerInPointsAt96Dpi) {
    // Points convert at 96/72 pixels each: 12 gives 16, 24 gives 32, and 10 gives 13.3, which
    // comes out as 13.
    EXPECT_EQ(PointsToPixels(12), 16);
    EXPECT_EQ(PointsToPixels(10), 13);
    EXPECT_EQ(PointsToPixels(24), 32);
    DrawSurface s("s", 200, 80);
    s.Fill(0xFF000000u);
    s.TextOut(20, 10, "HH", TextStyle{"Arial", 24, true, false, 0xFFFFFFFFu});
    const QRect ink = Ink(s.Image(), 0xFF000000u);
    ASSERT_FALSE(ink.isEmpty());
    // The glyph's side bearing may place the ink a few pixels right of the requested x.
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.left(), 24);
    EXPECT_GE(ink.top(), 10);
    EXPECT_LE(ink.top(), 19);   // the cap height sits below the ascent line
    // A capital H of a 32-pixel Arial stand-in is about 23 pixels tall.
    EXPECT_NEAR(ink.height(), 23, 2);
    // The pixel just inside the ink's left edge, halfway down, lies in the H's left stem, so it
    // must be the text colour.
    EXPECT_EQ(s.Image().pixel(ink.left() + 1, ink.center().y()), 0xFFFFFFFFu);
}

TEST(DrawSurfaceTest, UnknownFontsFallBackToArial) {
    auto render = [](const char* font) {
        DrawSurface s("s", 200, 40);
        s.Fill(0xFF000000u);
        s.TextOut(2, 2, "Tresmont 123", TextStyle{font, 12, false, false, 0xFFFFFFFFu});
        return s.Image().copy();
    };
    // Verdana must differ from Arial, so the equality above shows a real fallback rather than
    // every family rendering alike.
    EXPECT_EQ(render("No Such Font Family"), render("Arial"));
    EXPECT_NE(render("Verdana"), render("Arial"));
    EXPECT_EQ(FontFor("Arial", 16, false, false).Font.family(), QFont("Arial").family());
}

TEST(DrawSurfaceTest, LinesAndShapesUseThePenAndBrush) {
    DrawSurface s("s", 100, 100);
    s.Fill(0xFF000000u);
    s.SetPen(3, 0xFFFF0000u);
    s.MoveTo(10, 50);
    s.LineTo(90, 50);
    s.ClearBrush();
    s.SetPen(1, 0xFF00FF00u);
    s.Rectangle(QRect(20, 10, 30, 20));
    s.SetBrush(0xFF0000FFu);
    s.Polygon({{60, 70}, {90, 70}, {75, 95}});
    const QImage& img = s.Image();
    // A 3-pixel pen on y 50 covers rows 49 to 51.
    for (int y : {49, 50, 51}) EXPECT_EQ(img.pixel(50, y), 0xFFFF0000u) << y;
    EXPECT_EQ(img.pixel(50, 53), 0xFF000000u);
    // 20,15 lies on the rectangle's left edge, drawn in the 1-pixel green pen.
    EXPECT_EQ(img.pixel(20, 15), 0xFF00FF00u);
    EXPECT_EQ(img.pixel(30, 20), 0xFF000000u);   // clear brush leaves the inside
    EXPECT_EQ(img.pixel(75, 78), 0xFF0000FFu);
}

TEST(DrawSurfaceTest, SurfaceThatCannotDrawSkipsEverything) {
    ScreenRig rig;
    DrawSurface s("s", 300, 200);
    s.Fill(0xFF000000u);
    // Every call after this, Fill included, must leave the image unchanged.
    s.SetCanDraw(false);
    s.Draw(rig.Lists.DXReel1, "Ace", 0, 0, 0);
    s.FillRect(QRect(0, 0, 10, 10), 0xFFFFFFFFu);
    s.Fill(0xFFFFFFFFu);
    s.TextOut(0, 0, "x", TextStyle{});
    s.SetPen(3, 0xFFFFFFFFu);
    s.MoveTo(0, 100);
    s.LineTo(300, 100);
    EXPECT_EQ(Ink(s.Image(), 0xFF000000u), QRect());
}

TEST(DrawSurfaceTest, PresentRestoreAndSize) {
    DrawSurface s("s", 10, 10);
    int presented = 0, restored = 0;
    s.OnPresent = [&](DrawSurface& who) {
        EXPECT_EQ(&who, &s);
        ++presented;
    };
    s.OnRestore = [&] { ++restored; };
    s.FillRect(QRect(0, 0, 10, 10), 0xFFFFFFFFu);
    s.Present();
    s.Present();
    EXPECT_EQ(presented, 2);
    EXPECT_EQ(s.PresentCount(), 2);
    s.Restore();
    EXPECT_EQ(restored, 1);
    // Restore runs its hook once and leaves the image black again, even after the white fill.
    EXPECT_EQ(s.Image().pixel(5, 5), 0xFF000000u);
    s.SetSize(695, 370);
    EXPECT_EQ(s.Size(), QSize(695, 370));
}

TEST(DisplayTest, MapsWindowPositionsBackByTruncatingTheScale) {
    struct Case {
        QPoint In;
        QSize Window, Surface;
        QPoint Out;
    };
    const Case cases[] = {
        {{400, 300}, {800, 600}, {800, 600}, {400, 300}},
        {{1599, 1199}, {1600, 1200}, {800, 600}, {799, 599}},
        {{1023, 767}, {1024, 768}, {800, 600}, {799, 599}},
        {{5, 5}, {810, 648}, {800, 600}, {4, 4}},
        {{100, 100}, {1390, 768}, {695, 384}, {50, 50}},
    };
    // Positions scale by surface size over window size and truncate: 1599 × 800 / 1600 = 799.5
    // gives 799, 5 × 800 / 810 = 4.9 gives 4, and 100 × 695 / 1390 = 50.
    for (const auto& c : cases) EXPECT_EQ(Display::MapToSurface(c.In, c.Window, c.Surface), c.Out);
    EXPECT_EQ(Display::WindowSize(false), QSize(810, 648));
    EXPECT_EQ(Display::WindowSize(true), QSize(815, 653));
    Display d;
    // ChangeRes reports 0 and leaves the display in full-screen mode.
    EXPECT_EQ(d.ChangeRes(800, 600, 75, 16), 0);
    EXPECT_TRUE(d.FullScreen());
    EXPECT_GT(d.GetCurrentScreenSettings().Width, 0);
}

}  // namespace
}  // namespace tresmont::testing
