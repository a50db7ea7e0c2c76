// The Vivu Zorod vault screen: the background with the two banks of nine safe slots,
// and the safe tiles of the 16 tiers, each showing its prize and its price, in colour
// (affordable or bought) and in silver.

#include "assets/gen/art_kit.h"
#include "assets/gen/art_registry.h"
#include "assets/gen/screen_layout.h"
#include "assets/gen/symbol_art.h"

#include <QLocale>

namespace tresmont::art {

namespace {

namespace L = layout;

// QLocale English adds group separators, so 1500 becomes "$1,500".
QString Dollars(int v) { return "$" + QLocale(QLocale::English).toString(v); }

// Paints in back-to-front layers: the wall first, then the header band, the bank plates, trays and
// slot shadows, the pillar, and the footer. Each later fill lies over what is already painted.
QImage VaultBackground() {
    QImage img = NewImage(800, 600, Qt::black);
    QPainter p(&img);
    Prepare(p);
    VaultWall(p, QRectF(0, 0, 800, 600), QColor(0x16, 0x3A, 0x2C), 800);
    // header
    QRectF head(0, 0, 800, 112);
    QLinearGradient hg(head.topLeft(), head.bottomLeft());
    hg.setColorAt(0, QColor(0x08, 0x14, 0x10, 230));
    hg.setColorAt(1, QColor(0x04, 0x0A, 0x08, 200));
    p.fillRect(head, hg);
    // The 3-pixel gold rule covers y 110 to 113, so it overlaps the last two rows of the header
    // band. Its gradient runs across just those three pixels.
    p.fillRect(QRectF(0, 110, 800, 3), MetalGradient(Gold(), QPointF(0, 110), QPointF(0, 113)));
    DrawVaultDoor(p, {26, 28}, 21, 10, true);
    DrawPlain(p, "VAULT\nBALANCE", Sans(10, QFont::Black), QRectF(50, 10, 50, 34), QColor(0xF0, 0xD0, 0x70),
              Qt::AlignLeft | Qt::AlignVCenter);
    // the game writes the balance at (108, 17)
    Recess(p, QRectF(102, 11, 170, 34), 6, QColor(0x04, 0x08, 0x06));
    QRectF title(300, 4, 490, 52);
    DrawText(p, "VIVU ZOROD VAULT", Serif(40, QFont::Black), title, GoldLettering(title, 3));
    DrawPlain(p, "Buy one safe from each bank with your vault dollars", Sans(15, QFont::Bold),
              QRectF(300, 56, 490, 24), QColor(0xE8, 0xEC, 0xF4));
    DrawPlain(p, "Silver safes cost more than your balance", Sans(12, QFont::Bold), QRectF(300, 80, 490, 20),
              QColor(0xB8, 0xC4, 0xD0));
    // bank titles
    struct Bank {
        const std::array<int, 3>& cols;
        const char* title;
        QColor colour;
    };
    const Bank banks[] = {{L::kSafeColumnsSpin, "FREE GAMES", QColor(0x28, 0xC0, 0x60)},
                          {L::kSafeColumnsMulti, "MULTIPLIER", QColor(0x40, 0x90, 0xFF)}};
    for (const Bank& b : banks) {
        // The plate runs from 6 px left of the first column to 6 px right of the third safe's
        // right edge, which assumes cols is in ascending order. For example, columns 20, 140, 260
        // with kSafeW 110 give x 14 and width 260+110-20+12 = 362.
        QRectF plate(b.cols[0] - 6, 122, b.cols[2] + L::kSafeW - b.cols[0] + 12, 36);
        GlassPanel(p, plate, 10, QColor(0x06, 0x10, 0x0C), Gold());
        DrawText(p, b.title, Sans(22, QFont::Black), plate, ColorLettering(plate, b.colour, 1.8));
        // The tray is one pixel wider than the plate on each side and spans all three rows of
        // safes, from the top row's top edge to the bottom row's bottom edge.
        QRectF tray(b.cols[0] - 7, L::kSafeRows[0] - 7, b.cols[2] + L::kSafeW - b.cols[0] + 15,
                    L::kSafeRows[2] + L::kSafeH - L::kSafeRows[0] + 15);
        Recess(p, tray, 10, QColor(0x05, 0x0C, 0x0A));
        for (int row : L::kSafeRows)
            for (int col : b.cols) {
                // Each slot shadow reaches 2 px above and left of the safe cell and 3 px below and
                // right of it.
                QRectF slot(col - 2, row - 2, L::kSafeW + 5, L::kSafeH + 5);
                p.fillRect(slot, QColor(0, 0, 0, 160));
            }
    }
    // the central pillar where the two halves meet
    QRectF pillar(384, 120, 32, 420);
    p.fillRect(pillar, MetalGradient(Brass(), pillar.topLeft(), pillar.topRight()));
    // The bolts fall at y 140, 195, up to 140 + 7*55 = 525, so all eight lie inside the pillar's
    // 120 to 540.
    for (int i = 0; i < 8; ++i) Bolt(p, {400, 140.0 + i * 55}, 4, Gold());
    // footer
    QRectF foot(0, 540, 800, 60);
    p.fillRect(foot, QColor(0, 0, 0, 150));
    DrawPlain(p, "Every scatter coin you land adds $10 to the vault.   Free games play with the bought "
                 "multiplier.",
              Sans(13, QFont::Bold), foot, QColor(0xF4, 0xE6, 0xB8));
    return img;
}

// tier indexes the layout's value and price arrays, so it must be a valid index into them;
// SafeSheet passes 0 to 15. Silver takes precedence over the bank colour for the accent, the
// cabinet metal, the lettering and the price plate.
QImage SafeTile(bool multiplier, bool silver, int tier) {
    QImage img = NewImage(L::kSafeW, L::kSafeH, QColor(0x05, 0x0C, 0x0A));
    QPainter p(&img);
    Prepare(p);
    const QColor accent = silver ? QColor(0x8A, 0x90, 0x98)
                                 : (multiplier ? QColor(0x2A, 0x6C, 0xE0) : QColor(0x1E, 0xA0, 0x50));
    const Metal cabinet = silver ? Steel() : Gold();
    // feet
    p.setPen(QPen(QColor(0x10, 0x0C, 0x04), 1));
    p.setBrush(MetalGradient(DarkSteel(), QPointF(0, 102), QPointF(0, 110)));
    p.drawRect(QRectF(12, 102, 14, 8));
    p.drawRect(QRectF(84, 102, 14, 8));
    // cabinet and door
    QRectF cab(2, 2, 106, 101);
    p.setPen(QPen(QColor(0x10, 0x0C, 0x04), 1.5));
    p.setBrush(MetalGradient(cabinet, cab.topLeft(), cab.bottomLeft()));
    p.drawRoundedRect(cab, 8, 8);
    QRectF door(8, 8, 94, 89);
    QLinearGradient dg(door.topLeft(), door.bottomRight());
    // Silver doors get a weaker highlight (lighter 130) than coloured ones (150). Both fade to the
    // same darker(240) shade at the far corner.
    dg.setColorAt(0, accent.lighter(silver ? 130 : 150));
    dg.setColorAt(0.5, accent);
    dg.setColorAt(1, accent.darker(240));
    p.setBrush(dg);
    p.drawRoundedRect(door, 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(door.adjusted(3, 3, -3, -3), 4, 4);
    // corner dial and hinges
    p.setPen(QPen(QColor(0x10, 0x0C, 0x04), 1));
    p.setBrush(MetalGradient(cabinet, QPointF(0, 12), QPointF(0, 30)));
    p.drawEllipse(QPointF(21, 21), 8, 8);
    p.setBrush(MetalGradient(DarkSteel(), QPointF(0, 15), QPointF(0, 27)));
    p.drawEllipse(QPointF(21, 21), 5, 5);
    Bolt(p, {91, 21}, 3, cabinet);
    p.setBrush(MetalGradient(DarkSteel(), QPointF(2, 0), QPointF(8, 0)));
    p.drawRect(QRectF(3, 28, 5, 12));
    p.drawRect(QRectF(3, 66, 5, 12));
    // prize
    const int value = multiplier ? L::kMultiValues[tier] : L::kSpinValues[tier];
    // A multiplier tile shows a leading x, so value 5 prints "x5". A free-games tile prints just
    // the number, for example "20".
    const QString big = multiplier ? QString("x%1").arg(value) : QString::number(value);
    QRectF bigBox(12, 22, 86, 38);
    Lettering l = silver ? SteelLettering(bigBox, 2.0) : GoldLettering(bigBox, 2.0);
    l.shadowOffset = {1.5, 2};
    // Text longer than two characters drops to 32 pt so that, for example, "x10" or "100" fits the
    // 86 px box; "x5" or "25" stays at 36 pt.
    DrawText(p, big, Sans(big.size() > 2 ? 32 : 36, QFont::Black), bigBox, l);
    DrawPlain(p, multiplier ? "MULTIPLIER" : "FREE GAMES", Sans(11, QFont::Black), QRectF(8, 58, 94, 14),
              silver ? QColor(0xD8, 0xDC, 0xE0) : Qt::white);
    // price plate
    QRectF price(14, 74, 82, 20);
    Plate(p, price, 5, silver ? DarkSteel() : Brass(), false, 1.5);
    // Both banks take the printed price from kSpinPrices at the same tier.
    DrawPlain(p, Dollars(L::kSpinPrices[tier]), Sans(13, QFont::Black), price,
              silver ? QColor(0xC8, 0xCC, 0xD2) : QColor(0x20, 0x12, 0x02));
    // The film is painted last, so it dims the door, the prize, the label and the price alike.
    if (silver) {
        // a dull film over the whole tile
        p.fillRect(QRectF(0, 0, L::kSafeW, L::kSafeH), QColor(40, 44, 50, 70));
    }
    return img;
}

QImage SafeSheet(bool multiplier, bool silver) {
    std::vector<QImage> tiles;
    // Tiles are pushed in tier order 0 to 15, so a tile's position in the vector is its tier.
    for (int t = 0; t < 16; ++t) tiles.push_back(SafeTile(multiplier, silver, t));
    return Sheet(tiles, 4);
}

QImage SingleSafe() {
    QImage img = NewImage(L::kSafeW, L::kSafeH, QColor(0x05, 0x0C, 0x0A));
    QPainter p(&img);
    Prepare(p);
    // The rectangle is larger than the tile and starts at negative coordinates, so the painted
    // safe runs past every edge and the image bounds clip it.
    PaintSafe(p, QRectF(-6, -4, 122, 116), false, 0.0, 0.0);
    return img;
}

}  // namespace

// Each name is tied to a factory. The four sheet entries bind the two flags in lambdas to cover
// both banks, each in colour and in silver.
void RegisterVaultArt(Registry& r) {
    r.Add("CVBG", VaultBackground);
    r.Add("Singlesafe", SingleSafe);
    r.Add("CVSpinSafes", [] { return SafeSheet(false, false); });
    r.Add("CVSpinSafesSilver", [] { return SafeSheet(false, true); });
    r.Add("CVMultiSafes", [] { return SafeSheet(true, false); });
    r.Add("CVMultiSafesSilver", [] { return SafeSheet(true, true); });
}

}  // namespace tresmont::art
