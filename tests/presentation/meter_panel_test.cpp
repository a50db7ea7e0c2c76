/*
 * Each case builds a fresh PanelRig, sets machine state through rig.State and panel-only inputs
 * through rig.Sources, makes one DrawMeterPanel call, and then reads back what reached the screen
 * surface. The checks use two kinds of output: the recorded text calls (position, string and font
 * style) and pixels of the surface image. A new rig per case means no drawn pixel or logged text
 * carries over between cases. The checks cover the backdrop chosen by the feature flags, the
 * button bar, the bet rim, the meters in credits or dollars, the free-games jackpot and the
 * best-win gauge.
 */
#include <gtest/gtest.h>

#include "presentation/meter_panel.h"

#include "presentation/button_bar.h"
#include "tests/presentation/fixtures.h"

namespace tresmont::testing {
namespace {

// Sources is declared before Panel, so it is built before the panel takes it in its constructor.
// Members are built in declaration order.
struct PanelRig : ScreenRig {
    MeterPanelSources Sources;
    MeterPanel Panel{Screen, State, Sources, Helpers};

    // Returns the first text call logged at exactly (x, y), or null if there is none. A meter
    // drawn even one pixel off its anchor therefore counts as missing. The pointer points into
    // Screen0->Texts and is only good until that log changes.
    const RecordingSurface::TextCall* TextAt(int x, int y) const {
        for (const auto& t : Screen0->Texts)
            if (t.X == x && t.Y == y) return &t;
        return nullptr;
    }
    // Rows of the marker colour showing in the gauge column.
    int MarkerRows() const {
        // Counts the rows 0..59 of column 265 whose pixel is exactly the marker colour. The gauge
        // test compares this count with the number of revealed rows.
        int rows = 0;
        const QImage& img = Screen0->Image();
        for (int y = 0; y < 60; ++y) rows += img.pixel(265, y) == kMarkerColour;
        return rows;
    }
    // Looks only at rows 14..46, which is 33 rows. A marker covering all 33 of them hides every
    // gauge pixel, which is why the 999 / 1000 case expects 33 rows and no gauge.
    bool GaugeShown() const {
        const QImage& img = Screen0->Image();
        for (int y = 14; y < 47; ++y)
            if (img.pixel(265, y) == kGaugeColour) return true;
        return false;
    }
};

// Variant is the backdrop index that BackdropPixel should match at (700, 20). Vault and diamond
// set together still give variant 1, so the vault flag wins. Only the case with both flags off
// draws the balance at (45, 27). Passing true must present exactly once.
TEST(MeterPanelTest, BackgroundFollowsTheFeatureThatRuns) {
    struct Case {
        bool Vault, Diamond;
        int Variant;
        bool Balance;
    };
    for (const Case& c : {Case{false, false, 0, true}, Case{true, false, 1, false}, Case{true, true, 1, false},
                          Case{false, true, 2, false}}) {
        PanelRig rig;
        rig.State.VaultBackground = c.Vault;
        rig.State.DiamondActive = c.Diamond;
        // A shown balance of 1000 must come out as "$1,000" in bold 10-point black Arial.
        rig.Sources.ShownBalance = 1000;
        rig.Panel.DrawMeterPanel(true, 0);
        EXPECT_EQ(rig.Screen0->Image().pixel(700, 20), BackdropPixel(c.Variant, 700, 20));
        const auto* balance = rig.TextAt(45, 27);
        EXPECT_EQ(balance != nullptr, c.Balance);
        if (balance) {
            EXPECT_EQ(balance->Text, "$1,000");
            EXPECT_EQ(balance->Style.Font, "Arial");
            EXPECT_TRUE(balance->Style.Bold);
            EXPECT_EQ(balance->Style.Size, 10);
            EXPECT_EQ(balance->Style.Colour, 0xFF000000u);
        }
        EXPECT_EQ(rig.Screen0->Presents, 1);
    }
}

// While autoplay runs the bar shows pattern 5 instead of 0. Row 510 is inside the bar and row 509
// still shows the backdrop, so the bar starts at row 510 and reaches the surface's bottom-right
// pixel. Passing false means nothing is presented.
TEST(MeterPanelTest, ButtonBarShowsTheAutoplayPictureWhileAutoplayRuns) {
    for (bool autoplay : {false, true}) {
        PanelRig rig;
        rig.State.AutoplayOn = autoplay;
        rig.Panel.DrawMeterPanel(false, 0);
        const int pattern = autoplay ? 5 : 0;
        EXPECT_EQ(rig.Screen0->Image().pixel(400, 510), PatternColour(true, 6, pattern));
        EXPECT_EQ(rig.Screen0->Image().pixel(799, 599), PatternColour(true, 6, pattern));
        EXPECT_EQ(rig.Screen0->Image().pixel(400, 509), BackdropPixel(0, 400, 509));
        EXPECT_EQ(rig.Screen0->Presents, 0);
    }
}

TEST(MeterPanelTest, MainMenuTabShowsAtTheRightEdgeOverEveryBackdrop) {
    struct Case {
        bool Vault, Diamond, Autoplay;
        int Variant;
    };
    // The vault case also turns autoplay on. Its tab must still show pattern 0, unlike the button
    // bar, which changes picture with autoplay.
    for (const Case& c : {Case{false, false, false, 0}, Case{true, false, true, 1}, Case{false, true, false, 2}}) {
        PanelRig rig;
        rig.State.VaultBackground = c.Vault;
        rig.State.DiamondActive = c.Diamond;
        rig.State.AutoplayOn = c.Autoplay;
        rig.Panel.DrawMeterPanel(false, 0);
        const QImage& img = rig.Screen0->Image();
        // pattern 0 (the tab at rest) fills 752..799 x 99..132, the visible part of button 18
        for (QPoint p : {QPoint(752, 99), QPoint(799, 99), QPoint(752, 132), QPoint(799, 132)})
            EXPECT_EQ(img.pixel(p), PatternColour(true, 11, 0)) << p.x() << "," << p.y();
        // and nothing round it: the backdrop left of it, above it and below it
        for (QPoint p : {QPoint(751, 110), QPoint(770, 98), QPoint(770, 133)})
            EXPECT_EQ(img.pixel(p), BackdropPixel(c.Variant, p.x(), p.y())) << p.x() << "," << p.y();
    }
}

// The player sees which bet every spin costs: the BET button of the bet per line wears the
// rim, and no other does; a bet off the buttons' ladder marks none.
TEST(MeterPanelTest, TheActiveBetButtonWearsARim) {
    // 25 is the one bet here that is not on the ladder.
    const int bets[] = {8, 80, 160, 400, 800, 25};
    for (int bet : bets) {
        PanelRig rig;
        rig.State.BetPerLine = bet;
        rig.Panel.DrawMeterPanel(false, 0);
        const QImage& img = rig.Screen0->Image();
        for (int b = bar::kFirstBetButton; b < bar::kFirstBetButton + 5; ++b) {
            const bar::Area a = bar::kButtons[static_cast<size_t>(b)];
            // The rim is probed three pixels left of each button's left edge, at the button's
            // vertical middle. Because the expectation is built from bar::BetButtonOf, the test
            // follows whatever button that function assigns, including none.
            const bool lit = img.pixel(a.x1 - 3, (a.y1 + a.y2) / 2) == MeterPanel::kActiveBetRim;
            EXPECT_EQ(lit, bar::BetButtonOf(bet) == b) << "bet " << bet << ", button " << b;
        }
    }
}

TEST(MeterPanelTest, MetersInCreditsAndInDollars) {
    struct Case {
        int Dollars;
        double Credits, Win;
        const char* Bet;
        const char* WinText;
        const char* CreditText;
    };
    // In dollars every credit is worth 0.02: a 200-credit bet is $4.00, a 2,500-credit win is
    // $50.00 and 1,234,567 credits are $24,691.34. A balance of -300 credits shows as 300, or
    // $6.00.
    const Case cases[] = {
        {0, 1234567, 2500, "200", "2,500", "1,234,567"},
        {1, 1234567, 2500, "$4.00", "$50.00", "$24,691.34"},
        {0, -300, 0, "200", "0", "300"},   // the credit meter shows the amount without a sign
        {1, -300, 0, "$4.00", "$0.00", "$6.00"},
    };
    for (const auto& c : cases) {
        PanelRig rig;
        rig.Sources.ShowWinsInDollars = c.Dollars;
        rig.State.Credits = c.Credits;
        // The win meter takes its value from the second argument of DrawMeterPanel, not from
        // State.Win.
        rig.Panel.DrawMeterPanel(true, c.Win);
        const auto* bet = rig.TextAt(140, 57);
        const auto* win = rig.TextAt(252, 57);
        const auto* credits = rig.TextAt(438, 57);
        ASSERT_TRUE(bet && win && credits);
        EXPECT_EQ(bet->Text, c.Bet);
        EXPECT_EQ(win->Text, c.WinText);
        EXPECT_EQ(credits->Text, c.CreditText);
        for (const auto* t : {bet, win, credits}) {
            EXPECT_EQ(t->Style.Size, 12);
            EXPECT_TRUE(t->Style.Bold);
            EXPECT_EQ(t->Style.Colour, 0xFFFFFFFFu);
        }
        // White ink lies inside each meter's box and nowhere between the boxes' rows.
        const QImage& img = rig.Screen0->Image();
        // Each meter box is taken as 110 by 20 pixels from its anchor. More than ten white pixels
        // there show that the text was rendered into the image and not only logged.
        for (int x0 : {140, 252, 438}) {
            int white = 0;
            for (int y = 57; y < 57 + 20; ++y)
                for (int x = x0; x < x0 + 110; ++x) white += img.pixel(x, y) == 0xFFFFFFFFu;
            EXPECT_GT(white, 10) << x0;
        }
    }
}

// The jackpot appears only when free games run and ShowJackpot is set. At 100,000,000 the text is
// drawn at size 11 instead of 12. A white copy one pixel right and one down of the black text
// forms its outline.
TEST(MeterPanelTest, FeatureJackpotOnlyDuringFreeGamesThatShowIt) {
    struct Case {
        bool FreeGames, Show;
        double Jackpot;
        bool Shown;
        int Size;
    };
    for (const Case& c : {Case{true, true, 12345.5, true, 12}, Case{true, true, 100000000, true, 11},
                          Case{false, true, 5000, false, 0}, Case{true, false, 5000, false, 0}}) {
        PanelRig rig;
        rig.State.FreeGamesActive = c.FreeGames;
        rig.Sources.ShowJackpot = c.Show;
        rig.Sources.Jackpot = c.Jackpot;
        rig.Panel.DrawMeterPanel(false, 0);
        const auto* main = rig.TextAt(655, 59);
        ASSERT_EQ(main != nullptr, c.Shown);
        if (!main) continue;
        EXPECT_EQ(main->Style.Colour, 0xFF000000u);
        EXPECT_EQ(main->Style.Size, c.Size);
        EXPECT_EQ(main->Text, c.Jackpot >= 100000000 ? "$100,000,000.00" : "$12,345.50");
        const auto* outline = rig.TextAt(656, 60);
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->Style.Colour, 0xFFFFFFFFu);
    }
}

TEST(MeterPanelTest, BestWinGaugeRevealsOneRowPerThreePercent) {
    struct Case {
        double Win, Best;
        bool FreeGames;
        int Pending;
        bool Gauge;
        int Rows;
    };
    // One row per three percent of best win, rounded down: 30/1000 gives 1 row, 29 gives 0, and
    // 500 gives 16. A win at or above the best win, no free games, or a best win of 0 draws
    // neither gauge nor marker. A pending high score forces all 33 rows.
    const Case cases[] = {
        {0, 1000, true, 0, true, 0},       {30, 1000, true, 0, true, 1},
        {29, 1000, true, 0, true, 0},      {500, 1000, true, 0, true, 16},
        {999, 1000, true, 0, false, 33},   {1000, 1000, true, 0, false, 0},
        {5000, 1000, true, 0, false, 0},   {500, 1000, false, 0, false, 0},
        {500, 0, true, 0, false, 0},       // no best win yet: nothing to measure
        {500, 1000, true, 1, false, 33},   // a pending high score shows the whole marker
    };
    for (const auto& c : cases) {
        PanelRig rig;
        rig.State.Win = c.Win;
        rig.State.BestWin = c.Best;
        rig.State.FreeGamesActive = c.FreeGames;
        rig.Sources.HighScorePending = c.Pending;
        // The same win goes into State.Win and into the draw's win argument, so both readings
        // agree.
        rig.Panel.DrawMeterPanel(false, c.Win);
        EXPECT_EQ(rig.GaugeShown(), c.Gauge) << c.Win << "/" << c.Best;
        EXPECT_EQ(rig.MarkerRows(), c.Rows) << c.Win << "/" << c.Best;
    }
}

// The draw writes the absolute value of a negative win back into State: -40 becomes 40.
TEST(MeterPanelTest, WinIsMadeNonNegative) {
    PanelRig rig;
    rig.State.Win = -40;
    rig.Panel.DrawMeterPanel(false, 0);
    EXPECT_EQ(rig.State.Win, 40);
}

}  // namespace
}  // namespace tresmont::testing
