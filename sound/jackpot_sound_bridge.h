#pragma once
#include "features/jackpot_round.h"
#include "sound/sound_controller.h"

namespace tresmont {

// The jackpot round's music through the game controller's sound operations, under the
// player's options; a closing game starts nothing new. Header-only so the sound library
// stays free of the features.
class JackpotSoundBridge final : public JackpotSound {
public:
    explicit JackpotSoundBridge(SoundController& sound) : sound_(sound) {}
    void StartRoundMusic() override {
        if (!Closing()) sound_.StartJackpotRoundMusic();
    }
    void StartDialLoop() override {
        if (!Closing()) sound_.StartDialLoop();
    }
    void StopDialLoop() override { sound_.StopDialLoop(); }
    void EndRoundMusic() override {
        if (Closing()) sound_.StopDialLoop();
        else sound_.EndJackpotRoundMusic();
    }

private:
    bool Closing() { return sound_.Machine().ShuttingDown; }
    SoundController& sound_;
};

}  // namespace tresmont
