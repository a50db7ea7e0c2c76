/*
 * Tests VirtualHost, which runs posted work, timers and scripted input on a virtual clock that
 * moves only when pumped. Pump runs whatever is due now. PumpWait moves virtual time to the next
 * scheduled event, or waits for posted work up to the post-wait limit, and throws HostStarved when
 * there is nothing left to wait for.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/virtual_host.h"

namespace tresmont {
namespace {

// Work from another thread runs on the game's thread, in order, at the next pump; a
// waiting pump with nothing scheduled waits for it instead of calling the loop starved.
TEST(VirtualHost, PostedWorkRunsOnTheGameThreadAtTheNextPump) {
    VirtualHost host;
    // A long post wait lets the loop below block until the worker's posts arrive, instead of
    // throwing while the worker is still starting.
    host.SetPostWaitMs(10000);
    const std::thread::id game = std::this_thread::get_id();
    std::vector<int> ran;
    std::vector<std::thread::id> where;
    std::thread worker([&] {
        for (int i = 1; i <= 3; ++i)
            host.Post([&, i] {
                ran.push_back(i);
                where.push_back(std::this_thread::get_id());
            });
    });
    while (ran.size() < 3) host.PumpWait();
    worker.join();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    for (auto id : where) EXPECT_EQ(id, game);
    // With the wait at zero and every post already run, PumpWait has nothing to wait for.
    host.SetPostWaitMs(0);
    EXPECT_THROW(host.PumpWait(), HostStarved) << "with nothing posted or scheduled";
}

TEST(VirtualHost, TimersFireInTimeOrderOnVirtualTime) {
    VirtualHost host;
    std::vector<std::string> log;
    auto a = host.CreateTimer("a", 40, [&]() { log.push_back("a@" + std::to_string(host.Ticks())); });
    auto b = host.CreateTimer("b", 65, [&]() { log.push_back("b@" + std::to_string(host.Ticks())); });
    a->Start();
    b->Start();
    host.Pump();
    EXPECT_TRUE(log.empty()) << "nothing is due before time passes";
    // Each PumpWait jumps to the next due timer: a at 40, b at 65, a at 80, a at 120, b at 130.
    // Repeating timers therefore fire again one period after each earlier firing.
    for (int i = 0; i < 5; ++i) host.PumpWait();
    EXPECT_EQ(log, (std::vector<std::string>{"a@40", "b@65", "a@80", "a@120", "b@130"}));
}

TEST(VirtualHost, StoppedAndDestroyedTimersNeverFire) {
    VirtualHost host;
    int fired = 0;
    auto t = host.CreateTimer("t", 10, [&]() { ++fired; });
    t->Start();
    t->Stop();
    host.AdvanceMs(100);
    host.Pump();
    EXPECT_EQ(fired, 0);
    t->Start();
    // A started timer that is destroyed must leave the schedule, so later pumps neither fire it
    // nor count it as pending.
    t.reset();
    host.AdvanceMs(100);
    host.Pump();
    EXPECT_EQ(fired, 0);
    EXPECT_THROW(host.PumpWait(), HostStarved);
}

TEST(VirtualHost, ScriptedInputArrivesAtItsTime) {
    VirtualHost host;
    std::vector<InputEvent> got;
    host.SetInputHandler([&](const InputEvent& e) { got.push_back(e); });
    host.ScheduleKey(30, ' ');
    host.ScheduleClick(10, 400, 300);
    // At 5 ms neither event is due. The click is scheduled later in the code but earlier in time,
    // at 10 ms, so it arrives first.
    host.AdvanceMs(5);
    host.Pump();
    EXPECT_TRUE(got.empty());
    host.PumpWait();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, InputEvent::Kind::Click);
    EXPECT_EQ(host.Ticks(), 10);
    host.PumpWait();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].key, ' ');
}

TEST(VirtualHost, RefreshesAddUpToWholeSeconds) {
    VirtualHost host(60);
    // 75 refreshes of 1000/75 ms still total exactly 1000, so each step keeps its fraction. Steps
    // cut to 13 ms would total only 975.
    for (int i = 0; i < 60; ++i) host.WaitForRefresh();
    EXPECT_EQ(host.Ticks(), 1000);
    VirtualHost slow(75);
    for (int i = 0; i < 75; ++i) slow.WaitForRefresh();
    EXPECT_EQ(slow.Ticks(), 1000);
}

TEST(VirtualHost, AHandlerThatPumpsAgainDoesNotStarveOtherTimers) {
    VirtualHost host;
    int inner = 0, outer = 0;
    std::unique_ptr<HostTimer> t1 = host.CreateTimer("t1", 10, [&]() {
        ++outer;
        host.Pump();  // a nested pump, as a handler that waits would make
        EXPECT_EQ(inner, 1) << "the nested pump runs the other due timer";
    });
    std::unique_ptr<HostTimer> t2 = host.CreateTimer("t2", 10, [&]() { ++inner; });
    t1->Start();
    t2->Start();
    host.AdvanceMs(10);
    // Both timers are due at 10. The nested pump inside t1 runs t2, and the outer pump then does
    // not run t2 again, so inner stays at 1.
    host.Pump();
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 1);
}

}  // namespace
}  // namespace tresmont
