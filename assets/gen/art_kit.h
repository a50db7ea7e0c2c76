#pragma once
// Shared drawing vocabulary of the artwork generator: the palette, metal finishes,
// bevelled plates, bolts, lettering and the reel-cell backing, so every picture of
// the set is lit from the same side and uses the same materials.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

namespace tresmont::art {

namespace pal {
inline const QColor kNavyDeep{0x07, 0x10, 0x1E};
inline const QColor kNavy{0x12, 0x24, 0x3D};
inline const QColor kNavyLight{0x2A, 0x4A, 0x72};
inline const QColor kSteelDark{0x3C, 0x46, 0x52};
inline const QColor kSteel{0x8E, 0x9B, 0xAA};
inline const QColor kSteelLight{0xDD, 0xE4, 0xEC};
inline const QColor kGoldDark{0x6E, 0x4A, 0x10};
inline const QColor kGold{0xD9, 0xA8, 0x3A};
inline const QColor kGoldLight{0xFF, 0xEE, 0xA8};
inline const QColor kFelt{0x0E, 0x4A, 0x34};
inline const QColor kFeltDark{0x06, 0x2A, 0x1D};
inline const QColor kRuby{0xC0, 0x1E, 0x2C};
inline const QColor kCream{0xF6, 0xEC, 0xCF};
inline const QColor kInk{0x14, 0x10, 0x0A};
inline const QColor kKey{0xFF, 0x00, 0xFF};
}  // namespace pal

// A metal finish: a set of gradient stops laid across a shape from top to bottom.
struct Metal {
    std::vector<std::pair<double, QColor>> stops;
};
Metal Gold();
Metal Steel();
Metal DarkSteel();
Metal Brass();
Metal Tinted(const QColor& base);  // a glossy enamel of one colour

QLinearGradient MetalGradient(const Metal& m, QPointF from, QPointF to);

// Fonts by family name; the machine carries Liberation and DejaVu.
QFont Sans(double px, int weight = QFont::Bold);
QFont Serif(double px, int weight = QFont::Bold);
QFont Condensed(double px, int weight = QFont::Bold);

QImage NewImage(int w, int h, const QColor& fill = Qt::transparent);
void Prepare(QPainter& p);  // antialiasing and smooth transforms

// A raised plate with a metal face, a dark rim and a soft highlight; pressed plates
// are darker and lit from below.
void Plate(QPainter& p, const QRectF& r, double radius, const Metal& face, bool pressed = false,
           double rim = 2.0);
// A recessed window (meter boxes, slots): dark inner shadow with a light lower lip.
void Recess(QPainter& p, const QRectF& r, double radius, const QColor& inside);
// A round bolt head with a highlight.
void Bolt(QPainter& p, QPointF c, double r, const Metal& m);
// Row of bolts along the inside of a rectangle.
void BoltFrame(QPainter& p, const QRectF& r, double inset, double boltR, int perSide,
               const Metal& m);
// Brushed-metal texture over a rectangle (deterministic streaks).
void Brushed(QPainter& p, const QRectF& r, const QColor& base, uint32_t seed, double strength = 1.0);
// Soft radial glow.
void Glow(QPainter& p, QPointF c, double r, const QColor& color, double alpha = 1.0);
// Four-pointed sparkle.
void Sparkle(QPainter& p, QPointF c, double r, const QColor& color = QColor(255, 255, 240));

// Text as a path centred in a box (alignment flags as for QPainter::drawText).
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box,
                      int align = Qt::AlignCenter);
// Lettering with an outline, a fill brush, an optional drop shadow and a top highlight
// clipped to the glyphs: the engraved look of every title of the set.
struct Lettering {
    QBrush fill;
    QColor outline = pal::kInk;
    double outlineWidth = 3.0;
    QColor shadow = QColor(0, 0, 0, 150);
    QPointF shadowOffset{2.0, 3.0};
    bool highlight = true;
};
void DrawLettering(QPainter& p, const QPainterPath& path, const Lettering& style);
void DrawText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
              const Lettering& style, int align = Qt::AlignCenter);
// Plain text in one colour, for the small print.
void DrawPlain(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
               const QColor& color, int align = Qt::AlignCenter);
Lettering GoldLettering(const QRectF& box, double outline = 3.0);
Lettering SteelLettering(const QRectF& box, double outline = 3.0);
Lettering ColorLettering(const QRectF& box, const QColor& c, double outline = 3.0);

// The backing of every reel cell: variant 0 the normal night-blue, variant 1 the
// golden backing used while the vault free games run.
void ReelCell(QPainter& p, const QRectF& r, int variant);

// Assembles equal-sized frames into a picture, row by row, `cols` per row.
QImage Sheet(const std::vector<QImage>& frames, int cols);

// Small deterministic random source for textures and sparkles.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    uint32_t Next();
    double Unit();  // [0, 1)
    double Range(double a, double b) { return a + (b - a) * Unit(); }

private:
    uint32_t state_;
};

// Suit symbols: 0 spades, 1 clubs, 2 diamonds, 3 hearts, in a unit box centred at c.
QPainterPath SuitPath(int suit, QPointF c, double size);

// Screen furniture shared by the full-screen pictures.
// A riveted wall of steel panels tinted towards a colour.
void VaultWall(QPainter& p, const QRectF& r, const QColor& tint, uint32_t seed);
// A metal picture frame of the given width around (outside edge) r.
void MetalFrame(QPainter& p, const QRectF& r, double width, const Metal& m);
// A dark glass panel with a thin metal border, for text areas.
void GlassPanel(QPainter& p, const QRectF& r, double radius, const QColor& fill, const Metal& border);
// A clickable-looking button plate with a label.
void LabelButton(QPainter& p, const QRectF& r, const QString& label, const QColor& color, bool pressed,
                 double fontPx);
// A block of wrapped text.
void Paragraph(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& color,
               int align = Qt::AlignLeft | Qt::AlignTop);

// Shared illustrations used by several items.
void DrawVaultDoor(QPainter& p, QPointF c, double r, double dialTurn, bool golden);
void DrawCoin(QPainter& p, QPointF c, double r, double squeeze = 1.0);
void DrawCoinStack(QPainter& p, QPointF base, double r, int count);
void DrawBanknote(QPainter& p, const QRectF& r, double angleDeg);
void DrawGoldBar(QPainter& p, QPointF c, double w, double h);

}  // namespace tresmont::art
