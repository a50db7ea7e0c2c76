/*
 * Paints the reel symbols and bonus pieces as vector drawings in a fixed design cell. EnterCell
 * maps any target box onto that cell, so every shape here uses cell coordinates (the backgrounds
 * fill 0..135 by 0..128). Each painter ends with one restore that undoes EnterCell's save.
 * PaintSymbolCell is the entry by item name: it clips to the box, and PaintSymbolUnclipped chooses
 * the painter. Parameters such as wheel turn, bounce, coin drop, sweep, door swing or LED state
 * let callers render animation frames from the same drawing code, while art_kit supplies the
 * shared metals, glows, sparkles, bolts and lettering.
 */
#include "assets/gen/symbol_art.h"

#include "assets/gen/art_kit.h"

#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace tresmont::art {

static void PaintSymbolUnclipped(QPainter& p, const QRectF& box, const QString& item, int variant);

// Leaves one state pushed: the caller must balance it with p.restore(). Pen widths are scaled too,
// so outlines thicken in a larger box.
void EnterCell(QPainter& p, const QRectF& box) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / kCellW, box.height() / kCellH);
}

// Draws a circle of radius rx, then squashes it vertically by ry/rx into an ellipse with half-axes
// rx and ry. For example, rx 60 and ry 7 give a y scale of about 0.117.
static void GroundShadow(QPainter& p, QPointF c, double rx, double ry) {
    QRadialGradient g(c, rx);
    g.setColorAt(0, QColor(0, 0, 0, 150));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.translate(c);
    p.scale(1.0, ry / rx);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

// Shared outline pen. Its 2.2 width is in cell units, so it scales with the box like the shapes it
// outlines.
static const QPen kInkPen(QColor(0x10, 0x0C, 0x08), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

// Draws, from the outside in: a dark tyre, a steel hub at 0.58 r, five lug holes on a 0.36 r
// circle and a gold cap. Only the lug holes show the turn angle, since every other part is round.
static void Wheel(QPainter& p, QPointF c, double r, double turn) {
    p.save();
    p.setPen(kInkPen);
    QRadialGradient tyre(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    tyre.setColorAt(0, QColor(0x55, 0x55, 0x58));
    tyre.setColorAt(1, QColor(0x0A, 0x0A, 0x0C));
    p.setBrush(tyre);
    p.drawEllipse(c, r, r);
    p.setBrush(MetalGradient(Steel(), c - QPointF(0, r * 0.6), c + QPointF(0, r * 0.6)));
    p.setPen(QPen(QColor(0x20, 0x20, 0x24), 1.4));
    p.drawEllipse(c, r * 0.58, r * 0.58);
    p.translate(c);
    p.rotate(turn);
    p.setPen(Qt::NoPen);
    // Five steps of 72° make a full circle, so the holes stay evenly spaced whatever turn is.
    for (int i = 0; i < 5; ++i) {
        p.rotate(72);
        p.setBrush(QColor(0x30, 0x34, 0x3A));
        p.drawEllipse(QPointF(0, -r * 0.36), r * 0.09, r * 0.09);
    }
    p.setBrush(MetalGradient(Gold(), QPointF(0, -r * 0.2), QPointF(0, r * 0.2)));
    p.setPen(QPen(QColor(0x40, 0x2A, 0x06), 1.0));
    p.drawEllipse(QPointF(0, 0), r * 0.2, r * 0.2);
    p.restore();
}

// The jackpot flag swaps the shell metal, band colour, lettering and roof beacon. The outline and
// wheels are the same for both cars.
void PaintArmouredCar(QPainter& p, const QRectF& box, double wheelTurnDeg, double bounce, bool jackpot) {
    // the jackpot car wears gold with a red band, "JACKPOT" and a roof beacon, so it is
    // never taken for the paying armoured car
    const Metal shell = jackpot ? Gold() : Steel();
    EnterCell(p, box);
    GroundShadow(p, {68, 106}, 60, 7);
    // The ground shadow is drawn before this shift, so a bounce lifts the truck while its shadow
    // stays on the ground.
    p.translate(0, bounce);
    // wheel arches behind the body
    p.setPen(Qt::NoPen);
    // The arches go down before the body so the body hides their upper halves, leaving dark
    // hollows above the wheels.
    p.setBrush(QColor(0x08, 0x08, 0x0A));
    p.drawEllipse(QPointF(33, 91), 17, 16);
    p.drawEllipse(QPointF(103, 91), 17, 16);
    // cargo box
    QRectF cargo(46, 28, 80, 63);
    p.setPen(kInkPen);
    p.setBrush(MetalGradient(shell, cargo.topLeft(), cargo.bottomLeft()));
    p.drawRoundedRect(cargo, 6, 6);
    // cab
    QPainterPath cab;
    cab.moveTo(50, 91);
    cab.lineTo(9, 91);
    cab.lineTo(9, 68);
    cab.quadTo(10, 62, 14, 60);
    cab.lineTo(22, 44);
    cab.quadTo(24, 41, 29, 41);
    cab.lineTo(50, 41);
    cab.closeSubpath();
    p.setBrush(MetalGradient(shell, QPointF(0, 41), QPointF(0, 91)));
    p.drawPath(cab);
    // green armour band with gold edges across the whole truck
    QRectF band(9, 64, 117, 12);
    p.setPen(Qt::NoPen);
    // The band and skirt are clipped to cab ∪ cargo, so they follow the truck's silhouette and
    // never paint the gap above the bonnet.
    QPainterPath body = cab.united([&] {
        QPainterPath c;
        c.addRoundedRect(cargo, 6, 6);
        return c;
    }());
    // Saves the state so the clip set next is dropped again at the matching restore, before the
    // windscreen and details.
    p.save();
    p.setClipPath(body);
    p.setBrush(MetalGradient(Tinted(jackpot ? QColor(0xC0, 0x12, 0x22) : QColor(0x1C, 0x6E, 0x46)), band.topLeft(),
                             band.bottomLeft()));
    p.drawRect(band);
    p.setBrush(MetalGradient(Gold(), QPointF(0, 62), QPointF(0, 65)));
    // These 2.5-unit gold strips sit at y 62 and 75.5, just outside the band's 64..76 span, edging
    // it above and below.
    p.drawRect(QRectF(9, 62, 117, 2.5));
    p.drawRect(QRectF(9, 75.5, 117, 2.5));
    // lower skirt shade
    QLinearGradient skirt(QPointF(0, 80), QPointF(0, 91));
    skirt.setColorAt(0, QColor(0, 0, 0, 0));
    skirt.setColorAt(1, QColor(0, 0, 0, 110));
    p.setBrush(skirt);
    p.drawRect(QRectF(0, 78, 135, 14));
    p.restore();
    // windscreen
    QPolygonF glass;
    glass << QPointF(24, 46) << QPointF(46, 46) << QPointF(46, 59) << QPointF(17, 59);
    QLinearGradient gg(QPointF(17, 46), QPointF(46, 59));
    gg.setColorAt(0, QColor(0xB8, 0xE2, 0xFF));
    gg.setColorAt(0.45, QColor(0x3A, 0x6E, 0xA8));
    gg.setColorAt(1, QColor(0x10, 0x24, 0x44));
    p.setPen(QPen(QColor(0x10, 0x14, 0x1A), 1.6));
    p.setBrush(gg);
    p.drawPolygon(glass);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.drawLine(QPointF(27, 49), QPointF(22, 56));
    // cab door line and handle
    p.setPen(QPen(QColor(0x30, 0x36, 0x3E), 1.2));
    p.drawLine(QPointF(36, 60), QPointF(36, 88));
    p.setBrush(QColor(0x30, 0x36, 0x3E));
    p.drawRect(QRectF(39, 70, 6, 2));
    // cargo barred window
    QRectF win(104, 36, 14, 13);
    p.setPen(QPen(QColor(0x10, 0x14, 0x1A), 1.4));
    p.setBrush(QColor(0x16, 0x22, 0x32));
    p.drawRoundedRect(win, 2, 2);
    p.setPen(QPen(MetalGradient(Steel(), win.topLeft(), win.bottomLeft()), 2.0));
    p.drawLine(QPointF(108.7, 36), QPointF(108.7, 49));
    p.drawLine(QPointF(113.3, 36), QPointF(113.3, 49));
    // rear door seam
    p.setPen(QPen(QColor(0x50, 0x5A, 0x66), 1.2));
    p.drawLine(QPointF(121, 31), QPointF(121, 88));
    if (jackpot) {
        // "JACKPOT" in red on the gold side, a star on the cab door, an amber beacon
        Lettering red = ColorLettering(QRectF(48, 36, 56, 22), QColor(0xD0, 0x10, 0x1C), 1.6);
        red.shadowOffset = {1, 1};
        DrawText(p, "JACK", Sans(11, QFont::Black), QRectF(48, 34, 56, 13), red);
        DrawText(p, "POT", Sans(11, QFont::Black), QRectF(48, 46, 56, 13), red);
        Sparkle(p, {28, 74}, 6, QColor(255, 255, 255));
        p.setPen(QPen(QColor(0x40, 0x10, 0x00), 1.2));
        QRadialGradient beacon(QPointF(84, 21), 7);
        beacon.setColorAt(0, QColor(255, 250, 200));
        beacon.setColorAt(1, QColor(0xFF, 0x70, 0x10));
        p.setBrush(beacon);
        // Qt angles are in sixteenths of a degree, so 0 to 180·16 gives the upper half disc as the
        // beacon dome.
        p.drawChord(QRectF(77, 15, 14, 14), 0, 180 * 16);
        p.setBrush(MetalGradient(DarkSteel(), QPointF(0, 22), QPointF(0, 28)));
        p.drawRect(QRectF(75, 22, 18, 6));
    } else {
        // "BANK" in gold on the cargo side
        Lettering gold = GoldLettering(QRectF(50, 34, 48, 24), 1.4);
        gold.shadowOffset = {1, 1.5};
        DrawText(p, "BANK", Sans(16, QFont::Black), QRectF(49, 35, 52, 24), gold);
    }
    // rivets
    for (int i = 0; i < 7; ++i) Bolt(p, {52.0 + i * 11.5, 31.5}, 1.5, shell);
    // headlight, bumper and grille
    p.setPen(QPen(QColor(0x30, 0x20, 0x00), 1.0));
    QRadialGradient lamp(QPointF(11, 67), 6);
    lamp.setColorAt(0, QColor(255, 255, 220));
    lamp.setColorAt(1, QColor(0xF0, 0xB0, 0x20));
    p.setBrush(lamp);
    p.drawRoundedRect(QRectF(8, 64, 7, 6), 2, 2);
    // The glow is centred at x 6, ahead of the lamp, so the light spills forward off the nose.
    Glow(p, {6, 67}, 12, QColor(255, 240, 160, 160));
    p.setPen(kInkPen);
    p.setBrush(MetalGradient(Steel(), QPointF(0, 84), QPointF(0, 91)));
    p.drawRoundedRect(QRectF(5, 84, 20, 7), 2, 2);
    p.drawRoundedRect(QRectF(118, 84, 11, 7), 2, 2);
    // The wheels are drawn last, so they overlap the arches, the skirt shade and the bumpers.
    Wheel(p, {33, 93}, 13.5, wheelTurnDeg);
    Wheel(p, {103, 93}, 13.5, wheelTurnDeg);
    p.restore();
}

// ledOn switches both the lamp on the housing and the REC dot's glow, so two calls give the two
// frames of a blink.
void PaintCamera(QPainter& p, const QRectF& box, bool ledOn) {
    EnterCell(p, box);
    // wall plate and arm
    p.setPen(kInkPen);
    p.setBrush(MetalGradient(DarkSteel(), QPointF(112, 10), QPointF(128, 10)));
    p.drawRoundedRect(QRectF(112, 10, 15, 34), 3, 3);
    Bolt(p, {119.5, 16}, 2, Steel());
    Bolt(p, {119.5, 38}, 2, Steel());
    QPainterPath arm;
    arm.moveTo(114, 24);
    arm.cubicTo(104, 26, 98, 34, 92, 50);
    // The arm is stroked twice, 9 wide in near-black and then 6 wide in steel, leaving a 1.5-unit
    // dark rim on each side.
    p.setPen(QPen(QColor(0x10, 0x10, 0x12), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
    p.setPen(QPen(MetalGradient(Steel(), QPointF(90, 20), QPointF(110, 50)), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
    // housing, tilted down towards the viewer's left
    p.save();
    // The housing is drawn in its own frame around (76, 58), tilted −14° and shrunk to 0.92. The
    // restore further down returns to cell coordinates for the REC tag.
    p.translate(76, 58);
    p.rotate(-14);
    p.scale(0.92, 0.92);
    QRectF housing(-40, -16, 80, 34);
    p.setPen(kInkPen);
    QLinearGradient hg(housing.topLeft(), housing.bottomLeft());
    hg.setColorAt(0, QColor(0xFA, 0xFB, 0xFC));
    hg.setColorAt(0.45, QColor(0xD4, 0xDA, 0xE2));
    hg.setColorAt(0.75, QColor(0x8E, 0x98, 0xA6));
    hg.setColorAt(1, QColor(0x4A, 0x52, 0x5E));
    p.setBrush(hg);
    p.drawRoundedRect(housing, 8, 8);
    // sun hood
    QPainterPath hood;
    hood.moveTo(-50, -14);
    hood.lineTo(40, -20);
    hood.quadTo(46, -20, 46, -14);
    hood.lineTo(44, -10);
    hood.lineTo(-48, -6);
    hood.closeSubpath();
    p.setBrush(MetalGradient(DarkSteel(), QPointF(0, -20), QPointF(0, -6)));
    p.drawPath(hood);
    // stripe and badge
    p.setPen(Qt::NoPen);
    p.setBrush(MetalGradient(Gold(), QPointF(0, 6), QPointF(0, 10)));
    p.drawRect(QRectF(-30, 6, 60, 3));
    // lens barrel
    p.setPen(kInkPen);
    QRectF barrel(-52, -12, 14, 28);
    p.setBrush(MetalGradient(DarkSteel(), barrel.topLeft(), barrel.bottomLeft()));
    p.drawRoundedRect(barrel, 4, 4);
    QRadialGradient lens(QPointF(-54, -2), 14);
    lens.setColorAt(0, QColor(0x6A, 0xA8, 0xFF));
    lens.setColorAt(0.35, QColor(0x1A, 0x36, 0x7A));
    lens.setColorAt(1, QColor(0x02, 0x04, 0x0C));
    p.setBrush(lens);
    p.drawEllipse(QPointF(-52, 2), 7, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(-54, -4), 2, 3.5);
    // indicator lamp
    if (ledOn) Glow(p, {28, -2}, 10, QColor(255, 40, 40, 220));
    p.setBrush(ledOn ? QColor(255, 60, 60) : QColor(0x60, 0x10, 0x10));
    p.setPen(QPen(QColor(0x30, 0, 0), 1.0));
    p.drawEllipse(QPointF(28, -2), 3, 3);
    p.restore();
    // REC tag
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(QRectF(14, 96, 52, 18), 5, 5);
    if (ledOn) Glow(p, {25, 105}, 9, QColor(255, 30, 30, 200));
    p.setBrush(QColor(0xFF, 0x2A, 0x2A));
    p.drawEllipse(QPointF(25, 105), 4.5, 4.5);
    DrawPlain(p, "REC", Sans(12, QFont::Black), QRectF(32, 96, 34, 18), QColor(0xF4, 0xF4, 0xF4),
              Qt::AlignLeft | Qt::AlignVCenter);
    p.restore();
}

void PaintBriefcase(QPainter& p, const QRectF& box) {
    EnterCell(p, box);
    // The case sits a little left of centre so the banknotes poking out of its side end
    // inside the tile instead of being cut off by the tile's edge.
    p.translate(-7, 0);
    GroundShadow(p, {72, 112}, 58, 6);
    // The notes are drawn before the case, so the body covers their inner ends and they seem to
    // stick out of its side.
    DrawBanknote(p, QRectF(91, 52, 40, 18), -14);
    DrawBanknote(p, QRectF(94, 60, 38, 17), 6);
    // handle
    QPainterPath handle;
    handle.moveTo(49, 48);
    handle.cubicTo(49, 24, 86, 24, 86, 48);
    // There are three strokes of one curve: an 11-wide dark outline, a 7-wide leather core and a
    // 2-wide highlight raised 1.5 units.
    p.setPen(QPen(QColor(0x1A, 0x0E, 0x04), 11, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(handle);
    p.setPen(QPen(QColor(0x7A, 0x48, 0x1E), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
    p.setPen(QPen(QColor(0xC8, 0x8A, 0x50, 180), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle.translated(0, -1.5));
    // body
    QRectF body(12, 45, 111, 63);
    p.setPen(kInkPen);
    QLinearGradient lg(body.topLeft(), body.bottomLeft());
    lg.setColorAt(0, QColor(0xB0, 0x70, 0x38));
    lg.setColorAt(0.25, QColor(0x8E, 0x52, 0x22));
    lg.setColorAt(1, QColor(0x4A, 0x26, 0x0C));
    p.setBrush(lg);
    p.drawRoundedRect(body, 9, 9);
    // lid seam
    p.setPen(QPen(QColor(0x2A, 0x14, 0x04), 2.0));
    p.drawLine(QPointF(13, 63), QPointF(122, 63));
    p.setPen(QPen(QColor(0xC8, 0x86, 0x48, 140), 1.0));
    p.drawLine(QPointF(14, 65), QPointF(121, 65));
    // stitching
    QPen stitch(QColor(0xE8, 0xC0, 0x80, 170), 1.2, Qt::DashLine);
    stitch.setDashPattern({2.5, 2.0});
    p.setPen(stitch);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(5, 22, -5, -5), 5, 5);
    p.drawLine(QPointF(18, 51), QPointF(117, 51));
    // gloss
    p.setPen(Qt::NoPen);
    QLinearGradient gloss(QPointF(0, 46), QPointF(0, 60));
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(16, 47, 103, 14), 6, 6);
    // handle mounts
    p.setPen(QPen(QColor(0x40, 0x2A, 0x06), 1.0));
    p.setBrush(MetalGradient(Gold(), QPointF(0, 42), QPointF(0, 50)));
    p.drawRoundedRect(QRectF(43, 42, 13, 8), 2, 2);
    p.drawRoundedRect(QRectF(79, 42, 13, 8), 2, 2);
    // latches with keyholes
    for (double x : {26.0, 92.0}) {
        QRectF l(x, 56, 17, 14);
        p.setPen(QPen(QColor(0x40, 0x2A, 0x06), 1.2));
        p.setBrush(MetalGradient(Gold(), l.topLeft(), l.bottomLeft()));
        p.drawRoundedRect(l, 3, 3);
        p.setBrush(QColor(0x2A, 0x18, 0x02));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x + 8.5, 61.5), 1.8, 1.8);
        p.drawRect(QRectF(x + 7.8, 62, 1.4, 4));
    }
    // corner guards
    p.setPen(QPen(QColor(0x40, 0x2A, 0x06), 1.0));
    for (QPointF c : {QPointF(12, 108), QPointF(123, 108)}) {
        QPainterPath g;
        // s mirrors the guard: +1 for the left corner at x 12 and −1 for the right one at x 123,
        // so both triangles point inward.
        const double s = c.x() < 60 ? 1 : -1;
        g.moveTo(c);
        g.lineTo(c.x() + s * 13, c.y());
        g.quadTo(c.x() + s * 3, c.y() - 3, c.x(), c.y() - 13);
        g.closeSubpath();
        p.setBrush(MetalGradient(Gold(), QPointF(0, c.y() - 13), QPointF(0, c.y())));
        p.drawPath(g);
    }
    p.restore();
}

void PaintMoneysack(QPainter& p, const QRectF& box) {
    EnterCell(p, box);
    GroundShadow(p, {68, 114}, 56, 7);
    QPainterPath sack;
    sack.moveTo(57, 42);
    sack.cubicTo(40, 50, 16, 64, 18, 86);
    sack.cubicTo(20, 106, 44, 114, 68, 114);
    sack.cubicTo(92, 114, 116, 106, 118, 86);
    sack.cubicTo(120, 64, 96, 50, 79, 42);
    sack.closeSubpath();
    QPainterPath top;
    top.moveTo(58, 42);
    top.cubicTo(50, 34, 40, 26, 44, 18);
    top.cubicTo(50, 22, 56, 16, 62, 22);
    top.cubicTo(66, 14, 72, 14, 75, 22);
    top.cubicTo(80, 16, 88, 20, 93, 18);
    top.cubicTo(95, 28, 86, 36, 78, 42);
    top.closeSubpath();
    QRadialGradient burlap(QPointF(52, 70), 70);
    burlap.setColorAt(0, QColor(0xEE, 0xCF, 0x96));
    burlap.setColorAt(0.55, QColor(0xC0, 0x8E, 0x4E));
    burlap.setColorAt(1, QColor(0x6A, 0x44, 0x1C));
    p.setPen(kInkPen);
    p.setBrush(burlap);
    // The top is filled before the sack, so the sack's outline runs across the neck where the two
    // meet.
    p.drawPath(top);
    p.drawPath(sack);
    // weave texture
    p.save();
    // The hatching is clipped to the whole burlap outline, so the long diagonal lines show only on
    // the sack.
    p.setClipPath(sack.united(top));
    p.setPen(QPen(QColor(0x5A, 0x38, 0x10, 40), 1.0));
    for (int i = -140; i < 140; i += 5) p.drawLine(QPointF(i, 0), QPointF(i + 128, 128));
    for (int i = -140; i < 270; i += 5) p.drawLine(QPointF(i, 0), QPointF(i - 128, 128));
    p.restore();
    // dollar sign
    QRectF sign(38, 56, 60, 54);
    Lettering l;
    l.fill = QBrush(MetalGradient(Tinted(QColor(0x1F, 0x7A, 0x3C)), sign.topLeft(), sign.bottomLeft()));
    l.outline = QColor(0xF0, 0xC8, 0x50);
    l.outlineWidth = 2.2;
    l.shadow = QColor(0x3A, 0x20, 0x04, 140);
    l.shadowOffset = {1.5, 2};
    DrawText(p, "$", Serif(56, QFont::Black), sign, l);
    // rope
    QRectF rope(52, 36, 32, 10);
    p.setPen(QPen(QColor(0x2A, 0x18, 0x06), 1.5));
    QLinearGradient rg(rope.topLeft(), rope.bottomLeft());
    rg.setColorAt(0, QColor(0xE0, 0xB8, 0x70));
    rg.setColorAt(1, QColor(0x7A, 0x50, 0x1E));
    p.setBrush(rg);
    p.drawRoundedRect(rope, 5, 5);
    p.setPen(QPen(QColor(0x5A, 0x38, 0x10), 1.0));
    for (int i = 0; i < 7; ++i) p.drawLine(QPointF(55 + i * 4.2, 37), QPointF(58 + i * 4.2, 45));
    QPainterPath tail;
    tail.moveTo(80, 44);
    tail.cubicTo(88, 50, 86, 58, 92, 62);
    p.setPen(QPen(QColor(0x2A, 0x18, 0x06), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(QColor(0xC8, 0x9A, 0x58), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    // coins spilling at the foot
    DrawCoinStack(p, {22, 112}, 11, 3);
    DrawCoin(p, {110, 106}, 11, 0.8);
    DrawCoin(p, {96, 112}, 8, 1.0);
    p.restore();
}

void PaintCreditcard(QPainter& p, const QRectF& box) {
    EnterCell(p, box);
    GroundShadow(p, {68, 110}, 56, 6);
    // Draws one card centred at c and turned by angle. The inner save limits the sheen to the
    // card's rounded outline. A gold card shows only a dark stripe; a blue card shows the chip,
    // number and marks.
    auto card = [&](QPointF c, double angle, bool gold) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        QRectF r(-52, -33, 104, 66);
        p.setPen(QPen(QColor(0x08, 0x0C, 0x16), 2.0));
        QLinearGradient g(r.topLeft(), r.bottomRight());
        if (gold) {
            g.setColorAt(0, QColor(0xFF, 0xE8, 0x9A));
            g.setColorAt(0.5, QColor(0xC8, 0x92, 0x30));
            g.setColorAt(1, QColor(0x7A, 0x52, 0x10));
        } else {
            g.setColorAt(0, QColor(0x3A, 0x6E, 0xD8));
            g.setColorAt(0.45, QColor(0x12, 0x30, 0x78));
            g.setColorAt(1, QColor(0x06, 0x12, 0x36));
        }
        p.setBrush(g);
        p.drawRoundedRect(r, 7, 7);
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(r, 7, 7);
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        QPolygonF sheen;
        sheen << QPointF(-10, -40) << QPointF(20, -40) << QPointF(-20, 40) << QPointF(-50, 40);
        p.drawPolygon(sheen);
        p.restore();
        if (!gold) {
            // chip
            QRectF chip(-42, -14, 18, 14);
            p.setPen(QPen(QColor(0x5A, 0x3A, 0x06), 1.0));
            p.setBrush(MetalGradient(Gold(), chip.topLeft(), chip.bottomRight()));
            p.drawRoundedRect(chip, 2.5, 2.5);
            p.drawLine(QPointF(-42, -7), QPointF(-24, -7));
            p.drawLine(QPointF(-33, -14), QPointF(-33, 0));
            // number and name
            p.setFont(Sans(8.5, QFont::Bold));
            p.setPen(QColor(0xE8, 0xEE, 0xFA));
            p.drawText(QRectF(-44, 4, 92, 12), Qt::AlignLeft | Qt::AlignVCenter, "4512 8834 2210 0038");
            p.setFont(Sans(6.5, QFont::Bold));
            p.setPen(QColor(0xC8, 0xD4, 0xF0));
            p.drawText(QRectF(-44, 17, 60, 10), Qt::AlignLeft | Qt::AlignVCenter, "TRESMONT BANK");
            p.setFont(Sans(7.5, QFont::Black));
            p.setPen(QColor(0xFF, 0xE0, 0x80));
            p.drawText(QRectF(-8, -29, 56, 12), Qt::AlignRight | Qt::AlignVCenter, "PLATINUM");
            // network circles
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xE8, 0x20, 0x28, 230));
            p.drawEllipse(QPointF(30, 20), 8, 8);
            p.setBrush(QColor(0xF8, 0xA8, 0x10, 210));
            p.drawEllipse(QPointF(40, 20), 8, 8);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x20, 0x14, 0x04));
            p.drawRect(QRectF(-52, -22, 104, 11));
        }
        p.restore();
    };
    // The gold card is painted first, so the blue card lies on top of it.
    card({71, 52}, -18, true);  // its tilted corner ends inside the tile
    card({63, 72}, -7, false);
    Sparkle(p, {108, 40}, 9);
    p.restore();
}

void PaintPig(QPainter& p, const QRectF& box, double coinDrop) {
    EnterCell(p, box);
    GroundShadow(p, {68, 110}, 54, 6);
    const QColor pinkDark(0xA8, 0x3A, 0x5E);
    // legs
    p.setPen(kInkPen);
    for (QRectF leg : {QRectF(34, 88, 14, 20), QRectF(54, 92, 13, 17), QRectF(82, 92, 13, 17),
                       QRectF(100, 88, 14, 20)}) {
        QLinearGradient lg(leg.topLeft(), leg.topRight());
        lg.setColorAt(0, QColor(0xF2, 0x9A, 0xB4));
        lg.setColorAt(1, QColor(0xC0, 0x50, 0x78));
        p.setBrush(lg);
        p.drawRoundedRect(leg, 4, 4);
        p.setBrush(QColor(0x7A, 0x28, 0x44));
        p.drawRoundedRect(QRectF(leg.left(), leg.bottom() - 4, leg.width(), 4), 2, 2);
    }
    // tail
    QPainterPath tail;
    tail.moveTo(116, 66);
    tail.cubicTo(126, 62, 128, 52, 122, 52);
    tail.cubicTo(116, 52, 118, 60, 126, 58);
    p.setPen(QPen(QColor(0x10, 0x0C, 0x08), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setPen(QPen(QColor(0xE8, 0x80, 0xA0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    // body and head
    QPainterPath body, head;
    body.addEllipse(QPointF(72, 68), 46, 32);
    head.addEllipse(QPointF(36, 64), 25, 24);
    // Head and body are merged into one path, so the ink outline has no seam where they overlap.
    body = body.united(head);
    QRadialGradient pink(QPointF(56, 50), 80);
    pink.setColorAt(0, QColor(0xFF, 0xDE, 0xE8));
    pink.setColorAt(0.45, QColor(0xF4, 0x9C, 0xB8));
    pink.setColorAt(1, QColor(0xB4, 0x48, 0x6E));
    p.setPen(kInkPen);
    p.setBrush(pink);
    p.drawPath(body);
    // ear
    QPainterPath ear;
    ear.moveTo(34, 44);
    ear.quadTo(38, 26, 54, 30);
    ear.quadTo(52, 42, 46, 48);
    ear.closeSubpath();
    p.setBrush(QColor(0xE0, 0x78, 0x98));
    p.drawPath(ear);
    // snout
    QRadialGradient sn(QPointF(12, 66), 14);
    sn.setColorAt(0, QColor(0xFF, 0xB8, 0xCC));
    sn.setColorAt(1, QColor(0xD0, 0x60, 0x84));
    p.setBrush(sn);
    p.drawEllipse(QPointF(14, 70), 9, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(pinkDark);
    p.drawEllipse(QPointF(12, 66), 1.8, 3);
    p.drawEllipse(QPointF(12, 75), 1.8, 3);
    // eye
    p.setBrush(QColor(0x10, 0x08, 0x0A));
    p.drawEllipse(QPointF(32, 56), 3.6, 4.2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(31, 54.6), 1.2, 1.4);
    // cheek and gloss
    p.setBrush(QColor(0xFF, 0x70, 0x90, 70));
    p.drawEllipse(QPointF(36, 74), 7, 5);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(74, 46), 22, 7);
    // coin slot and the coin going in
    const double coinY = 24 + coinDrop * 14;
    p.save();
    p.setClipRect(QRectF(0, 0, 135, 41));
    DrawCoin(p, {74, coinY}, 12, 0.42);
    p.restore();
    p.setPen(QPen(QColor(0x50, 0x10, 0x28), 1.2));
    p.setBrush(QColor(0x40, 0x08, 0x1C));
    // The slot is drawn after the coin, so its dark lip covers the coin's clipped lower edge.
    p.drawRoundedRect(QRectF(62, 38, 24, 5), 2.5, 2.5);
    Sparkle(p, {96, 22}, 8);
    p.restore();
}

void PaintRank(QPainter& p, const QRectF& box, const QString& text, const QColor& enamel) {
    EnterCell(p, box);
    // Any text longer than one character is treated as the two-digit rank. It gets an 84-point
    // font with −8 spacing instead of 104.
    const bool ten = text.size() > 1;
    QFont f = Serif(ten ? 84 : 104, QFont::Black);
    if (ten) f.setLetterSpacing(QFont::AbsoluteSpacing, -8);
    QRectF area(6, 10, 123, 108);
    QPainterPath path = TextPath(text, f, area);
    if (ten) {
        // the wide "10" is squeezed a little so both digits stay bold
        QRectF b = path.boundingRect();
        QTransform t;
        t.translate(b.center().x(), b.center().y());
        // The x scale is min(1, 112 / width) about the centre. A 140-wide "10" becomes 0.8 of its
        // width, and anything 112 or narrower is unchanged.
        t.scale(std::min(1.0, 112.0 / b.width()), 1.0);
        t.translate(-b.center().x(), -b.center().y());
        path = t.map(path);
    }
    // Recomputed after the squeeze, so the gradients and highlight below match the final glyph
    // bounds.
    QRectF b = path.boundingRect();
    p.save();
    // shadow
    p.setPen(QPen(QColor(0, 0, 0, 150), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPath(path.translated(2.5, 3.5));
    // dark outline, gold rim
    p.setPen(QPen(QColor(0x18, 0x0E, 0x02), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QBrush(MetalGradient(Gold(), b.topLeft(), b.bottomLeft())), 6, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(0x3A, 0x22, 0x04), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // enamel face
    QLinearGradient eg(b.topLeft(), b.bottomLeft());
    eg.setColorAt(0, enamel.lighter(190));
    eg.setColorAt(0.42, enamel.lighter(118));
    eg.setColorAt(0.5, enamel);
    eg.setColorAt(1, enamel.darker(210));
    p.setPen(Qt::NoPen);
    p.setBrush(eg);
    p.drawPath(path);
    // glassy highlight over the upper part of the glyphs
    p.setClipPath(path);
    QLinearGradient hl(b.topLeft(), QPointF(b.left(), b.top() + b.height() * 0.48));
    hl.setColorAt(0, QColor(255, 255, 255, 150));
    hl.setColorAt(1, QColor(255, 255, 255, 10));
    p.setBrush(hl);
    p.drawRect(QRectF(b.left(), b.top(), b.width(), b.height() * 0.46));
    p.setPen(QPen(QColor(0, 0, 0, 90), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path.translated(0, -2));
    p.restore();
    Sparkle(p, {b.left() + 12, b.top() + 10}, 7);
    p.restore();
}

// Ten points at 36° steps, starting straight up at −90°, alternate between radius r and 0.42 r.
// For r 10 the points lie at 10 and 4.2.
static QPainterPath StarPath(QPointF c, double r) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 == 0 ? r : r * 0.42;
        QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * rr;
        if (i == 0) s.moveTo(pt);
        else s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

// starPhase turns the rays by 1.5° per step and drives the star twinkle. Glow adds a halo only
// when it is positive, and sweep moves a light band across the plaque.
void PaintWild(QPainter& p, const QRectF& box, double sweep, double glow, int starPhase) {
    EnterCell(p, box);
    // its own crimson stage with golden rays
    QRadialGradient stage(QPointF(67, 64), 95);
    stage.setColorAt(0, QColor(0x9A, 0x1A, 0x22));
    stage.setColorAt(0.6, QColor(0x4A, 0x06, 0x0E));
    stage.setColorAt(1, QColor(0x16, 0x02, 0x04));
    p.fillRect(QRectF(0, 0, 135, 128), stage);
    p.save();
    p.translate(67, 64);
    p.rotate(starPhase * 1.5);
    p.setPen(Qt::NoPen);
    // Sixteen rays at 22.5° make a full turn. Their alpha of 26 keeps them faint against the
    // stage.
    for (int i = 0; i < 16; ++i) {
        p.rotate(22.5);
        QPolygonF ray;
        ray << QPointF(0, 0) << QPointF(-7, -100) << QPointF(7, -100);
        p.setBrush(QColor(255, 200, 80, 26));
        p.drawPolygon(ray);
    }
    p.restore();
    if (glow > 0) Glow(p, {67, 64}, 80, QColor(255, 220, 120), glow * 0.8);
    // plaque
    QRectF plaque(8, 34, 119, 60);
    Plate(p, plaque, 12, Gold(), false, 4);
    QRectF inner = plaque.adjusted(6, 6, -6, -6);
    p.setPen(QPen(QColor(0x3A, 0x08, 0x08), 1.5));
    p.setBrush(MetalGradient(Tinted(QColor(0xB8, 0x10, 0x1E)), inner.topLeft(), inner.bottomLeft()));
    p.drawRoundedRect(inner, 7, 7);
    Lettering l = GoldLettering(inner, 2.2);
    l.shadowOffset = {1.5, 2};
    QFont f = Sans(40, QFont::Black);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    DrawText(p, "WILD", f, inner.adjusted(2, 1, -2, 0), l);
    // The band's centre is x = −30 + 190·sweep: −30 at sweep 0 and 160 at 1, so 0..1 carries it
    // across the plaque. Sweeps beyond −0.5..1.5 draw nothing.
    if (sweep > -0.5 && sweep < 1.5) {
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(plaque, 12, 12);
        p.setClipPath(clip);
        const double x = -30 + sweep * 190;
        QLinearGradient band(QPointF(x - 18, 0), QPointF(x + 18, 0));
        band.setColorAt(0, QColor(255, 255, 255, 0));
        band.setColorAt(0.5, QColor(255, 255, 255, 170));
        band.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        QPolygonF skew;
        // The quad leans left: its top spans x − 10..x + 30 and its bottom x − 50..x − 10, giving
        // a slanted glint.
        skew << QPointF(x - 10, 20) << QPointF(x + 30, 20) << QPointF(x - 10, 110) << QPointF(x - 50, 110);
        p.translate(0, 0);
        p.drawPolygon(skew);
        p.restore();
    }
    // stars above and below
    const QPointF starPos[] = {{28, 20}, {67, 16}, {106, 20}, {28, 108}, {67, 112}, {106, 108}};
    for (int i = 0; i < 6; ++i) {
        // tw ranges from 0.5 to 1.0, and the phase step of 1.7 per star keeps the six out of step.
        // Stars 1 and 4, the middle ones, use radius 11 instead of 8.
        const double tw = 0.75 + 0.25 * std::sin((starPhase * 0.35) + i * 1.7);
        const double r = (i == 1 || i == 4 ? 11 : 8) * tw;
        QPainterPath s = StarPath(starPos[i], r);
        p.setPen(QPen(QColor(0x3A, 0x22, 0x02), 1.5));
        p.setBrush(MetalGradient(Gold(), starPos[i] - QPointF(0, r), starPos[i] + QPointF(0, r)));
        p.drawPath(s);
    }
    p.restore();
}

void PaintScatter(QPainter& p, const QRectF& box, double squeeze, double rayDeg, double glow) {
    EnterCell(p, box);
    QRadialGradient stage(QPointF(67, 60), 95);
    stage.setColorAt(0, QColor(0x2A, 0x9A, 0x58));
    stage.setColorAt(0.55, QColor(0x0C, 0x4A, 0x28));
    stage.setColorAt(1, QColor(0x03, 0x18, 0x0C));
    p.fillRect(QRectF(0, 0, 135, 128), stage);
    p.save();
    p.translate(67, 58);
    p.rotate(rayDeg);
    p.setPen(Qt::NoPen);
    // Twelve rays at 30° make a full turn. rayDeg rotates the whole fan, so callers can spin it by
    // frame.
    for (int i = 0; i < 12; ++i) {
        p.rotate(30);
        QPolygonF ray;
        ray << QPointF(0, 0) << QPointF(-12, -100) << QPointF(12, -100);
        p.setBrush(QColor(255, 240, 150, 34));
        p.drawPolygon(ray);
    }
    p.restore();
    // The glow strength runs from 0.55 at glow 0 to 1.0 at glow 1, so the coin always has some
    // halo.
    Glow(p, {67, 58}, 62, QColor(255, 230, 120), 0.55 + glow * 0.45);
    DrawCoin(p, {67, 56}, 42, squeeze);
    // ribbon
    QPainterPath ribbon;
    // The ribbon ends are notched: points inset to x 119 and x 16 at mid-height cut a V into each
    // end.
    ribbon.moveTo(10, 98);
    ribbon.lineTo(125, 98);
    ribbon.lineTo(119, 108);
    ribbon.lineTo(125, 118);
    ribbon.lineTo(10, 118);
    ribbon.lineTo(16, 108);
    ribbon.closeSubpath();
    p.setPen(QPen(QColor(0x30, 0x04, 0x06), 1.6));
    p.setBrush(MetalGradient(Tinted(QColor(0xC0, 0x14, 0x20)), QPointF(0, 98), QPointF(0, 118)));
    p.drawPath(ribbon);
    Lettering l = GoldLettering(QRectF(10, 98, 115, 20), 1.4);
    l.shadowOffset = {1, 1};
    DrawText(p, "SCATTER", Sans(15, QFont::Black), QRectF(16, 99, 103, 19), l);
    p.restore();
}

// open 0 is shut and 1 is swung 100° about the left hinge. dialDeg turns the dial, and the handle
// turns at half that rate. golden picks gold and brass instead of steel.
void PaintSafe(QPainter& p, const QRectF& box, bool golden, double open, double dialDeg, double glow) {
    EnterCell(p, box);
    const Metal body = golden ? Gold() : Steel();
    const Metal trim = golden ? Brass() : DarkSteel();
    GroundShadow(p, {68, 118}, 54, 6);
    // feet
    p.setPen(kInkPen);
    p.setBrush(MetalGradient(trim, QPointF(0, 108), QPointF(0, 118)));
    p.drawRect(QRectF(24, 108, 14, 9));
    p.drawRect(QRectF(97, 108, 14, 9));
    // cabinet
    QRectF cab(16, 10, 103, 100);
    p.setBrush(MetalGradient(body, cab.topLeft(), cab.bottomRight()));
    p.drawRoundedRect(cab, 8, 8);
    QRectF hole(26, 20, 83, 80);
    // interior (visible when the door opens)
    p.setBrush(QColor(0x14, 0x0C, 0x04));
    p.drawRoundedRect(hole, 4, 4);
    if (open > 0.0) {
        p.save();
        p.setClipRect(hole);
        Glow(p, hole.center(), 60, QColor(255, 210, 90), 0.4 + 0.6 * open + glow * 0.3);
        DrawGoldBar(p, {52, 88}, 30, 16);
        DrawGoldBar(p, {84, 88}, 30, 16);
        DrawGoldBar(p, {68, 74}, 30, 16);
        DrawCoinStack(p, {44, 60}, 9, 3);
        DrawCoinStack(p, {92, 62}, 9, 4);
        Sparkle(p, {60, 44}, 9 * open);
        Sparkle(p, {94, 40}, 6 * open);
        p.restore();
    }
    // the door, hinged on the left edge: its width shrinks with cos of the swing
    const double angle = open * 100.0 * M_PI / 180.0;
    const double w = hole.width() * std::cos(angle);
    const double depth = 10.0 * std::sin(angle);
    // At open 0.999 and above the door is left out, so a fully open safe shows only the interior.
    if (open < 0.999) {
        // A negative w places the rectangle left of the hinge with width |w|. The front flag then
        // shows the door's back face in the trim metal.
        QRectF door(hole.left() + std::min(0.0, w), hole.top() - 2, std::abs(w), hole.height() + 4);
        const bool front = w >= 0;
        // The thickness edge is drawn only once depth exceeds 0.5, that is, past about 2.9° of
        // swing.
        if (depth > 0.5) {
            // door thickness edge
            QPolygonF edge;
            const double x = front ? door.right() : door.left();
            edge << QPointF(x, door.top()) << QPointF(x - depth * 0.6, door.top() - depth * 0.4)
                 << QPointF(x - depth * 0.6, door.bottom() + depth * 0.4) << QPointF(x, door.bottom());
            p.setPen(kInkPen);
            p.setBrush(MetalGradient(trim, QPointF(0, door.top()), QPointF(0, door.bottom())));
            p.drawPolygon(edge);
        }
        p.setPen(kInkPen);
        p.setBrush(MetalGradient(front ? body : trim, door.topLeft(), door.bottomRight()));
        QPolygonF face;
        // Raising the top and lowering the bottom of the far edge by 0.4·depth fakes perspective
        // on the swinging face.
        const double skew = depth * 0.4;
        face << QPointF(door.left(), door.top() - (front ? 0 : skew))
             << QPointF(door.right(), door.top() - (front ? skew : 0))
             << QPointF(door.right(), door.bottom() + (front ? skew : 0))
             << QPointF(door.left(), door.bottom() + (front ? 0 : skew));
        p.drawPolygon(face);
        // The panel, dial and handle are drawn only on the front face, and only while the door is
        // wider than 12 units.
        if (front && door.width() > 12) {
            p.save();
            // These three steps map x from the hole's span onto the door's current span: x' =
            // door.left + (x − hole.left)·door.width / hole.width. The fittings squeeze with the
            // swing, while y stays unchanged.
            p.translate(door.left(), 0);
            p.scale(door.width() / hole.width(), 1.0);
            p.translate(-hole.left(), 0);
            // inset panel, dial and handle
            p.setPen(QPen(QColor(0, 0, 0, 90), 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(hole.adjusted(6, 6, -6, -6), 4, 4);
            const QPointF dc(hole.left() + 32, hole.center().y());
            p.setPen(kInkPen);
            p.setBrush(MetalGradient(trim, dc - QPointF(0, 18), dc + QPointF(0, 18)));
            p.drawEllipse(dc, 18, 18);
            p.setBrush(MetalGradient(DarkSteel(), dc - QPointF(0, 13), dc + QPointF(0, 13)));
            p.drawEllipse(dc, 13.5, 13.5);
            p.save();
            p.translate(dc);
            p.rotate(dialDeg);
            p.setPen(QPen(QColor(255, 255, 255, 210), 1.2));
            // Twenty ticks sit 18° apart. Every fifth starts at −7.5 instead of −10, so it is
            // longer.
            for (int i = 0; i < 20; ++i) {
                p.rotate(18);
                p.drawLine(QPointF(0, i % 5 == 0 ? -7.5 : -10), QPointF(0, -13));
            }
            p.restore();
            Bolt(p, dc, 4.5, body);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xE0, 0x20, 0x20));
            QPolygonF mark;
            mark << dc + QPointF(-3, -22) << dc + QPointF(3, -22) << dc + QPointF(0, -18);
            p.drawPolygon(mark);
            const QPointF hc(hole.right() - 20, hole.center().y());
            p.save();
            p.translate(hc);
            p.rotate(dialDeg * 0.5);
            // Three bars 60° apart, each running through the centre, give six spokes.
            for (int i = 0; i < 3; ++i) {
                p.rotate(60);
                p.setPen(QPen(QColor(0x10, 0x0C, 0x08), 6, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(0, -14), QPointF(0, 14));
                p.setPen(QPen(MetalGradient(trim, QPointF(0, -14), QPointF(0, 14)), 3.5, Qt::SolidLine,
                              Qt::RoundCap));
                p.drawLine(QPointF(0, -14), QPointF(0, 14));
            }
            p.restore();
            Bolt(p, hc, 4, body);
            p.restore();
        }
    }
    // hinges
    p.setPen(kInkPen);
    p.setBrush(MetalGradient(trim, QPointF(18, 0), QPointF(26, 0)));
    p.drawRoundedRect(QRectF(19, 30, 7, 14), 2, 2);
    p.drawRoundedRect(QRectF(19, 76, 7, 14), 2, 2);
    // corner bolts of the cabinet
    for (QPointF c : {QPointF(21, 15), QPointF(114, 15), QPointF(21, 105), QPointF(114, 105)})
        Bolt(p, c, 2.2, trim);
    if (glow > 0) Glow(p, {67, 60}, 70, QColor(255, 240, 170), glow * 0.5);
    p.restore();
}

void PaintDiamondWild(QPainter& p, const QRectF& box, double turn, bool onTile) {
    EnterCell(p, box);
    // Off the tile (onTile false), only the gem, its glow and its sparkles are drawn, with no
    // background stage or ribbon.
    if (onTile) {
        QRadialGradient stage(QPointF(67, 56), 95);
        stage.setColorAt(0, QColor(0x3A, 0x5E, 0xB8));
        stage.setColorAt(0.55, QColor(0x16, 0x22, 0x5A));
        stage.setColorAt(1, QColor(0x06, 0x08, 0x1E));
        p.fillRect(QRectF(0, 0, 135, 128), stage);
    }
    Glow(p, {67, 52}, 64, QColor(170, 230, 255), 0.6);
    // brilliant cut: table, crown and pavilion facets
    const QPointF tl(38, 24), tr(97, 24), l(16, 46), r(119, 46), tip(67, 104);
    const QPointF tml(52, 24), tmr(82, 24);
    QPolygonF outline;
    outline << tl << tr << r << tip << l;
    p.setPen(QPen(QColor(0x06, 0x10, 0x30), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x9A, 0xD8, 0xFF));
    // The outline is filled first as a base under the facets, then stroked again later so the
    // facet edges don't cover it.
    p.drawPolygon(outline);
    struct Facet {
        QPolygonF poly;
        double base;
    };
    const QPointF gl(40, 46), gm(67, 46), gr(94, 46);
    std::vector<Facet> facets = {
        {QPolygonF({tl, tml, gl, l}), 0.55},   {QPolygonF({tml, tmr, gm, gl}), 0.95},
        {QPolygonF({tmr, gr, gm}), 0.75},      {QPolygonF({tmr, tr, r, gr}), 0.45},
        {QPolygonF({l, gl, tip}), 0.35},       {QPolygonF({gl, gm, tip}), 0.7},
        {QPolygonF({gm, gr, tip}), 0.5},       {QPolygonF({gr, r, tip}), 0.25},
    };
    for (size_t i = 0; i < facets.size(); ++i) {
        // Each facet's brightness swings by ±0.35 over one cycle of turn from 0 to 1, out of phase
        // by 1.3 per facet. Example: base 0.95 at a sine peak gives 1.3, clamped to 1, for
        // saturation 0.15 and value 1.0.
        double v = facets[i].base + 0.35 * std::sin(turn * 2 * M_PI + i * 1.3);
        v = std::clamp(v, 0.05, 1.0);
        QColor c = QColor::fromHsvF(0.55 + 0.03 * std::sin(i + turn * 6.28), 0.55 - 0.4 * v, 0.55 + 0.45 * v);
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
        p.setBrush(c);
        p.drawPolygon(facets[i].poly);
    }
    p.setPen(QPen(QColor(0x06, 0x10, 0x30), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
    const double a = turn * 2 * M_PI;
    Sparkle(p, QPointF(44 + 10 * std::cos(a), 30 + 4 * std::sin(a)), 10 + 4 * std::sin(a * 2));
    Sparkle(p, QPointF(96, 56 + 8 * std::sin(a + 1)), 7 + 3 * std::cos(a * 3));
    // Restores before the early return, so the painter state stays balanced on this path too.
    if (!onTile) {
        p.restore();
        return;
    }
    // ribbon
    QRectF rib(14, 100, 107, 22);
    Plate(p, rib, 8, Gold(), false, 2);
    Lettering lw = ColorLettering(rib, QColor(0xC0, 0x10, 0x20), 1.4);
    lw.shadowOffset = {1, 1};
    DrawText(p, "WILD", Sans(17, QFont::Black), rib.adjusted(0, 1, 0, 0), lw);
    p.restore();
}

void PaintSymbolCell(QPainter& p, const QRectF& box, const QString& item, int variant) {
    p.save();
    // IntersectClip keeps any clip the caller already set and narrows it to the box. Parts drawn
    // past the cell, such as banknotes or rays, are cut at its edge.
    p.setClipRect(box, Qt::IntersectClip);
    PaintSymbolUnclipped(p, box, item, variant);
    p.restore();
}

static void PaintSymbolUnclipped(QPainter& p, const QRectF& box, const QString& item, int variant) {
    // Names are compared in lower case, so the manifest's capitalisation does not matter. An
    // unknown name gets only the ReelCell background.
    const QString n = item.toLower();
    if (n == "wildcard") {
        // The wild and scatter paint their own full-cell stage, so they skip ReelCell. Variant 1
        // of the wild adds a 3-wide gold frame inset 1.5 from the box.
        PaintWild(p, box);
        if (variant == 1) {
            p.save();
            p.setPen(QPen(QColor(0xFF, 0xD8, 0x60), 3));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box.adjusted(1.5, 1.5, -1.5, -1.5));
            p.restore();
        }
        return;
    }
    if (n == "scatter") {
        PaintScatter(p, box);
        return;
    }
    // For every other symbol the ReelCell background goes down first, with the variant passed on
    // to it, and the symbol is drawn over it. The safes are drawn shut with the dial at 0°.
    ReelCell(p, box, variant);
    if (n == "armoured car") PaintArmouredCar(p, box);
    else if (n == "camera") PaintCamera(p, box);
    else if (n == "briefcase") PaintBriefcase(p, box);
    else if (n == "moneysack") PaintMoneysack(p, box);
    else if (n == "creditcard") PaintCreditcard(p, box);
    else if (n == "pig") PaintPig(p, box);
    else if (n == "ace") PaintRank(p, box, "A", QColor(0xC4, 0x12, 0x24));
    else if (n == "king") PaintRank(p, box, "K", QColor(0x1E, 0x4C, 0xC8));
    else if (n == "queen") PaintRank(p, box, "Q", QColor(0x8A, 0x2A, 0xB8));
    else if (n == "jack") PaintRank(p, box, "J", QColor(0x14, 0x8A, 0x42));
    else if (n == "ten") PaintRank(p, box, "10", QColor(0xE0, 0x6A, 0x10));
    else if (n == "goldensafe") PaintSafe(p, box, true, 0.0, 0.0);
    else if (n == "cvsafe") PaintSafe(p, box, false, 0.0, 0.0);
    else if (n == "wildcarddiamond") PaintDiamondWild(p, box);
}

}  // namespace tresmont::art
