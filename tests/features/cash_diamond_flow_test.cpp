// The scatter feature played through the real game cycle on virtual time: the reels are
// steered to the windows each case needs, everything else is the game's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/support/engine_rig.h"
#include "tests/support/steered_rng.h"
#include "engine/credits.h"
#include "engine/free_games.h"
#include "engine/game_cycle.h"
#include "features/cash_diamond_feature.h"
#include "platform/virtual_host.h"

namespace tresmont {
namespace {

using namespace sym;

// Row-major windows. Reel 1 Aces and reel 2 Kings leave every line from the left
// without a win; reel 4 Cameras and reel 5 Pigs do the same for the mirrored lines.
constexpr ReelWindow kNoWin = {Ace, King, Jack, Camera, Pig,  //
                               Ace, King, Jack, Camera, Pig,  //
                               Ace, King, Jack, Camera, Pig};
// Five Aces across the middle row pay on line 5 (and its mirror in free games).
constexpr ReelWindow kMiddleAces = {Ace, King, Jack, Camera, Pig,  //
                                    Ace, Ace,  Ace,  Ace,    Ace,  //
                                    Ace, King, Jack, Camera, Pig};

// Fills the top row from reel 5 leftward, so n = 3 sets cells 2, 3 and 4 (zero-based), the tops of
// reels 3, 4 and 5; n must stay within 0..5 or the index leaves the window. The window is taken by
// value, so the constants above stay as they are.
ReelWindow WithScatters(ReelWindow w, int n) {
    // On the top row from the right, where no line pays for them.
    for (int i = 0; i < n; ++i) w[4 - i] = Scatter;
    return w;
}
// Puts one symbol at a 1-based cell counted row by row: cell 3 is reel 3 top, cell 13 is reel 3
// bottom, cell 15 is reel 5 bottom.
ReelWindow With(ReelWindow w, int cell, SymbolId v) {
    w[cell - 1] = v;
    return w;
}

// Takes the cycle's spin-animation and feature-trigger roles, so every game the cycle plays passes
// through here; Roles hands this one object to both slots of the cycle's hooks.
struct Steering : CycleScreen, CycleFeatures {
    CycleHooks Roles() {
        CycleHooks h;
        h.Screen = *this;
        h.Features = *this;
        return h;
    }
    // Set in SetUp before any game, since FeatureTriggers dereferences it without a check.
    FreeGames* series = nullptr;
    // The window of the next game: the paid game first, then each free game by its
    // number (from 1) and the free games left when it starts. Empty: whatever the reels bring.
    std::optional<ReelWindow> paid;
    // Called on each free spin with the state and that spin's 1-based number; when unset, every
    // free game gets kNoWin.
    std::function<std::optional<ReelWindow>(const MachineState&, int)> freeGame;
    // One entry per free game, pushed as its spin starts, so its size is the number of free games
    // played and entry i is what was left at spin i + 1.
    std::vector<int> leftAtFreeSpin;
    std::vector<int> multiplierAtFreeSpin;
    // Runs on each free spin after the window is chosen and before the strips are written, so it
    // sees the state as that free game begins.
    std::function<void(MachineState&)> atFreeSpin;

    // Lets the cycle settle each reel's stop first, then rewrites the strip cells that will show
    // at those stops, so the game lands on the chosen window. A paid game takes paid; a free game
    // records its count and multiplier and takes freeGame's answer instead.
    void AnimateSpin(MachineState& s) override {
        ResolveSpinTravel(s);
        std::optional<ReelWindow> w = paid;
        if (s.FreeGamesActive) {
            leftAtFreeSpin.push_back(s.FreeGamesLeft);
            multiplierAtFreeSpin.push_back(s.WinMultiplier);
            // The count is taken after the push, so the first free game is number 1.
            w = freeGame ? freeGame(s, static_cast<int>(leftAtFreeSpin.size())) : std::optional<ReelWindow>(kNoWin);
            if (atFreeSpin) atFreeSpin(s);
        }
        // With no window, the stops the reels drew stand unchanged.
        if (!w) return;
        // The window index is (row - 1) * 5 + reel - 1: reel 2 on the bottom row reads cell 11 and
        // writes it to the strip position StopAtRow gives for row 3.
        for (int r = 1; r <= 5; ++r)
            for (int row = 1; row <= 3; ++row) s.Strips[r][StopAtRow(s.Reels[r].StopIndex, row)] = (*w)[(row - 1) * 5 + r - 1];
    }
    // Passes the trigger check to the free-game series, so scatters in the steered window start or
    // extend it.
    void FeatureTriggers() override { series->FeatureTriggers(); }
};

// Keeps every label, banner and drawn item in order, plus the last state of the label, the
// multiplier and the jackpot meter, for checks after a whole series.
struct RecordingScreen : FeatureScreen {
    std::vector<std::string> labels;
    std::vector<std::string> items;   // reel items drawn, once per item in a row
    std::vector<std::string> banners;
    bool labelVisible = false;
    bool multiplierVisible = false;
    std::string multiplier;
    bool showJackpot = false;
    double jackpot = 0;
    void SetFeatureLabel(const std::string& t) override {
        labels.push_back(t);
        labelVisible = true;
    }
    void HideFeatureLabel() override { labelVisible = false; }
    void ShowMultiplierLabel(const std::string& c) override {
        multiplier = c;
        multiplierVisible = true;
    }
    void HideMultiplierLabel() override { multiplierVisible = false; }
    void SetMeterJackpot(bool show, double j) override {
        showJackpot = show;
        jackpot = j;
    }
    void ShowFeatureBanner(std::string_view item, int) override { banners.emplace_back(item); }
    void DrawReelItem(std::string_view item, int, int, int, bool) override {
        // Only a change of item is kept: GoldenSafe drawn over many frames and then CVBonus-3spins
        // gives two entries, and GoldenSafe after that adds a third.
        if (items.empty() || items.back() != item) items.emplace_back(item);
    }
};

// Draws with every frame and place, for the highlight.
struct FrameScreen : FeatureScreen {
    // One draw call; the defaulted comparison matches the item, the frame and both coordinates.
    struct Drawn {
        std::string item;
        int frame, x, y;
        bool operator==(const Drawn&) const = default;
    };
    std::vector<Drawn> drawn;
    int presents = 0;
    int darkened = 0;
    // Every item reports four frames, so a highlight draws frames 0 to 3.
    int PatternCount(std::string_view) const override { return 4; }
    void DrawReelItem(std::string_view item, int frame, int x, int y, bool) override {
        drawn.push_back({std::string(item), frame, x, y});
    }
    void PresentReels() override { ++presents; }
    // Only the last darkening alpha is kept.
    void DarkenReels(int alpha, bool) override { darkened = alpha; }
};

// Lists every wave, effect file and music start or stop by name, in the order played.
struct RecordingSound : FeatureSound {
    std::vector<std::string> played;
    void PlayWave(std::string_view n, int) override { played.emplace_back(n); }
    void PlayEffectFile(std::string_view f) override { played.emplace_back(f); }
    void StartFeatureMusic() override { played.emplace_back("feature music"); }
    void StopFeatureMusic() override { played.emplace_back("feature music off"); }
    // Counts exact matches only.
    int Count(const std::string& what) const { return static_cast<int>(std::count(played.begin(), played.end(), what)); }
};

// Counts each later hook the series calls.
struct Later : LaterFeatureHooks {
    int carBonus = 0, marks = 0, highScores = 0, jackpotRounds = 0;
    void CarBonus() override { ++carBonus; }
    void MarkWinHistory() override { ++marks; }
    void CheckHighScore() override { ++highScores; }
    void JackpotRound() override { ++jackpotRounds; }
};

// Installs the steering in the cycle's hooks in the constructor body, after every member below has
// been built.
struct FeatureFlow : ::testing::Test, testing::EngineRig<testing::SteeredRng> {
    FeatureFlow() : EngineRig(11, kSafeDraws) { cycle.Hooks() = steering.Roles(); }
    Steering steering;
    RecordingScreen screen;
    RecordingSound sound;
    Later later;
    // Members are built in declaration order, so screen, sound and later exist before series is
    // given them.
    FreeGames series{services, screen, sound, later};
    std::filesystem::path folder;
    std::unique_ptr<TCashDiamondFeature> feature;

    // Each process gets its own folder for the feature's saved state. The feature is created on
    // that folder and registered with the series, and the steering learns the series before
    // ReadyReels, so the first steered game can trigger the feature.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("tresmont-feature-flow-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        feature = std::make_unique<TCashDiamondFeature>(services, series, screen, sound, later, folder);
        series.SetFeature(feature.get());
        steering.series = &series;
        s.GamesPlayed = 1;
        s.Credits = 100000;
        ReadyReels();
    }
    // Removes whatever state the feature saved during the test.
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Free games played so far, as counted by the steering.
    int FreeSpins() const { return static_cast<int>(steering.leftAtFreeSpin.size()); }
};

// The scatters in the paid game, the free games they must start, and what those scatters pay.
struct StartCase {
    int scatters, games;
    double scatterPay;
};
struct FeatureStart : FeatureFlow, ::testing::WithParamInterface<StartCase> {};

// Plays one paid game with the given scatters and its whole series inside a single Prestartgame
// call, then checks that the machine is back to paid play.
TEST_P(FeatureStart, ScattersStartTheirFreeGamesAtTimesThree) {
    const StartCase c = GetParam();
    {
        steering.paid = WithScatters(kNoWin, c.scatters);
        const int played = s.GamesPlayed;
        cycle.Prestartgame();

        EXPECT_EQ(s.FeaturesWon, 1) << c.scatters;
        EXPECT_EQ(FreeSpins(), c.games);
        EXPECT_EQ(steering.leftAtFreeSpin.front(), c.games);
        EXPECT_TRUE(std::all_of(steering.multiplierAtFreeSpin.begin(), steering.multiplierAtFreeSpin.end(),
                                [](int m) { return m == 3; }));
        // The first label appears as the first free game starts, one below the total: 20 games
        // show 19 remaining.
        EXPECT_EQ(screen.labels.front(), std::to_string(c.games - 1) + " Free Games Remaining");
        EXPECT_EQ(screen.labels.back(), " Vura Vevavoz Feature Complete");
        EXPECT_TRUE(screen.labelVisible);
        EXPECT_EQ(screen.banners, std::vector<std::string>{"CDFeature"});
        EXPECT_EQ(s.Win, c.scatterPay) << "the paid game's scatters; the free games won nothing";
        // One diamond wild from the paid game plus one per free game: three scatters give 1 + 20 =
        // 21.
        EXPECT_EQ(s.DiamondWildCount, 1 + c.games);
        // The trigger game and each free game count as played: 1 + 20 for three scatters.
        EXPECT_EQ(s.GamesPlayed, played + 1 + c.games);
        EXPECT_EQ(s.LastFeatureGame, s.GamesPlayed);
        EXPECT_EQ(later.carBonus, c.games) << "the armoured cars are counted after every free game";
        EXPECT_EQ(later.marks, 1);
        EXPECT_EQ(later.highScores, 1);
        // Back to paid games.
        EXPECT_FALSE(s.FreeGamesActive);
        EXPECT_FALSE(s.DiamondActive);
        EXPECT_FALSE(s.GameInProgress);
        EXPECT_EQ(s.WinMultiplier, 1);
        EXPECT_EQ(s.FreeGamesLeft, 0);
        EXPECT_FALSE(screen.multiplierVisible);
        EXPECT_FALSE(screen.showJackpot);
        // The trigger rings first; the feature music starts once and its stop is the last sound.
        EXPECT_EQ(sound.played.front(), "Bell");
        EXPECT_EQ(sound.Count("feature music"), 1);
        EXPECT_EQ(sound.played.back(), "feature music off");
    }
}

// Three, four and five scatters start 20, 24 and 32 games and pay 400, 1000 and 2000.
INSTANTIATE_TEST_SUITE_P(ThreeFourAndFive, FeatureStart,
                         ::testing::Values(StartCase{3, 20, 400}, StartCase{4, 24, 1000}, StartCase{5, 32, 2000}));

// With features disallowed, the same three scatters still pay 400, but no series starts and not
// one sound is played.
TEST_F(FeatureFlow, DisallowedFeaturesPayTheScattersAndStartNothing) {
    s.FeaturesDisallowed = 1;
    steering.paid = WithScatters(kNoWin, 3);
    cycle.Prestartgame();
    EXPECT_EQ(s.Win, 400);
    EXPECT_EQ(s.FeaturesWon, 0);
    EXPECT_EQ(FreeSpins(), 0);
    EXPECT_FALSE(s.FreeGamesActive);
    EXPECT_TRUE(sound.played.empty());
}

// A trigger that pays nothing must still start its series; the evaluator's TPLReset is called
// after the mode changes and before the game.
TEST_F(FeatureFlow, ATriggerThatWonNothingInPayoutModeOneStillPlaysItsSeries) {
    s.PayoutMode = 1;
    eval.TPLReset();
    steering.paid = WithScatters(kNoWin, 3);
    cycle.Prestartgame();
    EXPECT_EQ(s.ScatterWin, 0) << "three scatters pay nothing in this mode";
    EXPECT_EQ(s.FeaturesWon, 1);
    EXPECT_EQ(FreeSpins(), 20);
    EXPECT_FALSE(s.GameInProgress);
    EXPECT_FALSE(s.FreeGamesActive);
}

// Four scatters on the first free game add 12 games, and the label counts them up one at a time.
TEST_F(FeatureFlow, ARetriggerAddsItsGamesAndCountsThemOnTheLabel) {
    steering.paid = WithScatters(kNoWin, 3);
    steering.freeGame = [](const MachineState&, int spin) -> std::optional<ReelWindow> {
        return spin == 1 ? WithScatters(kNoWin, 4) : kNoWin;
    };
    cycle.Prestartgame();
    // Twenty games from the trigger plus twelve from the retrigger.
    EXPECT_EQ(FreeSpins(), 20 + 12);
    EXPECT_EQ(s.DiamondWildCount, 1 + 32);
    const auto at = std::find(screen.labels.begin(), screen.labels.end(), "1 Extra Free Games Won");
    ASSERT_NE(at, screen.labels.end());
    // The twelfth count comes eleven labels after the first.
    EXPECT_EQ(*(at + 11), "12 Extra Free Games Won");
    EXPECT_EQ(sound.Count("whinny1.ogg"), 1);
    EXPECT_EQ(sound.Count("SpinStart"), 0) << "a retrigger counts without a sound";
    // The free game's scatters pay at the multiplier: 5 x 3 x 200.
    EXPECT_EQ(s.Win, 400 + 3000);
}

// A retrigger is refused while 36 games are left and accepted while 35 are left.
TEST_F(FeatureFlow, ARetriggerWithMoreThanThirtyFiveLeftIsRefused) {
    steering.paid = WithScatters(kNoWin, 5);   // 32 games, scatter cap 1 above 30 left
    steering.freeGame = [](const MachineState&, int spin) -> std::optional<ReelWindow> {
        if (spin == 1) return WithScatters(kNoWin, 5);               // 32 left: 16 more
        if (spin == 13) return WithScatters(kNoWin, 3);  // 36 left: refused
        if (spin == 14) return WithScatters(kNoWin, 3);  // 35 left: 8 more
        return kNoWin;
    };
    cycle.Prestartgame();
    // Trace: spin 1 has 32 left and adds 16, so spin 2 sees 47 and spin 13 sees 47 - 11 = 36,
    // which is refused; spin 14 sees 35 and adds 8, for a total of 32 + 16 + 8 = 56.
    ASSERT_EQ(steering.leftAtFreeSpin.size(), 56u);
    EXPECT_EQ(steering.leftAtFreeSpin[12], 36);
    EXPECT_EQ(steering.leftAtFreeSpin[13], 35);
    // 1 + 56 = 57, under the cap of 80.
    EXPECT_EQ(s.DiamondWildCount, std::min(1 + 56, 80));
}

// Steers five safes over four free games and fixes their draws in order, then checks each bonus,
// its item and sounds, and the saved jackpot.
TEST_F(FeatureFlow, GoldenSafesOpenForTheirBonuses) {
    steering.paid = WithScatters(kNoWin, 3);
    steering.freeGame = [](const MachineState& st, int spin) -> std::optional<ReelWindow> {
        if (spin == 1) return With(kNoWin, 3, GoldenSafe);                            // 3 extra games
        if (spin == 2) return With(kNoWin, 13, GoldenSafe);                           // jackpot doubled
        if (spin == 3) return With(With(kNoWin, 1, GoldenSafe), 15, GoldenSafe);      // wild, jackpot round
        if (st.FreeGamesLeft == 1) return With(kMiddleAces, 3, GoldenSafe);              // last game: wildcard
        return kNoWin;
    };
    // One draw is taken per safe, in this order. By GoldenSafeBonus, 26 gives 3 extra games, 48
    // doubles the jackpot, 40 a wildcard and 50 the jackpot round; the last 40, drawn on the last
    // free game, turns into WinDoubled.
    rng.steered = {26, 48, 40, 50, 40};
    double lastGameLineWin = 0;
    double winBeforeLast = 0;
    // Records the win total as the last free game begins, before its line win is paid.
    steering.atFreeSpin = [&](MachineState& st) {
        if (st.FreeGamesLeft == 1) winBeforeLast = st.Win;
    };
    cycle.Prestartgame();
    // Read after the series, the line win left is that of the last free game.
    lastGameLineWin = s.LineWin;

    // 20 games plus the 3 from draw 26.
    EXPECT_EQ(FreeSpins(), 23);
    EXPECT_EQ(feature->Jackpot, 20000);
    EXPECT_EQ(s.ExtraWildCount, 1) << "one wildcard added; the one on the last game paid the win instead";
    EXPECT_EQ(later.jackpotRounds, 1);
    // The last game's line win (both ways, x 3) paid twice.
    ASSERT_GT(lastGameLineWin, 0);
    // WinDoubled pays the last game's line win a second time, on top of the one the game itself
    // pays.
    EXPECT_EQ(s.Win, winBeforeLast + 2 * lastGameLineWin);
    EXPECT_EQ(feature->DoubledWinsTotal(), lastGameLineWin);
    // Each safe is drawn, then the item for its bonus, in the order of the draws.
    EXPECT_EQ(screen.items, (std::vector<std::string>{"GoldenSafe", "CVBonus-3spins", "GoldenSafe",
                                                      "CVBonus-Jackpotdoubled", "GoldenSafe", "CVBonus-Wildcard",
                                                      "GoldenSafe", "CVBonus-JackpotTrigger", "GoldenSafe",
                                                      "CVBonus-WinDoubled"}));
    // One dial, vault and bonus sound for each of the five safes.
    EXPECT_EQ(sound.Count("shortdial.ogg"), 5);
    EXPECT_EQ(sound.Count("vault.ogg"), 5);
    EXPECT_EQ(sound.Count("bonus2.ogg"), 5);
    EXPECT_EQ(sound.Count("SpinStart"), 3) << "the extra games count with a sound each";
    // Each change of the jackpot is saved at once.
    FeatureStateRecord stored;
    ASSERT_TRUE(LoadFeatureStateFile(*feature->StateFile(), stored));
    EXPECT_EQ(stored.Jackpot, 20000);
}

// Every free game has a line win. At the spin with 15 left, a shutdown is scheduled 10 ticks
// later, in the middle of that game.
TEST_F(FeatureFlow, ShutdownInTheMiddleOfASeriesEndsItAtOnce) {
    steering.paid = WithScatters(kNoWin, 3);
    steering.freeGame = [](const MachineState&, int) -> std::optional<ReelWindow> { return kMiddleAces; };
    steering.atFreeSpin = [&](MachineState& st) {
        // 20 left at spin 1 means 15 left at spin 6, the last spin played.
        if (st.FreeGamesLeft == 15) host.ScheduleCall(host.Ticks() + 10, [&] { s.ShuttingDown = true; });
    };
    cycle.Prestartgame();
    EXPECT_EQ(FreeSpins(), 6) << "no free game starts after the close";
    EXPECT_EQ(screen.labels.back(), "14 Free Games Remaining") << "no closing label";
    // Neither the pay timer nor the flash timer is left running after the close.
    EXPECT_FALSE(cycle.PayTimer().Enabled());
    EXPECT_FALSE(cycle.FlashTimer().Enabled());
}

// Highlights a symbol at two cells with a feature that has no state folder, first with waiting,
// then in ultrafast mode.
TEST_F(FeatureFlow, HighlightPlaysTheAnimationOverEveryCellOfTheSymbol) {
    FrameScreen frames;
    TCashDiamondFeature highlighter(services, series, frames, sound, later, std::nullopt);
    s.Window = kNoWin;
    s.Window[0] = CarAnim;    // reel 1, top
    s.Window[14] = CarAnim;   // reel 5, bottom
    const int64_t start = host.Ticks();
    highlighter.HighlightSymbol(CarAnim, "TruckAnim", 50, true);
    EXPECT_EQ(frames.darkened, 175);
    // Two cells times four frames gives eight draws, frame by frame with both cells in each frame;
    // cell 15 sits at 560, 256.
    ASSERT_EQ(frames.drawn.size(), 8u);
    EXPECT_EQ(frames.drawn[0], (FrameScreen::Drawn{"TruckAnim", 0, 0, 0}));
    EXPECT_EQ(frames.drawn[1], (FrameScreen::Drawn{"TruckAnim", 0, 560, 256}));
    EXPECT_EQ(frames.drawn[7].frame, 3);
    // One present per frame, each followed by a 50-tick wait, so at least 200 ticks pass.
    EXPECT_EQ(frames.presents, 4);
    EXPECT_GE(host.Ticks() - start, 4 * 50);

    // Ultrafast: the last frame only, no waiting.
    frames.drawn.clear();
    s.UltrafastMode = 1;
    const int64_t fast = host.Ticks();
    highlighter.HighlightSymbol(CarAnim, "TruckAnim", 50, false);
    // Only frame 3 is drawn, once per cell, and virtual time does not move.
    ASSERT_EQ(frames.drawn.size(), 2u);
    EXPECT_EQ(frames.drawn[0].frame, 3);
    EXPECT_EQ(host.Ticks(), fast);
}

}  // namespace
}  // namespace tresmont
