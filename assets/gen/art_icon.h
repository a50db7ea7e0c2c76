#pragma once
// The program's icon for the desktop's menus, task bars and the game's own window: the
// vault door of the set on a night-blue tile.

#include <QImage>
#include <QString>

#include <vector>

namespace tresmont::art {

// The sizes a desktop's icon theme looks for (hicolor's usual application sizes).
const std::vector<int>& AppIconSizes();

// The icon at one size, drawn at that size: small icons lose the fine machining and
// bolts, which would only blur at a few pixels, and keep the shapes that read.
QImage AppIcon(int size);

// Writes DIR/hicolor/NxN/apps/tresmont.png for every size. False, with error filled,
// when a file cannot be written.
bool WriteAppIcons(const QString& dir, QString& error);

}  // namespace tresmont::art
