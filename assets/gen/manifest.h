#pragma once
// The image-list manifest: one line per item, tab-separated, "#" starts a comment line.
//   list  index  name  file  pattern_w  pattern_h  transparent(0|1)  #RRGGBB

#include <QColor>
#include <QString>

#include <vector>

namespace tresmont::art {

struct ManifestItem {
    QString list;   // "DXReel1" or "DXMenu"
    int index = 0;  // position in its list
    QString name;
    QString file;   // relative to the resource root, empty for an item without a picture
    int patternWidth = 0;   // 0: the whole picture width
    int patternHeight = 0;  // 0: the whole picture height
    bool transparent = false;
    QColor key;
};

// Parses the manifest text; on a malformed line returns false and says which line.
bool ParseManifest(const QString& text, std::vector<ManifestItem>& items, QString& error);

}  // namespace tresmont::art
