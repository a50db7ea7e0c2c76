#pragma once
#include "platform/audio.h"

namespace tresmont {

// The audio layer of a game without sound (tests, headless runs): every stream is 0, so
// every sound call does nothing, and it reports the version the game was built for.
class NullAudio final : public AudioLibrary, public WavePlayer {
public:
    uint32_t Version() const override { return kAudioInterfaceVersion; }
    int LastErrorCode() const override { return 0; }
    bool OpenDefaultOutput(int) override { return false; }
    StreamHandle CreateFileStream(const std::string&, bool) override { return 0; }
    bool SetLooping(StreamHandle, bool) override { return false; }
    bool Play(StreamHandle) override { return false; }
    bool Stop(StreamHandle) override { return false; }
    bool Rewind(StreamHandle) override { return false; }
    bool SlideVolume(StreamHandle, int, int) override { return false; }
    WaveHandle LoadWave(const uint8_t*, size_t) override { return 0; }
    bool PlayWave(WaveHandle, int) override { return false; }
};

}  // namespace tresmont
