/*
 * Renders notes, drums and noise by adding them sample by sample into float buffers, then shapes
 * the result with reverb, echo, fades, normalising and loudness levelling. Every Add function
 * mixes into whatever the buffer already holds, and any part of a sound that falls outside the
 * buffer is dropped. Noise comes from seeded xorshift generators, so the same calls give the same
 * samples. Loops are composed twice end to end and only the second pass is kept, so the tails of
 * the first pass run on into the start. Loudness drives LevelTo, which scales a sound and limits
 * it, in a few rounds.
 */
#include "assets/gen/audio_synth.h"

#include <algorithm>
#include <cmath>

namespace tresmont::audio {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// Polynomial band-limited step correction: t is the phase in [0,1) and dt is the phase step per
// sample. Within one step of the wrap, it returns −(1−t/dt)² just after the wrap and (1+(t−1)/dt)²
// just before it, and 0 elsewhere. Subtracting it from a sawtooth rounds off the jump from +1 to
// −1.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Phase-accumulating oscillator holding a reference to its Voice, so that Voice must outlive it;
// AddGlide's parameter does.
class Oscillator {
public:
    Oscillator(const Voice& v, int rate) : v_(v), rate_(rate) {}
    double Next(double hz) {
        const double dt = hz / rate_;
        double out = 0.0;
        switch (v_.kind) {
        case Voice::Sine: out = std::sin(kTwoPi * phase_); break;
        case Voice::Saw: out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt); break;
        // The square has two edges, rising at phase 0 and falling at 0.5, so one correction is
        // added and one, at the shifted phase, subtracted.
        case Voice::Square: {
            out = phase_ < 0.5 ? 1.0 : -1.0;
            out += PolyBlep(phase_, dt);
            out -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            break;
        }
        case Voice::Triangle: out = 1.0 - 4.0 * std::abs(phase_ - 0.5); break;
        // Stays silent here: AddGlide computes Bell voices with its own FM phases and never calls
        // Next for them.
        case Voice::Bell: break;
        case Voice::Pluck: {
            out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
            out = 0.6 * out + 0.4 * std::sin(kTwoPi * phase_);
            break;
        }
        case Voice::Organ:
            out = std::sin(kTwoPi * phase_) + 0.5 * std::sin(2 * kTwoPi * phase_) +
                  0.25 * std::sin(3 * kTwoPi * phase_);
            // The three partials can sum to 1.75, and 0.6 keeps their peak near 1.05.
            out *= 0.6;
            break;
        }
        phase_ += dt;
        // A single subtraction wraps the phase only while dt is below 1, that is, while hz is
        // below the sample rate.
        if (phase_ >= 1.0) phase_ -= 1.0;
        return out;
    }

private:
    const Voice& v_;
    int rate_;
    double phase_ = 0.0;
};

}  // namespace

// Xorshift32 with shifts 13, 17 and 5; a zero state would stay zero, which is why the constructor
// swaps a zero seed for 1.
float Noise::Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    // The top 24 bits span 0..16777215, and dividing by 2²³ then subtracting 1 maps them onto [−1,
    // 1).
    return static_cast<float>((s_ >> 8) / 8388608.0 - 1.0);
}

// Equal temperament with MIDI note 69 at 440 Hz: note 81 gives 880 Hz and note 60 about 261.6 Hz.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Sustain 0 means the bell's level decays toward silence even while the note is held; SoftBell and
// Chime start from this voice.
Voice BrightBell() {
    Voice v;
    v.kind = Voice::Bell;
    v.attack = 0.002;
    v.decay = 0.35;
    v.sustain = 0.0;
    v.release = 0.3;
    v.fmRatio = 3.5;
    v.fmIndex = 2.2;
    return v;
}
Voice SoftBell() {
    Voice v = BrightBell();
    v.fmRatio = 2.0;
    v.fmIndex = 1.2;
    v.decay = 0.6;
    return v;
}
Voice Chime() {
    Voice v = BrightBell();
    v.fmRatio = 5.04;
    v.fmIndex = 1.6;
    v.decay = 0.9;
    v.release = 0.8;
    return v;
}
Voice PluckArp() {
    Voice v;
    v.kind = Voice::Pluck;
    v.attack = 0.002;
    v.decay = 0.18;
    v.sustain = 0.1;
    v.release = 0.08;
    v.cutoffStart = 7000;
    v.cutoffEnd = 900;
    return v;
}
Voice SawLead() {
    Voice v;
    v.kind = Voice::Saw;
    v.attack = 0.01;
    v.decay = 0.25;
    v.sustain = 0.55;
    v.release = 0.12;
    v.cutoffStart = 5000;
    v.cutoffEnd = 2200;
    v.detune = 7;
    v.vibrato = 12;
    return v;
}
Voice Brass() {
    Voice v;
    v.kind = Voice::Saw;
    v.attack = 0.04;
    v.decay = 0.3;
    v.sustain = 0.7;
    v.release = 0.15;
    v.cutoffStart = 900;
    v.cutoffEnd = 3200;
    v.detune = 9;
    return v;
}
Voice Pad() {
    Voice v;
    v.kind = Voice::Saw;
    v.attack = 0.25;
    v.decay = 1.0;
    v.sustain = 0.8;
    v.release = 0.5;
    v.cutoffStart = 1400;
    v.cutoffEnd = 1400;
    v.detune = 12;
    return v;
}
Voice Bass() {
    Voice v;
    v.kind = Voice::Square;
    v.attack = 0.004;
    v.decay = 0.15;
    v.sustain = 0.5;
    v.release = 0.06;
    v.cutoffStart = 1500;
    v.cutoffEnd = 350;
    return v;
}

// Runs the envelope, pitch glide, vibrato, oscillator or FM bell and the swept low-pass for one
// note, then adds each sample times envelope and gain at start+i. hz0 must be nonzero, since the
// glide divides by it.
void AddGlide(Buffer& out, int rate, double start, double length, double hz0, double hz1, const Voice& v,
              double gain) {
    const int first = static_cast<int>(std::lround(start * rate));
    // The note runs for length plus the voice's release; only the first `held` samples belong to
    // attack and decay.
    const int count = static_cast<int>((length + v.release) * rate);
    const int held = static_cast<int>(length * rate);
    Oscillator a(v, rate), b(v, rate);
    double fmPhase = 0.0, carrier = 0.0;
    double lp = 0.0;
    const double detune = std::pow(2.0, v.detune / 1200.0);
    // everything that would need exp or pow per sample advances by a constant factor
    const double glideStep = std::pow(hz1 / hz0, 1.0 / std::max(1, held));
    const double decayStep = std::exp(-1.0 / (std::max(1e-4, v.decay) * rate));
    const double releaseStep = std::exp(-4.0 / (std::max(1e-4, v.release) * rate));
    // The FM index fades with a time constant of 0.7·decay, so a bell loses its brightness sooner
    // than its level.
    const double indexStep = std::exp(-1.0 / (std::max(1e-4, v.decay * 0.7) * rate));
    const int attackSamples = std::max(1, static_cast<int>(v.attack * rate));
    // Cutoffs at 11 kHz or above on both ends skip the filter altogether.
    const bool filtered = v.cutoffStart < 11000 || v.cutoffEnd < 11000;
    const double sweepSamples = std::max(0.02, v.decay * 2.5) * rate;
    double hz = hz0, decayed = 1.0, released = 1.0, index = v.fmIndex, alpha = 1.0, heldLevel = 0.0;
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        // Past the buffer's end nothing more can be written, but samples before its start (at<0)
        // are still computed so that oscillator and filter state are right when writing begins.
        if (at >= static_cast<int>(out.size())) break;
        double env;
        if (i < held) {
            // The attack ramps linearly from 0; the decay only starts after it. A note shorter
            // than its attack releases from wherever the ramp had reached.
            if (i < attackSamples) {
                env = static_cast<double>(i) / attackSamples;
            } else {
                env = v.sustain + (1.0 - v.sustain) * decayed;
                decayed *= decayStep;
            }
            heldLevel = env;
            if (i < held - 1) hz *= glideStep;
        } else {
            const double r = static_cast<double>(i - held) / (v.release * rate);
            env = heldLevel * released * std::max(0.0, 1.0 - r);
            released *= releaseStep;
        }
        double f = hz;
        if (v.vibrato > 0) {
            const double t = static_cast<double>(i) / rate;
            // 0.000577·cents approximates 2^(cents/1200)−1. The 5.5 Hz wobble fades in over the
            // first 0.25 s and continues through the release.
            f *= 1.0 + 0.000577 * v.vibrato * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t * 4);
        }
        double s;
        if (v.kind == Voice::Bell) {
            fmPhase += f * v.fmRatio / rate;
            carrier += f / rate;
            // Floor subtraction keeps both phases in [0,1) however large the step.
            if (fmPhase >= 1.0) fmPhase -= std::floor(fmPhase);
            if (carrier >= 1.0) carrier -= std::floor(carrier);
            s = std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * fmPhase));
            index *= indexStep;
        } else {
            s = a.Next(f);
            // The second oscillator is tuned up by `detune` cents (7 cents is ×1.00405), and
            // averaging the two keeps the level of a single one.
            if (v.detune != 0.0) s = 0.5 * (s + b.Next(f * detune));
        }
        if (filtered) {
            // The cutoff is recomputed every 16 samples, as pow and exp are too costly per sample.
            if ((i & 15) == 0) {
                const double k = std::min(1.0, i / sweepSamples);
                // Exponential sweep over max(0.02 s, 2.5·decay): PluckArp goes 7000→900 Hz over
                // 0.45 s and is near 2510 Hz halfway.
                const double cutoff = v.cutoffStart * std::pow(v.cutoffEnd / v.cutoffStart, k);
                alpha = 1.0 - std::exp(-kTwoPi * cutoff / rate);
            }
            lp += alpha * (s - lp);
            s = lp;
        }
        if (at >= 0) out[at] += static_cast<float>(s * env * gain);
    }
}

void AddNote(Buffer& out, int rate, double start, double length, double hz, const Voice& v, double gain) {
    AddGlide(out, rate, start, length, hz, hz, v, gain);
}

void AddKick(Buffer& out, int rate, double start, double gain) {
    const int first = static_cast<int>(std::lround(start * rate));
    const int count = static_cast<int>(0.35 * rate);
    double phase = 0.0;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        if (first + i < 0) continue;
        const double t = static_cast<double>(i) / rate;
        // Pitch falls from 155 Hz toward 45 Hz with a 35 ms time constant, while the level decays
        // over 110 ms after a ramp of about 1.7 ms.
        const double hz = 45 + 110 * std::exp(-t / 0.035);
        phase += hz / rate;
        const double env = std::exp(-t / 0.11) * std::min(1.0, t * 600);
        out[first + i] += static_cast<float>(std::sin(kTwoPi * phase) * env * gain);
    }
}

void AddNoise(Buffer& out, int rate, double start, double length, double gain, double lowHz, double highHz,
              double attack, double release, uint32_t seed) {
    Noise n(seed);
    const int first = static_cast<int>(std::lround(start * rate));
    const int count = static_cast<int>((length + release) * rate);
    const double aLow = 1.0 - std::exp(-kTwoPi * highHz / rate);  // low-pass at highHz
    const double aHigh = 1.0 - std::exp(-kTwoPi * lowHz / rate);  // high-pass at lowHz
    double lp = 0.0, hpLp = 0.0;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / rate;
        double s = n.Next();
        lp += aLow * (s - lp);
        hpLp += aHigh * (lp - hpLp);
        // A low-pass at highHz minus a low-pass of that at lowHz leaves a band between the two.
        s = lp - hpLp;
        double env = t < attack ? t / std::max(1e-4, attack) : 1.0;
        // After `length` the level falls exponentially with a time constant of release/4, times a
        // linear ramp reaching zero at release's end. With length 0, as in the percussion, the
        // sound is attack and then release.
        if (t > length) env *= std::exp(-(t - length) / std::max(1e-4, release / 4.0)) * std::max(0.0, 1.0 - (t - length) / release);
        if (first + i >= 0) out[first + i] += static_cast<float>(s * env * gain);
    }
}

void AddSnare(Buffer& out, int rate, double start, double gain, uint32_t seed) {
    // A noise burst from 900 Hz to 9 kHz plus a short triangle body gliding from 230 to 170 Hz.
    AddNoise(out, rate, start, 0.0, gain * 1.6, 900, 9000, 0.001, 0.16, seed);
    Voice body;
    body.kind = Voice::Triangle;
    body.attack = 0.001;
    body.decay = 0.05;
    body.sustain = 0;
    body.release = 0.05;
    AddGlide(out, rate, start, 0.06, 230, 170, body, gain * 0.7);
}

void AddHat(Buffer& out, int rate, double start, double gain, bool open, uint32_t seed) {
    // Open and closed hats differ only in release, 0.22 s against 0.05 s.
    AddNoise(out, rate, start, 0.0, gain, 7000, 16000, 0.0005, open ? 0.22 : 0.05, seed);
}

void AddClick(Buffer& out, int rate, double start, double gain, double hz, uint32_t seed) {
    // A band of noise from 0.5× to 2.5× hz, plus a 10 ms sine at hz itself.
    AddNoise(out, rate, start, 0.0, gain, hz * 0.5, hz * 2.5, 0.0003, 0.012, seed);
    Voice v;
    v.kind = Voice::Sine;
    v.attack = 0.0005;
    v.decay = 0.01;
    v.sustain = 0;
    v.release = 0.01;
    AddNote(out, rate, start, 0.01, hz, v, gain * 0.5);
}

void AddMetal(Buffer& out, int rate, double start, double length, double baseHz, double gain) {
    // inharmonic partials of a struck metal object
    const double ratios[] = {1.0, 2.32, 4.25, 6.63, 9.38};
    const double gains[] = {1.0, 0.6, 0.45, 0.3, 0.2};
    Voice v;
    v.kind = Voice::Sine;
    v.attack = 0.0008;
    v.sustain = 0;
    v.release = length * 0.5;
    for (int i = 0; i < 5; ++i) {
        // Higher partials decay faster: the fifth (i=4) gets length/3.8. Each partial is held for
        // 0.3·length and released over 0.5·length.
        v.decay = length / (1.0 + i * 0.7);
        AddNote(out, rate, start, length * 0.3, baseHz * ratios[i], v, gain * gains[i]);
    }
}

// Six damped feedback combs run in parallel into three allpasses in series. The delays are given
// in samples at 44.1 kHz and scaled to `rate`, so at 22050 the 1557 comb becomes 778 samples.
void Reverb(Buffer& b, int rate, double mix, double room, int spread) {
    const double scale = rate / 44100.0;
    const int combs[] = {1557, 1617, 1491, 1422, 1277, 1356};
    const int allpasses[] = {556, 441, 341};
    Buffer wet(b.size(), 0.0f);
    for (int c : combs) {
        const int len = std::max(1, static_cast<int>((c + spread) * scale));
        std::vector<float> buf(len, 0.0f);
        int idx = 0;
        float filt = 0.0f;
        for (size_t i = 0; i < b.size(); ++i) {
            const float y = buf[idx];
            // A one-pole low-pass in the feedback path makes the highs die away sooner. Its gain
            // at DC is 1, so `room` alone sets how fast the lows decay.
            filt = y * 0.7f + filt * 0.3f;  // damping
            buf[idx] = b[i] + filt * static_cast<float>(room);
            idx = (idx + 1) % len;
            wet[i] += y;
        }
    }
    for (int a : allpasses) {
        const int len = std::max(1, static_cast<int>((a + spread / 2) * scale));
        std::vector<float> buf(len, 0.0f);
        int idx = 0;
        for (size_t i = 0; i < wet.size(); ++i) {
            const float bufOut = buf[idx];
            const float in = wet[i];
            // Allpass with coefficient 0.5: it smears the comb echoes into a denser tail without
            // colouring the spectrum much.
            buf[idx] = in + bufOut * 0.5f;
            wet[i] = bufOut - in;
            idx = (idx + 1) % len;
        }
    }
    // 0.12 brings the sum of six combs back near the dry level before `mix` crossfades dry and
    // wet.
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(b[i] * (1.0 - mix) + wet[i] * mix * 0.12);
}

// Feedback delay: `line` holds the input plus the fed-back delay, and only the delayed part is
// added to the output. Echoes past the buffer's end are cut off; at 22050, delay 0.25 s is 5512
// samples.
void Echo(Buffer& b, int rate, double delay, double feedback, double mix) {
    const int d = static_cast<int>(delay * rate);
    if (d <= 0) return;
    Buffer line(b.size(), 0.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        const float fed = i >= static_cast<size_t>(d) ? line[i - d] : 0.0f;
        line[i] = b[i] + fed * static_cast<float>(feedback);
        b[i] += fed * static_cast<float>(mix);
    }
}

// Scales the largest absolute sample to `peak`; a silent buffer is left unchanged.
void Normalize(Buffer& b, double peak) {
    float m = 0.0f;
    for (float s : b) m = std::max(m, std::abs(s));
    if (m <= 0.0f) return;
    const float k = static_cast<float>(peak / m);
    for (float& s : b) s *= k;
}

void Fade(Buffer& b, int rate, double inSeconds, double outSeconds) {
    const size_t in = std::min(b.size(), static_cast<size_t>(inSeconds * rate));
    // A linear fade-in over the first samples.
    for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(static_cast<double>(i) / in);
    const size_t out = std::min(b.size(), static_cast<size_t>(outSeconds * rate));
    for (size_t i = 0; i < out; ++i) {
        const double g = static_cast<double>(i) / out;
        // Counts back from the last sample, which gets gain 0, with a quadratic curve. Both fades
        // are clamped to the buffer and overlap when it is short.
        b[b.size() - 1 - i] *= static_cast<float>(g * g);
    }
}

Buffer Silence(int rate, double seconds) { return Buffer(static_cast<size_t>(seconds * rate), 0.0f); }

// A buffer two loops long receives both passes: compose must shift its events by `offset`. The
// first pass's tails spill into the second, which is returned. An 8 s loop at 44.1 kHz keeps
// samples 352800..705599.
Buffer RenderLoop(int rate, double seconds, const std::function<void(Buffer&, double offset)>& compose,
                  const std::function<void(Buffer&)>& effects) {
    const size_t n = static_cast<size_t>(std::lround(seconds * rate));
    Buffer twice(2 * n, 0.0f);
    compose(twice, 0.0);
    compose(twice, static_cast<double>(n) / rate);
    if (effects) effects(twice);
    return Buffer(twice.begin() + static_cast<std::ptrdiff_t>(n), twice.end());
}

}  // namespace tresmont::audio

namespace tresmont::audio {

// Because the sum is always divided by the full window, a 100 ms tone with RMS 0.2 measures
// sqrt(0.04·0.1/0.4) = 0.1. An empty buffer measures 0.
double Loudness(const Buffer& b, int rate) {
    if (b.empty()) return 0.0;
    // one-pole high-pass at 60 Hz, squared, summed over a sliding 400 ms window
    const double a = std::exp(-kTwoPi * 60.0 / rate);
    std::vector<double> energy(b.size());
    double lp = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        lp = a * lp + (1.0 - a) * b[i];
        const double hp = b[i] - lp;
        energy[i] = hp * hp;
    }
    const size_t window = static_cast<size_t>(0.4 * rate);
    double sum = 0.0, best = 0.0;
    for (size_t i = 0; i < energy.size(); ++i) {
        sum += energy[i];
        if (i >= window) sum -= energy[i - window];
        best = std::max(best, sum);
    }
    // max(0, …) guards against a slightly negative sum left by rounding in the running
    // subtraction.
    return std::sqrt(std::max(0.0, best) / static_cast<double>(window));
}

namespace {
void Limit(Buffer& b, int rate, double ceiling) {
    // gain needed per sample, held over a 3 ms look-ahead and released over 60 ms
    const size_t ahead = static_cast<size_t>(0.003 * rate);
    std::vector<float> need(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        const float m = std::abs(b[i]);
        // A sample of 1.86 against a ceiling of 0.93 needs gain 0.5.
        need[i] = m > ceiling ? static_cast<float>(ceiling / m) : 1.0f;
    }
    std::vector<float> held(b.size(), 1.0f);
    for (size_t i = 0; i < b.size(); ++i) {
        if (need[i] >= 1.0f) continue;
        const size_t from = i > ahead ? i - ahead : 0;
        // Each reduction is also applied to the `ahead` samples before the peak (66 at 22050), so
        // gain is already falling when the peak arrives.
        for (size_t j = from; j <= i; ++j) held[j] = std::min(held[j], need[i]);
    }
    const double release = 1.0 - std::exp(-1.0 / (0.06 * rate));
    const double attack = 1.0 - std::exp(-1.0 / (0.0008 * rate));
    double g = 1.0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double target = held[i];
        // Gain falls toward the target with a 0.8 ms time constant and recovers with a 60 ms one.
        g += (target < g ? attack : release) * (target - g);
        // The clamp catches whatever the smoothed gain still lets through.
        b[i] = static_cast<float>(std::clamp(b[i] * g, -ceiling, ceiling));
    }
}
}  // namespace

void LevelTo(Buffer& b, int rate, double loudness, double ceiling) {
    for (int pass = 0; pass < 4; ++pass) {
        const double now = Loudness(b, rate);
        if (now <= 0.0) return;
        const double k = loudness / now;
        if (std::abs(k - 1.0) < 0.01) break;
        for (float& s : b) s = static_cast<float>(s * k);
        Limit(b, rate, ceiling);
    }
}

}  // namespace tresmont::audio

namespace tresmont::audio {

// Each stem is composed twice and processed like RenderLoop. A stem panned hard to one side still
// sends 0.3 of itself to the other channel.
void RenderStereoLoop(int rate, double seconds, const std::function<void(Stems&, double offset)>& compose,
                      const std::function<void(Buffer&)>& effects, double room, Buffer& outLeft, Buffer& outRight) {
    const size_t n = static_cast<size_t>(std::lround(seconds * rate));
    Stems s{Buffer(2 * n, 0.0f), Buffer(2 * n, 0.0f), Buffer(2 * n, 0.0f)};
    compose(s, 0.0);
    compose(s, static_cast<double>(n) / rate);
    if (effects) {
        effects(s.centre);
        effects(s.left);
        effects(s.right);
    }
    // pan: the side stems keep a little of themselves in the other channel
    Buffer l(2 * n), r(2 * n), sum(2 * n);
    for (size_t i = 0; i < 2 * n; ++i) {
        l[i] = s.centre[i] + 0.85f * s.left[i] + 0.3f * s.right[i];
        r[i] = s.centre[i] + 0.3f * s.left[i] + 0.85f * s.right[i];
        sum[i] = s.centre[i] + s.left[i] + s.right[i];
    }
    if (room > 0) {
        Buffer wl = sum, wr = sum;
        // Two reverbs of the mono sum with spreads 0 and 23 give different tails in the two
        // channels; with mix 1 each is pure wet, scaled by `room`.
        Reverb(wl, rate, 1.0, 0.8, 0);
        Reverb(wr, rate, 1.0, 0.8, 23);
        for (size_t i = 0; i < 2 * n; ++i) {
            l[i] += static_cast<float>(room * wl[i]);
            r[i] += static_cast<float>(room * wr[i]);
        }
    }
    // As in RenderLoop, only the second pass is kept.
    outLeft.assign(l.begin() + static_cast<std::ptrdiff_t>(n), l.end());
    outRight.assign(r.begin() + static_cast<std::ptrdiff_t>(n), r.end());
    // one gain for both channels, so the picture stays where it was put
    float m = 0.0f;
    for (size_t i = 0; i < n; ++i) m = std::max({m, std::abs(outLeft[i]), std::abs(outRight[i])});
    if (m > 0.0f) {
        // The louder channel's peak becomes 0.85, and silence is left untouched.
        const float k = 0.85f / m;
        for (size_t i = 0; i < n; ++i) {
            outLeft[i] *= k;
            outRight[i] *= k;
        }
    }
}

}  // namespace tresmont::audio
