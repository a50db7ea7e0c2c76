#pragma once
#include <QPainter>
#include <QRgb>
#include <array>
#include <memory>
#include <string>

#include "platform/host.h"
#include "presentation/game_screen.h"

namespace tresmont {

// The LED digits' size: each segment's length in pixels across and down.
struct LedDigitSize {
    int Across = 5;
    int Down = 6;
    int Lift = 0;   // pixels the panel moves up to make room for large digits
    bool operator==(const LedDigitSize&) const = default;
};
// Full screen on a wide display the digits grow (11 over 1024 pixels, 9 at 1024); in a
// window they keep the default.
LedDigitSize LedDigitSizeFor(int screenWidth, bool windowed);

// The colour of an announcement strip (index 0 white, 1 green, 2 yellow, 3 aqua, 4 red,
// rounded) and of its text: black, white on red.
struct AnnouncementColours {
    QRgb Background;
    QRgb Text;
};
AnnouncementColours AnnouncementColoursFor(double colour);

// Draws a text in seven-segment LED digits ("$", digits, "." and "-"), unlit segments
// faintly, with its top-left corner at `at`. Returns the width drawn.
int DrawLedText(QPainter& painter, const std::string& text, QPoint at, const LedDigitSize& size, QRgb colour);

// The linked jackpots' two panels over the reels: the meters panel (PanelBB: four LED
// meters MINOR, MAJOR, MAXI, MEGA with their captions and the red activity lamp) and the
// announcement strip (PanelScroll) that scrolls a message of the service once across the
// bottom of the reel window. Everything here runs on the game's thread.
class LinkedJackpotPanels {
public:
    LinkedJackpotPanels(GameScreen& screen, Host& host);
    ~LinkedJackpotPanels();
    LinkedJackpotPanels(const LinkedJackpotPanels&) = delete;
    LinkedJackpotPanels& operator=(const LinkedJackpotPanels&) = delete;

    static constexpr std::array<const char*, 4> kCaptions{"MINOR", "MAJOR", "MAXI", "MEGA"};
    static constexpr std::array<QRgb, 4> kDigitColours{0xFF00FF40u, 0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF2020u};
    static constexpr int kScrollStepPixels = 2;
    static constexpr int kScrollTickMs = 20;

    // --- the meters panel -------------------------------------------------------------
    void ShowMeters(bool shown);
    bool MetersShown() const;
    void SetLamp(bool lit);
    bool LampLit() const { return lampLit_; }
    void SetMeterTexts(const std::array<std::string, 4>& texts);
    const std::array<std::string, 4>& MeterTexts() const { return texts_; }
    // Horizontally centred over the playfield.
    void Centre();
    // The digit size for the display the game runs on; the panel grows to fit it.
    void SizeDigits(int screenWidth, bool windowed);
    const LedDigitSize& DigitSize() const { return digits_; }

    // --- the announcement strip -------------------------------------------------------
    // Along the bottom of the reel window, as wide as it, in front; the text starts at
    // the right edge and scrolls out at the left once, then the strip hides itself.
    void ShowAnnouncement(const std::string& text, double colour);
    bool Scrolling() const;
    void ScrollTick();

private:
    void PaintMeters(QPainter& painter, const QRect& r) const;
    void Refresh();

    GameScreen& screen_;
    Host& host_;
    std::unique_ptr<HostTimer> scrollTimer_;
    std::array<std::string, 4> texts_{"0.00", "0.00", "0.00", "0.00"};
    LedDigitSize digits_;
    bool lampLit_ = false;
    int textWidth_ = 0;
};

}  // namespace tresmont
