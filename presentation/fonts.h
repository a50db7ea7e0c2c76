#pragma once
#include <QFont>
#include <string>
#include <string_view>

namespace tresmont {

// Installs the stand-ins for the Windows fonts the game names (Arial, Verdana, ...):
// metrically similar fonts that are installed everywhere the game runs. Needs a
// QGuiApplication; safe to call more than once.
void InstallFontSubstitutes();

// Pixel size of a font size in points at 96 pixels per inch.
constexpr int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

// A font with the size in pixels. A family that is neither installed nor substituted
// falls back to "Arial" (and so to its stand-in).
struct CachedFont {
    QFont Font;
    int Ascent = 0;
};
const CachedFont& FontFor(std::string_view family, int pixelSize, bool bold, bool italic);

}  // namespace tresmont
