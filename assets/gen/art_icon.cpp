#include "assets/gen/art_icon.h"

#include "assets/gen/art_kit.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tresmont::art {

namespace {

// The tile: a rounded night-blue square with a thin gold edge, lit from the top.
void Tile(QPainter& p, double s) {
    const double inset = std::max(0.5, s * 0.03);
    const QRectF r(inset, inset, s - 2 * inset, s - 2 * inset);
    const double radius = s * 0.18;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, pal::kNavyLight);
    g.setColorAt(0.55, pal::kNavy);
    g.setColorAt(1.0, pal::kNavyDeep);
    p.setBrush(g);
    p.setPen(QPen(MetalGradient(Gold(), r.topLeft(), r.bottomLeft()), std::max(1.0, s * 0.025)));
    p.drawRoundedRect(r, radius, radius);
}

// At a few pixels the door is a brass ring, a gold face and the handle's dark cross:
// the shapes of the large icon that still read in a menu, each at least a pixel wide.
void SmallDoor(QPainter& p, QPointF c, double r) {
    const double line = std::max(1.0, r * 0.16);
    p.setPen(QPen(pal::kInk, std::max(1.0, r * 0.08)));
    p.setBrush(MetalGradient(Brass(), c - QPointF(0, r), c + QPointF(0, r)));
    p.drawEllipse(c, r, r);
    const double fr = r * 0.74;
    p.setBrush(MetalGradient(Gold(), c - QPointF(0, fr), c + QPointF(0, fr)));
    p.setPen(QPen(pal::kInk, std::max(0.8, r * 0.06)));
    p.drawEllipse(c, fr, fr);
    p.setPen(QPen(pal::kGoldDark, line, Qt::SolidLine, Qt::RoundCap));
    const double hr = fr * 0.8;
    for (int i = 0; i < 2; ++i) {
        const double a = M_PI / 4 + i * M_PI / 2;
        const QPointF d(std::cos(a) * hr, std::sin(a) * hr);
        p.drawLine(c - d, c + d);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(pal::kSteelDark);
    p.drawEllipse(c, fr * 0.3, fr * 0.3);
}

}  // namespace

const std::vector<int>& AppIconSizes() {
    static const std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

QImage AppIcon(int size) {
    QImage img = NewImage(size, size);
    QPainter p(&img);
    Prepare(p);
    const double s = size;
    Tile(p, s);
    const QPointF c(s / 2, s / 2);
    if (size <= 32) {
        SmallDoor(p, c, s * 0.36);
    } else {
        // The golden door of the vault feature, its handle turned a little so the
        // spokes do not line up with the tile's edges.
        DrawVaultDoor(p, c, s * 0.38, 20.0, true);
        if (size >= 128) Sparkle(p, c + QPointF(s * 0.27, -s * 0.28), s * 0.06);
    }
    p.end();
    return img;
}

bool WriteAppIcons(const QString& dir, QString& error) {
    for (int size : AppIconSizes()) {
        const QString folder = QString("%1/hicolor/%2x%2/apps").arg(dir).arg(size);
        if (!QDir().mkpath(folder)) {
            error = "cannot make " + folder;
            return false;
        }
        const QString file = folder + "/tresmont.png";
        if (!AppIcon(size).save(file)) {
            error = "cannot write " + file;
            return false;
        }
    }
    return true;
}

}  // namespace tresmont::art
