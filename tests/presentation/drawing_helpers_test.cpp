/*
 * Exercises the drawing helpers against ScreenRig's recording surfaces: shadowed and outlined
 * text, a centred reel banner, a panel dropped in from above the screen, and a backdrop that
 * slides in from both sides. The recorded draw and text logs give positions and order. Pixels
 * checked against PatternColour and BackdropPixel show what ended up on the surface. The rig's
 * host counts pumps, so the animation tests can match frames to pumps and stop on shutdown.
 */
#include <gtest/gtest.h>

#include "presentation/drawing_helpers.h"
#include "tests/presentation/fixtures.h"

namespace tresmont::testing {
namespace {

// Records each sound file the helpers ask to play, in order.
class FileSounds : public ReelSoundHooks {
public:
    void PlayFile(std::string_view name) override { Files.emplace_back(name); }
    std::vector<std::string> Files;
};

TEST(DrawingHelpersTest, ShadowTextDrawsTheShadowOnePixelRightAndDown) {
    ScreenRig rig;
    // As the expected positions show, y 40 comes before x 100, followed by size 20.
    rig.Helpers.DrawShadowText("Free Games", "Verdana", false, true, 0xFF000000u, 0xFFFFFF00u, 40, 100, 20);
    ASSERT_EQ(rig.Reels->Texts.size(), 2u);
    // The shadow is drawn first, one pixel right and down, so the text is drawn over it.
    EXPECT_EQ(rig.Reels->Texts[0].X, 101);
    EXPECT_EQ(rig.Reels->Texts[0].Y, 41);
    EXPECT_EQ(rig.Reels->Texts[0].Style.Colour, 0xFF000000u);
    EXPECT_EQ(rig.Reels->Texts[1].X, 100);
    EXPECT_EQ(rig.Reels->Texts[1].Y, 40);
    EXPECT_EQ(rig.Reels->Texts[1].Style.Colour, 0xFFFFFF00u);
    EXPECT_EQ(rig.Reels->Texts[1].Style.Font, "Verdana");
    EXPECT_TRUE(rig.Reels->Texts[1].Style.Bold);
    EXPECT_TRUE(rig.Screen0->Texts.empty());
}

TEST(DrawingHelpersTest, OutlinedTextDrawsSixOutlinesThenTheText) {
    ScreenRig rig;
    rig.Helpers.DrawOutlinedText("$1.00", "Arial", *rig.Screen0, false, true, 0xFF000000u, 0xFFFFFFFFu, 95, 200, 12);
    // Six black copies at one-pixel offsets around 200,95, then the white text itself last, at
    // 200,95.
    const std::vector<std::pair<int, int>> expected = {{200, 94}, {200, 96}, {199, 94}, {199, 95},
                                                       {201, 96}, {201, 95}, {200, 95}};
    ASSERT_EQ(rig.Screen0->Texts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rig.Screen0->Texts[i].X, expected[i].first) << i;
        EXPECT_EQ(rig.Screen0->Texts[i].Y, expected[i].second) << i;
        EXPECT_EQ(rig.Screen0->Texts[i].Style.Colour, i + 1 < expected.size() ? 0xFF000000u : 0xFFFFFFFFu);
    }
    // The white text sits on black edges.
    const QImage& img = rig.Screen0->Image();
    int white = 0, black = 0;
    for (int y = 90; y < 115; ++y)
        for (int x = 195; x < 250; ++x) {
            white += img.pixel(x, y) == 0xFFFFFFFFu;
            black += img.pixel(x, y) == 0xFF000000u;
        }
    EXPECT_GT(white, 10);
    EXPECT_GT(black, 10);
}

TEST(DrawingHelpersTest, ReelBannerIsCentredOverItsShadowBox) {
    ScreenRig rig;
    rig.Reels->Fill(0xFFFFFFFFu);
    rig.Helpers.ShowReelBanner("CVFeature", 0, true, true);
    // 300 x 100 on 695 x 384: at (347 - 150, 192 - 50).
    const QImage& img = rig.Reels->Image();
    // The banner spans 197 to 496 across and 142 to 241 down, in item 42's first pattern colour.
    EXPECT_EQ(img.pixel(197, 142), PatternColour(false, 42, 0));
    EXPECT_EQ(img.pixel(496, 241), PatternColour(false, 42, 0));
    EXPECT_EQ(img.pixel(196, 142), 0xFFFFFFFFu);
    const QRgb shadow = img.pixel(498, 243);   // right and below: the shadow shows
    // The shadow darkens white at alpha 185: 255 − 185 = 70.
    EXPECT_NEAR(qRed(shadow), 255 - 185, 2);
    EXPECT_EQ(img.pixel(500, 246), 0xFFFFFFFFu);
    EXPECT_EQ(rig.Reels->Presents, 1);
    // An unknown banner name draws nothing and presents nothing.
    rig.Helpers.ShowReelBanner("NoSuchBanner", 0, true, false);   // nothing, no crash
    EXPECT_EQ(rig.Reels->Presents, 1);
}

TEST(DrawingHelpersTest, DropInPanelFallsInTensAndBounces) {
    struct Case {
        bool Bounce, StopEarly;
        std::vector<int> FirstYs;
        int LastY;
        int Frames;
    };
    // The 300 x 200 panel falls from -200 to 200 (240 with bounce).
    const Case cases[] = {
        {false, false, {-200, -190, -180}, 200, 41},
        {true, false, {-200, -190, -180}, 200, 45 + 20},
        {false, true, {-200, -190, -180}, -10, 20},   // ends once y + 10 > 0
    };
    // Plain: -200 to 200 in steps of 10 is 41 frames. Bounce: 45 frames down to 240, then 20 more
    // back up to 200. Stop early: -200 to -10 is 20 frames.
    for (const auto& c : cases) {
        ScreenRig rig;
        rig.Screen0->Draw(rig.Lists.DXMenu, "Gamebg", 0, 0, 0);
        rig.Screen0->ClearLog();
        std::vector<int> ys;
        // Each present records the y of the newest Jackpothelp draw, giving one y per frame.
        rig.Screen0->OnPresent = [&](DrawSurface&) {
            for (auto it = rig.Screen0->Draws.rbegin(); it != rig.Screen0->Draws.rend(); ++it)
                if (it->Item == "Jackpothelp") {
                    ys.push_back(it->Y);
                    break;
                }
        };
        rig.Helpers.DropInPanel("Jackpothelp", c.Bounce, false, c.StopEarly);
        ASSERT_GE(ys.size(), 3u);
        EXPECT_EQ(std::vector<int>(ys.begin(), ys.begin() + 3), c.FirstYs);
        EXPECT_EQ(ys.back(), c.LastY);
        EXPECT_EQ(static_cast<int>(ys.size()), c.Frames);
        // There is one host pump per frame, so the loop keeps running during the animation.
        EXPECT_EQ(rig.Host.Pumps, c.Frames);
        EXPECT_FALSE(rig.Screen.ReelSurfaceVisible);
        // The 300-wide panel is centred on the 800-wide screen: (800 − 300) / 2 = 250.
        for (const auto& d : rig.Screen0->Draws) EXPECT_EQ(d.X, 250);
        // The picture under the panel is the screen as it was.
        EXPECT_EQ(rig.Screen0->Image().pixel(5, 595), BackdropPixel(0, 5, 595));
        // The Temp item is left 800 wide after the drop-in.
        EXPECT_EQ(rig.Lists.DXMenu.Find("Temp")->Width(), 800);
    }
}

TEST(DrawingHelpersTest, DropInPanelEndsOnShutdown) {
    ScreenRig rig;
    // Shutdown is flagged from the third pump on, so the drop-in must end after three frames.
    rig.Host.OnPump = [&] { rig.State.ShuttingDown = rig.Host.Pumps >= 3; };
    rig.Helpers.DropInPanel("Jackpothelp", true, true, false);
    EXPECT_EQ(rig.Screen0->Presents, 3);
}

TEST(DrawingHelpersTest, SplitSlideInMeetsInTheMiddle) {
    for (int sounds : {1, 0}) {
        ScreenRig rig;
        FileSounds files;
        rig.Helpers.SetSounds(&files);
        rig.State.PlaySounds = sounds;
        rig.Screen.InitScreen(false);
        rig.Helpers.SplitSlideIn("CVBG", 2, *rig.Screen0);
        EXPECT_FALSE(rig.Screen.ReelSurfaceVisible);
        // Each half travels 400 pixels to the middle, two pixels per present.
        EXPECT_EQ(rig.Screen0->Presents, 200);   // 400 pixels, presented every 2
        const QImage& img = rig.Screen0->Image();
        EXPECT_EQ(img.pixel(0, 300), PatternColour(true, 9, 0));
        EXPECT_EQ(img.pixel(399, 0), PatternColour(true, 9, 0));
        EXPECT_EQ(img.pixel(400, 599), PatternColour(true, 9, 1));
        EXPECT_EQ(img.pixel(799, 300), PatternColour(true, 9, 1));
        // The slide sound plays once when sounds are on and not at all when they are off.
        EXPECT_EQ(files.Files, sounds ? std::vector<std::string>{"slide2.ogg"} : std::vector<std::string>{});
    }
}

TEST(DrawingHelpersTest, SplitSlideInFirstShowsTheReelsOnTheScreenSurface) {
    ScreenRig rig;
    rig.Screen.InitScreen(false);
    std::vector<QRgb> firstFrame;
    rig.Screen0->OnPresent = [&](DrawSurface& s) {
        // Only the first presented frame is captured: one point inside the reels and one on the
        // screen's left edge.
        if (firstFrame.empty()) firstFrame = {s.Image().pixel(52 + 200, 123 + 60), s.Image().pixel(0, 300)};
    };
    rig.Helpers.SplitSlideIn("CVBG", 1, *rig.Screen0);
    ASSERT_EQ(firstFrame.size(), 2u);
    // Before the halves move in, the reels are already copied onto the screen surface, and the
    // left half's edge is in view.
    EXPECT_EQ(firstFrame[0], PatternColour(false, rig.State.Window[1], 0));   // a reel cell
    EXPECT_EQ(firstFrame[1], PatternColour(true, 9, 0));                     // the left half's edge
}

}  // namespace
}  // namespace tresmont::testing
