/*
 * Draws the linked jackpot meters and the scrolling announcement strip. The constructor hooks
 * PaintMeters into PanelBB's Paint callback, so the meters are drawn whenever the screen composes.
 * The setters change only the stored texts, lamp state or digit size and then present the screen.
 * ShowAnnouncement places the strip and starts a 20 ms timer, and ScrollTick moves the text left
 * until it has fully left the strip. SizeDigits should run before ShowMeters, since the panel's
 * height and lift feed the vertical position.
 */
#include "presentation/linked_jackpot_panels.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "presentation/fonts.h"

namespace tresmont {

namespace {

constexpr int kPanelHeight = kJackpotPanelHeight;
constexpr int kStripHeight = 25;
constexpr int kLampSpace = 22;
constexpr int kCaptionHeight = 12;

// Segments a (top), b, c (right, top to bottom), d (bottom), e, f (left, bottom to top),
// g (middle), as bits 0..6.
int Segments(char c) {
    switch (c) {
        case '0': return 0b0111111;
        case '1': return 0b0000110;
        case '2': return 0b1011011;
        case '3': return 0b1001111;
        case '4': return 0b1100110;
        case '5': case '$': return 0b1101101;
        case '6': return 0b1111101;
        case '7': return 0b0000111;
        case '8': return 0b1111111;
        case '9': return 0b1101111;
        case '-': return 0b1000000;
        default: return 0;
    }
}

// Thickness is at least 2 px. For example, the default Across 5 gives t = 2, and the DigitHeight
// below gives 3·2 + 2·6 = 18 px.
int Thickness(const LedDigitSize& s) { return std::max(2, s.Across / 2); }
int DigitHeight(const LedDigitSize& s) { return 3 * Thickness(s) + 2 * s.Down; }

}  // namespace

LedDigitSize LedDigitSizeFor(int screenWidth, bool windowed) {
    if (windowed) return {};
    // Across 11 and Down 11 give t = 5 and a digit 37 px high; the 100 px lift moves the panel up
    // to make room for it.
    if (screenWidth > 1024) return {11, 11, 100};
    if (screenWidth == 1024) return {9, 9, 0};
    return {};
}

AnnouncementColours AnnouncementColoursFor(double colour) {
    // Rounded to the nearest integer, halves away from zero, so 1.4 gives green and 0.5 gives 1.
    // Negative or unknown values fall back to white on black.
    const long index = std::lround(colour);
    switch (index) {
        case 1: return {0xFF00C000u, 0xFF000000u};
        case 2: return {0xFFFFFF00u, 0xFF000000u};
        case 3: return {0xFF00FFFFu, 0xFF000000u};
        case 4: return {0xFFFF0000u, 0xFFFFFFFFu};
        default: return {0xFFFFFFFFu, 0xFF000000u};
    }
}

int DrawLedText(QPainter& painter, const std::string& text, QPoint at, const LedDigitSize& size, QRgb colour) {
    const int t = Thickness(size), a = size.Across, d = size.Down;
    const QColor lit = QColor::fromRgb(colour);
    QColor unlit = lit;
    // Unlit segments are drawn at alpha 38 of 255, so the whole eight-segment shape shows faintly
    // behind the lit ones.
    unlit.setAlpha(38);
    // The segments are listed in the same a..g order as the bits from Segments, relative to the
    // digit's top-left corner. The vertical bars are t wide and d long.
    const QRect parts[7] = {{t, 0, a, t},         {t + a, t, t, d},     {t + a, 2 * t + d, t, d},
                            {t, 2 * (t + d), a, t}, {0, 2 * t + d, t, d}, {0, t, t, d},
                            {t, t + d, a, t}};
    int x = at.x();
    painter.save();
    painter.setPen(Qt::NoPen);
    for (char c : text) {
        if (c == '.') {
            // The point is a t×t square at the bottom of the line and advances only 2t, narrower
            // than a digit.
            painter.fillRect(QRect(x, at.y() + DigitHeight(size) - t, t, t), lit);
            x += 2 * t;
            continue;
        }
        const int on = Segments(c);
        for (int s = 0; s < 7; ++s)
            painter.fillRect(parts[s].translated(x, at.y()), (on >> s & 1) ? lit : unlit);
        // The dollar sign is an S with a stroke through it.
        if (c == '$') painter.fillRect(QRect(x + t + a / 2 - t / 2, at.y() - 1, std::max(1, t / 2 + 1), DigitHeight(size) + 2), lit);
        // Each digit advances a + 3t; with the default size that is 5 + 6 = 11 px.
        x += a + 3 * t;
    }
    painter.restore();
    return x - at.x();
}

LinkedJackpotPanels::LinkedJackpotPanels(GameScreen& screen, Host& host) : screen_(screen), host_(host) {
    scrollTimer_ = host_.CreateTimer("ScrollText", kScrollTickMs, [this] { ScrollTick(); });
    scrollTimer_->Stop();
    // PanelBB draws through this callback; the destructor clears it so the panel never calls into
    // a destroyed object.
    screen_.Panels.PanelBB.Paint = [this](QPainter& p, const QRect& r) { PaintMeters(p, r); };
}

LinkedJackpotPanels::~LinkedJackpotPanels() {
    scrollTimer_->Stop();
    screen_.Panels.PanelBB.Paint = nullptr;
}

void LinkedJackpotPanels::Refresh() { screen_.DXDraw().Present(); }

void LinkedJackpotPanels::ShowMeters(bool shown) {
    // Returning early when nothing changes avoids a needless PrepScreen, which resizes the reel
    // window.
    if (screen_.Panels.PanelBB.Visible == shown) return;
    screen_.Panels.PanelBB.Visible = shown;
    // The reel window makes room for the panel (and takes it back).
    screen_.PrepScreen();
    QRect& r = screen_.Panels.PanelBB.Rect;
    // The position is computed after PrepScreen because the reel window's top moves with the
    // panel's visibility. For example, a reel top of 120 with a 40 px panel and no lift gives 77;
    // the result is clamped at 0.
    r.moveTop(std::max(0, screen_.ReelWindowTop() - r.height() - 3 - screen_.Panels.PanelBBLift));
    Refresh();
}

bool LinkedJackpotPanels::MetersShown() const { return screen_.Panels.PanelBB.Visible; }

void LinkedJackpotPanels::SetLamp(bool lit) {
    lampLit_ = lit;
    if (MetersShown()) Refresh();
}

void LinkedJackpotPanels::SetMeterTexts(const std::array<std::string, 4>& texts) {
    texts_ = texts;
    if (MetersShown()) Refresh();
}

void LinkedJackpotPanels::Centre() {
    QRect& r = screen_.Panels.PanelBB.Rect;
    r.moveLeft((kScreenWidth - r.width()) / 2);
}

void LinkedJackpotPanels::SizeDigits(int screenWidth, bool windowed) {
    digits_ = LedDigitSizeFor(screenWidth, windowed);
    QRect& r = screen_.Panels.PanelBB.Rect;
    // The height is the caption plus the digits plus 12 px of margin, but never less than
    // kPanelHeight. The default digits give 12 + 18 + 12 = 42 px.
    r.setHeight(std::max(kPanelHeight, kCaptionHeight + DigitHeight(digits_) + 12));
    screen_.Panels.PanelBBLift = digits_.Lift;
}

void LinkedJackpotPanels::PaintMeters(QPainter& p, const QRect& r) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The activity lamp: lit while a poll is out.
    const QPointF lamp(r.left() + kLampSpace / 2.0, r.center().y() + 4);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(lampLit_ ? QColor(0xFF, 0x30, 0x20) : QColor(0x48, 0x08, 0x08));
    p.drawEllipse(lamp, 5, 5);
    if (lampLit_) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xC0, 0xB0));
        p.drawEllipse(lamp + QPointF(-1.5, -1.5), 1.6, 1.6);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    // The width left after the lamp column and 4 px is split into four slots; each box is 4 px
    // narrower than its slot to leave a gap.
    const int slot = (r.width() - kLampSpace - 4) / 4;
    const int digitHeight = DigitHeight(digits_);
    const CachedFont& caption = FontFor("Arial", 10, true, false);
    for (int i = 0; i < 4; ++i) {
        const QRect box(r.left() + kLampSpace + i * slot, r.top() + kCaptionHeight + 1, slot - 4,
                        r.height() - kCaptionHeight - 3);
        const QColor colour = QColor::fromRgb(kDigitColours[static_cast<size_t>(i)]);
        p.setFont(caption.Font);
        p.setPen(colour);
        p.drawText(QRect(box.left(), r.top(), box.width(), kCaptionHeight + 1), Qt::AlignHCenter | Qt::AlignBottom,
                   kCaptions[static_cast<size_t>(i)]);
        p.fillRect(box, QColor(0x0C, 0x0C, 0x0C));
        p.setPen(QColor(0x3A, 0x3A, 0x3A));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        // Left-aligned, as the service's amounts are written.
        p.setClipRect(box.adjusted(1, 1, -1, -1));
        DrawLedText(p, texts_[static_cast<size_t>(i)], QPoint(box.left() + 5, box.top() + (box.height() - digitHeight) / 2),
                    digits_, kDigitColours[static_cast<size_t>(i)]);
        p.setClipping(false);
    }
    p.restore();
}

void LinkedJackpotPanels::ShowAnnouncement(const std::string& text, double colour) {
    OverlayPanel& strip = screen_.Panels.PanelScroll;
    const QRect reels = screen_.ReelWindowRect();
    strip.Rect = QRect(reels.left(), reels.top() + reels.height() - kStripHeight, reels.width(), kStripHeight);
    const AnnouncementColours c = AnnouncementColoursFor(colour);
    strip.Background = c.Background;
    strip.TextColour = c.Text;
    strip.Text = text;
    strip.Scrolls = true;
    const QFontMetrics metrics(FontFor(strip.FontName, strip.PixelSize, strip.Bold, false).Font);
    // The width is measured with the strip's own font, so ScrollTick knows when the last character
    // has left.
    textWidth_ = metrics.horizontalAdvance(QString::fromStdString(text));
    // The text starts just past the right edge. Calling again with a new message restarts the
    // scroll from there.
    strip.ScrollX = strip.Rect.width();
    strip.Visible = true;
    scrollTimer_->Start();
    Refresh();
}

bool LinkedJackpotPanels::Scrolling() const { return scrollTimer_->Enabled(); }

void LinkedJackpotPanels::ScrollTick() {
    OverlayPanel& strip = screen_.Panels.PanelScroll;
    strip.ScrollX -= kScrollStepPixels;
    // At 2 px every 20 ms the text moves 100 px/s. For example, a 600 px strip and a 400 px text
    // hide after about 500 ticks, or 10 s.
    if (strip.ScrollX + textWidth_ < 0) {
        scrollTimer_->Stop();
        strip.Visible = false;
    }
    Refresh();
}

}  // namespace tresmont
