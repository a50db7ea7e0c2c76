/*
 * Builds game drawing on top of the GameScreen's surfaces: shadowed, outlined and plain text, a
 * centred banner on the reel surface, and two animations. A panel drops in, or a picture's halves
 * slide in, with each frame shown through Frame. Frame presents the surface, waits one refresh and
 * pumps the host, so timers and input keep running during the animations. Both animations stop as
 * soon as s_.ShuttingDown is set.
 */
#include "presentation/drawing_helpers.h"

namespace tresmont {

DrawingHelpers::DrawingHelpers(GameScreen& screen, MachineState& state, Host* host,
                               ReelSoundHooks* sounds)
    : screen_(screen), s_(state), host_(host), sounds_(sounds ? sounds : &silent_) {}

void DrawingHelpers::DrawShadowText(std::string_view text, std::string_view font, bool italic,
                                    bool bold, QRgb shadow, QRgb colour, int y, int x, int size) {
    DrawSurface& surface = screen_.DXDraw1();
    TextStyle style{std::string(font), size, bold, italic, shadow};
    // The shadow is drawn first, one pixel down and right, and the text is drawn over it.
    surface.TextOut(x + 1, y + 1, text, style);
    style.Colour = colour;
    surface.TextOut(x, y, text, style);
}

void DrawingHelpers::DrawOutlinedText(std::string_view text, std::string_view font,
                                      DrawSurface& surface, bool italic, bool bold, QRgb outline,
                                      QRgb colour, int y, int x, int size) {
    static constexpr int kAround[6][2] = {{0, -1}, {0, 1}, {-1, -1}, {-1, 0}, {1, 1}, {1, 0}};
    TextStyle style{std::string(font), size, bold, italic, outline};
    // The outline colour is drawn at the six offsets in kAround, then the text colour on top.
    for (const auto& d : kAround) surface.TextOut(x + d[0], y + d[1], text, style);
    style.Colour = colour;
    surface.TextOut(x, y, text, style);
}

void DrawingHelpers::DrawPlainText(std::string_view text, std::string_view font, bool italic,
                                   bool bold, QRgb colour, int y, int x, int size) {
    screen_.DXDraw().TextOut(x, y, text, TextStyle{std::string(font), size, bold, italic, colour});
}

void DrawingHelpers::ShowReelBanner(std::string_view item, int pattern, bool shadowBox, bool present) {
    DrawSurface& surface = screen_.DXDraw1();
    const ImageItem* banner = screen_.Lists.DXReel1.Find(item);
    // A missing banner or pattern draws nothing, but the surface is still presented when asked.
    if (banner && banner->Pattern(pattern)) {
        const int w = banner->Width();
        const int h = banner->Height();
        const int x = surface.Width() / 2 - w / 2;
        const int y = surface.Height() / 2 - h / 2;
        // The shadow box lies 3 pixels down and right of the centred banner, at alpha 185.
        if (shadowBox) surface.FillRectAlpha(QRect(x + 3, y + 3, w, h), 0xFF000000u, 185);
        surface.Draw(banner, pattern, x, y);
    }
    if (present) surface.Present();
}

void DrawingHelpers::Frame(DrawSurface& surface) {
    surface.Present();
    // Without a host there is no waiting or pumping: the frame is only presented.
    if (host_) {
        host_->WaitForRefresh();
        host_->Pump();
    }
}

void DrawingHelpers::DropInPanel(std::string_view item, bool bounce, bool clearEachFrame,
                                 bool stopEarly) {
    DrawSurface& screen = screen_.DXDraw();
    // The screen as it was is copied once and redrawn under the panel each frame. It is also
    // stored in the "Temp" item when that item exists.
    const QImage under = screen.Image().copy();
    if (ImageItem* temp = screen_.Lists.DXMenu.Find("Temp")) temp->SetPicture(under);
    screen_.ReelSurfaceVisible = false;
    const ImageItem* panel = screen_.Lists.DXMenu.Find(item);
    // Returns after the reel surface is hidden and Temp is stored.
    if (panel == nullptr || panel->Pattern(0) == nullptr) return;
    const int w = panel->Width();
    const int h = panel->Height();
    const int x = screen.Width() / 2 - w / 2;
    // Example: with screen height 600 and panel height 200, the centre is 200 and the bounce
    // target is 240. Frames are drawn at -200, -190 and so on up to 240, which is 45 frames. The
    // bounce then draws every even y from 238 to 200, which is 20 frames.
    const int target = screen.Height() / 2 - h / 2 + (bounce ? 40 : 0);

    auto drawAt = [&](int y) {
        if (clearEachFrame) screen.Fill(0xFF000000u);
        screen.DrawPicture(under, 0, 0);
        screen.Draw(panel, 0, x, y);
        Frame(screen);
    };
    for (int y = -h; y <= target; ++y) {
        if (s_.ShuttingDown) return;
        // Stops once y passes -10, so the last frame keeps the panel's top 10 pixels above the
        // screen.
        if (stopEarly && y + 10 > 0) return;
        if (y % 10 == 0) drawAt(y);
    }
    if (bounce) {
        for (int y = target - 1; y >= target - 40; --y) {
            if (s_.ShuttingDown) return;
            if (y % 2 == 0) drawAt(y);
        }
    }
}

void DrawingHelpers::SplitSlideIn(std::string_view item, int step, DrawSurface& target) {
    // The reel window becomes part of the picture the halves slide over.
    if (screen_.ReelSurfaceVisible)
        target.DrawPicture(screen_.DXDraw1().Image(), screen_.ReelWindowRect());
    screen_.ReelSurfaceVisible = false;
    const ImageItem* picture = screen_.Lists.DXMenu.Find(item);
    const QImage* whole = picture ? picture->Pattern(0) : nullptr;
    if (whole != nullptr) {
        // A step below 1 is treated as 1.
        step = std::max(1, step);
        const int w = target.Width();
        const int half = w / 2;
        const QImage left = whole->copy(0, 0, half, whole->height());
        // The right half takes the rest of the width, so odd widths lose no column. At w = 800 and
        // step 4, frames fall at 4, 8 and so on up to 400, which is 100 frames.
        const QImage right = whole->copy(half, 0, w - half, whole->height());
        for (int moved = 1; moved <= half; ++moved) {
            if (s_.ShuttingDown) return;
            // Each half covers its own trail, so drawing only the presented
            // positions gives the same pictures.
            if (moved % step != 0 && moved != half) continue;
            target.DrawPicture(left, moved - half, 0);
            target.DrawPicture(right, w - moved, 0);
            Frame(target);
        }
    }
    // The sound plays after a full run and also when the picture is missing, but not after a
    // shutdown return.
    if (s_.PlaySounds != 0) sounds_->PlayFile("slide2.ogg");
}

}  // namespace tresmont
