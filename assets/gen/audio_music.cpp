// The Ogg sounds of the game folder: the looping music (four win tunes, the jackpot
// loop, the dial ratchet; the long feature and menu loops are in audio_long_loops.cpp), the stings and fanfares, and the one-shot feature
// sounds. Everything is composed here note by note.

#include "assets/gen/audio_parts.h"

#include <QMap>
#include <QStringList>

#include <cmath>
#include <functional>
#include <vector>

namespace tresmont::audio {

namespace {

// Composes the game folder's Ogg sounds from synth parts. Looped tunes pass a note callback and an
// effects callback to RenderLoop. One-shots go through OneShot, which composes into silence, then
// adds reverb, fades and normalizes. Seq is the beat-to-seconds helper bound to one buffer, and
// the bar writers each fill one four-beat bar through it. MakeGameSound routes the two stereo
// stems to the long-loop functions and every other stem through a static table of generator calls;
// the mono overload folds the result.
constexpr int R = kMusicRate;

// A tempo grid over a buffer.
struct Seq {
    // Held by reference, so the buffer must outlive the Seq.
    Buffer& b;
    double offset;
    double bpm;
    double At(double beat) const { return offset + beat * 60.0 / bpm; }
    double Len(double beats) const { return beats * 60.0 / bpm; }
    void N(double beat, double beats, int midi, const Voice& v, double gain) const {
        AddNote(b, R, At(beat), Len(beats), NoteHz(midi), v, gain);
    }
    // Each note's gain is divided by the square root of the note count: four notes at 0.5 play at
    // 0.25 each, so bigger chords are not proportionally louder.
    void Chord(double beat, double beats, const std::vector<int>& notes, const Voice& v, double gain) const {
        for (int n : notes) N(beat, beats, n, v, gain / std::sqrt(static_cast<double>(notes.size())));
    }
};

// Chord tones (root position triad plus octave) of a chord built on root, major or minor.
std::vector<int> Triad(int root, bool minor) { return {root, root + (minor ? 3 : 4), root + 7, root + 12}; }

struct Bar {
    int root;
    bool minor;
};

// Four-on-the-floor drums for one bar of 4 beats.
void DrumsBar(const Seq& s, double bar, double gain, bool busy, uint32_t seed) {
    const double b0 = bar * 4;
    for (int i = 0; i < 4; ++i) AddKick(s.b, R, s.At(b0 + i), gain);
    AddSnare(s.b, R, s.At(b0 + 1), gain * 0.45, seed + 1);
    AddSnare(s.b, R, s.At(b0 + 3), gain * 0.45, seed + 2);
    // Kick every beat, snares on beats 1 and 3, eighth hats with offbeats louder; busy sets the
    // hat flag on offbeats only.
    for (int i = 0; i < 8; ++i) AddHat(s.b, R, s.At(b0 + i * 0.5), gain * (i % 2 ? 0.22 : 0.12), i % 2 == 1 && busy, seed + 10 + i);
}

void ArpBar(const Seq& s, double bar, const Bar& c, int octave, double gain, int pattern) {
    const std::vector<int> t = Triad(c.root + octave, c.minor);
    static const int up[] = {0, 1, 2, 3, 2, 1, 2, 3, 0, 1, 2, 3, 2, 3, 1, 2};
    static const int roll[] = {0, 2, 1, 3, 0, 2, 1, 3, 3, 2, 1, 0, 1, 2, 3, 2};
    const Voice v = PluckArp();
    for (int i = 0; i < 16; ++i) {
        // Pattern 0 plays the up order, any other value the rolling one.
        const int idx = pattern == 0 ? up[i] : roll[i];
        s.N(bar * 4 + i * 0.25, 0.25, t[idx], v, gain);
    }
}

void BassBar(const Seq& s, double bar, const Bar& c, double gain) {
    const Voice v = Bass();
    // Eighth-note octaves: root two octaves down, then the octave above, each 0.45 beats long.
    for (int i = 0; i < 8; ++i) s.N(bar * 4 + i * 0.5, 0.45, c.root - 24 + (i % 2 ? 12 : 0), v, gain);
}

// Takes the buffer by value, scales it to the given peak and returns it.
Buffer Finish(Buffer b, double peak = 0.85) {
    Normalize(b, peak);
    return b;
}

Buffer OneShot(double seconds, const std::function<void(Buffer&)>& compose, double reverb = 0.15) {
    Buffer b = Silence(R, seconds);
    compose(b);
    if (reverb > 0) Reverb(b, R, reverb);
    // Fade in over 2 ms and out over a fifth of the length capped at 0.25 s: 1.1 s gives 0.22 s,
    // anything from 1.25 s up gives 0.25 s. A reverb of 0 skips the reverb pass.
    Fade(b, R, 0.002, std::min(0.25, seconds * 0.2));
    return Finish(b);
}

// --- loops ---------------------------------------------------------------------------------

struct WinTune {
    double bpm;
    int key;  // root of the I chord
    std::vector<int> degrees;  // chord roots relative to the key, one per bar
    // One flag per entry of degrees, read by the same index, so it must be at least as long.
    std::vector<bool> minor;
    Voice lead;
    // Drum gain; 0 leaves the drums out.
    double drums;
    // Passed to ArpBar: 0 plays the up order, other values the rolling one.
    int arpPattern;
};

Buffer WinTuneLoop(const WinTune& w) {
    // Four beats per bar: song1's 4 bars at 140 bpm give 4 × 4 × 60 / 140 ≈ 6.86 s.
    const double len = w.degrees.size() * 4 * 60.0 / w.bpm;
    return Finish(RenderLoop(R, len, [&](Buffer& b, double off) {
        Seq s{b, off, w.bpm};
        for (size_t i = 0; i < w.degrees.size(); ++i) {
            const Bar c{w.key + w.degrees[i], w.minor[i]};
            if (w.drums > 0) DrumsBar(s, i, w.drums, false, 200 + static_cast<uint32_t>(i) * 17);
            BassBar(s, i, c, 0.3);
            ArpBar(s, i, c, 12, 0.15, w.arpPattern);
            s.Chord(i * 4, 4, Triad(c.root, c.minor), Pad(), 0.1);
            // a rising bell figure on every bar, a step higher in the second half
            const std::vector<int> t = Triad(c.root + 24, c.minor);
            // Integer halving: with 4 bars, bars 2 and 3 play an octave up; with 8, bars 4–7.
            const int lift = i >= w.degrees.size() / 2 ? 12 : 0;
            // The figure climbs root, third and fifth on eighths, holds the octave 1.5 beats, then
            // steps down through fifth and third on the last two eighths.
            s.N(i * 4 + 0, 0.5, t[0] + lift, w.lead, 0.22);
            s.N(i * 4 + 0.5, 0.5, t[1] + lift, w.lead, 0.22);
            s.N(i * 4 + 1, 0.5, t[2] + lift, w.lead, 0.22);
            s.N(i * 4 + 1.5, 1.5, t[3] + lift, w.lead, 0.24);
            s.N(i * 4 + 3, 0.5, t[2] + lift, w.lead, 0.18);
            s.N(i * 4 + 3.5, 0.5, t[1] + lift, w.lead, 0.18);
        }
    }, [&](Buffer& b) {
        // Echo at an eighth note of the tune's tempo.
        Echo(b, R, 60.0 / w.bpm * 0.5, 0.25, 0.15);
        Reverb(b, R, 0.2);
    }));
}

Buffer JackpotLoop() {
    const double bpm = 112;
    const std::vector<Bar> bars = {{50, true}, {50, true}, {46, false}, {45, false}};
    // 4 bars at 112 bpm ≈ 8.57 s.
    const double len = bars.size() * 4 * 60.0 / bpm;
    return Finish(RenderLoop(R, len, [&](Buffer& b, double off) {
        Seq s{b, off, bpm};
        for (size_t i = 0; i < bars.size(); ++i) {
            // Sixteenth hats with each beat accented; seeds 300 + k repeat in every bar, so all
            // bars get the same hats.
            for (int k = 0; k < 16; ++k) AddHat(b, R, s.At(i * 4 + k * 0.25), k % 4 == 0 ? 0.18 : 0.08, false, 300 + k);
            AddKick(b, R, s.At(i * 4), 0.6);
            // Kicks on beat 0 and the offbeat after beat 2.
            AddKick(b, R, s.At(i * 4 + 2.5), 0.45);
            const Voice bass = Bass();
            for (int k = 0; k < 8; ++k) s.N(i * 4 + k * 0.5, 0.3, bars[i].root - 12, bass, 0.35);
            s.Chord(i * 4, 4, Triad(bars[i].root + 12, bars[i].minor), Pad(), 0.16);
            // ArpBar adds 24 to the bar's root, so the rolling arpeggio sits two octaves up.
            ArpBar(s, i, bars[i], 24, 0.1, 1);
        }
    }, [](Buffer& b) { Reverb(b, R, 0.2); }));
}

Buffer DialLoop() {
    // a combination dial turning: 12 ratchet clicks a second, every fourth heavier
    return Finish(RenderLoop(R, 1.0, [](Buffer& b, double off) {
        // A click every 1/12 s; each fourth is louder, lower (1800 against 2600 Hz) and adds a
        // metal ring, giving three groups per second.
        for (int i = 0; i < 12; ++i) {
            const double t = off + i / 12.0;
            AddClick(b, R, t, i % 4 == 0 ? 0.9 : 0.55, i % 4 == 0 ? 1800 : 2600, 500 + i);
            if (i % 4 == 0) AddMetal(b, R, t, 0.08, 1200, 0.12);
        }
    }, [](Buffer& b) { Reverb(b, R, 0.1); }), 0.7);
}

// --- stings and fanfares ----------------------------------------------------------------------

Buffer RisingSting(double seconds, int root, int steps, double stepBeat, double bpm) {
    return OneShot(seconds, [=](Buffer& b) {
        Seq s{b, 0.0, bpm};
        // Major-arpeggio offsets; steps must not exceed these 8 entries. Each bell rings 1.5
        // steps, overlapping the next.
        const int scale[] = {0, 4, 7, 12, 16, 19, 24, 28};
        for (int i = 0; i < steps; ++i) {
            s.N(i * stepBeat, stepBeat * 1.5, root + scale[i], BrightBell(), 0.35);
            s.N(i * stepBeat, stepBeat, root + scale[i] - 12, PluckArp(), 0.2);
        }
        // The chords land right after the last step: sting1's 7 steps of a quarter beat at 150 bpm
        // put them at 0.7 s.
        const double end = steps * stepBeat;
        s.Chord(end, 2.5, {root + 12, root + 16, root + 19, root + 24}, SoftBell(), 0.5);
        s.Chord(end, 2.0, {root - 12, root - 5, root}, Brass(), 0.35);
        AddNoise(b, R, s.At(end), 0.6, 0.05, 5000, 14000, 0.05, 0.6, 77);
    }, 0.2);
}

Buffer Fanfare(double seconds, int root, double gain) {
    return OneShot(seconds, [=](Buffer& b) {
        Seq s{b, 0.0, 132};
        // brass call: da-da-da-daaa, then the chord with a drum roll
        const int call[] = {0, 0, 0, 7, 4, 7, 12};
        // Pickups at 0, 0.33 and 0.66 lead into beat 1; the final octave is held 2.5 beats.
        const double beats[] = {0, 0.33, 0.66, 1, 2, 2.5, 3};
        const double lens[] = {0.3, 0.3, 0.3, 0.9, 0.5, 0.5, 2.5};
        for (int i = 0; i < 7; ++i) {
            s.N(beats[i], lens[i], root + call[i], Brass(), 0.45 * gain);
            s.N(beats[i], lens[i], root + call[i] + 12, BrightBell(), 0.25 * gain);
        }
        s.Chord(3, 3, {root - 12, root - 5, root, root + 4}, Pad(), 0.3 * gain);
        // Sixteen snares 1/16 beat apart from beat 2, rising in gain from 0.08 to 0.23, roll into
        // the kick and chord at beat 3.
        for (int i = 0; i < 16; ++i) AddSnare(b, R, s.At(2 + i * 0.0625), 0.08 + i * 0.01, 600 + i);
        AddKick(b, R, s.At(3), 0.8);
        AddNoise(b, R, s.At(3), 1.2, 0.06, 5000, 14000, 0.01, 1.0, 88);
    }, 0.25);
}

Buffer ScatterNote(int n) {
    // s1..s5: each landing scatter rings a step higher, the later ones with a chord
    const int notes[] = {76, 79, 83, 86, 91};
    return OneShot(1.1, [n, notes](Buffer& b) {
        // n must be 1 to 5; the notes array is captured by copy.
        const int m = notes[n - 1];
        AddNote(b, R, 0.0, 0.3, NoteHz(m), BrightBell(), 0.5);
        AddNote(b, R, 0.0, 0.3, NoteHz(m + 12), Chime(), 0.2);
        if (n >= 3) {
            AddNote(b, R, 0.08, 0.4, NoteHz(m - 5), SoftBell(), 0.3);
            AddNote(b, R, 0.16, 0.4, NoteHz(m + 4), SoftBell(), 0.3);
        }
        // Noise level grows with n, from 0.04 for s1 to 0.2 for s5.
        AddNoise(b, R, 0.0, 0.2, 0.04 * n, 6000, 15000, 0.01, 0.5, 90 + n);
    });
}

Buffer Arpeggio() {
    return OneShot(1.8, [](Buffer& b) {
        Seq s{b, 0.0, 150};
        const int up[] = {60, 64, 67, 72, 76, 79, 84, 88, 91, 96};
        for (int i = 0; i < 10; ++i) {
            // Ten rising notes a sixteenth apart at 150 bpm (0.1 s), each doubled by pluck and
            // soft bell.
            s.N(i * 0.25, 0.4, up[i], PluckArp(), 0.3);
            s.N(i * 0.25, 0.4, up[i], SoftBell(), 0.2);
        }
    });
}

Buffer Chimes(int count, double spacing) {
    // Length is the chime span plus 1.6 s of tail; with more than five chimes the pitches start
    // over.
    return OneShot(0.8 + count * spacing + 0.8, [=](Buffer& b) {
        const int notes[] = {84, 88, 91, 96, 100};
        for (int i = 0; i < count; ++i) AddNote(b, R, i * spacing, 0.4, NoteHz(notes[i % 5]), Chime(), 0.4);
    }, 0.25);
}

// --- effects -----------------------------------------------------------------------------------

Buffer Ratchet(double seconds, int clicks) {
    return OneShot(seconds, [=](Buffer& b) {
        for (int i = 0; i < clicks; ++i) {
            // Times follow 0.85 × seconds × (i / clicks)^0.8, so gaps narrow toward the end:
            // shortdial (0.7 s, 9 clicks) puts the second click near 0.10 s and the last near 0.54
            // s, before the metal stop at 0.595 s. Click pitch cycles 2200, 2500, 2800 Hz.
            const double t = seconds * 0.85 * std::pow(static_cast<double>(i) / clicks, 0.8);
            AddClick(b, R, t, 0.7, 2200 + 300 * (i % 3), 700 + i);
        }
        AddMetal(b, R, seconds * 0.85, 0.12, 900, 0.3);
    }, 0.08);
}

Buffer VaultDoor() {
    return OneShot(2.2, [](Buffer& b) {
        AddMetal(b, R, 0.0, 0.5, 420, 0.5);
        AddClick(b, R, 0.0, 0.9, 1500, 801);
        AddNoise(b, R, 0.05, 1.3, 0.45, 30, 260, 0.2, 0.5, 802);  // heavy rumble of the door
        Voice creak = SawLead();
        creak.cutoffStart = 700;
        creak.cutoffEnd = 500;
        creak.vibrato = 40;
        // A slow saw glide from 180 to 120 Hz under a low filter with heavy vibrato; the kick and
        // metal at 1.45 s close the sequence.
        AddGlide(b, R, 0.25, 1.1, 180, 120, creak, 0.14);
        AddKick(b, R, 1.45, 0.9);
        AddMetal(b, R, 1.45, 0.4, 160, 0.4);
    }, 0.3);
}

Buffer Sparkles(double seconds, uint32_t seed) {
    return OneShot(seconds, [=](Buffer& b) {
        Noise n(seed);
        const int scale[] = {84, 86, 88, 91, 93, 96, 98, 100, 103};
        for (int i = 0; i < 14; ++i) {
            const double t = i * seconds * 0.045 + (n.Next() + 1) * 0.01;
            // The pitch index advances two scale steps per note plus a noise-derived offset,
            // wrapped into the nine-note scale.
            AddNote(b, R, t, 0.1, NoteHz(scale[(i * 2 + static_cast<int>((n.Next() + 1) * 2)) % 9]), BrightBell(),
                    0.22);
        }
        AddNoise(b, R, 0.0, seconds * 0.5, 0.06, 6000, 15000, 0.05, seconds * 0.4, seed + 1);
    }, 0.3);
}

Buffer Whoop() {
    // the extra-games cry: a cheeky rising and falling synth whoop over sparkles
    return OneShot(1.3, [](Buffer& b) {
        Voice v = SawLead();
        v.vibrato = 50;
        // A rise from 420 to 1250 Hz in 0.45 s, then a fall to 700 Hz over the next 0.45 s.
        AddGlide(b, R, 0.0, 0.45, 420, 1250, v, 0.3);
        AddGlide(b, R, 0.45, 0.45, 1250, 700, v, 0.25);
        for (int i = 0; i < 6; ++i) AddNote(b, R, 0.1 + i * 0.1, 0.1, NoteHz(88 + i * 2), BrightBell(), 0.12);
    });
}

Buffer Coin(int count) {
    // Length is 0.5 s plus 0.09 s per coin; hits come every 0.085 s.
    return OneShot(0.5 + count * 0.09, [count](Buffer& b) {
        for (int i = 0; i < count; ++i) {
            // (i × 7) % 5 scatters successive pitches: 2300, 3000, 3700, 2650, 3350 Hz for coin2's
            // five.
            const double base = 2300 + 350 * ((i * 7) % 5);
            AddMetal(b, R, i * 0.085, 0.45, base, 0.5);
            AddClick(b, R, i * 0.085, 0.4, 4000, 900 + i);
        }
    }, 0.12);
}

Buffer Thud() {
    return OneShot(0.9, [](Buffer& b) {
        AddKick(b, R, 0.0, 1.0);
        AddNoise(b, R, 0.0, 0.05, 0.5, 40, 400, 0.001, 0.3, 950);
        AddMetal(b, R, 0.0, 0.3, 140, 0.35);
    }, 0.2);
}

Buffer BoltOpen() {
    return OneShot(0.8, [](Buffer& b) {
        AddClick(b, R, 0.0, 0.9, 1400, 960);
        AddNoise(b, R, 0.03, 0.25, 0.3, 1200, 5000, 0.02, 0.05, 961);
        AddClick(b, R, 0.32, 1.0, 1000, 962);
        AddMetal(b, R, 0.32, 0.35, 650, 0.4);
    }, 0.15);
}

Buffer Truck() {
    return OneShot(2.4, [](Buffer& b) {
        Voice engine;
        engine.kind = Voice::Saw;
        engine.attack = 0.2;
        engine.decay = 2.0;
        engine.sustain = 0.9;
        engine.release = 0.4;
        engine.cutoffStart = 260;
        engine.cutoffEnd = 260;
        engine.vibrato = 60;
        // A filtered saw gliding 42 to 55 Hz over 2 s under low noise; the horn then sounds 349
        // and 440 Hz together at 0.9 s and 1.35 s.
        AddGlide(b, R, 0.0, 2.0, 42, 55, engine, 0.7);
        AddNoise(b, R, 0.0, 2.0, 0.12, 40, 500, 0.2, 0.4, 970);
        Voice horn;
        horn.kind = Voice::Square;
        horn.attack = 0.01;
        horn.decay = 0.4;
        horn.sustain = 0.8;
        horn.release = 0.06;
        horn.cutoffStart = 2200;
        horn.cutoffEnd = 1800;
        for (double t : {0.9, 1.35}) {
            AddNote(b, R, t, 0.32, 349, horn, 0.18);
            AddNote(b, R, t, 0.32, 440, horn, 0.16);
        }
    }, 0.12);
}

Buffer Slide() {
    return OneShot(0.7, [](Buffer& b) {
        Noise n(980);
        // a swept band of noise: the panels sliding together, then a soft stop
        const int len = static_cast<int>(0.5 * R);
        double lp = 0, hp = 0;
        for (int i = 0; i < len; ++i) {
            const double t = static_cast<double>(i) / len;
            const double cut = 400 + 5000 * t;
            const double a = 1.0 - std::exp(-6.283 * cut / R);
            const double h = 1.0 - std::exp(-6.283 * cut * 0.3 / R);
            lp += a * (n.Next() - lp);
            hp += h * (lp - hp);
            b[i] += static_cast<float>((lp - hp) * std::sin(t * 3.14159) * 0.8);
        }
        // The stop lands at 0.48 s, just before the sweep ends.
        AddKick(b, R, 0.48, 0.5);
    }, 0.1);
}

}  // namespace

bool IsLoopingStream(const QString& stem) {
    // Each stem listed here is produced below by RenderLoop or one of the long-loop functions.
    static const QStringList loops = {"feature1", "song1", "song2", "song3", "song4", "jloop", "jackpotmusic", "dial"};
    return loops.contains(stem);
}

bool MakeGameSound(const QString& stem, Buffer& left, Buffer& right) {
    // right is cleared first so mono sounds return it empty; only feature1 and jackpotmusic fill
    // it.
    right.clear();
    if (stem == "feature1") {
        FeatureLoop(left, right);
        return true;
    }
    if (stem == "jackpotmusic") {
        MenuLoop(left, right);
        return true;
    }
    // Built once on first call; each entry renders its sound only when looked up.
    static const QMap<QString, std::function<Buffer()>> sounds = {
        {"song1", [] { return WinTuneLoop({140, 60, {0, 5, 7, 0}, {false, false, false, false}, BrightBell(), 0.45, 0}); }},
        {"song2", [] { return WinTuneLoop({124, 65, {0, 9, 5, 7}, {false, true, false, false}, Chime(), 0.4, 1}); }},
        {"song3", [] { return WinTuneLoop({104, 67, {0, 4, 9, 7}, {false, true, true, false}, SoftBell(), 0.0, 0}); }},
        {"song4", [] { return WinTuneLoop({152, 62, {0, 7, 9, 5, 0, 7, 5, 7}, {false, false, true, false, false, false, false, false}, BrightBell(), 0.5, 1}); }},
        {"jloop", JackpotLoop},
        {"dial", DialLoop},
        {"song6", [] { return Fanfare(3.2, 62, 1.0); }},
        {"sting1", [] { return RisingSting(2.4, 72, 7, 0.25, 150); }},
        {"sting2", [] { return RisingSting(1.4, 76, 3, 0.25, 170); }},
        {"jtune", [] { return Fanfare(3.6, 58, 1.0); }},
        {"Arpeggio", Arpeggio},
        {"jchime", [] { return Chimes(3, 0.16); }},
        {"s1", [] { return ScatterNote(1); }},
        {"s2", [] { return ScatterNote(2); }},
        {"s3", [] { return ScatterNote(3); }},
        {"s4", [] { return ScatterNote(4); }},
        {"s5", [] { return ScatterNote(5); }},
        {"hs-accepted", [] { return Chimes(2, 0.14); }},
        {"shortdial", [] { return Ratchet(0.7, 9); }},
        {"vault", VaultDoor},
        {"bonus2", [] { return Sparkles(1.3, 990); }},
        {"whinny1", Whoop},
        {"coin1", [] { return Coin(1); }},
        {"coin2", [] { return Coin(5); }},
        {"closethud", Thud},
        {"Boltopen", BoltOpen},
        {"mwon", [] { return Fanfare(4.0, 60, 1.0); }},
        {"truck", Truck},
        {"slide2", Slide},
    };
    auto it = sounds.find(stem);
    if (it == sounds.end()) return false;
    // An unknown stem returns false with left untouched and right already cleared.
    left = it.value()();
    return true;
}

bool MakeGameSound(const QString& stem, Buffer& out) {
    Buffer right;
    if (!MakeGameSound(stem, out, right)) return false;
    // Averages the channels where right has samples; mono sounds leave right empty, so out comes
    // back as rendered.
    for (size_t i = 0; i < right.size() && i < out.size(); ++i) out[i] = 0.5f * (out[i] + right[i]);
    return true;
}

}  // namespace tresmont::audio
