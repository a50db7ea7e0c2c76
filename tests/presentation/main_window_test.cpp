// The game's window widget: where the picture goes when the player resizes the window,
// and where clicks land.
#include "presentation/main_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <optional>

#include "tests/presentation/fixtures.h"

namespace tresmont::testing {
namespace {

// The widget needs a widget application, made before the fixtures' environment would
// make a plain GUI one.
[[maybe_unused]] QApplication* const kApp = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "presentation_window";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}();

constexpr QRgb kGreen = 0xFF20A040u;
constexpr QRgb kRed = 0xFFC02020u;

struct Click {
    int x, y;
};

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The picture: green, with its top-left and bottom-right pixels red.
        rig_.Screen0->Fill(kGreen);
        rig_.Screen0->FillRect(QRect(0, 0, 1, 1), kRed);
        rig_.Screen0->FillRect(QRect(799, 599, 1, 1), kRed);
        rig_.Screen.ReelSurfaceVisible = false;
        window_.DXDrawMouseDown = [this](Qt::MouseButton, int x, int y) { clicked_ = Click{x, y}; };
    }
    std::optional<Click> ClickAt(QPointF at) {
        clicked_.reset();
        QMouseEvent press(QEvent::MouseButtonPress, at, window_.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&window_, &press);
        return clicked_;
    }

    ScreenRig rig_;
    GameWindow window_{rig_.Screen};
    std::optional<Click> clicked_;
};

TEST_F(GameWindowTest, AResizedWindowShowsTheWhole4By3PictureCentredOnBlack) {
    struct Case {
        QSize window;
        QRect picture;   // where the picture must be, in window pixels
    };
    const Case cases[] = {
        {{800, 600}, {0, 0, 800, 600}},
        {{1000, 600}, {100, 0, 800, 600}},
        {{800, 900}, {0, 150, 800, 600}},
        {{1600, 1200}, {0, 0, 1600, 1200}},
        {{1280, 720}, {160, 0, 960, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width()) + " x " + std::to_string(c.window.height()));
        window_.resize(c.window);
        const QImage shot = window_.grab().toImage();
        ASSERT_EQ(shot.size(), c.window);
        const QRect p = c.picture;
        EXPECT_EQ(QRectF(p), window_.PictureInWindow());
        EXPECT_EQ(shot.pixel(p.center()), kGreen);
        // The corners of the picture land on the window's corners of the picture area.
        EXPECT_EQ(qRed(shot.pixel(p.topLeft())), qRed(kRed));
        EXPECT_EQ(qRed(shot.pixel(p.bottomRight())), qRed(kRed));
        if (p.left() > 0) {
            EXPECT_EQ(shot.pixel(p.left() / 2, p.center().y()), 0xFF000000u) << "bar on the left";
            EXPECT_EQ(shot.pixel(c.window.width() - 1 - p.left() / 2, p.center().y()), 0xFF000000u) << "right";
        }
        if (p.top() > 0) {
            EXPECT_EQ(shot.pixel(p.center().x(), p.top() / 2), 0xFF000000u) << "bar above";
            EXPECT_EQ(shot.pixel(p.center().x(), c.window.height() - 1 - p.top() / 2), 0xFF000000u) << "below";
        }
    }
}

TEST_F(GameWindowTest, ClicksLandWhereThePictureIsAndTheBarsTakeNone) {
    window_.resize(1000, 600);   // picture at x 100..899
    struct Case {
        QPointF at;
        std::optional<std::pair<int, int>> surface;
    };
    const Case cases[] = {
        {{100, 0}, std::pair{0, 0}},
        {{500, 300}, std::pair{400, 300}},
        {{899.5, 599.5}, std::pair{799, 599}},
        {{50, 300}, std::nullopt},
        {{950, 300}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x()) + "," + std::to_string(c.at.y()));
        const auto got = ClickAt(c.at);
        ASSERT_EQ(got.has_value(), c.surface.has_value());
        if (got) {
            EXPECT_EQ(got->x, c.surface->first);
            EXPECT_EQ(got->y, c.surface->second);
        }
    }
    window_.resize(1600, 1200);   // twice the size: every surface pixel is two window pixels
    const auto got = ClickAt({801, 401});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->x, 400);
    EXPECT_EQ(got->y, 200);
}

}  // namespace
}  // namespace tresmont::testing
