#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/machine_state.h"
#include "sound/reel_sounds.h"
#include "sound/sound.h"
#include "sound/sound_controller.h"
#include "sound/wave_list.h"
#include "tests/sound/recording_audio.h"
#include "tests/support/scripted_rng.h"

namespace tresmont::testing {

// The sound objects as the game wires them, over the recording fake. Each clip's bytes
// are its own name, so the log shows which effect played. Pauses are recorded, not slept.
struct SoundRig {
    RecordingAudio audio;
    MachineState machine;
    ScriptedRng rng;
    std::vector<int> pauses;
    TSound sound{audio};
    TWaveList waves{audio};
    SoundController controller{machine, sound, waves, rng, [this](int ms) { pauses.push_back(ms); }};
    ReelSounds reels{machine, controller};

    SoundRig() {
        sound.Start(nullptr);
        waves.Load([](std::string_view name) -> std::optional<std::vector<uint8_t>> {
            return std::vector<uint8_t>(name.begin(), name.end());
        });
        audio.ClearLog();
    }
};

}  // namespace tresmont::testing
