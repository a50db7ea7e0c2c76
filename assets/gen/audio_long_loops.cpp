// The two long stereo loops: the feature music ("feature1") and the menu and jackpot
// music ("jackpotmusic"). Both are heard for minutes at a time, so each runs for more
// than 45 seconds in sections (groove, lift, breakdown, build) and wraps round to its
// start; open filters, shakers and a high shimmer keep them bright under the reels' sounds.

#include "assets/gen/audio_parts.h"

#include <cmath>
#include <vector>

namespace tresmont::audio {

namespace {

// Renders the two long stereo loops bar by bar. Small part writers (drums, bass, arpeggio, pad,
// shimmer) place notes on a beat grid into the left, right and centre stems that RenderStereoLoop
// hands to the callback. Each loop first joins its section chord lists into one bar list and
// derives its length from bar count and tempo. Inside the render callback it then picks each
// part's style from the bar index and lays melodies on top by absolute beat number. A second
// callback applies echo and Air to a buffer.
constexpr int R = kMusicRate;

struct Chord {
    int root;
    bool minor;
};

// Four chord tones from the root shifted by up semitones: root, third (three semitones for minor,
// four for major), fifth and octave; e.g. {57, minor} with up 24 gives 81, 84, 88, 93.
std::vector<int> Tones(const Chord& c, int up = 0) {
    const int r = c.root + up;
    return {r, r + (c.minor ? 3 : 4), r + 7, r + 12};
}

// Places notes on a beat grid in one stem.
struct Grid {
    // offset is seconds added to every note time (taken from the render callback's off), and bpm
    // turns beats into seconds: at 126 bpm beat 4 falls 1.905 s after offset.
    double offset, bpm;
    double At(double beat) const { return offset + beat * 60.0 / bpm; }
    double Len(double beats) const { return beats * 60.0 / bpm; }
    // Writes one note into the given stem, start and length in beats, pitch as a MIDI number.
    void N(Buffer& b, double beat, double beats, int midi, const Voice& v, double gain) const {
        AddNote(b, R, At(beat), Len(beats), NoteHz(midi), v, gain);
    }
};

// The shared pad with its filter cutoff held at 4200 Hz from start to end of each note, and detune
// raised to 14.
Voice OpenPad() {
    Voice v = Pad();
    v.cutoffStart = v.cutoffEnd = 4200;
    v.detune = 14;
    return v;
}
Voice OpenPluck() {
    Voice v = PluckArp();
    v.cutoffStart = 11000;
    v.cutoffEnd = 2600;
    return v;
}
Voice Lead() {
    Voice v = SawLead();
    v.cutoffStart = 7500;
    v.cutoffEnd = 3800;
    v.vibrato = 18;
    return v;
}

// A little air on top: the part above ~5 kHz added again, as a high shelf does.
void Air(Buffer& b, double amount) {
    // One-pole low-pass coefficient for a 5 kHz corner; s - lp is what lies above it, so adding
    // amount times that lifts the highs to 1 + amount of their level (2.2 at the 1.2 used here)
    // while lows stay nearly as they were. lp runs on across the whole buffer, so applying this to
    // separate pieces would restart the filter at each.
    const double a = std::exp(-6.283185307 * 5000.0 / R);
    double lp = 0.0;
    for (float& s : b) {
        lp = a * lp + (1.0 - a) * s;
        s = static_cast<float>(s + amount * (s - lp));
    }
}

void Drums(Stems& s, const Grid& g, double bar, double gain, int style, uint32_t seed) {
    // Bars are four beats, so b0 is the bar's first beat. Style 0 is silent, 1 kicks on beats 0
    // and 2 only, 2 kicks every beat and adds the left shaker, 3 also sets the offbeat hat flag;
    // every hit gets its own seed offset.
    const double b0 = bar * 4;
    if (style == 0) return;  // breakdown: no drums
    for (int i = 0; i < 4; ++i)
        if (style >= 2 || i % 2 == 0) AddKick(s.centre, R, g.At(b0 + i), gain * 0.75);
    AddSnare(s.centre, R, g.At(b0 + 1), gain * 0.45, seed + 1);
    AddSnare(s.centre, R, g.At(b0 + 3), gain * 0.45, seed + 2);
    // hats lean right, a shaker on the sixteenths leans left
    for (int i = 0; i < 8; ++i)
        AddHat(s.right, R, g.At(b0 + i * 0.5), gain * (i % 2 ? 0.5 : 0.28), i % 2 == 1 && style >= 3, seed + 10 + i);
    // Shaker sixteenths on the left, the third sixteenth of each beat (i % 4 == 2) louder at 0.3
    // against 0.16.
    if (style >= 2)
        for (int i = 0; i < 16; ++i)
            AddNoise(s.left, R, g.At(b0 + i * 0.25), 0.0, gain * (i % 4 == 2 ? 0.3 : 0.16), 5000, 15000, 0.004,
                     0.045, seed + 40 + i);
}

void Bassline(Stems& s, const Grid& g, double bar, const Chord& c, double gain, bool walking) {
    const Voice v = Bass();
    for (int i = 0; i < 8; ++i) {
        // Plain bars alternate the root two octaves down with the octave above on eighths; walking
        // swaps the last two eighths for the fifth and flat seventh, giving steps 0, 12, 0, 12, 0,
        // 12, 7, 10.
        const int step = walking ? (i == 6 ? 7 : i == 7 ? 10 : (i % 2 ? 12 : 0)) : (i % 2 ? 12 : 0);
        g.N(s.centre, bar * 4 + i * 0.5, 0.45, c.root - 24 + step, v, gain);
    }
}

void Arp(Buffer& b, const Grid& g, double bar, const Chord& c, int up, double gain, int pattern) {
    // Three sixteen-step orders of the four chord tones; pattern is taken mod 3, so any
    // non-negative index picks a row.
    static const int kPatterns[3][16] = {{0, 1, 2, 3, 2, 1, 2, 3, 0, 1, 2, 3, 2, 3, 1, 2},
                                         {0, 2, 1, 3, 0, 2, 1, 3, 3, 2, 1, 0, 1, 2, 3, 2},
                                         {3, 2, 1, 2, 0, 2, 1, 3, 1, 3, 2, 0, 3, 1, 2, 1}};
    const std::vector<int> t = Tones(c, up);
    const Voice v = OpenPluck();
    // Sixteen sixteenth notes fill the bar; up 24 plays the tones two octaves above the chord
    // root.
    for (int i = 0; i < 16; ++i) g.N(b, bar * 4 + i * 0.25, 0.25, t[kPatterns[pattern % 3][i]], v, gain);
}

void PadChord(Stems& s, const Grid& g, double bar, const Chord& c, int up, double gain) {
    // the chord split across the sides: root and fifth left, third and octave right
    const std::vector<int> t = Tones(c, up);
    // All four tones sustain the full four-beat bar.
    const Voice v = OpenPad();
    g.N(s.left, bar * 4, 4, t[0], v, gain);
    g.N(s.left, bar * 4, 4, t[2], v, gain);
    g.N(s.right, bar * 4, 4, t[1], v, gain);
    g.N(s.right, bar * 4, 4, t[3], v, gain);
}

void Shimmer(Stems& s, const Grid& g, double bar, const Chord& c, double gain, uint32_t seed) {
    // high chime dots, alternating sides
    const std::vector<int> t = Tones(c, 36);
    // Notes fall on the offbeats 0.5, 1.5, 2.5, 3.5, going left, right, left, right, three octaves
    // up; seed rotates the starting tone, so with seed = bar index successive bars step through
    // the chord.
    for (int i = 0; i < 4; ++i)
        g.N(i % 2 ? s.right : s.left, bar * 4 + i + 0.5, 0.5, t[(i + seed) % 4], Chime(), gain);
}

}  // namespace

void FeatureLoop(Buffer& left, Buffer& right) {
    const double bpm = 126;
    // A: the groove (8 bars), B: the lift (8), C: breakdown (4), D: build back (4)
    const std::vector<Chord> a = {{57, true}, {53, false}, {48, false}, {55, false},
                                  {57, true}, {53, false}, {55, false}, {52, false}};
    const std::vector<Chord> b = {{50, true}, {55, false}, {48, false}, {57, true},
                                  {50, true}, {55, false}, {52, false}, {52, false}};
    const std::vector<Chord> c = {{53, false}, {48, false}, {55, false}, {57, true}};
    std::vector<Chord> bars = a;
    bars.insert(bars.end(), b.begin(), b.end());
    bars.insert(bars.end(), c.begin(), c.end());
    bars.insert(bars.end(), c.begin(), c.end());
    // 24 bars (8 + 8 + 4, then the C list again for the build) at 126 bpm: 24 × 4 × 60 / 126 ≈
    // 45.7 s.
    const double seconds = bars.size() * 4 * 60.0 / bpm;
    RenderStereoLoop(R, seconds, [&](Stems& s, double off) {
        const Grid g{off, bpm};
        for (size_t i = 0; i < bars.size(); ++i) {
            const double bar = static_cast<double>(i);
            const Chord& ch = bars[i];
            // Sections by bar index: 0–7 groove, 8–15 lift, 16–19 breakdown, 20–23 build; these
            // ranges assume the 24-bar order built above.
            const bool lift = i >= 8 && i < 16, breakdown = i >= 16 && i < 20, build = i >= 20;
            // Drum style: groove 2, lift 3, breakdown 0, first two build bars 1, last two 2, so
            // the beat thins and returns before the wrap.
            const int style = breakdown ? 0 : build ? (i < 22 ? 1 : 2) : lift ? 3 : 2;
            Drums(s, g, bar, 0.5, style, 100 + static_cast<uint32_t>(i) * 31);
            // The bass drops out in the breakdown and walks only in the lift.
            if (!breakdown) Bassline(s, g, bar, ch, 0.26, lift);
            // The arpeggio swaps sides every bar and cycles through the three patterns.
            Arp(i % 2 ? s.right : s.left, g, bar, ch, 24, breakdown ? 0.1 : 0.15, static_cast<int>(i % 3));
            // The pad rises to 0.16 in the breakdown, where drums and bass are gone.
            PadChord(s, g, bar, ch, 0, breakdown ? 0.16 : 0.1);
            if (lift || breakdown) Shimmer(s, g, bar, ch, 0.07, static_cast<uint32_t>(i));
        }
        // the bell hook in the second half of A, a saw lead over B, the hook again in the build
        const int hook[] = {76, 79, 81, 79, 76, 74, 76, 72};
        for (int i = 0; i < 8; ++i) {
            // Hook notes every two beats from beat 16, covering bars 4–7, doubled an octave up as
            // a chime on the right.
            g.N(s.centre, 16 + i * 2, 1.5, hook[i], BrightBell(), 0.2);
            g.N(s.right, 16 + i * 2, 1.5, hook[i] + 12, Chime(), 0.06);
        }
        const int tune[] = {74, 76, 77, 79, 81, 79, 77, 76, 74, 72, 74, 76, 79, 77, 76, 74};
        // The lead spans beats 32–62, bars 8–15; every fourth note holds 1.9 beats instead of 1.4.
        for (int i = 0; i < 16; ++i) g.N(s.centre, 32 + i * 2, i % 4 == 3 ? 1.9 : 1.4, tune[i], Lead(), 0.1);
        // The hook returns on the left from beat 80, bars 20–23.
        for (int i = 0; i < 8; ++i) g.N(s.left, 80 + i * 2, 1.5, hook[i], BrightBell(), 0.2);
        // a riser into the return of A at the wrap
        AddNoise(s.right, R, g.At(88), g.Len(7.5), 0.05, 3000, 14000, g.Len(7), 0.1, 777);
    }, [](Buffer& b) {
        // Echo delay of a dotted eighth at 126 bpm: 60 / 126 × 0.75 ≈ 0.357 s.
        Echo(b, R, 60.0 / 126 * 0.75, 0.28, 0.16);
        Air(b, 1.2);
    }, 0.2, left, right);
}

void MenuLoop(Buffer& left, Buffer& right) {
    const double bpm = 96;
    // A (8 bars) the brass theme, B (8) a brighter answer, C (4) a quiet turn-around
    const std::vector<Chord> a = {{58, false}, {55, true}, {51, false}, {53, false},
                                  {58, false}, {55, true}, {51, false}, {53, false}};
    const std::vector<Chord> b = {{51, false}, {53, false}, {50, true}, {55, true},
                                  {51, false}, {53, false}, {58, false}, {53, false}};
    const std::vector<Chord> c = {{55, true}, {51, false}, {48, true}, {53, false}};
    std::vector<Chord> bars = a;
    bars.insert(bars.end(), b.begin(), b.end());
    bars.insert(bars.end(), c.begin(), c.end());
    // 20 bars at 96 bpm: 20 × 4 × 60 / 96 = 50 s.
    const double seconds = bars.size() * 4 * 60.0 / bpm;
    RenderStereoLoop(R, seconds, [&](Stems& s, double off) {
        const Grid g{off, bpm};
        const Voice brass = Brass(), bass = Bass();
        for (size_t i = 0; i < bars.size(); ++i) {
            const double bar = static_cast<double>(i);
            const Chord& ch = bars[i];
            // Bars 0–7 are the theme, answer covers 8–15, turn 16–19.
            const bool answer = i >= 8 && i < 16, turn = i >= 16;
            const std::vector<int> t = Tones(ch);
            // Brass stabs on beats 0 and 2 for each tone, even-indexed tones (root, fifth) left
            // and odd ones (third, octave) right; the turn leaves them out.
            for (size_t k = 0; k < t.size(); ++k) {
                Buffer& side = k % 2 ? s.right : s.left;
                if (!turn) {
                    g.N(side, bar * 4, 1.5, t[k], brass, 0.15);
                    g.N(side, bar * 4 + 2, 1.5, t[k], brass, 0.11);
                }
            }
            // The pad sits an octave below the chord.
            PadChord(s, g, bar, ch, -12, turn ? 0.1 : 0.09);
            // A kick on beat 0 always, softer in the turn, and on beat 2 outside it; the snare
            // takes the last offbeat, 3.5.
            AddKick(s.centre, R, g.At(bar * 4), turn ? 0.25 : 0.5);
            if (!turn) AddKick(s.centre, R, g.At(bar * 4 + 2), 0.35);
            AddSnare(s.centre, R, g.At(bar * 4 + 3.5), 0.12, 400 + static_cast<uint32_t>(i));
            // The turn runs zero hat steps; in the answer the offbeat hats get the flag and the
            // left shaker sixteenths join.
            for (int h = 0; h < (turn ? 0 : 8); ++h)
                AddHat(s.right, R, g.At(bar * 4 + h * 0.5), h % 2 ? 0.26 : 0.13, answer && h % 2, 450 + static_cast<uint32_t>(i * 8 + h));
            if (answer)
                for (int h = 0; h < 16; ++h)
                    AddNoise(s.left, R, g.At(bar * 4 + h * 0.25), 0.0, h % 4 == 2 ? 0.1 : 0.05, 5000, 15000, 0.004,
                             0.04, 470 + static_cast<uint32_t>(i * 16 + h));
            // The bass holds the root two octaves down for two beats, then the fifth above it (-24
            // + 7 = -17).
            g.N(s.centre, bar * 4, 2, ch.root - 24, bass, turn ? 0.2 : 0.33);
            g.N(s.centre, bar * 4 + 2, 2, ch.root - 17, bass, turn ? 0.16 : 0.28);
            // Odd bars put the arpeggio left and even bars right; it plays 24 semitones up in the
            // answer, 12 elsewhere.
            Arp(i % 2 ? s.left : s.right, g, bar, ch, answer ? 24 : 12, answer ? 0.08 : 0.07, static_cast<int>(i % 3));
            if (answer || turn) Shimmer(s, g, bar, ch, 0.06, static_cast<uint32_t>(i));
        }
        const int tune[] = {77, 79, 82, 84, 82, 79, 77, 75, 74, 77, 79, 82, 86, 84, 82, 79};
        // Theme melody: one bell every two beats over beats 0–30, bars 0–7.
        for (int i = 0; i < 16; ++i) g.N(s.centre, i * 2, 1.6, tune[i], SoftBell(), 0.24);
        const int answerTune[] = {79, 82, 84, 86, 87, 86, 84, 82, 84, 86, 89, 87, 86, 84, 82, 86};
        for (int i = 0; i < 16; ++i) {
            // Answer melody over bars 8–15, doubled an octave up as a chime on the left.
            g.N(s.centre, 32 + i * 2, 1.6, answerTune[i], BrightBell(), 0.2);
            g.N(s.left, 32 + i * 2, 1.6, answerTune[i] + 12, Chime(), 0.05);
        }
    }, [](Buffer& b) {
        // A dotted eighth at 96 bpm: 0.46875 s.
        Echo(b, R, 60.0 / 96 * 0.75, 0.3, 0.15);
        Air(b, 1.2);
    }, 0.25, left, right);
}

}  // namespace tresmont::audio
