#include "presentation/display.h"

#include <gtest/gtest.h>

namespace tresmont {
namespace {

TEST(Display, ThePictureIsTheLargest4By3RectangleCentred) {
    struct Case {
        QSizeF window;
        QRectF picture;
    };
    const Case cases[] = {
        {{800, 600}, {0, 0, 800, 600}},          // the design size: untouched
        {{1600, 1200}, {0, 0, 1600, 1200}},      // larger, same shape
        {{1000, 600}, {100, 0, 800, 600}},       // wider: bars left and right
        {{800, 1000}, {0, 200, 800, 600}},       // taller: bars above and below
        {{1920, 1080}, {240, 0, 1440, 1080}},    // a 16:9 screen
        {{401, 300}, {0.5, 0, 400, 300}},        // smaller than the design, odd pixel shared
        {{0, 600}, {}},                          // nothing to show in
    };
    for (const Case& c : cases) {
        const QRectF r = Display::PictureRect(c.window);
        EXPECT_EQ(r, c.picture) << c.window.width() << " x " << c.window.height();
        if (!r.isEmpty()) EXPECT_DOUBLE_EQ(r.width() / r.height(), 4.0 / 3.0);
    }
}

TEST(Display, TheWindowOpensLargerOnlyOnADenseDisplayAndWithinTheScreen) {
    const QSize margin(40, 70);
    struct Case {
        const char* what;
        double pixelsPerInch;   // desktop pixels per inch, after the desktop's own scaling
        QSize available;
        double scale;
    };
    const Case cases[] = {
        {"an ordinary 96 dpi desktop", 96, {1920, 1050}, 1.0},
        {"a 27-inch 1440p monitor, 109 dpi", 109, {2560, 1400}, 1.0},
        {"just below half as dense again", 143, {3840, 2100}, 1.0},
        {"a 27-inch 4K monitor, 163 dpi", 163, {3840, 2100}, 1.5},
        {"a 4K laptop at 282 dpi", 282, {3840, 2100}, 2.75},
        {"the same laptop that the desktop scales by 2 already", 141, {1920, 1050}, 1.0},
        {"the same laptop that the desktop scales by 1.5", 188, {2560, 1400}, 1.75},
        {"a dense but small screen: bounded by its height", 300, {1920, 1150}, 1.75},
        {"a dense screen too small for even one size", 300, {700, 500}, 1.0},
        {"no density known", 0, {3840, 2100}, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Display::OpeningScale(c.pixelsPerInch, c.available, margin), c.scale) << c.what;
}

}  // namespace
}  // namespace tresmont
