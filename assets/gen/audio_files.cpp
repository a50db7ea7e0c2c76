#include "assets/gen/audio_files.h"

#include "assets/gen/audio_io.h"
#include "assets/gen/audio_parts.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

namespace tresmont::audio {

QStringList WaveEffectNames() {
    return {"Bell",     "Spin",         "Cash",     "SpinStart", "Bounce",       "Thud",      "Congrats",
            "rouletteend", "roulettestart", "Transmitting", "Rejected", "Thanks", "Scatterin", "Lostsound"};
}

QStringList GameSoundFiles() {
    return {"feature1", "song1",   "song2", "song3",     "song4",       "jloop",     "song6",   "sting1",
            "sting2",   "jtune",   "Arpeggio", "jackpotmusic", "jchime", "dial", "s1", "s2",
            "s3",       "s4",      "s5",    "hs-accepted", "shortdial", "vault", "bonus2", "whinny1",
            "coin1",    "coin2",   "closethud", "Boltopen", "mwon", "truck", "slide2"};
}

namespace {

struct VoiceLine {
    const char* file;
    const char* text;
};

const VoiceLine kVoiceLines[] = {
    {"zero", "Zero"},         {"doublezero", "Double zero"}, {"one", "One"},           {"two", "Two"},
    {"three", "Three"},       {"four", "Four"},              {"five", "Five"},         {"six", "Six"},
    {"seven", "Seven"},       {"eight", "Eight"},            {"nine", "Nine"},         {"ten", "Ten"},
    {"eleven", "Eleven"},     {"twelve", "Twelve"},          {"thirteen", "Thirteen"}, {"fourteen", "Fourteen"},
    {"fifteen", "Fifteen"},   {"sixteen", "Sixteen"},        {"seventeen", "Seventeen"},
    {"eighteen", "Eighteen"}, {"nineteen", "Nineteen"},      {"twenty", "Twenty"},     {"thirty", "Thirty"},
    {"newhighscore", "New high score!"},                     {"wow", "Wow!"},
};

// Runs jobs on two threads and keeps the first error.
bool RunAll(int count, const std::function<bool(int, QString&)>& job, QString& error) {
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex lock;
    auto worker = [&] {
        for (;;) {
            const int i = next.fetch_add(1);
            if (i >= count || failed) return;
            QString why;
            if (!job(i, why)) {
                std::lock_guard<std::mutex> g(lock);
                if (!failed) error = why;
                failed = true;
            }
        }
    };
    std::thread helper(worker);
    worker();
    helper.join();
    return !failed;
}

}  // namespace

QStringList VoiceFiles() {
    QStringList files;
    for (const VoiceLine& v : kVoiceLines) files << QString("voice/%1.ogg").arg(v.file);
    return files;
}

bool Speak(const QString& espeak, const QString& text, int wordsPerMinute, int pitch, int rate, Buffer& out,
           QString& error) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        error = "no temporary folder for speech";
        return false;
    }
    const QString wav = dir.filePath("line.wav");
    QProcess p;
    p.start(espeak, {"-v", "en-us+m3", "-s", QString::number(wordsPerMinute), "-p", QString::number(pitch), "-a",
                     "180", "-w", wav, text});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = "espeak-ng failed on \"" + text + "\": " + p.errorString();
        return false;
    }
    QFile f(wav);
    Buffer raw;
    int rawRate = 0;
    if (!f.open(QIODevice::ReadOnly) || !ReadWave(f.readAll(), raw, rawRate) || raw.empty()) {
        error = "espeak-ng gave no speech for \"" + text + "\"";
        return false;
    }
    // trim leading and trailing silence, keep 20 ms either side
    const float gate = 0.01f;
    size_t a = 0, b = raw.size();
    while (a < b && std::abs(raw[a]) < gate) ++a;
    while (b > a && std::abs(raw[b - 1]) < gate) --b;
    const size_t pad = static_cast<size_t>(0.02 * rawRate);
    a = a > pad ? a - pad : 0;
    b = std::min(raw.size(), b + pad);
    Buffer trimmed(raw.begin() + static_cast<std::ptrdiff_t>(a), raw.begin() + static_cast<std::ptrdiff_t>(b));
    out = Resample(trimmed, rawRate, rate);
    Fade(out, rate, 0.01, 0.03);
    Normalize(out, 0.85);
    return true;
}

bool WriteWaveEffects(const QString& dir, const QString& espeak, QStringList& written, QString& error) {
    const QStringList names = WaveEffectNames();
    written.clear();
    for (const QString& n : names) written << "waves/" + n + ".wav";
    return RunAll(static_cast<int>(names.size()), [&](int i, QString& why) {
        Buffer b;
        if (!MakeWaveEffect(names[i], espeak, b, why)) return false;
        return WriteBytes(dir + "/waves/" + names[i] + ".wav", WaveFile(b, kEffectRate), why);
    }, error);
}

bool WriteGameSounds(const QString& gameDir, const QString& espeak, QString& error) {
    const QStringList files = GameSoundFiles();
    const int music = static_cast<int>(files.size());
    const int voices = static_cast<int>(std::size(kVoiceLines));
    return RunAll(music + voices, [&](int i, QString& why) {
        Buffer b;
        if (i < music) {
            if (!MakeGameSound(files[i], b)) {
                why = "no sound " + files[i];
                return false;
            }
            const QByteArray ogg = OggVorbis(b, kMusicRate, IsLoopingStream(files[i]) ? 0.45 : 0.5);
            if (ogg.isEmpty()) {
                why = "Vorbis encoding failed for " + files[i];
                return false;
            }
            return WriteBytes(gameDir + "/" + files[i] + ".ogg", ogg, why);
        }
        const VoiceLine& v = kVoiceLines[i - music];
        if (!Speak(espeak, v.text, 140, 40, kEffectRate, b, why)) return false;
        // a short breath of silence either side, so the call-outs do not start abruptly
        Buffer padded = Silence(kEffectRate, 0.03);
        padded.insert(padded.end(), b.begin(), b.end());
        const Buffer tail = Silence(kEffectRate, 0.05);
        padded.insert(padded.end(), tail.begin(), tail.end());
        const QByteArray ogg = OggVorbis(padded, kEffectRate, 0.5);
        if (ogg.isEmpty()) {
            why = QString("Vorbis encoding failed for voice %1").arg(v.file);
            return false;
        }
        return WriteBytes(gameDir + "/voice/" + v.file + ".ogg", ogg, why);
    }, error);
}

}  // namespace tresmont::audio
