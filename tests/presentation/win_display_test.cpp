/*
 * Tests the win display's output by drawing into a reel window image and checking pixel colours.
 * They cover paylines, the dimmed window, the number buttons' hit areas, clicked-line outlines,
 * spin tips and the multiplier label. WinRig builds on ScreenRig and wires a WinDisplay to
 * counting callbacks, so each test can also check how often flashing, paying and music were
 * stopped and which waves were played. Free games and games in progress are checked for refusals
 * that leave the image, the present count and the counters untouched.
 */
#include <gtest/gtest.h>

#include "engine/rng.h"
#include "engine/win_evaluation.h"
#include "presentation/win_display.h"
#include "tests/presentation/fixtures.h"

namespace tresmont::testing {
namespace {

// Opaque black, used both to clear the reel image and as the expected colour of untouched pixels.
constexpr QRgb kBlack = 0xFF000000u;

// The reel window with a win display whose timers, music and waves are counted.
struct WinRig : ScreenRig {
    // Counting() runs while Display is being constructed, which works because the ScreenRig base
    // and the counters are declared earlier and so are already initialised.
    WinRig() : Display(State, Screen, Helpers, Counting()) {}
    DisplayControl Counting() {
        DisplayControl c;
        c.StopFlashTimer = [this] { ++FlashStops; };
        c.StopPayTimer = [this] { ++PayStops; };
        c.StopMusic = [this] { ++MusicStops; };
        // Each wave name is copied into a std::string, so the log does not keep views of strings
        // owned by the caller.
        c.PlayWave = [this](std::string_view w) { Waves.emplace_back(w); };
        return c;
    }
    int FlashStops = 0, PayStops = 0, MusicStops = 0;
    std::vector<std::string> Waves;
    WinDisplay Display;
};

// Gives a colour laid over black at the given opacity, with integer truncation per channel: 200 at
// alpha 145 gives 200*145/255 = 113.
QRgb Scaled(QRgb c, int alpha) {
    return qRgb(qRed(c) * alpha / 255, qGreen(c) * alpha / 255, qBlue(c) * alpha / 255);
}

// Allows ±2 per channel so that small rounding differences between the drawn blend and Scaled's
// truncation do not fail; alpha is not compared.
void ExpectNear(QRgb got, QRgb want, const std::string& where) {
    EXPECT_NEAR(qRed(got), qRed(want), 2) << where;
    EXPECT_NEAR(qGreen(got), qGreen(want), 2) << where;
    EXPECT_NEAR(qBlue(got), qBlue(want), 2) << where;
}

TEST(WinDisplayTest, TopRowLineIsAStraightPathAtY64FromX70ToX634) {
    WinRig rig;
    rig.Screen.InitScreen(false);
    ASSERT_TRUE(rig.Display.DrawAlphaPayLines(1, 1));   // line 1: the top row
    const QImage& img = rig.Reels->Image();
    const QRgb colour = 0xFF6666FFu;
    for (int x = 70; x <= 634; ++x) ASSERT_EQ(img.pixel(x, 64), colour) << x;
    for (int x = 100; x <= 600; x += 100) {   // 3 pixels thick
        for (int y : {63, 64, 65}) EXPECT_EQ(img.pixel(x, y), colour) << x << "," << y;
        for (int y : {62, 66}) EXPECT_NE(img.pixel(x, y), colour) << x << "," << y;
    }
    // Samples just above and below the 3-pixel band (60, 68) and the middle and bottom row centres
    // (194, 324) to show the line draws nowhere else.
    for (int x = 70; x <= 634; x += 8)
        for (int y : {60, 68, 194, 324}) ASSERT_NE(img.pixel(x, y), colour) << x << "," << y;
    // The pixels 4 past each end (66 and 638) show the line stops exactly at 70 and 634.
    EXPECT_NE(img.pixel(66, 64), colour);
    EXPECT_NE(img.pixel(638, 64), colour);
}

TEST(WinDisplayTest, EveryLineRunsThroughItsCellsInItsOwnColour) {
    // Pen colours of lines 1..25.
    static constexpr QRgb kColours[26] = {
        0,        0x6666FF, 0xCC6699, 0x996699, 0xCC6699, 0xCC6666, 0x669999, 0x3399CC, 0x999999,
        0x9966CC, 0x666666, 0xCC9966, 0x6699CC, 0xCC9966, 0x663399, 0x999966, 0xCC9966, 0x669999,
        0x6666FF, 0xCC6666, 0x999966, 0x669999, 0x0099CC, 0xCC6699, 0xCC6699, 0x66CCCC,
    };
    WinRig rig;
    for (int line = 1; line <= kLines; ++line) {
        // Clearing before each line keeps the previous line's pixels from being read as this
        // one's.
        rig.Reels->Fill(kBlack);
        rig.Screen.DrawPayLine(line, line, 0);
        const QImage& img = rig.Reels->Image();
        const auto& cells = rig.State.Paylines[static_cast<size_t>(line)].Cells;
        for (int reel = 1; reel <= kReels; ++reel) {
            const int cell = cells[static_cast<size_t>(reel - 1)];
            // Reel 1 is sampled at the line's starting x; later reels at their cell centres, e.g.
            // reel 3 gives 140*2+74 = 354 and reel 5 gives 634, the line's end.
            const int x = reel == 1 ? 70 : 140 * (reel - 1) + 74;
            // Cells are numbered 1..15 by row, so cell 8 maps to the middle row at y 194; rows are
            // 130 pixels apart.
            const int y = cell <= 5 ? 64 : cell <= 10 ? 194 : 324;
            EXPECT_EQ(img.pixel(x, y), kColours[line] | 0xFF000000u) << "line " << line << " reel " << reel;
            // The rows the line does not use on this reel stay dark.
            for (int other : {64, 194, 324}) {
                if (other == y) continue;
                EXPECT_EQ(img.pixel(x, other), kBlack) << "line " << line << " reel " << reel;
            }
        }
    }
    // The mirrored lines of the free games are yellow.
    for (int line : {26, 37, 50}) EXPECT_EQ(PaylineColour(line), 0xFFFFFF00u);
}

TEST(WinDisplayTest, FourthRowCellsCountOnlyOnFourRowMachines) {
    WinRig rig;
    // Cell 6 is the middle row of reel 1; cells 17..20 lie in a fourth row that a three-row window
    // lacks.
    rig.State.Paylines[1].Cells = {6, 17, 18, 19, 20};
    rig.Reels->Fill(kBlack);
    rig.Screen.DrawPayLine(1, 1, 0);
    // On three rows a cell beyond the window keeps the previous point's height.
    for (int x : {70, 214, 400, 634}) EXPECT_EQ(rig.Reels->Image().pixel(x, 194), PaylineColour(1)) << x;
    // Switching to four rows and re-preparing the screen adds a row at y 454 (324+130), so the
    // same cells now pull the line down from reel 2 on.
    rig.State.RowCount = 4;
    rig.Screen.PrepScreen();
    ASSERT_EQ(rig.Reels->Height(), 512);
    rig.Reels->Fill(kBlack);
    rig.Screen.DrawPayLine(1, 1, 0);
    for (int x : {214, 400, 634}) EXPECT_EQ(rig.Reels->Image().pixel(x, 454), PaylineColour(1)) << x;
    EXPECT_EQ(rig.Reels->Image().pixel(400, 194), kBlack);
}

TEST(WinDisplayTest, DimmedWindowShowsOnlyTheChosenLines) {
    WinRig rig;
    rig.Screen.InitScreen(false);
    // Taken after InitScreen so that only presents made by the dimmed drawing are counted.
    const int before = rig.Reels->Presents;
    ASSERT_TRUE(rig.Display.DrawAlphaPayLines(21, 25));
    EXPECT_EQ(rig.Reels->Presents, before + 1);
    EXPECT_EQ(rig.FlashStops, 1);
    EXPECT_EQ(rig.MusicStops, 1);
    const QImage& img = rig.Reels->Image();
    // Line 1 (top row) is not among them; line 21 runs along the bottom row from reel 2
    // on, alone between reels 2 and 3.
    ExpectNear(img.pixel(300, 40), Scaled(PatternColour(false, rig.State.Window[2], 0), 145), "dimmed cell");
    EXPECT_NE(img.pixel(100, 64), PaylineColour(1));
    EXPECT_EQ(img.pixel(280, 324), PaylineColour(21));
    EXPECT_EQ(img.pixel(137, 20), kBlack);   // the gaps are black on the dimmed window
}

TEST(WinDisplayTest, DimmedWindowIsRefusedDuringFreeGamesAndGames) {
    // A fresh rig each pass: pass 0 sets FreeGamesActive, pass 1 sets GameInProgress.
    for (int which = 0; which < 2; ++which) {
        WinRig rig;
        rig.Screen.InitScreen(true);
        // copy() takes a detached snapshot, so the later comparison is against the image as it was
        // before the refused calls.
        const QImage before = rig.Reels->Image().copy();
        const int presents = rig.Reels->Presents;
        (which == 0 ? rig.State.FreeGamesActive : rig.State.GameInProgress) = true;
        EXPECT_FALSE(rig.Display.DrawAlphaPayLines(1, 25));
        EXPECT_FALSE(rig.Display.ShowAllPaylines());
        EXPECT_EQ(rig.Reels->Image(), before);
        EXPECT_EQ(rig.Reels->Presents, presents);
        EXPECT_EQ(rig.FlashStops + rig.MusicStops, 0);
    }
}

// Each button's clickable area is strictly inside its corner: from Left+1..Left+34 and
// Top+1..Top+24, with the edges at Left, Top, Left+35 and Top+25 outside.
TEST(WinDisplayTest, NumberButtonsHaveStrictEdges) {
    struct Button {
        int Line, Left, Top;
    };
    // Left column 1..13, right column 14..25.
    static constexpr Button kButtons[] = {
        {1, 6, 304},    {2, 6, 133},    {3, 6, 473},    {4, 6, 246},    {5, 6, 361},    {6, 6, 162},
        {7, 6, 192},    {8, 6, 445},    {9, 6, 389},    {10, 6, 416},   {11, 6, 218},   {12, 6, 332},
        {13, 6, 273},   {14, 761, 218}, {15, 761, 445}, {16, 761, 162}, {17, 761, 192}, {18, 761, 416},
        {19, 761, 332}, {20, 761, 133}, {21, 761, 273}, {22, 761, 361}, {23, 761, 246}, {24, 761, 389},
        {25, 761, 473},
    };
    for (const Button& b : kButtons) {
        SCOPED_TRACE(b.Line);
        // Points on the left and top edges must miss the button.
        EXPECT_EQ(WinDisplay::PaylineButtonAt(b.Left, b.Top + 10), 0);
        EXPECT_EQ(WinDisplay::PaylineButtonAt(b.Left + 10, b.Top), 0);
        EXPECT_EQ(WinDisplay::PaylineButtonAt(b.Left + 1, b.Top + 1), b.Line);
        EXPECT_EQ(WinDisplay::PaylineButtonAt(b.Left + 34, b.Top + 24), b.Line);
        EXPECT_EQ(WinDisplay::PaylineButtonAt(b.Left + 35, b.Top + 10), 0);
        EXPECT_EQ(WinDisplay::PaylineButtonAt(b.Left + 10, b.Top + 25), 0);
    }
    // The right column's slot level with line 1 has no click area.
    for (int y = 300; y < 335; ++y) EXPECT_EQ(WinDisplay::PaylineButtonAt(778, y), y > 332 ? 19 : 0) << y;
    // Between the columns nothing is a button.
    EXPECT_EQ(WinDisplay::PaylineButtonAt(400, 304 + 12), 0);
}

TEST(WinDisplayTest, ClickOnANumberButtonOutlinesTheLineAndDarkensTheRest) {
    WinRig rig;
    // Sounds are on so the click's wave can be checked; they are switched off later to show it is
    // then skipped.
    rig.State.PlaySounds = 1;
    // At the exact corner nothing happens.
    EXPECT_EQ(rig.Display.HighlightPayline(6, 445), 0);
    EXPECT_EQ(rig.Reels->Presents, 0);
    EXPECT_TRUE(rig.Waves.empty());

    ASSERT_EQ(rig.Display.HighlightPayline(7, 446), 8);   // line 8: a V through the bottom row
    EXPECT_EQ(rig.Reels->Presents, 1);
    EXPECT_EQ(rig.Waves, std::vector<std::string>{"Spinstart"});
    EXPECT_EQ(rig.FlashStops, 1);
    EXPECT_EQ(rig.PayStops, 1);

    const QImage& img = rig.Reels->Image();
    std::array<bool, kCells> onLine{};
    // Payline cells are 1-based, so 1 is subtracted to index the 0-based window.
    for (int reel = 0; reel < kReels; ++reel) onLine[static_cast<size_t>(rig.State.Paylines[8].Cells[static_cast<size_t>(reel)] - 1)] = true;
    int outlined = 0;
    for (int c = 0; c < kCells; ++c) {
        const auto i = static_cast<size_t>(c);
        // Judging by the edge checks, a cell spans 135 by 128 pixels from (CellX, CellTop), with
        // (x+67, y+64) at its centre.
        const int x = rig.Cells.CellX[i], y = rig.Cells.CellTop[i];
        const QRgb symbol = PatternColour(false, rig.State.Window[i], 0);
        const std::string where = "cell " + std::to_string(c);
        if (onLine[i]) {
            ++outlined;
            EXPECT_EQ(img.pixel(x + 67, y + 64), symbol) << where;
            // Three pixels wide, inside the cell.
            for (int d = 0; d < 3; ++d)
                for (QPoint p : {QPoint(x + d, y + 64), QPoint(x + 134 - d, y + 64), QPoint(x + 67, y + d),
                                 QPoint(x + 67, y + 127 - d)})
                    EXPECT_EQ(img.pixel(p), 0xFFFF0000u) << where << " edge " << p.x() << "," << p.y();
            for (QPoint p : {QPoint(x + 3, y + 64), QPoint(x + 131, y + 64), QPoint(x + 67, y + 3), QPoint(x + 67, y + 124)})
                EXPECT_EQ(img.pixel(p), symbol) << where << " inside " << p.x() << "," << p.y();
            // The gap right of a cell is only checked when it still lies inside the 695-pixel-wide
            // window.
            if (x + 136 < 695) {
                EXPECT_NE(img.pixel(x + 136, y + 64), 0xFFFF0000u) << where;   // nothing in the gap
            }
        } else {
            // Cells off the line are darkened to 50/255 (255-205) of their colour, both at the
            // centre and at the border, e.g. a channel of 200 becomes 39.
            ExpectNear(img.pixel(x + 67, y + 64), Scaled(symbol, 255 - 205), where);
            ExpectNear(img.pixel(x + 1, y + 64), Scaled(symbol, 255 - 205), where);
        }
    }
    // One outlined cell per reel.
    EXPECT_EQ(outlined, 5);

    rig.State.PlaySounds = 0;
    EXPECT_EQ(rig.Display.HighlightPayline(770, 140), 20);
    EXPECT_EQ(rig.Waves.size(), 1u);   // no wave with the sounds off
}

TEST(WinDisplayTest, NumberButtonsDoNothingDuringFreeGamesAndGames) {
    for (int which = 0; which < 2; ++which) {
        WinRig rig;
        (which == 0 ? rig.State.FreeGamesActive : rig.State.GameInProgress) = true;
        EXPECT_EQ(rig.Display.HighlightPayline(7, 305), 0);
        EXPECT_EQ(rig.Reels->Presents, 0);
        EXPECT_EQ(rig.FlashStops, 0);
        EXPECT_TRUE(rig.Waves.empty());
    }
}

// Each tip number 1..11 writes seven texts to Screen0: six black outline copies, then the white
// Arial 12 text at the tip's own x and the requested y.
TEST(WinDisplayTest, SpinTipsAreOutlinedWhiteTextsAtTheirPlaces) {
    struct Tip {
        int Number;
        const char* Text;
        int X;
    };
    static constexpr Tip kTips[] = {
        {1, "3, 4 or 5 scattered dollar symbols wins 20, 24 or 28 free games!", 200},
        {2, "Armoured cars appearing during free games increase your jackpot!", 150},
        {3, "Press Z to see your highscores.", 275},
        {4, "Press the spacebar to instantly count up a win.", 240},
        {5, "Press M to display the main menu.", 275},
        {6, "Press B to bank your excess credits.", 260},
        {7, "Press U to turn ultrafast mode on or off.", 275},
        {8, "Press A to turn autoplay on or off.", 275},
        {9, "Press PAUSE to pause the game in progress.", 240},
        {10, "A safe on reel 3 triggers the Vivu Zorod feature preview!", 205},
        {11, "Press W to toggle the wincounter on or off.", 230},
    };
    WinRig rig;
    for (const Tip& t : kTips) {
        // 95 and 90 are the two heights SpinTipY returns.
        for (int y : {95, 90}) {
            // The log is cleared so the text count covers only this call.
            rig.Screen0->ClearLog();
            ASSERT_TRUE(rig.Display.ShowSpinTip(t.Number, y));
            ASSERT_EQ(rig.Screen0->Texts.size(), 7u) << t.Number;   // six outline copies, then the text
            const auto& text = rig.Screen0->Texts.back();
            EXPECT_EQ(text.Text, t.Text);
            EXPECT_EQ(text.X, t.X);
            EXPECT_EQ(text.Y, y);
            EXPECT_EQ(text.Style.Font, "Arial");
            EXPECT_EQ(text.Style.Size, 12);
            EXPECT_FALSE(text.Style.Bold);
            EXPECT_FALSE(text.Style.Italic);
            EXPECT_EQ(text.Style.Colour, 0xFFFFFFFFu);
            EXPECT_EQ(rig.Screen0->Texts.front().Style.Colour, kBlack);
        }
    }
    // Numbers outside 1..11 return false and draw nothing.
    for (int other : {-1, 0, 12, 75, 149}) {
        rig.Screen0->ClearLog();
        EXPECT_FALSE(rig.Display.ShowSpinTip(other, 95));
        EXPECT_TRUE(rig.Screen0->Texts.empty()) << other;
    }
    // ShowSpinTip only draws; nothing here presents Screen0.
    EXPECT_EQ(rig.Screen0->Presents, 0);   // the spin start presents the screen itself
}

TEST(WinDisplayTest, RoughlyElevenSpinsInA150ShowATip) {
    WinRig rig;
    // A fixed seed makes the count repeatable.
    FastRng rng(77);
    constexpr int kSpins = 30000;
    int shown = 0;
    // The bool result adds 1 for each tip shown; if the draws are spread evenly over 150 values,
    // the 11 tip numbers come up in 11 of every 150 draws.
    for (int i = 0; i < kSpins; ++i) shown += rig.Display.ShowSpinTip(rng.Random(150), 95);
    // 11/150 of 30000 is 2200; a binomial standard deviation is about 45.
    EXPECT_NEAR(shown, 2200, 200);
}

TEST(WinDisplayTest, TipLineIsHigherOnWiderDisplays) {
    WinRig rig;
    EXPECT_EQ(rig.Display.SpinTipY(), 95);
    // At a display width of 1024 the tip line moves from 95 up to 90.
    rig.Screen.DisplayWidth = 1024;
    EXPECT_EQ(rig.Display.SpinTipY(), 90);
}

TEST(WinDisplayTest, MultiplierLabelCarriesTheWinMultiplier) {
    WinRig rig;
    rig.Screen.PrepScreen();
    rig.State.WinMultiplier = 3;
    rig.State.FreeGamesActive = true;
    rig.Display.ShowMultiplierLabel();
    // The caption is the multiplier with a space and "x " before it and a space after it, as
    // MultiplierCaption(12) also shows.
    EXPECT_EQ(rig.Screen.Panels.LabelMultiplier.Text, " x 3 ");
    EXPECT_TRUE(rig.Screen.Panels.LabelMultiplier.Visible);
    EXPECT_EQ(rig.Screen.Panels.LabelMultiplier.Rect.left(), rig.Screen.ReelWindowLeft());
    EXPECT_EQ(WinDisplay::MultiplierCaption(12), " x 12 ");
}

}  // namespace
}  // namespace tresmont::testing
