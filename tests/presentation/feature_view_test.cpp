/*
 * Tests FeatureView, which draws feature banners, safes, labels and the meter panel's jackpot over
 * the reel and screen surfaces. FeatureRig adds a meter panel and its sources to ScreenRig, then
 * prepares the screen with plain strips and linked jackpots off, so each test starts from a drawn
 * game screen. Darkening is checked as a per-channel scale by (255 − alpha) / 255.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "presentation/feature_view.h"
#include "presentation/meter_panel.h"
#include "tests/presentation/fixtures.h"

namespace tresmont::testing {
namespace {

// Members initialise in declaration order, so Sources and Panel exist before View is built from
// them.
struct FeatureRig : ScreenRig {
    MeterPanelSources Sources;
    MeterPanel Panel{Screen, State, Sources, Helpers};
    FeatureView View{Screen, Helpers, Panel, Sources};
    FeatureRig() {
        FillPlainStrips(State);
        State.PlayLinkedJackpots = false;
        Screen.PlayStarted = true;
        Screen.PrepScreen();
    }
};

// Example: alpha 150 keeps 105/255 of each channel, so a red of 200 should read near 82.
void ExpectDarkened(QRgb got, QRgb before, int alpha, const std::string& where) {
    const int keep = 255 - alpha;
    EXPECT_NEAR(qRed(got), qRed(before) * keep / 255, 2) << where;
    EXPECT_NEAR(qGreen(got), qGreen(before) * keep / 255, 2) << where;
    EXPECT_NEAR(qBlue(got), qBlue(before) * keep / 255, 2) << where;
}

TEST(FeatureViewTest, TheBannerStandsCentredOverBothSurfacesDarkened) {
    FeatureRig rig;
    rig.State.DiamondActive = true;
    rig.View.DrawMeterPanel(0);
    rig.Screen.InitScreen(true);
    const QRgb screenBefore = rig.Screen.DXDraw().Image().pixel(400, 20);
    const QRgb reelBefore = rig.Screen.DXDraw1().Image().pixel(5, 5);
    const int screenPresents = rig.Screen0->Presents, reelPresents = rig.Reels->Presents;
    rig.Reels->ClearLog();

    // Alpha 150 darkens both surfaces, and the banner goes on the reel surface.
    rig.View.ShowFeatureBanner("CDFeature", 150);

    ExpectDarkened(rig.Screen.DXDraw().Image().pixel(400, 20), screenBefore, 150, "screen surface");
    ExpectDarkened(rig.Screen.DXDraw1().Image().pixel(5, 5), reelBefore, 150, "reel corner");
    const auto banner = std::find_if(rig.Reels->Draws.begin(), rig.Reels->Draws.end(),
                                     [](const auto& d) { return d.Item == "CDFeature"; });
    ASSERT_NE(banner, rig.Reels->Draws.end());
    const ImageItem* item = rig.Lists.DXReel1.Find("CDFeature");
    // The banner is centred on the reel surface by halving both sizes with integer division.
    EXPECT_EQ(banner->X, rig.Screen.DXDraw1().Width() / 2 - item->Width() / 2);
    EXPECT_EQ(banner->Y, rig.Screen.DXDraw1().Height() / 2 - item->Height() / 2);
    EXPECT_GT(rig.Screen0->Presents, screenPresents);
    EXPECT_GT(rig.Reels->Presents, reelPresents);
}

TEST(FeatureViewTest, SafesAreDrawnAtTheirCellOverTheDarkenedReels) {
    FeatureRig rig;
    // The middle of reel 3.
    rig.State.Strips[3][StopAtRow(rig.State.Reels[3].StopIndex, 2)] = sym::GoldenSafe;
    rig.View.InitScreen(false);
    rig.View.DarkenReels(175, false);
    rig.Reels->ClearLog();
    // Only the safe is redrawn at full light, at reel 3's middle cell, 280,128.
    rig.View.RedrawSymbolOnly(sym::GoldenSafe);
    ASSERT_EQ(rig.Reels->Draws.size(), 1u) << "only the safe comes back to full light";
    EXPECT_EQ(rig.Reels->Draws[0].X, 280);
    EXPECT_EQ(rig.Reels->Draws[0].Y, 128);

    rig.Reels->ClearLog();
    const int presents = rig.Reels->Presents;
    rig.View.DrawReelItem("CVBonus-10spins", 0, 280, 128, true);
    ASSERT_EQ(rig.Reels->Draws.size(), 1u);
    EXPECT_EQ(rig.Reels->Draws[0].Item, "CVBonus-10spins");
    EXPECT_EQ(rig.Reels->Draws[0].Pattern, 0);
    // Passing true presents the reel surface once after the draw.
    EXPECT_EQ(rig.Reels->Presents, presents + 1);
    // An item name that is not in the list has no patterns.
    EXPECT_EQ(rig.View.PatternCount("nothing by this name"), 0);
}

TEST(FeatureViewTest, LabelsOfASeriesSitAboveTheReelsApart) {
    FeatureRig rig;
    rig.State.FreeGamesActive = true;
    rig.View.CentreFeatureLabel();
    rig.View.SetFeatureLabel("19 Free Games Remaining");
    rig.View.ShowMultiplierLabel(" x 3 ");
    const OverlayPanel& label = rig.Screen.Panels.LabelFree;
    const OverlayPanel& multiplier = rig.Screen.Panels.LabelMultiplier;
    EXPECT_TRUE(label.Visible);
    EXPECT_TRUE(multiplier.Visible);
    EXPECT_EQ(multiplier.Text, " x 3 ");
    // The free-games label is centred across the 800-wide screen.
    EXPECT_EQ(label.Rect.left(), (800 - label.Rect.width()) / 2);
    EXPECT_EQ(multiplier.Rect.left(), rig.Screen.ReelWindowLeft());
    // The multiplier sits on the reel window's left edge, wholly above its top, and clear of the
    // label.
    EXPECT_LT(multiplier.Rect.bottom(), rig.Screen.ReelWindowTop());
    EXPECT_FALSE(multiplier.Rect.intersects(label.Rect));
    rig.View.HideFeatureLabel();
    rig.View.HideMultiplierLabel();
    EXPECT_FALSE(label.Visible);
    EXPECT_FALSE(multiplier.Visible);
    // Bringing the labels to the front also makes both hidden labels visible again.
    rig.View.BringLabelsToFront();
    EXPECT_TRUE(label.Visible && multiplier.Visible);
}

TEST(FeatureViewTest, TheMeterPanelShowsTheJackpotTheFeatureHandsIt) {
    FeatureRig rig;
    rig.State.FreeGamesActive = true;
    rig.State.DiamondActive = true;
    // The jackpot handed to the meter appears formatted as $20,000.00 only while the flag is true.
    rig.View.SetMeterJackpot(true, 20000);
    rig.Screen0->ClearLog();
    rig.View.DrawMeterPanel(0);
    auto shown = [&] {
        return std::any_of(rig.Screen0->Texts.begin(), rig.Screen0->Texts.end(),
                           [](const auto& t) { return t.Text == "$20,000.00"; });
    };
    EXPECT_TRUE(shown());
    rig.View.SetMeterJackpot(false, 20000);
    rig.Screen0->ClearLog();
    rig.View.DrawMeterPanel(0);
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace tresmont::testing
