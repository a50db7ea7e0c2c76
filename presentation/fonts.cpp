#include "presentation/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <map>
#include <tuple>

namespace tresmont {
namespace {

struct Substitute {
    const char* Name;
    QStringList With;
};

const Substitute kSubstitutes[] = {
    {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    {"Arial Black", {"Liberation Sans", "DejaVu Sans"}},
    {"Helvetica", {"Liberation Sans", "DejaVu Sans"}},
    {"Verdana", {"DejaVu Sans", "Liberation Sans"}},
    {"Tahoma", {"DejaVu Sans", "Liberation Sans"}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
};

// A family counts as known when it is installed or has any substitute registered, even one that is
// itself missing.
bool Known(const QString& family) {
    return QFontDatabase::hasFamily(family) || !QFont::substitutes(family).isEmpty();
}

}  // namespace

void InstallFontSubstitutes() {
    static bool done = false;
    // Without an application the flag stays unset, so a later call still installs; a name that
    // already has substitutions keeps them.
    if (done || QGuiApplication::instance() == nullptr) return;
    done = true;
    for (const auto& s : kSubstitutes)
        if (QFont::substitutes(s.Name).isEmpty()) QFont::insertSubstitutions(s.Name, s.With);
}

const CachedFont& FontFor(std::string_view family, int pixelSize, bool bold, bool italic) {
    using Key = std::tuple<std::string, int, bool, bool>;
    // Keyed by the requested family, so a family falling back to Arial gets its own entry.
    // std::map never moves its elements, so returned references stay valid as the cache grows.
    static std::map<Key, CachedFont, std::less<>> cache;
    Key key{std::string(family), pixelSize, bold, italic};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    InstallFontSubstitutes();
    QString name = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
    if (name.isEmpty() || !Known(name)) name = "Arial";
    CachedFont f;
    f.Font = QFont(name);
    // A size of 0 or below becomes 1 pixel.
    f.Font.setPixelSize(std::max(1, pixelSize));
    f.Font.setBold(bold);
    f.Font.setItalic(italic);
    f.Font.setStyleStrategy(QFont::PreferAntialias);
    f.Font.setHintingPreference(QFont::PreferFullHinting);
    f.Ascent = QFontMetrics(f.Font).ascent();
    return cache.emplace(std::move(key), std::move(f)).first->second;
}

}  // namespace tresmont
