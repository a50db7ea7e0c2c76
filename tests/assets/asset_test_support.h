#pragma once
// Shared helpers of the asset tests: the Qt application for image decoding, the
// manifest as compiled into the program, and pattern access.

#include "assets/gen/manifest.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace tresmont::testing {

// The manifest read from the program's resources (":/art/manifest.tsv").
const std::vector<art::ManifestItem>& CompiledManifest();
// The item of a list by name (ignoring case); nullptr when missing.
const art::ManifestItem* FindItem(const QString& list, const QString& name);
// The item's picture loaded from the resources, in ARGB32.
QImage LoadPicture(const art::ManifestItem& item);
// Pattern k of an item's picture.
QImage Pattern(const art::ManifestItem& item, const QImage& picture, int k);
int PatternCount(const art::ManifestItem& item, const QImage& picture);

inline bool GreenDominant(QRgb c) { return qGreen(c) > qRed(c) + 20 && qGreen(c) > qBlue(c) + 10; }
inline bool RedDominant(QRgb c) { return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60; }
inline int Luma(QRgb c) { return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100; }

}  // namespace tresmont::testing
