#pragma once
#include <QPoint>
#include <QRectF>
#include <QSize>

namespace tresmont {

struct ScreenSettings {
    int Width = 800;
    int Height = 600;
    int RefreshHz = 60;
    int BitsPerPixel = 32;
};

// The display the game runs on. The game never changes the real display mode:
// "switching" to 800 x 600 makes the window a borderless full-screen window that
// scales the 800 x 600 composition.
class Display {
public:
    // The current mode of the screen the game is on (800 x 600 at 60 Hz headless).
    ScreenSettings GetCurrentScreenSettings() const;
    // Requests full screen at the given mode; 0 means success (it always is).
    int ChangeRes(int width, int height, int refreshHz, int bitsPerPixel);
    // Back to a desktop window.
    void RestoreDesktop() { fullScreen_ = false; }

    bool FullScreen() const { return fullScreen_; }
    ScreenSettings Requested() const { return requested_; }

    // Window size: 810 x 648, or 815 x 653 with the "/w" switch.
    static QSize WindowSize(bool wSwitch) { return wSwitch ? QSize(815, 653) : QSize(810, 648); }

    // Where the picture goes in a window (or full screen) of the given size: the largest
    // rectangle of the picture's 4:3 shape that fits, centred; the rest of the window is
    // left black. The player's resizing never stretches the game out of shape.
    static QRectF PictureRect(QSizeF window);

    // How many times its design size (800 x 600 at 96 pixels per inch) the picture opens
    // at in a window: 1 on an ordinary display. On a dense one, whose desktop pixels (the
    // pixels left after the desktop's own scaling, as Qt counts them: `pixelsPerInch`) are
    // at least half as dense again as the design's, the window grows with the density in
    // quarter steps, so the text reads as it would at 96 pixels per inch, but never
    // beyond the screen's `available` area less `margin` for the frame and menu bar.
    static double OpeningScale(double pixelsPerInch, QSize available, QSize margin);

    // A window position mapped to surface coordinates: each axis divided by the
    // window-to-surface scale and truncated.
    static QPoint MapToSurface(QPoint windowPos, QSize windowSize, QSize surfaceSize);

private:
    bool fullScreen_ = false;
    ScreenSettings requested_;
};

}  // namespace tresmont
