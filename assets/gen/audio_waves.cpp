// The wave effects carried inside the program. Short and clean: every effect starts and
// ends at silence, so none of them clicks.

#include "assets/gen/audio_parts.h"

#include <cmath>
#include <algorithm>
#include <functional>
#include <vector>

namespace tresmont::audio {

namespace {

constexpr int R = kEffectRate;

// Every effect is levelled to the common loudness at the end (MakeWaveEffect).
Buffer Effect(double seconds, const std::function<void(Buffer&)>& compose, double reverb = 0.1) {
    Buffer b = Silence(R, seconds);
    compose(b);
    if (reverb > 0) Reverb(b, R, reverb);
    Fade(b, R, 0.002, std::min(0.08, seconds * 0.25));
    Normalize(b, 0.8);
    return b;
}

// The roulette wheel turns 6 or 7 times, each turn 24 frames slower by 10 ms a frame
// (5.0 or 6.7 s); "rouletteend" starts with the last turn but one, 2.4 or 3.6 s in. The
// start sound carries the ball round the rim until then and hands over with a fade; the
// end sound lets the ball drop, hop across the pockets and settle as the wheel stops
// (2.6 or 3.1 s after it starts).
Buffer RouletteStart() {
    return Effect(3.9, [](Buffer& b) {
        // the ball's whirr on the rim, pulsing once a lap and slowing down
        Noise n(70);
        double lap = 0.0, lp = 0.0, bp = 0.0;
        const size_t len = b.size();
        for (size_t i = 0; i < len; ++i) {
            const double t = static_cast<double>(i) / R;
            const double rate = 5.5 - 1.6 * std::min(1.0, t / 3.6);  // laps a second
            lap += rate / R;
            const double pulse = 0.65 + 0.35 * std::cos(6.283185 * lap);
            lp += 0.35 * (n.Next() - lp);
            bp += 0.06 * (lp - bp);
            const double swell = std::min(1.0, t / 0.02);
            const double handOver = t < 2.3 ? 1.0 : std::max(0.0, 1.0 - (t - 2.3) / 1.5);
            b[i] += static_cast<float>((lp - bp) * pulse * swell * handOver * 0.9);
        }
        // the wheel's low rumble and a few ticks of the ball on the frets
        AddNoise(b, R, 0.0, 3.0, 0.25, 60, 300, 0.3, 0.8, 71);
        for (int i = 0; i < 26; ++i) {
            const double t = 0.1 + i * 0.13 + 0.002 * i * i;
            if (t > 3.5) break;
            AddClick(b, R, t, 0.12 * (t < 2.4 ? 1.0 : (3.6 - t) / 1.2), 2800 + 150 * (i % 3), 72 + i);
        }
    }, 0.12);
}

Buffer RouletteEnd() {
    return Effect(3.2, [](Buffer& b) {
        // the whirr, lower now, fading as the ball drops
        AddNoise(b, R, 0.0, 0.7, 0.22, 700, 3000, 0.25, 0.5, 60);
        // the ball hops across the pockets, each hop shorter and softer, then settles
        double t = 0.55, gap = 0.19;
        for (int i = 0; i < 17 && t < 2.45; ++i) {
            const double g = 0.9 - i * 0.035;
            AddClick(b, R, t, g, 3300 - i * 60, 61 + i);
            AddMetal(b, R, t, 0.05, 2300 + (i % 4) * 210, g * 0.18);
            t += gap;
            gap *= i < 6 ? 0.93 : 0.84;
        }
        AddClick(b, R, 2.5, 1.0, 1800, 90);
        AddMetal(b, R, 2.5, 0.3, 1500, 0.35);
        AddNoise(b, R, 0.0, 2.5, 0.05, 60, 250, 0.4, 0.3, 91);  // the wheel winding down
    }, 0.12);
}

Buffer WithSpeech(const Buffer& speech, double lead, double tail, const std::function<void(Buffer&, double)>& add) {
    Buffer b = Silence(R, lead + static_cast<double>(speech.size()) / R + tail);
    const size_t at = static_cast<size_t>(lead * R);
    for (size_t i = 0; i < speech.size() && at + i < b.size(); ++i) b[at + i] += speech[i] * 0.9f;
    add(b, lead + static_cast<double>(speech.size()) / R);
    Fade(b, R, 0.002, 0.05);
    Normalize(b, 0.8);
    return b;
}

}  // namespace

bool MakeWaveEffect(const QString& name, const SpeechTools& speech, Buffer& out, QString& error) {
    const QString n = name.toLower();
    if (n == "bell") {
        out = Effect(1.3, [](Buffer& b) {
            AddNote(b, R, 0.0, 0.3, NoteHz(88), BrightBell(), 0.6);
            AddNote(b, R, 0.0, 0.3, NoteHz(95), Chime(), 0.3);
        }, 0.2);
    } else if (n == "spin") {
        out = Effect(0.2, [](Buffer& b) {
            AddKick(b, R, 0.0, 0.7);
            AddClick(b, R, 0.0, 0.6, 1300, 11);
        }, 0.0);
    } else if (n == "cash") {
        out = Effect(1.0, [](Buffer& b) {
            AddClick(b, R, 0.0, 0.8, 1800, 21);
            AddClick(b, R, 0.07, 0.8, 2400, 22);
            AddMetal(b, R, 0.12, 0.8, 1750, 0.5);
            AddNote(b, R, 0.12, 0.2, NoteHz(96), BrightBell(), 0.35);
        }, 0.15);
    } else if (n == "spinstart") {
        out = Effect(0.16, [](Buffer& b) {
            Voice v;
            v.kind = Voice::Triangle;
            v.attack = 0.002;
            v.decay = 0.08;
            v.sustain = 0.3;
            v.release = 0.04;
            AddGlide(b, R, 0.0, 0.1, 700, 1400, v, 0.6);
        }, 0.0);
    } else if (n == "bounce") {
        out = Effect(0.6, [](Buffer& b) {
            Voice v;
            v.kind = Voice::Sine;
            v.attack = 0.003;
            v.decay = 0.3;
            v.sustain = 0.2;
            v.release = 0.1;
            v.vibrato = 80;
            AddGlide(b, R, 0.0, 0.45, 420, 110, v, 0.7);
        }, 0.05);
    } else if (n == "thud") {
        out = Effect(0.35, [](Buffer& b) {
            AddKick(b, R, 0.0, 1.0);
            AddNoise(b, R, 0.0, 0.03, 0.3, 40, 400, 0.001, 0.15, 41);
        }, 0.05);
    } else if (n == "congrats") {
        out = Effect(1.2, [](Buffer& b) {
            const int notes[] = {72, 76, 79, 84};
            for (int i = 0; i < 4; ++i) AddNote(b, R, i * 0.1, 0.25, NoteHz(notes[i]), BrightBell(), 0.4);
            for (int m : {72, 76, 79, 84}) AddNote(b, R, 0.42, 0.5, NoteHz(m), SoftBell(), 0.22);
        }, 0.2);
    } else if (n == "rouletteend") {
        out = RouletteEnd();
    } else if (n == "roulettestart") {
        out = RouletteStart();
    } else if (n == "scatterin") {
        out = Effect(1.3, [](Buffer& b) {
            Voice v = SawLead();
            v.attack = 0.4;
            v.cutoffStart = 800;
            v.cutoffEnd = 4000;
            AddGlide(b, R, 0.0, 1.0, 220, 880, v, 0.3);
            for (int i = 0; i < 20; ++i) AddSnare(b, R, i * 0.05, 0.05 + i * 0.012, 80 + i);
        }, 0.15);
    } else if (n == "lostsound") {
        out = Effect(1.4, [](Buffer& b) {
            Voice v = Brass();
            v.vibrato = 25;
            AddNote(b, R, 0.0, 0.3, NoteHz(55), v, 0.4);
            AddNote(b, R, 0.35, 0.3, NoteHz(54), v, 0.4);
            AddGlide(b, R, 0.7, 0.55, NoteHz(53), NoteHz(50), v, 0.4);
        }, 0.1);
    } else if (n == "transmitting" || n == "rejected" || n == "thanks") {
        const QString line = n == "transmitting" ? "Transmitting your high score"
                             : n == "rejected"   ? "Rejected"
                                                 : "Thank you!";
        std::vector<Buffer> spoken;
        if (!SpeakLines(speech, {{line, 0.0}}, R, 0.0, spoken, error)) return false;
        const Buffer& words = spoken.front();
        if (n == "transmitting") {
            // modem chirps around the announcement
            out = WithSpeech(words, 0.35, 0.45, [](Buffer& b, double end) {
                for (int i = 0; i < 6; ++i) {
                    Voice v;
                    v.kind = Voice::Square;
                    v.attack = 0.002;
                    v.decay = 0.05;
                    v.sustain = 0.6;
                    v.release = 0.01;
                    v.cutoffStart = v.cutoffEnd = 4000;
                    AddNote(b, R, i * 0.05, 0.04, i % 2 ? 1200 : 2100, v, 0.08);
                    AddNote(b, R, end + 0.05 + i * 0.05, 0.04, i % 2 ? 2100 : 1200, v, 0.08);
                }
            });
        } else if (n == "rejected") {
            out = WithSpeech(words, 0.3, 0.2, [](Buffer& b, double) {
                Voice v;
                v.kind = Voice::Square;
                v.attack = 0.005;
                v.decay = 0.2;
                v.sustain = 0.7;
                v.release = 0.03;
                v.cutoffStart = v.cutoffEnd = 1200;
                AddNote(b, R, 0.0, 0.22, 110, v, 0.15);
            });
        } else {
            out = WithSpeech(words, 0.05, 0.6, [](Buffer& b, double end) {
                AddNote(b, R, end, 0.3, NoteHz(84), Chime(), 0.2);
                AddNote(b, R, end + 0.12, 0.3, NoteHz(91), Chime(), 0.2);
            });
        }
    } else {
        error = "no wave effect " + name;
        return false;
    }
    LevelTo(out, R, kEffectLoudness, kEffectCeiling);
    return true;
}

}  // namespace tresmont::audio
