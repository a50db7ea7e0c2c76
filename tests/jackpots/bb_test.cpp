/*
 * Tests TBB on a BBRig with virtual time: the values it starts with, the service switch that is
 * off unless BBTestSeam turns it on, how AddBet accumulates and starts the poll timer, how
 * StepMeters moves the shown meters, how the shared poll clock decides whether this game may poll,
 * and the request URL it builds. Most tests point it at port 1, where no test server listens.
 */
#include <gtest/gtest.h>

#include "jackpots/bb.h"
#include "tests/jackpots/bb_rig.h"

namespace tresmont {
namespace {

using testing::BBRig;
using testing::JackpotServerRig;

TEST(BB, StartsWithTheSwitchOffAndEveryInitialValue) {
    BBRig rig("http://127.0.0.1:1");
    const TBB& bb = *rig.bb;
    EXPECT_FALSE(bb.ServiceEnabled());
    EXPECT_TRUE(bb.PollAllowed);
    EXPECT_EQ(bb.ClockGameType, 0);
    EXPECT_EQ(bb.ClockTick, 0.0f);
    EXPECT_EQ(bb.MeterShown, (std::array<double, 4>{}));
    EXPECT_EQ(bb.MeterTarget, (std::array<double, 4>{}));
    EXPECT_EQ(bb.PollCount, 0);
    EXPECT_FALSE(bb.WonPending);
    EXPECT_EQ(bb.WonAmount, 0);
    EXPECT_EQ(bb.WonJackpot, 0);
    EXPECT_FALSE(bb.PollRunning);
    EXPECT_EQ(bb.BetSincePoll, 0);
    EXPECT_EQ(bb.PollInterval, 2000.0);
    EXPECT_TRUE(bb.Message.empty() && bb.PreviousMessage.empty());
    EXPECT_FALSE(rig.bb->TimerBB().Enabled());
    // The timer starts disabled with an interval of 90; the next test sees its one firing at 90
    // ms.
    EXPECT_EQ(rig.bb->TimerBB().Interval(), 90);
    // A meter at zero reads "0.00" with no dollar sign, unlike "$100.00" further down.
    EXPECT_EQ(bb.MeterText()[0], "0.00");
}

// The program's state: a loopback server sees nothing, the timer stops at its first
// tick and the meters are never shown.
TEST(BB, WithTheSwitchOffNothingIsSentAndTheTimerStopsAtItsFirstTick) {
    JackpotServerRig server;
    BBRig rig(server.Url());
    rig.bb->AddBet(25, 4);
    // With the switch off AddBet records nothing and leaves the timer off.
    EXPECT_EQ(rig.bb->BetSincePoll, 0);
    EXPECT_FALSE(rig.bb->TimerBB().Enabled());
    rig.bb->TimerBB().Start();
    rig.host.RecordFirings(true);
    rig.RunFor(60000);
    // Started by hand, the timer fires once in a minute of virtual time and then stays disabled.
    ASSERT_EQ(rig.host.Firings().size(), 1u);
    EXPECT_EQ(rig.host.Firings()[0].atMs, 90);
    EXPECT_FALSE(rig.bb->TimerBB().Enabled());
    EXPECT_TRUE(server.Reports().empty());
    EXPECT_TRUE(rig.hooks.metersShown.empty());
    EXPECT_TRUE(rig.hooks.pollStarts.empty());
}

TEST(BB, AddBetCountsOnlyWithLinkedJackpotsChosen) {
    BBRig rig("http://127.0.0.1:1");
    BBTestSeam::Enable(*rig.bb);
    rig.hooks.play = false;
    rig.bb->AddBet(25, 4);
    EXPECT_EQ(rig.bb->BetSincePoll, 0);
    EXPECT_FALSE(rig.bb->TimerBB().Enabled());
    rig.hooks.play = true;
    rig.bb->AddBet(25, 4);
    rig.bb->AddBet(10, 0.5);
    // Each bet counts as the product of its two arguments: 25 × 4 + 10 × 0.5 = 105.
    EXPECT_EQ(rig.bb->BetSincePoll, 105);
    EXPECT_TRUE(rig.bb->TimerBB().Enabled());
}

TEST(BB, StepMetersJumpsFirstThenGlidesOneHundredTenthOfTheWay) {
    BBRig rig("http://127.0.0.1:1");
    TBB& bb = *rig.bb;
    bb.MeterTarget = {100, 100, 100, 100};
    bb.StepMeters();   // the meters still read "0.00": straight to the target
    EXPECT_EQ(bb.MeterShown, (std::array<double, 4>{100, 100, 100, 100}));
    EXPECT_EQ(bb.MeterText()[0], "$100.00");
    bb.MeterTarget = {210, 100.5, 50, 100};
    bb.StepMeters();
    // Each step moves a meter 1/110 of the gap: 100 + (210 − 100) / 110 = 101.
    EXPECT_EQ(bb.MeterShown[0], 101.0);
    EXPECT_EQ(bb.MeterText()[0], "$101.00");
    EXPECT_NEAR(bb.MeterShown[1], 100.5 / 110 + 100 * 109.0 / 110, 1e-9);
    EXPECT_EQ(bb.MeterShown[2], 50.0);   // a target below the meter: straight down
    bb.WonPending = true;
    bb.StepMeters();
    // With a win pending the meter jumps straight to its target.
    EXPECT_EQ(bb.MeterShown[0], 210.0);
}

TEST(BB, PollClockReadsWritesAndDecides) {
    BBRig rig("http://127.0.0.1:1");
    TBB& bb = *rig.bb;
    bb.PollAllowed = false;
    // The first call finds no clock, writes one as game type 38 with the current time and leaves
    // PollAllowed as it was.
    bb.CheckPollClock();   // no clock yet: this game writes it, the decision stands
    EXPECT_FALSE(bb.PollAllowed);
    ASSERT_EQ(rig.store.ReadValue(kPollClockKey, kPollClockValue)->size(), 8u);
    EXPECT_EQ(ReadPollClock(rig.store)->GameType, 38);
    EXPECT_EQ(ReadPollClock(rig.store)->Tick, static_cast<float>(rig.systemNow));

    struct Row {
        int32_t type;
        double ago;
        bool allowed;
    } rows[] = {{37, 10000, false}, {38, 10000, true}, {37, 25001, true}, {37, -5000, true}, {37, 24000, false}};
    for (const Row& r : rows) {
        // Type and age folded into one number so a failing row can be identified.
        SCOPED_TRACE(r.type * 1e6 + r.ago);
        WritePollClockValue(rig.store, PollClock{r.type, static_cast<float>(rig.systemNow - r.ago)});
        bb.CheckPollClock();
        EXPECT_EQ(bb.PollAllowed, r.allowed);
        EXPECT_EQ(bb.ClockGameType, r.type);
    }
    const uint8_t shortValue[3] = {1, 2, 3};
    rig.store.WriteValue(kPollClockKey, kPollClockValue, shortValue);
    // A stored value shorter than the 8 bytes written above reads as no clock.
    EXPECT_FALSE(ReadPollClock(rig.store));
}

TEST(BB, TheRequestCarriesEveryFieldEncodedAndJoinedByTwoAmpersands) {
    BBRig rig("http://127.0.0.1:8018");
    rig.bb->BetSincePoll = 1234.5;
    EXPECT_EQ(RequestUrl(rig.bb->PollRequest()),
              "http://127.0.0.1:8018/highscores/jquest5.php?GRC=P%26Q%201&&GT=38&&RC=5&&GV=18.071108&&SC=&&"
              "BET=1234.5&&GP=42&&GC=500096&&H=123456");
    rig.bb->BetSincePoll = 123456789012345;
    // Index 5 is BET; a large bet is written in full digits, not in exponent form.
    EXPECT_EQ(rig.bb->PollRequest().query[5].second, "123456789012345");
}

}  // namespace
}  // namespace tresmont
