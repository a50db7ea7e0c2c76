// Small reel-list items: card history tiles, the roulette chip, the best-win marker and
// its grey gauge, the high-score chance badge, the two feature banners and the pieces of
// the jackpot round (dials, stop/unlocked plates, prize boxes).

#include "assets/gen/art_small_items.h"

#include "assets/gen/art_kit.h"
#include "assets/gen/art_registry.h"
#include "assets/gen/screen_layout.h"
#include "assets/gen/symbol_art.h"

#include <QtMath>

namespace tresmont::art {

namespace {

namespace L = layout;

// Four 45 x 45 tiles in one row, suits 0 and 1 in black and 2 and 3 in red, each a card with its
// suit centred.
QImage CardTiles() {
    std::vector<QImage> tiles;
    for (int suit = 0; suit < 4; ++suit) {
        QImage t = NewImage(45, 45, QColor(0x0C, 0x3A, 0x28));
        QPainter p(&t);
        Prepare(p);
        QRectF card(5, 2, 35, 41);
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.2));
        QLinearGradient g(card.topLeft(), card.bottomRight());
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0xE4, 0xE0, 0xD4));
        p.setBrush(g);
        p.drawRoundedRect(card, 4, 4);
        const bool red = suit >= 2;
        p.setPen(Qt::NoPen);
        p.setBrush(red ? QColor(0xD0, 0x10, 0x20) : QColor(0x14, 0x14, 0x18));
        p.drawPath(SuitPath(suit, card.center() + QPointF(0, 1), 26));
        tiles.push_back(t);
    }
    return Sheet(tiles, 4);
}

QImage Chip() {
    QImage img = NewImage(42, 31);
    QPainter p(&img);
    Prepare(p);
    const QRectF top(2, 2, 38, 21), side(2, 8, 38, 21);
    p.setPen(QPen(QColor(0x30, 0x02, 0x04), 1.2));
    p.setBrush(QColor(0x80, 0x0A, 0x10));
    p.drawEllipse(side);
    p.drawRect(QRectF(2, 12.5, 38, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x0A, 0x10));
    // Repaints the band without a pen, covering the outline strokes across it so band and side
    // ellipse read as one rim; only the outer edges keep their line.
    p.drawRect(QRectF(2.6, 12, 36.8, 7));
    // edge stripes
    p.setBrush(QColor(0xF4, 0xF0, 0xE8));
    for (double x : {6.0, 17.0, 28.0}) p.drawRect(QRectF(x, 13, 5, 7));
    p.setPen(QPen(QColor(0x30, 0x02, 0x04), 1.2));
    // The highlight sits up and left of the top's centre, so the light seems to come from there.
    QRadialGradient g(top.center() - QPointF(6, 4), 24);
    g.setColorAt(0, QColor(0xF0, 0x40, 0x40));
    g.setColorAt(1, QColor(0xA0, 0x10, 0x18));
    p.setBrush(g);
    // The top face goes on last, over the rim and stripes, so only the lower part of the side
    // shows.
    p.drawEllipse(top);
    p.setPen(QPen(QColor(0xF4, 0xF0, 0xE8), 2.4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(top.adjusted(3, 2, -3, -2));
    p.setPen(QPen(QColor(0xFF, 0xE0, 0x80), 1));
    p.drawEllipse(top.adjusted(9, 5, -9, -5));
    return img;
}

// Offsets are fixed pixels from r's top and sides, sized for the 27 x 29 box BestWinMarker passes;
// colour selects gold or dark steel throughout.
void Trophy(QPainter& p, const QRectF& r, bool colour) {
    const Metal m = colour ? Gold() : DarkSteel();
    const QColor ink = colour ? QColor(0x40, 0x28, 0x02) : QColor(0x10, 0x12, 0x16);
    const double cx = r.center().x();
    p.setPen(QPen(ink, 1.2));
    // cup
    QPainterPath cup;
    cup.moveTo(r.left() + 6, r.top() + 3);
    cup.lineTo(r.right() - 6, r.top() + 3);
    cup.cubicTo(r.right() - 6, r.top() + 16, cx + 5, r.top() + 20, cx + 3, r.top() + 21);
    cup.lineTo(cx - 3, r.top() + 21);
    cup.cubicTo(cx - 5, r.top() + 20, r.left() + 6, r.top() + 16, r.left() + 6, r.top() + 3);
    p.setBrush(MetalGradient(m, QPointF(r.left(), 0), QPointF(r.right(), 0)));
    p.drawPath(cup);
    // handles
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour ? QColor(0xD0, 0x98, 0x30) : QColor(0x50, 0x58, 0x62), 2));
    // Qt arc angles are sixteenths of a degree, counter-clockwise from 3 o'clock: the left handle
    // spans 90 to 270 degrees, the right -90 to 90.
    p.drawArc(QRectF(r.left() + 1, r.top() + 5, 9, 10), 90 * 16, 180 * 16);
    p.drawArc(QRectF(r.right() - 10, r.top() + 5, 9, 10), -90 * 16, 180 * 16);
    // stem and base
    p.setPen(QPen(ink, 1.2));
    p.setBrush(MetalGradient(m, QPointF(0, r.top() + 21), QPointF(0, r.bottom())));
    p.drawRect(QRectF(cx - 2.5, r.top() + 21, 5, 5));
    p.drawRoundedRect(QRectF(r.left() + 7, r.bottom() - 7, r.width() - 14, 6), 1.5, 1.5);
    // gem
    p.setBrush(colour ? QColor(0xE0, 0x20, 0x30) : QColor(0x60, 0x66, 0x70));
    p.drawEllipse(QPointF(cx, r.top() + 10), 3, 3);
}

// colour true gives the purple, glowing gold marker; false gives the grey version on a grey
// ground.
QImage BestWinMarker(bool colour) {
    QImage img = NewImage(31, 33, colour ? QColor(0x30, 0x10, 0x40) : QColor(0x20, 0x24, 0x2A));
    QPainter p(&img);
    Prepare(p);
    QLinearGradient g(QPointF(0, 0), QPointF(0, 33));
    if (colour) {
        g.setColorAt(0, QColor(0x7A, 0x2A, 0x9A));
        g.setColorAt(1, QColor(0x2A, 0x08, 0x3A));
    } else {
        g.setColorAt(0, QColor(0x3A, 0x40, 0x48));
        g.setColorAt(1, QColor(0x1A, 0x1E, 0x24));
    }
    p.fillRect(QRectF(0, 0, 31, 33), g);
    // Only the colour marker gets the warm glow behind the cup.
    if (colour) Glow(p, {15.5, 14}, 16, QColor(255, 220, 120), 0.6);
    Trophy(p, QRectF(2, 2, 27, 29), colour);
    p.setPen(QPen(colour ? QColor(0xF0, 0xC8, 0x50) : QColor(0x60, 0x66, 0x70), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the 1-pixel border exactly on the outermost pixel row and column.
    p.drawRect(QRectF(0.5, 0.5, 30, 32));
    return img;
}

QImage HighScoreChance() {
    QImage img = NewImage(40, 40, QColor(0x0C, 0x3A, 0x28));
    QPainter p(&img);
    Prepare(p);
    Glow(p, {20, 20}, 22, QColor(255, 220, 120), 0.7);
    QPainterPath star;
    // Ten points alternate between radius 19 and 8.5, 36 degrees apart starting straight up,
    // around (20, 21): a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 == 0 ? 19 : 8.5;
        QPointF pt(20 + std::cos(a) * rr, 21 + std::sin(a) * rr);
        if (i == 0) star.moveTo(pt);
        else star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(0x40, 0x28, 0x02), 1.4));
    p.setBrush(MetalGradient(Gold(), QPointF(0, 2), QPointF(0, 38)));
    p.drawPath(star);
    DrawText(p, "HI", Sans(10, QFont::Black), QRectF(10, 15, 20, 12),
             ColorLettering(QRectF(10, 15, 20, 12), QColor(0xC0, 0x10, 0x20), 0.8));
    return img;
}

// diamond picks the colours, side decorations and texts of one banner or the other; the rest is
// shared.
QImage FeatureBanner(bool diamond) {
    QImage img = NewImage(520, 220, Qt::black);
    QPainter p(&img);
    Prepare(p);
    const QRectF r(0, 0, 520, 220);
    const QColor base = diamond ? QColor(0x2A, 0x1E, 0x6E) : QColor(0x12, 0x4A, 0x30);
    QRadialGradient g(QPointF(260, 110), 300);
    g.setColorAt(0, base.lighter(170));
    g.setColorAt(1, base.darker(250));
    p.fillRect(r, g);
    p.save();
    p.translate(260, 110);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
        p.rotate(15);
        QPolygonF ray;
        ray << QPointF(0, 0) << QPointF(-20, -320) << QPointF(20, -320);
        p.setBrush(QColor(255, 240, 180, i % 2 ? 28 : 14));
        p.drawPolygon(ray);
    }
    p.restore();
    MetalFrame(p, r, 8, Gold());
    BoltFrame(p, r, 4, 2.5, 6, Gold());
    if (diamond) {
        // loose gems on the banner's rays, not reel tiles
        PaintDiamondWild(p, QRectF(10, 30, 100, 95), 0.2, false);
        PaintDiamondWild(p, QRectF(410, 30, 100, 95), 0.7, false);
    } else {
        DrawVaultDoor(p, {60, 80}, 44, 15, false);
        DrawVaultDoor(p, {460, 80}, 44, -15, true);
    }
    QRectF title(112, 22, 296, 66);
    QPainterPath tp = TextPath(diamond ? "VURA VEVAVOZ" : "VIVU ZOROD", Serif(40, QFont::Black), title);
    // A title wider than its 296-pixel box is squeezed horizontally about the box centre, keeping
    // its height.
    if (tp.boundingRect().width() > title.width()) {
        QTransform t;
        t.translate(title.center().x(), 0);
        t.scale(title.width() / tp.boundingRect().width(), 1.0);
        t.translate(-title.center().x(), 0);
        tp = t.map(tp);
    }
    DrawLettering(p, tp, GoldLettering(title, 3));
    QRectF sub(112, 92, 296, 40);
    DrawText(p, diamond ? "FEATURE" : "VAULT FEATURE", Sans(30, QFont::Black), sub,
             ColorLettering(sub, diamond ? QColor(0x9A, 0xE0, 0xFF) : QColor(0x60, 0xF0, 0x90), 2));
    QRectF line(40, 150, 440, 50);
    GlassPanel(p, line, 12, QColor(0x06, 0x0A, 0x14), Brass());
    DrawPlain(p, diamond ? "FREE GAMES  \u2022  ALL WINS x3  \u2022  DIAMOND WILDS"
                         : "BUY FREE GAMES AND A WIN MULTIPLIER",
              Sans(17, QFont::Black), line, QColor(0xF4, 0xE6, 0xB8));
    return img;
}

// --- jackpot round pieces ---------------------------------------------------------------

constexpr double kDialRadius = 44;

// Every fifth position is numbered, except 30: one step short of 0, its number would
// print over the 0 under the pointer.
bool NumberedPosition(int k) { return k % 5 == 0 && k + 5 <= L::kDialFrames; }

// Frames 0 to kDialFrames - 1 show the ring turned by frame * step; frame kDialFrames shows the
// green unlocked face with an open padlock and OPEN instead of ring and knob. The pointer and STOP
// button are drawn on every frame.
void DialModule(QPainter& p, int frame) {
    const QRectF r(0, 0, L::kDialW, L::kDialH);
    Brushed(p, r, QColor(0x2A, 0x32, 0x3E), 31, 1.2);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    for (QPointF c : {QPointF(8, 8), QPointF(148, 8), QPointF(8, 131), QPointF(148, 131)}) Bolt(p, c, 3, Steel());
    const QPointF c(78, 50);
    const double R = kDialRadius;
    const double step = 360.0 / L::kDialFrames;
    // unlocked is true only for the extra last frame; DialSheet paints every frame from 0 to
    // kDialFrames.
    const bool unlocked = frame == L::kDialFrames;
    // bezel
    p.setPen(QPen(QColor(0x10, 0x0C, 0x04), 1.5));
    p.setBrush(MetalGradient(Gold(), c - QPointF(0, R), c + QPointF(0, R)));
    p.drawEllipse(c, R, R);
    if (unlocked) {
        // The unlocked face fills the ring area with a green radial gradient, lightest at the
        // centre.
        QRadialGradient g(c, R);
        g.setColorAt(0, QColor(0xB0, 0xFF, 0xC0));
        g.setColorAt(0.6, QColor(0x20, 0xB0, 0x50));
        g.setColorAt(1, QColor(0x06, 0x40, 0x18));
        p.setBrush(g);
        p.drawEllipse(c, R - 6, R - 6);
        // open padlock
        p.setPen(QPen(QColor(0x10, 0x20, 0x10), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath shackle;
        shackle.moveTo(c.x() - 11, c.y() - 4);
        shackle.lineTo(c.x() - 11, c.y() - 14);
        shackle.arcTo(QRectF(c.x() - 11, c.y() - 25, 22, 22), 180, -180);
        shackle.lineTo(c.x() + 11, c.y() - 18);
        p.drawPath(shackle.translated(7, -4));
        p.setPen(QPen(QColor(0x10, 0x20, 0x10), 1.5));
        p.setBrush(MetalGradient(Gold(), c - QPointF(0, 6), c + QPointF(0, 20)));
        p.drawRoundedRect(QRectF(c.x() - 16, c.y() - 6, 32, 26), 4, 4);
        p.setBrush(QColor(0x20, 0x14, 0x02));
        p.drawEllipse(c + QPointF(0, 5), 3, 3);
        DrawText(p, "OPEN", Sans(13, QFont::Black), QRectF(c.x() - 30, c.y() + 22, 60, 14),
                 ColorLettering(QRectF(0, 0, 60, 14), QColor(0xF0, 0xF0, 0xF0), 1.2));
    } else {
        p.save();
        p.translate(c);
        p.rotate(frame * step);
        // number ring
        p.setBrush(MetalGradient(DarkSteel(), QPointF(0, -R), QPointF(0, R)));
        p.setPen(QPen(QColor(0, 0, 0, 200), 1));
        p.drawEllipse(QPointF(0, 0), R - 6, R - 6);
        // the unlock zone: ring positions that stop under the pointer on frames 13..22
        QPen zone(QColor(0x30, 0xE0, 0x60), 7, Qt::SolidLine, Qt::FlatCap);
        p.setPen(zone);
        p.setBrush(Qt::NoBrush);
        // The zone arcs run 10 pixels in from the bezel edge, inside the number ring.
        const QRectF arc(-(R - 10), -(R - 10), 2 * (R - 10), 2 * (R - 10));
        // Qt angles: 0 at 3 o'clock, counter-clockwise positive; ring angle theta (clockwise
        // from 12 o'clock) maps to 90 - theta.
        const double from = -(L::kUnlockLast + 0.5) * step, to = -(L::kUnlockFirst - 0.5) * step;
        p.drawArc(arc, static_cast<int>((90 - to) * 16), static_cast<int>((to - from) * 16));
        p.setPen(QPen(QColor(0xE0, 0x30, 0x30, 200), 3, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(arc, static_cast<int>((90 - from) * 16), static_cast<int>((360 - (to - from)) * 16));
        // ticks and numbers: position k sits under the pointer on frame k
        for (int k = 0; k < L::kDialFrames; ++k) {
            p.save();
            p.rotate(-k * step);
            // Numbered positions get a heavier, longer tick: 1.6 wide and reaching 14 in from the
            // rim, against 1.0 and 11.
            const bool major = NumberedPosition(k);
            p.setPen(QPen(QColor(255, 255, 255, 220), major ? 1.6 : 1.0));
            p.drawLine(QPointF(0, -(R - 7)), QPointF(0, -(R - (major ? 14 : 11))));
            p.restore();
        }
        p.setPen(QColor(255, 255, 255, 220));
        // Numbers come from DialNumbers, which already gives each its position's angle in this
        // rotated ring frame.
        for (const DialNumber& n : DialNumbers()) {
            p.save();
            p.rotate(n.angleDeg);
            p.setFont(n.font);
            p.drawText(n.box, Qt::AlignCenter, n.text);
            p.restore();
        }
        // knob with grip
        p.setPen(QPen(QColor(0, 0, 0, 220), 1.2));
        p.setBrush(MetalGradient(Steel(), QPointF(0, -20), QPointF(0, 20)));
        p.drawEllipse(QPointF(0, 0), 20, 20);
        // Twelve grip notches 30 degrees apart; the rotation accumulates inside the saved state
        // restored below.
        for (int i = 0; i < 12; ++i) {
            p.rotate(30);
            p.setPen(QPen(QColor(0x40, 0x48, 0x52), 1.4));
            p.drawLine(QPointF(0, -16), QPointF(0, -19));
        }
        p.setPen(QPen(QColor(0xC0, 0x10, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -4), QPointF(0, -15));
        p.restore();
        // The centre bolt is drawn after restore, so it stays still while the ring turns.
        Bolt(p, c, 5, Gold());
    }
    // the fixed pointer
    QPolygonF ptr;
    // The pointer hangs from the image's top edge above the dial centre, pointing down at the
    // position under it.
    ptr << QPointF(c.x() - 7, 0) << QPointF(c.x() + 7, 0) << QPointF(c.x(), 12);
    p.setPen(QPen(QColor(0x30, 0x02, 0x04), 1.2));
    p.setBrush(QColor(0xF0, 0x30, 0x30));
    p.drawPolygon(ptr);
    // stop button
    QRectF btn(L::kDialButtonDX + 1, L::kDialButtonDY + 1, L::kDialButtonW - 2, L::kDialButtonH - 2);
    LabelButton(p, btn, "STOP", QColor(0xC0, 0x18, 0x20), false, 17);
}

QImage DialSheet() {
    std::vector<QImage> frames;
    // One more frame than positions: the last is the unlocked face; frames go 8 to a row.
    for (int k = 0; k <= L::kDialFrames; ++k) {
        QImage f = NewImage(L::kDialW, L::kDialH, Qt::black);
        QPainter p(&f);
        Prepare(p);
        DialModule(p, k);
        frames.push_back(f);
    }
    return Sheet(frames, 8);
}

QImage StatusPlate(int w, int h, const QString& text, const QColor& color) {
    QImage img = NewImage(w, h);
    QPainter p(&img);
    Prepare(p);
    // The plate leaves 1 pixel at left and top, 2 at the right and 3 at the bottom; the white
    // lettering has an outline darkened from the plate colour and a size of half the image height.
    QRectF r(1, 1, w - 3, h - 4);
    Plate(p, r, 8, Tinted(color), false, 2.5);
    Lettering l;
    l.fill = QBrush(Qt::white);
    l.outline = color.darker(330);
    l.outlineWidth = 1.6;
    l.shadowOffset = {1, 1.5};
    l.highlight = false;
    DrawText(p, text, Sans(h * 0.5, QFont::Black), r.adjusted(4, 0, -4, 0), l);
    return img;
}

QImage PrizeBoxes() {
    const char* labels[] = {"x1", "x10", "x100"};
    const QColor colours[] = {QColor(0x28, 0xB0, 0x58), QColor(0x2C, 0x7C, 0xE8), QColor(0xD0, 0x1E, 0x2A)};
    // x1 and x100 get a light well and x10 a dark one, where the game writes the amount.
    const bool lightWell[] = {true, false, true};
    std::vector<QImage> boxes;
    // Each box is 142 x 110, shaded from its colour darkened 140 at the top to darkened 320 at the
    // bottom; the three go in one row.
    for (int i = 0; i < 3; ++i) {
        QImage b = NewImage(142, 110, Qt::black);
        QPainter p(&b);
        Prepare(p);
        const QRectF r(0, 0, 142, 110);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, colours[i].darker(140));
        g.setColorAt(1, colours[i].darker(320));
        p.fillRect(r, g);
        MetalFrame(p, r, 4, Gold());
        DrawText(p, "JACKPOT", Sans(15, QFont::Black), QRectF(6, 6, 130, 20), GoldLettering(QRectF(6, 6, 130, 20), 1.2));
        QRectF big(6, 26, 130, 42);
        // The label is lettered in a lighter shade of the box colour.
        DrawText(p, labels[i], Serif(36, QFont::Black), big, ColorLettering(big, colours[i].lighter(130), 2));
        // the game writes the amount at (20, 78) of the box
        Recess(p, QRectF(12, 74, 118, 26), 5, lightWell[i] ? QColor(0xF4, 0xE6, 0xB8) : QColor(0x06, 0x0A, 0x12));
        boxes.push_back(b);
    }
    return Sheet(boxes, 3);
}

}  // namespace

// Returns one entry per numbered position, with its number as text, its ring angle -k * step and a
// 16 x 10 box centred on the origin's vertical with its top R - 14 above it, so a painter rotated
// by the angle about the dial centre prints it upright in its slot.
std::vector<DialNumber> DialNumbers() {
    std::vector<DialNumber> numbers;
    const double step = 360.0 / L::kDialFrames;
    // Uses the same step and the same NumberedPosition rule as the ticks in DialModule, so numbers
    // and major ticks coincide.
    for (int k = 0; k < L::kDialFrames; ++k)
        if (NumberedPosition(k))
            numbers.push_back({QString::number(k), -k * step, QRectF(-8, -(kDialRadius - 14), 16, 10),
                               Sans(8, QFont::Bold)});
    return numbers;
}

// Each item name maps to the painter of its picture; the two status plates differ only in size,
// text and colour.
void RegisterSmallItems(Registry& r) {
    r.Add("DRB", CardTiles);
    r.Add("RChip", Chip);
    r.Add("ImageHS", [] { return BestWinMarker(true); });
    r.Add("ImageHSG", [] { return BestWinMarker(false); });
    r.Add("ImageHSP", HighScoreChance);
    r.Add("CDFeature", [] { return FeatureBanner(true); });
    r.Add("CVFeature", [] { return FeatureBanner(false); });
    r.Add("JDial", DialSheet);
    r.Add("Overstop", [] { return StatusPlate(98, 40, "LOCKED", QColor(0xC0, 0x18, 0x20)); });
    r.Add("OverUnlocked", [] { return StatusPlate(156, 43, "UNLOCKED", QColor(0x1E, 0xA0, 0x3C)); });
    r.Add("OverDials", PrizeBoxes);
}

}  // namespace tresmont::art
