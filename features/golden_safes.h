#pragma once
#include <string_view>

namespace tresmont {

// What an opened golden safe gives.
enum class SafeBonus { WinDoubled, Spins3, Spins5, Spins10, Spins20, Wildcard, JackpotDoubled, JackpotTrigger };

inline constexpr int kSafeDraws = 51;          // one draw 1..51 per safe
inline constexpr int kSafeOpeningFrames = 44;  // patterns of the opening safe
inline constexpr int kSafeVaultSoundFrame = 10;
inline constexpr int kBonusFrames = 6;
inline constexpr int kExtraWildBonusLimit = 50;
inline constexpr double kJackpotDoublingLimit = 5000000000.0;

// The bonus of draw r (1..51), before the substitutions.
SafeBonus SafeBonusForDraw(int r);

// The bonus as it is paid: the draw, then in order: a wildcard with 50 or more extra
// wilds, or on the last free game, pays the doubled win instead; so does the jackpot
// doubling once the jackpot has reached 5,000,000,000.
SafeBonus GoldenSafeBonus(int r, int extraWildCount, int freeGamesLeft, double jackpot);

// The reel-list item that shows the bonus.
std::string_view SafeBonusItem(SafeBonus bonus);
// Extra free games of the bonus (0 for the others).
int SafeBonusSpins(SafeBonus bonus);

// Top-left corner on the reel surface of window cell c (1-based, row-major).
struct CellPlace {
    int x = 0;
    int y = 0;
};
CellPlace SafeCellPlace(int cell, int reelCount);

}  // namespace tresmont
