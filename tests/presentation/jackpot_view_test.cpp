/*
 * Checks that a JackpotView built over a rig's GameScreen and DrawingHelpers sends the jackpot
 * round's drawing to the screen surface, Screen0, whose image DXDraw returns, and not to the
 * reels. It also checks that darkening, hiding the control panel, reel visibility and present
 * reach the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "presentation/jackpot_view.h"
#include "tests/presentation/fixtures.h"

namespace tresmont::testing {
namespace {

// Reel-list index of JDial; the fixture colour of its pattern is keyed on this index.
constexpr int kJDialIndex = 43;

TEST(JackpotViewTest, ReelListItemsAndTextsLandOnTheScreenSurfaceWhereTheRoundPutsThem) {
    ScreenRig rig;
    JackpotView view(rig.Screen, rig.Helpers);
    ASSERT_TRUE(view.CanDraw());
    rig.Screen0->ClearLog();

    view.DrawReelListItem("JDial", 0, 322, 461);  // the fixture dial has one pattern
    // The second probe lies 155 and 138 pixels into the dial, so the whole picture landed at
    // 322,461.
    EXPECT_EQ(rig.Screen.DXDraw().Image().pixel(330, 470), PatternColour(false, kJDialIndex, 0));
    EXPECT_EQ(rig.Screen.DXDraw().Image().pixel(322 + 155, 461 + 138), PatternColour(false, kJDialIndex, 0));
    ASSERT_EQ(rig.Screen0->Draws.size(), 1u);
    EXPECT_EQ(rig.Screen0->Draws[0].Item, "JDial");
    EXPECT_TRUE(rig.Reels->Draws.empty()) << "the round draws on the screen surface, not the reels";

    // Outlined text is logged seven times in all, the last being the text itself at about 393,78.
    view.DrawOutlinedText("$1,000.00", 11, 0xFFFFFFFFu, 0xFF000000u, 393, 78);
    ASSERT_FALSE(rig.Screen0->Texts.empty());
    const auto& last = rig.Screen0->Texts.back();
    EXPECT_EQ(last.Text, "$1,000.00");
    EXPECT_NEAR(last.X, 393, 1);
    EXPECT_NEAR(last.Y, 78, 1);
    EXPECT_EQ(std::count_if(rig.Screen0->Texts.begin(), rig.Screen0->Texts.end(),
                            [](const auto& t) { return t.Text == "$1,000.00"; }),
              7) << "six outline copies, then the text";
}

TEST(JackpotViewTest, DarkeningHidingAndTheReelSurface) {
    ScreenRig rig;
    JackpotView view(rig.Screen, rig.Helpers);
    view.DrawReelListItem("JDial", 0, 0, 0);
    const QRgb before = rig.Screen.DXDraw().Image().pixel(10, 10);
    ASSERT_EQ(before, PatternColour(false, kJDialIndex, 0));
    // Darkening by 170 keeps 255 - 170 = 85 of 255 in each channel, so a red of 200 drops to about
    // 66.
    view.DarkenScreen(170);
    const QRgb after = rig.Screen.DXDraw().Image().pixel(10, 10);
    EXPECT_NEAR(qRed(after), qRed(before) * 85 / 255, 2);
    EXPECT_NEAR(qBlue(after), qBlue(before) * 85 / 255, 2);

    rig.Screen.Panels.PanelControl.Visible = true;
    rig.Screen.ReelSurfaceVisible = true;
    view.HideControlPanel();
    view.SetReelSurfaceVisible(false);
    EXPECT_FALSE(rig.Screen.Panels.PanelControl.Visible);
    EXPECT_FALSE(rig.Screen.ReelSurfaceVisible);
    // Present must add exactly one present to the screen surface.
    const int presents = rig.Screen0->Presents;
    view.Present();
    EXPECT_EQ(rig.Screen0->Presents, presents + 1);
}

}  // namespace
}  // namespace tresmont::testing
