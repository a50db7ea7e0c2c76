#pragma once
#include <string_view>

#include "presentation/reel_animation.h"
#include "sound/reel_sounds.h"

namespace tresmont {

// Plugs the reel sounds into the reel animation's hooks: animator.SetSounds(&bridge).
// Header-only so the sound library itself stays free of the presentation.
class ReelSoundBridge final : public ReelSoundHooks {
public:
    explicit ReelSoundBridge(ReelSounds& sounds) : sounds_(sounds) {}
    void PlayWave(std::string_view name) override { sounds_.PlayReelWave(name); }
    void PlayFile(std::string_view fileName) override { sounds_.PlayReelFile(fileName); }

private:
    ReelSounds& sounds_;
};

}  // namespace tresmont
