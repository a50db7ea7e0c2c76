#pragma once
#include <array>

#include "engine/rng.h"

namespace tresmont {

// The jackpot board: the fifteen cells of the reel window, row by row from the top.
inline constexpr int kBoardCells = 15;
// Uncovered symbols of one jackpot that complete the board.
inline constexpr int kBoardMatch = 6;
// Cells each of the other three jackpots is dealt.
inline constexpr int kBoardOthers = 5;

// Deals the board of a won jackpot (0 MINOR .. 3 MEGA): every cell starts with the won
// jackpot; then each other jackpot, lowest first, is put on cells drawn uniformly from
// the first fourteen until five show it (a later one may take an earlier one's cells).
// The last cell always keeps the won jackpot.
//
// A cell of the won jackpot is only taken while more than six show it: fifteen cells
// cannot hold three times five others beside six winners, and without this guard most
// boards would hold fewer than six of the jackpot the player has won, so the board could
// never be completed. Every other jackpot shows at most five, so none but the won one
// can ever be completed.
std::array<int, kBoardCells> DealJackpotBoard(Rng& rng, int wonJackpot);

}  // namespace tresmont
