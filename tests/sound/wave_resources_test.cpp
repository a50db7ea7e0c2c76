/*
 * Checks every wave effect the program's resources carry by decoding and playing it on the real
 * SDL layer with a dummy driver; it skips when no effect is carried.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl_audio.h"
#include "sound/wave_list.h"
#include "sound/wave_resources.h"

namespace tresmont {
namespace {

TEST(CarriedWaves, EveryBuiltInEffectDecodesAndPlaysOnTheRealLayer) {
    // The last argument 0 keeps any driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlAudio audio;
    ASSERT_TRUE(audio.OpenDefaultOutput(44100));
    const TWaveList::ClipSource clips = ResourceWaveClips();
    int carried = 0;
    // Counts the names the resources can supply; one clip is enough to require all of them below.
    for (std::string_view name : TWaveList::Names()) carried += clips(name) ? 1 : 0;
    if (carried == 0)
        GTEST_SKIP() << "the program's resources carry no wave effects yet; generate the assets first";
    TWaveList waves(audio);
    waves.Load(clips);
    for (std::string_view name : TWaveList::Names()) {
        ASSERT_TRUE(clips(name)) << name << " is not carried";
        ASSERT_TRUE(waves.Loaded(name)) << name << " error " << audio.LastErrorCode();
        EXPECT_TRUE(waves.Play(name)) << name << " error " << audio.LastErrorCode();
    }
    // After a frequency change, the test expects a play by the lower-case name to still succeed.
    waves.SetFrequency("Congrats", 35800);
    EXPECT_TRUE(waves.Play("congrats")) << "pitched from the carried clip";
}

}  // namespace
}  // namespace tresmont
