#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/machine_state.h"
#include "engine/rng.h"
#include "platform/host.h"
#include "sound/sound.h"
#include "sound/wave_list.h"

namespace tresmont {

// The game controller's sound operations: the wave effects by name, the win tune, the
// music stops and the music of the feature screens, each under the player's options.
class SoundController {
public:
    // Pauses the game for the given milliseconds (the game cycle's Wait).
    using Pause = std::function<void(int milliseconds)>;

    SoundController(MachineState& machine, TSound& sound, TWaveList& waves, Rng& rng, Pause pause);

    // With sounds on: the wave, then the pause if above 0. With sounds off: neither.
    void PlaySoundByName(std::string_view name, int pauseMs);
    // The same, gated by the given flag instead of the sounds option.
    void PlaySoundByCheck(std::string_view name, int pauseMs, bool enabled);
    // With sounds on: the wave at the given playback frequency. The pause happens either way.
    void PlaySoundPitch(std::string_view name, int pauseMs, int frequencyHz);

    // The win tune for Win; safe to call after every game: it does nothing without a
    // win, with win music off or during free games.
    void PlayMusicNew();
    // The same for a given win (the game cycle hands over the win it just evaluated).
    void PlayMusicNew(double win);
    // Stops the win tunes, the stings and the menu/jackpot music.
    void StopMusicNew();
    // The song slot (1..4) the last long win started; 0 before any.
    int SongSlot() const { return songSlot_; }

    // Feature music: at a feature's start and end.
    void StartFeatureMusic();
    void EndFeatureMusic();
    // The jackpot round: its music on entry (and the dial loop while the dials turn),
    // and on leaving, the feature music back if free games go on.
    void StartJackpotRoundMusic();
    void StartDialLoop();
    void StopDialLoop();
    void EndJackpotRoundMusic();
    // The main menu screen: its music unless free games run.
    void ShowMenuMusic();

    // One-shot files under their options: feature and gamble sounds (sounds option),
    // spoken lines and the submission replies (voice-overs option).
    void PlayEffectFile(const std::string& file);
    void PlayVoiceFile(const std::string& file);

    MachineState& Machine() { return machine_; }
    TSound& Sound() { return sound_; }
    TWaveList& Waves() { return waves_; }

private:
    void PauseFor(int ms);

    MachineState& machine_;
    TSound& sound_;
    TWaveList& waves_;
    Rng& rng_;
    Pause pause_;
    int songSlot_ = 0;
};

// The game's blocking wait over the host, for a composition without the game cycle's
// own Wait: pumps until the time has passed, ends early on shutdown and returns after
// one pump in ultrafast mode.
SoundController::Pause HostPause(Host& host, const MachineState& machine);

}  // namespace tresmont
