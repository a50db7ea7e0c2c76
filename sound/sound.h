#pragma once
#include <functional>
#include <string>

#include "platform/audio.h"

namespace tresmont {

// The music, sting, feature and voice player. It owns the 14 streams that are created
// once at start-up and reused, and plays the one-shot files that free themselves.
// A stream whose file could not be opened stays 0 and every call on it does nothing.
class TSound {
public:
    using FatalError = std::function<void(const std::string& message)>;

    static constexpr uint32_t kRequiredVersion = MakeAudioVersion(2, 2);
    static constexpr int kOutputFrequency = 44100;

    // folder: where the music files and the "voice" folder are; empty means the current
    // directory, which is where the game runs.
    explicit TSound(AudioLibrary& library, std::string folder = {});
    TSound(const TSound&) = delete;
    TSound& operator=(const TSound&) = delete;

    // Start-up: checks the library version, opens the output and creates the streams.
    // A wrong version is fatal: the message goes to fatal (which shows it and ends the
    // program) and nothing else is touched; the result is then false.
    bool Start(const FatalError& fatal);
    static std::string VersionMessage(int errorCode);

    // One-shot play of an Ogg file (relative to the folder) from its start; several may
    // overlap. Backslashes in the path are folder separators.
    void PlayFile(const std::string& path);
    // Position 0, then play.
    void Restart(StreamHandle stream);
    void Stop(StreamHandle stream);
    // Stops music slots 1-8 and rewinds them, and stops JackpotMusic where it stands.
    void StopMusic();
    void ResumeFeatureMusic();
    void RewindFeatureMusic();
    void StopFeatureMusic();
    // Closing: every stream falls silent. The streams stay valid, so anything that still
    // holds this object while the program unwinds can call it safely.
    void StopAll();

    // Music slots 1..8: Song1..Song4, JLoop, Song6, Sting1, Sting2; 0 outside.
    StreamHandle MusicSlot(int slot) const;
    std::string PathOf(const std::string& file) const;
    bool Started() const { return started_; }

    StreamHandle Song1 = 0;
    StreamHandle Song2 = 0;
    StreamHandle Song3 = 0;
    StreamHandle Song4 = 0;
    StreamHandle JLoop = 0;
    StreamHandle Song6 = 0;
    StreamHandle Sting1 = 0;
    StreamHandle Sting2 = 0;
    StreamHandle JTune = 0;
    StreamHandle Arpeggio = 0;
    StreamHandle JackpotMusic = 0;
    StreamHandle FeatureMusic = 0;
    StreamHandle JChime = 0;
    StreamHandle Dial = 0;

private:
    StreamHandle Open(const char* file, bool loop, int volume, int slideMs);

    AudioLibrary& library_;
    std::string folder_;
    bool started_ = false;
};

}  // namespace tresmont
