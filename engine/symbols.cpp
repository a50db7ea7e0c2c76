/*
 * Maps reel image names to symbol ids and back: an id is the name's position in the list, and
 * look-ups walk the list from index 0, comparing names with ASCII-only case folding.
 */
#include "engine/symbols.h"

namespace tresmont {

const std::array<std::string_view, kReelImageCount>& ReelImageNames() {
    static constexpr std::array<std::string_view, kReelImageCount> names = {
        "Left Blank", "Armoured Car", "Ace", "King", "Camera", "Briefcase", "Scatter",
        "Moneysack", "Jack", "Wildcard", "Ten", "Creditcard", "Queen", "Pig", "Flasher",
        "GoldenSafe", "JAdd-10", "JAdd-100", "JAdd-500", "JAdd-1mil", "JPlay",
        "WildcardDiamond", "CarAnim", "CVSafe", "CVBonus-3spins", "CVBonus-5spins",
        "CVBonus-10spins", "CVBonus-20spins", "CVBonus-Wildcard", "CVBonus-Jackpotdoubled",
        "CVBonus-JackpotTrigger", "CVBonus-Safecracker", "CVBonus-WinDoubled", "DRB", "RChip",
        "RS", "ImageHS", "ImageHSP", "ImageHSG", "Temp", "CVGrey", "CDFeature", "CVFeature",
        "JDial", "Overstop", "OverDials", "OverUnlocked"};
    return names;
}

// Only A..Z fold, so other bytes must match exactly; unequal lengths fail at once.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The first match wins, so "scatter" gives 6; an unknown name gives -1.
SymbolId SymbolByName(std::string_view name) {
    const auto& names = ReelImageNames();
    for (int i = 0; i < kReelImageCount; ++i)
        if (SameNameIgnoringCase(names[i], name)) return i;
    return -1;
}

}  // namespace tresmont
