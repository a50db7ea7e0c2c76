/*
 * Wraps the audio library for the game's music. Start checks the version, opens the output and
 * creates the fixed streams, which the other methods then play, stop and rewind by handle. Handle
 * 0 stands for a stream that could not be opened and is skipped everywhere. Every file name is
 * resolved against the folder by PathOf. The reusable streams are created with the flag off, while
 * PlayFile's one-shot streams set it.
 */
#include "sound/sound.h"

#include <algorithm>

namespace tresmont {

TSound::TSound(AudioLibrary& library, std::string folder)
    : library_(library), folder_(std::move(folder)) {}

std::string TSound::VersionMessage(int errorCode) {
    return "BASS version 2.2 was not loaded!\n(Error code: " + std::to_string(errorCode) + ")";
}

bool TSound::Start(const FatalError& fatal) {
    if (library_.Version() != kRequiredVersion) {
        // On a wrong version nothing is opened and started_ stays false.
        if (fatal) fatal(VersionMessage(library_.LastErrorCode()));
        return false;
    }
    // Without a device the streams fail to open and the game goes on silently.
    library_.OpenDefaultOutput(kOutputFrequency);

    // A volume only reaches the library through a slide, so a stream with slideMs 0 keeps the
    // library's own level. Only FeatureMusic, Song3 and JackpotMusic fade, each to 40.
    FeatureMusic = Open("feature1.ogg", true, 40, 500);
    Song1 = Open("song1.ogg", true, 100, 0);
    Song2 = Open("song2.ogg", true, 100, 0);
    Song3 = Open("song3.ogg", true, 40, 200);
    Song4 = Open("song4.ogg", true, 100, 0);
    JLoop = Open("jloop.ogg", true, 100, 0);
    Song6 = Open("song6.ogg", false, 100, 0);
    Sting1 = Open("sting1.ogg", false, 100, 0);
    Sting2 = Open("sting2.ogg", false, 100, 0);
    JTune = Open("jtune.ogg", false, 100, 0);
    JackpotMusic = Open("jackpotmusic.ogg", true, 40, 500);
    JChime = Open("jchime.ogg", false, 100, 0);
    Dial = Open("dial.ogg", true, 100, 0);
    Arpeggio = Open("Arpeggio.ogg", false, 100, 0);
    started_ = true;
    return true;
}

StreamHandle TSound::Open(const char* file, bool loop, int volume, int slideMs) {
    const StreamHandle h = library_.CreateFileStream(PathOf(file), false);
    // A failed open leaves the handle 0, which every other method treats as no stream.
    if (h == 0) return 0;
    if (loop) library_.SetLooping(h, true);
    if (slideMs > 0) library_.SlideVolume(h, volume, slideMs);
    return h;
}

// Example: folder "music" and file "voice\\hi.ogg" give "music/voice/hi.ogg"; folder "music/"
// gives the same; an empty folder gives "voice/hi.ogg".
std::string TSound::PathOf(const std::string& file) const {
    std::string path = file;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (folder_.empty()) return path;
    if (folder_.back() == '/') return folder_ + path;
    return folder_ + "/" + path;
}

void TSound::PlayFile(const std::string& path) {
    const StreamHandle h = library_.CreateFileStream(PathOf(path), true);
    if (h != 0) library_.Play(h);
}

void TSound::Restart(StreamHandle stream) {
    if (stream == 0) return;
    library_.Rewind(stream);
    library_.Play(stream);
}

void TSound::Stop(StreamHandle stream) {
    if (stream != 0) library_.Stop(stream);
}

StreamHandle TSound::MusicSlot(int slot) const {
    switch (slot) {
        case 1: return Song1;
        case 2: return Song2;
        case 3: return Song3;
        case 4: return Song4;
        case 5: return JLoop;
        case 6: return Song6;
        case 7: return Sting1;
        case 8: return Sting2;
        default: return 0;
    }
}

void TSound::StopMusic() {
    // Each slot is rewound after it stops, so the next Restart or Play begins at the start of the
    // tune.
    for (int slot = 1; slot <= 8; ++slot) {
        const StreamHandle h = MusicSlot(slot);
        if (h == 0) continue;
        library_.Stop(h);
        library_.Rewind(h);
    }
    Stop(JackpotMusic);
}

void TSound::ResumeFeatureMusic() {
    // Plays without rewinding, so the music carries on from the point where StopFeatureMusic left
    // it.
    if (FeatureMusic != 0) library_.Play(FeatureMusic);
}

void TSound::RewindFeatureMusic() {
    if (FeatureMusic != 0) library_.Rewind(FeatureMusic);
}

void TSound::StopFeatureMusic() { Stop(FeatureMusic); }

void TSound::StopAll() {
    // Zero handles are passed along too; Stop skips them.
    for (StreamHandle h : {Song1, Song2, Song3, Song4, JLoop, Song6, Sting1, Sting2, JTune, Arpeggio, JackpotMusic,
                           FeatureMusic, JChime, Dial})
        Stop(h);
}

}  // namespace tresmont
