#pragma once
// Every picture of the image lists is painted by one function registered under the
// item's name; the manifest decides which items exist and where their files go.

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace tresmont::art {

using PaintFunction = std::function<QImage()>;

class Registry {
public:
    void Add(const QString& name, PaintFunction paint);
    // Look-up ignores case, like the game's own item look-up.
    const PaintFunction* Find(const QString& name) const;
    QStringList Names() const;

private:
    std::map<QString, std::pair<QString, PaintFunction>> items_;
};

// One registration function per group of items (one source file each).
void RegisterReelSymbols(Registry& r);
void RegisterReelAnimations(Registry& r);
void RegisterSmallItems(Registry& r);
void RegisterGameScreens(Registry& r);
void RegisterMenuPanels(Registry& r);
void RegisterJackpotArt(Registry& r);
void RegisterVaultArt(Registry& r);
void RegisterGambleArt(Registry& r);

// All groups together.
const Registry& AllArt();

}  // namespace tresmont::art
