/*
 * Paints the shared pieces of the game's pictures: metal colour ramps, fonts, blank images,
 * plates, bolts, frames, lettering, suit shapes and the vault, coin, note and bar props. A Metal
 * is a list of gradient stops that MetalGradient lays along any line, so one ramp serves rims,
 * faces, lettering and bolts alike. Text goes through TextPath and DrawLettering, which build the
 * glyphs as a path and stack shadow, outline, fill and highlight on it. Most helpers wrap their
 * work in save/restore, so the caller's pen, brush, clip and transform come back unchanged.
 * Brushed and VaultWall take a seed for Dice, so the same seed paints the same texture on every
 * run.
 */
#include "assets/gen/art_kit.h"

#include <QFontMetricsF>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tresmont::art {

// Stop offsets rise from 0 to 1; the dark band at 0.50 between two bright ones gives the banding
// of polished metal.
Metal Gold() {
    return {{{0.0, QColor(0xFF, 0xF6, 0xC2)},
             {0.30, QColor(0xF0, 0xC2, 0x52)},
             {0.50, QColor(0xB0, 0x7A, 0x1E)},
             {0.62, QColor(0xE2, 0xB0, 0x48)},
             {0.85, QColor(0xF7, 0xDA, 0x7C)},
             {1.0, QColor(0x8A, 0x5C, 0x14)}}};
}

Metal Steel() {
    return {{{0.0, QColor(0xF4, 0xF7, 0xFA)},
             {0.35, QColor(0xB6, 0xC0, 0xCB)},
             {0.52, QColor(0x76, 0x82, 0x90)},
             {0.70, QColor(0xC6, 0xCE, 0xD7)},
             {1.0, QColor(0x55, 0x5F, 0x6B)}}};
}

Metal DarkSteel() {
    return {{{0.0, QColor(0x8A, 0x96, 0xA4)},
             {0.40, QColor(0x4A, 0x55, 0x62)},
             {0.55, QColor(0x2C, 0x34, 0x3E)},
             {0.80, QColor(0x4E, 0x59, 0x66)},
             {1.0, QColor(0x1C, 0x22, 0x2A)}}};
}

Metal Brass() {
    return {{{0.0, QColor(0xF2, 0xE0, 0xA0)},
             {0.40, QColor(0xB8, 0x92, 0x44)},
             {0.60, QColor(0x7E, 0x5E, 0x22)},
             {0.85, QColor(0xC4, 0xA2, 0x58)},
             {1.0, QColor(0x5A, 0x40, 0x12)}}};
}

// Builds a five-stop metal out of one colour: lighter(175) is 1.75 times as bright and darker(190)
// is the colour divided by 1.9, with the colour itself at 0.55.
Metal Tinted(const QColor& base) {
    return {{{0.0, base.lighter(175)},
             {0.45, base.lighter(112)},
             {0.55, base},
             {0.85, base.darker(125)},
             {1.0, base.darker(190)}}};
}

// The metal's 0 stop lands on "from" and its 1 stop on "to"; callers mostly pass a rectangle's
// top-left and bottom-left, so the bands run horizontally across it.
QLinearGradient MetalGradient(const Metal& m, QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    for (const auto& [at, c] : m.stops) g.setColorAt(at, c);
    return g;
}

// Pixel size is rounded and held at 1 or more, so 12.6 becomes 13 and 0.3 becomes 1 instead of an
// invalid size; hinting is off so glyph outlines keep their designed shape at any size.
static QFont MakeFont(const QString& family, double px, int weight) {
    QFont f(family);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont Sans(double px, int weight) { return MakeFont("Liberation Sans", px, weight); }
QFont Serif(double px, int weight) { return MakeFont("DejaVu Serif", px, weight); }
QFont Condensed(double px, int weight) { return MakeFont("Liberation Sans Narrow", px, weight); }

// Premultiplied ARGB, the format QPainter draws into fastest, filled before any drawing so
// untouched pixels have a known value.
QImage NewImage(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// Call once on each new painter; smooth pixmap transform matters where an image is drawn under a
// scaling or perspective transform.
void Prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

// Layers in order: drop shadow, the outer rim face, the inner face inset by rim, then either a
// darkening (pressed) or a gloss (raised).
void Plate(QPainter& p, const QRectF& r, double radius, const Metal& face, bool pressed, double rim) {
    p.save();
    // Drop shadow (not when pressed: the plate sits flush).
    if (!pressed) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawRoundedRect(r.translated(1.5, 2.5), radius, radius);
    }
    p.setPen(QPen(QColor(0x0A, 0x0A, 0x0C), 1.0));
    p.setBrush(MetalGradient(face, r.topLeft(), r.bottomLeft()));
    p.drawRoundedRect(r, radius, radius);
    QRectF inner = r.adjusted(rim, rim, -rim, -rim);
    QLinearGradient faceGrad = MetalGradient(face, inner.topLeft(), inner.bottomLeft());
    // A pressed plate runs the ramp bottom to top, so its light falls on the lower edge and it
    // reads as sunk in.
    if (pressed) {
        faceGrad = MetalGradient(face, inner.bottomLeft(), inner.topLeft());
    }
    p.setBrush(faceGrad);
    p.setPen(Qt::NoPen);
    // The inner corner radius shrinks by the rim and stops at 0, so a rim wider than the radius
    // gives square inner corners rather than a negative radius.
    p.drawRoundedRect(inner, std::max(0.0, radius - rim), std::max(0.0, radius - rim));
    if (pressed) {
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawRoundedRect(inner, std::max(0.0, radius - rim), std::max(0.0, radius - rim));
    } else {
        // Gloss on the upper half.
        QLinearGradient gloss(inner.topLeft(), QPointF(inner.left(), inner.center().y()));
        gloss.setColorAt(0, QColor(255, 255, 255, 90));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(gloss);
        QRectF top = inner;
        top.setHeight(inner.height() * 0.5);
        p.drawRoundedRect(top, std::max(0.0, radius - rim), std::max(0.0, radius - rim));
    }
    p.restore();
}

void Recess(QPainter& p, const QRectF& r, double radius, const QColor& inside) {
    p.save();
    p.setPen(Qt::NoPen);
    // light lower lip
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(r.adjusted(-1, -1, 1, 1.5), radius + 1, radius + 1);
    // The dark pad reaches 1.5 above the box but only 0.5 below, while the light pad reaches 1.5
    // below, so a 1 px light strip stays visible only under the bottom edge.
    p.setBrush(QColor(0, 0, 0, 200));
    p.drawRoundedRect(r.adjusted(-1, -1.5, 1, 0.5), radius + 1, radius + 1);
    p.setBrush(inside);
    p.drawRoundedRect(r, radius, radius);
    // The inner shadow covers 10 px, or half the height for short recesses: a 12 px high box gets
    // a 6 px shade.
    QLinearGradient shade(r.topLeft(), QPointF(r.left(), r.top() + std::min(10.0, r.height() / 2)));
    shade.setColorAt(0, QColor(0, 0, 0, 130));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(shade);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

// Shadow offset down and right, then a radial ramp lit from the upper left using the metal's
// first, middle and last stops; the metal must have at least one stop. For Gold, size 6 gives the
// middle index 3, the 0.62 stop.
void Bolt(QPainter& p, QPointF c, double r, const Metal& m) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(c + QPointF(r * 0.25, r * 0.35), r, r);
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.4);
    g.setColorAt(0, m.stops.front().second.lighter(115));
    g.setColorAt(0.5, m.stops[m.stops.size() / 2].second);
    g.setColorAt(1, m.stops.back().second.darker(140));
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 0, 0, 160), std::max(0.6, r * 0.12)));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(c - QPointF(r * 0.35, r * 0.4), r * 0.28, r * 0.22);
    p.restore();
}

// Top and bottom rows take perSide bolts each, corners included; the side columns skip the first
// and last so no corner is doubled. With perSide 7 that is 14 plus 10, 24 bolts; perSide 1 puts
// one bolt at the middle of top and bottom, and 0 draws none.
void BoltFrame(QPainter& p, const QRectF& r, double inset, double boltR, int perSide, const Metal& m) {
    QRectF in = r.adjusted(inset, inset, -inset, -inset);
    for (int i = 0; i < perSide; ++i) {
        // The perSide == 1 case avoids dividing by zero.
        double t = perSide == 1 ? 0.5 : static_cast<double>(i) / (perSide - 1);
        double x = in.left() + t * in.width();
        double y = in.top() + t * in.height();
        Bolt(p, {x, in.top()}, boltR, m);
        Bolt(p, {x, in.bottom()}, boltR, m);
        if (i > 0 && i < perSide - 1) {
            Bolt(p, {in.left(), y}, boltR, m);
            Bolt(p, {in.right(), y}, boltR, m);
        }
    }
}

uint32_t Dice::Next() {
    // xorshift32: small, fast and the same on every machine.
    uint32_t x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // A zero state would stay zero forever under xorshift, so it is replaced by a fixed nonzero
    // value; this also makes a seed of 0 usable.
    state_ = x ? x : 0x1234567u;
    return state_;
}

// The top 24 bits over 2^24 give a value in [0, 1) that a double holds exactly; the largest is
// (2^24 - 1) / 2^24, never 1.
double Dice::Unit() { return (Next() >> 8) / static_cast<double>(1u << 24); }

void Brushed(QPainter& p, const QRectF& r, const QColor& base, uint32_t seed, double strength) {
    p.save();
    // IntersectClip keeps any clip the caller already set, and the clip trims lines that start
    // left of r or run past its right edge.
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, base);
    Dice d(seed);
    // About 1.5 streaks per pixel of height: a 40 px high bench gets 60.
    const int lines = static_cast<int>(r.height() * 1.5);
    for (int i = 0; i < lines; ++i) {
        double y = r.top() + d.Unit() * r.height();
        // Start points fall from 0.2 of the width left of r to 0.4 of it inside, so streaks often
        // begin outside and are cut by the clip.
        double x0 = r.left() + d.Unit() * r.width() * 0.6 - r.width() * 0.2;
        double len = r.width() * d.Range(0.2, 0.9);
        // Each Dice call is taken in a fixed order per streak; adding or reordering a call changes
        // every texture drawn from any seed.
        int a = static_cast<int>(d.Range(4, 22) * strength);
        QColor c = d.Unit() < 0.5 ? QColor(255, 255, 255, a) : QColor(0, 0, 0, a);
        p.setPen(QPen(c, 1.0));
        p.drawLine(QPointF(x0, y), QPointF(x0 + len, y));
    }
    p.restore();
}

// The centre alpha is the clamped alpha times the colour's own alpha, the 0.45 ring gets 35
// percent of that, and the edge is transparent: alpha 0.25 on an opaque colour gives 0.25 at the
// centre and 0.0875 at the ring.
void Glow(QPainter& p, QPointF c, double r, const QColor& color, double alpha) {
    p.save();
    QRadialGradient g(c, r);
    QColor c0 = color;
    c0.setAlphaF(std::clamp(alpha, 0.0, 1.0) * color.alphaF());
    QColor c1 = color;
    c1.setAlphaF(c0.alphaF() * 0.35);
    QColor c2 = color;
    c2.setAlpha(0);
    g.setColorAt(0, c0);
    g.setColorAt(0.45, c1);
    g.setColorAt(1, c2);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

void Sparkle(QPainter& p, QPointF c, double r, const QColor& color) {
    p.save();
    Glow(p, c, r * 0.9, QColor(color.red(), color.green(), color.blue(), 160));
    // A four-pointed star: each curve runs from one arm tip to the next with its control point
    // only 0.16 r from the centre, which pinches the arms thin.
    QPainterPath s;
    const double w = r * 0.16;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
    s.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
    s.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
    s.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(s);
    p.restore();
}

// The text is laid out at the origin as a path and then moved so its ink bounds meet the box per
// the alignment, left and top by default. It is neither wrapped nor clipped, so a long text runs
// past the box.
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box, int align) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    QRectF b = path.boundingRect();
    QFontMetricsF fm(font);
    // Align the ink box (not the advance box) so capitals centre optically.
    double x = box.left() - b.left();
    // HCenter is checked before AlignRight, so a flag holding both centres.
    if (align & Qt::AlignHCenter) x = box.center().x() - b.center().x();
    else if (align & Qt::AlignRight) x = box.right() - b.right();
    double y = box.top() - b.top();
    if (align & Qt::AlignVCenter) y = box.center().y() - b.center().y();
    else if (align & Qt::AlignBottom) y = box.bottom() - b.bottom();
    path.translate(x, y);
    return path;
}

// Layers in order: shadow, outline, fill, then the optional highlight; each layer is skipped when
// its alpha or width is zero.
void DrawLettering(QPainter& p, const QPainterPath& path, const Lettering& style) {
    p.save();
    if (style.shadow.alpha() > 0) {
        // Pens are twice outlineWidth because a stroke is centred on the path: the inner half is
        // covered by the fill, leaving outlineWidth showing outside.
        p.setPen(QPen(style.shadow, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(style.shadow);
        p.drawPath(path.translated(style.shadowOffset));
    }
    if (style.outlineWidth > 0) {
        p.setPen(QPen(style.outline, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(style.outline);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(style.fill);
    p.drawPath(path);
    if (style.highlight) {
        QRectF b = path.boundingRect();
        // The clip to the glyphs keeps the gloss and the engraved line inside the letters.
        p.setClipPath(path, Qt::IntersectClip);
        QLinearGradient hl(b.topLeft(), QPointF(b.left(), b.top() + b.height() * 0.5));
        hl.setColorAt(0, QColor(255, 255, 255, 120));
        hl.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(hl);
        // The gloss covers the top half of the ink box, shifted down 4 percent of its height.
        p.drawPath(path.translated(0, b.height() * 0.04));
        // thin dark lower edge gives the engraved depth
        p.setPen(QPen(QColor(0, 0, 0, 70), std::max(1.0, b.height() * 0.03)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path.translated(0, -b.height() * 0.02));
    }
    p.restore();
}

void DrawText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
              const Lettering& style, int align) {
    DrawLettering(p, TextPath(text, font, box, align), style);
}

// Unlike DrawText this uses Qt's own text layout, aligned by the font's advance and line boxes,
// with no outline and no wrapping unless the flags ask for it.
void DrawPlain(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
               const QColor& color, int align) {
    p.save();
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, align, text);
    p.restore();
}

// The gold runs from the box's top to its bottom, so the bands depend on the box given, not on the
// glyphs' own height.
Lettering GoldLettering(const QRectF& box, double outline) {
    Lettering l;
    l.fill = QBrush(MetalGradient(Gold(), box.topLeft(), box.bottomLeft()));
    l.outline = QColor(0x2A, 0x18, 0x02);
    l.outlineWidth = outline;
    return l;
}

Lettering SteelLettering(const QRectF& box, double outline) {
    Lettering l;
    l.fill = QBrush(MetalGradient(Steel(), box.topLeft(), box.bottomLeft()));
    l.outline = QColor(0x10, 0x16, 0x1E);
    l.outlineWidth = outline;
    return l;
}

Lettering ColorLettering(const QRectF& box, const QColor& c, double outline) {
    Lettering l;
    l.fill = QBrush(MetalGradient(Tinted(c), box.topLeft(), box.bottomLeft()));
    // darker(400) gives the outline a quarter of the accent's brightness.
    l.outline = c.darker(400);
    l.outlineWidth = outline;
    return l;
}

// Variant 0 paints the blue cell; any other value paints the gold one.
void ReelCell(QPainter& p, const QRectF& r, int variant) {
    p.save();
    QRadialGradient g(r.center() - QPointF(0, r.height() * 0.12), r.width() * 0.75);
    if (variant == 0) {
        g.setColorAt(0, QColor(0x2E, 0x4C, 0x74));
        g.setColorAt(0.6, QColor(0x14, 0x26, 0x42));
        g.setColorAt(1, QColor(0x06, 0x0D, 0x1A));
    } else {
        g.setColorAt(0, QColor(0x7A, 0x5A, 0x1C));
        g.setColorAt(0.6, QColor(0x3E, 0x2A, 0x08));
        g.setColorAt(1, QColor(0x16, 0x0C, 0x02));
    }
    p.fillRect(r, g);
    // faint vault-plate rings behind the symbol
    QColor ring = variant == 0 ? QColor(120, 170, 230, 26) : QColor(255, 210, 120, 34);
    p.setPen(QPen(ring, 1.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        // Ring radii are 0.31, 0.44 and 0.57 of the width, each drawn 5 percent flatter in height.
        double rr = r.width() * (0.18 + 0.13 * i);
        p.drawEllipse(r.center(), rr, rr * 0.95);
    }
    // thin bevel at the top and bottom so cells read as separate tiles
    QLinearGradient top(r.topLeft(), r.topLeft() + QPointF(0, 6));
    top.setColorAt(0, QColor(255, 255, 255, variant == 0 ? 40 : 60));
    top.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 6), top);
    QLinearGradient bottom(r.bottomLeft() - QPointF(0, 8), r.bottomLeft());
    bottom.setColorAt(0, QColor(0, 0, 0, 0));
    bottom.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(r.left(), r.bottom() - 8, r.width(), 8), bottom);
    p.restore();
}

// Every frame is taken to be the size of the first; frame i goes to column i % cols and row i /
// cols. Nine frames with cols 4 give 3 rows, a sheet 4w by 3h with one frame in the last row. cols
// must be positive, and an empty list gives a null image.
QImage Sheet(const std::vector<QImage>& frames, int cols) {
    if (frames.empty()) return {};
    const int w = frames[0].width();
    const int h = frames[0].height();
    const int rows = (static_cast<int>(frames.size()) + cols - 1) / cols;
    QImage sheet = NewImage(w * cols, h * rows, Qt::transparent);
    QPainter p(&sheet);
    // Source mode copies each frame's pixels, alpha included, instead of blending them onto the
    // sheet.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (size_t i = 0; i < frames.size(); ++i) {
        p.drawImage(static_cast<int>(i % cols) * w, static_cast<int>(i / cols) * h, frames[i]);
    }
    return sheet;
}

// suit 0 is a spade, 2 a diamond, 3 a heart, and every other value a club; s is the shape's
// height, so it spans about c.y() - s/2 to c.y() + s/2.
QPainterPath SuitPath(int suit, QPointF c, double s) {
    QPainterPath path;
    const double x = c.x(), y = c.y();
    switch (suit) {
    case 2: {  // diamond
        path.moveTo(x, y - s * 0.5);
        path.quadTo(x + s * 0.18, y - s * 0.18, x + s * 0.38, y);
        path.quadTo(x + s * 0.18, y + s * 0.18, x, y + s * 0.5);
        path.quadTo(x - s * 0.18, y + s * 0.18, x - s * 0.38, y);
        path.quadTo(x - s * 0.18, y - s * 0.18, x, y - s * 0.5);
        break;
    }
    case 3: {  // heart
        path.moveTo(x, y + s * 0.45);
        path.cubicTo(x - s * 0.2, y + s * 0.25, x - s * 0.5, y + s * 0.05, x - s * 0.48, y - s * 0.18);
        path.cubicTo(x - s * 0.46, y - s * 0.46, x - s * 0.08, y - s * 0.5, x, y - s * 0.24);
        path.cubicTo(x + s * 0.08, y - s * 0.5, x + s * 0.46, y - s * 0.46, x + s * 0.48, y - s * 0.18);
        path.cubicTo(x + s * 0.5, y + s * 0.05, x + s * 0.2, y + s * 0.25, x, y + s * 0.45);
        break;
    }
    case 0: {  // spade: an upside-down heart and a stem
        QPainterPath body;
        body.moveTo(x, y - s * 0.48);
        body.cubicTo(x - s * 0.2, y - s * 0.28, x - s * 0.5, y - s * 0.08, x - s * 0.46, y + s * 0.14);
        body.cubicTo(x - s * 0.42, y + s * 0.38, x - s * 0.1, y + s * 0.38, x, y + s * 0.16);
        body.cubicTo(x + s * 0.1, y + s * 0.38, x + s * 0.42, y + s * 0.38, x + s * 0.46, y + s * 0.14);
        body.cubicTo(x + s * 0.5, y - s * 0.08, x + s * 0.2, y - s * 0.28, x, y - s * 0.48);
        QPainterPath stem;
        stem.moveTo(x - s * 0.04, y + s * 0.12);
        stem.quadTo(x - s * 0.06, y + s * 0.38, x - s * 0.2, y + s * 0.5);
        stem.lineTo(x + s * 0.2, y + s * 0.5);
        stem.quadTo(x + s * 0.06, y + s * 0.38, x + s * 0.04, y + s * 0.12);
        stem.closeSubpath();
        // United into one outline so a stroke drawn around it shows no seam where stem meets body.
        path = body.united(stem);
        break;
    }
    default: {  // clubs: three leaves and a stem
        const double lr = s * 0.2;
        path.addEllipse(QPointF(x, y - s * 0.24), lr, lr);
        path.addEllipse(QPointF(x - s * 0.24, y + s * 0.06), lr, lr);
        path.addEllipse(QPointF(x + s * 0.24, y + s * 0.06), lr, lr);
        path.addEllipse(QPointF(x, y - s * 0.02), lr * 0.7, lr * 0.7);
        QPainterPath stem;
        stem.moveTo(x - s * 0.04, y);
        stem.quadTo(x - s * 0.06, y + s * 0.36, x - s * 0.2, y + s * 0.5);
        stem.lineTo(x + s * 0.2, y + s * 0.5);
        stem.quadTo(x + s * 0.06, y + s * 0.36, x + s * 0.04, y);
        stem.closeSubpath();
        // Winding fill before simplified() keeps the overlaps of the three leaves and the centre
        // filled; under odd-even fill those overlaps would cut holes.
        path.setFillRule(Qt::WindingFill);
        path = path.simplified().united(stem);
        break;
    }
    }
    return path;
}

void VaultWall(QPainter& p, const QRectF& r, const QColor& tint, uint32_t seed) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    Brushed(p, r, tint.darker(250), seed, 0.8);
    // Panels are laid from r's top-left in 200 by 150 steps and the clip trims any that overrun:
    // 800 by 600 gives 4 by 4, 16 panels with 4 bolts each.
    const double pw = 200, ph = 150;
    // A second Dice on seed + 11 draws the panel shading apart from the streaks' sequence.
    Dice d(seed + 11);
    for (double y = r.top(); y < r.bottom(); y += ph) {
        for (double x = r.left(); x < r.right(); x += pw) {
            QRectF cell(x + 3, y + 3, pw - 6, ph - 6);
            QLinearGradient g(cell.topLeft(), cell.bottomRight());
            // Each panel's light and dark ends move by up to 10 percent either way, so
            // neighbouring plates differ slightly.
            const int v = static_cast<int>(d.Range(-10, 10));
            g.setColorAt(0, tint.lighter(135 + v));
            g.setColorAt(0.5, tint);
            g.setColorAt(1, tint.darker(170 + v));
            p.setPen(QPen(QColor(0, 0, 0, 150), 1.5));
            p.setBrush(g);
            p.drawRect(cell);
            p.setPen(QPen(QColor(255, 255, 255, 28), 1));
            p.drawLine(cell.topLeft() + QPointF(1, 1), cell.topRight() + QPointF(-1, 1));
            for (QPointF c : {cell.topLeft() + QPointF(9, 9), cell.topRight() + QPointF(-9, 9),
                              cell.bottomLeft() + QPointF(9, -9), cell.bottomRight() + QPointF(-9, -9)})
                Bolt(p, c, 3.2, DarkSteel());
        }
    }
    // The vignette reaches full strength at 0.75 of the longer side from the centre, so the
    // corners darken most.
    QRadialGradient vignette(r.center(), std::max(r.width(), r.height()) * 0.75);
    vignette.setColorAt(0, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(r, vignette);
    p.restore();
}

void MetalFrame(QPainter& p, const QRectF& r, double width, const Metal& m) {
    p.save();
    QPainterPath frame;
    frame.addRect(r);
    // Under odd-even fill the inner rectangle cancels the outer one, leaving only a ring width
    // wide.
    frame.addRect(r.adjusted(width, width, -width, -width));
    frame.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(MetalGradient(m, r.topLeft(), r.bottomLeft()));
    p.drawPath(frame);
    // bevel: light outer-top, dark inner
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
    p.drawRect(r.adjusted(width - 0.75, width - 0.75, -width + 0.75, -width + 0.75));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawRect(r.adjusted(-0.5, -0.5, 0.5, 0.5));
    p.restore();
}

// The metal border is a fixed 3 px wide whatever the panel's size, with the glass's corner radius
// shrunk to match and held at 0 or more.
void GlassPanel(QPainter& p, const QRectF& r, double radius, const QColor& fill, const Metal& border) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(r.translated(2, 3), radius, radius);
    p.setBrush(MetalGradient(border, r.topLeft(), r.bottomLeft()));
    p.drawRoundedRect(r, radius, radius);
    QRectF in = r.adjusted(3, 3, -3, -3);
    QLinearGradient g(in.topLeft(), in.bottomLeft());
    g.setColorAt(0, fill.lighter(150));
    g.setColorAt(0.2, fill);
    g.setColorAt(1, fill.darker(160));
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 0, 0, 180), 1));
    p.drawRoundedRect(in, std::max(0.0, radius - 3), std::max(0.0, radius - 3));
    p.restore();
}

void LabelButton(QPainter& p, const QRectF& r, const QString& label, const QColor& color, bool pressed,
                 double fontPx) {
    // Corner radius is 0.3 of the height up to 10: a 40 px button gets 10, a 20 px one 6.
    Plate(p, r, std::min(10.0, r.height() * 0.3), Tinted(color), pressed, 2.5);
    QRectF text = r.adjusted(3, 2, -3, -2).translated(pressed ? 1 : 0, pressed ? 1 : 0);
    QFont f = Sans(fontPx, QFont::Black);
    QPainterPath path = TextPath(label, f, text);
    const QRectF b = path.boundingRect();
    // A label wider than the space is squeezed horizontally about the centre until it fits; one
    // that fits is never stretched.
    if (b.width() > text.width()) {
        QTransform t;
        t.translate(text.center().x(), 0);
        t.scale(text.width() / b.width(), 1.0);
        t.translate(-text.center().x(), 0);
        path = t.map(path);
    }
    Lettering l;
    l.fill = pressed ? QBrush(QColor(0xE8, 0xE8, 0xE0)) : QBrush(Qt::white);
    l.outline = color.darker(330);
    l.outlineWidth = 1.6;
    // A pressed button has a zero-alpha shadow, which DrawLettering skips, and its text is moved 1
    // px down and right.
    l.shadow = QColor(0, 0, 0, pressed ? 0 : 120);
    l.shadowOffset = {1, 1.5};
    l.highlight = false;
    DrawLettering(p, path, l);
}

void Paragraph(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& color,
               int align) {
    p.save();
    p.setFont(font);
    p.setPen(color);
    // Word wrap is always added to whatever alignment is passed.
    p.drawText(r, align | Qt::TextWordWrap, text);
    p.restore();
}

// r is the outer ring's radius and the face is 0.8 r. dialTurn in degrees turns the handle wheel,
// and the central dial turns twice as far the other way, so the two read as separate parts.
void DrawVaultDoor(QPainter& p, QPointF c, double r, double dialTurn, bool golden) {
    p.save();
    const Metal face = golden ? Gold() : Steel();
    const Metal rimM = golden ? Brass() : DarkSteel();
    // outer frame ring
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawEllipse(c + QPointF(r * 0.03, r * 0.05), r * 1.02, r * 1.02);
    p.setBrush(MetalGradient(rimM, c - QPointF(0, r), c + QPointF(0, r)));
    p.setPen(QPen(QColor(0, 0, 0, 200), std::max(1.0, r * 0.015)));
    p.drawEllipse(c, r, r);
    // locking bolts around the edge
    for (int i = 0; i < 12; ++i) {
        // Twelve locking bolts, 30 degrees apart, at 0.9 r.
        double a = i * M_PI / 6.0;
        QPointF bc = c + QPointF(std::cos(a), std::sin(a)) * r * 0.9;
        Bolt(p, bc, r * 0.055, face);
    }
    // door face
    double fr = r * 0.8;
    QRadialGradient g(c - QPointF(fr * 0.3, fr * 0.35), fr * 1.5);
    for (const auto& [at, col] : face.stops) g.setColorAt(at * 0.9, col);
    p.setBrush(MetalGradient(face, c - QPointF(fr, fr), c + QPointF(fr, fr)));
    p.setPen(QPen(QColor(0, 0, 0, 180), std::max(1.0, r * 0.012)));
    p.drawEllipse(c, fr, fr);
    // concentric machining rings
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i < 6; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 30), std::max(0.6, r * 0.006)));
        // Five rings at 0.43 to 0.95 of the face radius, each a light line with a dark one 1 px
        // inside.
        p.drawEllipse(c, fr * (0.3 + 0.13 * i), fr * (0.3 + 0.13 * i));
        p.setPen(QPen(QColor(0, 0, 0, 35), std::max(0.6, r * 0.006)));
        p.drawEllipse(c, fr * (0.3 + 0.13 * i) - 1, fr * (0.3 + 0.13 * i) - 1);
    }
    // spoked handle wheel
    p.save();
    p.translate(c);
    p.rotate(dialTurn);
    const double hr = r * 0.46;
    // Each spoke spans the full diameter, so four of them at 45 degree steps make eight arms, each
    // tipped with one of the eight bolts.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.rotate(i * 45.0);
        QRectF spoke(-hr, -r * 0.028, hr * 2, r * 0.056);
        p.setPen(QPen(QColor(0, 0, 0, 170), std::max(0.8, r * 0.008)));
        p.setBrush(MetalGradient(rimM, spoke.topLeft(), spoke.bottomLeft()));
        p.drawRoundedRect(spoke, r * 0.02, r * 0.02);
        p.restore();
    }
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4.0;
        Bolt(p, QPointF(std::cos(a), std::sin(a)) * hr, r * 0.06, face);
    }
    p.restore();
    // central combination dial
    const double dr = r * 0.2;
    p.setPen(QPen(QColor(0, 0, 0, 200), std::max(1.0, r * 0.01)));
    p.setBrush(MetalGradient(rimM, c - QPointF(0, dr), c + QPointF(0, dr)));
    p.drawEllipse(c, dr, dr);
    p.setBrush(MetalGradient(DarkSteel(), c - QPointF(0, dr), c + QPointF(0, dr)));
    p.drawEllipse(c, dr * 0.78, dr * 0.78);
    p.save();
    p.translate(c);
    p.rotate(-dialTurn * 2.0);
    p.setPen(QPen(QColor(255, 255, 255, 190), std::max(0.6, r * 0.006)));
    for (int i = 0; i < 40; ++i) {
        // The rotation comes before each tick, so the first sits at 9 degrees; 40 ticks fill the
        // circle and every fifth starts nearer the centre, 0.55 of the dial radius instead of
        // 0.66.
        p.rotate(9);
        double in = i % 5 == 0 ? dr * 0.55 : dr * 0.66;
        p.drawLine(QPointF(0, -in), QPointF(0, -dr * 0.75));
    }
    p.restore();
    Bolt(p, c, dr * 0.32, face);
    p.restore();
}

// squeeze is the coin's horizontal scale, from -1 to 1 as it spins; its sign picks which side the
// edge shows on, and the width stays at least 0.8 so an edge-on coin is still a sliver.
void DrawCoin(QPainter& p, QPointF c, double r, double squeeze) {
    p.save();
    const double rx = std::max(0.8, r * std::abs(squeeze));
    QRectF box(c.x() - rx, c.y() - r, rx * 2, r * 2);
    // coin edge (thickness) shows when the coin is turned
    if (std::abs(squeeze) < 0.98) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8A, 0x5C, 0x14));
        // The edge is offset by 0.08 r times (1 - |squeeze|), so it disappears as the coin turns
        // face on.
        p.drawEllipse(box.translated(r * 0.08 * (1 - std::abs(squeeze)) * (squeeze >= 0 ? 1 : -1), 0));
    }
    p.setPen(QPen(QColor(0x4A, 0x30, 0x06), std::max(1.0, r * 0.06)));
    p.setBrush(MetalGradient(Gold(), box.topLeft(), box.bottomRight()));
    p.drawEllipse(box);
    QRectF inner = box.adjusted(rx * 0.16, r * 0.16, -rx * 0.16, -r * 0.16);
    p.setPen(QPen(QColor(0x8A, 0x5C, 0x14), std::max(0.8, r * 0.05)));
    p.setBrush(MetalGradient(Gold(), inner.bottomLeft(), inner.topRight()));
    p.drawEllipse(inner);
    // The dollar sign is left off when the coin is narrower than a quarter of its width, where it
    // would only smear.
    if (std::abs(squeeze) > 0.25) {
        p.save();
        p.translate(c);
        p.scale(std::abs(squeeze), 1.0);
        QFont f = Serif(r * 1.15);
        QPainterPath d = TextPath("$", f, QRectF(-r, -r, 2 * r, 2 * r));
        Lettering l;
        l.fill = QBrush(MetalGradient(Gold(), QPointF(0, -r), QPointF(0, r)));
        l.outline = QColor(0x5A, 0x3A, 0x06);
        l.outlineWidth = std::max(0.7, r * 0.05);
        l.shadow = QColor(0, 0, 0, 0);
        l.highlight = false;
        DrawLettering(p, d, l);
        p.restore();
    }
    p.restore();
}

void DrawCoinStack(QPainter& p, QPointF base, double r, int count) {
    p.save();
    const double th = r * 0.22;
    for (int i = 0; i < count; ++i) {
        // Coins are drawn from the bottom up, each 0.22 r higher, so each one overdraws the top of
        // the one below.
        QPointF c = base - QPointF(0, i * th);
        QRectF e(c.x() - r, c.y() - r * 0.35, r * 2, r * 0.7);
        p.setPen(QPen(QColor(0x4A, 0x30, 0x06), std::max(0.7, r * 0.05)));
        p.setBrush(MetalGradient(Gold(), QPointF(e.left(), 0), QPointF(e.right(), 0)));
        QPainterPath side;
        side.addRect(QRectF(e.left(), c.y() - th, e.width(), th));
        side.addEllipse(e);
        // A rectangle united with the lower ellipse gives the coin's side, and its top face is the
        // same ellipse moved up one thickness.
        p.drawPath(side.simplified());
        p.setBrush(MetalGradient(Gold(), e.topLeft(), e.bottomRight()));
        p.drawEllipse(e.translated(0, -th));
    }
    p.restore();
}

void DrawBanknote(QPainter& p, const QRectF& r, double angleDeg) {
    p.save();
    p.translate(r.center());
    p.rotate(angleDeg);
    // The note is drawn centred on the origin after rotating about r's centre, and its lines,
    // inner frame and lettering all scale with the height.
    QRectF n(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(QPen(QColor(0x1C, 0x3A, 0x22), std::max(0.8, r.height() * 0.03)));
    QLinearGradient g(n.topLeft(), n.bottomRight());
    g.setColorAt(0, QColor(0xC8, 0xE6, 0xB8));
    g.setColorAt(0.5, QColor(0x8E, 0xC2, 0x84));
    g.setColorAt(1, QColor(0x5E, 0x96, 0x5A));
    p.setBrush(g);
    p.drawRect(n);
    p.setPen(QPen(QColor(0x2A, 0x5A, 0x30), std::max(0.6, r.height() * 0.025)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(n.adjusted(n.height() * 0.1, n.height() * 0.1, -n.height() * 0.1, -n.height() * 0.1));
    p.setBrush(QColor(0xB6, 0xD8, 0xA6));
    p.drawEllipse(n.center(), n.height() * 0.3, n.height() * 0.3);
    QFont f = Serif(n.height() * 0.42);
    p.setFont(f);
    p.setPen(QColor(0x1E, 0x46, 0x26));
    p.drawText(QRectF(n.center().x() - n.height() * 0.3, n.center().y() - n.height() * 0.3,
                      n.height() * 0.6, n.height() * 0.6),
               Qt::AlignCenter, "$");
    QFont s = Sans(n.height() * 0.22);
    p.setFont(s);
    p.drawText(n.adjusted(n.height() * 0.15, n.height() * 0.1, 0, 0), Qt::AlignLeft | Qt::AlignTop, "100");
    p.drawText(n.adjusted(0, 0, -n.height() * 0.15, -n.height() * 0.1), Qt::AlignRight | Qt::AlignBottom, "100");
    p.restore();
}

// c is the bar's centre and it spans c.y() plus or minus h/2: a trapezoid top whose upper edge is
// 0.72 of the width, over a front face filling the lower 40 percent.
void DrawGoldBar(QPainter& p, QPointF c, double w, double h) {
    p.save();
    QPolygonF top;
    top << QPointF(c.x() - w * 0.36, c.y() - h * 0.5) << QPointF(c.x() + w * 0.36, c.y() - h * 0.5)
        << QPointF(c.x() + w * 0.5, c.y() + h * 0.1) << QPointF(c.x() - w * 0.5, c.y() + h * 0.1);
    QPolygonF front;
    front << QPointF(c.x() - w * 0.5, c.y() + h * 0.1) << QPointF(c.x() + w * 0.5, c.y() + h * 0.1)
          << QPointF(c.x() + w * 0.5, c.y() + h * 0.5) << QPointF(c.x() - w * 0.5, c.y() + h * 0.5);
    p.setPen(QPen(QColor(0x4A, 0x30, 0x06), std::max(0.8, h * 0.04)));
    p.setBrush(MetalGradient(Gold(), top.boundingRect().topLeft(), top.boundingRect().bottomRight()));
    p.drawPolygon(top);
    p.setBrush(MetalGradient(Brass(), front.boundingRect().topLeft(), front.boundingRect().bottomLeft()));
    p.drawPolygon(front);
    QFont f = Sans(h * 0.28);
    p.setFont(f);
    p.setPen(QColor(0x6A, 0x44, 0x08));
    p.drawText(top.boundingRect().adjusted(0, h * 0.1, 0, 0), Qt::AlignCenter, "999.9");
    p.restore();
}

}  // namespace tresmont::art
