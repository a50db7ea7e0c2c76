/*
 * Implements the audio interface on SDL_mixer. Each stream is a decoded chunk bound to its own
 * mixer channel, and each wave effect plays on any free channel, optionally resampled to another
 * pitch. A per-stream Tap, registered as a mixer effect, counts the bytes mixed and applies the
 * volume slide on the mixer thread. The game thread derives the play position from that count and
 * the offset the play began at. Most calls first Reap finished waves and finished auto-free
 * streams, then sync the stream's position before acting on it.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>

namespace tresmont {

namespace {

constexpr int kInitialChannels = 64;
constexpr int kChannelGrowth = 32;
// Decoded one-shot files are cached up to 64 MB in total; past that a file is still decoded and
// played but not kept.
constexpr size_t kOneShotCacheLimit = 64u << 20;   // decoded bytes kept for one-shot files
// Pitch requests outside 100 to 200000 Hz are rejected; 0 means the clip's own rate.
constexpr int kLowestWaveFrequency = 100;
constexpr int kHighestWaveFrequency = 200000;

struct ChunkFree {
    void operator()(Mix_Chunk* c) const {
        if (c) Mix_FreeChunk(c);
    }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

uint32_t ReadLE32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

namespace sdl_audio_detail {

// The part of a stream the mixer thread touches: the count of bytes it has mixed (the
// play position) and the volume slide it applies to the samples.
struct Tap {
    // Written by the mixer thread and read by the game thread, hence atomic.
    std::atomic<int64_t> played{0};
    const std::function<uint64_t()>* clock = nullptr;
    uint16_t format = AUDIO_S16SYS;
    int channels = 2;

    // SlideVolume sets the slide fields on the game thread, and VolumeAt reads them on both
    // threads, so they share this lock.
    mutable std::mutex slideLock;
    double from = 100;
    double to = 100;
    uint64_t start = 0;
    uint64_t duration = 0;

    // Gain at the end of the previous piece; -1 means none yet, so the first piece takes the
    // current gain flat.
    double lastGain = -1;   // mixer thread only while registered

    // Linear slide in percent: from 100 to 0, starting at 1000 and lasting 500 ms, gives 50 at
    // time 1250; a zero duration jumps straight to the target.
    double VolumeAt(uint64_t now) const {
        std::lock_guard<std::mutex> guard(slideLock);
        if (duration == 0 || now >= start + duration) return to;
        if (now <= start) return from;
        return from + (to - from) * static_cast<double>(now - start) / static_cast<double>(duration);
    }
};

}  // namespace sdl_audio_detail

namespace {

using sdl_audio_detail::Tap;

template <typename Sample, typename Scale>
void Ramp(void* data, int len, int channels, double g0, double g1, Scale scale) {
    auto* s = static_cast<Sample*>(data);
    const size_t samples = static_cast<size_t>(len) / sizeof(Sample);
    const size_t frames = samples / static_cast<size_t>(std::max(channels, 1));
    if (frames == 0) return;
    for (size_t f = 0; f < frames; ++f) {
        // Gain moves linearly across the piece and reaches g1 on its last frame, so it never jumps
        // between pieces: g0 1, g1 0.5 over 4 frames gives 0.875, 0.75, 0.625, 0.5.
        const double g = g0 + (g1 - g0) * static_cast<double>(f + 1) / static_cast<double>(frames);
        for (int c = 0; c < channels; ++c) {
            Sample& v = s[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            v = scale(v, g);
        }
    }
}

// Runs on the mixer thread for every piece of a stream's samples it mixes.
void TapEffect(int, void* stream, int len, void* udata) {
    auto* tap = static_cast<Tap*>(udata);
    // Counts the bytes handed to the mixer, before any scaling; SyncPosition turns this count into
    // a position.
    tap->played.fetch_add(len, std::memory_order_relaxed);
    const double g1 = tap->VolumeAt((*tap->clock)()) / 100.0;
    const double g0 = tap->lastGain < 0 ? g1 : tap->lastGain;
    tap->lastGain = g1;
    // At steady full volume the samples pass untouched.
    if (g0 == 1.0 && g1 == 1.0) return;
    // Only 16-bit and float output are scaled; any other format plays unscaled.
    if (tap->format == AUDIO_S16SYS) {
        Ramp<int16_t>(stream, len, tap->channels, g0, g1, [](int16_t v, double g) {
            return static_cast<int16_t>(std::lround(static_cast<double>(v) * g));
        });
    } else if (tap->format == AUDIO_F32SYS) {
        Ramp<float>(stream, len, tap->channels, g0, g1,
                    [](float v, double g) { return static_cast<float>(v * g); });
    }
}

}  // namespace

struct SdlAudio::Stream {
    std::shared_ptr<Mix_Chunk> pcm;   // decoded samples, shared by overlapping one-shots
    int channel = -1;
    bool loop = false;
    bool autoFree = false;
    bool playing = false;       // started and neither stopped nor run out (as last seen)
    bool everPlayed = false;
    int64_t position = 0;       // bytes, valid while not playing
    int64_t startedAt = 0;      // position the current play began at
    ChunkPtr view;              // a window onto pcm when playing from the middle
    std::vector<uint8_t> rotated;   // a loop that resumes mid-way: the tail, then the head
    Tap tap;

    // Length of the whole decoded file in bytes, 0 when nothing is loaded.
    int64_t Length() const { return pcm ? static_cast<int64_t>(pcm->alen) : 0; }
};

// A resampled copy of a wave for one pitch; the chunk points into samples without copying them, so
// the two must live together.
struct SdlAudio::Pitched {
    std::vector<int16_t> samples;
    ChunkPtr chunk;
};

struct SdlAudio::Wave {
    ChunkPtr pcm;
    int rate = 0;
    // Pitch variants keyed by frequency, each built on first use and kept.
    std::map<int, Pitched> pitched;
};

SdlAudio::SdlAudio(std::function<uint64_t()> clockMs) : clock_(std::move(clockMs)) {
    // Without a clock the SDL tick count is used; slide times and every Tap read this same clock.
    if (!clock_) clock_ = [] { return static_cast<uint64_t>(SDL_GetTicks64()); };
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Every channel is halted before streams and chunks are freed, so the mixer never reads a
        // freed chunk or a Tap that is gone.
        Mix_HaltChannel(-1);
        streams_.clear();
        waves_.clear();
        oneShotCache_.clear();
        Mix_CloseAudio();
    }
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

uint32_t SdlAudio::Version() const { return kAudioInterfaceVersion; }

bool SdlAudio::OpenDefaultOutput(int frequencyHz) {
    if (open_) return Fail(kAudioErrorAlready);
    if (frequencyHz <= 0) return Fail(kAudioErrorIllegalParam);
    if (!sdlStarted_) {
        // SDL would otherwise take SIGINT and SIGTERM for an event queue nobody reads, and
        // a logout or kill would be swallowed; the program handles them itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail(kAudioErrorDriver);
        sdlStarted_ = true;
    }
    // Asks for 16-bit stereo, but the actual spec may differ, so format and channel count are read
    // back for frame sizes and scaling.
    if (Mix_OpenAudio(frequencyHz, AUDIO_S16SYS, 2, 1024) != 0) return Fail(kAudioErrorDriver);
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    format_ = format;
    outputChannels_ = std::max(channels, 1);
    // Bytes per frame, e.g. 16/8 * 2 = 4 for 16-bit stereo; positions are kept as multiples of
    // this.
    frameBytes_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * outputChannels_);
    channels_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), Channel{});
    open_ = true;
    return Ok();
}

SdlAudio::Stream* SdlAudio::Find(StreamHandle handle) {
    auto it = streams_.find(handle);
    return it == streams_.end() ? nullptr : it->second.get();
}

// A channel is reused only when it is both marked free and silent in the mixer; otherwise 32 more
// are allocated and the first new one is returned, or -1 when the mixer will not grow.
int SdlAudio::AcquireChannel() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].use == Use::Free && !Mix_Playing(static_cast<int>(i)))
            return static_cast<int>(i);
    }
    const int before = static_cast<int>(channels_.size());
    const int now = Mix_AllocateChannels(before + kChannelGrowth);
    if (now <= before) return -1;
    channels_.resize(static_cast<size_t>(now));
    return before;
}

void SdlAudio::SyncPosition(Stream& s) {
    if (!s.playing) return;
    const int64_t len = s.Length();
    const int64_t counted = s.tap.played.load(std::memory_order_relaxed);
    const bool sounding = Mix_Playing(s.channel) != 0;
    // The position is the start offset plus the bytes mixed since: started at 4000 with 10000
    // counted in a 12000-byte loop gives 2000; a one-shot is capped at its length.
    int64_t pos = s.startedAt + counted;
    if (s.loop && len > 0)
        pos %= len;
    else
        pos = std::min(pos, len);
    // A one-shot channel that fell silent has played to its end, so its position is the full
    // length whatever the count says.
    if (!sounding && !s.loop) pos = len;
    // Rounded down to a whole frame, so a later restart begins on a sample boundary.
    s.position = pos - pos % frameBytes_;
    if (!sounding) {
        s.playing = false;
        s.view.reset();
        s.rotated.clear();
    }
}

void SdlAudio::Halt(Stream& s) {
    Mix_HaltChannel(s.channel);
    s.playing = false;
    s.view.reset();
    s.rotated.clear();
}

bool SdlAudio::StartAt(Stream& s) {
    const int64_t len = s.Length();
    int64_t pos = std::clamp<int64_t>(s.position, 0, len);
    pos -= pos % frameBytes_;
    if (len == 0 || (!s.loop && pos >= len)) {
        // Nothing left to play: it ends the moment it starts.
        s.everPlayed = true;
        return Ok();
    }
    Mix_Chunk* chunk = s.pcm.get();
    if (pos > 0) {
        // The mixer repeats a whole chunk, so a loop resuming mid-way plays a rotated copy: with
        // length 12000 and position 4000 it holds bytes 4000 to 11999, then 0 to 3999.
        if (s.loop) {
            s.rotated.resize(static_cast<size_t>(len));
            std::memcpy(s.rotated.data(), s.pcm->abuf + pos, static_cast<size_t>(len - pos));
            std::memcpy(s.rotated.data() + (len - pos), s.pcm->abuf, static_cast<size_t>(pos));
            s.view.reset(Mix_QuickLoad_RAW(s.rotated.data(), static_cast<Uint32>(len)));
        } else {
            // A one-shot plays a window over the decoded bytes from pos to the end, without
            // copying.
            s.view.reset(Mix_QuickLoad_RAW(s.pcm->abuf + pos, static_cast<Uint32>(len - pos)));
        }
        if (!s.view) return Fail(kAudioErrorMemory);
        chunk = s.view.get();
    }
    // The count restarts at 0 and startedAt holds the offset, so SyncPosition can add them.
    s.tap.played.store(0, std::memory_order_relaxed);
    s.tap.lastGain = -1;
    s.startedAt = pos;
    // Effects from an earlier play are removed first, so the channel carries exactly one Tap.
    Mix_UnregisterAllEffects(s.channel);
    if (Mix_RegisterEffect(s.channel, TapEffect, nullptr, &s.tap) == 0 ||
        Mix_PlayChannel(s.channel, chunk, s.loop ? -1 : 0) < 0) {
        s.view.reset();
        s.rotated.clear();
        return Fail(kAudioErrorUnknown);
    }
    s.playing = true;
    s.everPlayed = true;
    return Ok();
}

void SdlAudio::Destroy(StreamHandle handle) {
    auto it = streams_.find(handle);
    if (it == streams_.end()) return;
    Halt(*it->second);
    // Marked free after the halt; AcquireChannel still checks the mixer before reusing it.
    channels_[static_cast<size_t>(it->second->channel)].use = Use::Free;
    streams_.erase(it);
}

void SdlAudio::Reap() {
    if (!open_) return;
    // Silent wave channels become free. Auto-free streams are destroyed only after they have
    // played and stopped, so a fresh one-shot survives until its Play.
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].use == Use::Wave && !Mix_Playing(static_cast<int>(i)))
            channels_[i].use = Use::Free;
    }
    std::vector<StreamHandle> done;
    for (auto& [handle, s] : streams_) {
        if (!s->autoFree || !s->everPlayed) continue;
        SyncPosition(*s);
        if (!s->playing) done.push_back(handle);
    }
    // Handles are collected first and destroyed afterwards, because Destroy erases from the map
    // being walked.
    for (StreamHandle h : done) Destroy(h);
}

StreamHandle SdlAudio::CreateFileStream(const std::string& path, bool autoFree) {
    if (!open_) {
        Fail(kAudioErrorInit);
        return 0;
    }
    Reap();
    std::shared_ptr<Mix_Chunk> pcm;
    // Only auto-free one-shots share cached decoded chunks; other streams decode their own copy.
    if (autoFree) {
        auto hit = oneShotCache_.find(path);
        if (hit != oneShotCache_.end()) pcm = hit->second;
    }
    if (!pcm) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (!rw) {
            Fail(kAudioErrorFileOpen);
            return 0;
        }
        Mix_Chunk* decoded = Mix_LoadWAV_RW(rw, 1);
        if (!decoded) {
            Fail(kAudioErrorFileFormat);
            return 0;
        }
        pcm = std::shared_ptr<Mix_Chunk>(decoded, ChunkFree{});
        // The cache holds a shared owner, so a cached chunk outlives every stream using it.
        if (autoFree && oneShotCacheBytes_ + decoded->alen <= kOneShotCacheLimit) {
            oneShotCache_[path] = pcm;
            oneShotCacheBytes_ += decoded->alen;
        }
    }
    const int channel = AcquireChannel();
    if (channel < 0) {
        Fail(kAudioErrorNoChannel);
        return 0;
    }
    channels_[static_cast<size_t>(channel)].use = Use::Stream;
    auto s = std::make_unique<Stream>();
    s->pcm = std::move(pcm);
    s->channel = channel;
    s->autoFree = autoFree;
    s->tap.clock = &clock_;
    s->tap.format = format_;
    s->tap.channels = outputChannels_;
    const StreamHandle handle = nextStream_++;
    streams_[handle] = std::move(s);
    Ok();
    return handle;
}

bool SdlAudio::SetLooping(StreamHandle stream, bool loop) {
    Reap();
    Stream* s = Find(stream);
    if (!s) return Fail(kAudioErrorHandle);
    if (s->loop == loop) return Ok();
    SyncPosition(*s);
    if (!s->playing) {
        s->loop = loop;
        return Ok();
    }
    // The mixer fixes the repeat count when a chunk starts, so carry on from here anew.
    Halt(*s);
    s->loop = loop;
    return StartAt(*s);
}

bool SdlAudio::Play(StreamHandle stream) {
    Reap();
    Stream* s = Find(stream);
    if (!s) return Fail(kAudioErrorHandle);
    SyncPosition(*s);
    // Play on a playing stream does nothing; on a stopped one it resumes from the synced position.
    if (s->playing) return Ok();
    return StartAt(*s);
}

bool SdlAudio::Stop(StreamHandle stream) {
    Reap();
    Stream* s = Find(stream);
    if (!s) return Fail(kAudioErrorHandle);
    SyncPosition(*s);
    Halt(*s);
    // Stopping an auto-free stream releases it, so its handle is invalid afterwards.
    if (s->autoFree) Destroy(stream);
    return Ok();
}

bool SdlAudio::Rewind(StreamHandle stream) {
    Reap();
    Stream* s = Find(stream);
    if (!s) return Fail(kAudioErrorHandle);
    SyncPosition(*s);
    const bool wasPlaying = s->playing;
    Halt(*s);
    s->position = 0;
    // Rewind keeps the play state: a playing stream restarts from 0, a stopped one only moves to
    // 0.
    if (wasPlaying) return StartAt(*s);
    return Ok();
}

bool SdlAudio::SlideVolume(StreamHandle stream, int volume, int milliseconds) {
    Reap();
    Stream* s = Find(stream);
    if (!s) return Fail(kAudioErrorHandle);
    if (volume < 0 || volume > 100) return Fail(kAudioErrorIllegalParam);
    const uint64_t now = clock_();
    // The new slide starts from the volume reached so far, so an interrupted slide carries on
    // without a jump; the lock is taken after this because VolumeAt takes it too.
    const double current = s->tap.VolumeAt(now);
    std::lock_guard<std::mutex> guard(s->tap.slideLock);
    s->tap.from = current;
    s->tap.to = volume;
    s->tap.start = now;
    s->tap.duration = static_cast<uint64_t>(std::max(milliseconds, 0));
    return Ok();
}

WaveHandle SdlAudio::LoadWave(const uint8_t* data, size_t size) {
    if (!open_) {
        Fail(kAudioErrorInit);
        return 0;
    }
    // The clip's rate comes from its RIFF header; PlayWave needs it to compute the pitch ratio.
    const int rate = WaveClipSampleRate(data, size);
    // The size limit keeps the length within the int that SDL_RWFromConstMem takes.
    if (rate <= 0 || size > static_cast<size_t>(INT32_MAX)) {
        Fail(kAudioErrorFileFormat);
        return 0;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    Mix_Chunk* decoded = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!decoded) {
        Fail(kAudioErrorFileFormat);
        return 0;
    }
    auto w = std::make_unique<Wave>();
    w->pcm.reset(decoded);
    w->rate = rate;
    const WaveHandle handle = nextWave_++;
    waves_[handle] = std::move(w);
    Ok();
    return handle;
}

bool SdlAudio::PlayWave(WaveHandle wave, int frequencyHz) {
    Reap();
    auto it = waves_.find(wave);
    if (it == waves_.end()) return Fail(kAudioErrorHandle);
    if (frequencyHz != 0 &&
        (frequencyHz < kLowestWaveFrequency || frequencyHz > kHighestWaveFrequency))
        return Fail(kAudioErrorIllegalParam);
    Wave& w = *it->second;
    Mix_Chunk* chunk = w.pcm.get();
    // Resampling happens only on 16-bit output and only when the pitch differs from the clip's
    // rate; otherwise the decoded chunk plays as it is.
    if (frequencyHz != 0 && frequencyHz != w.rate && format_ == AUDIO_S16SYS) {
        auto p = w.pitched.find(frequencyHz);
        if (p == w.pitched.end()) {
            Pitched variant;
            const size_t frames = w.pcm->alen / static_cast<size_t>(frameBytes_);
            // Ratio is the requested rate over the clip's: a 22050 Hz clip asked for at 44100 Hz
            // gives ratio 2 and half the frames, so it plays an octave higher.
            variant.samples = ResampleS16(reinterpret_cast<const int16_t*>(w.pcm->abuf), frames,
                                          outputChannels_,
                                          static_cast<double>(frequencyHz) / w.rate);
            if (variant.samples.empty()) return Fail(kAudioErrorIllegalParam);
            variant.chunk.reset(Mix_QuickLoad_RAW(
                reinterpret_cast<Uint8*>(variant.samples.data()),
                static_cast<Uint32>(variant.samples.size() * sizeof(int16_t))));
            if (!variant.chunk) return Fail(kAudioErrorMemory);
            p = w.pitched.emplace(frequencyHz, std::move(variant)).first;
        }
        chunk = p->second.chunk.get();
    }
    const int channel = AcquireChannel();
    if (channel < 0) return Fail(kAudioErrorNoChannel);
    // Effects left by an earlier user of the channel are removed, so no stream's Tap counts or
    // scales this effect.
    Mix_UnregisterAllEffects(channel);
    if (Mix_PlayChannel(channel, chunk, 0) < 0) return Fail(kAudioErrorUnknown);
    channels_[static_cast<size_t>(channel)].use = Use::Wave;
    return Ok();
}

bool SdlAudio::IsPlaying(StreamHandle stream) {
    Stream* s = Find(stream);
    if (!s) return false;
    SyncPosition(*s);
    return s->playing;
}

bool SdlAudio::StreamExists(StreamHandle stream) {
    Reap();
    return Find(stream) != nullptr;
}

int64_t SdlAudio::PositionBytes(StreamHandle stream) {
    Stream* s = Find(stream);
    if (!s) return -1;
    SyncPosition(*s);
    return s->position;
}

int64_t SdlAudio::LengthBytes(StreamHandle stream) {
    Stream* s = Find(stream);
    return s ? s->Length() : -1;
}

int SdlAudio::CurrentVolume(StreamHandle stream) const {
    auto it = streams_.find(stream);
    if (it == streams_.end()) return -1;
    return static_cast<int>(std::lround(it->second->tap.VolumeAt(clock_())));
}

int SdlAudio::WavePlaysInProgress() {
    int n = 0;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].use == Use::Wave && Mix_Playing(static_cast<int>(i))) ++n;
    return n;
}

int SdlAudio::CachedPitchVariants(WaveHandle wave) const {
    auto it = waves_.find(wave);
    return it == waves_.end() ? 0 : static_cast<int>(it->second->pitched.size());
}

// Walks the RIFF chunks after the 12-byte header until "fmt ", whose sample rate sits 4 bytes into
// its body; anything malformed or truncated gives 0.
int WaveClipSampleRate(const uint8_t* data, size_t size) {
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
        std::memcmp(data + 8, "WAVE", 4) != 0)
        return 0;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const uint32_t chunkSize = ReadLE32(data + pos + 4);
        if (std::memcmp(data + pos, "fmt ", 4) == 0) {
            if (chunkSize < 16 || pos + 8 + 16 > size) return 0;
            const uint32_t rate = ReadLE32(data + pos + 8 + 4);
            return rate > 0 && rate <= static_cast<uint32_t>(INT32_MAX) ? static_cast<int>(rate) : 0;
        }
        // Chunks are padded to an even length: 5 body bytes at 12 put the next chunk at 12 + 8 + 5
        // + 1 = 26; 64-bit arithmetic keeps a huge size from wrapping.
        const uint64_t next = static_cast<uint64_t>(pos) + 8 + chunkSize + (chunkSize & 1u);
        if (next > size) return 0;
        pos = static_cast<size_t>(next);
    }
    return 0;
}

std::vector<int16_t> ResampleS16(const int16_t* samples, size_t frames, int channels,
                                 double ratio) {
    std::vector<int16_t> out;
    if (!samples || frames == 0 || channels <= 0 || !(ratio > 0)) return out;
    const size_t ch = static_cast<size_t>(channels);
    // Output frames step through the source by ratio from frame 0 to its last frame: 5 frames at
    // ratio 2 give floor(4/2) + 1 = 3, read at 0, 2 and 4.
    const size_t outFrames =
        static_cast<size_t>(std::floor(static_cast<double>(frames - 1) / ratio)) + 1;
    out.resize(outFrames * ch);
    for (size_t i = 0; i < outFrames; ++i) {
        const double src = static_cast<double>(i) * ratio;
        // Linear interpolation between neighbouring frames; both indices are clamped, so the last
        // output frame never reads past the end.
        const size_t i0 = std::min(static_cast<size_t>(src), frames - 1);
        const size_t i1 = std::min(i0 + 1, frames - 1);
        const double frac = src - static_cast<double>(i0);
        for (size_t c = 0; c < ch; ++c) {
            const double a = samples[i0 * ch + c];
            const double b = samples[i1 * ch + c];
            out[i * ch + c] = static_cast<int16_t>(std::lround(a + (b - a) * frac));
        }
    }
    return out;
}

}  // namespace tresmont
