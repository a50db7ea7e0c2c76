/*
 * Holds named pictures in two indexed lists and cuts each into equal patterns for drawing. An item
 * keeps its source picture: Prepare converts it once, keying out the transparent colour when set,
 * and Cut slices the result. Each setter re-runs the part its change affects. LoadImageLists fills
 * both lists from a tab-separated manifest, decoding picture files found in the manifest's folder.
 */
#include "presentation/image_list.h"

#include <QFile>
#include <QFileInfo>

#include "engine/symbols.h"
#include "presentation/jpeg_decoder.h"

namespace tresmont {

void ImageItem::SetPicture(const QImage& picture) {
    source_ = picture;
    Prepare();
}

void ImageItem::SetPatternSize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    // Negative sizes count as 0, which means the whole picture; an unchanged size skips the
    // re-cut.
    if (width == patternWidth_ && height == patternHeight_) return;
    patternWidth_ = width;
    patternHeight_ = height;
    Cut();
}

void ImageItem::SetTransparency(bool transparent, QRgb colour) {
    transparent_ = transparent;
    transparentColor_ = colour & 0xFFFFFFu;
    Prepare();
}

void ImageItem::Prepare() {
    if (source_.isNull()) {
        picture_ = QImage();
    } else if (transparent_) {
        // Key out the transparent colour once, so drawing is a plain alpha blit.
        picture_ = source_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QRgb key = transparentColor_ & 0xFFFFFFu;
        for (int y = 0; y < picture_.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
            for (int x = 0; x < picture_.width(); ++x)
                if ((line[x] & 0xFFFFFFu) == key) line[x] = 0;
        }
    } else {
        // Opaque items are copied as they are, like a blit without a colour key.
        picture_ = source_.convertToFormat(QImage::Format_RGB32);
    }
    Cut();
}

void ImageItem::Cut() {
    patterns_.clear();
    if (picture_.isNull()) return;
    const int pw = patternWidth_ > 0 ? std::min(patternWidth_, picture_.width()) : picture_.width();
    const int ph = patternHeight_ > 0 ? std::min(patternHeight_, picture_.height()) : picture_.height();
    // Whole patterns only: a picture 700 wide with 135-wide patterns gives 5 columns, and the last
    // 25 pixels are dropped.
    const int cols = picture_.width() / pw;
    const int rows = picture_.height() / ph;
    // A single whole-size pattern reuses the prepared image instead of copying it.
    if (cols == 1 && rows == 1 && pw == picture_.width() && ph == picture_.height()) {
        patterns_.push_back(picture_);   // shares the pixels
        return;
    }
    patterns_.reserve(static_cast<size_t>(cols * rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) patterns_.push_back(picture_.copy(c * pw, r * ph, pw, ph));
}

int ImageList::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (SameNameIgnoringCase(items_[i].Name, name)) return static_cast<int>(i);
    return -1;
}

ImageItem& ImageList::Slot(int index) {
    // Grows the list so any index is usable; the slots in between stay default items.
    if (index >= Count()) items_.resize(static_cast<size_t>(index) + 1);
    return items_[static_cast<size_t>(index)];
}

QImage DecodePicture(const QByteArray& bytes, const QString& fileName) {
    const QString lower = fileName.toLower();
    // The extension check ignores case; other formats are left to Qt's detection from the bytes.
    if (lower.endsWith(".jpg") || lower.endsWith(".jpeg"))
        return DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                          static_cast<size_t>(bytes.size()));
    QImage image;
    image.loadFromData(bytes);
    return image;
}

namespace {

QRgb ParseColour(const QString& text, bool* ok) {
    QString t = text.trimmed();
    if (t.startsWith('#')) t.remove(0, 1);
    // An optional leading '#' is dropped and the rest is read as hex; ok reports a parse failure.
    return static_cast<QRgb>(t.toUInt(ok, 16));
}

void Problem(std::vector<std::string>* problems, const QString& text) {
    if (problems) problems->push_back(text.toStdString());
}

}  // namespace

bool LoadImageLists(const QString& manifestPath, ImageLists& lists,
                    std::vector<std::string>* problems) {
    QFile file(manifestPath);
    // Returns false only here, before anything is cleared; each later problem is recorded and its
    // line skipped.
    if (!file.open(QIODevice::ReadOnly)) {
        Problem(problems, "cannot read " + manifestPath);
        return false;
    }
    const QString folder = QFileInfo(manifestPath).path();
    lists.DXReel1.Clear();
    lists.DXMenu.Clear();
    int lineNo = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith('#')) continue;
        // Fields: list, index, name, picture file, pattern width, pattern height, transparent
        // flag, key colour.
        const QStringList f = line.split('\t');
        if (f.size() < 8) {
            Problem(problems, QString("manifest line %1: expected 8 fields").arg(lineNo));
            continue;
        }
        ImageList* list = nullptr;
        if (f[0] == "DXReel1") list = &lists.DXReel1;
        else if (f[0] == "DXMenu") list = &lists.DXMenu;
        bool okIndex = false, okW = false, okH = false, okColour = false;
        const int index = f[1].toInt(&okIndex);
        const int pw = f[4].toInt(&okW);
        const int ph = f[5].toInt(&okH);
        const QRgb colour = ParseColour(f[7], &okColour);
        // An unknown list name or an index outside 0..4096 rejects the line.
        if (!list || !okIndex || index < 0 || index > 4096 || !okW || !okH || !okColour) {
            Problem(problems, QString("manifest line %1: bad field").arg(lineNo));
            continue;
        }
        // A repeated index overwrites the same slot.
        ImageItem& item = list->Slot(index);
        item.Name = f[2].toStdString();
        item.SetPatternSize(pw, ph);
        // Pattern size and transparency are set before the picture, so SetPicture prepares and
        // cuts with the final settings.
        item.SetTransparency(f[6].trimmed() == "1", colour);
        const QString picture = f[3].trimmed();
        // "-" or an empty field gives a named item with no picture.
        if (picture == "-" || picture.isEmpty()) {
            item.SetPicture(QImage());
            continue;
        }
        QFile pf(folder + "/" + picture);
        QImage image;
        if (pf.open(QIODevice::ReadOnly)) image = DecodePicture(pf.readAll(), picture);
        // An unreadable or undecodable file still leaves a named item, with no patterns.
        if (image.isNull()) Problem(problems, "cannot decode " + picture);
        item.SetPicture(image);
    }
    // True even when lines were rejected; problems lists them.
    return true;
}

}  // namespace tresmont
