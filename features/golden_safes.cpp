/*
 * Maps a safe draw to its bonus, swaps bonuses that cannot be paid for the doubled win, gives each
 * bonus its reel-list item and extra free games, and places window cells on the reel surface.
 */
#include "features/golden_safes.h"

namespace tresmont {

// Of the 51 draws, 24 give the doubled win, 4, 3, 2 and 1 give 3, 5, 10 and 20 spins, 13 give a
// wildcard, 2 double the jackpot and 2 (50 and 51) trigger it. A draw below 1 gives the doubled
// win and one above 51 the trigger.
SafeBonus SafeBonusForDraw(int r) {
    if (r <= 24) return SafeBonus::WinDoubled;
    if (r <= 28) return SafeBonus::Spins3;
    if (r <= 31) return SafeBonus::Spins5;
    if (r <= 33) return SafeBonus::Spins10;
    if (r == 34) return SafeBonus::Spins20;
    if (r <= 47) return SafeBonus::Wildcard;
    if (r <= 49) return SafeBonus::JackpotDoubled;
    return SafeBonus::JackpotTrigger;
}

SafeBonus GoldenSafeBonus(int r, int extraWildCount, int freeGamesLeft, double jackpot) {
    SafeBonus b = SafeBonusForDraw(r);
    if (b == SafeBonus::Wildcard && extraWildCount >= kExtraWildBonusLimit) b = SafeBonus::WinDoubled;
    // A free-games-left count of 1 or less means the current game is the last one, where an extra
    // wild could no longer take effect.
    if (b == SafeBonus::Wildcard && freeGamesLeft <= 1) b = SafeBonus::WinDoubled;
    if (b == SafeBonus::JackpotDoubled && jackpot >= kJackpotDoublingLimit) b = SafeBonus::WinDoubled;
    return b;
}

std::string_view SafeBonusItem(SafeBonus bonus) {
    switch (bonus) {
        case SafeBonus::WinDoubled: return "CVBonus-WinDoubled";
        case SafeBonus::Spins3: return "CVBonus-3spins";
        case SafeBonus::Spins5: return "CVBonus-5spins";
        case SafeBonus::Spins10: return "CVBonus-10spins";
        case SafeBonus::Spins20: return "CVBonus-20spins";
        case SafeBonus::Wildcard: return "CVBonus-Wildcard";
        case SafeBonus::JackpotDoubled: return "CVBonus-Jackpotdoubled";
        case SafeBonus::JackpotTrigger: return "CVBonus-JackpotTrigger";
    }
    // Reached only by a value outside the enumerators.
    return "CVBonus-WinDoubled";
}

int SafeBonusSpins(SafeBonus bonus) {
    switch (bonus) {
        case SafeBonus::Spins3: return 3;
        case SafeBonus::Spins5: return 5;
        case SafeBonus::Spins10: return 10;
        case SafeBonus::Spins20: return 20;
        default: return 0;
    }
}

// Cells count row by row: with 5 reels, cell 7 is column 2, row 1, at (140, 128), and cell 5 is
// column 5 at (560, 0). A bad cell or reel count gives (0, 0).
CellPlace SafeCellPlace(int cell, int reelCount) {
    if (reelCount < 1 || cell < 1) return {};
    int column = cell % reelCount;
    if (column == 0) column = reelCount;
    return {140 * (column - 1), 128 * ((cell - 1) / reelCount)};
}

}  // namespace tresmont
