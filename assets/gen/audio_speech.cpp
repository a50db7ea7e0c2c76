/*
 * Turns spoken lines into buffers at one rate. Festival, if configured, speaks all lines in one
 * batch, and espeak-ng fills any line left empty. Each take is trimmed of quiet ends and sped up,
 * pitch kept, if it would overrun its endBy. It is then dressed by sox (high-pass, compander,
 * equalizer, room), or without sox resampled and given the built-in reverb. Finally it is faded
 * and preceded by lead seconds of silence. All intermediate WAV files sit in one temporary folder
 * per call, named by line index.
 */
#include "assets/gen/audio_speech.h"

#include "assets/gen/audio_io.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace tresmont::audio {

namespace {

bool Run(const QString& program, const QStringList& args, QString& why) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // Waits up to 60 s; a timeout, crash or non-zero exit fails, with at most 300 characters of
    // the merged output in why.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        why = program + " failed: " + p.errorString() + " " + QString::fromLocal8Bit(p.readAll()).left(300);
        return false;
    }
    return true;
}

bool ReadWaveFile(const QString& path, Buffer& samples, int& rate) {
    QFile f(path);
    // An empty take counts as a failure.
    return f.open(QIODevice::ReadOnly) && ReadWave(f.readAll(), samples, rate) && !samples.empty();
}

// Cuts what lies below gate x peak at both ends.
Buffer Trim(const Buffer& raw, double gate) {
    float peak = 0.0f;
    for (float s : raw) peak = std::max(peak, std::abs(s));
    // The gate is relative to the loudest sample: 0.02 with a peak of 0.5 cuts samples under 0.01
    // from both ends. Empty input gives an empty result.
    const float g = static_cast<float>(gate * peak);
    size_t a = 0, b = raw.size();
    while (a < b && std::abs(raw[a]) < g) ++a;
    while (b > a && std::abs(raw[b - 1]) < g) --b;
    return Buffer(raw.begin() + static_cast<std::ptrdiff_t>(a), raw.begin() + static_cast<std::ptrdiff_t>(b));
}

// Festival speaks every line in one run (loading the voice once); a line it could not
// speak is left empty.
void Festival(const QString& festival, const QTemporaryDir& dir, const std::vector<SpokenLine>& lines,
              std::vector<Buffer>& raw, std::vector<int>& rates) {
    QString script = "(voice_cmu_us_slt_arctic_hts)\n";
    for (size_t i = 0; i < lines.size(); ++i) {
        QString text = lines[i].text;
        // Quotes and backslashes are removed so the text cannot close the Scheme string early.
        text.remove('"').remove('\\');
        script += QString("(utt.save.wave (utt.synth (Utterance Text \"%1\")) \"%2\" 'riff)\n")
                      .arg(text, dir.filePath(QString("festival%1.wav").arg(i)));
    }
    QFile f(dir.filePath("lines.scm"));
    // If the script cannot be written, every line stays empty and falls to espeak-ng.
    if (!f.open(QIODevice::WriteOnly) || f.write(script.toUtf8()) < 0) return;
    f.close();
    QString why;
    // The exit result is ignored; each line's WAV is read back, and any missing or empty one is
    // cleared for espeak-ng.
    Run(festival, {"--batch", f.fileName()}, why);  // a missing voice leaves the files unwritten
    for (size_t i = 0; i < lines.size(); ++i)
        if (!ReadWaveFile(dir.filePath(QString("festival%1.wav").arg(i)), raw[i], rates[i])) raw[i].clear();
}

bool Espeak(const QString& espeak, const QTemporaryDir& dir, const QString& text, size_t i, Buffer& raw, int& rate,
            QString& error) {
    const QString wav = dir.filePath(QString("espeak%1.wav").arg(i));
    QString why;
    // Voice en-us+m3 at 140 words a minute, pitch 40, amplitude 180, written to a per-line WAV.
    if (!Run(espeak, {"-v", "en-us+m3", "-s", "140", "-p", "40", "-a", "180", "-w", wav, text}, why) ||
        !ReadWaveFile(wav, raw, rate)) {
        error = "espeak-ng gave no speech for \"" + text + "\": " + why;
        return false;
    }
    return true;
}

// The room and the compressor: a gentle high-pass against breath rumble, a compressor
// that lifts the quiet syllables, then a small bright room.
bool Dress(const QString& sox, const QTemporaryDir& dir, size_t i, const Buffer& dry, int dryRate, double tempo,
           int rate, Buffer& out, QString& error) {
    const QString in = dir.filePath(QString("dry%1.wav").arg(i));
    const QString wet = dir.filePath(QString("wet%1.wav").arg(i));
    QString why;
    if (!WriteBytes(in, WaveFile(dry, dryRate), why)) {
        error = why;
        return false;
    }
    QStringList args = {"-q", in, "-r", QString::number(rate), wet};
    // Tempo is added only when it speeds the line by more than 0.05%; -r sets the output rate.
    if (tempo > 1.0005) args << "tempo" << "-s" << QString::number(tempo, 'f', 4);
    args << "highpass" << "90"
         << "compand" << "0.004,0.12" << "6:-60,-60,-34,-18,-16,-10,0,-7" << "-3" << "-90" << "0.004"
         << "equalizer" << "3200" << "1.2q" << "3"
         << "pad" << "0" << "0.3"
         << "reverb" << "22" << "55" << "28" << "0" << "6" << "-5"
         << "gain" << "-n" << "-1";
    int outRate = 0;
    // The result must come back at the requested rate, or the line fails.
    if (!Run(sox, args, why) || !ReadWaveFile(wet, out, outRate) || outRate != rate) {
        error = "sox could not dress the voice: " + why;
        return false;
    }
    return true;
}

}  // namespace

bool SpeakLines(const SpeechTools& tools, const std::vector<SpokenLine>& lines, int rate, double lead,
                std::vector<Buffer>& out, QString& error) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        error = "no temporary folder for speech";
        return false;
    }
    std::vector<Buffer> raw(lines.size());
    std::vector<int> rates(lines.size(), 0);
    // raw and rates are sized to the line count before Festival fills them by index.
    if (!tools.festival.isEmpty()) Festival(tools.festival, dir, lines, raw, rates);
    out.assign(lines.size(), {});
    for (size_t i = 0; i < lines.size(); ++i) {
        // espeak-ng runs only for lines Festival left empty, and its failure aborts the whole
        // call.
        if (raw[i].empty() && !Espeak(tools.espeak, dir, lines[i].text, i, raw[i], rates[i], error)) return false;
        const Buffer words = Trim(raw[i], 0.02);
        if (words.empty()) {
            error = "no speech for \"" + lines[i].text + "\"";
            return false;
        }
        // a call that would run into the next one is spoken a little quicker (pitch kept)
        const double spoken = static_cast<double>(words.size()) / rates[i];
        const double room = lines[i].endBy - lead - 0.03;
        // An endBy of 0 or less means no limit. Example: 2.0 s of speech with endBy 2.0 and lead
        // 0.1 gives room 1.87 s and tempo ≈ 1.07.
        const double tempo = lines[i].endBy > 0 && spoken > room ? spoken / room : 1.0;
        Buffer dressed;
        if (!tools.sox.isEmpty()) {
            if (!Dress(tools.sox, dir, i, words, rates[i], tempo, rate, dressed, error)) return false;
            dressed = Trim(dressed, 0.004);
        } else {
            // without sox: fit by resampling (a shade higher) and our own room
            dressed = Resample(words, static_cast<int>(std::lround(rates[i] * tempo)), rate);
            dressed.resize(dressed.size() + static_cast<size_t>(0.2 * rate), 0.0f);
            Reverb(dressed, rate, 0.18, 0.6);
            dressed = Trim(dressed, 0.004);
        }
        Fade(dressed, rate, 0.004, 0.04);
        // Every line starts with lead seconds of silence, the same lead subtracted from room
        // above.
        Buffer line = Silence(rate, lead);
        line.insert(line.end(), dressed.begin(), dressed.end());
        out[i] = std::move(line);
    }
    return true;
}

}  // namespace tresmont::audio
