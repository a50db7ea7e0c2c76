/*
 * Turns manifest items into picture files and into one review sheet. PaintItem finds the item's
 * painter in the AllArt registry, paints it and checks that its size holds a whole number of
 * patterns; StoredForm makes the form that goes to disk, and Save writes it. WritePictures runs
 * that chain in manifest order and stops at the first failure, passing its message out through the
 * error string. ContactSheet runs PaintItem and StoredForm on every item and lays the results out
 * with captions.
 */
#include "assets/gen/art_output.h"

#include "assets/gen/art_kit.h"
#include "assets/gen/art_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>


namespace tresmont::art {

// Writes error only on failure and never clears it, so a null result with an empty error means the
// item has no file and nothing went wrong; ContactSheet relies on that difference.
QImage PaintItem(const ManifestItem& item, QString& error) {
    if (item.file.isEmpty()) return {};
    const PaintFunction* paint = AllArt().Find(item.name);
    if (!paint) {
        error = "no painter for item " + item.name;
        return {};
    }
    // The first painting of a lettering style in a thread can differ by a few edge pixels
    // from later ones (the font engine warms its caches), so every item is painted twice
    // and the second, settled picture is kept: the files then do not depend on the order
    // in which the worker threads happen to take the items.
    (*paint)();
    QImage img = (*paint)();
    if (img.isNull()) {
        error = "painter of " + item.name + " gave no picture";
        return {};
    }
    // A pattern size of zero or below skips the check on that axis. Example: a pattern width of
    // 135 accepts a 270-wide picture but rejects a 280-wide one, since 280 % 135 is 10.
    if ((item.patternWidth > 0 && img.width() % item.patternWidth != 0) ||
        (item.patternHeight > 0 && img.height() % item.patternHeight != 0)) {
        error = QString("%1 is %2 x %3, not a whole number of %4 x %5 patterns")
                    .arg(item.name)
                    .arg(img.width())
                    .arg(img.height())
                    .arg(item.patternWidth)
                    .arg(item.patternHeight);
        return {};
    }
    return img;
}

QImage StoredForm(const QImage& painted, const ManifestItem& item) {
    if (!item.transparent) {
        // Opaque items are composited over black, so partly transparent edges blend into black
        // before the RGB888 conversion drops the alpha channel.
        QImage out(painted.size(), QImage::Format_RGB32);
        out.fill(Qt::black);
        QPainter p(&out);
        p.drawImage(0, 0, painted);
        return out.convertToFormat(QImage::Format_RGB888);
    }
    QImage out = painted.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgba(item.key.red(), item.key.green(), item.key.blue(), 0);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Alpha below 8 becomes the key colour with alpha 0; alpha above 247 is raised to 255
            // with the colour bits kept; 8 to 247 pass unchanged. Example: 5 gives the key, 250
            // gives 255, 128 stays 128.
            const int a = qAlpha(line[x]);
            if (a < 8) line[x] = key;
            else if (a > 247) line[x] = line[x] | 0xFF000000u;
        }
    }
    return out;
}

// A failed mkpath shows up as the write error. Only a .jpg ending, in any case, selects JPEG;
// every other ending, including .jpeg, is written as PNG.
static bool Save(const QImage& img, const QString& path, QString& error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter w(path);
    const bool jpeg = path.endsWith(".jpg", Qt::CaseInsensitive);
    w.setFormat(jpeg ? "jpeg" : "png");
    if (jpeg) {
        w.setQuality(92);
        w.setOptimizedWrite(true);
    }
    if (!w.write(img)) {
        error = "cannot write " + path + ": " + w.errorString();
        return false;
    }
    return true;
}

bool WritePictures(const std::vector<ManifestItem>& items, const QString& dir, QString& error) {
    // One thread, in manifest order: the font engine's caches are shared state, so a
    // fixed painting order is what makes the files the same on every run.
    for (const ManifestItem& item : items) {
        if (item.file.isEmpty()) continue;
        QImage img = PaintItem(item, error);
        if (img.isNull() || !Save(StoredForm(img, item), dir + "/" + item.file, error)) return false;
    }
    return true;
}

QImage ContactSheet(const std::vector<ManifestItem>& items) {
    // Tiles of at most 150 x 140 (large pictures scaled down to 400 x 300), flowed into
    // rows 2400 pixels wide, each group under its item's name.
    struct Tile {
        QString caption;
        QImage image;
    };
    std::vector<std::pair<QString, std::vector<Tile>>> groups;
    for (const ManifestItem& item : items) {
        QString why;
        QImage img = PaintItem(item, why);
        std::vector<Tile> tiles;
        const QString title = QString("%1 %2 \"%3\"").arg(item.list).arg(item.index).arg(item.name);
        if (img.isNull()) {
            // An empty why means the item simply has no file; otherwise the painter's error
            // replaces the tiles in the caption.
            groups.push_back({title + (why.isEmpty() ? " (no picture)" : " MISSING: " + why), {}});
            continue;
        }
        QImage shown = StoredForm(img, item).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Without a pattern size the whole picture counts as one pattern. Example: 270 x 128 with
        // patterns of 135 x 128 gives count 2, so two tiles captioned 0 and 1.
        const int pw = item.patternWidth > 0 ? item.patternWidth : img.width();
        const int ph = item.patternHeight > 0 ? item.patternHeight : img.height();
        const int count = (img.width() / pw) * (img.height() / ph);
        // A pattern only one pixel high, or over 300 on either side, is shown as the whole picture
        // rather than split into tiles.
        const bool small = pw <= 300 && ph <= 300 && ph > 1;
        if (small && count > 1) {
            for (int k = 0; k < count; ++k) {
                const int cols = img.width() / pw;
                QImage pat = shown.copy((k % cols) * pw, (k / cols) * ph, pw, ph);
                if (pw > 150 || ph > 140) pat = pat.scaled(150, 140, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                tiles.push_back({QString::number(k), pat});
            }
        } else {
            // Whole pictures over 400 x 300 shrink with their aspect kept; those under 60 on both
            // sides are doubled without smoothing; the caption always gives the painted size.
            QImage whole = shown;
            if (whole.width() > 400 || whole.height() > 300)
                whole = whole.scaled(400, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            else if (whole.width() < 60 && whole.height() < 60)
                whole = whole.scaled(whole.width() * 2, whole.height() * 2);
            tiles.push_back({QString("%1x%2").arg(img.width()).arg(img.height()), whole});
        }
        groups.push_back({title, tiles});
    }
    const int width = 2400, margin = 10, captionH = 22, labelH = 14;
    // first pass: layout
    struct Placed {
        int x, y;
        const Tile* tile;
    };
    std::vector<std::pair<QPoint, QString>> captions;
    // Placed entries point into the tiles held in groups, which no longer changes after the first
    // pass, so the pointers hold until painting ends.
    std::vector<Placed> placed;
    int x = margin, y = margin, rowH = 0;
    for (const auto& [title, tiles] : groups) {
        int groupW = margin;
        for (const Tile& t : tiles) groupW += t.image.width() + 6;
        // A group that would run past the right margin starts a new row unless it already starts
        // one; the std::min caps the test width, so a group wider than a whole row still gets a
        // fresh row and wraps its own tiles.
        if (x > margin && x + std::min(groupW, width - 2 * margin) > width - margin) {
            x = margin;
            y += rowH + 12;
            rowH = 0;
        }
        captions.push_back({QPoint(x, y), title});
        int tx = x, ty = y + captionH;
        int lineH = 0;
        int groupRight = x + 360;
        for (const Tile& t : tiles) {
            if (tx + t.image.width() > width - margin) {
                tx = x;
                ty += lineH + labelH + 6;
                lineH = 0;
            }
            placed.push_back({tx, ty, &t});
            tx += t.image.width() + 6;
            groupRight = std::max(groupRight, tx);
            lineH = std::max(lineH, t.image.height());
        }
        // rowH covers caption, tile lines and last label of the tallest group in the row, measured
        // from the row's top.
        rowH = std::max(rowH, ty + lineH + labelH - y);
        x = groupRight + 24;
    }
    const int height = y + rowH + margin + 12;
    QImage sheet = NewImage(width, height, QColor(0x22, 0x24, 0x28));
    QPainter p(&sheet);
    Prepare(p);
    p.setFont(Sans(13, QFont::Bold));
    for (const auto& [pt, text] : captions) {
        p.setPen(QColor(0xFF, 0xE0, 0x90));
        p.drawText(QRect(pt.x(), pt.y(), 1200, captionH), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    p.setFont(Sans(10, QFont::Normal));
    for (const Placed& pl : placed) {
        // a checkerboard behind transparent pictures
        for (int cy = 0; cy < pl.tile->image.height(); cy += 8)
            for (int cx = 0; cx < pl.tile->image.width(); cx += 8)
                p.fillRect(pl.x + cx, pl.y + cy, std::min(8, pl.tile->image.width() - cx),
                           std::min(8, pl.tile->image.height() - cy),
                           ((cx + cy) / 8) % 2 ? QColor(0x55, 0x55, 0x5A) : QColor(0x44, 0x44, 0x48));
        p.drawImage(pl.x, pl.y, pl.tile->image);
        p.setPen(QColor(0xB0, 0xB4, 0xBC));
        p.drawText(QRect(pl.x, pl.y + pl.tile->image.height(), pl.tile->image.width(), labelH),
                   Qt::AlignLeft | Qt::AlignVCenter, pl.tile->caption);
    }
    return sheet;
}

}  // namespace tresmont::art
