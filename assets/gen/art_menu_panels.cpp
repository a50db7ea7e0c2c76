// The button bar with its pressed patterns and the main-menu tab beside it, the main
// menu, the high-score ledger, and the small menu and tutorial panels.

#include "assets/gen/art_kit.h"
#include "assets/gen/art_registry.h"
#include "assets/gen/screen_layout.h"

#include <QtMath>

#include <cmath>

namespace tresmont::art {

namespace {

namespace L = layout;

QImage Screen() { return NewImage(800, 600, Qt::black); }

// --- button bar ----------------------------------------------------------------------

QColor BarButtonColour(int k) {
    switch (k) {
    case 1: return QColor(0x4A, 0x5A, 0x70);   // PAYTABLE
    case 2: return QColor(0x1C, 0x7A, 0x46);   // BANK
    case 3: return QColor(0xB0, 0x1E, 0x2A);   // GAMBLE
    case 4: return QColor(0x12, 0x62, 0x3E);   // ROULETTE
    case 5: return QColor(0xC8, 0x78, 0x10);   // AUTOPLAY
    case 6: return QColor(0x1E, 0xA0, 0x3C);   // SPIN
    case 12: return QColor(0x8A, 0x12, 0x18);  // QUIT
    default: return QColor(0x1E, 0x4C, 0xB0);  // BET buttons
    }
}

QImage BarBackground() {
    QImage bg = NewImage(800, 90, Qt::black);
    QPainter p(&bg);
    Prepare(p);
    Brushed(p, QRectF(0, 0, 800, 90), QColor(0x2A, 0x32, 0x3E), 55, 1.4);
    QLinearGradient g(QPointF(0, 0), QPointF(0, 90));
    g.setColorAt(0, QColor(255, 255, 255, 40));
    g.setColorAt(0.5, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(QRectF(0, 0, 800, 90), g);
    p.fillRect(QRectF(0, 0, 800, 3), MetalGradient(Brass(), QPointF(0, 0), QPointF(0, 3)));
    // recessed trays behind the two rows of buttons
    Recess(p, QRectF(112, 2, 551, 31), 6, QColor(0x0C, 0x10, 0x18));
    Recess(p, QRectF(98, 35, 574, 31), 6, QColor(0x0C, 0x10, 0x18));
    DrawPlain(p, "TRESMONT  \u2022  PLEASE PLAY RESPONSIBLY", Sans(10, QFont::Bold), QRectF(100, 68, 600, 20),
              QColor(0xB8, 0xA0, 0x60));
    return bg;
}

void DrawBarButton(QPainter& p, int k, bool pressed) {
    const L::Area a = L::kBarButtons[k - 1].area;
    // the whole button, bevel and shadow included, stays inside its click rectangle
    QRectF r(a.x1 - 0 + 1.5, a.y1 - L::kButtonBarY + 1.0, a.x2 - a.x1 + 1 - 4.0, a.y2 - a.y1 + 1 - 4.0);
    if (pressed) r.translate(1, 1.5);
    const double font = k == 6 ? 19 : (k == 12 ? 15 : 13);
    LabelButton(p, r, L::kBarButtons[k - 1].label, BarButtonColour(k), pressed, font);
}

// Autoplay running: the AUTOPLAY button held down and lit from inside, reading AUTO ON
// in glowing letters, so the bar tells at a glance that the machine plays by itself.
void DrawAutoplayOn(QPainter& p) {
    const L::Area a = L::kBarButtons[4].area;
    const QRectF area(a.x1, a.y1 - L::kButtonBarY, a.x2 - a.x1 + 1, a.y2 - a.y1 + 1);
    QRectF r(area.left() + 2.5, area.top() + 2.5, area.width() - 4.0, area.height() - 4.0);
    const QColor lit(0xFF, 0xC4, 0x20);
    Plate(p, r, std::min(10.0, r.height() * 0.3), Tinted(lit), true, 2.5);
    p.save();
    QPainterPath face;
    face.addRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
    p.setClipPath(face, Qt::IntersectClip);
    // the lamp behind the face
    QRadialGradient lamp(r.center(), r.width() * 0.6);
    lamp.setColorAt(0, QColor(255, 255, 215, 255));
    lamp.setColorAt(0.7, QColor(255, 236, 120, 235));
    lamp.setColorAt(1, QColor(255, 200, 50, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(lamp);
    p.drawRect(r);
    p.restore();
    const QRectF text = r.adjusted(3, 1.5, -3, -1);
    QPainterPath path = TextPath("AUTO ON", Sans(13.5, QFont::Black), text);
    const QRectF b = path.boundingRect();
    if (b.width() > text.width()) {
        QTransform t;
        t.translate(text.center().x(), 0);
        t.scale(text.width() / b.width(), 1.0);
        t.translate(-text.center().x(), 0);
        path = t.map(path);
    }
    // a warm halo round the letters, then the letters themselves in deep red
    p.save();
    p.setClipRect(area);
    p.setBrush(Qt::NoBrush);
    for (double w : {6.0, 3.5}) {
        p.setPen(QPen(QColor(255, 255, 230, w > 5 ? 90 : 170), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.restore();
    Lettering l;
    l.fill = QBrush(QColor(0xB0, 0x10, 0x08));
    l.outline = QColor(0x50, 0x08, 0x02);
    l.outlineWidth = 1.0;
    l.shadow = QColor(0, 0, 0, 0);
    l.highlight = false;
    DrawLettering(p, path, l);
}

QImage ButtonsSheet() {
    const QImage bg = BarBackground();
    QImage up = bg.copy();
    {
        QPainter p(&up);
        Prepare(p);
        for (int k = 1; k <= 12; ++k) DrawBarButton(p, k, false);
    }
    std::vector<QImage> frames{up};
    for (int k = 1; k <= 12; ++k) {
        QImage f = up.copy();
        QPainter p(&f);
        Prepare(p);
        const QRect clip = L::kBarButtons[k - 1].area.Rect().translated(0, -L::kButtonBarY);
        p.setClipRect(clip);
        p.drawImage(clip.topLeft(), bg, clip);
        // pattern 5 is also shown for as long as autoplay runs
        if (k == 5) DrawAutoplayOn(p);
        else DrawBarButton(p, k, true);
        frames.push_back(f);
    }
    return Sheet(frames, 1);
}

// The main-menu tab at the screen's right edge: a button of the bar's kind whose right
// end runs off the screen, so it reads as a tab pulled in from the side.
QImage MenuTabPattern(bool pressed) {
    QImage img = NewImage(L::kMenuTabW, L::kMenuTabH);
    QPainter p(&img);
    Prepare(p);
    QRectF r(1.5, 2.0, L::kMenuTabW + 12, L::kMenuTabH - 5.0);
    if (pressed) r.translate(1, 1.5);
    const QColor blue(0x1E, 0x4C, 0xB0);
    Plate(p, r, 8, Tinted(blue), pressed, 2.5);
    const QRectF text(r.left() + 3, r.top() + 2, L::kMenuTabW - 6.0 - r.left(), r.height() - 4);
    Lettering l;
    l.fill = pressed ? QBrush(QColor(0xE8, 0xE8, 0xE0)) : QBrush(Qt::white);
    l.outline = blue.darker(330);
    l.outlineWidth = 1.6;
    l.shadow = QColor(0, 0, 0, pressed ? 0 : 120);
    l.shadowOffset = {1, 1.5};
    l.highlight = false;
    DrawText(p, "MENU", Sans(12, QFont::Black), text, l);
    return img;
}

QImage MenuTab() { return Sheet({MenuTabPattern(false), MenuTabPattern(true)}, 2); }

// --- main menu -------------------------------------------------------------------------

QImage MenuScreen() {
    QImage img = Screen();
    QPainter p(&img);
    Prepare(p);
    VaultWall(p, QRectF(0, 0, 800, 600), QColor(0x1C, 0x30, 0x4E), 300);
    // light from above on the door
    Glow(p, {250, 330}, 330, QColor(255, 220, 150), 0.35);
    DrawVaultDoor(p, {255, 345}, 205, 18, false);
    // gold spilling out at the foot of the door
    DrawGoldBar(p, {120, 560}, 70, 34);
    DrawGoldBar(p, {190, 566}, 70, 34);
    DrawGoldBar(p, {155, 540}, 70, 34);
    DrawCoinStack(p, {60, 586}, 20, 5);
    DrawCoinStack(p, {420, 590}, 18, 4);
    DrawCoin(p, {460, 560}, 18, 0.7);
    // title
    QRectF title(20, 18, 760, 100);
    DrawText(p, "TRESMONT", Serif(92, QFont::Black), title, GoldLettering(title, 4));
    Sparkle(p, {112, 36}, 18);
    Sparkle(p, {690, 100}, 14);
    QRectF sub(200, 118, 400, 34);
    GlassPanel(p, sub, 10, QColor(0x08, 0x10, 0x20), Brass());
    DrawPlain(p, "THE VAULT SLOT  \u2022  25 LINES", Sans(17, QFont::Black), sub, QColor(0xF4, 0xE6, 0xB8));
    // button column
    GlassPanel(p, QRectF(520, 212, 246, 364), 14, QColor(0x06, 0x0C, 0x18), Brass());
    const QColor colours[] = {QColor(0x1E, 0xA0, 0x3C), QColor(0x1E, 0x4C, 0xB0), QColor(0xC8, 0x78, 0x10),
                              QColor(0x4A, 0x5A, 0x70), QColor(0x8A, 0x12, 0x18)};
    for (int i = 0; i < 5; ++i) {
        const L::Area a = L::kMenuButtons[i].area;
        QRectF r(a.x1 + 1, a.y1 + 1, a.x2 - a.x1 - 2, a.y2 - a.y1 - 3);
        LabelButton(p, r, L::kMenuButtons[i].label, colours[i], false, 22);
    }
    // the empty slot between HIGH SCORES and HELP carries the feature line-up
    QRectF info(535, 394, 217, 56);
    DrawPlain(p, "FREE GAMES \u2022 VAULT BONUS\nJACKPOT ROUND \u2022 DOUBLE-UP", Sans(11, QFont::Bold), info,
              QColor(0xE8, 0xD8, 0xA0));
    return img;
}

// --- high scores ----------------------------------------------------------------------

QImage HighScoreBack() {
    QImage img = Screen();
    QPainter p(&img);
    Prepare(p);
    VaultWall(p, QRectF(0, 0, 800, 600), QColor(0x20, 0x2C, 0x3C), 400);
    QRectF title(60, 12, 680, 64);
    DrawText(p, "TOP 10 HIGH SCORES", Serif(46, QFont::Black), title, GoldLettering(title, 3));
    // the ledger page
    QRectF page(90, 88, 620, 448);
    GlassPanel(p, page, 12, QColor(0x3A, 0x2A, 0x14), Gold());
    QRectF paper = page.adjusted(10, 10, -10, -10);
    QLinearGradient pg(paper.topLeft(), paper.bottomRight());
    pg.setColorAt(0, QColor(0xFA, 0xF0, 0xD4));
    pg.setColorAt(1, QColor(0xE4, 0xD0, 0xA0));
    p.fillRect(paper, pg);
    DrawPlain(p, "DATE", Sans(12, QFont::Black), QRectF(L::kScoreRowX1, 100, 120, 16), QColor(0x6A, 0x4A, 0x10),
              Qt::AlignLeft | Qt::AlignVCenter);
    DrawPlain(p, "TOTAL WIN", Sans(12, QFont::Black), QRectF(L::kScoreRowX2, 100, 160, 16),
              QColor(0x6A, 0x4A, 0x10), Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 1; i <= 10; ++i) {
        const int y = 40 * i + 80;
        QRectF row(paper.left() + 4, y - 5, paper.width() - 8, 27);
        p.fillRect(row, i % 2 ? QColor(0xFF, 0xF8, 0xE4) : QColor(0xEE, 0xDE, 0xB4));
        p.setPen(QPen(QColor(0xB8, 0x98, 0x58), 1));
        p.drawLine(row.bottomLeft(), row.bottomRight());
        // rank medallion
        const QPointF c(paper.left() + 30, y + 8);
        p.setPen(QPen(QColor(0x3A, 0x22, 0x04), 1.2));
        p.setBrush(MetalGradient(i == 1 ? Gold() : (i <= 3 ? Steel() : Brass()), c - QPointF(0, 12), c + QPointF(0, 12)));
        p.drawEllipse(c, 12, 12);
        DrawPlain(p, QString::number(i), Sans(12, QFont::Black), QRectF(c.x() - 12, c.y() - 12, 24, 24),
                  QColor(0x20, 0x14, 0x02));
        // a small dark socket under the white star the game prints for the latest win,
        // clear of the date written before it
        Recess(p, L::kScoreStarSocket.translated(0, y), 3, QColor(0x1A, 0x22, 0x32));
    }
    DrawPlain(p, "Click anywhere to return", Sans(14, QFont::Bold), QRectF(0, 548, 800, 30),
              QColor(0xF4, 0xE6, 0xB8));
    return img;
}

// --- small panels -------------------------------------------------------------------------

QImage TutorialDialog() {
    QImage img = NewImage(360, 200, Qt::black);
    QPainter p(&img);
    Prepare(p);
    GlassPanel(p, QRectF(0, 0, 360, 200), 12, QColor(0x0A, 0x16, 0x2A), Gold());
    QRectF t(12, 10, 336, 36);
    DrawText(p, "TUTORIAL", Sans(26, QFont::Black), t, GoldLettering(t, 1.6));
    Paragraph(p, QRectF(24, 56, 312, 130),
              "Watch a guided game: the tutorial spins the reels, points out the paylines and the "
              "meters, and shows how the features start. Click to continue.",
              Sans(14, QFont::Bold), QColor(0xE8, 0xEC, 0xF4), Qt::AlignHCenter | Qt::AlignTop);
    return img;
}

QImage TutorialActive() {
    QImage img = NewImage(160, 32, Qt::black);
    QPainter p(&img);
    Prepare(p);
    LabelButton(p, QRectF(1, 1, 158, 29), "TUTORIAL ON", QColor(0xC8, 0x78, 0x10), false, 15);
    return img;
}

QImage MenuButton(bool light) {
    QImage img = NewImage(205, 45, Qt::black);
    QPainter p(&img);
    Prepare(p);
    Brushed(p, QRectF(0, 0, 205, 45), QColor(0x1A, 0x22, 0x2E), 9, 1.0);
    LabelButton(p, QRectF(3, 3, 198, 37), "MAIN MENU", light ? QColor(0x3A, 0x7A, 0xE8) : QColor(0x1A, 0x30, 0x60),
                !light, 18);
    return img;
}

}  // namespace

void RegisterMenuPanels(Registry& r) {
    r.Add("Buttons", ButtonsSheet);
    r.Add("MenuTab", MenuTab);
    r.Add("Menuscreen", MenuScreen);
    r.Add("Hsback", HighScoreBack);
    r.Add("TutorialDialog", TutorialDialog);
    r.Add("Tutorialactive", TutorialActive);
    r.Add("ButtonMenuLight", [] { return MenuButton(true); });
    r.Add("ButtonMenuDark", [] { return MenuButton(false); });
}

}  // namespace tresmont::art
