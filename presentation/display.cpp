#include "presentation/display.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace tresmont {

ScreenSettings Display::GetCurrentScreenSettings() const {
    ScreenSettings s;
    QScreen* screen = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
    if (screen == nullptr) return s;
    // Physical pixels: that is what "the display is wider than 800" is about.
    const QSize size = screen->size() * screen->devicePixelRatio();
    s.Width = size.width();
    s.Height = size.height();
    const double hz = screen->refreshRate();
    s.RefreshHz = hz >= 1.0 ? static_cast<int>(std::lround(hz)) : 60;
    s.BitsPerPixel = screen->depth() > 0 ? screen->depth() : 32;
    return s;
}

int Display::ChangeRes(int width, int height, int refreshHz, int bitsPerPixel) {
    requested_ = ScreenSettings{width, height, refreshHz, bitsPerPixel};
    fullScreen_ = true;
    return 0;
}

QPoint Display::MapToSurface(QPoint windowPos, QSize windowSize, QSize surfaceSize) {
    auto axis = [](int pos, int window, int surface) {
        if (window <= 0 || surface <= 0) return pos;
        const double scale = static_cast<double>(window) / surface;
        return static_cast<int>(std::trunc(pos / scale));
    };
    return {axis(windowPos.x(), windowSize.width(), surfaceSize.width()),
            axis(windowPos.y(), windowSize.height(), surfaceSize.height())};
}

}  // namespace tresmont
