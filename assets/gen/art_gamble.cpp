// The double-up screens: the card table with its colour and suit panels, the four
// cards, and the double-zero roulette table, wheel frames, pocket squares, selector and
// result panels. Every panel and bet area is drawn where the game tests its clicks.

#include "assets/gen/art_kit.h"
#include "assets/gen/art_registry.h"
#include "assets/gen/screen_layout.h"

#include <QtMath>

#include <array>

namespace tresmont::art {

namespace {

namespace L = layout;

// Shared by the card panels, the pocket colours, the zero cells, the diamonds, the pocket squares
// and the result panels.
const QColor kRed(0xC0, 0x14, 0x20);
const QColor kBlack(0x16, 0x16, 0x1A);
const QColor kGreen(0x0E, 0x8A, 0x3C);

// Lays a radial green felt over r, then scatters 4000 tiny light or dark specks. The speckle
// depends only on the seed passed in: the card table passes 900 and the roulette table 901.
void Felt(QPainter& p, const QRectF& r, uint32_t seed) {
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.7);
    g.setColorAt(0, QColor(0x1A, 0x7A, 0x4A));
    g.setColorAt(0.7, QColor(0x0C, 0x4E, 0x2E));
    g.setColorAt(1, QColor(0x04, 0x22, 0x12));
    p.fillRect(r, g);
    Dice d(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4000; ++i) {
        // Roughly half the specks are faint white and half faint black, so the felt keeps its mean
        // tone.
        p.setBrush(d.Unit() < 0.5 ? QColor(255, 255, 255, 10) : QColor(0, 0, 0, 14));
        p.drawRect(QRectF(r.left() + d.Unit() * r.width(), r.top() + d.Unit() * r.height(), 1.5, 1.5));
    }
    p.restore();
}

// The frame path is the outer rounded rect with the inner one cut out, so only a band w wide is
// painted and the felt inside stays visible. The gold inlay runs inside that band, 4 px from its
// inner edge.
void Rail(QPainter& p, const QRectF& r, double w) {
    // a polished wooden rail around the table with a brass inlay
    QPainterPath frame;
    frame.addRoundedRect(r, 18, 18);
    frame.addRoundedRect(r.adjusted(w, w, -w, -w), 10, 10);
    frame.setFillRule(Qt::OddEvenFill);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x9A, 0x5A, 0x2A));
    g.setColorAt(0.5, QColor(0x5A, 0x2A, 0x10));
    g.setColorAt(1, QColor(0x2A, 0x12, 0x04));
    p.save();
    p.setPen(QPen(QColor(0x10, 0x06, 0x02), 1.5));
    p.setBrush(g);
    p.drawPath(frame);
    p.setPen(QPen(MetalGradient(Gold(), r.topLeft(), r.bottomLeft()), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(w - 4, w - 4, -w + 4, -w + 4), 12, 12);
    p.restore();
}

// Turns an inclusive layout area into a rectangle shrunk by inset on each side; the +1 is there
// because x2 and y2 are the last covered pixels. Example: x 100..199 with inset 2.5 gives left
// 102.5 and width 100 - 5 = 95.
QRectF Inside(const L::Area& a, double inset) {
    return QRectF(a.x1 + inset, a.y1 + inset, a.x2 - a.x1 + 1 - 2 * inset, a.y2 - a.y1 + 1 - 2 * inset);
}

// Suits 2 and 3 are filled red and 0 and 1 near-black, each with a light outline so it reads on
// both the dark plates and the cream ones.
void SuitIcon(QPainter& p, int suit, QPointF c, double size) {
    p.save();
    const QPainterPath path = SuitPath(suit, c, size);
    p.setPen(QPen(QColor(0xF4, 0xEC, 0xD8), 2));
    p.setBrush(suit >= 2 ? QColor(0xD8, 0x14, 0x24) : QColor(0x10, 0x10, 0x14));
    p.drawPath(path);
    p.restore();
}

// Paints the 800 x 600 double-up background back to front, with each layer covering the earlier
// ones: felt, rail, title, prize boxes, the face-down card, the colour and suit panels, multiplier
// marks, then the history and wins wells.
QImage CardTable() {
    QImage img = NewImage(800, 600, Qt::black);
    QPainter p(&img);
    Prepare(p);
    Felt(p, QRectF(0, 0, 800, 600), 900);
    Rail(p, QRectF(4, 4, 792, 592), 16);
    QRectF title(250, 18, 300, 50);
    DrawText(p, "DOUBLE UP", Serif(40, QFont::Black), title, GoldLettering(title, 3));
    // prize boxes: the game writes the colour prize at (31, 83) and the suit prize at (631, 83)
    struct Prize {
        QRectF panel;
        const char* label;
    };
    const Prize prizes[] = {{QRectF(22, 40, 222, 76), "COLOUR PAYS x2"}, {QRectF(622, 40, 160, 76), "SUIT PAYS x4"}};
    for (const Prize& pr : prizes) {
        GlassPanel(p, pr.panel, 10, QColor(0x06, 0x14, 0x0C), Gold());
        QRectF lab(pr.panel.left() + 8, pr.panel.top() + 6, pr.panel.width() - 16, 22);
        DrawText(p, pr.label, Sans(15, QFont::Black), lab, GoldLettering(lab, 1.2));
        // Every prize well sits at y 78, whatever its panel's top, so the written prize lines up
        // under each label.
        Recess(p, QRectF(pr.panel.left() + 4, 78, pr.panel.width() - 8, 30), 5, QColor(0x02, 0x06, 0x04));
    }
    // the card, face down, where the drawn card appears
    QRectF card(L::kCardX, L::kCardY, L::kCardW, L::kCardH);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    // The shadow is the card's own shape offset 4 right and 6 down in translucent black. It is
    // drawn first so the card covers all but its edge.
    p.drawRoundedRect(card.translated(4, 6), 12, 12);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    p.setBrush(QColor(0xF8, 0xF4, 0xEA));
    p.drawRoundedRect(card, 12, 12);
    QRectF back = card.adjusted(10, 10, -10, -10);
    p.setBrush(MetalGradient(Tinted(QColor(0x1A, 0x2E, 0x70)), back.topLeft(), back.bottomLeft()));
    p.drawRoundedRect(back, 8, 8);
    p.save();
    p.setClipRect(back);
    p.setPen(QPen(QColor(255, 220, 140, 60), 1.2));
    // Lines start one back-height left of the back so the diagonals also cover its left corners.
    // Each pass draws one line of each slope, 12 px apart, and the clip keeps them inside the
    // back.
    for (double x = back.left() - back.height(); x < back.right(); x += 12) {
        p.drawLine(QPointF(x, back.top()), QPointF(x + back.height(), back.bottom()));
        p.drawLine(QPointF(x + back.height(), back.top()), QPointF(x, back.bottom()));
    }
    p.restore();
    DrawVaultDoor(p, card.center(), 46, 0, true);
    DrawPlain(p, "?", Serif(40, QFont::Black), QRectF(card.left(), card.bottom() - 56, card.width(), 44),
              QColor(0xFF, 0xE0, 0x90));
    // colour and suit panels, each inside its click area
    for (const auto& a : L::kGambleAreas) {
        QRectF r = Inside(a.area, 2.5);
        // Suits 4 and 5 are the colour bets: 5 is red and shows suits 3 and 2, 4 is black and
        // shows 0 and 1. Suits 0 to 3 are single suits on cream plates, and a negative suit is the
        // collect button.
        if (a.suit == 4 || a.suit == 5) {
            const QColor c = a.suit == 5 ? kRed : kBlack;
            Plate(p, r, 12, Tinted(c), false, 3);
            DrawText(p, a.label, Sans(30, QFont::Black), QRectF(r.left(), r.top() + 6, r.width(), 40),
                     GoldLettering(r, 2));
            const int s1 = a.suit == 5 ? 3 : 0, s2 = a.suit == 5 ? 2 : 1;
            SuitIcon(p, s1, QPointF(r.center().x() - 20, r.bottom() - 22), 28);
            SuitIcon(p, s2, QPointF(r.center().x() + 20, r.bottom() - 22), 28);
        } else if (a.suit >= 0) {
            Plate(p, r, 10, Tinted(QColor(0xF0, 0xE8, 0xD4)), false, 3);
            SuitIcon(p, a.suit, QPointF(r.center().x(), r.top() + 34), 46);
            DrawPlain(p, a.label, Sans(12, QFont::Black), QRectF(r.left(), r.bottom() - 24, r.width(), 18),
                      a.suit >= 2 ? kRed.darker(120) : kBlack);
        } else {
            LabelButton(p, r, "COLLECT", QColor(0x1E, 0xA0, 0x3C), false, 22);
        }
    }
    // These marks sit at fixed coordinates, not taken from kGambleAreas, so they must be moved by
    // hand if an area moves.
    DrawPlain(p, "x2", Sans(18, QFont::Black), QRectF(272, 244, 40, 30), QColor(0xF4, 0xE6, 0xB8));
    DrawPlain(p, "x2", Sans(18, QFont::Black), QRectF(500, 244, 44, 30), QColor(0xF4, 0xE6, 0xB8));
    DrawPlain(p, "x4", Sans(18, QFont::Black), QRectF(276, 336, 34, 30), QColor(0xF4, 0xE6, 0xB8));
    DrawPlain(p, "x4", Sans(18, QFont::Black), QRectF(494, 336, 38, 30), QColor(0xF4, 0xE6, 0xB8));
    // card history, where the game lays 45 x 45 tiles at (115 + 45 i, 526)
    DrawPlain(p, "LAST CARDS", Sans(12, QFont::Black), QRectF(160, 504, 450, 18), QColor(0xF0, 0xD0, 0x70));
    Recess(p, QRectF(156, 522, 458, 53), 6, QColor(0x04, 0x1A, 0x0E));
    // Slots run for i from 1 to 10, so the first outline starts at x 164 and the last ends at 606,
    // inside the well from 156 to 614. Each outline is a 45 px tile inset by 4 px.
    for (int i = 1; i <= 10; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 30), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(115 + 45 * i + 4, 527, 37, 43), 4, 4);
    }
    // wins so far, written at (38, 563)
    DrawPlain(p, "WINS", Sans(12, QFont::Black), QRectF(30, 538, 80, 18), QColor(0xF0, 0xD0, 0x70));
    Recess(p, QRectF(30, 558, 80, 26), 5, QColor(0x02, 0x06, 0x04));
    return img;
}

// Draws an ace of each suit from 0 to 3 on green, each the size of the table's card, and pushes
// them in suit order before Sheet joins them.
QImage CardFaces() {
    std::vector<QImage> cards;
    for (int suit = 0; suit < 4; ++suit) {
        QImage c = NewImage(L::kCardW, L::kCardH, QColor(0x0C, 0x4E, 0x2E));
        QPainter p(&c);
        Prepare(p);
        QRectF r(1, 1, L::kCardW - 2, L::kCardH - 2);
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0xEC, 0xE6, 0xD6));
        p.setBrush(g);
        p.drawRoundedRect(r, 12, 12);
        const QColor ink = suit >= 2 ? QColor(0xC8, 0x10, 0x20) : QColor(0x12, 0x12, 0x16);
        p.setPen(QPen(QColor(0xC8, 0xA0, 0x40), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(8, 8, -8, -8), 8, 8);
        // corner indices
        for (int corner = 0; corner < 2; ++corner) {
            p.save();
            // The second pass turns 180 degrees about the card's far corner, so the same index
            // code draws the bottom-right index upside down.
            if (corner == 1) {
                p.translate(L::kCardW, L::kCardH);
                p.rotate(180);
            }
            DrawPlain(p, "A", Serif(30, QFont::Black), QRectF(12, 12, 30, 34), ink);
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPath(SuitPath(suit, QPointF(27, 60), 24));
            p.restore();
        }
        Glow(p, r.center(), 70, QColor(255, 220, 140), 0.35);
        QPainterPath big = SuitPath(suit, r.center(), 104);
        p.setPen(QPen(ink.darker(200), 2));
        // The gradient spans the big suit's own bounding box from top to bottom, so the shading
        // fits the shape.
        p.setBrush(MetalGradient(Tinted(ink), big.boundingRect().topLeft(), big.boundingRect().bottomLeft()));
        p.drawPath(big);
        cards.push_back(c);
    }
    return Sheet(cards, 4);
}

// --- roulette ------------------------------------------------------------------------------

const std::array<int, 38> kWheelOrder{0,  28, 9,  26, 30, 11, 7,  20, 32, 17, 5,  22, 34,
                                      15, 3,  24, 36, 13, 1,  -1, 27, 10, 25, 29, 12, 8,
                                      19, 31, 18, 6,  21, 33, 16, 4,  23, 35, 14, 2};  // -1: double zero

// Zero and double zero (-1 in the wheel order) are not positive and so are green; every other
// number goes to layout's IsBlack.
QColor PocketColour(int n) {
    if (n <= 0) return kGreen;
    return L::IsBlack(n) ? kBlack : kRed;
}

// Paints the bowl, track, pocket ring, cone and an optional ball around c, with outer radius 134.
// turnDeg turns the ring and the cone; ballDeg places the ball on its own circle at 0.84 R,
// measured clockwise from the top.
void PaintWheel(QPainter& p, QPointF c, double turnDeg, double ballDeg, bool withBall) {
    const double R = 134;
    // wooden bowl
    QRadialGradient wood(c - QPointF(30, 40), R * 1.4);
    wood.setColorAt(0, QColor(0xB8, 0x70, 0x34));
    wood.setColorAt(0.6, QColor(0x6A, 0x30, 0x10));
    wood.setColorAt(1, QColor(0x2A, 0x10, 0x04));
    p.setPen(QPen(QColor(0x10, 0x06, 0x02), 2));
    p.setBrush(wood);
    p.drawEllipse(c, R, R);
    // ball track
    p.setBrush(MetalGradient(Tinted(QColor(0x3A, 0x24, 0x10)), c - QPointF(0, R), c + QPointF(0, R)));
    p.drawEllipse(c, R * 0.9, R * 0.9);
    p.setPen(QPen(MetalGradient(Gold(), c - QPointF(0, R), c + QPointF(0, R)), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, R * 0.78, R * 0.78);
    // pocket ring
    p.save();
    p.translate(c);
    p.rotate(turnDeg);
    const double r1 = R * 0.76, r2 = R * 0.52;
    // 38 pockets give a step of about 9.47 degrees. The half-step shift in a0 centres pocket 0
    // straight up, and pocket i lies i steps clockwise from it.
    const double step = 360.0 / 38;
    QFont f = Sans(10, QFont::Black);
    for (int i = 0; i < 38; ++i) {
        const int n = kWheelOrder[i];
        QPainterPath seg;
        const double a0 = -90 - step / 2 + i * step;
        // Qt arc angles run counter-clockwise, hence the negation. Each segment traces its outer
        // arc clockwise, then comes back along the inner arc before closing.
        seg.arcMoveTo(QRectF(-r1, -r1, 2 * r1, 2 * r1), -a0);
        seg.arcTo(QRectF(-r1, -r1, 2 * r1, 2 * r1), -a0, -step);
        seg.arcTo(QRectF(-r2, -r2, 2 * r2, 2 * r2), -(a0 + step), step);
        seg.closeSubpath();
        p.setPen(QPen(MetalGradient(Gold(), QPointF(0, -r1), QPointF(0, r1)), 1.2));
        p.setBrush(PocketColour(n));
        p.drawPath(seg);
        p.save();
        // Each label is drawn in a frame turned by its pocket's own angle, so the number sits
        // upright along that pocket's radius near the rim.
        p.rotate(i * step);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(-10, -r1 + 2, 20, 14), Qt::AlignCenter, n < 0 ? "00" : QString::number(n));
        p.restore();
    }
    // cone and turret
    QRadialGradient cone(QPointF(-20, -20), r2 * 1.3);
    cone.setColorAt(0, QColor(0xC8, 0x84, 0x44));
    cone.setColorAt(1, QColor(0x4A, 0x20, 0x08));
    p.setPen(QPen(QColor(0x10, 0x06, 0x02), 1.5));
    p.setBrush(cone);
    p.drawEllipse(QPointF(0, 0), r2 - 6, r2 - 6);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.rotate(i * 90);
        QRectF arm(-4, -(r2 - 14), 8, r2 - 14);
        p.setPen(QPen(QColor(0x30, 0x20, 0x04), 1));
        p.setBrush(MetalGradient(Gold(), arm.topLeft(), arm.topRight()));
        p.drawRoundedRect(arm, 3, 3);
        p.drawEllipse(QPointF(0, -(r2 - 14)), 6, 6);
        p.restore();
    }
    Bolt(p, QPointF(0, 0), 12, Gold());
    p.restore();
    if (withBall) {
        const double br = R * 0.84;
        // Sine and negative cosine put 0 degrees at the top and increase clockwise on screen, the
        // same sense as the ring's rotate.
        const QPointF b = c + QPointF(std::sin(ballDeg * M_PI / 180) * br, -std::cos(ballDeg * M_PI / 180) * br);
        p.setPen(QPen(QColor(0x40, 0x40, 0x44), 1));
        QRadialGradient bg(b - QPointF(2, 2), 7);
        bg.setColorAt(0, Qt::white);
        bg.setColorAt(1, QColor(0xA0, 0xA4, 0xAC));
        p.setBrush(bg);
        p.drawEllipse(b, 6, 6);
    }
}

// With 24 frames the ring advances 15 degrees a frame, about 1.58 pockets, and the ball moves back
// 30 degrees a frame.
constexpr int kWheelFrames = 24;

QImage WheelFrame(int k) {
    QImage img = NewImage(L::kWheelW, L::kWheelH);
    QPainter p(&img);
    Prepare(p);
    // a whole number of pockets per frame apart would look static, so the wheel turns a
    // full revolution over the frames and the ball two the other way
    PaintWheel(p, QPointF(L::kWheelW / 2.0, L::kWheelH / 2.0), k * 360.0 / kWheelFrames,
               -k * 720.0 / kWheelFrames, true);
    return img;
}

// Frames are pushed in order k = 0..23. Since 24 x 15 and 24 x 30 are both whole turns, the last
// frame leads straight back into the first.
QImage WheelSheet() {
    std::vector<QImage> frames;
    for (int k = 0; k < kWheelFrames; ++k) frames.push_back(WheelFrame(k));
    return Sheet(frames, 6);
}

// Outlines the cell in cream. When a label is given, it is written in white with a thin dark
// outline and no shadow or highlight; an empty label leaves the cell plain.
void BetCell(QPainter& p, const QRectF& r, const QColor& fill, const QString& label, double font) {
    p.setPen(QPen(QColor(0xF4, 0xF0, 0xE4), 1.5));
    p.setBrush(fill);
    p.drawRect(r);
    if (!label.isEmpty()) {
        Lettering l;
        l.fill = QBrush(Qt::white);
        l.outline = QColor(0, 0, 0, 160);
        l.outlineWidth = 1.0;
        l.shadow = QColor(0, 0, 0, 0);
        l.highlight = false;
        DrawText(p, label, Sans(font, QFont::Black), r, l);
    }
}

// Paints the 800 x 600 roulette background: felt and rail, title and hint, two text wells, a still
// wheel under the spinning frames, the number layout and outside bets from layout's hit areas, the
// history well and the exit button.
QImage RouletteTable() {
    QImage img = NewImage(800, 600, Qt::black);
    QPainter p(&img);
    Prepare(p);
    Felt(p, QRectF(0, 0, 800, 600), 901);
    Rail(p, QRectF(4, 4, 792, 592), 14);
    QRectF title(24, 22, 340, 60);
    DrawText(p, "ROULETTE", Serif(48, QFont::Black), title, GoldLettering(title, 3));
    DrawPlain(p, "Put the whole win on one bet", Sans(13, QFont::Bold), QRectF(24, 84, 340, 20),
              QColor(0xF4, 0xE6, 0xB8));
    // the amount being gambled is written at (445, 58); the suggestion at (415, 95)
    DrawPlain(p, "GAMBLING", Sans(12, QFont::Black), QRectF(446, 36, 200, 16), QColor(0xF0, 0xD0, 0x70),
              Qt::AlignLeft | Qt::AlignVCenter);
    Recess(p, QRectF(440, 54, 300, 26), 5, QColor(0x02, 0x10, 0x08));
    Recess(p, QRectF(410, 90, 370, 22), 5, QColor(0x02, 0x10, 0x08));
    // static wheel where the spinning frames will be drawn
    PaintWheel(p, QPointF(L::kWheelX + L::kWheelW / 2.0, L::kWheelY + L::kWheelH / 2.0), 0, 0, false);
    // the layout: numbers 1..36, zero and double zero, outside bets
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // A faint dark backing for the whole betting layout, at fixed coordinates rather than taken
    // from the areas.
    p.drawRect(QRectF(326, 217, 411, 211));
    // Numbers 1 to 36 fill their hit areas exactly, each inclusive area becoming a width of x2 -
    // x1 + 1; codes 46 and 47 give the zero and double-zero cells.
    for (int n = 1; n <= 36; ++n) {
        const L::Area a = L::RouletteArea(n);
        BetCell(p, QRectF(a.x1, a.y1, a.x2 - a.x1 + 1, a.y2 - a.y1 + 1), PocketColour(n), QString::number(n), 14);
    }
    const L::Area z = L::RouletteArea(46), zz = L::RouletteArea(47);
    BetCell(p, QRectF(z.x1, z.y1, z.x2 - z.x1 + 1, z.y2 - z.y1 + 1), kGreen, "0", 18);
    BetCell(p, QRectF(zz.x1, zz.y1, zz.x2 - zz.x1 + 1, zz.y2 - zz.y1 + 1), kGreen, "00", 16);
    // dozens and even-money rows overlap the rows above them by a few pixels in the hit
    // test; the drawn boxes share the overlap so each box's centre is its area's centre.
    const char* dozens[] = {"1st 12", "2nd 12", "3rd 12"};
    for (int i = 0; i < 3; ++i) {
        const L::Area a = L::RouletteArea(37 + i);
        // Each box takes only its area's x range, narrowed by 2 px on each side, with fixed rows:
        // y 353, 29 high, for the dozens and y 389, 35 high, for the even-money bets.
        BetCell(p, QRectF(a.x1 + 2, 353, a.x2 - a.x1 - 3, 29), QColor(0x0C, 0x5E, 0x36), dozens[i], 15);
    }
    const char* even[] = {"1-18", "EVEN", "", "", "ODD", "19-36"};
    for (int i = 0; i < 6; ++i) {
        const L::Area a = L::RouletteArea(40 + i);
        QRectF r(a.x1 + 2, 389, a.x2 - a.x1 - 3, 35);
        BetCell(p, r, QColor(0x0C, 0x5E, 0x36), even[i], 14);
        // Entries 2 and 3 of the even-money row have no text and carry a red and a black diamond
        // instead.
        if (i == 2 || i == 3) {
            QPolygonF d;
            const QPointF c = r.center();
            d << c + QPointF(0, -12) << c + QPointF(20, 0) << c + QPointF(0, 12) << c + QPointF(-20, 0);
            p.setPen(QPen(QColor(0xF4, 0xF0, 0xE4), 1.2));
            p.setBrush(i == 2 ? kRed : kBlack);
            p.drawPolygon(d);
        }
    }
    // The three "2:1" cells come from codes 48, 50 and 49 in that order. Each fills its area
    // except 1 px at the left.
    for (int code : {48, 50, 49}) {
        const L::Area a = L::RouletteArea(code);
        BetCell(p, QRectF(a.x1 + 1, a.y1, a.x2 - a.x1, a.y2 - a.y1 + 1), QColor(0x0C, 0x5E, 0x36), "2:1", 11);
    }
    // history rows: pockets drawn at y 543, straight bets at y 570, x = 150 + 30 i
    DrawPlain(p, "DRAWN", Sans(12, QFont::Black), QRectF(84, 543, 86, 22), QColor(0xF0, 0xD0, 0x70),
              Qt::AlignRight | Qt::AlignVCenter);
    DrawPlain(p, "YOUR BET", Sans(12, QFont::Black), QRectF(84, 570, 86, 22), QColor(0xF0, 0xD0, 0x70),
              Qt::AlignRight | Qt::AlignVCenter);
    // One well sits behind both history rows, from x 176 to 650 and y 538 to 596.
    Recess(p, QRectF(176, 538, 474, 58), 6, QColor(0x02, 0x10, 0x08));
    // exit button in the lower right corner (clicks at x >= 690, y > 550)
    LabelButton(p, QRectF(694, 554, 88, 36), "EXIT", QColor(0x8A, 0x12, 0x18), false, 18);
    return img;
}

// Three 26 x 22 squares, red, black and green in that order, each a 21 px rounded tile at the left
// on dark table colour.
QImage PocketSquares() {
    std::vector<QImage> sq;
    for (const QColor& c : {kRed, kBlack, kGreen}) {
        QImage img = NewImage(26, 22, QColor(0x02, 0x10, 0x08));
        QPainter p(&img);
        Prepare(p);
        p.setPen(QPen(QColor(0xF4, 0xF0, 0xE4), 1));
        p.setBrush(MetalGradient(Tinted(c), QPointF(0, 0), QPointF(0, 22)));
        p.drawRoundedRect(QRectF(0.5, 0.5, 21, 21), 3, 3);
        sq.push_back(img);
    }
    return Sheet(sq, 3);
}

// A 30 x 30 marker: a soft glow, a gold ring of radius 11 and thin dark rings at 9 and 13 framing
// it.
QImage Selector() {
    QImage img = NewImage(30, 30);
    QPainter p(&img);
    Prepare(p);
    Glow(p, {15, 15}, 15, QColor(255, 240, 160), 0.9);
    p.setPen(QPen(MetalGradient(Gold(), QPointF(0, 2), QPointF(0, 28)), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(15, 15), 11, 11);
    p.setPen(QPen(QColor(0x40, 0x28, 0x02), 1));
    p.drawEllipse(QPointF(15, 15), 13, 13);
    p.drawEllipse(QPointF(15, 15), 9, 9);
    return img;
}

// One panel per pocket colour, red, black and green in that order. Black's centre is lightened by
// 300 instead of 150 so that its gradient still shows.
QImage ResultPanels() {
    std::vector<QImage> panels;
    for (const QColor& c : {kRed, kBlack, kGreen}) {
        // drawn over the wheel: outside its rounded plate the wheel shows through
        QImage img = NewImage(235, 222);
        QPainter p(&img);
        Prepare(p);
        QRectF r(2, 2, 231, 218);
        Plate(p, r, 24, Gold(), false, 6);
        QRectF in = r.adjusted(10, 10, -10, -10);
        QRadialGradient g(in.center(), in.width() * 0.7);
        g.setColorAt(0, c.lighter(c == kBlack ? 300 : 150));
        g.setColorAt(1, c.darker(150));
        p.setPen(QPen(QColor(0, 0, 0, 180), 1.5));
        p.setBrush(g);
        p.drawRoundedRect(in, 16, 16);
        DrawText(p, "WINNING NUMBER", Sans(15, QFont::Black), QRectF(in.left(), in.top() + 6, in.width(), 22),
                 GoldLettering(in, 1.2));
        // the number is written at (67, 74) of this panel, Verdana 50
        p.setPen(QPen(QColor(255, 255, 255, 60), 2));
        p.setBrush(QColor(0, 0, 0, 50));
        // A faint disc centred at (117, 116) sits behind the number the game writes on the panel.
        p.drawEllipse(QPointF(117, 116), 70, 70);
        panels.push_back(img);
    }
    return Sheet(panels, 3);
}

}  // namespace

// Registers each painter under its art name. RTBackNew's still wheel and RTWheelNew's frames both
// come from PaintWheel and kWheelOrder, so they stay in agreement.
void RegisterGambleArt(Registry& r) {
    r.Add("GambleBG", CardTable);
    r.Add("GambleCards", CardFaces);
    r.Add("RTBackNew", RouletteTable);
    r.Add("RTWheelNew", WheelSheet);
    r.Add("RTRedBlackNew", PocketSquares);
    r.Add("RTSelector", Selector);
    r.Add("RTNewRedBlack", ResultPanels);
}

}  // namespace tresmont::art
