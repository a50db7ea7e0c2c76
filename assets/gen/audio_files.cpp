/*
 * Builds the game's sound set from name tables: a list of wave effects, a list of Ogg music and
 * one-shot files, and a table pairing each voice file with the words spoken for it.
 * WriteWaveEffects and WriteGameSounds turn each entry into a job index and hand the jobs to
 * RunAll, which shares them between the calling thread and one helper. WriteGameSounds first
 * synthesises every voice line in a single SpeakLines call. Only then do the threads start, so
 * each voice job just levels, pads, encodes and writes a buffer that is already made.
 */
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

// WriteWaveEffects uses a name's position here as its job index, and it reports the written paths
// in this same order.
QStringList WaveEffectNames() {
    return {"Bell",     "Spin",         "Cash",     "SpinStart", "Bounce",       "Thud",      "Congrats",
            "rouletteend", "roulettestart", "Transmitting", "Rejected", "Thanks", "Scatterin", "Lostsound"};
}

// In WriteGameSounds, job indices 0 to 30 map to these 31 entries in order.
QStringList GameSoundFiles() {
    return {"feature1", "song1",   "song2", "song3",     "song4",       "jloop",     "song6",   "sting1",
            "sting2",   "jtune",   "Arpeggio", "jackpotmusic", "jchime", "dial", "s1", "s2",
            "s3",       "s4",      "s5",    "hs-accepted", "shortdial", "vault", "bonus2", "whinny1",
            "coin1",    "coin2",   "closethud", "Boltopen", "mwon", "truck", "slide2"};
}

namespace {

// file is both the name under voice/ (without extension) and the key CallOutPause looks up; text
// is what the speech tools say.
struct VoiceLine {
    const char* file;
    const char* text;
};

// The order matters: the spoken buffers come back in this order, and job index music + k reads
// entry k.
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
    // Each worker claims the next index with fetch_add, so each index runs at most once. After a
    // failure, no new index is claimed, but a job already running still finishes. The error check
    // and the flag update both happen under the lock, so only the first failing job's message is
    // kept. With count 0, both workers return at once and the result is true.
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
    // The calling thread works alongside the helper. The join must happen before returning because
    // the worker lambda captures locals by reference.
    std::thread helper(worker);
    worker();
    helper.join();
    return !failed;
}

}  // namespace

QStringList VoiceFiles() {
    QStringList files;
    // Paths come out in table order, relative to the game folder.
    for (const VoiceLine& v : kVoiceLines) files << QString("voice/%1.ogg").arg(v.file);
    return files;
}

bool WriteWaveEffects(const QString& dir, const SpeechTools& speech, QStringList& written, QString& error) {
    const QStringList names = WaveEffectNames();
    written.clear();
    // written is filled with every name before any job runs, so it lists all the files even when a
    // job fails.
    for (const QString& n : names) written << "waves/" + n + ".wav";
    return RunAll(static_cast<int>(names.size()), [&](int i, QString& why) {
        Buffer b;
        if (!MakeWaveEffect(names[i], speech, b, why)) return false;
        return WriteBytes(dir + "/waves/" + names[i] + ".wav", WaveFile(b, kEffectRate), why);
    }, error);
}

bool WriteGameSounds(const QString& gameDir, const SpeechTools& speech, QString& error) {
    const QStringList files = GameSoundFiles();
    const int music = static_cast<int>(files.size());
    const int voices = static_cast<int>(std::size(kVoiceLines));
    // the announcer speaks every line in one run, before the music fills both threads
    std::vector<SpokenLine> lines;
    for (const VoiceLine& v : kVoiceLines) lines.push_back({v.text, CallOutPause(v.file)});
    std::vector<Buffer> spoken;
    // (the speech tools run before the threads start: festival loads its voice only once)
    if (!SpeakLines(speech, lines, kMusicRate, kVoiceLead, spoken, error)) return false;
    // Indices below music are the Ogg files; the rest are voices. With 31 music files, index 31 is
    // kVoiceLines[0], "zero".
    return RunAll(music + voices, [&](int i, QString& why) {
        if (i < music) {
            Buffer b;
            Buffer right;
            // MakeGameSound fills the left buffer and may fill right; an empty right buffer means
            // the file is encoded as mono.
            if (!MakeGameSound(files[i], b, right)) {
                why = "no sound " + files[i];
                return false;
            }
            // the music plays at its stream volumes; stings and one-shots sit with the effects
            if (!IsLoopingStream(files[i])) LevelTo(b, kMusicRate, kEffectLoudness, kEffectCeiling);
            // Looping streams and stereo files encode at quality 0.45; mono one-shots and stings
            // encode at 0.5.
            const QByteArray ogg = right.empty() ? OggVorbis(b, kMusicRate, IsLoopingStream(files[i]) ? 0.45 : 0.5)
                                                 : OggVorbisStereo(b, right, kMusicRate, 0.45);
            if (ogg.isEmpty()) {
                why = "Vorbis encoding failed for " + files[i];
                return false;
            }
            return WriteBytes(gameDir + "/" + files[i] + ".ogg", ogg, why);
        }
        const VoiceLine& v = kVoiceLines[i - music];
        // The buffer is copied, so this thread's levelling and padding leave the shared spoken
        // vector untouched for the other thread.
        Buffer line = spoken[static_cast<size_t>(i - music)];
        LevelTo(line, kMusicRate, kEffectLoudness, kEffectCeiling);
        // a breath of silence after the words, so the stream does not stop on a syllable
        line.resize(line.size() + static_cast<size_t>(0.04 * kMusicRate), 0.0f);
        const QByteArray ogg = OggVorbis(line, kMusicRate, 0.5);
        if (ogg.isEmpty()) {
            why = QString("Vorbis encoding failed for voice %1").arg(v.file);
            return false;
        }
        return WriteBytes(gameDir + "/voice/" + v.file + ".ogg", ogg, why);
    }, error);
}

double CallOutPause(const QString& voiceFile) {
    // The match is exact and case-sensitive, so only these two file names get a pause.
    if (voiceFile == "twenty") return 0.55;
    if (voiceFile == "thirty") return 0.62;
    return 0.0;
}

}  // namespace tresmont::audio
