/*
 * Checks the reel screen by drawing into a ScreenRig and probing pixels of its recording surfaces
 * against the fixture art. Every symbol pattern and every backdrop pixel has its own colour, so
 * one probe tells which picture was drawn and from where. Each test builds a fresh rig, sets
 * MachineState fields, then calls a GameScreen entry point such as InitScreen, PrepScreen or
 * SetReelContents. Only then does it read the image, the draw log or the panel rectangles. The
 * reel surface is 695x384: five 135-pixel columns with 5-pixel gaps, and three 128-pixel rows.
 * ComposeImage and Compose lay it over the screen surface at the reel window's place.
 */
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <set>

#include "engine/win_evaluation.h"
#include "presentation/fonts.h"
#include "presentation/game_screen.h"
#include "tests/presentation/fixtures.h"

namespace tresmont::testing {
namespace {

// Gives the fixture colour of the symbol the window holds at a cell. Reel symbols come from the
// non-menu list, so the first argument is false.
QRgb SymbolColour(const MachineState& s, int cell, int pattern) {
    return PatternColour(false, s.Window[static_cast<size_t>(cell)], pattern);
}

// Runs both symbol patterns through a fresh rig. For each cell, five probes must show its symbol
// in the chosen pattern: the four corners of the 135x128 tile and its centre. One InitScreen(true)
// must present the reel surface exactly once.
TEST(GameScreenTest, EveryCellShowsItsSymbolPatternAtItsPlace) {
    for (int pattern : {0, 1}) {
        ScreenRig rig;
        rig.State.SymbolPattern = pattern;
        rig.Screen.InitScreen(true);
        const QImage& img = rig.Reels->Image();
        for (int c = 0; c < kCells; ++c) {
            const int x = rig.Cells.CellX[static_cast<size_t>(c)];
            const int y = rig.Cells.CellTop[static_cast<size_t>(c)];
            const QRgb want = SymbolColour(rig.State, c, pattern);
            for (QPoint p : {QPoint(x, y), QPoint(x + 134, y), QPoint(x, y + 127), QPoint(x + 134, y + 127),
                             QPoint(x + 67, y + 64)})
                ASSERT_EQ(img.pixel(p), want) << "cell " << c << " at " << p.x() << "," << p.y();
        }
        EXPECT_EQ(rig.Reels->Presents, 1);
    }
}

TEST(GameScreenTest, WindowFollowsTheStopIndexAcrossTheStripEnd) {
    ScreenRig rig;
    // Writes each stop's own number into strip 3, so the window values read back as stop numbers.
    for (int stop = 1; stop <= kStops; ++stop) rig.State.Strips[3][stop] = stop;   // ids as stop numbers
    struct Case {
        int StopIndex;
        int Top, Middle, Bottom;
    };
    // The window shows the three stops after StopIndex, wrapping past the last one. StopIndex 79
    // gives 80, 1, 2, and 78 gives 79, 80, 1. Cells 2, 7 and 12 are that column's top, middle and
    // bottom.
    for (const Case& c : {Case{0, 1, 2, 3}, Case{79, 80, 1, 2}, Case{78, 79, 80, 1}, Case{40, 41, 42, 43}}) {
        rig.State.Reels[3].StopIndex = c.StopIndex;
        rig.Screen.SetReelContents();
        EXPECT_EQ(rig.State.Window[2], c.Top) << c.StopIndex;
        EXPECT_EQ(rig.State.Window[7], c.Middle) << c.StopIndex;
        EXPECT_EQ(rig.State.Window[12], c.Bottom) << c.StopIndex;
        // SetReelContents also copies the whole window into the cell table.
        for (int i = 0; i < kCells; ++i)
            EXPECT_EQ(rig.Cells.CellSymbol[static_cast<size_t>(i)], rig.State.Window[static_cast<size_t>(i)]);
    }
}

TEST(GameScreenTest, GapsShowTheBackdropExactlyAsItLiesUnderTheReelSurface) {
    struct Case {
        bool Vault, Diamond;
        int Variant;
    };
    // The state picks the backdrop variant: plain gives 0, the vault flag gives 1 and the diamond
    // flag gives 2.
    for (const Case& c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 2}}) {
        ScreenRig rig;
        rig.State.VaultBackground = c.Vault;
        rig.State.DiamondActive = c.Diamond;
        rig.Screen.InitScreen(false);
        const QImage& img = rig.Reels->Image();
        const QRect where = rig.Screen.ReelWindowRect();
        ASSERT_EQ(where, QRect(52, 123, 695, 384));
        std::set<QRgb> lineColours;
        for (int line = 1; line <= 20; ++line) lineColours.insert(PaylineColour(line));
        int backdrop = 0, marks = 0;
        // Each gap is the 5 columns after a 135-wide cell: x 135..139, 275..279, 415..419 and
        // 555..559.
        for (int gap = 0; gap < 4; ++gap)
            for (int x = 135 + 140 * gap; x < 140 + 140 * gap; ++x)
                for (int y = 0; y < 384; ++y) {
                    const QRgb p = img.pixel(x, y);
                    // Gap pixels are compared in screen coordinates, shifted by the reel window's
                    // top-left corner. A gap copied from the wrong place therefore fails.
                    if (p == BackdropPixel(c.Variant, x + where.left(), y + where.top())) ++backdrop;
                    else if (lineColours.count(p)) ++marks;
                    else ADD_FAILURE() << "gap pixel " << x << "," << y << " is neither backdrop nor payline";
                }
        // At least 80% of the 4 x 5 x 384 = 7680 gap pixels must be backdrop, so more than 6144.
        EXPECT_GT(backdrop, 4 * 5 * 384 * 8 / 10);
        EXPECT_GT(marks, 20);   // the paylines leave coloured marks where they cross
    }
}

TEST(GameScreenTest, PaylinesFollowTheirCells) {
    ScreenRig rig;
    // A black fill makes every payline pixel stand out.
    rig.Reels->Fill(0xFF000000u);
    rig.Screen.DrawPayLine(1, 1, 0);   // top row straight across
    const QImage& img = rig.Reels->Image();
    // The top row's line runs at y 64, the middle of the first 128-pixel row. It spans x 70 to 634
    // but stops short of 60 and 645, and leaves the second row at y 194 untouched.
    for (int x : {70, 200, 400, 634}) EXPECT_EQ(img.pixel(x, 64), PaylineColour(1)) << x;
    EXPECT_EQ(img.pixel(60, 64), 0xFF000000u);
    EXPECT_EQ(img.pixel(645, 64), 0xFF000000u);
    EXPECT_EQ(img.pixel(300, 194), 0xFF000000u);
    // Line 3 is the bottom row; skipping it draws nothing.
    rig.Reels->Fill(0xFF000000u);
    rig.Screen.DrawPayLine(3, 3, 3);
    EXPECT_EQ(rig.Reels->Image().pixel(300, 324), 0xFF000000u);
    rig.Screen.DrawPayLine(2, 3, 2);
    EXPECT_EQ(rig.Reels->Image().pixel(300, 324), PaylineColour(3));
    EXPECT_EQ(PaylineColour(30), 0xFFFFFF00u);
}

// Before play starts, PrepScreen gives the reel window the whole screen. Once play has started it
// sits at 52,123. With the linked board active, InitScreen lowers the window's top to 137 and cuts
// its height to 370, making room for the board panel above. PanelBB's top is then 137 - 45 - 3 =
// 89.
TEST(GameScreenTest, PlacementFollowsPlayAndTheLinkedJackpotPanel) {
    ScreenRig rig;
    rig.Screen.PlayStarted = false;
    rig.Screen.PrepScreen();
    EXPECT_EQ(rig.Screen.ReelWindowRect(), QRect(0, 0, 800, 600));
    rig.Screen.PlayStarted = true;
    rig.Screen.PrepScreen();
    EXPECT_EQ(rig.Screen.ReelWindowRect(), QRect(52, 123, 695, 384));
    rig.State.PlayLinkedJackpots = true;
    rig.State.LinkedBoardActive = true;
    rig.Screen.InitScreen(false);
    EXPECT_EQ(rig.Screen.ReelWindowRect(), QRect(52, 137, 695, 370));
    EXPECT_EQ(rig.Reels->Size(), QSize(695, 384));   // squeezed when shown, not smaller
    EXPECT_EQ(rig.Screen.Panels.PanelBB.Rect.top(), 137 - 45 - 3);
    rig.Screen.UpdateFeatureLabel(" 7 Free Games Remaining", true);
    // The feature label sits 30 pixels above the reel window, right-aligned with it: 427 + 320 =
    // 747 = 52 + 695.
    EXPECT_EQ(rig.Screen.Panels.LabelFree.Rect, QRect(427, 137 - 30, 320, 25));
    EXPECT_TRUE(rig.Screen.Panels.LabelFree.Visible);
    rig.Screen.UpdateFeatureLabel("", false);
    EXPECT_FALSE(rig.Screen.Panels.LabelFree.Visible);
}

TEST(GameScreenTest, FeatureLabelStaysOnScreenAndItsTextsFit) {
    ScreenRig rig;
    // With and without the board, the label must lie inside the 800x600 screen and clear of the
    // menu tab.
    for (bool board : {false, true}) {
        rig.State.PlayLinkedJackpots = board;
        rig.State.LinkedBoardActive = board;
        rig.Screen.PlayStarted = true;
        rig.Screen.InitScreen(false);
        rig.Screen.UpdateFeatureLabel(" Vura Vevavoz Feature Complete", true);
        const QRect label = rig.Screen.Panels.LabelFree.Rect;
        EXPECT_TRUE(QRect(0, 0, 800, 600).contains(label)) << label.left() << ".." << label.right();
        // the main-menu tab shows at x 752..799, y 99..132
        EXPECT_FALSE(label.intersects(QRect(752, 99, 48, 34)));
    }
    // the label draws its text 2 pixels in from each side, in its own font
    const OverlayPanel& label = rig.Screen.Panels.LabelFree;
    // Measures each message in the font the label draws with. Each must fit within the label's
    // width minus the 2-pixel margins.
    const QFontMetrics fm(FontFor(label.FontName, label.PixelSize, label.Bold, false).Font);
    for (const char* text : {" Vura Vevavoz Feature Complete", " Vivu Zorod Feature Complete",
                             "99 Extra Free Games Won", "99 Free Games Remaining", "AutoRoulette in Progress",
                             "AutoDoubleup in Progress", "Auto Doubleup Complete"})
        EXPECT_LE(fm.horizontalAdvance(text), label.Rect.width() - 4) << text;
}

// Outside free games the multiplier label sits at x 592. With FreeGamesActive it moves to the reel
// window's left edge, x 52, keeping y 30 and its 99x23 size.
TEST(GameScreenTest, MultiplierLabelFollowsTheReelWindowDuringFreeGames) {
    ScreenRig rig;
    rig.Screen.PrepScreen();
    rig.Screen.SetMultiplierLabel(" x 1 ");
    EXPECT_EQ(rig.Screen.Panels.LabelMultiplier.Rect, QRect(592, 30, 99, 23));
    EXPECT_TRUE(rig.Screen.Panels.LabelMultiplier.Visible);
    rig.State.FreeGamesActive = true;
    rig.Screen.SetMultiplierLabel(" x 3 ");
    EXPECT_EQ(rig.Screen.Panels.LabelMultiplier.Rect, QRect(52, 30, 99, 23));
    EXPECT_EQ(rig.Screen.Panels.LabelMultiplier.Text, " x 3 ");
    // The composed picture includes the label. Bright yellow pixels inside its rectangle show the
    // caption, while 53,31 near its corner stays black.
    const QImage shown = rig.Screen.ComposeImage();
    int yellow = 0;
    for (int y = 30; y < 53; ++y)
        for (int x = 52; x < 151; ++x) yellow += qRed(shown.pixel(x, y)) > 200 && qGreen(shown.pixel(x, y)) > 200 && qBlue(shown.pixel(x, y)) < 80;
    EXPECT_GT(yellow, 5);   // yellow caption on black
    EXPECT_EQ(shown.pixel(53, 31), 0xFF000000u);
    rig.Screen.HideMultiplierLabel();
    EXPECT_FALSE(rig.Screen.Panels.LabelMultiplier.Visible);
}

// Counts the window cells that hold the same symbol as cell 7. DrawReelContentsSelective must log
// exactly one draw per such cell, each of that symbol's item.
TEST(GameScreenTest, SelectiveRedrawTouchesOnlyCellsOfThatSymbol) {
    ScreenRig rig;
    rig.Screen.InitScreen(false);
    const SymbolId target = rig.State.Window[7];
    int expected = 0;
    for (SymbolId v : rig.State.Window) expected += v == target;
    rig.Reels->ClearLog();
    rig.Screen.DrawReelContentsSelective(target);
    ASSERT_EQ(static_cast<int>(rig.Reels->Draws.size()), expected);
    for (const auto& d : rig.Reels->Draws) EXPECT_EQ(d.Item, rig.Lists.DXReel1.At(target)->Name);
}

// InitAlphaScreen(true) redraws every cell over black at about 145/255 brightness. A red of 200,
// for example, is expected near 113, within 2.
TEST(GameScreenTest, AlphaScreenDimsEverySymbolOverBlack) {
    ScreenRig rig;
    rig.Screen.InitScreen(false);
    rig.State.SymbolPattern = 1;   // the dimmed window always uses pattern 0
    rig.Screen.InitAlphaScreen(true);
    const QImage& img = rig.Reels->Image();
    for (int c = 0; c < kCells; ++c) {
        const QRgb full = SymbolColour(rig.State, c, 0);
        const QRgb p = img.pixel(rig.Cells.CellX[static_cast<size_t>(c)] + 60, rig.Cells.CellTop[static_cast<size_t>(c)] + 60);
        EXPECT_NEAR(qRed(p), qRed(full) * 145 / 255, 2) << c;
        EXPECT_NEAR(qBlue(p), qBlue(full) * 145 / 255, 2) << c;
    }
    EXPECT_EQ(img.pixel(137, 10), 0xFF000000u);   // gaps are black now
    EXPECT_EQ(rig.Reels->Presents, 1);
}

// For each value of GambleScreenShowing, Restore must call the meter hook once with present true
// and the current win. Only without the gamble does it redraw cell 0 and present the reels once.
TEST(GameScreenTest, RestoreRedrawsMetersAndReelsUnlessTheGambleOwnsThem) {
    for (bool gamble : {false, true}) {
        ScreenRig rig;
        std::vector<double> meterCalls;
        rig.Screen.DrawMeterPanelHook = [&](bool present, double win) {
            EXPECT_TRUE(present);
            meterCalls.push_back(win);
        };
        rig.State.Win = 250;
        rig.Screen.GambleScreenShowing = gamble;
        rig.Reels->Restore();
        ASSERT_EQ(meterCalls.size(), 1u);
        EXPECT_EQ(meterCalls[0], 250);
        EXPECT_EQ(rig.Reels->Presents, gamble ? 0 : 1);
        const QRgb cell = rig.Reels->Image().pixel(10, 10);
        EXPECT_EQ(cell == SymbolColour(rig.State, 0, 0), !gamble);
    }
}

// Zeroing the pattern widths collapses the items to 5 and 1 patterns. InitDirectX cuts them again:
// Scatter 50, Wildcard 60, and RTWheelNew 2 patterns of 295 pixels.
TEST(GameScreenTest, InitDirectXReappliesPatternWidths) {
    ScreenRig rig;
    ImageItem* scatter = rig.Lists.DXReel1.Find("Scatter");
    ImageItem* wheel = rig.Lists.DXMenu.Find("RTWheelNew");
    scatter->SetPatternWidth(0);
    wheel->SetPatternWidth(0);
    EXPECT_EQ(scatter->PatternCount(), 5);
    EXPECT_EQ(wheel->PatternCount(), 1);
    rig.Screen.InitDirectX();
    EXPECT_EQ(scatter->PatternCount(), 50);
    EXPECT_EQ(rig.Lists.DXReel1.Find("Wildcard")->PatternCount(), 60);
    EXPECT_EQ(wheel->PatternCount(), 2);
    EXPECT_EQ(wheel->Width(), 295);
}

// Paints the plain backdrop onto the screen surface, then composes at 1:1 and probes the backdrop,
// a cell, a gap and the yellow label.
TEST(GameScreenTest, ComposedPictureLinesTheReelsUpWithTheBackdropAtEveryScale) {
    ScreenRig rig;
    rig.Screen0->Draw(rig.Lists.DXMenu, "Gamebg", 0, 0, 0);
    rig.Screen.InitScreen(false);
    rig.Screen.UpdateFeatureLabel("Label", true);
    const QImage one = rig.Screen.ComposeImage();
    EXPECT_EQ(one.pixel(10, 10), BackdropPixel(0, 10, 10));
    EXPECT_EQ(one.pixel(52 + 10, 123 + 10), SymbolColour(rig.State, 0, 0));
    EXPECT_EQ(one.pixel(52 + 137, 123 + 300), BackdropPixel(0, 52 + 137, 123 + 300));
    EXPECT_EQ(one.pixel(746 - 5, 123 - 20), 0xFFFFFF00u);   // the feature label, yellow
    EXPECT_EQ(one.pixel(800 - 5, 123 - 20), BackdropPixel(0, 800 - 5, 123 - 20));   // it ends over the reels
    // Compose scales the whole 800x600 picture into the target. The cell centre must keep its
    // symbol colour, and the middle of the first gap (x 137.5) must show the backdrop under it,
    // within 2 levels of smoothing.
    for (double scale : {2.0, 1.28}) {
        const int w = static_cast<int>(800 * scale), h = static_cast<int>(600 * scale);
        QImage big(w, h, QImage::Format_RGB32);
        QPainter p(&big);
        rig.Screen.Compose(p, QRectF(0, 0, w, h));
        p.end();
        // Middle of the top-left cell and the middle of the first gap.
        const QPoint cell(static_cast<int>((52 + 67) * scale), static_cast<int>((123 + 64) * scale));
        EXPECT_EQ(big.pixel(cell), SymbolColour(rig.State, 0, 0)) << scale;
        const QRgb gap = big.pixel(static_cast<int>((52 + 137.5) * scale), static_cast<int>((123 + 10) * scale));
        const QRgb under = BackdropPixel(0, 52 + 137, 123 + 10);
        EXPECT_NEAR(qGreen(gap), qGreen(under), 2) << scale;
        EXPECT_NEAR(qBlue(gap), qBlue(under), 2) << scale;
    }
    // With the reel surface hidden, the backdrop shows where cell 0 would be.
    rig.Screen.ReelSurfaceVisible = false;
    EXPECT_EQ(rig.Screen.ComposeImage().pixel(52 + 10, 123 + 10), BackdropPixel(0, 62, 133));
}

}  // namespace
}  // namespace tresmont::testing
