/*
 * Decodes sounds into per-channel float samples and measures them for the asset tests. DecodeOgg
 * and DecodeWaveEffect fill a Decoded with its channels and rate, and each measure then takes one
 * channel's samples with that rate. Envelope is built from Rms, and Onset and Offset are built
 * from Envelope, so those three share its frame of rate/100 samples. LoudestWindow and TrebleShare
 * scan the samples themselves.
 */
#include "tests/assets/sound_measure.h"

#include "assets/asset_resources.h"
#include "assets/gen/audio_io.h"

#include <QFile>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace tresmont::testing {

bool DecodeOgg(const QString& path, Decoded& out) {
    OggVorbis_File vf;
    if (ov_fopen(QFile::encodeName(path).constData(), &vf) != 0) return false;
    const vorbis_info* info = ov_info(&vf, -1);
    out.rate = static_cast<int>(info->rate);
    out.channels.assign(static_cast<size_t>(info->channels), {});
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // ov_read_float hands back up to 4096 frames per call as one float array per channel and
        // returns the frame count. It returns 0 at the end of the stream, and a negative value on
        // a read error, which fails the whole decode.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return false;
        }
        if (n == 0) break;
        for (size_t c = 0; c < out.channels.size(); ++c) out.channels[c].insert(out.channels[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&vf);
    return !out.channels.empty();
}

bool DecodeWaveEffect(const QString& name, Decoded& out) {
    InitAssetResources();
    QFile f(":/art/waves/" + name + ".wav");
    if (!f.open(QIODevice::ReadOnly)) return false;
    out.channels.assign(1, {});
    return audio::ReadWave(f.readAll(), out.channels[0], out.rate);
}

double Rms(const std::vector<float>& s, size_t from, size_t count) {
    double sum = 0;
    // Clamps the range to the samples present. With 1000 samples, a start of 900 and a count of
    // 441 measure 100 samples. A start at or past the end measures none and yields 0.
    count = std::min(count, s.size() - std::min(from, s.size()));
    for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
    return count ? std::sqrt(sum / count) : 0.0;
}

float Peak(const std::vector<float>& s) {
    float m = 0;
    for (float x : s) m = std::max(m, std::abs(x));
    return m;
}

// The floor of 1e-9 keeps silence finite: 0 gives -180 dB, and 0.5 gives about -6.02 dB.
double Db(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

double LoudestWindow(const std::vector<float>& s, int rate) {
    // At 44100 Hz the window is 17640 samples and the hop 441.
    const size_t window = static_cast<size_t>(0.4 * rate);
    const size_t hop = static_cast<size_t>(0.01 * rate);
    double best = 0;
    // The first window is always summed, even when the sound is shorter than it. Dividing by the
    // full window at the end, rather than by the samples summed, is what counts a short sound as
    // padded with silence.
    for (size_t from = 0; from == 0 || from + window <= s.size(); from += hop) {
        double sum = 0;
        for (size_t i = from; i < std::min(s.size(), from + window); ++i) sum += static_cast<double>(s[i]) * s[i];
        best = std::max(best, sum);
        if (from + window >= s.size()) break;
    }
    return std::sqrt(best / static_cast<double>(window));
}

std::vector<double> Envelope(const std::vector<float>& s, int rate) {
    // At 44100 Hz a frame is 441 samples; the last frame may be shorter, and Rms clamps it.
    const size_t frame = static_cast<size_t>(rate / 100);
    std::vector<double> env;
    for (size_t from = 0; from < s.size(); from += frame) env.push_back(Rms(s, from, frame));
    return env;
}

double Onset(const std::vector<float>& s, int rate, double fraction) {
    const std::vector<double> env = Envelope(s, rate);
    const double top = *std::max_element(env.begin(), env.end());
    // Frame i starts at i × 10 ms, so the first frame reaching fraction × peak gives the onset
    // time.
    for (size_t i = 0; i < env.size(); ++i)
        if (env[i] >= fraction * top) return i * 0.01;
    return -1;
}

double Offset(const std::vector<float>& s, int rate, double fraction) {
    const std::vector<double> env = Envelope(s, rate);
    const double top = *std::max_element(env.begin(), env.end());
    // Scans backwards and returns the end of the last qualifying frame, hence i + 1. It returns -1
    // only when no frame reaches the threshold.
    for (size_t i = env.size(); i-- > 0;)
        if (env[i] >= fraction * top) return (i + 1) * 0.01;
    return -1;
}

double TrebleShare(const std::vector<float>& s, int rate, double hz) {
    // two cascaded second-order Butterworth high-passes (RBJ biquads)
    const double w = 2 * M_PI * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2 * M_SQRT1_2);
    // alpha uses Q = M_SQRT1_2, and every coefficient is divided by a0, so the recurrence below
    // needs no final division.
    const double a0 = 1 + alpha;
    const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = b0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    std::vector<double> x(s.begin(), s.end());
    for (int stage = 0; stage < 2; ++stage) {
        // Each stage starts from zero state and filters the previous stage's output in place, so
        // two passes give the fourth-order slope.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
    double high = 0, all = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        high += x[i] * x[i];
        all += static_cast<double>(s[i]) * s[i];
    }
    // Ratio of filtered to raw energy; an all-zero sound gives 0 instead of dividing by zero.
    return all > 0 ? high / all : 0.0;
}

}  // namespace tresmont::testing
