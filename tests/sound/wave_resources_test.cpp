#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl_audio.h"
#include "sound/wave_list.h"
#include "sound/wave_resources.h"

namespace tresmont {
namespace {

TEST(CarriedWaves, EveryBuiltInEffectDecodesAndPlaysOnTheRealLayer) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlAudio audio;
    ASSERT_TRUE(audio.OpenDefaultOutput(44100));
    TWaveList waves(audio);
    waves.Load(ResourceWaveClips());
    for (std::string_view name : TWaveList::Names()) {
        ASSERT_TRUE(waves.Loaded(name)) << name << " error " << audio.LastErrorCode();
        EXPECT_TRUE(waves.Play(name)) << name << " error " << audio.LastErrorCode();
    }
    waves.SetFrequency("Congrats", 35800);
    EXPECT_TRUE(waves.Play("congrats")) << "pitched from the carried clip";
}

}  // namespace
}  // namespace tresmont
