/*
 * Checks the player's options in the machine state before each call to TSound or TWaveList, and
 * waits through the injected Pause after a wave. The win tune picks a sting or a random song by
 * the size of the win and remembers the song slot. The feature and jackpot methods stop the other
 * music before starting their own. HostPause builds a Pause that pumps the host until the time is
 * up.
 */
#include "sound/sound_controller.h"

namespace tresmont {

SoundController::SoundController(MachineState& machine, TSound& sound, TWaveList& waves,
                                 Rng& rng, Pause pause)
    : machine_(machine), sound_(sound), waves_(waves), rng_(rng), pause_(std::move(pause)) {}

void SoundController::PauseFor(int ms) {
    // A zero or negative time, or no Pause at all, means no wait.
    if (ms > 0 && pause_) pause_(ms);
}

void SoundController::PlaySoundByName(std::string_view name, int pauseMs) {
    PlaySoundByCheck(name, pauseMs, machine_.PlaySounds == 1);
}

void SoundController::PlaySoundByCheck(std::string_view name, int pauseMs, bool enabled) {
    // When disabled, neither the wave nor the pause happens.
    if (!enabled) return;
    waves_.Play(name);
    PauseFor(pauseMs);
}

void SoundController::PlaySoundPitch(std::string_view name, int pauseMs, int frequencyHz) {
    if (machine_.PlaySounds == 1) {
        // The frequency stays stored with the wave in TWaveList, so later plays of the same name
        // keep it.
        waves_.SetFrequency(name, frequencyHz);
        waves_.Play(name);
    }
    PauseFor(pauseMs);
}

void SoundController::PlayMusicNew() { PlayMusicNew(machine_.Win); }

void SoundController::PlayMusicNew(double win) {
    if (machine_.PlayWinMusic != 1 || machine_.FreeGamesActive) return;
    if (win <= 0) return;
    // Example: a win of 300 plays Sting2, 800 plays Sting1, and 2000 picks a song slot.
    if (win <= 500) {
        sound_.Restart(sound_.Sting2);
    } else if (win > 501 && win <= 1500) {
        sound_.Restart(sound_.Sting1);
    } else if (win > 1501) {
        // The slot is Random(4) plus 1, looked up through MusicSlot; only this branch updates
        // songSlot_.
        const int slot = rng_.Random(4) + 1;
        sound_.Restart(sound_.MusicSlot(slot));
        songSlot_ = slot;
    }
    // 500 < win <= 501 and 1500 < win <= 1501 start nothing.
}

void SoundController::StopMusicNew() { sound_.StopMusic(); }

void SoundController::StartFeatureMusic() {
    // Stopped and rewound even with feature music off, so a later start never resumes from an old
    // position.
    sound_.StopFeatureMusic();
    sound_.RewindFeatureMusic();
    if (machine_.PlayFeatureMusic == 1) sound_.ResumeFeatureMusic();
}

void SoundController::EndFeatureMusic() { sound_.StopFeatureMusic(); }

void SoundController::StartJackpotRoundMusic() {
    sound_.StopMusic();
    // FeatureMusic is stopped without a rewind, so the ResumeFeatureMusic in EndJackpotRoundMusic
    // continues it from where it paused.
    sound_.StopFeatureMusic();
    if (machine_.PlayFeatureMusic == 1) sound_.Restart(sound_.JackpotMusic);
}

void SoundController::StartDialLoop() {
    // Gated by the sounds option, not the feature music option; StopDialLoop stops the loop
    // regardless of either.
    if (machine_.PlaySounds == 1) sound_.Restart(sound_.Dial);
}

void SoundController::StopDialLoop() { sound_.Stop(sound_.Dial); }

void SoundController::EndJackpotRoundMusic() {
    sound_.StopMusic();
    sound_.Stop(sound_.JackpotMusic);
    if (machine_.PlayFeatureMusic == 1 && machine_.FreeGamesActive) sound_.ResumeFeatureMusic();
}

void SoundController::ShowMenuMusic() {
    sound_.StopMusic();
    if (machine_.PlayFeatureMusic == 1 && !machine_.FreeGamesActive)
        sound_.Restart(sound_.JackpotMusic);
}

void SoundController::PlayEffectFile(const std::string& file) {
    if (machine_.PlaySounds == 1) sound_.PlayFile(file);
}

void SoundController::PlayVoiceFile(const std::string& file) {
    if (machine_.PlayVoiceovers == 1) sound_.PlayFile(file);
}

SoundController::Pause HostPause(Host& host, const MachineState& machine) {
    // Captures host and machine by reference, so both must outlive the returned Pause.
    return [&host, &machine](int ms) {
        const int64_t start = host.Ticks();
        for (;;) {
            // Pumps before each check, so even a game that is shutting down gets one pump; the
            // Ticks difference is compared with ms directly.
            host.Pump();
            if (machine.ShuttingDown || machine.UltrafastMode != 0) return;
            if (host.Ticks() - start >= ms) return;
            host.WaitForRefresh();
        }
    };
}

}  // namespace tresmont
