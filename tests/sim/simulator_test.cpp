#include <gtest/gtest.h>

#include "tools/sim/base_game.h"

namespace tresmont {
namespace {

TEST(BaseGameSimulator, SameSeedSameReport) {
    BaseGameSimulator a(123, 4, 8), b(123, 4, 8), c(124, 4, 8);
    a.Play(2000);
    b.Play(2000);
    c.Play(2000);
    EXPECT_EQ(a.Report().won, b.Report().won);
    EXPECT_EQ(a.Report().hits, b.Report().hits);
    EXPECT_EQ(a.Report().longestLosingStreak, b.Report().longestLosingStreak);
    EXPECT_NE(a.Report().won, c.Report().won);
}

TEST(BaseGameSimulator, BooksEveryBetAndKeepsTheMetersConsistent) {
    BaseGameSimulator sim(9, 4, 8);
    sim.Play(500);
    const SimReport& r = sim.Report();
    const MachineState& s = sim.State();
    EXPECT_EQ(r.games, 500);
    EXPECT_EQ(r.bet, 500 * 200);
    EXPECT_EQ(s.LifetimeBet, r.bet);
    EXPECT_EQ(s.GamesPlayed, 501);
    // Every credit is accounted for: borrowed credits minus bets plus the wins booked
    // (the last game's win still stands on the win meter).
    EXPECT_EQ(s.Credits + s.Win + s.Bank, r.won - r.bet);
    EXPECT_EQ(r.wonLines + r.wonScatters, r.won);
    EXPECT_LE(r.hits, r.games);
}

TEST(BaseGameSimulator, LowerPayoutModesReturnLess) {
    BaseGameSimulator low(5, 1, 8), high(5, 5, 8);
    low.Play(3000);
    high.Play(3000);
    EXPECT_LT(low.Report().Rtp(), high.Report().Rtp());
}

}  // namespace
}  // namespace tresmont
