/*
 * Checks that LoggingAudio passes calls through to an AudioLibrary and WavePlayer while writing
 * one text line per audible event, each stamped with the time from the supplied clock and
 * right-aligned in eight columns. FakeAudio stands in for both interfaces: it opens every file
 * except "missing.ogg", hands out increasing stream handles and uses a wave's byte count as its
 * handle, so each call succeeds exactly when it gets a nonzero handle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/logging_audio.h"

namespace tresmont {
namespace {

// An audio layer that opens every file but "missing.ogg" and plays everything.
struct FakeAudio final : AudioLibrary, WavePlayer {
    StreamHandle next = 1;
    uint32_t Version() const override { return kAudioInterfaceVersion; }
    int LastErrorCode() const override { return 0; }
    bool OpenDefaultOutput(int) override { return true; }
    StreamHandle CreateFileStream(const std::string& path, bool) override { return path == "missing.ogg" ? 0 : next++; }
    bool SetLooping(StreamHandle, bool) override { return true; }
    bool Play(StreamHandle s) override { return s != 0; }
    bool Stop(StreamHandle s) override { return s != 0; }
    bool Rewind(StreamHandle s) override { return s != 0; }
    bool SlideVolume(StreamHandle s, int, int) override { return s != 0; }
    WaveHandle LoadWave(const uint8_t*, size_t size) override { return size ? static_cast<WaveHandle>(size) : 0; }
    bool PlayWave(WaveHandle w, int) override { return w != 0; }
};

TEST(LoggingAudio, WritesWhatWasPlayedByName) {
    // The process id keeps the log file of concurrent test runs apart.
    const auto file = std::filesystem::temp_directory_path() / ("tresmont-audio-log-" + std::to_string(getpid()));
    FakeAudio fake;
    uint64_t now = 0;
    {
        LoggingAudio log(fake, fake, file.string(), [&now] { return now; });
        ASSERT_TRUE(log.Open());
        const StreamHandle song = log.CreateFileStream("song1.ogg", false);
        const StreamHandle gone = log.CreateFileStream("missing.ogg", false);
        EXPECT_EQ(gone, 0u);
        // A stop before any play writes no line, which is why the log has no entry at time 0 for
        // song1.ogg.
        log.Stop(song);  // never started: not worth a line
        now = 40;
        log.Play(song);
        log.SlideVolume(song, 40, 500);
        now = 90;
        log.Stop(song);
        const uint8_t bytes[3] = {1, 2, 3};
        // The wave bytes carry no name, so the name for the next loaded wave is given beforehand
        // and appears in its lines.
        log.NextWaveName("Spin");
        const WaveHandle spin = log.LoadWave(bytes, 3);
        log.PlayWave(spin, 0);
        log.PlayWave(spin, 22050);
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Only the failed open is logged; the successful open of song1.ogg writes nothing, and a play
    // rate of 0 omits the "at ... Hz" part.
    EXPECT_EQ(text.str(),
              "       0 open missing.ogg (missing: silent)\n"
              "      40 play song1.ogg\n"
              "      40 slide song1.ogg to 40 in 500 ms\n"
              "      90 stop song1.ogg\n"
              "      90 wave Spin\n"
              "      90 wave Spin at 22050 Hz\n");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace tresmont
