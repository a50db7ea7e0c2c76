#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace tresmont {

// A playing stream; 0 is "no stream" and every call on it does nothing.
using StreamHandle = uint32_t;
// A wave effect decoded from the clips carried in the program; 0 is "no clip".
using WaveHandle = uint32_t;

// Error codes of LastErrorCode(). They keep the numbering of the audio library the game
// was first written against, so a code a player reports reads the same either way.
enum AudioError : int {
    kAudioOk = 0,
    kAudioErrorMemory = 1,
    kAudioErrorFileOpen = 2,
    kAudioErrorDriver = 3,
    kAudioErrorHandle = 5,
    kAudioErrorInit = 8,
    kAudioErrorAlready = 14,
    kAudioErrorNoChannel = 18,
    kAudioErrorIllegalParam = 20,
    kAudioErrorFileFormat = 41,
    kAudioErrorUnknown = -1,
};

// Version words: the major number in the high word, the minor number in the low word.
constexpr uint32_t MakeAudioVersion(uint16_t major, uint16_t minor) {
    return (static_cast<uint32_t>(major) << 16) | minor;
}
// The interface version the game is built for; a layer that implements exactly the
// operations below reports it.
constexpr uint32_t kAudioInterfaceVersion = MakeAudioVersion(2, 2);

// The compressed-music player: whole Ogg Vorbis files as streams, many playing at once,
// each with its own position, loop flag and volume. Volumes are 0..100.
class AudioLibrary {
public:
    virtual ~AudioLibrary() = default;
    // BASS_GetVersion(): the interface version this layer implements.
    virtual uint32_t Version() const = 0;
    // BASS_ErrorGetCode(): the error of the last call, kAudioOk when it succeeded.
    virtual int LastErrorCode() const = 0;
    // BASS_Init(-1, frequency, 0, window, nullptr): open the default output device.
    virtual bool OpenDefaultOutput(int frequencyHz) = 0;
    // BASS_StreamCreateFile(FALSE, path, 0, 0, autoFree ? BASS_STREAM_AUTOFREE : 0); 0 on failure.
    virtual StreamHandle CreateFileStream(const std::string& path, bool autoFree) = 0;
    // BASS_ChannelSetFlags(stream, loop ? BASS_SAMPLE_LOOP : 0).
    virtual bool SetLooping(StreamHandle stream, bool loop) = 0;
    // BASS_ChannelPlay(stream, FALSE): play on from the current position.
    virtual bool Play(StreamHandle stream) = 0;
    // BASS_ChannelStop(stream): the position stays where playing stopped.
    virtual bool Stop(StreamHandle stream) = 0;
    // BASS_ChannelSetPosition(stream, 0): back to the start, playing on if it was playing.
    virtual bool Rewind(StreamHandle stream) = 0;
    // BASS_ChannelSlideAttributes(stream, -1, volume, -101, milliseconds).
    virtual bool SlideVolume(StreamHandle stream, int volume, int milliseconds) = 0;
};

// The player of the short wave effects carried inside the program (RIFF WAVE clips).
class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    // Decode a RIFF WAVE clip from memory; 0 when the bytes are not a playable clip.
    virtual WaveHandle LoadWave(const uint8_t* data, size_t size) = 0;
    // Play the clip once; frequencyHz 0 plays it as recorded, any other value plays it at
    // that sample rate (pitch and speed change together). Plays may overlap.
    virtual bool PlayWave(WaveHandle wave, int frequencyHz) = 0;
};

}  // namespace tresmont
