// The service with its switch on, against the reference server on loopback.
#include <gtest/gtest.h>

#include "tests/jackpots/bb_rig.h"

namespace tresmont {
namespace {

using testing::BBRig;
using testing::JackpotServerRig;

struct OnRig {
    JackpotServerRig server;
    BBRig rig{server.Url()};
    OnRig() { BBTestSeam::Enable(*rig.bb); }
    TBB& bb() { return *rig.bb; }
};

TEST(BBService, FirstFourPollsEveryTwoSecondsThenTheServicesPace) {
    OnRig on;
    on.bb().AddBet(25, 4);
    on.rig.RunFor(14000);
    // Polls 1 to 4 come 2 s apart whatever the service asks; the fifth waits for the
    // interval the fourth reply brought.
    const auto& starts = on.rig.hooks.pollStarts;
    ASSERT_EQ(starts.size(), 5u);
    EXPECT_LT(starts[0], 2000 + kTimerBBMs);
    for (size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(starts[i] - starts[i - 1], 2000);
        EXPECT_LT(starts[i] - starts[i - 1], 2000 + kTimerBBMs);
    }
    EXPECT_GE(starts[4] - starts[3], rankd::JackpotPool::kPollIntervalMs);
    EXPECT_LT(starts[4] - starts[3], rankd::JackpotPool::kPollIntervalMs + kTimerBBMs);
    EXPECT_EQ(on.bb().PollInterval, rankd::JackpotPool::kPollIntervalMs);

    // The first report carried the bet, the later ones nothing more.
    const auto reports = on.server.Reports();
    ASSERT_EQ(reports.size(), starts.size());
    EXPECT_EQ(reports[0].at("BET"), "100");
    EXPECT_EQ(reports[1].at("BET"), "0");
    EXPECT_EQ(reports[0].at("GRC"), "P&Q 1");
    EXPECT_EQ(on.bb().BetSincePoll, 0);
    EXPECT_EQ(on.bb().PollCount, static_cast<int>(starts.size()));
    // The pool's amounts reached the targets, and the meters glide toward them.
    EXPECT_EQ(on.bb().MeterTarget, on.server.pool.Amounts());
    EXPECT_EQ(on.bb().MeterShown, on.server.pool.Amounts());
    EXPECT_EQ(on.bb().MessageColour, 2);
    EXPECT_EQ(on.rig.hooks.metersShown.back(), true);
}

TEST(BBService, AClockWrittenByAnotherGameTenSecondsAgoBlocksThePoll) {
    for (const int32_t type : {37, 38}) {
        SCOPED_TRACE(type);
        OnRig on;
        WritePollClockValue(on.rig.store, PollClock{type, static_cast<float>(on.rig.systemNow - 10000)});
        on.bb().AddBet(25, 4);
        on.rig.RunFor(2100);
        ASSERT_EQ(on.rig.hooks.pollStarts.size(), 1u);
        if (type == 38) {
            EXPECT_EQ(on.server.Reports().size(), 1u);
            EXPECT_EQ(on.bb().PollCount, 1);
            EXPECT_EQ(on.bb().BetSincePoll, 0);
        } else {
            EXPECT_TRUE(on.server.Reports().empty());
            EXPECT_FALSE(on.bb().PollAllowed);
            EXPECT_EQ(on.bb().PollCount, 0);
            EXPECT_EQ(on.bb().BetSincePoll, 100);   // reported later, not lost
            EXPECT_EQ(on.rig.hooks.metersShown.back(), false);
        }
    }
}

TEST(BBService, AServerErrorKeepsTheBetAndCountsNothing) {
    OnRig on;
    on.server.AnswerWithError("JUPDATE*1*2*3*4*2000*X*1* Parse error: syntax error, unexpected end of file");
    on.bb().AddBet(25, 4);
    on.rig.RunFor(2100);
    ASSERT_EQ(on.server.Reports().size(), 1u);
    EXPECT_EQ(on.bb().PollCount, 0);
    EXPECT_EQ(on.bb().BetSincePoll, 100);
    EXPECT_EQ(on.bb().MeterTarget, (std::array<double, 4>{}));
    EXPECT_FALSE(on.bb().PollRunning);

    // The next report carries the kept bet and the bets since.
    on.server.AnswerWithError("");
    on.bb().AddBet(5, 2);
    on.rig.RunFor(2100);
    const auto reports = on.server.Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].at("BET"), "110");
    EXPECT_EQ(on.bb().BetSincePoll, 0);
    EXPECT_EQ(on.bb().PollCount, 1);
}

TEST(BBService, NoServerKeepsTheBetAndTheMeters) {
    BBRig rig("http://127.0.0.1:1");
    BBTestSeam::Enable(*rig.bb);
    rig.bb->AddBet(25, 4);
    rig.RunFor(2100);
    EXPECT_EQ(rig.hooks.pollStarts.size(), 1u);
    EXPECT_EQ(rig.bb->PollCount, 0);
    EXPECT_EQ(rig.bb->BetSincePoll, 100);
}

TEST(BBService, AWinStopsThePollsAndPutsTheMetersOnTarget) {
    OnRig on;
    // Enough bet to take MINOR over its cap at the first report.
    on.bb().AddBet(25, 1600);
    on.rig.RunFor(8000);
    EXPECT_EQ(on.rig.hooks.pollStarts.size(), 1u);
    EXPECT_TRUE(on.bb().WonPending);
    EXPECT_EQ(on.bb().WonJackpot, 0);
    EXPECT_EQ(on.bb().WonAmount, 500.0);
    EXPECT_EQ(on.bb().MeterTarget[0], rankd::JackpotPool::kSeed[0]);
}

TEST(BBService, NoPollWhileAFeatureRuns) {
    OnRig on;
    on.rig.hooks.feature = true;
    on.bb().AddBet(25, 4);
    on.rig.RunFor(5000);
    EXPECT_TRUE(on.rig.hooks.pollStarts.empty());
    EXPECT_TRUE(on.server.Reports().empty());
}

}  // namespace
}  // namespace tresmont
