/*
 * Holds the fixed layout of every overlay panel and paints them. The constructor gives each panel
 * its rectangle, font, colours and alignment, while Visible keeps its default of false; the game
 * later shows panels and sets their texts. DrawOverlayPanel paints one panel in layers inside its
 * own rectangle: background, bevel, Paint callback, inner text, then main text. Draw paints the
 * panels in a fixed order, so a later panel covers an earlier one where they overlap.
 */
#include "presentation/overlay_panels.h"

#include "presentation/fonts.h"

namespace tresmont {

// Only geometry and style are set here; every panel stays hidden until the game sets Visible.
OverlayPanels::OverlayPanels() {
    // 320 wide, ending over the reel window's right edge (746): it stays on the screen and
    // clear of the main-menu tab at x 752, and the longest status texts still fit.
    LabelFree.Rect = QRect(427, 123 - 25 - 5, 320, 25);
    LabelFree.FontName = "Verdana";
    LabelFree.PixelSize = 16;
    LabelFree.TextColour = 0xFF000000u;
    LabelFree.Background = 0xFFFFFF00u;
    LabelFree.RaisedBevel = true;

    // The top is 123 - 45 - 3 = 75, so the meters end 3 pixels above y 123 and span x 67 to 737.
    PanelBB.Rect = QRect(67, 123 - 45 - 3, 671, 45);
    PanelBB.Background = 0xFF000000u;
    PanelBB.TextColour = 0xFFFF0000u;
    PanelBB.FontName = "Arial";
    PanelBB.PixelSize = 14;
    PanelBB.Bold = true;

    LabelMultiplier.Rect = QRect(592, 30, 99, 23);
    LabelMultiplier.FontName = "Verdana";
    LabelMultiplier.PixelSize = 15;
    LabelMultiplier.TextColour = 0xFFFFFF00u;
    LabelMultiplier.Background = 0xFF000000u;
    LabelMultiplier.AlignRight = true;

    PanelScroll.Rect = QRect(72, 360, 731, 25);
    PanelScroll.FontName = "Verdana";
    PanelScroll.PixelSize = 16;
    PanelScroll.TextColour = 0xFFFFFF00u;
    PanelScroll.Background = 0xFF000000u;
    // With Scrolls set, drawing ignores Centred and AlignRight and places the text at ScrollX
    // instead.
    PanelScroll.Scrolls = true;

    LabelCountdown.Rect = QRect(247, 88, 305, 29);
    LabelCountdown.FontName = "Arial";
    LabelCountdown.PixelSize = 19;
    LabelCountdown.TextColour = 0xFF000000u;
    LabelCountdown.Background = 0xFFFFFF00u;

    BoardBanner.Rect = QRect(52, 507, 695, 24);
    BoardBanner.FontName = "Arial";
    BoardBanner.PixelSize = 15;
    BoardBanner.Bold = true;
    BoardBanner.TextColour = 0xFFFFFF00u;
    BoardBanner.Background = 0xFF000000u;
    BoardBanner.Centred = true;

    BoardCountdown.Rect = QRect(62, 476, 60, 26);
    BoardCountdown.FontName = "Arial";
    BoardCountdown.PixelSize = 19;
    BoardCountdown.Bold = true;
    BoardCountdown.TextColour = 0xFF000000u;
    BoardCountdown.Background = 0xFFFFFF00u;
    BoardCountdown.Centred = true;

    // Sits at the window's left edge, running from y 52 to 547.
    PanelControl.Rect = QRect(0, 52, 395, 496);
    PanelControl.FontName = "Verdana";
    PanelControl.PixelSize = 13;
    PanelControl.TextColour = 0xFF000000u;
    PanelControl.Background = 0xFFD4D0C8u;
    PanelControl.RaisedBevel = true;
}

void DrawOverlayPanel(QPainter& painter, const OverlayPanel& panel) {
    // A hidden panel or one with an empty rectangle draws nothing, not even its Paint callback.
    if (!panel.Visible || panel.Rect.isEmpty()) return;
    const QRect r = panel.Rect;
    // save and restore keep this panel's clip, pen and font from reaching the next panel or the
    // caller.
    painter.save();
    painter.setClipRect(r);
    if (panel.Opaque) painter.fillRect(r, QColor::fromRgb(panel.Background));
    // The white top and left edges and the grey bottom and right edges lie on the rectangle's own
    // border pixels, inside the clip.
    if (panel.RaisedBevel) {
        painter.setPen(QColor(Qt::white));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    // Runs after the background and bevel but before the texts, so any caption lands on the
    // picture.
    if (panel.Paint) panel.Paint(painter, r);
    if (!panel.InnerText.empty()) {
        // The inner text always uses 13 pixels, not bold, in white, 3 pixels in from the left. The
        // main text is drawn over the same rectangle afterwards, so a panel with both, such as the
        // right-aligned multiplier label, keeps them apart through alignment.
        const CachedFont& inner = FontFor(panel.FontName, 13, false, false);
        painter.setFont(inner.Font);
        painter.setPen(QColor(Qt::white));
        painter.drawText(r.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(panel.InnerText));
    }
    if (!panel.Text.empty()) {
        const CachedFont& f = FontFor(panel.FontName, panel.PixelSize, panel.Bold, false);
        painter.setFont(f.Font);
        painter.setPen(QColor::fromRgb(panel.TextColour));
        const QString text = QString::fromStdString(panel.Text);
        if (panel.Scrolls) {
            // The 4000-pixel box keeps a long message on one line past the panel's right edge,
            // where the clip cuts it. A negative ScrollX moves the start out of view on the left.
            painter.drawText(QRect(r.left() + panel.ScrollX, r.top(), 4000, r.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
        } else {
            // Centred wins over AlignRight, and with neither set the text is left-aligned; it is
            // inset 2 pixels on each side.
            const Qt::Alignment h = panel.Centred ? Qt::AlignHCenter : panel.AlignRight ? Qt::AlignRight : Qt::AlignLeft;
            const Qt::Alignment a = h | Qt::AlignVCenter;
            painter.drawText(r.adjusted(2, 0, -2, 0), a, text);
        }
    }
    painter.restore();
}

// Each panel paints over the ones before it, so the options panel, drawn last, covers every other
// panel it overlaps.
void OverlayPanels::Draw(QPainter& painter) const {
    DrawOverlayPanel(painter, PanelBB);
    DrawOverlayPanel(painter, PanelScroll);
    DrawOverlayPanel(painter, LabelFree);
    DrawOverlayPanel(painter, LabelMultiplier);
    DrawOverlayPanel(painter, LabelCountdown);
    DrawOverlayPanel(painter, BoardBanner);
    DrawOverlayPanel(painter, BoardCountdown);
    DrawOverlayPanel(painter, PanelControl);
}

}  // namespace tresmont
