// The game screens: the three backdrops with their meter boxes and payline buttons,
// the paytable and the help picture. The button bar, the menus and the high-score
// ledger are in art_menu_panels.cpp.

#include "assets/gen/art_game_screens.h"
#include "assets/gen/art_kit.h"
#include "assets/gen/art_registry.h"
#include "assets/gen/screen_layout.h"
#include "assets/gen/symbol_art.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tresmont::art {

namespace {

namespace L = layout;

QImage Screen() { return NewImage(800, 600, Qt::black); }

struct Theme {
    QColor wall;     // wall tint
    QColor accent;   // lettering colour of the title
    Metal trim;      // frames and rules
    QString title;
    QString subtitle;
    bool vaultBox;   // the vault balance is written on this backdrop
    bool jackpotBox; // the feature jackpot is written on this backdrop
};

Theme ThemeFor(int variant) {
    switch (variant) {
    case 1:
        return {QColor(0x5A, 0x40, 0x14), QColor(0xFF, 0xD0, 0x50), Gold(), "VAULT FREE GAMES",
                "VIVU ZOROD FEATURE", false, true};
    case 2:
        return {QColor(0x2A, 0x1E, 0x5E), QColor(0x9A, 0xE0, 0xFF), Steel(), "VURA VEVAVOZ",
                "DIAMOND FREE GAMES x3", false, true};
    default:
        return {QColor(0x1C, 0x30, 0x4E), QColor(0xFF, 0xD0, 0x50), Brass(), "TRESMONT", "", true, false};
    }
}

// Draws a sunken meter well, then a metal rim 2 pixels outside it whose gradient runs down the
// box's height. The caption goes in its own labelBox, which callers place apart from the box, and
// is skipped when the label is empty.
void MeterBox(QPainter& p, const QRectF& box, const QString& label, const QRectF& labelBox,
              const QColor& inside, const Theme& t) {
    Recess(p, box, 5, inside);
    // save/restore keeps the rim's pen and empty brush from carrying over into the lettering and
    // into later drawing.
    p.save();
    p.setPen(QPen(MetalGradient(t.trim, box.topLeft(), box.bottomLeft()), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(-2, -2, 2, 2), 6, 6);
    p.restore();
    if (!label.isEmpty()) {
        Lettering l = GoldLettering(labelBox, 1.0);
        l.shadowOffset = {1, 1};
        l.highlight = false;
        DrawText(p, label, Sans(11, QFont::Black), labelBox, l, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Paints one arrow-shaped tag for each entry in the layout's payline button list, coloured by the
// line it stands for and numbered with it.
void PaylineButtons(QPainter& p) {
    for (const auto& b : L::kPaylineButtons) {
        const int line = b.line == 0 ? 1 : b.line;
        const QColor c = QColor::fromRgb(L::kPaylineColours[line - 1]);
        // One pixel is added to the width and height so the tag also covers the layout's inclusive
        // right and bottom edges.
        QRectF r(b.left, b.top, L::kPaylineButtonW + 1, L::kPaylineButtonH + 1);
        // Tags left of the 400-pixel midline of the screen point right, towards the reels. The
        // others are mirrored and point left.
        const bool left = b.left < 400;
        // a tag that points towards the reels
        QPainterPath tag;
        const double tip = 6;
        // The outer side gets rounded 4-pixel corners. The reel side gets a 6-pixel triangular tip
        // whose point sits at the rect's vertical centre.
        if (left) {
            tag.moveTo(r.left(), r.top() + 4);
            tag.quadTo(r.left(), r.top(), r.left() + 4, r.top());
            tag.lineTo(r.right() - tip, r.top());
            tag.lineTo(r.right(), r.center().y());
            tag.lineTo(r.right() - tip, r.bottom());
            tag.lineTo(r.left() + 4, r.bottom());
            tag.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 4);
        } else {
            tag.moveTo(r.right(), r.top() + 4);
            tag.quadTo(r.right(), r.top(), r.right() - 4, r.top());
            tag.lineTo(r.left() + tip, r.top());
            tag.lineTo(r.left(), r.center().y());
            tag.lineTo(r.left() + tip, r.bottom());
            tag.lineTo(r.right() - 4, r.bottom());
            tag.quadTo(r.right(), r.bottom(), r.right(), r.bottom() - 4);
        }
        tag.closeSubpath();
        p.save();
        // The tag is drawn in three passes: a translucent shadow shifted 1 right and 2 down, the
        // metal body with a dark outline, then a faint warm stroke over the same outline as a
        // highlight.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 130));
        p.drawPath(tag.translated(1, 2));
        p.setPen(QPen(QColor(0x10, 0x0C, 0x04), 1.2));
        p.setBrush(MetalGradient(Tinted(c), r.topLeft(), r.bottomLeft()));
        p.drawPath(tag);
        p.setPen(QPen(QColor(255, 230, 150, 150), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tag);
        p.restore();
        // The number's box is inset 2 pixels on the flat side and by the tip width on the pointed
        // side, so the digits centre on the tag's body rather than on the whole shape.
        QRectF text = r.adjusted(left ? 2 : tip, 1, left ? -tip : -2, 0);
        Lettering l;
        l.fill = QBrush(Qt::white);
        l.outline = QColor(0x10, 0x0C, 0x04);
        l.outlineWidth = 1.6;
        l.shadow = QColor(0, 0, 0, 0);
        l.highlight = false;
        DrawText(p, QString::number(line), Sans(15, QFont::Black), text, l);
    }
}

// The layout's reel bounds are inclusive, so both extents get +1. The well is filled almost black
// before the columns go on, so anything the columns don't cover stays dark.
void ReelWell(QPainter& p, const Theme& t, int variant) {
    const QRectF well(L::kReelLeft, L::kReelTop, L::kReelRight - L::kReelLeft + 1,
                      L::kReelBottom - L::kReelTop + 1);
    p.fillRect(well, QColor(0x04, 0x06, 0x0A));
    // reel columns with a curved-drum shading; the 5-pixel gaps between them are dark
    // steel dividers, where the payline marks show.
    for (int c = 0; c < 5; ++c) {
        // Columns are 135 wide on a 140-pixel pitch, which leaves 5-pixel gaps. For example,
        // column 2 starts at kReelLeft + 280 and its gap at kReelLeft + 415. Only four gaps are
        // drawn, one after each of the first four columns.
        QRectF col(L::kReelLeft + 140 * c, L::kReelTop, 135, well.height());
        QLinearGradient g(col.topLeft(), col.bottomLeft());
        g.setColorAt(0, QColor(0, 0, 0));
        // Each column is black at top and bottom and reaches its tint at mid-height. The tint is
        // warm brown for variant 1 and blue for every other variant, which gives the curved-drum
        // look.
        g.setColorAt(0.5, variant == 1 ? QColor(0x3A, 0x28, 0x08) : QColor(0x14, 0x22, 0x3A));
        g.setColorAt(1, QColor(0, 0, 0));
        p.fillRect(col, g);
        if (c < 4) {
            QRectF gap(col.right(), L::kReelTop, 5, well.height());
            p.fillRect(gap, MetalGradient(DarkSteel(), gap.topLeft(), gap.topRight()));
        }
    }
    // The frame reaches 7 pixels outside the well. Each bolt sits 3.5 pixels out from a corner, in
    // the middle of the frame's width.
    MetalFrame(p, well.adjusted(-7, -7, 7, 7), 7, t.trim);
    Bolt(p, well.topLeft() + QPointF(-3.5, -3.5), 3, t.trim);
    Bolt(p, well.topRight() + QPointF(3.5, -3.5), 3, t.trim);
    Bolt(p, well.bottomLeft() + QPointF(-3.5, 3.5), 3, t.trim);
    Bolt(p, well.bottomRight() + QPointF(3.5, 3.5), 3, t.trim);
}

// Builds a game backdrop in layers: wall, header, tip strip, side columns, reel well, payline
// tags, meters, best-win plate, variant panels, title. Each later layer paints over the earlier
// ones, so the steps must keep this order.
QImage GameBackdrop(int variant) {
    const Theme t = ThemeFor(variant);
    QImage img = Screen();
    QPainter p(&img);
    Prepare(p);
    VaultWall(p, QRectF(0, 0, 800, 600), t.wall, 100 + variant);
    if (variant == 2) {
        // a scatter of diamonds over the wall
        Dice d(42);
        // Forty sparkles are drawn. Each takes its position from d within the 800x600 canvas and
        // its size from d between 3 and 9.
        for (int i = 0; i < 40; ++i) {
            QPointF c(d.Range(0, 800), d.Range(0, 600));
            Sparkle(p, c, d.Range(3, 9), QColor(200, 240, 255));
        }
    }
    // header band
    QRectF header(0, 0, 800, 86);
    // The header takes the top 86 pixels. A white-to-black overlay lightens its top and darkens
    // its foot, and a 3-pixel metal rule from y 84 to 87 closes it off.
    Brushed(p, header, t.wall.darker(180), 7 + variant, 1.2);
    QLinearGradient hs(header.topLeft(), header.bottomLeft());
    hs.setColorAt(0, QColor(255, 255, 255, 30));
    hs.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(header, hs);
    p.fillRect(QRectF(0, 84, 800, 3), MetalGradient(t.trim, QPointF(0, 84), QPointF(0, 87)));
    // tip strip between the header and the reels
    QRectF strip(0, 87, 800, 29);
    // The strip covers y 87 to 116. Its gradient is darker at the top than at the bottom, so it
    // reads as a groove under the header rule.
    QLinearGradient sg(strip.topLeft(), strip.bottomLeft());
    sg.setColorAt(0, t.wall.darker(300));
    sg.setColorAt(1, t.wall.darker(200));
    p.fillRect(strip, sg);
    // side columns behind the payline tags
    for (QRectF side : {QRectF(0, 116, 46, 394), QRectF(754, 116, 46, 394)}) {
        Brushed(p, side, t.wall.darker(150), 3 + variant, 1.0);
        // A 70-alpha black wash dims each brushed column, so the coloured payline tags stand out
        // against it.
        p.fillRect(side, QColor(0, 0, 0, 70));
    }
    ReelWell(p, t, variant);
    PaylineButtons(p);

    // --- meters ---
    // In the free games the multiplier label sits over the reels' left edge at the top
    // (L::kMultiplierFree): the bet box starts below it and its caption moves aside.
    const bool freeGames = variant != 0;
    // The meter boxes start 5 pixels above the row where the game writes its meter text and are 27
    // tall.
    const double meterTop = L::kMeterTextY - 5, meterH = 27;
    // In the free games the bet box starts 5 below the multiplier area, and its height shrinks by
    // the same amount, so its bottom stays at meterTop + 27. For example, if betTop is 10 below
    // meterTop, the height becomes 17.
    const double betTop = freeGames ? L::kMultiplierFree.y2 + 5 : meterTop;
    // In the free games the TOTAL BET caption moves to 6 pixels right of the multiplier area.
    // Otherwise it sits over the box at 4 pixels in from its left edge.
    MeterBox(p, QRectF(L::kBetX - 6, betTop, 104, meterH - (betTop - meterTop)), "TOTAL BET",
             freeGames ? QRectF(L::kMultiplierFree.x2 + 6, 36, 80, 14) : QRectF(L::kBetX - 4, 36, 100, 14),
             QColor(0x06, 0x0A, 0x12), t);
    // The WIN caption is set 38 pixels in from the win text, while the bet and credits captions
    // sit 4 pixels left of theirs.
    MeterBox(p, QRectF(L::kWinX - 6, meterTop, 180, meterH), "WIN", QRectF(L::kWinX + 38, 36, 100, 14),
             QColor(0x06, 0x0A, 0x12), t);
    MeterBox(p, QRectF(L::kCreditsX - 6, meterTop, 160, meterH), "CREDITS",
             QRectF(L::kCreditsX - 4, 36, 120, 14), QColor(0x06, 0x0A, 0x12), t);
    // the best-win marker's place: a brass plate with an engraved star, so it reads as
    // an ornament when no marker is drawn over it
    {
        // The plate reaches 3 pixels beyond the marker spot on the left and top and is 37 by 39.
        // Its trim gradient runs down its height.
        const QRectF plate(L::kBestWinX - 3, L::kBestWinY - 3, 37, 39);
        p.save();
        p.setPen(QPen(QColor(0x30, 0x20, 0x08), 1.2));
        p.setBrush(MetalGradient(t.trim, plate.topLeft(), plate.bottomLeft()));
        p.drawRoundedRect(plate, 5, 5);
        QPainterPath star;
        const QPointF c = plate.center();
        // The star has ten points that alternate between an outer radius of 14 (even i) and an
        // inner radius of 6 (odd i), 36 degrees apart. Starting straight up at -pi/2, this gives a
        // five-pointed star centred on the plate.
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 6.0 : 14.0, a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            if (i == 0) star.moveTo(pt);
            else star.lineTo(pt);
        }
        star.closeSubpath();
        // The star is drawn twice: a dark filled copy nudged down and right with a pale edge, then
        // a dark outline in place. Together they read as an engraving.
        p.setBrush(QColor(0, 0, 0, 70));
        p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
        p.drawPath(star.translated(0.6, 0.8));
        p.setPen(QPen(QColor(0x30, 0x20, 0x08, 160), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(star);
        Bolt(p, plate.topLeft() + QPointF(5, 5), 1.4, t.trim);
        Bolt(p, plate.topRight() + QPointF(-5, 5), 1.4, t.trim);
        Bolt(p, plate.bottomLeft() + QPointF(5, -5), 1.4, t.trim);
        Bolt(p, plate.bottomRight() + QPointF(-5, -5), 1.4, t.trim);
        p.restore();
    }

    // Only the base theme sets vaultBox. It gets a vault door, a caption and a light recess where
    // the game writes the balance. The free-game themes put a large FREE GAMES line in that corner
    // instead.
    if (t.vaultBox) {
        // a small vault door, then the balance box the game writes into
        DrawVaultDoor(p, {20, 40}, 15, 20, true);
        Lettering l = GoldLettering(QRectF(38, 6, 120, 14), 1.0);
        l.shadowOffset = {1, 1};
        l.highlight = false;
        DrawText(p, "VAULT BALANCE", Sans(11, QFont::Black), QRectF(39, 6, 120, 14), l,
                 Qt::AlignLeft | Qt::AlignVCenter);
        Recess(p, QRectF(L::kVaultTextX - 6, L::kVaultTextY - 4, 88, 22), 4, QColor(0xF4, 0xE6, 0xB8));
    } else {
        // one line above the multiplier label, which shows the free games' multiplier
        QRectF em(8, 2, 230, 25);
        Lettering l = ColorLettering(em, t.accent, 1.4);
        DrawText(p, "FREE GAMES", Sans(18, QFont::Black), em, l, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // title
    QRectF title(292, 2, 300, 34);
    Glow(p, title.center(), 150, t.accent, 0.18);
    // The base game writes its title in a 34-point gold serif. The free-game variants use a
    // 24-point serif in the theme's accent colour.
    if (variant == 0) {
        DrawText(p, t.title, Serif(34, QFont::Black), title, GoldLettering(title, 2.2));
    } else {
        DrawText(p, t.title, Serif(24, QFont::Black), title, ColorLettering(title, t.accent, 2.0));
    }
    if (t.jackpotBox) {
        // The jackpot box uses the same light inside colour as the vault recess and sits a pixel
        // further out than the other meters (x - 8, y - 6, 29 tall). The base theme instead gets a
        // glass plate with the line count and the wild rule.
        MeterBox(p, QRectF(L::kJackpotTextX - 8, L::kMeterTextY - 6, 146, 29), "FEATURE JACKPOT",
                 QRectF(L::kJackpotTextX - 6, 36, 140, 14), QColor(0xF4, 0xE6, 0xB8), t);
        DrawText(p, t.subtitle, Sans(12, QFont::Black), QRectF(604, 4, 190, 26),
                 ColorLettering(QRectF(604, 4, 190, 26), t.accent, 1.2));
    } else {
        QRectF plate(612, 14, 176, 56);
        GlassPanel(p, plate, 8, QColor(0x0C, 0x18, 0x2C), Brass());
        DrawText(p, "25 LINES", Sans(20, QFont::Black), QRectF(616, 16, 168, 28), GoldLettering(plate, 1.4));
        DrawPlain(p, "WILDS PAY TRIPLE", Sans(11, QFont::Bold), QRectF(616, 44, 168, 22),
                  QColor(0xE8, 0xEC, 0xF4));
    }
    return img;
}

// --- paytable ---------------------------------------------------------------------------

void PayBoxFrame(QPainter& p, const QRectF& r) {
    // Every pay box gets the same glass panel with a radius of 10 and gold trim. The paytable
    // calls this for each entry in kPayBoxes.
    GlassPanel(p, r, 10, QColor(0x0A, 0x16, 0x2A), Gold());
}

// The rect is chosen by the box's anchor. Anchors above y 200 form the top row and get a 238x96
// rect starting 120 left of x. Lower anchors go into a fixed left column (x 12, 262 wide) or right
// column (x 496, 292 wide), depending on which side of 400 x falls. For example, an anchor at
// (300, 250) gives (12, 243, 262, 101).
QRectF PayBoxRect(const L::PayBox& b) {
    if (b.y < 200) return QRectF(b.x - 120, b.y - 10, 238, 96);
    if (b.x < 400) return QRectF(12, b.y - 7, 262, 101);
    return QRectF(496, b.y - 7, 292, 101);
}

// The symbols sit left of the column where the game writes its "5  $xx.xx" lines.
double SymbolsRight(const L::PayBox& b) { return b.x - 10; }

// One symbol cell of a box: a pair side by side, a single symbol larger; the two top
// boxes leave room under their symbol for the stake their amounts are figured on.
QRectF PaySymbolCell(const L::PayBox& b, int i) {
    const QRectF box = PayBoxRect(b);
    const double right = SymbolsRight(b);
    if (b.second != nullptr) {
        // Cells keep a 135:128 width-to-height ratio, so a pair cell 62 tall is about 65.4 wide.
        // Pairs are laid leftwards from SymbolsRight: cell 1 ends 3 pixels short of it, and cell 0
        // ends 3 pixels before cell 1 starts.
        const double h = 62, w = h * 135 / 128;
        return QRectF(right - (2 - i) * (w + 3), box.top() + 12, w, h);
    }
    if (b.y < 200) {
        // centred over its caption
        const double h = 64, w = h * 135 / 128;
        // The centre is the midpoint between 6 pixels inside the box's left edge and 2 pixels
        // before the symbol limit. For example, a left edge of 100 and a right limit of 290 put
        // the centre at 197.
        const double centre = (box.left() + 6 + right - 2) / 2;
        return QRectF(centre - w / 2, box.top() + 9, w, h);
    }
    // A single symbol in a lower box is 86 tall and about 90.7 wide. It sits flush against
    // SymbolsRight and is centred in the 101-tall box, which leaves 7.5 pixels above and below.
    const double h = 86, w = h * 135 / 128;
    return QRectF(right - w, box.top() + (box.height() - h) / 2, w, h);
}

// The caption under a box's symbols, if it has one.
const char* PayCaption(const L::PayBox& b) {
    // Pairs always get "PAY ALIKE", and lower single boxes get no caption. The top-row boxes are
    // told apart only by the first symbol's name.
    if (b.second != nullptr) return "PAY ALIKE";
    if (b.y >= 200) return nullptr;
    // The scatter pays on the whole stake; every line symbol on the bet of its line.
    return QString(b.first) == "Scatter" ? "\u00D7 TOTAL BET" : "\u00D7 LINE BET";
}

// A pair's caption sits 16 pixels above the box's bottom and is 12 tall. A top-row caption sits 3
// pixels under the first symbol cell. Both run from 6 inside the box's left edge to 2 before the
// symbol limit.
QRectF PayCaptionRect(const L::PayBox& b) {
    const QRectF box = PayBoxRect(b);
    if (b.second != nullptr)
        return QRectF(box.left() + 6, box.bottom() - 16, SymbolsRight(b) - box.left() - 8, 12);
    return QRectF(box.left() + 6, PaySymbolCell(b, 0).bottom() + 3, SymbolsRight(b) - box.left() - 8, 13);
}

// The paytable's rects and text live in shared constants. PaytablePicture and PaytableTextBlocks
// both read them, so the text list names exactly the places where the picture draws.
const QRectF kPayTitle(150, 8, 500, 58);
const QRectF kPaySubtitle(150, 64, 500, 20);
const char* const kPaySubtitleText = "Pays shown for your current bet";
const QRectF kPayRules(284, 218, 204, 330);
const QRectF kPayFooter(0, 568, 800, 24);

// The heading sits 10 pixels in from each side and 8 down from the top of the rules panel. The
// text rect starts 36 down, below that 22-pixel heading.
QRectF PayRulesHeadRect() {
    return QRectF(kPayRules.left() + 10, kPayRules.top() + 8, kPayRules.width() - 20, 22);
}
QRectF PayRulesTextRect() { return kPayRules.adjusted(12, 36, -10, -8); }

const char* const kPayRulesText =
    "Line wins pay left to right on 25 lines, the highest win on each line.\n\n"
    "WILD stands in for every symbol except the scatter and TRIPLES the line it is on.\n\n"
    "SCATTER pays anywhere, times the total bet.\n\n"
    "3, 4 or 5 scatters start the VURA VEVAVOZ feature: 20, 24 or 32 free games at x3.";

QFont PayCaptionFont() { return Sans(9, QFont::Black); }

// Draws the wall and the title. For each pay box it then draws the frame, a recess for the game's
// amount column, the symbols with a 1-pixel dark border, and any caption. The rules panel and the
// footer come last.
QImage PaytablePicture() {
    QImage img = Screen();
    QPainter p(&img);
    Prepare(p);
    VaultWall(p, QRectF(0, 0, 800, 600), QColor(0x1C, 0x30, 0x4E), 500);
    DrawText(p, "PAYTABLE", Serif(50, QFont::Black), kPayTitle, GoldLettering(kPayTitle, 3));
    DrawPlain(p, kPaySubtitleText, Sans(12, QFont::Bold), kPaySubtitle, QColor(0xE0, 0xE6, 0xF0));
    for (const auto& b : L::kPayBoxes) {
        PayBoxFrame(p, PayBoxRect(b));
        // the text column where the game writes "5  $xx.xx" lines
        Recess(p, QRectF(b.x - 6, b.y + 6, 114, 74), 5, QColor(0x04, 0x08, 0x10));
        // A box with a second symbol paints two cells, and cell 1 takes the second name. A single
        // box paints only cell 0.
        for (int i = 0; i < (b.second ? 2 : 1); ++i) {
            const QRectF cell = PaySymbolCell(b, i);
            PaintSymbolCell(p, cell, i == 0 ? b.first : b.second, 0);
            p.setPen(QPen(QColor(0, 0, 0, 200), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell);
        }
        if (const char* caption = PayCaption(b))
            DrawPlain(p, caption, PayCaptionFont(), PayCaptionRect(b), QColor(0xE8, 0xC8, 0x70));
    }
    // rules column between the boxes
    GlassPanel(p, kPayRules, 10, QColor(0x08, 0x10, 0x1E), Brass());
    const QRectF rt = PayRulesHeadRect();
    DrawText(p, "HOW IT PAYS", Sans(15, QFont::Black), rt, GoldLettering(rt, 1.2));
    Paragraph(p, PayRulesTextRect(), kPayRulesText, Sans(11.5, QFont::Bold), QColor(0xE8, 0xEC, 0xF4));
    DrawPlain(p, "Click anywhere to return to the game", Sans(13, QFont::Bold), kPayFooter,
              QColor(0xF4, 0xE6, 0xB8));
    return img;
}

// --- help ----------------------------------------------------------------------------------

struct HelpPanel {
    // The panel's rect on the 800x600 screen. The heading, icon and text rects are all worked out
    // from it.
    QRectF box;
    const char* head;
    const char* body;            // nullptr: the panel holds the key list
    const char* icon = nullptr;  // a reel symbol shown in the panel's corner
};

// Six panels in two columns at x 16 and 404, each 380 wide, in rows starting at y 66, 212 and 370.
// Only the last has a null body, so it shows the key list and has no icon.
const HelpPanel kHelpPanels[] = {
    {QRectF(16, 66, 380, 138), "PLAYING",
     "Choose a bet with the BET buttons and press SPIN. All 25 lines are played; line wins "
     "pay left to right. A WILD stands in for every symbol but the scatter and triples the "
     "win of its line.",
     "Wildcard"},
    {QRectF(404, 66, 380, 138), "VURA VEVAVOZ FEATURE",
     "Three, four or five scattered dollar coins start 20, 24 or 32 free games, every line win "
     "tripled. Diamond wilds gather on the reels as the free games go on, and more scatters "
     "add extra games.",
     "Scatter"},
    {QRectF(16, 212, 380, 150), "VIVU ZOROD VAULT",
     "Every dollar coin adds $10 to your vault balance. A safe on reel 3 starts a preview "
     "spin; three safes open the vault. Buy one safe of free games and one of win multiplier "
     "with your vault dollars - safes you cannot afford are silver.",
     "CVSafe"},
    {QRectF(404, 212, 380, 150), "GOLDEN SAFES & JACKPOT",
     "In free games golden safes open for extra games, doubled wins, extra wilds or a doubled "
     "jackpot. Armoured cars add to the feature jackpot or start the JACKPOT ROUND: stop the "
     "five dials in the green zone. Three open dials win it, four ten times, five a hundred "
     "times.",
     "GoldenSafe"},
    {QRectF(16, 370, 380, 134), "DOUBLE-UP",
     "After a win press GAMBLE to guess the colour (x2) or the suit (x4) of the next card, as "
     "often as you dare, or ROULETTE to bet the win on a double-zero wheel. A wrong guess "
     "loses the win.",
     "Armoured Car"},
    {QRectF(404, 370, 380, 134), "KEYS", nullptr},
};

struct KeyHelp {
    // The key name, drawn in gold. Its action is drawn after it in the body ink.
    const char* key;
    const char* action;
};
// Read down the left column, then down the right one.
const KeyHelp kHelpKeys[] = {
    {"Space/Enter", "spin"}, {"A", "autoplay"},  {"U", "ultrafast"},     {"W", "win counter"},
    {"R", "roulette"},       {"F1", "this help"}, {"F2", "main menu"},    {"Z", "top 10 scores"},
    {"F10", "borrow 500,000"}, {"B", "bank above 500,000"},
};
// Entry i goes in row i % 5. The first five entries fill the left column and the rest the right
// one, so the ten entries give two columns of five.
constexpr int kKeyRows = 5;

QFont HelpHeadFont() { return Sans(15, QFont::Black); }
QFont HelpBodyFont() { return Sans(12.5, QFont::Bold); }

QRectF HelpHeadRect(const HelpPanel& s) {
    // The heading is inset 12 pixels from each side and 7 from the top, and is 22 tall.
    return QRectF(s.box.left() + 12, s.box.top() + 7, s.box.width() - 24, 22);
}
QRectF HelpIconRect(const HelpPanel& s) {
    // The icon is a 72x68 cell in the panel's bottom-right corner, 14 pixels in from the right
    // edge and 6 up from the bottom.
    return QRectF(s.box.right() - 86, s.box.bottom() - 74, 72, 68);
}
QRectF HelpTextRect(const HelpPanel& s) {
    QRectF text = s.box.adjusted(12, 32, -10, -8);
    // When a panel has an icon, its text ends 8 pixels left of the icon so the words don't run
    // under it.
    if (s.icon) text.setRight(HelpIconRect(s).left() - 8);
    return text;
}

QFont HelpKeyFont() { return Sans(12.5, QFont::Bold); }

// Key i of the list: the key name in its column, the action after the column's
// widest key name; the columns split the panel in half.
void HelpKeyCells(const QRectF& text, int i, QRectF& key, QRectF& action) {
    const bool left = i < kKeyRows;
    const QFontMetricsF fm(HelpKeyFont());
    double keyW = 0;
    // Only the names in this entry's own column are measured, so each column gets its own key
    // width. For example, a widest name of 71.3 pixels gives a key width of ceil(71.3) + 10 = 82.
    for (int k = left ? 0 : kKeyRows; k < (left ? kKeyRows : static_cast<int>(std::size(kHelpKeys))); ++k)
        keyW = std::max(keyW, fm.horizontalAdvance(kHelpKeys[k].key));
    keyW = std::ceil(keyW) + 10;
    // The split is at the rounded half-width. The left column stops 4 pixels before it and the
    // right column starts 8 pixels after it.
    const double split = text.left() + std::round(text.width() / 2);
    const double x = left ? text.left() : split + 8;
    const double right = left ? split - 4 : text.right();
    const double rowH = 18;
    // Rows are 18 tall and start 2 pixels below the top of the text. For example, i = 7 lands in
    // row 2, at text.top() + 38.
    const double y = text.top() + 2 + rowH * (i % kKeyRows);
    key = QRectF(x, y, keyW, rowH);
    action = QRectF(x + keyW, y, right - x - keyW, rowH);
}

const QRectF kHelpFooter(30, 520, 500, 30);
const char* const kHelpFooterText = "Good luck - the vault is waiting.";

QImage HelpPicture() {
    QImage img = Screen();
    QPainter p(&img);
    Prepare(p);
    // Like the paytable, the help picture starts from a plain black screen, then the blue vault
    // wall and a gold serif title across the top.
    VaultWall(p, QRectF(0, 0, 800, 600), QColor(0x1C, 0x30, 0x4E), 600);
    QRectF title(150, 6, 500, 54);
    DrawText(p, "HOW TO PLAY", Serif(44, QFont::Black), title, GoldLettering(title, 3));
    const QColor ink(0xE8, 0xEC, 0xF4), keyInk(0xFF, 0xD0, 0x50);
    for (const HelpPanel& s : kHelpPanels) {
        GlassPanel(p, s.box, 10, QColor(0x08, 0x10, 0x1E), Brass());
        const QRectF head = HelpHeadRect(s);
        DrawText(p, s.head, HelpHeadFont(), head, GoldLettering(head, 1.2), Qt::AlignLeft | Qt::AlignVCenter);
        if (s.icon) {
            const QRectF icon = HelpIconRect(s);
            PaintSymbolCell(p, icon, s.icon, 0);
            p.setPen(QPen(QColor(0, 0, 0, 200), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(icon);
        }
        const QRectF text = HelpTextRect(s);
        // A panel with a body draws its wrapped paragraph and skips the key loop. Only the keys
        // panel reaches the loop, which writes each key in gold and its action in the body ink.
        if (s.body) {
            Paragraph(p, text, s.body, HelpBodyFont(), ink);
            continue;
        }
        for (int i = 0; i < static_cast<int>(std::size(kHelpKeys)); ++i) {
            QRectF key, action;
            HelpKeyCells(text, i, key, action);
            DrawPlain(p, kHelpKeys[i].key, HelpKeyFont(), key, keyInk, Qt::AlignLeft | Qt::AlignVCenter);
            DrawPlain(p, kHelpKeys[i].action, HelpKeyFont(), action, ink, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    // close button
    const L::Area a = L::kHelpClose;
    // The button is inset 1 pixel from the layout's area at the left and top. It is 2 pixels
    // narrower and 3 shorter than the area.
    QRectF r(a.x1 + 1, a.y1 + 1, a.x2 - a.x1 - 2, a.y2 - a.y1 - 3);
    LabelButton(p, r, "RETURN TO GAME", QColor(0x1E, 0xA0, 0x3C), false, 17);
    DrawPlain(p, kHelpFooterText, Sans(14, QFont::Bold), kHelpFooter, QColor(0xF4, 0xE6, 0xB8),
              Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

}  // namespace

// Lists the help picture's text with the same rect helpers, fonts and order as HelpPicture, so
// each block matches where the text is drawn. Each block is named "Howtoplay " plus its panel's
// heading, and the keys panel gives one key block and one action block for each entry.
std::vector<TextBlock> HelpTextBlocks() {
    std::vector<TextBlock> blocks;
    // Single-line entries (headings, keys, actions and the footer) are left-aligned and vertically
    // centred. Paragraph bodies are top-aligned and word-wrapped.
    const int line = Qt::AlignLeft | Qt::AlignVCenter;
    for (const HelpPanel& s : kHelpPanels) {
        const QString where = QStringLiteral("Howtoplay %1").arg(s.head);
        blocks.push_back({where + " heading", HelpHeadRect(s), s.head, HelpHeadFont(), line});
        const QRectF text = HelpTextRect(s);
        if (s.body) {
            blocks.push_back({where, text, s.body, HelpBodyFont(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap});
            continue;
        }
        for (int i = 0; i < static_cast<int>(std::size(kHelpKeys)); ++i) {
            QRectF key, action;
            HelpKeyCells(text, i, key, action);
            blocks.push_back({where + " key", key, kHelpKeys[i].key, HelpKeyFont(), line});
            blocks.push_back({where + " action", action, kHelpKeys[i].action, HelpKeyFont(), line});
        }
    }
    blocks.push_back({"Howtoplay footer", kHelpFooter, kHelpFooterText, Sans(14, QFont::Bold), line});
    return blocks;
}

// Lists the paytable's text: title, subtitle, a caption for each box that PayCaption gives one,
// the rules heading and text, and the footer. Each caption is named by the box's first symbol.
std::vector<TextBlock> PaytableTextBlocks() {
    std::vector<TextBlock> blocks;
    blocks.push_back({"Paytable title", kPayTitle, "PAYTABLE", Serif(50, QFont::Black), Qt::AlignCenter});
    blocks.push_back({"Paytable subtitle", kPaySubtitle, kPaySubtitleText, Sans(12, QFont::Bold), Qt::AlignCenter});
    for (const auto& b : L::kPayBoxes)
        if (const char* caption = PayCaption(b))
            blocks.push_back({QStringLiteral("Paytable %1 caption").arg(b.first), PayCaptionRect(b), caption,
                              PayCaptionFont(), Qt::AlignCenter});
    blocks.push_back({"Paytable rules heading", PayRulesHeadRect(), "HOW IT PAYS", Sans(15, QFont::Black),
                      Qt::AlignCenter});
    blocks.push_back({"Paytable rules", PayRulesTextRect(), kPayRulesText, Sans(11.5, QFont::Bold),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap});
    blocks.push_back({"Paytable footer", kPayFooter, "Click anywhere to return to the game", Sans(13, QFont::Bold),
                      Qt::AlignCenter});
    return blocks;
}

// Registers five images by name. The backdrops are wrapped in lambdas that fix the variant,
// because GameBackdrop takes an argument; the paytable and help builders take none and are passed
// directly.
void RegisterGameScreens(Registry& r) {
    r.Add("Gamebg", [] { return GameBackdrop(0); });
    r.Add("Gamebg-feature", [] { return GameBackdrop(1); });
    r.Add("Gamebg-cashdiamond", [] { return GameBackdrop(2); });
    r.Add("Paytable", PaytablePicture);
    r.Add("Howtoplay", HelpPicture);
}

}  // namespace tresmont::art
