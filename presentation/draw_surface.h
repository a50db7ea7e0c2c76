#pragma once
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/image_list.h"

namespace tresmont {

// Font, size in points (96 pixels per inch), style and colour of a text.
struct TextStyle {
    std::string Font = "Arial";
    int Size = 12;
    bool Bold = false;
    bool Italic = false;
    QRgb Colour = 0xFFFFFFFFu;
};

// An off-screen 32-bit picture with exactly the drawing operations the game uses.
// Presenting hands the picture to whoever shows it (the window, a test, the screenshot
// tool) through OnPresent. A surface that cannot draw (minimised window, headless run)
// skips every drawing operation cheaply. Operations are virtual so tests can record
// what is drawn.
class DrawSurface {
public:
    DrawSurface(std::string name, int width, int height);
    virtual ~DrawSurface();
    DrawSurface(const DrawSurface&) = delete;
    DrawSurface& operator=(const DrawSurface&) = delete;

    const std::string& Name() const { return name_; }

    // Images. Out-of-range patterns and items without a picture draw nothing.
    virtual void Draw(const ImageItem* item, int pattern, int x, int y);
    void Draw(const ImageList& list, std::string_view name, int pattern, int x, int y) {
        Draw(list.Find(name), pattern, x, y);
    }
    virtual void StretchDraw(const ImageItem* item, int pattern, const QRect& dest);
    virtual void DrawAlpha(const ImageItem* item, int pattern, const QRect& dest, int alpha);
    // A raw picture (scratch copies, the reel surface shown on the screen surface).
    virtual void DrawPicture(const QImage& picture, int x, int y);
    void DrawPicture(const QImage& picture, const QRect& dest);

    // Fills.
    virtual void Fill(QRgb colour);
    virtual void FillRect(const QRect& rect, QRgb colour);
    virtual void FillRectAlpha(const QRect& rect, QRgb colour, int alpha);

    // Text with its top-left corner at (x, y), transparent background.
    virtual void TextOut(int x, int y, std::string_view text, const TextStyle& style);

    // Lines and shapes with the current pen (width, colour) and brush.
    void SetPen(int width, QRgb colour);
    void SetBrush(QRgb colour);
    void ClearBrush();
    void MoveTo(int x, int y);
    virtual void LineTo(int x, int y);
    virtual void Rectangle(const QRect& rect);
    void RoundRect(const QRect& rect, int rx, int ry);
    void Polygon(const std::vector<QPoint>& points);

    // Shows the surface.
    virtual void Present();
    int PresentCount() const { return presentCount_; }

    bool CanDraw() const { return canDraw_; }
    void SetCanDraw(bool on) { canDraw_ = on; }

    // A batch of drawing; ending it finishes pending drawing.
    void BeginScene() {}
    void EndScene() { Flush(); }

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QSize Size() const { return image_.size(); }
    void SetSize(int width, int height);

    // Re-creates the picture (black) after it was lost and raises the restore event.
    void Restore();

    // The picture as it is now (pending drawing finished).
    const QImage& Image() const;

    std::function<void(DrawSurface&)> OnPresent;
    std::function<void()> OnRestore;

protected:
    QPainter& P();
    void Flush() const;

private:
    std::string name_;
    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    bool canDraw_ = true;
    int presentCount_ = 0;
    QPen pen_;
    QBrush brush_;
    QPoint penPos_;
};

}  // namespace tresmont
