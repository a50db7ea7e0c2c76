#pragma once
#include <string_view>

#include "features/feature_roles.h"
#include "records/common_data.h"

namespace tresmont {

// Connects the feature objects to the parts of the program around them: the player's
// options, and the sound once it exists (start-up creates the features before the
// sound). What later pieces of work add (armoured cars, the Vivu Zorod, the win
// history, the automatic gamble) keeps its do-nothing default until they land.
class FeatureLinks final : public LaterFeatureHooks, public FeatureSound {
public:
    const TCommonData* Common = nullptr;
    FeatureSound* Sound = nullptr;

    bool AutoplayOffAfterFeature() const override { return Common && Common->AutoplayOffAfterFeature; }

    void PlayWave(std::string_view name, int pauseMs) override {
        if (Sound) Sound->PlayWave(name, pauseMs);
    }
    void PlayEffectFile(std::string_view file) override {
        if (Sound) Sound->PlayEffectFile(file);
    }
    void StartFeatureMusic() override {
        if (Sound) Sound->StartFeatureMusic();
    }
    void StopFeatureMusic() override {
        if (Sound) Sound->StopFeatureMusic();
    }
    void StopMusic() override {
        if (Sound) Sound->StopMusic();
    }
};

}  // namespace tresmont
