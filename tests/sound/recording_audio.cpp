/*
 * Implements the recording fake audio layer. Each stream call and each wave play appends one Call
 * to a single log before acting, so the log keeps the order of calls even for handles that do not
 * exist. Streams live in a map keyed by handles counted up from 1, leaving 0 to mean failure;
 * their StreamState follows loop, play, rewind and volume changes for tests to read through State.
 * Waves are kept by their bytes, and the query methods filter the log by operation.
 */
#include "tests/sound/recording_audio.h"

namespace tresmont::testing {

bool RecordingAudio::OpenDefaultOutput(int frequencyHz) {
    log_.push_back({"open", 0, {}, frequencyHz, 0});
    return true;
}

StreamHandle RecordingAudio::CreateFileStream(const std::string& path, bool autoFree) {
    log_.push_back({"create", 0, path, autoFree ? 1 : 0, 0});
    // The create call stays in the log even for a file listed as missing; its handle stays 0 and
    // the error code is set for LastErrorCode.
    if (missing.count(path)) {
        errorCode = kAudioErrorFileOpen;
        return 0;
    }
    const StreamHandle h = next_++;
    // Only a successful open writes the new handle into the log entry just pushed.
    log_.back().handle = h;
    // A new stream starts stopped, unlooped, at its start and at volume 100.
    streams_[h] = StreamState{path, autoFree, false, false, true, 100};
    errorCode = kAudioOk;
    return h;
}

bool RecordingAudio::SetLooping(StreamHandle stream, bool loop) {
    auto it = streams_.find(stream);
    // An unknown handle is still logged, with an empty name, and returns false without changing
    // any state; the other stream calls work the same way.
    log_.push_back({"loop", stream, it == streams_.end() ? "" : it->second.path, loop ? 1 : 0, 0});
    if (it == streams_.end()) return false;
    it->second.loop = loop;
    return true;
}

bool RecordingAudio::Play(StreamHandle stream) {
    auto it = streams_.find(stream);
    log_.push_back({"play", stream, it == streams_.end() ? "" : it->second.path, 0, 0});
    if (it == streams_.end()) return false;
    it->second.playing = true;
    // Playing clears atStart, and Stop leaves it alone, so a stopped stream does not read as at
    // its start until Rewind.
    it->second.atStart = false;
    return true;
}

bool RecordingAudio::Stop(StreamHandle stream) {
    auto it = streams_.find(stream);
    log_.push_back({"stop", stream, it == streams_.end() ? "" : it->second.path, 0, 0});
    if (it == streams_.end()) return false;
    it->second.playing = false;
    return true;
}

bool RecordingAudio::Rewind(StreamHandle stream) {
    auto it = streams_.find(stream);
    log_.push_back({"rewind", stream, it == streams_.end() ? "" : it->second.path, 0, 0});
    if (it == streams_.end()) return false;
    // Rewind marks the stream as at its start without changing whether it plays.
    it->second.atStart = true;
    return true;
}

bool RecordingAudio::SlideVolume(StreamHandle stream, int volume, int milliseconds) {
    auto it = streams_.find(stream);
    log_.push_back({"slide", stream, it == streams_.end() ? "" : it->second.path, volume, milliseconds});
    if (it == streams_.end()) return false;
    it->second.volume = volume;
    return true;
}

WaveHandle RecordingAudio::LoadWave(const uint8_t* data, size_t size) {
    const WaveHandle h = nextWave_++;
    // Loading is not logged; the bytes are kept as the clip's name, which PlayWave then records.
    waves_[h] = std::string(reinterpret_cast<const char*>(data), size);
    return h;
}

bool RecordingAudio::PlayWave(WaveHandle wave, int frequencyHz) {
    auto it = waves_.find(wave);
    log_.push_back({"wave", wave, it == waves_.end() ? "" : it->second, frequencyHz, 0});
    return it != waves_.end();
}

const RecordingAudio::StreamState* RecordingAudio::State(StreamHandle h) const {
    auto it = streams_.find(h);
    // The pointer points into the map; std::map keeps element addresses across inserts and nothing
    // here erases, so it stays valid while the fake lives.
    return it == streams_.end() ? nullptr : &it->second;
}

std::vector<std::string> RecordingAudio::PlayedFiles() const {
    std::vector<std::string> out;
    for (const Call& c : log_)
        if (c.op == "play") out.push_back(c.name);
    return out;
}

std::vector<std::string> RecordingAudio::PlayedWaves() const {
    std::vector<std::string> out;
    for (const Call& c : log_)
        if (c.op == "wave") out.push_back(c.name);
    return out;
}

std::vector<std::string> RecordingAudio::Sounds() const {
    std::vector<std::string> out;
    for (const Call& c : log_) {
        if (c.op == "play") out.push_back(c.name);
        // Files and clips are merged in log order, clips prefixed with wave:, which is the
        // sequence the feature sound test compares.
        if (c.op == "wave") out.push_back("wave:" + c.name);
    }
    return out;
}

std::vector<RecordingAudio::Call> RecordingAudio::CallsOf(const std::string& op) const {
    std::vector<Call> out;
    for (const Call& c : log_)
        if (c.op == op) out.push_back(c);
    return out;
}

}  // namespace tresmont::testing
