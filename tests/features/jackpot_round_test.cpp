// The jackpot round and the armoured cars on virtual time: the dials' rule, scripted
// stop sequences, a round nobody plays, and the cars growing the feature jackpot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/support/engine_rig.h"
#include "engine/credits.h"
#include "engine/free_games.h"
#include "engine/game_cycle.h"
#include "features/cash_diamond_feature.h"
#include "features/feature_state.h"
#include "features/jackpot_round.h"
#include "platform/virtual_host.h"
#include "tests/support/scripted_rng.h"

namespace tresmont {
namespace {

// Implements both the feature and jackpot sound roles on one object and records every wave, effect
// file and music or dial-loop event in the order played. Tests can then count a name or check the
// first and last entries.
struct Sounds : FeatureSound, JackpotSound {
    std::vector<std::string> played;
    // Only the wave name is kept; the second argument is ignored, so two plays of the same wave
    // count twice whatever that argument is.
    void PlayWave(std::string_view n, int) override { played.emplace_back(n); }
    void PlayEffectFile(std::string_view f) override { played.emplace_back(f); }
    // The music and dial-loop calls record fixed labels, so a test can count starts against stops,
    // for example one "dial loop" and one "dial loop off" per round.
    void StartRoundMusic() override { played.emplace_back("round music"); }
    void StartDialLoop() override { played.emplace_back("dial loop"); }
    void StopDialLoop() override { played.emplace_back("dial loop off"); }
    void EndRoundMusic() override { played.emplace_back("round music off"); }
    // Counts exact matches only, so "coin1.ogg" and "coin2.ogg" must be counted separately and
    // then added.
    int Count(const std::string& what) const { return static_cast<int>(std::count(played.begin(), played.end(), what)); }
};

// Records what the round draws, as text.
struct Drawing : JackpotScreen {
    // Panel names passed to DropInPanel, such as "JackpotHelp", "JackpotLost" or "JackpotWon".
    std::vector<std::string> panels;
    std::vector<std::string> texts;
    // Menu items and reel-list items in draw order, including every redraw; tests count repeats,
    // as with the five flashes of a prize box.
    std::vector<std::string> items;
    // Always true, so the round never skips drawing and every screen it draws lands in these
    // lists.
    bool CanDraw() const override { return true; }
    void DrawMenuItem(std::string_view item, int, int, int) override { items.emplace_back(item); }
    // Recorded as "item:pattern@x", the form the prize-box expectations use, for example
    // "OverDials:1@515" for pattern 1 drawn at x 515.
    void DrawReelListItem(std::string_view item, int pattern, int x, int) override {
        items.push_back(std::string(item) + ":" + std::to_string(pattern) + "@" + std::to_string(x));
    }
    // Recorded as "text size colour/outline (x,y)", with the colour written before the outline
    // although the outline is passed first. For example, "$1,000.00 11 FF000000/FFFFFFFF
    // (393,78)".
    void DrawOutlinedText(const std::string& text, int size, uint32_t outline, uint32_t colour, int x, int y) override {
        // Anything longer than 199 characters is cut off by snprintf, which is far more than any
        // amount text drawn here.
        char buf[200];
        std::snprintf(buf, sizeof buf, "%s %d %08X/%08X (%d,%d)", text.c_str(), size, colour, outline, x, y);
        texts.emplace_back(buf);
    }
    void DropInPanel(std::string_view item) override { panels.emplace_back(item); }
};

// Meter-panel redraws with the jackpot they showed.
struct Meters : FeatureScreen {
    // Holds the last value passed to SetMeterJackpot, so each DrawMeterPanel call can record the
    // jackpot the panel would show.
    double jackpot = 0;
    // One entry per meter redraw. The car bonus produces 20 of them, one per saved step of the
    // jackpot's growth.
    std::vector<double> shown;
    std::vector<std::string> animations;
    // Returned by PatternCount for every item, so each animation the round plays has 14 frames
    // here.
    int frames = 14;
    void SetMeterJackpot(bool, double j) override { jackpot = j; }
    void DrawMeterPanel(double) override { shown.push_back(jackpot); }
    int PatternCount(std::string_view) const override { return frames; }
    // Consecutive draws of the same item collapse into one entry, so the list names each animation
    // once per run, for example {"CarAnim", "JAdd-10"}.
    void DrawReelItem(std::string_view item, int, int, int, bool) override {
        if (animations.empty() || animations.back() != item) animations.emplace_back(item);
    }
};

// Combines the gtest fixture with an EngineRig driven by a ScriptedRng, which supplies the
// services, virtual host, machine state s and rng used below.
struct JackpotRig : ::testing::Test, testing::EngineRig<testing::ScriptedRng> {
    Meters meters;
    Drawing drawing;
    Sounds sounds;
    LaterFeatureHooks later;
    // Built from meters, sounds and later. It relies on those members being declared, and
    // therefore constructed, before it.
    FreeGames series{services, meters, sounds, later};
    // A per-process scratch folder where the cash diamond feature keeps its state file. It is
    // emptied before each test and removed afterwards.
    std::filesystem::path folder;
    std::unique_ptr<TCashDiamondFeature> owner;
    // Holds a reference to *owner, so owner must be created first and must outlive it; SetUp keeps
    // that order.
    std::unique_ptr<TJackpotRound> round;

    void SetUp() override {
        // The process id in the name keeps test processes running at the same time from sharing
        // one state file.
        folder = std::filesystem::temp_directory_path() / ("tresmont-jackpot-" + std::to_string(getpid()));
        // Clears anything a crashed earlier run left behind, so every test starts with no stored
        // jackpot file.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        owner = std::make_unique<TCashDiamondFeature>(services, series, meters, sounds, later, folder);
        // The same Sounds object is passed twice, once for each of its two sound roles, so all
        // sounds land in one ordered list.
        round = std::make_unique<TJackpotRound>(services, *owner, meters, drawing, sounds, sounds, later);
        // Clicks reach the round only while it accepts them. Clicks at other times, such as during
        // the help panel or after the round ends, are dropped here.
        host.SetInputHandler([this](const InputEvent& e) {
            if (e.kind == InputEvent::Kind::Click && round->AcceptingClicks) round->JackpotClick(e.x, e.y);
        });
        // With 25 seconds, the help panel and the turning dials each wait 25 s, which gives the
        // 50000 ms time-out the unattended-round test expects.
        s.FeatureTimerSeconds = 25;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Reads the jackpot back from the state file rather than from memory. It starts at -1 so that
    // a load which sets nothing cannot pass for a stored value.
    double StoredJackpot() {
        FeatureStateRecord r;
        r.Jackpot = -1;
        LoadFeatureStateFile(*owner->StateFile(), r);
        return r.Jackpot;
    }
    // Dials ready to stop on the given frames at the next tick; -1 keeps a dial turning.
    void StopOn(const std::vector<int>& frames) {
        // Each dial is first built normally by SetUpDial, which takes draws from rng. Only then
        // are the chosen dials forced to stop.
        for (int i = 0; i < kDialCount; ++i) {
            round->Dials[i] = SetUpDial(i, rng);
            // A frame of -1 leaves that dial as SetUpDial made it, still turning with no stop
            // requested.
            if (frames[i] < 0) continue;
            round->Dials[i].Frame = frames[i];
            round->Dials[i].StopRequested = true;
            // A stop request with speed 0 makes the next AdvanceDials settle this dial on the
            // forced frame, so the unlock or overstop rule sees exactly that frame.
            round->Dials[i].Speed = 0;
        }
        round->Tick = 1;
    }
};

// Dial index 2 built from the scripted draws 1 and 7. Its button corner (359, 557) is the point
// the stop-button click test uses, 322 + 37 across and 557 down.
TEST(JackpotDials, GeometryAndClickAreas) {
    testing::ScriptedRng rng({1, 7});
    const JackpotDial d = SetUpDial(2, rng);
    EXPECT_EQ(d.X, 322);
    EXPECT_EQ(d.Y, 461);
    EXPECT_EQ(d.ButtonX, 359);
    EXPECT_EQ(d.ButtonY, 557);
    EXPECT_TRUE(d.Forward);
    EXPECT_EQ(d.Frame, 7);
    EXPECT_EQ(d.Speed, 5);
    // Both ends of the button are inside.
    EXPECT_TRUE(ButtonContains(d, 359, 557));
    // The button spans x 359..449 and y 557..594 with both edges included. The three misses below
    // lie one pixel past the left, right and bottom edges.
    EXPECT_TRUE(ButtonContains(d, 449, 594));
    EXPECT_FALSE(ButtonContains(d, 358, 570));
    EXPECT_FALSE(ButtonContains(d, 450, 570));
    EXPECT_FALSE(ButtonContains(d, 400, 595));
}

// A dial steps only on ticks its speed selects. Frames run from 0 to 30 and wrap in both
// directions.
TEST(JackpotDials, SpeedStepsWrapAndSlowing) {
    testing::ScriptedRng rng;
    JackpotDial d;
    d.Speed = 2;  // steps when the tick is a multiple of 4
    d.Forward = true;
    d.Frame = 30;
    // Tick 3 is not a multiple of 4, so the frame stays at 30 and the call reports no stop.
    EXPECT_FALSE(AdvanceDial(d, 3, rng));
    EXPECT_EQ(d.Frame, 30);
    EXPECT_FALSE(AdvanceDial(d, 4, rng));
    EXPECT_EQ(d.Frame, 0) << "past 30 wraps to 0";
    d.Forward = false;
    // Moving backward from frame 0 at tick 8 wraps to frame 30, the top of the 0..30 range.
    EXPECT_FALSE(AdvanceDial(d, 8, rng));
    EXPECT_EQ(d.Frame, 30) << "below 0 wraps to 30";
    // A stop request with draws of 0 slows it at every tenth tick; at 0 it must stop.
    d.StopRequested = true;
    d.Speed = 1;
    // Tick 9 is not a tenth tick, so a pending stop does not yet slow the dial.
    EXPECT_FALSE(AdvanceDial(d, 9, rng));
    // At tick 10, speed 1 drops to 0 and the call returns true, telling the round that this dial
    // must stop now.
    EXPECT_TRUE(AdvanceDial(d, 10, rng));
    EXPECT_EQ(d.Speed, 0);
}

struct FrameCase {
    int frame;
    bool unlocks;
};
// Runs the stop-frame cases in the full rig, so the stop is made by the round itself and not only
// checked by UnlocksAt.
struct StopFrames : JackpotRig, ::testing::WithParamInterface<FrameCase> {};

TEST_P(StopFrames, ADialUnlocksOnlyOnThirteenToTwentyTwo) {
    const FrameCase c = GetParam();
    EXPECT_EQ(UnlocksAt(c.frame), c.unlocks);
    // Only dial 0 is forced to stop; the other four keep turning, so a single stop can never
    // finish the round.
    StopOn({c.frame, -1, -1, -1, -1});
    round->AdvanceDials();
    const JackpotDial& d = round->Dials[0];
    EXPECT_TRUE(d.Stopped);
    EXPECT_EQ(d.Unlocked, c.unlocks);
    EXPECT_EQ(d.Overstopped, !c.unlocks);
    // An unlocked dial is moved to frame 31, one past the 0..30 turning range, while an
    // overstopped dial keeps the frame it stopped on.
    EXPECT_EQ(d.Frame, c.unlocks ? 31 : c.frame);
    // Each stop plays exactly one sound: "Boltopen.ogg" when the dial unlocks and "closethud.ogg"
    // when it overstops.
    EXPECT_EQ(sounds.Count(c.unlocks ? "Boltopen.ogg" : "closethud.ogg"), 1);
    EXPECT_FALSE(round->Finished);
}
// Covers both unlock edges, 12/13 and 22/23, a middle frame, and the two ends of the range, 0 and
// 30.
INSTANTIATE_TEST_SUITE_P(Edges, StopFrames,
                         ::testing::Values(FrameCase{0, false}, FrameCase{12, false}, FrameCase{13, true},
                                           FrameCase{17, true}, FrameCase{22, true}, FrameCase{23, false},
                                           FrameCase{30, false}));

TEST_F(JackpotRig, TheThirdOverstopLosesAtOnceWithTwoDialsStillTurning) {
    s.Win = 700;
    owner->Jackpot = 250000;
    // Frames 12, 23 and 5 all lie outside 13..22, so the three stopped dials are three overstops
    // while dials 3 and 4 are still turning.
    StopOn({12, 23, 5, -1, -1});
    round->AdvanceDials();

    EXPECT_TRUE(round->Finished);
    EXPECT_EQ(round->OverstopCount, 3);
    EXPECT_EQ(round->StoppedCount, 3);
    EXPECT_FALSE(round->Dials[3].Stopped);
    EXPECT_FALSE(round->Dials[4].Stopped);
    // Only the lost panel drops in, with no won panel and no coin sounds, and the win of 700 stays
    // as it was.
    EXPECT_EQ(drawing.panels, std::vector<std::string>{"JackpotLost"});
    EXPECT_EQ(s.Win, 700);
    EXPECT_EQ(owner->Jackpot, 250000) << "a lost round keeps the jackpot";
    EXPECT_EQ(sounds.Count("dial loop off"), 1);
    EXPECT_EQ(sounds.Count("mwon.ogg"), 0);
}

struct WonCase {
    std::vector<int> frames;
    int unlocked;
    double multiple;
    std::string box;   // the OverDials pattern that flashes
    std::string text;  // the prize in its box
};
struct WonRounds : JackpotRig, ::testing::WithParamInterface<WonCase> {};

// Each case has exactly two frames outside 13..22, so the round never reaches three overstops and
// ends only when all five dials have stopped.
TEST_P(WonRounds, ThreeFourAndFiveUnlockedPayTheJackpotOnceTenAndAHundredTimes) {
    const WonCase c = GetParam();
    s.Win = 700;
    s.DisplayedWin = 0;
    owner->Jackpot = 123456;
    StopOn(c.frames);
    round->AdvanceDials();

    EXPECT_TRUE(round->Finished);
    EXPECT_EQ(round->UnlockedCount, c.unlocked);
    EXPECT_EQ(round->StoppedCount, 5);
    // Each jackpot unit pays 100 credits.
    EXPECT_EQ(s.Win, 123456 * c.multiple * 100 + 700);
    EXPECT_EQ(s.DisplayedWin, s.Win);
    EXPECT_EQ(round->CreditsWon(), 123456 * c.multiple * 100);
    EXPECT_EQ(drawing.panels, std::vector<std::string>{"JackpotWon"});
    EXPECT_EQ(std::count(drawing.items.begin(), drawing.items.end(), c.box), 5) << "flashed on frames 1, 3, 5, 7, 9";
    EXPECT_NE(std::find(drawing.texts.begin(), drawing.texts.end(), c.text), drawing.texts.end()) << c.text;
    // The amount on the won panel.
    const std::string won = drawing.texts.back();
    // The won amount is drawn last, at size 24 and position (254, 309), so the check looks for
    // that suffix on the final text.
    EXPECT_NE(won.find(" 24 FF000000/FFFFFF00 (254,309)"), std::string::npos) << won;
    EXPECT_EQ(sounds.Count("vault.ogg"), 1);
    EXPECT_EQ(sounds.Count("mwon.ogg"), 1);
    // One coin sound per unlocked dial plus nine more, for example 3 + 9 = 12 in the first case.
    EXPECT_EQ(sounds.Count("coin2.ogg") + sounds.Count("coin1.ogg"), c.unlocked + 9);
    // Each of the items V1 to V9 is drawn at least once while the win is shown.
    for (int k = 1; k <= 9; ++k)
        EXPECT_NE(std::find(drawing.items.begin(), drawing.items.end(), "V" + std::to_string(k)), drawing.items.end());
    // The jackpot starts again at 100000, in memory and in its file.
    EXPECT_EQ(owner->Jackpot, 100000);
    EXPECT_EQ(StoredJackpot(), 100000);
    // The meter panel also receives the reset value, not only the feature and its file.
    EXPECT_EQ(meters.jackpot, 100000);
}
// Prize boxes for patterns 0, 1 and 2 sit at x 373, 515 and 657, with their texts at x 393, 535
// and 675. Each shows the jackpot times 1, 10 and 100, for example $123,456.00 becoming
// $1,234,560.00.
INSTANTIATE_TEST_SUITE_P(
    Unlocked, WonRounds,
    ::testing::Values(WonCase{{13, 22, 17, 12, 23}, 3, 1, "OverDials:0@373", "$123,456.00 11 FF000000/FFFFFFFF (393,78)"},
                      WonCase{{13, 22, 17, 15, 23}, 4, 10, "OverDials:1@515", "$1,234,560.00 11 FFFFFF00/FF000000 (535,78)"},
                      WonCase{{13, 22, 17, 15, 14}, 5, 100, "OverDials:2@657",
                              "$12,345,600.00 11 FFFF0000/FFFFFFFF (675,78)"}));

struct BoxCase {
    int overstops;
    std::vector<std::string> boxes;
    int texts;
};
struct PrizeBoxes : JackpotRig, ::testing::WithParamInterface<BoxCase> {};

TEST_P(PrizeBoxes, EachOverstopClosesTheDearestPrizeStillOpen) {
    const BoxCase c = GetParam();
    owner->Jackpot = 1000;
    // OverstopCount is set directly, without playing dials, so only DrawJackpotScreen's handling
    // of it is under test.
    round->OverstopCount = c.overstops;
    round->DrawJackpotScreen();
    std::vector<std::string> boxes;
    for (const std::string& item : drawing.items)
        if (item.rfind("OverDials", 0) == 0) boxes.push_back(item);
    EXPECT_EQ(drawing.items.front(), "JackpotBG");
    EXPECT_EQ(boxes, c.boxes);
    ASSERT_EQ(static_cast<int>(drawing.texts.size()), c.texts);
    // The first text is always the box at x 393 that shows the jackpot itself, "$1,000.00" for a
    // jackpot of 1000, because it is the last box to close.
    EXPECT_EQ(drawing.texts[0], "$1,000.00 11 FF000000/FFFFFFFF (393,78)");
}
// Zero overstops leave three boxes and three prize texts. Each overstop removes the highest
// remaining pattern, so 2 leaves only pattern 0 at x 373.
INSTANTIATE_TEST_SUITE_P(
    Overstops, PrizeBoxes,
    ::testing::Values(BoxCase{0, {"OverDials:0@373", "OverDials:1@515", "OverDials:2@657"}, 3},
                      BoxCase{1, {"OverDials:0@373", "OverDials:1@515"}, 2}, BoxCase{2, {"OverDials:0@373"}, 1}));

TEST_F(JackpotRig, NobodyClicksTheDialsStopByThemselvesAndLaterClicksChangeNothing) {
    // A draw requested with argument 3 returns 1 and every other draw returns 0, so the unattended
    // round plays the same way on every run.
    rng.SetFallback([](int32_t n) { return n == 3 ? 1 : 0; });
    s.Win = 0;
    bool autoStoppedAtClick = false;
    // The help panel waits 25 s, then the dials turn 25 s before the time-out; a click on
    // a stop button a moment after it is ignored.
    const int64_t timeoutAt = 25000 + 25000;
    host.ScheduleCall(timeoutAt + 200, [&] { autoStoppedAtClick = round->AutoStopped; });
    // The point (57, 567) lies inside dial 0's stop button, whose corner is at (47, 557), yet it
    // arrives after the automatic stop.
    host.ScheduleClick(timeoutAt + 250, 47 + 10, 557 + 10);
    // Runs the round on virtual time until it ends, so the scheduled call and click fire inside
    // this call.
    round->RunJackpotRound();

    EXPECT_TRUE(autoStoppedAtClick);
    EXPECT_TRUE(round->Finished);
    EXPECT_FALSE(round->RoundActive);
    EXPECT_FALSE(s.JackpotRoundActive);
    // The late click is not counted as the player's, so PlayerClicked stays false.
    EXPECT_FALSE(round->PlayerClicked);
    for (const JackpotDial& d : round->Dials) EXPECT_TRUE(d.StopRequested);
    const DialCounts c = CountDials(round->Dials);
    // These are the only two ways a round can end: at least three overstops, or all five stopped
    // with at least three unlocked.
    EXPECT_TRUE(c.Overstopped >= 3 || (c.Stopped == 5 && c.Unlocked >= 3));
    EXPECT_GT(host.Ticks(), timeoutAt);
    EXPECT_EQ(sounds.played.front(), "Bell");
    EXPECT_EQ(sounds.Count("round music"), 1);
    EXPECT_EQ(sounds.Count("dial loop"), 1);
    EXPECT_EQ(sounds.played.back(), "round music off");
    EXPECT_EQ(drawing.panels.front(), "JackpotHelp");
}

TEST_F(JackpotRig, AClickOnAStopButtonStopsThatDialOnly) {
    rng.SetFallback([](int32_t) { return 0; });
    // The help panel closes with a click; dial 3's button is clicked a second later.
    host.SetInputHandler([this](const InputEvent& e) {
        if (cycle.TimedClickWaiting()) {
            cycle.ScreenClicked();
            return;
        }
        if (round->AcceptingClicks) round->JackpotClick(e.x, e.y);
    });
    host.ScheduleClick(1000, 400, 300);
    // The point (359, 557) is the corner of dial 2's button, so only dial 2 has a stop requested
    // at 2100 ms.
    host.ScheduleClick(2000, 322 + 37, 557);
    std::vector<bool> requested;
    // Takes a snapshot of all five stop requests 100 ms after the click on dial 2, before the
    // later clicks arrive.
    host.ScheduleCall(2100, [&] {
        for (const JackpotDial& d : round->Dials) requested.push_back(d.StopRequested);
    });
    // Once a player has clicked, no time-out stops the rest: the player stops them all.
    for (int i = 0; i < kDialCount; ++i) host.ScheduleClick(3000 + 100 * i, 10 + 156 * i + 37 + 90, 557 + 37);
    round->RunJackpotRound();
    for (const JackpotDial& d : round->Dials) EXPECT_TRUE(d.StopRequested);
    EXPECT_FALSE(round->AutoStopped);
    EXPECT_EQ(requested, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_TRUE(round->Finished);
}

// r is the bonus draw plus one, so Push(c.r - 1) makes CarBonus draw r.
struct CarCase {
    int r;
    int cars;
    double added;
    const char* animation;
};
struct Cars : JackpotRig, ::testing::WithParamInterface<CarCase> {};

TEST_P(Cars, EachDrawAddsItsAmountPerCarInTwentySavedSteps) {
    const CarCase c = GetParam();
    owner->Jackpot = 50000;
    // Aces fill the window, so only the cells set below hold cars.
    s.Window.fill(sym::Ace);
    // Cars land on reels 1 and 5 only.
    constexpr int kCarCells[] = {0, 4, 5, 9, 10, 14};
    for (int i = 0; i < c.cars; ++i) s.Window[kCarCells[i]] = sym::CarAnim;
    rng.Push(c.r - 1);
    round->CarBonus();

    EXPECT_EQ(owner->Jackpot, 50000 + c.added);
    EXPECT_EQ(StoredJackpot(), 50000 + c.added);
    // The growth is shown and saved in 20 equal steps, one meter redraw each.
    ASSERT_EQ(meters.shown.size(), 20u);
    // For example, adding 10000 shows 50500, 51000 and so on up to 60000 on the twentieth redraw.
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(meters.shown[k - 1], 50000 + c.added / 20 * k) << k;
    EXPECT_EQ(meters.animations, (std::vector<std::string>{"CarAnim", c.animation}));
    EXPECT_EQ(sounds.Count("truck.ogg"), 1);
    EXPECT_EQ(sounds.Count("jchime.ogg"), 1);
    // A car draw below 39 only grows the jackpot and never opens the round.
    EXPECT_EQ(round->RoundsPlayed(), 0);
}
INSTANTIATE_TEST_SUITE_P(Table, Cars,
                         ::testing::Values(CarCase{1, 1, 10000, "JAdd-10"}, CarCase{19, 3, 30000, "JAdd-10"},
                                           CarCase{20, 1, 100000, "JAdd-100"}, CarCase{25, 2, 200000, "JAdd-100"},
                                           CarCase{32, 1, 100000, "JAdd-100"}, CarCase{33, 2, 1000000, "JAdd-500"},
                                           CarCase{36, 1, 500000, "JAdd-500"}, CarCase{37, 1, 1000000, "JAdd-1mil"},
                                           CarCase{38, 4, 4000000, "JAdd-1mil"}));

TEST_F(JackpotRig, CarsStopAtTheCapOfFiveBillion) {
    owner->Jackpot = 4999000000;
    s.Window.fill(sym::Ace);
    // Two cars at one million each would reach 5001000000. The jackpot instead stops at
    // 5000000000, on the meter and in the file as well.
    s.Window[0] = s.Window[4] = sym::CarAnim;
    rng.Push(37);  // r = 38: one million a car
    round->CarBonus();
    EXPECT_EQ(owner->Jackpot, 5000000000);
    EXPECT_EQ(meters.shown.back(), 5000000000);
    EXPECT_EQ(StoredJackpot(), 5000000000);
}

TEST_F(JackpotRig, NoCarNothingHappensAndTheLastTwoDrawsOpenTheRound) {
    s.Window.fill(sym::Ace);
    // With no car on the window, nothing plays, nothing is drawn and no draw is taken.
    round->CarBonus();
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(round->RoundsPlayed(), 0);

    owner->Jackpot = 77000;
    // Index 14 is the bottom cell of reel 5, one of the car cells.
    s.Window[14] = sym::CarAnim;
    rng.Push(39);  // r = 40
    // Every draw inside the round then returns 0, so the round started by CarBonus runs to its end
    // within that call.
    rng.SetFallback([](int32_t) { return 0; });
    round->CarBonus();
    EXPECT_EQ(round->RoundsPlayed(), 1);
    // The jackpot at the round's start is recorded as 77000, the value before the round.
    EXPECT_EQ(round->JackpotAtStartTotal(), 77000);
    EXPECT_EQ(meters.animations, (std::vector<std::string>{"CarAnim", "JPlay"}));
    // No chime plays because opening the round adds nothing to the jackpot.
    EXPECT_EQ(sounds.Count("jchime.ogg"), 0);
    EXPECT_TRUE(round->Finished);
}

}  // namespace
}  // namespace tresmont
