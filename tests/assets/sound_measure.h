#pragma once
// Measurements of decoded sounds for the asset tests: levels, envelopes and the share
// of the energy in the treble. Written apart from the generator's own levelling, so the
// tests check the files by an independent yardstick.

#include <QString>

#include <vector>

namespace tresmont::testing {

struct Decoded {
    std::vector<std::vector<float>> channels;  // one vector of samples per channel
    int rate = 0;
    const std::vector<float>& First() const { return channels.front(); }
    double Seconds() const { return channels.empty() ? 0.0 : static_cast<double>(channels[0].size()) / rate; }
};

bool DecodeOgg(const QString& path, Decoded& out);
// A RIFF WAVE effect from the program's resources (":/art/waves/<name>.wav").
bool DecodeWaveEffect(const QString& name, Decoded& out);

double Rms(const std::vector<float>& s, size_t from, size_t count);
float Peak(const std::vector<float>& s);
double Db(double level);
// The loudest 400 ms of a sound as RMS; a shorter sound counts as padded with silence.
double LoudestWindow(const std::vector<float>& s, int rate);
// RMS over consecutive 10 ms frames.
std::vector<double> Envelope(const std::vector<float>& s, int rate);
// First and last time (seconds) the 10 ms envelope reaches `fraction` of its maximum.
double Onset(const std::vector<float>& s, int rate, double fraction);
double Offset(const std::vector<float>& s, int rate, double fraction);
// Share of the energy above `hz` (a fourth-order high-pass), 0..1.
double TrebleShare(const std::vector<float>& s, int rate, double hz);

}  // namespace tresmont::testing
