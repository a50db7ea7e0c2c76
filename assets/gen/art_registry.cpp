/*
 * Keeps the name-to-painter table: Add files each painter under its lower-cased name, Find looks
 * names up the same way, and AllArt fills one table from every group on first use and returns it
 * thereafter.
 */
#include "assets/gen/art_registry.h"

namespace tresmont::art {

void Registry::Add(const QString& name, PaintFunction paint) {
    // A later Add of the same name in any case replaces the earlier entry.
    items_[name.toLower()] = {name, std::move(paint)};
}

const PaintFunction* Registry::Find(const QString& name) const {
    auto it = items_.find(name.toLower());
    return it == items_.end() ? nullptr : &it->second.second;
}

QStringList Registry::Names() const {
    QStringList names;
    for (const auto& [key, item] : items_) names << item.first;
    return names;
}

const Registry& AllArt() {
    static const Registry registry = [] {
        Registry r;
        RegisterReelSymbols(r);
        RegisterReelAnimations(r);
        RegisterSmallItems(r);
        RegisterGameScreens(r);
        RegisterMenuPanels(r);
        RegisterJackpotArt(r);
        RegisterVaultArt(r);
        RegisterGambleArt(r);
        return r;
    }();
    return registry;
}

}  // namespace tresmont::art
