// The jackpot round: its background with the shut vault door, the nine frames of the
// door swinging open (transparent overlays drawn at (2, 85)) and the help, won and lost
// panels that drop in over it.

#include "assets/gen/art_kit.h"
#include "assets/gen/art_registry.h"
#include "assets/gen/screen_layout.h"

#include <QtMath>

#include <functional>

namespace tresmont::art {

namespace {

namespace L = layout;

// The door sits at the same place in the background and in the overlays.
const QPointF kDoorCentre(400, 272);  // screen coordinates
const double kDoorR = 172;
const double kHoleR = kDoorR * 0.8;

QImage JackpotBackground() {
    QImage img = NewImage(800, 600, Qt::black);
    QPainter p(&img);
    Prepare(p);
    VaultWall(p, QRectF(0, 0, 800, 600), QColor(0x22, 0x2A, 0x36), 700);
    Glow(p, kDoorCentre, 260, QColor(255, 220, 150), 0.25);
    DrawVaultDoor(p, kDoorCentre, kDoorR, 0, false);
    // title block
    QRectF head(0, 0, 373, 84);
    QLinearGradient hg(head.topLeft(), head.bottomLeft());
    hg.setColorAt(0, QColor(0x10, 0x16, 0x22));
    hg.setColorAt(1, QColor(0x06, 0x08, 0x0E));
    p.fillRect(head, hg);
    p.fillRect(QRectF(0, 82, 373, 3), MetalGradient(Gold(), QPointF(0, 82), QPointF(0, 85)));
    QRectF title(10, 4, 353, 46);
    DrawText(p, "JACKPOT ROUND", Serif(36, QFont::Black), title, GoldLettering(title, 2.5));
    DrawPlain(p, "Stop the dials in the green zone.\nThree open dials win the jackpot.", Sans(13, QFont::Bold),
              QRectF(10, 46, 353, 36), QColor(0xE8, 0xEC, 0xF4));
    // the prize boxes' places, unlit: a prize that can no longer be won goes dark, and
    // the won round's vault door opens behind them without calling any prize lost
    for (int i = 0; i < 3; ++i) {
        QRectF box(L::kPrizeBoxX[i], 0, i == 2 ? 143 : 142, 110);
        p.fillRect(box, QColor(0x14, 0x16, 0x1A));
        MetalFrame(p, box, 4, DarkSteel());
        DrawPlain(p, "JACKPOT", Sans(15, QFont::Black), QRectF(box.left(), 6, box.width(), 20), QColor(0x60, 0x66, 0x70));
        DrawPlain(p, i == 0 ? "x1" : (i == 1 ? "x10" : "x100"), Serif(36, QFont::Black),
                  QRectF(box.left(), 26, box.width(), 42), QColor(0x48, 0x4C, 0x54));
    }
    // the dial bench
    QRectF bench(0, L::kDialY - 6, 800, 600 - L::kDialY + 6);
    Brushed(p, bench, QColor(0x1A, 0x20, 0x28), 71, 1.2);
    p.fillRect(QRectF(0, L::kDialY - 8, 800, 3), MetalGradient(Gold(), QPointF(0, L::kDialY - 8), QPointF(0, L::kDialY - 5)));
    return img;
}

// The face of the door as a separate picture, to be swung open in perspective.
QImage DoorFace() {
    const int size = static_cast<int>(std::ceil(kHoleR * 2)) + 4;
    QImage face = NewImage(size, size);
    QPainter p(&face);
    Prepare(p);
    const QPointF c(size / 2.0, size / 2.0);
    // DrawVaultDoor paints the frame ring too; clip to the door leaf only
    QPainterPath leaf;
    leaf.addEllipse(c, kHoleR, kHoleR);
    p.setClipPath(leaf);
    DrawVaultDoor(p, c, kDoorR, 0, false);
    return face;
}

QImage VaultFrame(int k) {
    // frame k of 9: the door has swung k/9 of the way to 88 degrees
    QImage img = NewImage(800, 400);
    QPainter p(&img);
    Prepare(p);
    const QPointF c = kDoorCentre - QPointF(L::kVaultFrameX, L::kVaultFrameY);
    const double t = k / 9.0;
    const double angle = t * 88.0 * M_PI / 180.0;
    // the vault behind the door
    QPainterPath hole;
    hole.addEllipse(c, kHoleR, kHoleR);
    p.save();
    p.setClipPath(hole);
    QRadialGradient in(c, kHoleR);
    in.setColorAt(0, QColor(0x7A, 0x52, 0x14));
    in.setColorAt(0.7, QColor(0x2A, 0x18, 0x04));
    in.setColorAt(1, QColor(0x08, 0x04, 0x00));
    p.fillRect(QRectF(c.x() - kHoleR, c.y() - kHoleR, 2 * kHoleR, 2 * kHoleR), in);
    Glow(p, c, kHoleR * 1.1, QColor(255, 220, 120), 0.3 + 0.7 * t);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i <= row; ++i) {
            const double x = c.x() + (i - row / 2.0) * 70;
            const double y = c.y() + 10 + row * 36;
            DrawGoldBar(p, {x, y}, 66, 34);
        }
    }
    DrawCoinStack(p, c + QPointF(-100, 90), 16, 5);
    DrawCoinStack(p, c + QPointF(100, 90), 16, 6);
    if (k >= 6) {
        Sparkle(p, c + QPointF(-40, -60), 16);
        Sparkle(p, c + QPointF(60, -30), 12);
    }
    p.restore();
    // the door leaf, hinged on the left of the opening; its free edge swings towards us,
    // so it moves left-to-hinge in x and grows in height
    static const QImage face = DoorFace();
    const double hingeX = c.x() - kHoleR;
    const double freeX = hingeX + 2 * kHoleR * std::cos(angle);
    const double farHalf = kHoleR * (1.0 + 0.22 * std::sin(angle));
    const QPolygonF dst({QPointF(hingeX, c.y() - kHoleR), QPointF(freeX, c.y() - farHalf),
                         QPointF(freeX, c.y() + farHalf), QPointF(hingeX, c.y() + kHoleR)});
    const double thick = 22 * std::sin(angle);
    if (thick > 0.5) {
        QPolygonF edge;
        edge << QPointF(freeX, c.y() - farHalf) << QPointF(freeX + thick, c.y() - farHalf + 6)
             << QPointF(freeX + thick, c.y() + farHalf - 6) << QPointF(freeX, c.y() + farHalf);
        p.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
        p.setBrush(MetalGradient(DarkSteel(), QPointF(0, c.y() - farHalf), QPointF(0, c.y() + farHalf)));
        p.drawPolygon(edge);
    }
    const QPolygonF src({QPointF(0, 0), QPointF(face.width(), 0), QPointF(face.width(), face.height()),
                         QPointF(0, face.height())});
    QTransform tr;
    if (freeX - hingeX > 2 && QTransform::quadToQuad(src, dst, tr)) {
        p.save();
        p.setTransform(tr);
        p.drawImage(0, 0, face);
        // the leaf darkens as it turns away from the light
        p.setOpacity(0.5 * std::sin(angle));
        QPainterPath leaf;
        leaf.addEllipse(QPointF(face.width() / 2.0, face.height() / 2.0), kHoleR, kHoleR);
        p.fillPath(leaf, Qt::black);
        p.restore();
    }
    return img;
}

QImage DropPanel(const QString& title, const QColor& accent, const std::function<void(QPainter&)>& body) {
    QImage img = NewImage(520, 320, Qt::black);
    QPainter p(&img);
    Prepare(p);
    const QRectF r(0, 0, 520, 320);
    QRadialGradient g(QPointF(260, 120), 380);
    g.setColorAt(0, QColor(0x20, 0x2C, 0x40));
    g.setColorAt(1, QColor(0x06, 0x08, 0x10));
    p.fillRect(r, g);
    MetalFrame(p, r, 9, Gold());
    BoltFrame(p, r, 4.5, 2.5, 7, Gold());
    QRectF t(20, 16, 480, 62);
    Glow(p, t.center(), 200, accent, 0.25);
    DrawText(p, title, Serif(46, QFont::Black), t, ColorLettering(t, accent, 3));
    body(p);
    return img;
}

QImage JackpotWonPanel() {
    return DropPanel("VAULT OPEN!", QColor(0xFF, 0xC8, 0x30), [](QPainter& p) {
        DrawPlain(p, "You cracked the combination and win", Sans(18, QFont::Bold), QRectF(20, 84, 480, 30),
                  QColor(0xF4, 0xE6, 0xB8));
        // the game writes the prize at (114, 169) of this panel
        Recess(p, QRectF(100, 160, 320, 52), 8, QColor(0x1A, 0x10, 0x02));
        DrawGoldBar(p, {52, 190}, 62, 32);
        DrawGoldBar(p, {468, 190}, 62, 32);
        DrawCoinStack(p, {70, 290}, 16, 4);
        DrawCoinStack(p, {450, 290}, 16, 5);
        DrawPlain(p, "Added to your win", Sans(16, QFont::Bold), QRectF(20, 230, 480, 26), QColor(0xE8, 0xEC, 0xF4));
        Sparkle(p, {120, 40}, 16);
        Sparkle(p, {410, 60}, 12);
    });
}

QImage JackpotHelpPanel() {
    return DropPanel("JACKPOT ROUND", QColor(0xFF, 0xC8, 0x30), [](QPainter& p) {
        Paragraph(p, QRectF(34, 86, 452, 170),
                  "Five combination dials are turning. Click STOP under a dial: it slows down and "
                  "stops where it is.\n\n"
                  "A dial that stops in the GREEN zone unlocks.  3 open dials win the jackpot,  "
                  "4 win it x10,  5 win it x100.\n"
                  "Three LOCKED dials and the vault stays shut.",
                  Sans(16, QFont::Bold), QColor(0xE8, 0xEC, 0xF4), Qt::AlignHCenter | Qt::AlignTop);
        QRectF go(150, 262, 220, 40);
        LabelButton(p, go, "CLICK TO START", QColor(0x1E, 0xA0, 0x3C), false, 18);
    });
}

QImage JackpotLostPanel() {
    return DropPanel("VAULT LOCKED", QColor(0xE0, 0x30, 0x30), [](QPainter& p) {
        DrawVaultDoor(p, {260, 190}, 80, 30, false);
        // a heavy padlock on the door
        p.setPen(QPen(QColor(0x10, 0x10, 0x12), 7, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(236, 146, 48, 56), 0, 180 * 16);
        p.setPen(QPen(QColor(0x20, 0x14, 0x02), 2));
        p.setBrush(MetalGradient(Gold(), QPointF(0, 172), QPointF(0, 222)));
        p.drawRoundedRect(QRectF(226, 172, 68, 50), 8, 8);
        p.setBrush(QColor(0x20, 0x14, 0x02));
        p.drawEllipse(QPointF(260, 192), 5, 5);
        p.drawRect(QRectF(258, 194, 4, 14));
        DrawPlain(p, "Three dials overstopped.", Sans(17, QFont::Bold), QRectF(20, 76, 480, 28),
                  QColor(0xF4, 0xE6, 0xB8));
        DrawPlain(p, "The jackpot stays in the vault for next time.", Sans(16, QFont::Bold),
                  QRectF(20, 276, 480, 28), QColor(0xE8, 0xEC, 0xF4));
    });
}

}  // namespace

void RegisterJackpotArt(Registry& r) {
    r.Add("JackpotBG", JackpotBackground);
    for (int k = 1; k <= 9; ++k) r.Add(QString("V%1").arg(k), [k] { return VaultFrame(k); });
    r.Add("JackpotWon", JackpotWonPanel);
    r.Add("Jackpothelp", JackpotHelpPanel);
    r.Add("Jackpotlost", JackpotLostPanel);
}

}  // namespace tresmont::art
