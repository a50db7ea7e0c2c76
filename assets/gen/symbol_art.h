#pragma once
// The reel symbol illustrations. Each is designed in the 135 x 128 space of a reel
// cell and painted scaled into any box, so the paytable, the menu and the feature
// animations reuse exactly the pictures the reels show.

#include <QPainter>
#include <QRectF>
#include <QString>

namespace tresmont::art {

inline constexpr int kCellW = 135;
inline constexpr int kCellH = 128;

// Transforms the painter so that (0,0)-(135,128) maps onto box; restore with p.restore().
void EnterCell(QPainter& p, const QRectF& box);

// jackpot: the livery of the jackpot car (gold, red band, "JACKPOT", roof beacon).
void PaintArmouredCar(QPainter& p, const QRectF& box, double wheelTurnDeg = 0.0, double bounce = 0.0,
                      bool jackpot = false);
void PaintCamera(QPainter& p, const QRectF& box, bool ledOn = true);
void PaintBriefcase(QPainter& p, const QRectF& box);
void PaintMoneysack(QPainter& p, const QRectF& box);
void PaintCreditcard(QPainter& p, const QRectF& box);
void PaintPig(QPainter& p, const QRectF& box, double coinDrop = 0.0);
void PaintRank(QPainter& p, const QRectF& box, const QString& text, const QColor& enamel);
// The wild plaque; sweep is the position of the light band (0..1 across, outside = none).
void PaintWild(QPainter& p, const QRectF& box, double sweep = -1.0, double glow = 0.0,
               int starPhase = 0);
// The scatter coin turned by squeeze (1 = face on, 0 = edge on), rays turned by rayDeg.
void PaintScatter(QPainter& p, const QRectF& box, double squeeze = 1.0, double rayDeg = 0.0,
                  double glow = 0.0);
// A safe seen from the front; open runs from 0 (shut) to 1 (door swung wide).
void PaintSafe(QPainter& p, const QRectF& box, bool golden, double open, double dialDeg,
               double glow = 0.0);
// The diamond wild; turn moves the facets' sparkle, 0..1 is one cycle. On its reel tile
// it stands on a square blue stage with its WILD ribbon; loose (onTile false) it is the
// gem and its glow alone, to lie on another picture.
void PaintDiamondWild(QPainter& p, const QRectF& box, double turn = 0.0, bool onTile = true);

// Whole reel cells: backing plus symbol, variant 0 normal, 1 vault free games.
void PaintSymbolCell(QPainter& p, const QRectF& box, const QString& item, int variant);

}  // namespace tresmont::art
