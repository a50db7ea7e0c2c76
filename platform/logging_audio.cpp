/*
 * Wraps an AudioLibrary and a WavePlayer, forwarding each call and logging a timestamped line for
 * opening output, failed opens, starts, stops, slides and effect playback. A handle-to-path map
 * lets stream lines name their file. A set of started streams limits stop and slide lines to
 * streams it saw play. A map from wave handles to the name given through NextWaveName, just before
 * LoadWave, names each effect.
 */
#include "platform/logging_audio.h"

namespace tresmont {

LoggingAudio::LoggingAudio(AudioLibrary& library, WavePlayer& waves, const std::string& logFile,
                           std::function<uint64_t()> clockMs)
    : library_(library), waves_(waves), file_(std::fopen(logFile.c_str(), "w")), clock_(std::move(clockMs)) {}

LoggingAudio::~LoggingAudio() {
    if (file_) std::fclose(file_);
}

void LoggingAudio::Line(const std::string& text) {
    if (!file_) return;
    // Each line is flushed at once, so the log is complete up to the last call even if the process
    // ends abruptly; with no clock the time reads 0.
    std::fprintf(file_, "%8llu %s\n", static_cast<unsigned long long>(clock_ ? clock_() : 0), text.c_str());
    std::fflush(file_);
}

std::string LoggingAudio::NameOf(StreamHandle stream) const {
    const auto it = streams_.find(stream);
    return it == streams_.end() ? "#" + std::to_string(stream) : it->second;
}

bool LoggingAudio::OpenDefaultOutput(int frequencyHz) {
    const bool ok = library_.OpenDefaultOutput(frequencyHz);
    Line("output " + std::to_string(frequencyHz) + (ok ? " open" : " unavailable (error " + std::to_string(library_.LastErrorCode()) + ")"));
    return ok;
}

StreamHandle LoggingAudio::CreateFileStream(const std::string& path, bool autoFree) {
    const StreamHandle h = library_.CreateFileStream(path, autoFree);
    // Only streams the library opened get a name; a failed open is logged here once, and its
    // handle 0 is never logged again because Play skips it.
    if (h) streams_[h] = path;
    else Line("open " + path + " (missing: silent)");
    (void)autoFree;
    return h;
}

bool LoggingAudio::Play(StreamHandle stream) {
    const bool ok = library_.Play(stream);
    // Plays of unknown handles are forwarded but not logged or tracked, so their stops stay silent
    // too.
    if (stream && streams_.count(stream)) {
        Line("play " + NameOf(stream));
        playing_.insert(stream);
    }
    return ok;
}

bool LoggingAudio::Stop(StreamHandle stream) {
    const bool ok = library_.Stop(stream);
    // Stopping what was never started is routine (every music stop stops all slots).
    if (playing_.erase(stream)) Line("stop " + NameOf(stream));
    return ok;
}

bool LoggingAudio::Rewind(StreamHandle stream) { return library_.Rewind(stream); }

bool LoggingAudio::SlideVolume(StreamHandle stream, int volume, int milliseconds) {
    const bool ok = library_.SlideVolume(stream, volume, milliseconds);
    if (playing_.count(stream)) Line("slide " + NameOf(stream) + " to " + std::to_string(volume) + " in " + std::to_string(milliseconds) + " ms");
    return ok;
}

WaveHandle LoggingAudio::LoadWave(const uint8_t* data, size_t size) {
    const WaveHandle h = waves_.LoadWave(data, size);
    // The pending name applies to exactly one load and is cleared even when that load failed, so a
    // later unnamed effect is logged by number, e.g. "#7", never under a stale name.
    if (h) waveNames_[h] = nextWave_;
    nextWave_.clear();
    return h;
}

bool LoggingAudio::PlayWave(WaveHandle wave, int frequencyHz) {
    const bool ok = waves_.PlayWave(wave, frequencyHz);
    const auto it = waveNames_.find(wave);
    // Frequency 0 adds no pitch, so the line shows only the effect name.
    Line("wave " + (it == waveNames_.end() ? "#" + std::to_string(wave) : it->second) +
         (frequencyHz ? " at " + std::to_string(frequencyHz) + " Hz" : ""));
    return ok;
}

}  // namespace tresmont
