// The still reel symbols: two patterns each, the normal art and the art of the vault
// free games (golden backing), plus the win-flash picture.

#include "assets/gen/art_kit.h"
#include "assets/gen/art_registry.h"
#include "assets/gen/symbol_art.h"

namespace tresmont::art {

static QImage TwoPatternSymbol(const QString& item) {
    QImage img = NewImage(2 * kCellW, kCellH, Qt::black);
    QPainter p(&img);
    Prepare(p);
    for (int v = 0; v < 2; ++v) {
        p.save();
        p.setClipRect(QRect(v * kCellW, 0, kCellW, kCellH));
        PaintSymbolCell(p, QRectF(v * kCellW, 0, kCellW, kCellH), item, v);
        p.restore();
    }
    return img;
}

// The flash picture alternates with a winning symbol: a cell full of light with a
// heavy gold rim, so the winning line visibly blinks.
static void PaintFlashCell(QPainter& p, const QRectF& r, int variant) {
    p.save();
    p.setClipRect(r);
    QRadialGradient g(r.center(), r.width() * 0.8);
    g.setColorAt(0, QColor(255, 255, 236));
    g.setColorAt(0.35, variant == 0 ? QColor(255, 226, 130) : QColor(255, 200, 90));
    g.setColorAt(1, variant == 0 ? QColor(200, 120, 20) : QColor(150, 80, 10));
    p.fillRect(r, g);
    p.translate(r.center());
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
        p.rotate(15);
        QPolygonF ray;
        ray << QPointF(0, 0) << QPointF(-6, -100) << QPointF(6, -100);
        p.setBrush(QColor(255, 255, 255, i % 2 ? 60 : 30));
        p.drawPolygon(ray);
    }
    p.resetTransform();
    QPen rim(QBrush(MetalGradient(Gold(), r.topLeft(), r.bottomLeft())), 7);
    rim.setJoinStyle(Qt::MiterJoin);
    p.setPen(rim);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(3.5, 3.5, -3.5, -3.5));
    p.setPen(QPen(QColor(0x5A, 0x38, 0x06), 1.5));
    p.drawRect(r.adjusted(0.75, 0.75, -0.75, -0.75));
    p.drawRect(r.adjusted(7, 7, -7, -7));
    Sparkle(p, r.center(), 30);
    Sparkle(p, r.topLeft() + QPointF(28, 28), 12);
    Sparkle(p, r.bottomRight() - QPointF(28, 28), 12);
    p.restore();
}

void RegisterReelSymbols(Registry& r) {
    for (const char* name : {"Armoured Car", "Ace", "King", "Camera", "Briefcase", "Moneysack",
                             "Jack", "Ten", "Creditcard", "Queen", "Pig"}) {
        const QString item = name;
        r.Add(item, [item] { return TwoPatternSymbol(item); });
    }
    r.Add("Flasher", [] {
        QImage img = NewImage(2 * kCellW, kCellH, Qt::black);
        QPainter p(&img);
        Prepare(p);
        PaintFlashCell(p, QRectF(0, 0, kCellW, kCellH), 0);
        PaintFlashCell(p, QRectF(kCellW, 0, kCellW, kCellH), 1);
        return img;
    });
    // The grey blank of the vault preview respin: an empty, dimmed cell.
    r.Add("CVGrey", [] {
        QImage img = NewImage(kCellW, kCellH, Qt::black);
        QPainter p(&img);
        Prepare(p);
        ReelCell(p, QRectF(0, 0, kCellW, kCellH), 0);
        p.fillRect(QRectF(0, 0, kCellW, kCellH), QColor(40, 44, 52, 170));
        p.setPen(QPen(QColor(255, 255, 255, 30), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(20, 18, 95, 92), 10, 10);
        DrawPlain(p, "VAULT", Sans(18, QFont::Black), QRectF(0, 0, kCellW, kCellH), QColor(255, 255, 255, 40));
        return img;
    });
}

}  // namespace tresmont::art
