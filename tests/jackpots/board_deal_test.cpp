// The dealing of the jackpot board a won linked jackpot opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/rng.h"
#include "jackpots/board_deal.h"
#include "tests/support/scripted_rng.h"

namespace tresmont::testing {
namespace {

int Count(const std::array<int, kBoardCells>& board, int jackpot) {
    return static_cast<int>(std::count(board.begin(), board.end(), jackpot));
}

// Over many seeds and every jackpot: the board is always winnable with the won jackpot
// and with no other one.
TEST(BoardDealTest, EveryBoardHoldsSixOfTheWonJackpotAndAtMostFiveOfAnyOther) {
    for (int won = 0; won < 4; ++won) {
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            FastRng rng(seed * 7919 + static_cast<uint64_t>(won));
            const auto board = DealJackpotBoard(rng, won);
            EXPECT_EQ(board[14], won) << "the last cell keeps the won jackpot";
            EXPECT_GE(Count(board, won), kBoardMatch) << "seed " << seed;
            const int last = won == 3 ? 2 : 3;
            EXPECT_EQ(Count(board, last), kBoardOthers) << "the last one dealt keeps its five";
            int total = 0;
            for (int j = 0; j < 4; ++j) {
                total += Count(board, j);
                if (j != won) EXPECT_LE(Count(board, j), kBoardOthers);
            }
            EXPECT_EQ(total, kBoardCells);
        }
    }
}

// Scripted draws (every one from the first fourteen cells): the other jackpots in
// ascending order, a later one taking an earlier one's cells, and a winner's cell passed
// over once only six winners are left.
TEST(BoardDealTest, ScriptedDealsFollowTheRules) {
    struct Case {
        const char* what;
        int won;
        std::vector<int32_t> draws;
        std::array<int, kBoardCells> board;
    } cases[] = {
        {"MAXI won: MAJOR passes over cell 9 and takes MINOR's cell 0; MEGA takes 0..4", 2,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 1, 2, 3, 4},
         {3, 3, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}},
        {"MINOR won: MAXI takes MAJOR's cell 0; MEGA passes over cell 10", 0,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 1, 2, 3, 4, 5},
         {2, 3, 3, 3, 3, 3, 2, 2, 2, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ScriptedRng rng(c.draws);
        EXPECT_EQ(DealJackpotBoard(rng, c.won), c.board) << c.what;
        EXPECT_EQ(rng.Remaining(), 0u) << c.what;
        for (int bound : rng.Bounds()) EXPECT_EQ(bound, 14) << c.what;
    }
}

}  // namespace
}  // namespace tresmont::testing
