// Where a click on the reels lands on the jackpot board.
#include <gtest/gtest.h>

#include "presentation/jackpot_board.h"

namespace tresmont::testing {
namespace {

TEST(JackpotBoardTest, AClickPicksTheCellUnderItAndNothingInTheGapsOrOutside) {
    struct Case {
        int x, y, cell;
    } cases[] = {{0, 0, 0},     {134, 127, 0},  {135, 10, -1},  {139, 10, -1}, {140, 0, 1},    {694, 383, 14},
                 {560, 200, 9}, {280, 256, 12}, {-1, 10, -1},  {10, -1, -1},  {10, 384, -1},  {700, 10, -1},
                 {555, 10, -1}};
    for (const Case& c : cases) EXPECT_EQ(JackpotBoard::CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

}  // namespace
}  // namespace tresmont::testing
