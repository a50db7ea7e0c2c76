#include "jackpots/board_deal.h"

#include <algorithm>

namespace tresmont {

std::array<int, kBoardCells> DealJackpotBoard(Rng& rng, int wonJackpot) {
    wonJackpot = std::clamp(wonJackpot, 0, 3);
    std::array<int, kBoardCells> board;
    board.fill(wonJackpot);
    auto count = [&board](int jackpot) { return static_cast<int>(std::count(board.begin(), board.end(), jackpot)); };
    for (int other = 0; other < 4; ++other) {
        if (other == wonJackpot) continue;
        // Nine of the first fourteen cells can always be taken, so five are always found.
        while (count(other) != kBoardOthers) {
            const int cell = rng.Random(kBoardCells - 1);
            if (board[static_cast<size_t>(cell)] == wonJackpot && count(wonJackpot) <= kBoardMatch) continue;
            board[static_cast<size_t>(cell)] = other;
        }
    }
    return board;
}

}  // namespace tresmont
