#pragma once
#include "engine/cycle_hooks.h"
#include "sound/reel_sounds.h"
#include "sound/sound.h"
#include "sound/sound_controller.h"

namespace tresmont {

// The game cycle's sound role: the music stops, the win tune and the reel sounds'
// start of a spin.
class CycleSoundBridge final : public CycleSound {
public:
    CycleSoundBridge(TSound& sound, SoundController& controller, ReelSounds& reels)
        : sound_(sound), controller_(controller), reels_(reels) {}
    void SpinStarted() override { reels_.SpinStarted(); }
    void StopFeatureMusic() override { sound_.StopFeatureMusic(); }
    void StopMusic() override { controller_.StopMusicNew(); }
    void PlayMusicNew(double win) override { controller_.PlayMusicNew(win); }

private:
    TSound& sound_;
    SoundController& controller_;
    ReelSounds& reels_;
};

}  // namespace tresmont
