#pragma once
// The double-up's sounds through the game controller's effect operations: waves under
// the sounds option, the number call-out under the voice-overs option.
#include <string>

#include "gamble/gamble_hooks.h"
#include "sound/sound_controller.h"

namespace tresmont {

class ControllerGambleSounds final : public GambleSounds {
public:
    explicit ControllerGambleSounds(SoundController& controller) : c_(controller) {}
    void PlayWave(const std::string& name) override { c_.PlaySoundByName(name, 0); }
    void PlayWavePitch(const std::string& name, int hz) override { c_.PlaySoundPitch(name, 0, hz); }
    void PlayVoice(const std::string& file) override { c_.PlayVoiceFile(file); }
    void StopMusic() override { c_.StopMusicNew(); }

private:
    SoundController& c_;
};

}  // namespace tresmont
