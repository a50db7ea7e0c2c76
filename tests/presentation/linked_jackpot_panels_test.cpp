// The linked jackpots' meters panel and announcement strip.
#include <gtest/gtest.h>

#include "presentation/linked_jackpot_panels.h"
#include "tests/presentation/fixtures.h"

namespace tresmont::testing {
namespace {

// Returns the timer the panels created under that name, or null if there is none.
FakeTimer* TimerNamed(FakeHost& host, const std::string& name) {
    for (auto& [n, t] : host.Timers)
        if (n == name) return t;
    return nullptr;
}

// Counts exact colour matches in the area; the loops include QRect's right and bottom edges.
int CountColour(const QImage& image, const QRect& area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

// Full-screen widths up to 800 keep the 5x6 digits, up to 1024 give 9x9, and wider ones 11x11 with
// a third value of 100. Windowed always stays at 5x6.
TEST(LinkedJackpotPanelsTest, DigitSizeFollowsTheScreenWidthOnlyOutsideAWindow) {
    struct Case {
        int width;
        bool windowed;
        LedDigitSize size;
    } cases[] = {{800, false, {5, 6, 0}},    {1024, false, {9, 9, 0}},  {1025, false, {11, 11, 100}},
                 {1920, false, {11, 11, 100}}, {1024, true, {5, 6, 0}}, {1920, true, {5, 6, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(LedDigitSizeFor(c.width, c.windowed), c.size) << c.width << (c.windowed ? " windowed" : "");
}

// The colour index is rounded first, so 3.6 acts as 4 and 0.4 as 0. Indexes 0 to 4 give white,
// green, yellow, cyan and red, anything else falls back to white, and only red gets white text.
TEST(LinkedJackpotPanelsTest, AnnouncementColoursByRoundedIndexWithWhiteTextOnlyOnRed) {
    struct Case {
        double colour;
        QRgb background, text;
    } cases[] = {{0, 0xFFFFFFFFu, 0xFF000000u}, {1, 0xFF00C000u, 0xFF000000u}, {2, 0xFFFFFF00u, 0xFF000000u},
                 {3, 0xFF00FFFFu, 0xFF000000u}, {4, 0xFFFF0000u, 0xFFFFFFFFu}, {3.6, 0xFFFF0000u, 0xFFFFFFFFu},
                 {0.4, 0xFFFFFFFFu, 0xFF000000u}, {-2, 0xFFFFFFFFu, 0xFF000000u}, {9, 0xFFFFFFFFu, 0xFF000000u}};
    for (const Case& c : cases) {
        const AnnouncementColours got = AnnouncementColoursFor(c.colour);
        EXPECT_EQ(got.Background, c.background) << c.colour;
        EXPECT_EQ(got.Text, c.text) << c.colour;
    }
}

TEST(LinkedJackpotPanelsTest, TheMetersPanelShowsFourColouredMetersAndTheLampOnlyWhenShown) {
    ScreenRig rig;
    rig.Screen.PlayStarted = true;
    rig.Screen.InitScreen(false);
    LinkedJackpotPanels panels(rig.Screen, rig.Host);
    const QRect r = rig.Screen.Panels.PanelBB.Rect;
    // The panel is 671 wide from x 67 and 45 high, ending 3 pixels above the reel window.
    EXPECT_EQ(r, QRect(67, 123 - 45 - 3, 671, 45));
    EXPECT_FALSE(panels.MetersShown());
    EXPECT_EQ(panels.MeterTexts()[0], "0.00");
    panels.SetMeterTexts({"$101.00", "$2000.50", "$30000.00", "$400000.00"});
    const QImage hidden = rig.Screen.ComposeImage();

    panels.ShowMeters(true);
    const QImage off = rig.Screen.ComposeImage();
    // A 22-pixel left part holds the lamp, and the rest splits into four meter slots with 4-pixel
    // gaps: (671 - 26) / 4 = 161.
    const int slot = (r.width() - 26) / 4;
    for (int i = 0; i < 4; ++i) {
        const QRect meter(r.left() + 22 + i * slot, r.top(), slot - 4, r.height());
        const QRgb colour = LinkedJackpotPanels::kDigitColours[static_cast<size_t>(i)];
        EXPECT_GT(CountColour(off, meter, colour), 100) << LinkedJackpotPanels::kCaptions[static_cast<size_t>(i)];
        EXPECT_EQ(CountColour(hidden, meter, colour), 0);
        // The digits of the other meters' colours stay in their own meters.
        for (int j = 0; j < 4; ++j)
            if (j != i) {
                EXPECT_EQ(CountColour(off, meter, LinkedJackpotPanels::kDigitColours[static_cast<size_t>(j)]), 0);
            }
    }
    const QPoint lamp(r.left() + 11, r.center().y() + 4);
    panels.SetLamp(true);
    const QImage lit = rig.Screen.ComposeImage();
    EXPECT_GT(qRed(lit.pixel(lamp)), 200);
    EXPECT_LT(qRed(off.pixel(lamp)), 120);

    // More digits light more segments.
    panels.SetMeterTexts({"$1.00", "$1.00", "$1.00", "$1.00"});
    const QImage fewer = rig.Screen.ComposeImage();
    // Below the top 13 rows, the fourth meter's red digit pixels must drop when its text shrinks
    // from $400000.00 to $1.00.
    const QRect mega(r.left() + 22 + 3 * slot, r.top() + 13, slot - 4, r.height() - 13);
    EXPECT_LT(CountColour(fewer, mega, 0xFFFF2020u), CountColour(lit, mega, 0xFFFF2020u));

    panels.ShowMeters(false);
    // Hiding the meters must restore the picture exactly as it was before they were shown.
    EXPECT_EQ(rig.Screen.ComposeImage(), hidden);
}

TEST(LinkedJackpotPanelsTest, LargeDigitsGrowThePanelAndLiftIt) {
    ScreenRig rig;
    rig.Screen.PlayStarted = true;
    LinkedJackpotPanels panels(rig.Screen, rig.Host);
    // At 1280 full-screen the digits are large, so InitScreen lifts the taller panel 100 more,
    // clamped at 0. Centre then moves it to (800 - 671) / 2 = 64.
    panels.SizeDigits(1280, false);
    rig.Screen.InitScreen(false);
    const QRect r = rig.Screen.Panels.PanelBB.Rect;
    EXPECT_GT(r.height(), 45);
    EXPECT_EQ(r.top(), std::max(0, 123 - r.height() - 3 - 100));
    panels.Centre();
    EXPECT_EQ(rig.Screen.Panels.PanelBB.Rect.left(), (800 - 671) / 2);
}

TEST(LinkedJackpotPanelsTest, AnAnnouncementScrollsOnceAlongTheBottomOfTheReelsThenHides) {
    ScreenRig rig;
    rig.Screen.PlayStarted = true;
    rig.Screen.InitScreen(false);
    LinkedJackpotPanels panels(rig.Screen, rig.Host);
    FakeTimer* timer = TimerNamed(rig.Host, "ScrollText");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(panels.Scrolling());

    // Colour 4 is red, which gets white text.
    panels.ShowAnnouncement("MEGA JACKPOT WON IN TOWN", 4);
    const OverlayPanel& strip = rig.Screen.Panels.PanelScroll;
    const QRect reels = rig.Screen.ReelWindowRect();
    // The strip covers the bottom 25 rows of the reel window at full width. The text starts just
    // past its right edge, because ScrollX equals the width.
    EXPECT_EQ(strip.Rect, QRect(reels.left(), reels.bottom() + 1 - 25, reels.width(), 25));
    EXPECT_TRUE(strip.Visible);
    EXPECT_TRUE(panels.Scrolling());
    EXPECT_EQ(strip.Background, 0xFFFF0000u);
    EXPECT_EQ(strip.TextColour, 0xFFFFFFFFu);
    EXPECT_EQ(strip.ScrollX, reels.width());

    // The text enters at the right edge: white pixels appear there first.
    for (int i = 0; i < 40; ++i) timer->Fire();
    const QImage entering = rig.Screen.ComposeImage();
    EXPECT_GT(CountColour(entering, QRect(strip.Rect.right() - 80, strip.Rect.top(), 80, 25), 0xFFFFFFFFu), 0);
    EXPECT_EQ(CountColour(entering, QRect(strip.Rect.left(), strip.Rect.top(), 300, 25), 0xFFFFFFFFu), 0);

    // Fires until scrolling stops. This must take more than width / step ticks and end before the
    // 5000 cap.
    int ticks = 40;
    while (panels.Scrolling() && ticks < 5000) {
        timer->Fire();
        ++ticks;
    }
    EXPECT_FALSE(strip.Visible);
    EXPECT_FALSE(panels.Scrolling());
    EXPECT_GT(ticks, reels.width() / LinkedJackpotPanels::kScrollStepPixels);
    EXPECT_LT(ticks, 5000);
}

}  // namespace
}  // namespace tresmont::testing
