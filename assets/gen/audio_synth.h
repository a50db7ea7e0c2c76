#pragma once
// A small deterministic synthesiser for the game's music and effects: band-limited
// oscillators, FM bells, envelopes, a one-pole filter per note, drums, noise, a light
// reverb and a loop renderer that makes the end of a loop flow into its start.

#include <cstdint>
#include <functional>
#include <vector>

namespace tresmont::audio {

inline constexpr int kMusicRate = 44100;
inline constexpr int kEffectRate = 22050;

using Buffer = std::vector<float>;

double NoteHz(int midi);

struct Voice {
    enum Kind { Sine, Saw, Square, Triangle, Bell, Pluck, Organ };
    Kind kind = Sine;
    double attack = 0.005, decay = 0.2, sustain = 0.6, release = 0.1;  // seconds / level
    double cutoffStart = 12000, cutoffEnd = 12000;  // low-pass sweep over the decay, Hz
    double fmRatio = 2.0, fmIndex = 0.0;             // bells
    double detune = 0.0;                             // cents of a second detuned oscillator
    double vibrato = 0.0;                            // depth in cents at 5.5 Hz
};

// Voices of the set.
Voice BrightBell();
Voice SoftBell();
Voice PluckArp();
Voice SawLead();
Voice Brass();
Voice Pad();
Voice Bass();
Voice Chime();

// Adds one note (start and length in seconds) to the buffer at the given rate.
void AddNote(Buffer& out, int rate, double start, double length, double hz, const Voice& v, double gain);
// A pitch glide from hz0 to hz1 over the note.
void AddGlide(Buffer& out, int rate, double start, double length, double hz0, double hz1, const Voice& v,
              double gain);

// Percussion and noises.
void AddKick(Buffer& out, int rate, double start, double gain);
void AddSnare(Buffer& out, int rate, double start, double gain, uint32_t seed);
void AddHat(Buffer& out, int rate, double start, double gain, bool open, uint32_t seed);
void AddNoise(Buffer& out, int rate, double start, double length, double gain, double lowHz, double highHz,
              double attack, double release, uint32_t seed);
void AddClick(Buffer& out, int rate, double start, double gain, double hz, uint32_t seed);
void AddMetal(Buffer& out, int rate, double start, double length, double baseHz, double gain);

// Effects.
// spread lengthens every delay line by that many samples (at 44.1 kHz): two reverbs of
// one signal with different spreads make a wide stereo room.
void Reverb(Buffer& b, int rate, double mix, double room = 0.8, int spread = 0);
void Echo(Buffer& b, int rate, double delay, double feedback, double mix);
void Normalize(Buffer& b, double peak);
void Fade(Buffer& b, int rate, double inSeconds, double outSeconds);

// How loud a short sound is to the ear: the RMS of its loudest 400 ms after a gentle
// high-pass (deep rumble counts little); a sound shorter than that counts as padded with
// silence, as a click is heard quieter than a held note of the same level.
double Loudness(const Buffer& b, int rate);
// Brings a sound to the given loudness; a look-ahead limiter keeps its peaks under the
// ceiling (a few passes, as limiting takes a little loudness away).
void LevelTo(Buffer& b, int rate, double loudness, double ceiling);
// The common loudness of every effect, stinger and voice line (about -17 dBFS), and the
// ceiling of their peaks.
inline constexpr double kEffectLoudness = 0.14;
inline constexpr double kEffectCeiling = 0.93;
Buffer Silence(int rate, double seconds);

// Renders a loop of the given length: compose is called for the pass that starts at
// `offset` seconds, twice, effects run over both passes and the second pass is kept,
// so reverb tails and long notes at the end continue at the start.
Buffer RenderLoop(int rate, double seconds, const std::function<void(Buffer&, double offset)>& compose,
                  const std::function<void(Buffer&)>& effects);

// A stereo loop rendered from stems: whatever compose writes to `centre` sits in the
// middle, `left` and `right` lean to their side; effects run over each stem (both
// passes, as RenderLoop), then a wide room joins them. Fills left and right channels.
struct Stems {
    Buffer centre, left, right;
};
void RenderStereoLoop(int rate, double seconds, const std::function<void(Stems&, double offset)>& compose,
                      const std::function<void(Buffer&)>& effects, double room, Buffer& outLeft, Buffer& outRight);

// Deterministic noise source.
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 1u) {}
    float Next();  // -1..1

private:
    uint32_t s_;
};

}  // namespace tresmont::audio
