/*
 * Checks the golden safe bonus: how a draw from 1 to kSafeDraws picks a bonus, and when a wildcard
 * or a jackpot doubling is swapped for a doubled win. It also checks the item and extra games of
 * each bonus, and where a cell sits on screen.
 */
#include <gtest/gtest.h>

#include "features/golden_safes.h"

namespace tresmont {
namespace {

TEST(GoldenSafeBonus, TheDrawAndTheSubstitutionsInOrder) {
    struct Case {
        int draw, extraWilds, freeGamesLeft;
        double jackpot;
        SafeBonus bonus;
    };
    using B = SafeBonus;
    // Draw bands: 1-24 WinDoubled, 25-28 3 games, 29-31 5, 32-33 10, 34 20, 35-47 wildcard, 48-49
    // jackpot doubled, 50-51 jackpot round.
    const Case cases[] = {
        // The table's edges.
        {1, 0, 10, 10000, B::WinDoubled},       {24, 0, 10, 10000, B::WinDoubled},
        {25, 0, 10, 10000, B::Spins3},          {28, 0, 10, 10000, B::Spins3},
        {29, 0, 10, 10000, B::Spins5},          {31, 0, 10, 10000, B::Spins5},
        {32, 0, 10, 10000, B::Spins10},         {33, 0, 10, 10000, B::Spins10},
        {34, 0, 10, 10000, B::Spins20},         {35, 0, 10, 10000, B::Wildcard},
        {47, 49, 2, 10000, B::Wildcard},        {48, 0, 10, 10000, B::JackpotDoubled},
        {49, 0, 10, 4999999999, B::JackpotDoubled},
        {50, 0, 10, 10000, B::JackpotTrigger},  {51, 80, 0, 9e9, B::JackpotTrigger},
        // A wildcard with 50 extra wilds already, or on the last free game.
        {35, 50, 10, 10000, B::WinDoubled},     {40, 0, 1, 10000, B::WinDoubled},
        {40, 0, 0, 10000, B::WinDoubled},
        // A jackpot of 5,000,000,000 or more is not doubled again.
        {48, 0, 10, 5000000000, B::WinDoubled}, {49, 0, 10, 8e9, B::WinDoubled},
        // Extra games are never replaced.
        {25, 80, 0, 9e9, B::Spins3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GoldenSafeBonus(c.draw, c.extraWilds, c.freeGamesLeft, c.jackpot), c.bonus)
            << "draw " << c.draw << ", " << c.extraWilds << " wilds, " << c.freeGamesLeft << " left";
}

TEST(GoldenSafeBonus, ItemsAndExtraGames) {
    EXPECT_EQ(SafeBonusItem(SafeBonus::Spins10), "CVBonus-10spins");
    EXPECT_EQ(SafeBonusItem(SafeBonus::JackpotDoubled), "CVBonus-Jackpotdoubled");
    EXPECT_EQ(SafeBonusItem(SafeBonus::WinDoubled), "CVBonus-WinDoubled");
    // 3 + 5 + 10 + 20 = 38.
    EXPECT_EQ(SafeBonusSpins(SafeBonus::Spins3) + SafeBonusSpins(SafeBonus::Spins5) +
                  SafeBonusSpins(SafeBonus::Spins10) + SafeBonusSpins(SafeBonus::Spins20),
              38);
    EXPECT_EQ(SafeBonusSpins(SafeBonus::Wildcard), 0);
    // Of the 51 draws 24 double the win, 10 give extra games, 13 a wildcard, 4 the jackpot.
    int counts[8] = {};
    for (int r = 1; r <= kSafeDraws; ++r) ++counts[static_cast<int>(SafeBonusForDraw(r))];
    EXPECT_EQ(counts[static_cast<int>(SafeBonus::WinDoubled)], 24);
    EXPECT_EQ(counts[static_cast<int>(SafeBonus::Wildcard)], 13);
}

TEST(GoldenSafeBonus, CellPlaces) {
    // Cell c sits at x = 140 * ((c - 1) % 5) and y = 128 * ((c - 1) / 5): cell 8 gives 280, 128.
    const int cases[][3] = {{1, 0, 0}, {3, 280, 0}, {5, 560, 0}, {6, 0, 128}, {8, 280, 128}, {15, 560, 256}};
    for (const auto& c : cases) {
        const CellPlace p = SafeCellPlace(c[0], 5);
        EXPECT_EQ(p.x, c[1]) << "cell " << c[0];
        EXPECT_EQ(p.y, c[2]) << "cell " << c[0];
    }
}

}  // namespace
}  // namespace tresmont
