/*
 * Tests ReelSounds: the rule that picks a scatter landing sound from reel and count, whole spins
 * landed reel by reel through ReelStopped, which stops count as visible, the order of click,
 * anticipation and landing sounds, and the step calls that leave the scatter count alone. Land
 * puts a reel at stop index 9 with a scatter in view or not, and LandingSounds starts a spin and
 * lands reels 1 onward in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sound/sound_rig.h"

namespace tresmont {
namespace {

using testing::SoundRig;
using Strings = std::vector<std::string>;

// Puts a scatter in view on the reel (or keeps it out) and lands the reel.
ReelSounds::StopResult Land(SoundRig& rig, int reel, bool scatter) {
    auto& strip = rig.machine.Strips[static_cast<size_t>(reel)];
    // Every stop is cleared to an ace first, so only the stop set next can show a scatter.
    for (int stop = 1; stop <= kStops; ++stop) strip[stop] = sym::Ace;
    if (scatter) strip[11] = sym::Scatter;   // row 2 of stop index 9
    rig.machine.Reels[static_cast<size_t>(reel)].StopIndex = 9;
    return rig.reels.ReelStopped(reel);
}

// The landing sounds ("sN.ogg") heard in a spin whose reels show scatters as given.
Strings LandingSounds(SoundRig& rig, const std::vector<bool>& scatterOnReel) {
    // Starting the spin resets the scatter count; without it an earlier spin's scatters would
    // count.
    rig.reels.SpinStarted();
    for (size_t i = 0; i < scatterOnReel.size(); ++i) Land(rig, static_cast<int>(i) + 1, scatterOnReel[i]);
    // Only file plays are returned, so clicks and anticipation waves drop out of the list.
    return rig.audio.PlayedFiles();
}

// The cases fit this rule on five reels: the sound number is the count when the count plus the
// reels still to stop reaches three, else 0; reel 4 with count 1 can reach only 2 and is silent,
// with count 2 it reaches 3 and sounds 2. A count of 0, or above the reel number, gives 0.
TEST(ScatterLandingSound, RulesByReelAndCount) {
    struct Case {
        int reel;
        int count;
        int sound;
    };
    const std::vector<Case> cases = {
        {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {2, 2, 2}, {3, 3, 3},
        {4, 1, 0}, {4, 2, 2}, {4, 4, 4},
        {5, 1, 0}, {5, 2, 0}, {5, 3, 3}, {5, 5, 5},
        {3, 6, 0}, {1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScatterLandingSound(c.reel, c.count, 5), c.sound)
            << "reel " << c.reel << " count " << c.count;
    EXPECT_EQ(ScatterLandingSound(6, 2, 7), 2) << "on longer machines only the last reel waits for three";
    EXPECT_EQ(ScatterLandingSound(7, 2, 7), 0);
}

TEST(ScatterLanding, SpinsOnFiveReels) {
    struct Case {
        std::string label;
        std::vector<bool> scatters;
        Strings heard;
    };
    const std::vector<Case> cases = {
        {"a lone scatter on reel 5 is silent", {false, false, false, false, true}, {}},
        {"a lone scatter on reel 4 is silent", {false, false, false, true, false}, {}},
        {"the third scatter landing on reel 5", {true, false, true, false, true},
         {"s1.ogg", "s2.ogg", "s3.ogg"}},
        {"a second scatter on reel 5 is silent", {false, true, false, false, true}, {"s1.ogg"}},
        {"a fourth scatter on reel 4 after three", {true, true, true, true, false},
         {"s1.ogg", "s2.ogg", "s3.ogg", "s4.ogg"}},
        {"five scatters", {true, true, true, true, true},
         {"s1.ogg", "s2.ogg", "s3.ogg", "s4.ogg", "s5.ogg"}},
        {"a second scatter on reel 4", {false, false, true, true, false}, {"s1.ogg", "s2.ogg"}},
    };
    for (const Case& c : cases) {
        SoundRig rig;
        EXPECT_EQ(LandingSounds(rig, c.scatters), c.heard) << c.label;
        int marked = 0;
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(rig.machine.ReelHasScatter[static_cast<size_t>(r)], c.scatters[static_cast<size_t>(r - 1)])
                << c.label << " reel " << r;
            marked += c.scatters[static_cast<size_t>(r - 1)] ? 1 : 0;
        }
        EXPECT_EQ(rig.reels.ScatterReels(), marked) << c.label;
        // Every stream the landings create is expected to be made as a one-shot.
        for (const auto& created : rig.audio.CallsOf("create")) EXPECT_EQ(created.a, 1) << "one-shot";
    }
}

TEST(ScatterLanding, CountStartsAgainWithEverySpin) {
    SoundRig rig;
    LandingSounds(rig, {true, true, false, false, false});
    rig.audio.ClearLog();
    EXPECT_EQ(LandingSounds(rig, {false, false, false, false, true}), Strings{})
        << "the earlier spin's scatters do not count";
    EXPECT_EQ(rig.reels.ScatterReels(), 1);
}

// Visible stops are StopIndex + 1 through StopIndex + RowCount, wrapping from 80 to 1: index 78
// with three rows shows 79, 80 and 1, and a fourth row adds 13 at index 9 or 2 at index 78.
TEST(ScatterLanding, LooksAtTheVisibleRowsWithWrapAndTheFourthRowOfTallWindows) {
    struct Case {
        int stopIndex;
        int scatterStop;
        int rows;
        bool seen;
    };
    const std::vector<Case> cases = {
        {9, 10, 3, true},  {9, 12, 3, true},  {9, 9, 3, false}, {9, 13, 3, false},
        {78, 80, 3, true}, {78, 1, 3, true},  {78, 2, 3, false}, {79, 80, 3, true},
        {9, 13, 4, true},  {78, 2, 4, true},
    };
    for (const Case& c : cases) {
        SoundRig rig;
        rig.machine.RowCount = c.rows;
        rig.machine.Strips[2][c.scatterStop] = sym::Scatter;
        rig.machine.Reels[2].StopIndex = c.stopIndex;
        EXPECT_EQ(rig.reels.ShowsScatter(2), c.seen)
            << "index " << c.stopIndex << " scatter at " << c.scatterStop << " rows " << c.rows;
    }
}

TEST(ReelStop, ClickAnticipationAndLandingInOrder) {
    SoundRig rig;
    rig.reels.SpinStarted();
    auto r1 = Land(rig, 1, true);
    EXPECT_TRUE(r1.scatter);
    EXPECT_FALSE(r1.anticipation);
    auto r2 = Land(rig, 2, true);
    EXPECT_TRUE(r2.anticipation);
    EXPECT_EQ(r2.scatterReels, 2);
    auto r3 = Land(rig, 3, false);
    EXPECT_TRUE(r3.anticipation) << "every further stop with two scatter reels runs the later reels on";
    auto r5 = Land(rig, 5, false);
    EXPECT_TRUE(r5.anticipation);
    // Reel 1 sounds s1 before its click; from reel 2 on, with two scatter reels, each stop plays
    // the anticipation wave before its click, except the last reel, which reports anticipation but
    // only clicks.
    EXPECT_EQ(rig.audio.Sounds(),
              (Strings{"s1.ogg", "wave:Spin", "s2.ogg", "wave:Scatterin", "wave:Spin",
                       "wave:Scatterin", "wave:Spin", "wave:Spin"}))
        << "no anticipation wave as the last reel stops";
}

TEST(ReelStop, NoAnticipationWaveInUltrafastModeButTheRunStillGrows) {
    SoundRig rig;
    rig.machine.UltrafastMode = 1;
    rig.reels.SpinStarted();
    Land(rig, 1, true);
    const auto r2 = Land(rig, 2, true);
    EXPECT_TRUE(r2.anticipation);
    EXPECT_EQ(rig.audio.Sounds(), (Strings{"s1.ogg", "wave:Spin", "s2.ogg", "wave:Spin"}));
}

TEST(ReelStop, StepByStepForAnAnimationThatKeepsItsOwnCount) {
    SoundRig rig;
    // The step calls apply the same rules but take the reel and count from the caller: reel 5 with
    // count 2 and anticipation on reel 5 are silent, while reel 4 with count 2 sounds s2.
    rig.reels.ScatterLanded(5, 2);      // too few for the last reel
    rig.reels.ScatterLanded(4, 2);
    rig.reels.AnticipationStarted(5);   // the last reel has nothing left to anticipate
    rig.reels.AnticipationStarted(3);
    rig.reels.ReelClick();
    EXPECT_EQ(rig.audio.Sounds(), (Strings{"s2.ogg", "wave:Scatterin", "wave:Spin"}));
    EXPECT_EQ(rig.reels.ScatterReels(), 0) << "the step calls leave the count to the caller";
}

}  // namespace
}  // namespace tresmont
