#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/audio.h"

namespace tresmont {

// Passes every call on to the real audio layer and writes one line per call to a log
// file: what was opened, played, stopped, rewound, slid and which effect was played at
// which pitch, with the time in milliseconds. With it a session under a virtual display
// can be checked for the sounds it made, without anyone listening.
class LoggingAudio final : public AudioLibrary, public WavePlayer {
public:
    LoggingAudio(AudioLibrary& library, WavePlayer& waves, const std::string& logFile,
                 std::function<uint64_t()> clockMs);
    ~LoggingAudio() override;
    LoggingAudio(const LoggingAudio&) = delete;
    LoggingAudio& operator=(const LoggingAudio&) = delete;

    bool Open() const { return file_ != nullptr; }
    // The name of the effect whose bytes come next, so the log can call it by name.
    void NextWaveName(std::string name) { nextWave_ = std::move(name); }

    uint32_t Version() const override { return library_.Version(); }
    int LastErrorCode() const override { return library_.LastErrorCode(); }
    bool OpenDefaultOutput(int frequencyHz) override;
    StreamHandle CreateFileStream(const std::string& path, bool autoFree) override;
    bool SetLooping(StreamHandle stream, bool loop) override { return library_.SetLooping(stream, loop); }
    bool Play(StreamHandle stream) override;
    bool Stop(StreamHandle stream) override;
    bool Rewind(StreamHandle stream) override;
    bool SlideVolume(StreamHandle stream, int volume, int milliseconds) override;
    WaveHandle LoadWave(const uint8_t* data, size_t size) override;
    bool PlayWave(WaveHandle wave, int frequencyHz) override;

private:
    void Line(const std::string& text);
    std::string NameOf(StreamHandle stream) const;

    AudioLibrary& library_;
    WavePlayer& waves_;
    std::FILE* file_ = nullptr;
    std::function<uint64_t()> clock_;
    std::map<StreamHandle, std::string> streams_;
    std::set<StreamHandle> playing_;
    std::map<WaveHandle, std::string> waveNames_;
    std::string nextWave_;
};

}  // namespace tresmont
