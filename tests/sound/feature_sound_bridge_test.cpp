/*
 * Checks that the feature and jackpot sound bridges gate each sound on the machine's PlaySounds
 * and PlayFeatureMusic options. Each case builds a fresh SoundRig whose RecordingAudio logs every
 * played file and clip. It sets the options, drives a bridge through its interface, and compares
 * what was heard, the pauses taken and which streams are left playing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/feature_sound_bridge.h"
#include "sound/jackpot_sound_bridge.h"
#include "tests/sound/sound_rig.h"

namespace tresmont {
namespace {

using testing::SoundRig;
using Strings = std::vector<std::string>;

// What a feature start, an extra-games award with its sound and a golden safe make
// heard, under the player's options.
Strings FeatureSounds(SoundRig& rig) {
    // The bridge is driven through a FeatureSound reference, so every call goes through the
    // interface that feature code sees.
    FeatureSoundBridge bridge(rig.controller);
    FeatureSound& sound = bridge;
    sound.PlayWave("Bell", 0);
    sound.StopFeatureMusic();
    sound.StopMusic();
    // The stops come before the start, so in these cases the music start is what adds feature1.ogg
    // to what was heard.
    sound.StartFeatureMusic();
    sound.PlayEffectFile("whinny1.ogg");
    sound.PlayWave("SpinStart", 0);
    sound.PlayEffectFile("shortdial.ogg");
    sound.PlayEffectFile("vault.ogg");
    sound.PlayEffectFile("bonus2.ogg");
    // The second argument shows up as a pause: 1050 here lands in rig.pauses, while the 0 of the
    // first Bell adds none.
    sound.PlayWave("Bell", 1050);
    return rig.audio.Sounds();
}

TEST(FeatureSoundBridge, EachSoundFollowsItsOption) {
    struct Case {
        const char* label;
        int sounds, featureMusic;
        Strings heard;
        std::vector<int> pauses;
    };
    // With sound effects off only the feature music plays, and the 1050 pause goes with its bell.
    const Case cases[] = {
        {"everything on", 1, 1,
         {"wave:Bell", "feature1.ogg", "whinny1.ogg", "wave:SpinStart", "shortdial.ogg", "vault.ogg", "bonus2.ogg",
          "wave:Bell"},
         {1050}},
        {"feature music off", 1, 0,
         {"wave:Bell", "whinny1.ogg", "wave:SpinStart", "shortdial.ogg", "vault.ogg", "bonus2.ogg", "wave:Bell"},
         {1050}},
        {"sound effects off: no pause either", 0, 1, {"feature1.ogg"}, {}},
    };
    for (const Case& c : cases) {
        SoundRig rig;
        rig.machine.PlaySounds = c.sounds;
        rig.machine.PlayFeatureMusic = c.featureMusic;
        EXPECT_EQ(FeatureSounds(rig), c.heard) << c.label;
        EXPECT_EQ(rig.pauses, c.pauses) << c.label;
        const auto* music = rig.audio.State(rig.sound.FeatureMusic);
        ASSERT_NE(music, nullptr);
        // The feature music stream exists in every case, and it is left playing only when feature
        // music is on.
        EXPECT_EQ(music->playing, c.featureMusic == 1) << c.label;
    }
}

TEST(JackpotSoundBridge, TheRoundsTuneAndDialsThenTheFeatureMusicBackWhileFreeGamesGoOn) {
    struct Case {
        const char* label;
        int sounds, featureMusic;
        bool freeGames, closing;
        bool tune, dials, featureAfter;
    };
    // Each row gives the options and machine state, then whether the round tune, the dial loop
    // and, after the round, the feature music should be playing.
    const Case cases[] = {
        {"everything on, in free games", 1, 1, true, false, true, true, true},
        {"from the idle machine", 1, 1, false, false, true, true, false},
        {"feature music off", 1, 0, true, false, false, true, false},
        {"sound effects off", 0, 1, true, false, true, false, true},
        {"closing: nothing starts", 1, 1, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SoundRig rig;
        rig.machine.PlaySounds = c.sounds;
        rig.machine.PlayFeatureMusic = c.featureMusic;
        rig.machine.FreeGamesActive = c.freeGames;
        rig.machine.ShuttingDown = c.closing;
        JackpotSoundBridge bridge(rig.controller);
        JackpotSound& music = bridge;
        // A handle counts as playing only if the fake created a stream for it and marked it
        // playing, so a stream never created counts as silent.
        auto playing = [&](auto handle) {
            const auto* st = rig.audio.State(handle);
            return st != nullptr && st->playing;
        };
        music.StartRoundMusic();
        music.StartDialLoop();
        EXPECT_EQ(playing(rig.sound.JackpotMusic), c.tune) << c.label;
        EXPECT_EQ(playing(rig.sound.Dial), c.dials) << c.label;
        // Starting the round leaves the feature music not playing in every case.
        EXPECT_FALSE(playing(rig.sound.FeatureMusic)) << c.label;
        music.StopDialLoop();
        music.EndRoundMusic();
        EXPECT_FALSE(playing(rig.sound.Dial)) << c.label;
        EXPECT_FALSE(playing(rig.sound.JackpotMusic)) << c.label;
        // The feature music comes back after the round only in free games, with feature music on
        // and the machine not closing.
        EXPECT_EQ(playing(rig.sound.FeatureMusic), c.featureAfter) << c.label;
    }
}

}  // namespace
}  // namespace tresmont
