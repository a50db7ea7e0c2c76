/*
 * These tests run ReelAnimator spins on a rig that records what happens. Its ScriptedRng supplies
 * the draw, its recording sounds and surfaces log what played and what was drawn, and its OnFrame
 * hook samples the state after every animation frame. From those samples the rig keeps, for each
 * reel, the last non-zero spin distance, the last frame it still travelled and the frame it
 * settled. The tests compare these with the engine's StandardSpinDistances and ResolveSpinTravel.
 * They also cover scatter anticipation and its sounds, pacing by ReelSpeed, ultrafast mode,
 * shutdown, backward spins and the SpinStart hook.
 */
#include <gtest/gtest.h>

#include "engine/reel_strips.h"
#include "presentation/reel_animation.h"
#include "tests/presentation/fixtures.h"
#include "tests/support/scripted_rng.h"

namespace tresmont::testing {
namespace {

class RecordingSounds : public ReelSoundHooks {
public:
    // The "wave:" and "file:" prefixes let Count and the file filter tell the two kinds of sound
    // apart.
    void PlayWave(std::string_view name) override { Played.push_back("wave:" + std::string(name)); }
    void PlayFile(std::string_view name) override { Played.push_back("file:" + std::string(name)); }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(Played.begin(), Played.end(), what));
    }
    std::vector<std::string> Played;
};

struct SpinRig : ScreenRig {
    ScriptedRng Rng;
    RecordingSounds Sounds;
    // Anim is declared after Rng and Sounds, so both exist when the animator takes them.
    ReelAnimator Anim{State, Screen, Host, Rng, &Sounds};
    // Frame numbers count from 1: the last frame that drew the reel moving, and the frame
    // in which it came to rest.
    std::array<int, kMaxReels + 1> Reach{}, Settle{}, LastDistance{};
    // The FrameCount at each present of the reel surface, used to check that presents follow
    // ReelSpeed.
    std::vector<int> PresentFrames;
    int Frames = 0;

    SpinRig() {
        // Reach and Settle start at -1, so a reel that never spins or never settles keeps -1.
        Reach.fill(-1);
        Settle.fill(-1);
        Anim.OnFrame = [this](const SpinFrameState& f) {
            const int index = f.FrameCount;
            Frames = f.FrameCount;
            for (int r = 1; r <= kReels; ++r) {
                const ReelRecord& reel = State.Reels[static_cast<size_t>(r)];
                // Only non-zero distances are stored. Each distance drops to 0 when the spin ends,
                // and this keeps the value it had before that.
                if (reel.SpinDistance != 0) LastDistance[static_cast<size_t>(r)] = reel.SpinDistance;
                // Reach takes the latest frame in which the reel is spinning with stop state -1.
                // Settle takes the first frame in which it is done while still marked spinning.
                if (reel.StopState == -1 && reel.Spinning) Reach[static_cast<size_t>(r)] = index;
                if (f.Done[static_cast<size_t>(r)] && Settle[static_cast<size_t>(r)] < 0 &&
                    State.Reels[static_cast<size_t>(r)].Spinning)
                    Settle[static_cast<size_t>(r)] = index;
            }
        };
        Reels->OnPresent = [this](DrawSurface&) { PresentFrames.push_back(Anim.Frame().FrameCount); };
    }
    void Spin(int draw, std::array<bool, 6> reels = {false, true, true, true, true, true}) {
        Rng.Push(draw);
        // StandardSpin takes its reel flags in the order 1, 2, 5, 4, 3. The array index here is
        // always the reel number.
        Anim.StandardSpin(reels[1], reels[2], 1, false, false, reels[5], reels[4], reels[3]);
    }
    // Puts a Scatter in the middle row of the reel's window after it travels `distance`.
    void ScatterAfter(int reel, int distance) {
        // The Scatter lands in the middle row only if `distance` equals what the animation really
        // travels. That is why the anticipation tests add the extra pixels before calling this.
        const int stop = StopIndexAfter(State.Reels[static_cast<size_t>(reel)].StopIndex, distance);
        State.Strips[static_cast<size_t>(reel)][StopAtRow(stop, 2)] = sym::Scatter;
    }
};

TEST(ReelAnimationTest, StandardDistancesReachAndSettleOnTheirFrames) {
    struct Case {
        int Draw;
        std::array<int, 6> Distance;
        std::array<int, 6> Reach, Settle;
    };
    // Reel 1 travels 1205 with either draw. Draw 2 shortens reels 2 to 5 by 128, 256, 384 and 512
    // compared with draw 0.
    const Case cases[] = {
        {0, {0, 1205, 2229, 3381, 4533, 5685}, {0, 67, 0, 0, 0, 316}, {0, 121, 0, 0, 0, 372}},
        {2, {0, 1205, 2101, 3125, 4149, 5173}, {0, 67, 0, 0, 0, 288}, {0, 121, 0, 0, 0, 352}},
    };
    for (const auto& c : cases) {
        SpinRig rig;
        rig.Spin(c.Draw);
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(rig.LastDistance[static_cast<size_t>(r)], c.Distance[static_cast<size_t>(r)]) << r;
        for (int r : {1, 5}) {
            EXPECT_EQ(rig.Reach[static_cast<size_t>(r)], c.Reach[static_cast<size_t>(r)]) << "reel " << r;
            EXPECT_EQ(rig.Settle[static_cast<size_t>(r)], c.Settle[static_cast<size_t>(r)]) << "reel " << r;
        }
        // Reels stop one after another, left to right, each with a settle-back.
        for (int r = 2; r <= 5; ++r) {
            EXPECT_GT(rig.Reach[static_cast<size_t>(r)], rig.Reach[static_cast<size_t>(r - 1)]);
            EXPECT_GT(rig.Settle[static_cast<size_t>(r)], rig.Reach[static_cast<size_t>(r)]);
        }
        // The spin ends in the frame in which reel 5 settles, and the spin sound plays once per
        // reel.
        EXPECT_EQ(rig.Frames, c.Settle[5]);
        EXPECT_EQ(rig.Sounds.Count("wave:Spin"), 5);
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(rig.State.Reels[static_cast<size_t>(r)].SpinDistance, 0);
    }
}

TEST(ReelAnimationTest, FinalStopIndexAgreesWithTheEngine) {
    struct Case {
        int Draw;
        int Start;
        std::vector<int> ScatterReels;   // reels that land a Scatter
        int Ultrafast;
    };
    const Case cases[] = {
        {0, 0, {}, 0},  {1, 79, {}, 0},   {2, 5, {}, 0},        {0, 40, {1, 2}, 0},
        {2, 17, {1, 2, 3}, 0}, {0, 3, {2, 4}, 0}, {0, 60, {1, 2, 3}, 1}, {2, 0, {}, 1},
    };
    for (const auto& c : cases) {
        SpinRig rig;
        rig.State.UltrafastMode = c.Ultrafast;
        // The starting stops are spread out with (Start + 13 × r) mod kStops, so the reels differ
        // from one another.
        for (int r = 1; r <= 5; ++r) rig.State.Reels[static_cast<size_t>(r)].StopIndex = (c.Start + 13 * r) % kStops;
        // Predict the landing of each scatter reel with the anticipation the engine adds.
        auto distances = StandardSpinDistances(c.Draw, 18, 3);
        int landed = 0;
        for (int r = 1; r <= 5; ++r) {
            const bool scatter = std::find(c.ScatterReels.begin(), c.ScatterReels.end(), r) != c.ScatterReels.end();
            if (scatter) {
                rig.ScatterAfter(r, distances[static_cast<size_t>(r)]);
                ++landed;
            }
            // Once two scatters have landed, every later reel gets 1280 more for each reel from
            // the second scatter reel on. With scatters on reels 1 and 2 that gives reels 3, 4 and
            // 5 an extra 1280, 2560 and 3840.
            if (r >= 2 && landed >= 2)
                for (int later = r + 1; later <= 5; ++later) distances[static_cast<size_t>(later)] += 1280;
        }
        // The copy is taken before the spin, so the engine starts from the same stops and strips.
        // It is handed the plain distances and must add the anticipation itself.
        MachineState engine = rig.State;
        rig.Spin(c.Draw);
        for (int r = 1; r <= 5; ++r) {
            engine.Reels[static_cast<size_t>(r)].Spinning = true;
            engine.Reels[static_cast<size_t>(r)].SpinDistance = StandardSpinDistances(c.Draw, 18, 3)[static_cast<size_t>(r)];
        }
        const int engineScatters = ResolveSpinTravel(engine);
        EXPECT_EQ(rig.Anim.Frame().ScatterReels, engineScatters);
        EXPECT_EQ(engineScatters, static_cast<int>(c.ScatterReels.size()));
        for (int r = 1; r <= 5; ++r) {
            const auto i = static_cast<size_t>(r);
            EXPECT_EQ(rig.State.Reels[i].StopIndex, engine.Reels[i].StopIndex) << "reel " << r;
            EXPECT_EQ(rig.LastDistance[i], engine.Reels[i].SpinDistance) << "reel " << r;
            EXPECT_EQ(rig.LastDistance[i], distances[i]) << "reel " << r;
            EXPECT_EQ(rig.State.ReelHasScatter[i], engine.ReelHasScatter[i]) << "reel " << r;
        }
    }
}

TEST(ReelAnimationTest, AnticipationExtendsTheLaterReels) {
    struct Case {
        std::vector<int> ScatterReels;
        int Ultrafast;
        std::array<int, 6> Extra;   // pixels added per reel
        int ScatterIn;
        std::vector<std::string> Files;
    };
    // The scatterin wave plays once per lengthened reel and never in ultrafast. The s-files follow
    // the order in which scatters land.
    const Case cases[] = {
        // Every stop from the second scatter reel on lengthens the reels still to come.
        {{1, 2}, 0, {0, 0, 0, 1280, 2560, 3840}, 3, {"file:s1.ogg", "file:s2.ogg"}},
        {{1, 2, 3}, 0, {0, 0, 0, 1280, 2560, 3840}, 3, {"file:s1.ogg", "file:s2.ogg", "file:s3.ogg"}},
        {{2, 3}, 0, {0, 0, 0, 0, 1280, 2560}, 2, {"file:s1.ogg", "file:s2.ogg"}},
        {{1, 4}, 0, {0, 0, 0, 0, 0, 1280}, 1, {"file:s1.ogg", "file:s2.ogg"}},
        {{1, 2, 3, 4, 5}, 0, {0, 0, 0, 1280, 2560, 3840}, 3,
         {"file:s1.ogg", "file:s2.ogg", "file:s3.ogg", "file:s4.ogg", "file:s5.ogg"}},
        {{1}, 0, {0, 0, 0, 0, 0, 0}, 0, {"file:s1.ogg"}},
        {{3}, 0, {0, 0, 0, 0, 0, 0}, 0, {"file:s1.ogg"}},
        {{4}, 0, {0, 0, 0, 0, 0, 0}, 0, {}},                  // a first scatter on reel 4 is silent
        {{1, 5}, 0, {0, 0, 0, 0, 0, 0}, 0, {"file:s1.ogg"}},  // reel 5 speaks only as the third
        {{1, 2, 5}, 0, {0, 0, 0, 1280, 2560, 3840}, 3, {"file:s1.ogg", "file:s2.ogg", "file:s3.ogg"}},
        {{1, 2}, 1, {0, 0, 0, 1280, 2560, 3840}, 0, {"file:s1.ogg", "file:s2.ogg"}},
    };
    for (const auto& c : cases) {
        SpinRig rig;
        rig.State.UltrafastMode = c.Ultrafast;
        auto distances = StandardSpinDistances(0, 18, 3);
        for (int r = 1; r <= 5; ++r)
            distances[static_cast<size_t>(r)] += c.Extra[static_cast<size_t>(r)];
        // The scatters are planted using the lengthened distances, so they still land in the
        // middle row after the extension.
        for (int r : c.ScatterReels) rig.ScatterAfter(r, distances[static_cast<size_t>(r)]);
        rig.Spin(0);
        const auto base = StandardSpinDistances(0, 18, 3);
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(rig.LastDistance[static_cast<size_t>(r)] - base[static_cast<size_t>(r)],
                      c.Extra[static_cast<size_t>(r)]) << "reel " << r;
        EXPECT_EQ(rig.Sounds.Count("wave:scatterin"), c.ScatterIn);
        std::vector<std::string> files;
        for (const auto& p : rig.Sounds.Played)
            if (p.rfind("file:", 0) == 0) files.push_back(p);
        EXPECT_EQ(files, c.Files);
        for (int r = 1; r <= 5; ++r) {
            const bool scatter = std::find(c.ScatterReels.begin(), c.ScatterReels.end(), r) != c.ScatterReels.end();
            EXPECT_EQ(rig.State.ReelHasScatter[static_cast<size_t>(r)], scatter) << r;
        }
    }
}

TEST(ReelAnimationTest, ScatterSoundsFollowTheOption) {
    SpinRig rig;
    rig.State.PlayScatterSounds = 0;
    auto d = StandardSpinDistances(0, 18, 3);
    rig.ScatterAfter(1, d[1]);
    rig.ScatterAfter(2, d[2]);
    rig.Spin(0);
    EXPECT_EQ(rig.Sounds.Count("file:s1.ogg") + rig.Sounds.Count("wave:scatterin"), 0);
    // With the option at 0, neither the s-file nor the scatterin wave plays, yet reels 3 and 5
    // still gain 1280 and 3840.
    EXPECT_EQ(rig.LastDistance[3], d[3] + 1280);   // the reels still run longer
    EXPECT_EQ(rig.LastDistance[5], d[5] + 3840);
}

TEST(ReelAnimationTest, UltrafastPresentsNoFrameAndStopsAtOnce) {
    SpinRig rig;
    rig.State.UltrafastMode = 1;
    rig.Spin(0);
    EXPECT_TRUE(rig.PresentFrames.empty());
    EXPECT_EQ(rig.Host.Refreshes, 0);
    // Ultrafast moves 128 pixels every frame, with no presents, no refreshes and no scatterin
    // wave.
    EXPECT_EQ(rig.Anim.Frame().Step, 128);
    // No settle-back: each reel rests in the frame after its last move.
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(rig.Reach[static_cast<size_t>(r)] + 1, rig.Settle[static_cast<size_t>(r)]) << r;
    // 5685 pixels at 128 a frame: reel 5 moves for 45 frames and rests in the 46th.
    EXPECT_EQ(rig.Settle[5], 46);
    EXPECT_EQ(rig.Sounds.Count("wave:scatterin"), 0);
}

TEST(ReelAnimationTest, ReelThatDoesNotSpinKeepsItsSymbolsAndCountsAsDone) {
    SpinRig rig;
    rig.Screen.InitScreen(false);
    const int before = rig.State.Reels[4].StopIndex;
    const QImage column = rig.Reels->Image().copy(420, 0, 135, 384);
    // The hook stands in for the game cycle: it marks every reel's stop state -1 and runs NDR
    // itself with the flags it receives.
    rig.Anim.SpinStart = [&](const ReelFlags& flags) {
        for (int r = 1; r <= 5; ++r) rig.State.Reels[static_cast<size_t>(r)].StopState = -1;
        rig.Reels->ClearLog();
        rig.Anim.NDR(flags);
    };
    rig.Spin(0, {false, true, true, true, false, true});
    EXPECT_EQ(rig.State.Reels[4].StopIndex, before);
    EXPECT_FALSE(rig.State.Reels[4].Spinning);
    EXPECT_EQ(rig.Settle[4], -1);
    for (const auto& d : rig.Reels->Draws) EXPECT_NE(d.X, 420);
    // Reel 4's column starts at x 420 (140 × 3) and is left untouched, pixel for pixel. Only four
    // spin sounds play.
    EXPECT_EQ(rig.Reels->Image().copy(420, 0, 135, 384), column);
    EXPECT_EQ(rig.Sounds.Count("wave:Spin"), 4);
    // With nothing spinning the loop ends at once.
    SpinRig idle;
    // With every flag false, NDR returns before running any frame.
    idle.Anim.NDR(ReelFlags{});
    EXPECT_EQ(idle.Anim.Frame().FrameCount, 0);
}

TEST(ReelAnimationTest, PresentsEveryReelSpeedFramesAndPacesOnTheRefresh) {
    struct Case {
        int Speed, Every;
    };
    // The surface presents once every ReelSpeed frames. A speed of 0 behaves like 2. Each present
    // brings one host refresh, and every frame brings one pump.
    for (const Case& c : {Case{20, 20}, Case{2, 2}, Case{1, 1}, Case{0, 2}, Case{7, 7}}) {
        SpinRig rig;
        rig.State.ReelSpeed = c.Speed;
        rig.Spin(0);
        ASSERT_FALSE(rig.PresentFrames.empty());
        for (int f : rig.PresentFrames) EXPECT_EQ(f % c.Every, 0) << c.Speed;
        EXPECT_EQ(static_cast<int>(rig.PresentFrames.size()), rig.Frames / c.Every) << c.Speed;
        EXPECT_EQ(rig.Host.Refreshes, static_cast<int>(rig.PresentFrames.size()));
        EXPECT_EQ(rig.Host.Pumps, rig.Frames);   // pending events run once a frame
    }
}

TEST(ReelAnimationTest, RedrawCountRepeatsTheDrawingAtSpeedOne) {
    struct Case {
        int Speed, Ultrafast, DisplayWidth, Count;
    };
    // Only speed 1 without ultrafast repeats the drawing: 5 times at a display width of 800 and 3
    // times at 1024.
    for (const Case& c : {Case{1, 0, 800, 5}, Case{1, 0, 1024, 3}, Case{1, 1, 800, 1}, Case{2, 0, 800, 1},
                          Case{20, 0, 1920, 1}}) {
        SpinRig rig;
        rig.State.ReelSpeed = c.Speed;
        rig.State.UltrafastMode = c.Ultrafast;
        rig.Screen.DisplayWidth = c.DisplayWidth;
        EXPECT_EQ(rig.Anim.RedrawCount(), c.Count);
    }
    SpinRig rig;
    rig.State.ReelSpeed = 1;
    int draws = 0;
    rig.Anim.OnFrame = [&](const SpinFrameState& f) {
        if (f.FrameCount == 1) draws = static_cast<int>(rig.Reels->Draws.size());
    };
    rig.Reels->ClearLog();
    rig.Anim.NDR(ReelFlags{false, true, true, true, true, true});
    // One pass draws 4 rows for each of 5 reels, so 5 repeats give 100 draws in the first frame.
    EXPECT_EQ(draws, 5 * 4 * 5);
}

TEST(ReelAnimationTest, FirstFrameDrawsEachReelFromTheRowAboveTheWindow) {
    SpinRig rig;
    // Distances are set directly, and ShuttingDown is set in the first OnFrame call, so NDR stops
    // after one frame.
    for (int r = 1; r <= 5; ++r) rig.State.Reels[static_cast<size_t>(r)].SpinDistance = 5000;
    std::vector<RecordingSurface::DrawCall> first;
    rig.Anim.OnFrame = [&](const SpinFrameState& f) {
        if (f.FrameCount == 1) first = rig.Reels->Draws;
        rig.State.ShuttingDown = true;
    };
    rig.Reels->ClearLog();
    rig.Anim.NDR(ReelFlags{false, true, true, true, true, true});
    ASSERT_EQ(first.size(), 20u);
    for (size_t i = 0; i < first.size(); ++i) {
        const int t = static_cast<int>(i) / 5 + 1;
        const int r = static_cast<int>(i) % 5 + 1;
        // Draw i is row t = i / 5 + 1 of reel i % 5 + 1. It sits at x 140 × (r - 1) and y 128 × t
        // - 256, so row 1 starts at y -128, one row above the window.
        const int stop = GetNextImage(rig.State.Reels[static_cast<size_t>(r)].StopIndex + t - 1);
        EXPECT_EQ(first[i].X, 140 * (r - 1));
        EXPECT_EQ(first[i].Y, 128 * t - 256);
        EXPECT_EQ(first[i].Item, rig.Lists.DXReel1.At(rig.State.Strips[static_cast<size_t>(r)][stop])->Name);
    }
}

TEST(ReelAnimationTest, StopIndexZeroStepsToSeventyNine) {
    SpinRig rig;
    rig.State.Reels[1].StopIndex = 0;
    std::vector<int> seen;
    rig.Anim.OnFrame = [&](const SpinFrameState&) {
        if (seen.empty() || seen.back() != rig.State.Reels[1].StopIndex) seen.push_back(rig.State.Reels[1].StopIndex);
    };
    rig.Spin(0);
    ASSERT_GE(seen.size(), 3u);
    // The stop index counts down and wraps from 0 to 79. The final stop still matches
    // StopIndexAfter(0, 1205).
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[1], 79);
    EXPECT_EQ(seen[2], 78);
    EXPECT_EQ(rig.State.Reels[1].StopIndex, StopIndexAfter(0, 1205));
}

TEST(ReelAnimationTest, ShutdownEndsTheLoopAtOnce) {
    SpinRig rig;
    rig.Host.OnPump = [&] {
        // The tenth pump sets the shutdown flag, so the loop ends in frame 10 with reel 1's
        // distance left non-zero.
        if (rig.Host.Pumps == 10) rig.State.ShuttingDown = true;
    };
    rig.Spin(0);
    EXPECT_EQ(rig.Frames, 10);
    EXPECT_NE(rig.State.Reels[1].SpinDistance, 0);   // left where it was
}

TEST(ReelAnimationTest, BackwardSpinStopsFromRightToLeft) {
    SpinRig rig;
    // Backward distances shrink from reel 1 to reel 5, and the reels settle from right to left.
    rig.Anim.BackwardSpin(true, true, false, false, true, true, true);
    const int g = 54;
    const int expected[] = {0, g + 17791, g + 15103, g + 12543, g + 9855, g + 7167};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(rig.LastDistance[static_cast<size_t>(r)], expected[r]) << r;
    for (int r = 1; r < 5; ++r) EXPECT_GT(rig.Settle[static_cast<size_t>(r)], rig.Settle[static_cast<size_t>(r + 1)]);
    // The expected final stop is worked out from 10 × r, the starting stop that this check assumes
    // for reel r.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(rig.State.Reels[static_cast<size_t>(r)].StopIndex, StopIndexAfter(10 * r, expected[r])) << r;
}

TEST(ReelAnimationTest, SpinStartGoesThroughTheGameCycleHook) {
    SpinRig rig;
    ReelFlags seen{};
    // A SpinStart hook takes over the animation. It receives the flags for reels 1, 3 and 5 with
    // the two trailing flags false.
    rig.Anim.SpinStart = [&](const ReelFlags& f) { seen = f; };
    rig.Spin(2, {false, true, false, true, false, true});
    EXPECT_EQ(seen, (ReelFlags{false, true, false, true, false, true, false, false}));
    // The distances for draw 2 are already set when the hook runs, but no frame runs. The rng is
    // asked for a single draw with bound 3.
    EXPECT_EQ(rig.State.Reels[1].SpinDistance, 1205);
    EXPECT_EQ(rig.State.Reels[3].SpinDistance, 3125);
    EXPECT_EQ(rig.Frames, 0);   // the hook decides when to animate
    EXPECT_EQ(rig.Rng.Bounds(), std::vector<int32_t>{3});
}

TEST(ReelAnimationTest, ResetImagesToSameFillsEveryStrip) {
    SpinRig rig;
    rig.Anim.ResetImagesToSame(sym::Flasher);
    for (int r = 1; r <= 5; ++r)
        for (int stop = 1; stop <= kStops; ++stop) ASSERT_EQ(rig.State.Strips[static_cast<size_t>(r)][stop], sym::Flasher);
    EXPECT_NE(rig.State.Strips[6][1], sym::Flasher);   // this machine has five reels
}

}  // namespace
}  // namespace tresmont::testing
