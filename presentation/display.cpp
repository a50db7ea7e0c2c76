/*
 * Reads the primary screen's mode and does the geometry that fits the 800 x 600 picture into
 * windows. ChangeRes only records the requested mode and sets the full-screen flag. The static
 * helpers compute the letterboxed picture rectangle and the window's opening scale, and they map
 * window positions back to surface coordinates.
 */
#include "presentation/display.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tresmont {

namespace {
// The picture's design: 800 x 600 at 96 pixels per inch.
constexpr double kDesignWidth = 800.0;
constexpr double kDesignHeight = 600.0;
constexpr double kDesignDpi = 96.0;
}  // namespace

ScreenSettings Display::GetCurrentScreenSettings() const {
    ScreenSettings s;
    // Without an application instance or a screen, the defaults are returned.
    QScreen* screen = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
    if (screen == nullptr) return s;
    // Physical pixels: that is what "the display is wider than 800" is about.
    const QSize size = screen->size() * screen->devicePixelRatio();
    s.Width = size.width();
    s.Height = size.height();
    const double hz = screen->refreshRate();
    // A reported rate below 1 Hz is treated as unknown.
    s.RefreshHz = hz >= 1.0 ? static_cast<int>(std::lround(hz)) : 60;
    s.BitsPerPixel = screen->depth() > 0 ? screen->depth() : 32;
    return s;
}

int Display::ChangeRes(int width, int height, int refreshHz, int bitsPerPixel) {
    requested_ = ScreenSettings{width, height, refreshHz, bitsPerPixel};
    fullScreen_ = true;
    return 0;
}

QRectF Display::PictureRect(QSizeF window) {
    if (window.width() <= 0 || window.height() <= 0) return {};
    // A window of 1000 x 600 gives a scale of min(1.25, 1) = 1, so the picture is 800 x 600 at x =
    // 100, y = 0.
    const double scale = std::min(window.width() / kDesignWidth, window.height() / kDesignHeight);
    const QSizeF picture(kDesignWidth * scale, kDesignHeight * scale);
    return {QPointF((window.width() - picture.width()) / 2, (window.height() - picture.height()) / 2), picture};
}

double Display::OpeningScale(double pixelsPerInch, QSize available, QSize margin) {
    if (pixelsPerInch <= 0) return 1.0;
    const double density = pixelsPerInch / kDesignDpi;
    if (density < 1.5) return 1.0;
    const double fits = std::min((available.width() - margin.width()) / kDesignWidth,
                                 (available.height() - margin.height()) / kDesignHeight);
    // At 192 ppi the density is 2. With an available area of 1920 x 1080 and a margin of 20 x 80,
    // fits is min(2.375, 1.667). Flooring 1.667 x 4 and dividing by 4 gives 1.5.
    const double quarters = std::floor(std::min(density, fits) * 4.0) / 4.0;
    return std::max(1.0, quarters);
}

QPoint Display::MapToSurface(QPoint windowPos, QSize windowSize, QSize surfaceSize) {
    auto axis = [](int pos, int window, int surface) {
        if (window <= 0 || surface <= 0) return pos;
        const double scale = static_cast<double>(window) / surface;
        // A window of 1600 over a surface of 800 gives a scale of 2, so position 801 maps to 400.
        // Zero sizes pass the position through unchanged.
        return static_cast<int>(std::trunc(pos / scale));
    };
    return {axis(windowPos.x(), windowSize.width(), surfaceSize.width()),
            axis(windowPos.y(), windowSize.height(), surfaceSize.height())};
}

}  // namespace tresmont
