// Animated reel items: the scatter coin, the wild plaque, the diamond wild, the golden
// and vault safes, the armoured-car animations, the jackpot additions, the golden-safe
// bonus tiles and the linked-jackpot board pieces. Pattern 0 of every animation is the
// still symbol; the frames after it are played in order over the cell.

#include "assets/gen/art_kit.h"
#include "assets/gen/art_registry.h"
#include "assets/gen/symbol_art.h"

#include <QtMath>

#include <cmath>
#include <functional>

namespace tresmont::art {

namespace {

const QRectF kCell(0, 0, kCellW, kCellH);

// Each frame gets its own black image and a fresh painter, so no pen, brush or transform carries
// over between frames; Sheet then arranges the count frames with cols per row.
QImage Frames(int count, int cols, const std::function<void(QPainter&, int)>& paint) {
    std::vector<QImage> frames;
    frames.reserve(count);
    for (int k = 0; k < count; ++k) {
        QImage f = NewImage(kCellW, kCellH, Qt::black);
        QPainter p(&f);
        Prepare(p);
        paint(p, k);
        frames.push_back(f);
    }
    return Sheet(frames, cols);
}

// Smoothstep on t clamped to 0..1: slow at both ends and 0.5 at the middle; t = 0.25 gives
// 0.15625.
double Ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Back-out easing: overshoots a little before settling, for things that pop in.
double Pop(double t) {
    t = std::clamp(t, 0.0, 1.0);
    // With s = 1.70158 the curve rises past 1 to about 1.088 at t = 0.5 and ends at exactly 1 at t
    // = 1; t = 0 gives 0.
    const double s = 1.70158;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

// Rays are thin triangles from the centre, 9 % of r wide on each side; the rotation comes before
// each ray, so the first lies at turnDeg plus one ray spacing.
void Burst(QPainter& p, QPointF c, double r, double turnDeg, const QColor& color, int rays = 16) {
    p.save();
    p.translate(c);
    p.rotate(turnDeg);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < rays; ++i) {
        p.rotate(360.0 / rays);
        QPolygonF ray;
        ray << QPointF(0, 0) << QPointF(-r * 0.09, -r) << QPointF(r * 0.09, -r);
        p.setBrush(color);
        p.drawPolygon(ray);
    }
    p.restore();
}

// A plaque with up to two lines of lettering, scaled about the cell centre.
void Plaque(QPainter& p, double scale, double squeeze, const Metal& face, const QString& top,
            const QString& big, const QColor& bigColor, double sweep = -1.0) {
    p.save();
    p.translate(67.5, 64);
    // squeeze narrows only the x axis, for the flip-in of BonusSheet; the 0.02 floor keeps a
    // squeeze of 0 from collapsing the transform to zero width.
    p.scale(scale * std::max(0.02, squeeze), scale);
    QRectF r(-60, -40, 120, 80);
    Plate(p, r, 12, face, false, 4);
    QRectF inner = r.adjusted(6, 6, -6, -6);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.2));
    p.setBrush(MetalGradient(Tinted(QColor(0x14, 0x1C, 0x2C)), inner.topLeft(), inner.bottomLeft()));
    p.drawRoundedRect(inner, 7, 7);
    if (!top.isEmpty()) {
        DrawText(p, top, Sans(13, QFont::Black), QRectF(inner.left(), inner.top() + 2, inner.width(), 16),
                 GoldLettering(inner, 1.2));
    }
    // With a top line the big text uses the box below its 18-pixel band; without one it fills the
    // inner panel.
    QRectF bigBox = top.isEmpty() ? inner.adjusted(4, 2, -4, -2)
                                  : QRectF(inner.left() + 3, inner.top() + 18, inner.width() - 6, inner.height() - 20);
    // Text over six characters uses the smaller size: "+10,000" and "+1 MILLION" get 22, "+5" and
    // "x2" get 30.
    QFont f = Sans(big.size() > 6 ? 22 : 30, QFont::Black);
    QPainterPath path = TextPath(big, f, bigBox);
    const QRectF b = path.boundingRect();
    // Text still too wide is squeezed horizontally about the box centre, leaving its height alone.
    if (b.width() > bigBox.width()) {
        QTransform t;
        t.translate(bigBox.center().x(), 0);
        t.scale(bigBox.width() / b.width(), 1.0);
        t.translate(-bigBox.center().x(), 0);
        path = t.map(path);
    }
    Lettering l = ColorLettering(bigBox, bigColor, 2.0);
    l.shadowOffset = {1.5, 2};
    DrawLettering(p, path, l);
    // The default -1 turns the glint off. The band's centre runs from x = -90 at sweep 0 to 90 at
    // sweep 1, both outside the 120-wide plate; the clip keeps it inside the rounded plate.
    if (sweep > -0.5 && sweep < 1.5) {
        QPainterPath clip;
        clip.addRoundedRect(r, 12, 12);
        p.setClipPath(clip);
        const double x = -90 + sweep * 180;
        QLinearGradient band(QPointF(x - 16, 0), QPointF(x + 16, 0));
        band.setColorAt(0, QColor(255, 255, 255, 0));
        band.setColorAt(0.5, QColor(255, 255, 255, 150));
        band.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        QPolygonF skew;
        skew << QPointF(x, -45) << QPointF(x + 34, -45) << QPointF(x, 45) << QPointF(x - 34, 45);
        p.drawPolygon(skew);
    }
    p.restore();
}

QImage ScatterSheet() {
    // Frame 0 is the resting coin; frames 1 to 49 map to t from 0 to 1, over which the coin turns
    // twice and its glow swings through three cycles.
    return Frames(50, 10, [](QPainter& p, int k) {
        if (k == 0) {
            PaintScatter(p, kCell);
            return;
        }
        const double t = (k - 1) / 49.0;
        const double angle = t * 4 * M_PI;  // two full turns of the coin
        const double glow = 0.5 + 0.5 * std::sin(t * 2 * M_PI * 3);
        PaintScatter(p, kCell, std::cos(angle), t * 90.0, glow);
        // Sparkles fall on frames 3, 10, 17 and every 7th after, and on frames 5, 14, 23 and every
        // 9th after.
        if (k % 7 == 3) Sparkle(p, {100, 26}, 10);
        if (k % 9 == 5) Sparkle(p, {30, 40}, 8);
    });
}

QImage WildSheet() {
    return Frames(60, 10, [](QPainter& p, int k) {
        if (k == 0) {
            PaintWild(p, kCell);
            return;
        }
        // The glint crosses during frames 1 to 24 (sweep 0 to 1) and is off afterwards; the glow
        // starts at 0 on frame 1 and rises and falls twice over the sheet.
        const double sweep = k <= 24 ? (k - 1) / 23.0 : -1.0;
        const double glow = 0.5 - 0.5 * std::cos((k - 1) / 59.0 * 2 * M_PI * 2);
        PaintWild(p, kCell, sweep, glow, k);
    });
}

QImage DiamondSheet() {
    return Frames(36, 9, [](QPainter& p, int k) { PaintDiamondWild(p, kCell, k / 36.0); });
}

QImage GoldenSafeSheet() {
    return Frames(44, 11, [](QPainter& p, int k) {
        ReelCell(p, kCell, 1);
        double dial = 0, open = 0, glow = 0;
        // Frames 0 to 10 turn the dial, 11 to 30 open the door, 31 to 43 hold it open and pulse
        // the glow; later stages keep frame 10's angle, 360 * 12/22 or about 196 degrees, so the
        // dial does not jump.
        if (k <= 10) {
            dial = k * 36.0 * (1.0 - k / 22.0);
        } else if (k <= 30) {
            dial = 10 * 36.0 * (1.0 - 10 / 22.0);
            open = Ease((k - 10) / 20.0);
        } else {
            dial = 10 * 36.0 * (1.0 - 10 / 22.0);
            open = 1.0;
            glow = 0.5 + 0.5 * std::sin((k - 30) / 13.0 * M_PI);
        }
        // The burst joins at frame 20 and its alpha follows the door's opening, up to 30.
        if (k >= 20) Burst(p, {67, 60}, 90, k * 4.0, QColor(255, 220, 120, static_cast<int>(30 * open)));
        PaintSafe(p, kCell, true, open, dial, glow);
    });
}

QImage VaultSafeSheet() {
    return Frames(50, 10, [](QPainter& p, int k) {
        ReelCell(p, kCell, 0);
        // Frame 0 is the closed safe with a faint steady glow; the animated frames pulse the glow
        // three times over the sheet.
        if (k == 0) {
            PaintSafe(p, kCell, false, 0, 0);
            Glow(p, {67, 60}, 48, QColor(80, 255, 140), 0.25);
            return;
        }
        const double pulse = 0.5 + 0.5 * std::sin(k / 49.0 * 2 * M_PI * 3);
        Glow(p, {67, 60}, 70, QColor(80, 255, 140), 0.25 + 0.5 * pulse);
        double dial = 0, open = 0;
        // The dial turns 24 degrees a frame up to 480 at frame 20; the door then opens to 0.55 by
        // frame 36 and closes again, reaching 0 at frame 49.
        if (k <= 20) dial = k * 24.0;
        else dial = 20 * 24.0;
        if (k > 20 && k <= 36) open = 0.55 * Ease((k - 20) / 16.0);
        else if (k > 36) open = 0.55 * (1.0 - Ease((k - 36) / 13.0));
        PaintSafe(p, kCell, false, open, dial, pulse * 0.5);
        if (k > 24 && k < 44) Sparkle(p, {40 + (k % 5) * 12.0, 30 + (k % 3) * 10.0}, 8);
    });
}

QImage CarSheet() {
    return Frames(50, 10, [](QPainter& p, int k) {
        ReelCell(p, kCell, 0);
        // road with moving lane marks
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1C, 0x20, 0x28));
        p.drawRect(QRectF(0, 104, 135, 24));
        p.setBrush(QColor(0xE8, 0xC0, 0x40));
        // Lane marks move 7 pixels a frame and wrap every 40, the mark spacing; starting at -40 +
        // shift keeps the road covered as they move.
        const double shift = std::fmod(k * 7.0, 40.0);
        for (double x = -40 + shift; x < 140; x += 40) p.drawRect(QRectF(x, 116, 20, 3));
        // a red-gold aura that pulses, and the beacon's turning beam
        const double pulse = 0.5 + 0.5 * std::sin(k * 0.5);
        Glow(p, {68, 60}, 72, QColor(0xFF, 0x50, 0x20), 0.35 + 0.3 * pulse);
        Glow(p, {68, 60}, 48, QColor(0xFF, 0xD0, 0x40), 0.25 + 0.25 * pulse);
        const double bounce = k == 0 ? 0.0 : 1.2 * std::sin(k * 1.3);
        PaintArmouredCar(p, kCell, k * -24.0, bounce, true);
        const double beam = k * 0.45;
        p.save();
        p.setPen(Qt::NoPen);
        QRadialGradient ray(QPointF(84, 20 + bounce), 40);
        ray.setColorAt(0, QColor(255, 200, 80, 150));
        ray.setColorAt(1, QColor(255, 160, 40, 0));
        p.setBrush(ray);
        // The beam angle k * 0.45 is in radians; 57.3 turns it into degrees and Qt pie angles are
        // sixteenths of a degree, giving a 30-degree slice that turns with k.
        p.drawPie(QRectF(44, -20 + bounce, 80, 80), static_cast<int>(std::fmod(beam * 57.3, 360.0) * 16), 30 * 16);
        p.restore();
        if (k > 0) {
            // speed lines and exhaust puffs
            p.setPen(QPen(QColor(255, 255, 255, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 3; ++i) {
                const double y = 40 + i * 16;
                const double x = 126 + std::fmod(k * 5.0 + i * 9, 14.0);
                p.drawLine(QPointF(x, y), QPointF(x + 8, y));
            }
            const double puff = std::fmod(k * 0.25, 1.0);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 200, 210, static_cast<int>(120 * (1 - puff))));
            p.drawEllipse(QPointF(128 + puff * 6, 96 - puff * 8), 3 + puff * 5, 3 + puff * 5);
            // The glow at (6, 67) blinks in six-frame blocks: on for frames 1 to 5, off for 6 to
            // 11, on for 12 to 17, and so on.
            if ((k / 6) % 2 == 0) Glow(p, {6, 67}, 22, QColor(255, 240, 160), 0.8);
        }
    });
}

struct AddDef {
    const char* name;
    const char* amount;
    QColor color;
};

QImage JackpotAddSheet(const QString& amount, const QColor& color, bool play) {
    return Frames(14, 7, [amount, color, play](QPainter& p, int k) {
        ReelCell(p, kCell, 0);
        p.setOpacity(0.55);
        PaintArmouredCar(p, kCell, 0, 0, true);
        p.setOpacity(1.0);
        // The darkening veil grows by 15 alpha a frame from 30 and stops at 150 from frame 8 on.
        p.fillRect(kCell, QColor(0, 0, 0, std::min(150, 30 + k * 15)));
        Burst(p, {67.5, 64}, 100, k * 6.0, QColor(255, 220, 120, 40));
        // Frames 0 to 6 pop the plaque in from 0.2 to 1.05 (0.2 + 0.85 * Pop(1)); from frame 7 it
        // wobbles within 3 % of full size while the glint crosses during frames 7 to 13.
        const double scale = k < 7 ? 0.2 + 0.85 * Pop(k / 6.0) : 1.0 + 0.03 * std::sin((k - 7) * 1.1);
        const double sweep = k >= 7 ? (k - 7) / 6.0 : -1.0;
        Plaque(p, scale, 1.0, Gold(), play ? "PLAY THE" : "JACKPOT", amount, color, sweep);
        if (k >= 8) {
            Sparkle(p, {22 + (k % 3) * 40.0, 24}, 9);
            Sparkle(p, {110 - (k % 2) * 30.0, 106}, 7);
        }
    });
}

struct BonusDef {
    const char* name;
    const char* top;
    const char* big;
    QColor color;
};

QImage BonusSheet(const BonusDef& d) {
    return Frames(6, 6, [d](QPainter& p, int k) {
        ReelCell(p, kCell, 1);
        Glow(p, {67.5, 64}, 70 + k * 6, QColor(255, 220, 120), 0.4 + k * 0.1);
        Burst(p, {67.5, 64}, 100, k * 9.0, QColor(255, 240, 170, 50));
        // the tile flips into view and settles
        const double t = k / 5.0;
        // The tile turns from edge-on to face-on: squeeze is cos((1 - t) * pi / 2), about 0.31 on
        // frame 1 and 1 on frame 5; frame 0 is practically zero, so the floor in Plaque decides
        // its width.
        const double squeeze = std::abs(std::cos((1.0 - t) * M_PI * 0.5 * 1.0)) * (k == 0 ? 0.1 : 1.0);
        const double scale = 0.45 + 0.55 * Pop(t);
        // This one item paints the wild symbol instead of a plaque, so its top, big and colour
        // entries go unused; the EXTRA WILD ribbon shows from frame 3.
        if (QString(d.name) == "CVBonus-Wildcard") {
            p.save();
            p.translate(67.5, 64);
            p.scale(scale * std::max(0.05, squeeze), scale);
            p.translate(-67.5, -64);
            QRectF box(10, 6, 115, 100);
            PaintWild(p, box, -1, 0.3, k);
            p.restore();
            if (k >= 3) {
                QRectF rib(8, 102, 119, 22);
                Plate(p, rib, 8, Gold(), false, 2);
                DrawText(p, "EXTRA WILD", Sans(15, QFont::Black), rib, ColorLettering(rib, QColor(0xC0, 0x10, 0x20), 1.2));
            }
            return;
        }
        // The glint crosses the plaque as it settles; the last frame, which stays on the
        // reel while the bonus is paid, shows the prize clean.
        Plaque(p, scale, squeeze, Gold(), d.top, d.big, d.color, k == 4 ? 0.55 : -1.0);
        if (k == 5) {
            Sparkle(p, {18, 18}, 9);
            Sparkle(p, {118, 110}, 9);
        }
    });
}

QImage PeelSheet() {
    return Frames(8, 8, [](QPainter& p, int k) {
        // revealed floor
        ReelCell(p, kCell, 0);
        p.fillRect(kCell, QColor(0, 0, 0, 120));
        const double t = k / 7.0;
        // the cover: a steel plate peeled from the bottom-right corner
        const double fold = 1.0 - t;  // fraction of the diagonal still covered
        // d measures along x + y from the top-left corner: the cover is where x + y < d. Frame 0
        // has d = width + height, the whole cell; frame 7 has d = 0 and draws no cover.
        const double d = (kCellW + kCellH) * fold;
        QPolygonF cover;
        cover << QPointF(0, 0);
        // The polygon has five corners when d reaches both width and height, fewer once the cut
        // passes a corner, three when d is below both.
        if (d >= kCellW) cover << QPointF(kCellW, 0) << QPointF(kCellW, std::min<double>(kCellH, d - kCellW));
        else cover << QPointF(d, 0);
        if (d >= kCellH) cover << QPointF(std::min<double>(kCellW, d - kCellH), kCellH) << QPointF(0, kCellH);
        else cover << QPointF(0, d);
        if (k < 7) {
            p.save();
            QPainterPath clip;
            clip.addPolygon(cover);
            p.setClipPath(clip);
            Brushed(p, kCell, QColor(0x8E, 0x9B, 0xAA), 77, 1.5);
            QLinearGradient sh(QPointF(0, 0), QPointF(kCellW, kCellH));
            sh.setColorAt(0, QColor(255, 255, 255, 70));
            sh.setColorAt(1, QColor(0, 0, 0, 90));
            p.fillRect(kCell, sh);
            BoltFrame(p, kCell, 8, 3, 3, Steel());
            DrawText(p, "?", Serif(70, QFont::Black), kCell, GoldLettering(kCell, 2.5));
            p.restore();
            // the curled flap
            if (k > 0) {
                QPolygonF flap;
                // The flap uses points 2 and 3 of a five-corner cover, points 1 and 2 otherwise; n
                // is that edge's normal, so the tip sits 18 + 12t pixels off its middle, about 20
                // at frame 1 and 28 at frame 6.
                const QPointF a = cover[cover.size() > 4 ? 2 : 1];
                const QPointF b = cover[cover.size() > 4 ? 3 : 2];
                const QPointF mid = (a + b) / 2;
                const QPointF n(-(b.y() - a.y()), b.x() - a.x());
                const double len = std::hypot(n.x(), n.y());
                const QPointF tip = mid - n / len * (18 + 12 * t);
                flap << a << b << tip;
                QLinearGradient fg(mid, tip);
                fg.setColorAt(0, QColor(0xD8, 0xDE, 0xE6));
                fg.setColorAt(1, QColor(0x6A, 0x74, 0x80));
                p.setPen(QPen(QColor(0x20, 0x24, 0x2A), 1.2));
                p.setBrush(fg);
                p.drawPolygon(flap);
            }
        }
    });
}

QImage JackpotsSelectedSheet() {
    struct Level {
        const char* name;
        QColor color;
        Metal metal;
    };
    // Four frames in one column, in this order: MINOR, MAJOR, MAXI, MEGA.
    const Level levels[] = {{"MINOR", QColor(0x20, 0x9A, 0x48), Brass()},
                            {"MAJOR", QColor(0x24, 0x5C, 0xD8), Steel()},
                            {"MAXI", QColor(0xD0, 0x1E, 0x2A), Gold()},
                            {"MEGA", QColor(0x8A, 0x2A, 0xC8), Gold()}};
    std::vector<QImage> frames;
    for (const Level& l : levels) {
        QImage f = NewImage(kCellW, kCellH, Qt::black);
        QPainter p(&f);
        Prepare(p);
        ReelCell(p, kCell, 0);
        Burst(p, {67.5, 56}, 90, 0, QColor(l.color.red(), l.color.green(), l.color.blue(), 50));
        // medallion
        p.setPen(QPen(QColor(0x10, 0x0C, 0x04), 2));
        p.setBrush(MetalGradient(l.metal, QPointF(0, 14), QPointF(0, 98)));
        p.drawEllipse(QPointF(67.5, 56), 42, 42);
        p.setBrush(MetalGradient(Tinted(l.color), QPointF(0, 22), QPointF(0, 90)));
        p.drawEllipse(QPointF(67.5, 56), 33, 33);
        DrawText(p, "$", Serif(44, QFont::Black), QRectF(34, 22, 67, 68), GoldLettering(QRectF(34, 22, 67, 68), 2));
        QRectF rib(8, 100, 119, 22);
        Plate(p, rib, 8, l.metal, false, 2);
        DrawText(p, l.name, Sans(17, QFont::Black), rib, ColorLettering(rib, l.color, 1.4));
        frames.push_back(f);
    }
    return Sheet(frames, 1);
}

}  // namespace

void RegisterReelAnimations(Registry& r) {
    r.Add("Scatter", ScatterSheet);
    r.Add("Wildcard", WildSheet);
    r.Add("WildcardDiamond", DiamondSheet);
    r.Add("GoldenSafe", GoldenSafeSheet);
    r.Add("CVSafe", VaultSafeSheet);
    r.Add("CarAnim", CarSheet);
    const AddDef adds[] = {{"JAdd-10", "+10,000", QColor(0x28, 0xB0, 0x58)},
                           {"JAdd-100", "+100,000", QColor(0x2C, 0x7C, 0xE8)},
                           {"JAdd-500", "+500,000", QColor(0xB0, 0x3C, 0xE0)},
                           {"JAdd-1mil", "+1 MILLION", QColor(0xE8, 0x30, 0x30)}};
    for (const AddDef& a : adds) {
        const QString amount = a.amount;
        const QColor color = a.color;
        // The lambda copies amount and colour because the adds array ends with this function while
        // the painter is called later.
        r.Add(a.name, [amount, color] { return JackpotAddSheet(amount, color, false); });
    }
    r.Add("JPlay", [] { return JackpotAddSheet("JACKPOT", QColor(0xF0, 0xC0, 0x30), true); });
    const BonusDef bonuses[] = {
        {"CVBonus-3spins", "FREE GAMES", "+3", QColor(0x28, 0xB0, 0x58)},
        {"CVBonus-5spins", "FREE GAMES", "+5", QColor(0x28, 0xB0, 0x58)},
        {"CVBonus-10spins", "FREE GAMES", "+10", QColor(0x2C, 0x7C, 0xE8)},
        {"CVBonus-20spins", "FREE GAMES", "+20", QColor(0xB0, 0x3C, 0xE0)},
        {"CVBonus-Wildcard", "EXTRA", "WILD", QColor(0xC0, 0x10, 0x20)},
        {"CVBonus-Jackpotdoubled", "JACKPOT", "x2", QColor(0xE8, 0x30, 0x30)},
        {"CVBonus-JackpotTrigger", "JACKPOT", "ROUND!", QColor(0xF0, 0xC0, 0x30)},
        {"CVBonus-Safecracker", "SAFE", "CRACKER", QColor(0x9A, 0xA6, 0xB4)},
        {"CVBonus-WinDoubled", "WIN", "DOUBLED", QColor(0x28, 0xB0, 0x58)},
    };
    // Copying b is enough: its text members point at string literals, which last for the whole
    // program.
    for (const BonusDef& b : bonuses) r.Add(b.name, [b] { return BonusSheet(b); });
    r.Add("bbpeelback", PeelSheet);
    r.Add("JackpotsSelected", JackpotsSelectedSheet);
}

}  // namespace tresmont::art
