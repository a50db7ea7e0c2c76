#pragma once
#include <QPainter>
#include <QRect>
#include <QRgb>
#include <functional>
#include <string>

namespace tresmont {

// A small text box laid over the surfaces, in design-space coordinates. The game shows,
// hides, moves and captions it; whoever shows the surfaces draws it on top.
struct OverlayPanel {
    QRect Rect;
    bool Visible = false;
    std::string Text;
    std::string FontName = "Verdana";
    int PixelSize = 16;
    bool Bold = false;
    QRgb TextColour = 0xFF000000u;
    QRgb Background = 0xFFFFFFFFu;
    bool Opaque = true;
    bool RaisedBevel = false;
    bool AlignRight = false;
    bool Centred = false;
    // The multiplier label carries a second, smaller white text on its left.
    std::string InnerText;
    // Horizontal text offset of a scrolling panel (pixels from its left edge).
    int ScrollX = 0;
    bool Scrolls = false;
    // A panel whose content is a picture rather than a text draws it with this, in
    // design space, over its background.
    std::function<void(QPainter&, const QRect&)> Paint;
};

struct OverlayPanels {
    OverlayPanels();

    OverlayPanel LabelFree;         // feature label above the reels
    OverlayPanel PanelBB;           // linked-jackpot meters
    OverlayPanel LabelMultiplier;   // " x 3 " during free games
    OverlayPanel PanelScroll;       // scrolling message of the linked-jackpot service
    OverlayPanel LabelCountdown;    // countdown of a timed wait
    OverlayPanel PanelControl;      // slide-in options panel
    OverlayPanel BoardBanner;       // the linked-jackpot board's instruction below the reels
    OverlayPanel BoardCountdown;    // the board's seconds left, bottom left on the reels
    // How far the linked-jackpot panel sits above its place over the reel window.
    int PanelBBLift = 0;

    // Draws the visible panels in design space (the painter carries any scaling).
    void Draw(QPainter& painter) const;
};

void DrawOverlayPanel(QPainter& painter, const OverlayPanel& panel);

}  // namespace tresmont
