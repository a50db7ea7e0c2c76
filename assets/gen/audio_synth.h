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
void Reverb(Buffer& b, int rate, double mix, double room = 0.8);
void Echo(Buffer& b, int rate, double delay, double feedback, double mix);
void Normalize(Buffer& b, double peak);
void Fade(Buffer& b, int rate, double inSeconds, double outSeconds);
Buffer Silence(int rate, double seconds);

// Renders a loop of the given length: compose is called for the pass that starts at
// `offset` seconds, twice, effects run over both passes and the second pass is kept,
// so reverb tails and long notes at the end continue at the start.
Buffer RenderLoop(int rate, double seconds, const std::function<void(Buffer&, double offset)>& compose,
                  const std::function<void(Buffer&)>& effects);

// Deterministic noise source.
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 1u) {}
    float Next();  // -1..1

private:
    uint32_t s_;
};

}  // namespace tresmont::audio
