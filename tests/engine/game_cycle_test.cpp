/*
 * Tests the paid-game cycle of GameCycle on a virtual host whose clock moves only when the test
 * pumps or waits on it, so timing checks can count exact milliseconds. A fixture wires one
 * MachineState into strip generation, win evaluation, the credits bank and the cycle, and
 * RecordingHooks plays the screen, sound, records and feature roles, logging each request as a
 * string so tests can check order and counts. Spins advance frame by frame and can run a callback
 * partway through, which lets tests inject spin requests, bet changes or a shutdown mid-spin. A
 * last test drives the cycle with a scripted RNG so one game can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/credits.h"
#include "engine/game_closing.h"
#include "engine/game_cycle.h"
#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/win_evaluation.h"
#include "platform/virtual_host.h"
#include "tests/support/scripted_rng.h"

namespace tresmont {
namespace {

// Records what the game asked of the rest of the program, and animates spins frame by
// frame on the virtual host so input and timers can arrive in the middle of a spin.
struct RecordingHooks : CycleScreen, CycleSound, CycleRecords, CycleFeatures {
    // Puts this one object in all four role slots, so the tests read every kind of request back
    // from the single calls log.
    CycleHooks Roles() {
        CycleHooks h;
        h.Screen = *this;
        h.Sound = *this;
        h.Records = *this;
        h.Features = *this;
        return h;
    }
    VirtualHost* host = nullptr;
    std::vector<std::string> calls;
    std::vector<int> tips;
    int frames = 40;  // frames a spin takes
    int spins = 0;
    // Run at most once per spin, at frame min(frames / 2, 20); left empty, spins run undisturbed.
    std::function<void()> midSpin;

    void ShowSpinTip(int tip, int y) override {
        tips.push_back(tip);
        calls.push_back("tip y" + std::to_string(y));
    }
    void StopMusic() override { calls.push_back("stop music"); }
    void SetPayoutCaption(const std::string& c) override { calls.push_back("caption " + c); }
    void SaveProfile() override { calls.push_back("save"); }
    void RecordGame() override { calls.push_back("record"); }
    void PlayMusicNew(double win) override { calls.push_back("win tune " + std::to_string(static_cast<long>(win))); }
    void FeatureTriggers() override { calls.push_back("triggers"); }
    void CheckHighScore() override { calls.push_back("CHS"); }
    void AnimateSpin(MachineState& s) override {
        ++spins;
        calls.push_back("spin");
        for (int f = 0; f < frames; ++f) {
            host->WaitForRefresh();
            host->Pump();
            // With the default 40 frames the callback fires at frame 20, and with 1000000 frames
            // it still fires at frame 20, so a close arrives early; with frames set to 0 the loop
            // never runs and the callback is never called.
            if (f == std::min(frames / 2, 20) && midSpin) midSpin();
            // Returning here skips ResolveSpinTravel, so a closed spin leaves the reels where the
            // frame loop stopped.
            if (s.ShuttingDown) return;
        }
        // Only a spin that ran all its frames reaches this call.
        ResolveSpinTravel(s);
    }
    // Counts exact matches only; captions carry their text, so the tests find those with prefix
    // checks instead.
    int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
};

// Members are built in declaration order, so the state and RNG come before the objects that take
// them, and the cycle comes last because it takes them all, including hooks.Roles().
struct Cycle : ::testing::Test {
    MachineState s;
    TImageLocations cells;
    FastRng rng{77};
    StripGenerator strips{s, rng};
    WinEvaluator eval{s, cells};
    CreditHooks creditHooks;
    CreditsBank credits{s, strips, creditHooks};
    VirtualHost host;
    RecordingHooks hooks;
    GameCycle cycle{s, rng, strips, eval, credits, host, hooks.Roles()};

    // Credits start at 100000 so many paid games in a row never run short; the reels get random
    // stops and ReadWindow fills the window from them before any game is played.
    void SetUp() override {
        hooks.host = &host;
        s.GamesPlayed = 1;
        s.Credits = 100000;
        eval.TPLReset();
        strips.RAR();
        for (int r = 1; r <= 5; ++r) s.Reels[r].StopIndex = rng.Random(kStops);
        ReadWindow(s);
    }
    // Plays paid games until one wins (with the given seed sequence this is quick).
    void PlayUntilAWin() {
        // Capped at 200 games so a seed that never wins fails the assertion instead of looping.
        for (int i = 0; i < 200 && s.Win == 0; ++i) cycle.Prestartgame();
        ASSERT_GT(s.Win, 0);
    }
};

TEST_F(Cycle, APaidGameBooksTheBetCountsItAndEvaluates) {
    s.Win = 40;  // the previous game's win, still on the win meter
    s.Credits = 1000;
    cycle.Prestartgame();
    EXPECT_EQ(s.GamesPlayed, 2);
    // 200 is 25 lines at the default 8 per line.
    EXPECT_EQ(s.LifetimeBet, 200);
    EXPECT_EQ(s.SessionBet, 200);
    // The previous win went into the meter before the bet came out.
    EXPECT_EQ(s.Credits, 1000 + 40 - 200);
    // The session net gains the 40 and loses the 200, ending at -160.
    EXPECT_EQ(s.SessionNet, 40 - 200);
    EXPECT_FALSE(s.GameInProgress);
    EXPECT_TRUE(s.GameReady);
    EXPECT_EQ(hooks.spins, 1);
    EXPECT_EQ(hooks.Count("record"), 1);
    EXPECT_EQ(hooks.Count("save"), 2) << "once in the regeneration schedule, once after the evaluation";
    // The window shows the final reel positions and the win is what the lines pay.
    MachineState copy = s;
    TImageLocations c2;
    WinEvaluator again(copy, c2);
    copy.Win = 0;
    again.ScatterPay();
    again.CalcnPayWins();
    EXPECT_EQ(s.Win, copy.Win);
    // Exactly one spin tip per game, in the range 0 to 149.
    EXPECT_EQ(hooks.tips.size(), 1u);
    EXPECT_GE(hooks.tips[0], 0);
    EXPECT_LT(hooks.tips[0], 150);
}

TEST_F(Cycle, TheScheduleStopsTheMusicThenRefreshesTheCaptionBeforeSaving) {
    cycle.Prestartgame();
    cycle.Prestartgame();
    // Second game: a caption exists now that something was bet in this run.
    std::vector<std::string> second;
    int games = 0;
    // Games are split at each "spin" entry: everything between the first and second spin is the
    // end of game one and the start of game two, filtered to music stops, captions and saves.
    for (const auto& c : hooks.calls) {
        if (c == "spin") ++games;
        if (games == 1 && (c == "stop music" || c.rfind("caption", 0) == 0 || c == "save")) second.push_back(c);
    }
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[0], "save") << "the save that ends the first game's evaluation";
    EXPECT_EQ(second[1].rfind("caption [Payout: ", 0), 0u) << "the caption that ends the first game";
    EXPECT_EQ(second[2], "stop music");
    // 0.00% is nothing returned on the 200 bet, and 200 credits at the default credit value of 200
    // read as $4.00.
    EXPECT_EQ(second[3], "caption [Payout: 0.00% [-$4.00] , Last feature: 2, Played: 2]")
        << "a losing first game: 200 bet, nothing back";
    EXPECT_EQ(second[4], "save");
}

TEST_F(Cycle, TheFirstCaptionOfARunIsLeftAlone) {
    cycle.Prestartgame();
    // Before the first bet there is nothing to divide by: no caption before the spin.
    const auto spinAt = std::find(hooks.calls.begin(), hooks.calls.end(), "spin");
    // Nothing captions the run before the first spin; the end of that game does.
    EXPECT_TRUE(std::none_of(hooks.calls.begin(), spinAt, [](const std::string& c) { return c.rfind("caption", 0) == 0; }));
    EXPECT_TRUE(std::any_of(spinAt, hooks.calls.end(), [](const std::string& c) { return c.rfind("caption", 0) == 0; }));
}

TEST_F(Cycle, ASpinRequestDuringTheCountUpCreditsTheWholeWin) {
    PlayUntilAWin();
    ASSERT_TRUE(cycle.PayTimer().Enabled());
    const double win = s.Win;
    // Let the count-up run a little, then ask for the next spin.
    for (int i = 0; i < 3; ++i) host.PumpWait();
    ASSERT_LT(s.DisplayedWin, win);
    const double credits = s.Credits;
    cycle.Prestartgame();
    // The whole win is credited, not just the part the meter had reached, before the 200 bet comes
    // out.
    EXPECT_EQ(s.Credits, credits + win - 200 + (s.Win > 0 ? 0 : 0));
    // What came back (net plus bet) agrees between the lifetime and session totals.
    EXPECT_EQ(s.LifetimeNet + s.LifetimeBet, s.SessionNet + s.SessionBet);
}

TEST_F(Cycle, RefusedRequestsStillStopTheCountUp) {
    // Each case sets one busy flag that makes the cycle refuse a new game while a count-up is
    // running; the request must still finish the count and stop the timer.
    struct Case {
        const char* what;
        // A pointer to member lets one loop set and clear any of the flags.
        bool MachineState::*flag;
    } cases[] = {{"free games", &MachineState::FreeGamesActive},
                 {"a game", &MachineState::GameInProgress},
                 {"the gamble", &MachineState::GambleBusy},
                 {"the jackpot round", &MachineState::JackpotRoundActive},
                 {"the vault feature", &MachineState::VaultFeatureRunning},
                 {"the linked jackpot board", &MachineState::LinkedBoardActive}};
    for (const auto& c : cases) {
        s.Win = 500;
        s.DisplayedWin = 20;
        cycle.PayTimer().Start();
        s.*c.flag = true;
        const int games = s.GamesPlayed;
        cycle.Prestartgame();
        EXPECT_EQ(s.GamesPlayed, games) << c.what;
        EXPECT_FALSE(cycle.PayTimer().Enabled()) << c.what;
        EXPECT_EQ(s.DisplayedWin, 500) << c.what;
        // Clearing the flag keeps one case from leaking into the next.
        s.*c.flag = false;
    }
}

TEST_F(Cycle, ASecondSpinRequestInTheMiddleOfASpinIsRefused) {
    // The request made from inside the running spin is refused: one spin, one game counted and one
    // bet booked.
    hooks.midSpin = [&]() { cycle.Prestartgame(); };
    cycle.Prestartgame();
    EXPECT_EQ(s.GamesPlayed, 2);
    EXPECT_EQ(hooks.spins, 1);
    EXPECT_EQ(s.LifetimeBet, 200);
}

TEST_F(Cycle, BetChangesDuringASpinAreRefused) {
    // The bet change asked for mid-spin has no effect; the same call after the spin raises
    // BetPerLine from 8 to 10.
    hooks.midSpin = [&]() { credits.CBLe(true); };
    cycle.Prestartgame();
    EXPECT_EQ(s.BetPerLine, 8);
    credits.CBLe(true);
    EXPECT_EQ(s.BetPerLine, 10);
}

// Closing unwinds the whole call chain from the frame it happens in: nothing of the
// game runs on a closing machine, and every wait after it ends at once the same way.
TEST_F(Cycle, ClosingInTheMiddleOfASpinUnwindsAtOnce) {
    // A spin this long would run for ages unless the close cuts it; the callback closes the
    // machine at frame 20.
    hooks.frames = 1000000;
    hooks.midSpin = [&]() { s.ShuttingDown = true; };
    EXPECT_THROW(cycle.Prestartgame(), GameClosing);
    // RecordGame had already run before the close.
    EXPECT_EQ(hooks.Count("record"), 1);
    EXPECT_EQ(hooks.Count("triggers"), 0) << "no evaluation after a shutdown";
    EXPECT_LT(host.Ticks(), 1000) << "the spin ended at the frame the window closed";
    // After the close every wait and any new game throw at once, leaving the virtual clock where
    // it was.
    const int64_t t = host.Ticks();
    EXPECT_THROW(cycle.ForceWait(5000), GameClosing);
    EXPECT_THROW(cycle.Wait(5000), GameClosing);
    EXPECT_THROW(cycle.WaitforDXClick(), GameClosing);
    EXPECT_THROW(cycle.WaitSecondsforDXClick(5000), GameClosing);
    EXPECT_FALSE(cycle.TimedClickWaiting());
    EXPECT_THROW(cycle.Prestartgame(), GameClosing) << "no new game either";
    EXPECT_EQ(host.Ticks(), t);
}

TEST_F(Cycle, ClosingDuringAWaitEndsItWhenTheCloseHappens) {
    // The close lands 300 ms in, and the 5000 ms wait ends exactly then.
    host.ScheduleCall(host.Ticks() + 300, [&] { s.ShuttingDown = true; });
    const int64_t t = host.Ticks();
    EXPECT_THROW(cycle.ForceWait(5000), GameClosing);
    EXPECT_EQ(host.Ticks(), t + 300);
}

TEST_F(Cycle, APaidGameBooksTheMultiplierBackToOne) {
    s.WinMultiplier = 3;
    s.FreeGamesActive = false;
    struct SeeMultiplier : RecordingHooks {
        std::vector<std::string> labels;
        void SetMultiplierLabel(const std::string& t) override { labels.push_back(t); }
    } seeing;
    // The host must be set here because AnimateSpin pumps it on every frame.
    seeing.host = &host;
    GameCycle g(s, rng, strips, eval, credits, host, seeing.Roles());
    g.Prestartgame();
    EXPECT_EQ(s.WinMultiplier, 1);
    ASSERT_FALSE(seeing.labels.empty());
    EXPECT_EQ(seeing.labels.back(), " x 1 ") << "the spin already shows the booked multiplier";
}

TEST_F(Cycle, AGameAboveEightHundredPerLineIsPlayedAtEightHundred) {
    // 1000 per line is cut to 800, so 25 x 800 = 20000 is booked; credits are raised so that bet
    // is affordable.
    s.BetPerLine = 1000;
    s.Credits = 1000000;
    cycle.Prestartgame();
    EXPECT_EQ(s.BetPerLine, 800);
    EXPECT_EQ(s.LifetimeBet, 25 * 800);
}

TEST_F(Cycle, NotEnoughCreditsBorrowsFromTheBank) {
    // With credits only equal to the 200 bet, the bank lends 500000, which lands in credits before
    // the bet comes out.
    s.Credits = 200;
    cycle.Prestartgame();
    EXPECT_EQ(s.Bank, -500000);
    EXPECT_EQ(s.Credits + s.Win - s.Win, 500000 + 200 - 200);
}

struct CountUpCase {
    double win;
    std::vector<double> expected;  // the win meter after each PayTimer tick
};

// The meter for a win of 1234 climbs by 5 from 100 to 200, by 100 to 1100, by 5 to 1230, then
// shows 1234 exactly: 21 + 9 + 26 + 1 = 57 values, so 58 ticks or 2320 ms.
std::vector<double> Sequence1234() {
    std::vector<double> v;
    for (double d = 100; d <= 200; d += 5) v.push_back(d);
    for (double d = 300; d <= 1100; d += 100) v.push_back(d);
    for (double d = 1105; d <= 1230; d += 5) v.push_back(d);
    v.push_back(1234);
    return v;
}

TEST_F(Cycle, CountUpStepsOnVirtualTime) {
    // A win of 60 shows 10 first and then 11 to 60 one at a time, 51 values or 2080 ms; a win of 1
    // shows 1 straight away, 80 ms.
    std::vector<double> sixty = {10};
    for (double d = 11; d <= 60; ++d) sixty.push_back(d);
    const CountUpCase cases[] = {{1234, Sequence1234()}, {60, sixty}, {1, {1}}};
    for (const auto& c : cases) {
        s.Win = c.win;
        s.DisplayedWin = 0;
        cycle.PayTimer().Start();
        const int64_t start = host.Ticks();
        std::vector<double> shown;
        while (cycle.PayTimer().Enabled()) {
            host.PumpWait();
            // Only changes of the meter are kept; a tick that left it unchanged would show in the
            // time check below instead.
            if (shown.empty() || shown.back() != s.DisplayedWin) shown.push_back(s.DisplayedWin);
        }
        EXPECT_EQ(shown, c.expected) << c.win;
        // One step every 40 ms, and one more tick to notice the end.
        EXPECT_EQ(host.Ticks() - start, 40 * static_cast<int64_t>(c.expected.size() + 1)) << c.win;
    }
}

TEST_F(Cycle, NoWinCounterJumpsToTheWholeWin) {
    // With the counter off, a win of 5000 is shown whole on the first tick.
    cycle.SetNoWinCounter(true);
    s.Win = 5000;
    s.DisplayedWin = 0;
    cycle.PayTimer().Start();
    host.PumpWait();
    EXPECT_EQ(s.DisplayedWin, 5000);
    EXPECT_FALSE(cycle.PayTimer().Enabled()) << "the first tick already finds the count complete";
    EXPECT_EQ(hooks.Count("stop music"), 1) << "a win above 1000 stops its tune when the count ends";
}

TEST_F(Cycle, AnyKeyCompletesTheCountUp) {
    // A key press fills the meter to the win and stops both the count-up and the flashing.
    s.Win = 900;
    s.DisplayedWin = 0;
    cycle.PayTimer().Start();
    cycle.FlashTimer().Start();
    host.PumpWait();
    cycle.CompleteCountUp();
    EXPECT_EQ(s.DisplayedWin, 900);
    EXPECT_FALSE(cycle.PayTimer().Enabled());
    EXPECT_FALSE(cycle.FlashTimer().Enabled());
}

TEST_F(Cycle, UltrafastSkipsTipsAndWaitsButForceWaitStillWaits) {
    // Ultrafast mode draws no tip at all, so no draw bounded by 150 appears in the scripted RNG's
    // log.
    s.UltrafastMode = 1;
    testing::ScriptedRng scripted;
    FastRng inner(5);
    // With no scripted answers every draw comes from inner, while Bounds still logs each bound
    // asked for.
    scripted.SetFallback([&](int32_t n) { return inner.Random(n); });
    StripGenerator gen(s, scripted);
    GameCycle fast(s, scripted, gen, eval, credits, host, hooks.Roles());
    fast.Prestartgame();
    EXPECT_TRUE(hooks.tips.empty());
    EXPECT_EQ(std::count(scripted.Bounds().begin(), scripted.Bounds().end(), 150), 0);
    const int64_t t = host.Ticks();
    const int64_t pumps = host.Pumps();
    // In ultrafast mode Wait takes no virtual time but pumps once; ForceWait takes its full 250
    // ms, and with the mode off Wait takes its 100 ms again.
    fast.Wait(250);
    EXPECT_EQ(host.Ticks(), t);
    EXPECT_EQ(host.Pumps(), pumps + 1) << "the window still gets its events once";
    fast.ForceWait(250);
    EXPECT_EQ(host.Ticks(), t + 250);
    s.UltrafastMode = 0;
    fast.Wait(100);
    EXPECT_EQ(host.Ticks(), t + 350);
}

TEST_F(Cycle, AWinOfThePreviousGameIsShownForAQuarterSecond) {
    PlayUntilAWin();
    cycle.CompleteCountUp();
    const int64_t t = host.Ticks();
    // With zero frames the spin costs no time, so the 250 ms measured is the showing of the
    // previous win alone.
    hooks.frames = 0;
    cycle.Prestartgame();
    EXPECT_EQ(host.Ticks() - t, 250);
}

TEST_F(Cycle, ClickWaitsEndOnAClickOrTheirTime) {
    // The click at 700 ms ends the unbounded wait; the bounded wait with no click runs its full
    // 2000, and a click at 300 ms cuts it short. The bound is counted in milliseconds of virtual
    // time.
    host.ScheduleCall(host.Ticks() + 700, [&]() { cycle.ScreenClicked(); });
    int64_t t = host.Ticks();
    cycle.WaitforDXClick();
    EXPECT_EQ(host.Ticks() - t, 700);
    t = host.Ticks();
    cycle.WaitSecondsforDXClick(2000);
    EXPECT_EQ(host.Ticks() - t, 2000);
    host.ScheduleCall(host.Ticks() + 300, [&]() { cycle.ScreenClicked(); });
    t = host.Ticks();
    cycle.WaitSecondsforDXClick(2000);
    EXPECT_EQ(host.Ticks() - t, 300);
}

TEST_F(Cycle, AutoplayPlaysUntilSwitchedOff) {
    // The first call switches autoplay on and plays until the scheduled call at 60000 ms switches
    // it off; spins equal GamesPlayed - 1 because the count started at 1.
    host.ScheduleCall(60000, [&]() { cycle.AutoPlay(); });  // the A key a minute later
    cycle.AutoPlay();
    EXPECT_FALSE(s.AutoplayOn);
    EXPECT_GT(s.GamesPlayed, 5);
    EXPECT_EQ(hooks.spins, s.GamesPlayed - 1);
    EXPECT_GE(host.Ticks(), 60000);
}

TEST_F(Cycle, AutoplayCannotStartInFreeGamesButCanStop) {
    s.FreeGamesActive = true;
    cycle.AutoPlay();
    EXPECT_FALSE(s.AutoplayOn) << "switching on during free games is refused";
    s.AutoplayOn = true;
    cycle.AutoPlay();
    EXPECT_FALSE(s.AutoplayOn) << "switching off is accepted";
    EXPECT_EQ(hooks.spins, 0);
}

TEST_F(Cycle, AutoplayEndsAtShutdown) {
    // The close scheduled at 20000 ms ends autoplay by throwing GameClosing out of it.
    host.ScheduleCall(20000, [&]() { s.ShuttingDown = true; });
    EXPECT_THROW(cycle.AutoPlay(), GameClosing);
    EXPECT_TRUE(s.ShuttingDown);
    EXPECT_GT(hooks.spins, 0);
}

TEST_F(Cycle, TheTaskbarFlashesOnlyWhileMinimised) {
    struct FlashHooks : RecordingHooks {
        int flashes = 0;
        void FlashTaskbar() override { ++flashes; }
    } flashHooks;
    GameCycle g(s, rng, strips, eval, credits, host, flashHooks.Roles());
    host.SetMinimised(true);
    // Each AutoTimer tick while minimised flashes once; after restoring, the next tick disables
    // the timer instead.
    g.AutoTimer().Start();
    host.PumpWait();
    host.PumpWait();
    EXPECT_EQ(flashHooks.flashes, 2);
    host.SetMinimised(false);
    host.PumpWait();
    EXPECT_FALSE(g.AutoTimer().Enabled());
}

TEST_F(Cycle, PauseShowsTheMessage) {
    struct MessageHooks : RecordingHooks {
        std::string shown;
        void ShowMessage(const std::string& m) override { shown = m; }
    } h;
    GameCycle g(s, rng, strips, eval, credits, host, h.Roles());
    g.PauseGame1Click();
    EXPECT_EQ(h.shown, "Game is Paused, press Enter or click OK to continue.");
}

}  // namespace
}  // namespace tresmont

namespace tresmont {
namespace {

// Every draw answers 0: the clean-up turns blank strips into armoured cars, every quota
// candidate is then an armoured car next to an armoured car and the budget burns out, so
// the strips stay solid armoured cars and every game's result can be worked out by hand.
TEST(CycleByHand, SolidArmouredCarsPayEveryLine) {
    MachineState s;
    TImageLocations cells;
    testing::ScriptedRng rng;
    StripGenerator strips(s, rng);
    WinEvaluator eval(s, cells);
    CreditHooks creditHooks;
    CreditsBank credits(s, strips, creditHooks);
    VirtualHost host;
    // Only the records role is filled in; the other roles stay as a default CycleHooks leaves
    // them.
    struct Saves : CycleRecords {
        int saves = 0;
        void SaveProfile() override { ++saves; }
    } hooks;
    CycleHooks roles;
    roles.Records = hooks;
    GameCycle cycle(s, rng, strips, eval, credits, host, roles);
    s.GamesPlayed = 1;
    s.Credits = 1000;
    eval.TPLReset();

    cycle.Prestartgame();
    for (int r = 1; r <= 5; ++r)
        for (int i = 1; i <= kStops; ++i) ASSERT_EQ(s.Strips[r][i], sym::ArmouredCar);
    // 25 lines of five armoured cars: 35 x 8 each.
    EXPECT_EQ(s.Win, 25 * 35 * 8);
    for (int line = 1; line <= 25; ++line) {
        EXPECT_EQ(s.Paylines[line].WinCount, 5);
        EXPECT_EQ(s.Paylines[line].WinSymbol, sym::ArmouredCar);
    }
    EXPECT_EQ(s.ScatterWin, 0);
    // This game's win is not credited yet, so credits have only lost the bet.
    EXPECT_EQ(s.Credits, 1000 - 200);
    EXPECT_EQ(s.LifetimeBet, 200);
    EXPECT_EQ(s.LifetimeNet, -200);
    EXPECT_EQ(s.GamesPlayed, 2);
    EXPECT_EQ(hooks.saves, 2);
    // Pattern 0 of the travel: 9, 17, 26, 35 and 44 stops from index 0.
    const int travelled[] = {0, 9, 17, 26, 35, 44};
    // The stop index is 80 minus the travel, wrapped: reel 1 travels 0 and stays at 0, reel 2
    // travels 9 and stops at 71, reel 5 travels 44 and stops at 36.
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(s.Reels[r].StopIndex, (80 - travelled[r]) % 80);

    // The next game books the win before it takes the bet.
    cycle.Prestartgame();
    // 1000 - 200 + 7000 - 200 = 7600: the 7000 win of game one arrives before game two's bet.
    EXPECT_EQ(s.Credits, 1000 - 200 + 7000 - 200);
    EXPECT_EQ(s.LifetimeNet, -200 + 7000 - 200);
    EXPECT_EQ(s.SessionNet, s.LifetimeNet);
    EXPECT_EQ(s.Win, 7000);
    // Two saves per game, so four after two games.
    EXPECT_EQ(hooks.saves, 4);
}

}  // namespace
}  // namespace tresmont
