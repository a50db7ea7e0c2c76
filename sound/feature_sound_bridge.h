#pragma once
#include <string>
#include <string_view>

#include "features/feature_roles.h"
#include "sound/sound_controller.h"

namespace tresmont {

// The features' sounds through the game controller's sound operations, each under the
// player's options. Header-only so the sound library itself stays free of the features.
class FeatureSoundBridge final : public FeatureSound {
public:
    explicit FeatureSoundBridge(SoundController& sound) : sound_(sound) {}
    void PlayWave(std::string_view name, int pauseMs) override { sound_.PlaySoundByName(name, pauseMs); }
    void PlayEffectFile(std::string_view file) override { sound_.PlayEffectFile(std::string(file)); }
    void StartFeatureMusic() override { sound_.StartFeatureMusic(); }
    void StopFeatureMusic() override { sound_.EndFeatureMusic(); }
    void StopMusic() override { sound_.StopMusicNew(); }

private:
    SoundController& sound_;
};

}  // namespace tresmont
