#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;

namespace tresmont {

// The audio layer over SDL2_mixer. Every stream is decoded whole into memory and plays
// on a channel of its own, so the feature music, the dial loop and any number of
// one-shots mix together. The mixer thread only counts played bytes and applies the
// volume slides; everything else runs on the caller's thread.
//
// Without an audio device (or with SDL's dummy driver refusing) the output stays closed,
// every stream creation fails with kAudioErrorInit and the game is silent.
class SdlAudio final : public AudioLibrary, public WavePlayer {
public:
    // clockMs: milliseconds for the volume slides; SDL's tick count unless given. It is
    // read from the mixer thread as well, so it must be thread-safe.
    explicit SdlAudio(std::function<uint64_t()> clockMs = nullptr);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    uint32_t Version() const override;
    int LastErrorCode() const override { return error_; }
    bool OpenDefaultOutput(int frequencyHz) override;
    StreamHandle CreateFileStream(const std::string& path, bool autoFree) override;
    bool SetLooping(StreamHandle stream, bool loop) override;
    bool Play(StreamHandle stream) override;
    bool Stop(StreamHandle stream) override;
    bool Rewind(StreamHandle stream) override;
    bool SlideVolume(StreamHandle stream, int volume, int milliseconds) override;

    WaveHandle LoadWave(const uint8_t* data, size_t size) override;
    bool PlayWave(WaveHandle wave, int frequencyHz) override;

    // Inspection, for diagnostics and tests.
    bool IsOpen() const { return open_; }
    bool IsPlaying(StreamHandle stream);
    bool StreamExists(StreamHandle stream);    // auto-free streams vanish once done
    int64_t PositionBytes(StreamHandle stream);
    int64_t LengthBytes(StreamHandle stream);
    int CurrentVolume(StreamHandle stream) const;   // 0..100, following any slide
    int WavePlaysInProgress();
    int CachedPitchVariants(WaveHandle wave) const;

private:
    struct Stream;
    struct Wave;
    struct Pitched;
    enum class Use { Free, Stream, Wave };
    struct Channel {
        Use use = Use::Free;
    };

    bool Fail(int code) {
        error_ = code;
        return false;
    }
    bool Ok() {
        error_ = kAudioOk;
        return true;
    }
    Stream* Find(StreamHandle handle);
    void Reap();
    int AcquireChannel();
    void SyncPosition(Stream& s);
    void Halt(Stream& s);
    bool StartAt(Stream& s);
    void Destroy(StreamHandle handle);

    std::function<uint64_t()> clock_;
    bool open_ = false;
    bool sdlStarted_ = false;
    int error_ = kAudioOk;
    int frameBytes_ = 4;
    uint16_t format_ = 0;
    int outputChannels_ = 2;
    std::vector<Channel> channels_;
    StreamHandle nextStream_ = 1;
    WaveHandle nextWave_ = 1;
    std::map<StreamHandle, std::unique_ptr<Stream>> streams_;
    std::map<WaveHandle, std::unique_ptr<Wave>> waves_;
    // Decoded one-shot files by path: the scatter landings and voice lines play over and
    // over, and decoding them again on every reel stop would cost frames.
    std::map<std::string, std::shared_ptr<Mix_Chunk>> oneShotCache_;
    size_t oneShotCacheBytes_ = 0;
};

// The sample rate in a RIFF WAVE header, or 0 when the bytes are not a WAVE clip.
int WaveClipSampleRate(const uint8_t* data, size_t size);

// Resamples interleaved signed 16-bit frames by linear interpolation so that playing the
// result at the same output rate sounds like the source played at ratio x its rate.
std::vector<int16_t> ResampleS16(const int16_t* samples, size_t frames, int channels,
                                 double ratio);

}  // namespace tresmont
