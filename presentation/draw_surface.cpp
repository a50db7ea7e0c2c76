/*
 * Wraps an RGB32 QImage that is painted through a QPainter opened on first use by P() and closed
 * by Flush(). Steps that replace, fill or hand out the image call Flush first, so readers see
 * finished drawing and no painter stays open on an image being swapped. Each drawing call returns
 * at once when canDraw_ is off. Pen, brush and pen position are kept here and set on the painter
 * for each shape, because the painter is re-created after every flush.
 */
#include "presentation/draw_surface.h"

#include <QPolygon>
#include <algorithm>

#include "presentation/fonts.h"

namespace tresmont {

// Both dimensions are clamped to at least 1.
DrawSurface::DrawSurface(std::string name, int width, int height)
    : name_(std::move(name)),
      image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32),
      pen_(QColor(Qt::black), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
      brush_(QColor(Qt::white)) {
    image_.fill(Qt::black);
}

DrawSurface::~DrawSurface() { Flush(); }

QPainter& DrawSurface::P() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        // Shapes and images are drawn without antialiasing; text is smoothed.
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *painter_;
}

// This is const so that Image() const can flush. That is why image_ and painter_ are mutable.
void DrawSurface::Flush() const {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

const QImage& DrawSurface::Image() const {
    Flush();
    return image_;
}

void DrawSurface::Draw(const ImageItem* item, int pattern, int x, int y) {
    if (!canDraw_ || item == nullptr) return;
    const QImage* img = item->Pattern(pattern);
    if (img == nullptr) return;
    P().drawImage(x, y, *img);
}

void DrawSurface::StretchDraw(const ImageItem* item, int pattern, const QRect& dest) {
    if (!canDraw_ || item == nullptr || dest.isEmpty()) return;
    const QImage* img = item->Pattern(pattern);
    if (img == nullptr) return;
    P().drawImage(dest, *img);
}

void DrawSurface::DrawAlpha(const ImageItem* item, int pattern, const QRect& dest, int alpha) {
    if (!canDraw_ || item == nullptr || dest.isEmpty()) return;
    const QImage* img = item->Pattern(pattern);
    if (img == nullptr) return;
    QPainter& p = P();
    // Alpha is clamped to 0..255, so 128 gives an opacity of about 0.5. Opacity is reset
    // afterwards because the painter is reused by later calls.
    p.setOpacity(std::clamp(alpha, 0, 255) / 255.0);
    p.drawImage(dest, *img);
    p.setOpacity(1.0);
}

void DrawSurface::DrawPicture(const QImage& picture, int x, int y) {
    if (!canDraw_ || picture.isNull()) return;
    P().drawImage(x, y, picture);
}

void DrawSurface::DrawPicture(const QImage& picture, const QRect& dest) {
    if (!canDraw_ || picture.isNull() || dest.isEmpty()) return;
    P().drawImage(dest, picture);
}

void DrawSurface::Fill(QRgb colour) {
    if (!canDraw_) return;
    // The image is filled directly, so the painter is closed first.
    Flush();
    image_.fill(QColor::fromRgb(colour));
}

void DrawSurface::FillRect(const QRect& rect, QRgb colour) {
    if (!canDraw_) return;
    QPainter& p = P();
    // Source mode replaces the pixels instead of blending, and the colour's alpha is forced to
    // opaque. Normal blending is restored because the painter persists.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect, QColor::fromRgb(colour | 0xFF000000u));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void DrawSurface::FillRectAlpha(const QRect& rect, QRgb colour, int alpha) {
    if (!canDraw_) return;
    QColor c = QColor::fromRgb(colour);
    c.setAlpha(std::clamp(alpha, 0, 255));
    // Unlike FillRect, this blends with the default source-over mode.
    P().fillRect(rect, c);
}

void DrawSurface::TextOut(int x, int y, std::string_view text, const TextStyle& style) {
    if (!canDraw_ || text.empty()) return;
    const CachedFont& f = FontFor(style.Font, PointsToPixels(style.Size), style.Bold, style.Italic);
    QPainter& p = P();
    p.setFont(f.Font);
    p.setPen(QColor::fromRgb(style.Colour | 0xFF000000u));
    // drawText places the baseline at y, so adding the ascent makes (x, y) the text's top-left
    // corner.
    p.drawText(QPoint(x, y + f.Ascent),
               QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void DrawSurface::SetPen(int width, QRgb colour) {
    // The width is at least 1 and the colour is forced to opaque.
    pen_.setWidth(std::max(1, width));
    pen_.setColor(QColor::fromRgb(colour | 0xFF000000u));
}

void DrawSurface::SetBrush(QRgb colour) { brush_ = QBrush(QColor::fromRgb(colour | 0xFF000000u)); }

void DrawSurface::ClearBrush() { brush_ = QBrush(Qt::NoBrush); }

void DrawSurface::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void DrawSurface::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (canDraw_) {
        QPainter& p = P();
        p.setPen(pen_);
        p.drawLine(penPos_, to);
    }
    // The pen position moves even when drawing is off, so the next line starts at the right place.
    penPos_ = to;
}

void DrawSurface::Rectangle(const QRect& rect) {
    if (!canDraw_) return;
    QPainter& p = P();
    p.setPen(pen_);
    p.setBrush(brush_);
    p.drawRect(rect);
}

void DrawSurface::RoundRect(const QRect& rect, int rx, int ry) {
    if (!canDraw_) return;
    QPainter& p = P();
    p.setPen(pen_);
    p.setBrush(brush_);
    p.drawRoundedRect(rect, rx, ry);
}

void DrawSurface::Polygon(const std::vector<QPoint>& points) {
    // Fewer than two points draw nothing.
    if (!canDraw_ || points.size() < 2) return;
    QPainter& p = P();
    p.setPen(pen_);
    p.setBrush(brush_);
    p.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void DrawSurface::Present() {
    // Flushing first lets OnPresent see the finished picture. The count rises even when no handler
    // is set.
    Flush();
    ++presentCount_;
    if (OnPresent) OnPresent(*this);
}

void DrawSurface::SetSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Keeping the same size keeps the content. A new size starts black.
    if (width == image_.width() && height == image_.height()) return;
    Flush();
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::black);
}

void DrawSurface::Restore() {
    Flush();
    image_ = QImage(image_.width(), image_.height(), QImage::Format_RGB32);
    image_.fill(Qt::black);
    // OnRestore runs after the blank picture exists, so handlers can redraw onto it.
    if (OnRestore) OnRestore();
}

}  // namespace tresmont
