#pragma once
// The announcer: festival's HTS voice when it is installed (espeak-ng otherwise), dressed
// with sox in a small room and a compressor, so the calls sound like a casino floor.

#include "assets/gen/audio_synth.h"

#include <QString>

#include <vector>

namespace tresmont::audio {

struct SpeechTools {
    QString festival;  // festival program; empty or without the voice: espeak-ng speaks
    QString sox;       // sox program for the room and the compressor; empty: in-house reverb
    QString espeak;    // espeak-ng program, the fallback voice
};

struct SpokenLine {
    QString text;
    // The words must have ended this many seconds after the start of the file (0: no
    // limit). The roulette call-out plays the units digit after a fixed pause.
    double endBy = 0.0;
};

// Speaks each line: trimmed, fitted, dressed and resampled to `rate`, with `lead`
// seconds of silence before the first word.
bool SpeakLines(const SpeechTools& tools, const std::vector<SpokenLine>& lines, int rate, double lead,
                std::vector<Buffer>& out, QString& error);

// The announcer's lead-in before the first word of a voice file.
inline constexpr double kVoiceLead = 0.02;

}  // namespace tresmont::audio
