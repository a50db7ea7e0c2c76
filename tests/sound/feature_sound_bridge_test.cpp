#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/feature_sound_bridge.h"
#include "tests/sound/sound_rig.h"

namespace tresmont {
namespace {

using testing::SoundRig;
using Strings = std::vector<std::string>;

// What a feature start, an extra-games award with its sound and a golden safe make
// heard, under the player's options.
Strings FeatureSounds(SoundRig& rig) {
    FeatureSoundBridge bridge(rig.controller);
    FeatureSound& sound = bridge;
    sound.PlayWave("Bell", 0);
    sound.StopFeatureMusic();
    sound.StopMusic();
    sound.StartFeatureMusic();
    sound.PlayEffectFile("whinny1.ogg");
    sound.PlayWave("SpinStart", 0);
    sound.PlayEffectFile("shortdial.ogg");
    sound.PlayEffectFile("vault.ogg");
    sound.PlayEffectFile("bonus2.ogg");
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
        EXPECT_EQ(music->playing, c.featureMusic == 1) << c.label;
    }
}

}  // namespace
}  // namespace tresmont
