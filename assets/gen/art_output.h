#pragma once
// Turning the manifest into picture files and into the review sheet.

#include "assets/gen/manifest.h"

#include <QImage>
#include <QString>

#include <vector>

namespace tresmont::art {

// Paints one manifest item; an item without a picture or without a painter gives a
// null image (the caller reports the latter).
QImage PaintItem(const ManifestItem& item, QString& error);

// Makes the stored form of a picture: transparent pictures keep their alpha and carry
// the key colour in every fully transparent pixel; opaque pictures lose their alpha.
QImage StoredForm(const QImage& painted, const ManifestItem& item);

// Writes every picture of the manifest below dir, in manifest order. Returns false and
// fills error on the first failure.
bool WritePictures(const std::vector<ManifestItem>& items, const QString& dir, QString& error);

// One overview picture of every item with its name.
QImage ContactSheet(const std::vector<ManifestItem>& items);

}  // namespace tresmont::art
