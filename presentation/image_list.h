#pragma once
#include <QImage>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace tresmont {

// One named picture of an image list, cut into equal patterns row by row, left to
// right (pattern 0 top-left). Patterns are cut once, when the picture or the pattern
// size changes, so drawing never slices.
class ImageItem {
public:
    std::string Name;

    const QImage& Picture() const { return picture_; }
    int PatternWidth() const { return patternWidth_; }
    int PatternHeight() const { return patternHeight_; }
    bool Transparent() const { return transparent_; }
    QRgb TransparentColor() const { return transparentColor_; }

    int PatternCount() const { return static_cast<int>(patterns_.size()); }
    // Null for pattern numbers out of range and for items without a picture.
    const QImage* Pattern(int index) const {
        if (index < 0 || index >= static_cast<int>(patterns_.size())) return nullptr;
        return &patterns_[static_cast<size_t>(index)];
    }
    // Width and height of one pattern (0 x 0 without a picture).
    int Width() const { return patterns_.empty() ? 0 : patterns_.front().width(); }
    int Height() const { return patterns_.empty() ? 0 : patterns_.front().height(); }

    // Replaces the picture; transparent items key out their transparent colour.
    void SetPicture(const QImage& picture);
    // Pattern size, 0 = the whole picture in that direction.
    void SetPatternSize(int width, int height);
    void SetPatternWidth(int width) { SetPatternSize(width, patternHeight_); }
    void SetTransparency(bool transparent, QRgb colour);

private:
    void Prepare();
    void Cut();

    QImage source_;    // as loaded
    QImage picture_;   // in drawing format
    int patternWidth_ = 0;
    int patternHeight_ = 0;
    bool transparent_ = false;
    QRgb transparentColor_ = 0;
    std::vector<QImage> patterns_;
};

// A named, ordered list of items; items are found by name without regard to case and
// the reel list is also addressed by index.
class ImageList {
public:
    explicit ImageList(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    int Count() const { return static_cast<int>(items_.size()); }
    ImageItem* At(int index) {
        return index >= 0 && index < Count() ? &items_[static_cast<size_t>(index)] : nullptr;
    }
    const ImageItem* At(int index) const {
        return index >= 0 && index < Count() ? &items_[static_cast<size_t>(index)] : nullptr;
    }
    int IndexOf(std::string_view name) const;
    ImageItem* Find(std::string_view name) { return At(IndexOf(name)); }
    const ImageItem* Find(std::string_view name) const { return At(IndexOf(name)); }

    // Item at the index, growing the list with empty items as needed.
    ImageItem& Slot(int index);
    void Clear() { items_.clear(); }

private:
    std::string name_;
    std::vector<ImageItem> items_;
};

struct ImageLists {
    ImageList DXReel1{"DXReel1"};
    ImageList DXMenu{"DXMenu"};
};

// Decodes a picture file's bytes: JPEG through libjpeg, anything else (PNG, BMP)
// through Qt. Null on failure.
QImage DecodePicture(const QByteArray& bytes, const QString& fileName);

// Loads both lists from a manifest (a Qt resource such as ":/art/manifest.tsv" or a
// file on disk); picture files are read from the manifest's folder. Lines are
// tab-separated: list, index, name, file ("-" = none), pattern width, pattern height,
// transparent 0/1, #RRGGBB; '#' starts a comment line. A picture that cannot be read
// leaves its item empty (it then draws nothing) and is reported in `problems`.
// Returns false only when the manifest itself cannot be read.
bool LoadImageLists(const QString& manifestPath, ImageLists& lists,
                    std::vector<std::string>* problems = nullptr);

}  // namespace tresmont
