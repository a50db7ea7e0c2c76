// Random option changes between games: every kind happens, the game takes them as the
// console's would, the same seed makes the same changes, and the books stay exact.
#include <gtest/gtest.h>

#include <set>

#include "tools/sim/sim_options.h"
#include "tools/sim/sim_run.h"

namespace tresmont {
namespace {

RunPlan Plan(uint64_t seed, int64_t games) {
    RunPlan p;
    p.game.seed = seed;
    p.game.randomOptions = true;
    p.game.autoDouble = 2;
    p.game.autoRoulette = 7;
    p.games = games;
    p.sessionGames = 500;
    p.folder = "sim-options-test";   // in memory, never written
    p.writeAtEnd = false;
    p.checkBooks = true;
    return p;
}

TEST(RandomOptions, ChangeWhatAPlayerChangesAndKeepTheBooks) {
    RunPlan plan = Plan(31, 2000);
    std::set<int> modes, bets, ultrafast, counter, speeds;
    std::set<double> banks;
    plan.game.afterGameForTesting = [&](MachineState& s, int64_t) {
        modes.insert(s.PayoutMode);
        bets.insert(s.BetPerLine);
        ultrafast.insert(s.UltrafastMode);
        counter.insert(s.WinCounterOn);
        speeds.insert(s.ReelSpeed);
        banks.insert(s.Bank);
    };
    const RunResult run = PlayRun(plan);
    EXPECT_EQ(run.gamesChecked, 2000);
    // About one game in 20 changes something.
    EXPECT_GT(run.optionChanges, 2000 / RandomOptionChanges::kOneIn / 2);
    EXPECT_LT(run.optionChanges, 2000 / RandomOptionChanges::kOneIn * 2);
    EXPECT_EQ(modes.size(), 5u);
    EXPECT_GT(bets.size(), 3u);
    EXPECT_EQ(ultrafast.size(), 2u);
    EXPECT_EQ(counter.size(), 2u);
    EXPECT_GT(speeds.size(), 3u);
    EXPECT_GT(banks.size(), 3u) << "the bank moved (borrowing and banking the excess)";
}

TEST(RandomOptions, TheSameSeedMakesTheSameChanges) {
    const RunResult a = PlayRun(Plan(8, 600)), b = PlayRun(Plan(8, 600)), c = PlayRun(Plan(9, 600));
    EXPECT_EQ(a.optionChanges, b.optionChanges);
    EXPECT_EQ(a.report.won, b.report.won);
    EXPECT_EQ(a.report.bet, b.report.bet);
    EXPECT_NE(a.report.bet, c.report.bet) << "other changes, other bets";
}

}  // namespace
}  // namespace tresmont
