#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace tresmont::testing {

// A fake audio layer that plays nothing and records every call, stream calls and wave
// plays in one log so tests can check what sounded and in which order.
class RecordingAudio final : public AudioLibrary, public WavePlayer {
public:
    struct Call {
        std::string op;          // "open", "create", "loop", "play", "stop", "rewind", "slide", "wave"
        StreamHandle handle = 0; // the stream, or the wave handle for "wave"
        std::string name;        // the file of the stream, or the clip's bytes for "wave"
        int a = 0;               // create: auto-free; loop: flag; slide: volume; wave: frequency; open: Hz
        int b = 0;               // slide: milliseconds
    };
    struct StreamState {
        std::string path;
        bool autoFree = false;
        bool loop = false;
        bool playing = false;
        bool atStart = true;     // rewound, or never played
        int volume = 100;
    };

    uint32_t version = kAudioInterfaceVersion;
    int errorCode = kAudioOk;
    // Files that CreateFileStream cannot open.
    std::set<std::string> missing;

    uint32_t Version() const override { return version; }
    int LastErrorCode() const override { return errorCode; }
    bool OpenDefaultOutput(int frequencyHz) override;
    StreamHandle CreateFileStream(const std::string& path, bool autoFree) override;
    bool SetLooping(StreamHandle stream, bool loop) override;
    bool Play(StreamHandle stream) override;
    bool Stop(StreamHandle stream) override;
    bool Rewind(StreamHandle stream) override;
    bool SlideVolume(StreamHandle stream, int volume, int milliseconds) override;
    WaveHandle LoadWave(const uint8_t* data, size_t size) override;
    bool PlayWave(WaveHandle wave, int frequencyHz) override;

    const std::vector<Call>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    const StreamState* State(StreamHandle h) const;
    // The files started by "play" calls, in order (the path as given to the layer).
    std::vector<std::string> PlayedFiles() const;
    // The clips played (by their bytes, which tests make the clip's name), in order.
    std::vector<std::string> PlayedWaves() const;
    // Both in one sequence: files as they are, clips as "wave:<name>".
    std::vector<std::string> Sounds() const;
    std::vector<Call> CallsOf(const std::string& op) const;

private:
    std::vector<Call> log_;
    std::map<StreamHandle, StreamState> streams_;
    std::map<WaveHandle, std::string> waves_;
    StreamHandle next_ = 1;
    WaveHandle nextWave_ = 1;
};

}  // namespace tresmont::testing
