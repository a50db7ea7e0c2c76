/*
 * Runs the SDL audio layer on the dummy driver against files written to a folder per test. It
 * covers error codes before and after the output opens, how streams stop, rewind, loop and end,
 * one-shots that free themselves, volume slides driven by an injected clock and measured at the
 * mixer's output, and in-memory waves with cached pitch copies. Pure helpers for reading a wave
 * clip's rate and resampling are checked without audio. The game runs silently with no driver, and
 * every .ogg in the game folder must load. Timing checks poll through Eventually because the mixer
 * thread runs in real time.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl_audio.h"
#include "sound/sound.h"
#include "sound/sound_controller.h"
#include "sound/wave_list.h"
#include "tests/sound/test_clips.h"
#include "tests/support/scripted_rng.h"

namespace tresmont {
namespace {

namespace fs = std::filesystem;
using testing::WavBytes;

// The real layer runs on SDL's dummy driver: the mixer thread runs in real time with no
// device behind it. The test runner sets it too; this covers running the program by hand.
const bool kDummyDriver = [] {
    // Overwrite flag 0 keeps a driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

// Waits for a condition the mixer thread brings about; the bound only keeps a broken
// build from hanging.
bool Eventually(const std::function<bool()>& condition) {
    // At most 400 polls 10 ms apart, about four seconds, then one last check.
    for (int i = 0; i < 400; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

// Constant gives every sample 16000 so the output peak is known; Ramp rises by 10 per frame.
int16_t Constant(int) { return 16000; }
int16_t Ramp(int f) { return static_cast<int16_t>(f * 10); }

class SdlAudioLayer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kDummyDriver);
        // The process id and test name keep concurrent runs and tests out of each other's folders;
        // TearDown removes the folder.
        dir_ = fs::temp_directory_path() /
               ("tresmont-sound-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Tone(const std::string& name, double seconds) {
        const std::string p = Path(name);
        EXPECT_TRUE(testing::WriteOggTone(p, 44100, seconds, 440));
        return p;
    }

    fs::path dir_;
};

TEST_F(SdlAudioLayer, ReportsItsVersionAndNeedsAnOpenOutput) {
    SdlAudio audio;
    EXPECT_EQ(audio.Version(), kAudioInterfaceVersion);
    EXPECT_EQ(audio.Version(), TSound::kRequiredVersion);
    const std::string tone = Tone("tone.ogg", 0.2);
    // Before the output is open, stream creation and wave loading both return handle 0 with
    // kAudioErrorInit.
    EXPECT_EQ(audio.CreateFileStream(tone, false), 0u);
    EXPECT_EQ(audio.LastErrorCode(), kAudioErrorInit);
    const auto clip = WavBytes(22050, 1, 100, Ramp);
    EXPECT_EQ(audio.LoadWave(clip.data(), clip.size()), 0u);

    ASSERT_TRUE(audio.OpenDefaultOutput(44100));
    EXPECT_EQ(audio.LastErrorCode(), kAudioOk);
    EXPECT_TRUE(audio.IsOpen());
    // A second open fails with kAudioErrorAlready, yet the first output stays usable, as the
    // stream created next shows.
    EXPECT_FALSE(audio.OpenDefaultOutput(44100));
    EXPECT_EQ(audio.LastErrorCode(), kAudioErrorAlready);
    EXPECT_NE(audio.CreateFileStream(tone, false), 0u);
}

TEST_F(SdlAudioLayer, OpensOggFilesAndNamesWhatWentWrongOtherwise) {
    SdlAudio audio;
    ASSERT_TRUE(audio.OpenDefaultOutput(44100));
    testing::WriteFile(Path("garbage.ogg"), std::vector<uint8_t>(4000, 0x5a));
    testing::WriteFile(Path("empty.ogg"), {});
    struct Case {
        std::string path;
        bool opens;
        int error;
    };
    // A missing file fails at opening; a file of repeated bytes and an empty file both open but
    // fail as a format error.
    const std::vector<Case> cases = {
        {Tone("tone.ogg", 0.3), true, kAudioOk},
        {Path("missing.ogg"), false, kAudioErrorFileOpen},
        {Path("garbage.ogg"), false, kAudioErrorFileFormat},
        {Path("empty.ogg"), false, kAudioErrorFileFormat},
    };
    for (const Case& c : cases) {
        const StreamHandle h = audio.CreateFileStream(c.path, false);
        EXPECT_EQ(h != 0, c.opens) << c.path;
        EXPECT_EQ(audio.LastErrorCode(), c.error) << c.path;
    }
    // Handle 0 and handles never issued are rejected by every stream call.
    EXPECT_FALSE(audio.Play(0));
    EXPECT_EQ(audio.LastErrorCode(), kAudioErrorHandle);
    EXPECT_FALSE(audio.Stop(12345));
    EXPECT_FALSE(audio.SetLooping(12345, true));
    EXPECT_FALSE(audio.Rewind(12345));
    EXPECT_FALSE(audio.SlideVolume(12345, 40, 500));
}

TEST_F(SdlAudioLayer, StopKeepsThePlaceAndPlayGoesOnFromIt) {
    SdlAudio audio;
    ASSERT_TRUE(audio.OpenDefaultOutput(44100));
    const StreamHandle h = audio.CreateFileStream(Tone("long.ogg", 3.0), false);
    ASSERT_NE(h, 0u);
    // Three seconds at 44100 frames per second and 4 bytes per frame is 529200 bytes.
    EXPECT_EQ(audio.LengthBytes(h), 3 * 44100 * 4);
    ASSERT_TRUE(audio.Play(h));
    EXPECT_TRUE(audio.IsPlaying(h));
    // 44100 bytes is a quarter second at 4 bytes per frame.
    ASSERT_TRUE(Eventually([&] { return audio.PositionBytes(h) > 44100; }));
    ASSERT_TRUE(audio.Stop(h));
    EXPECT_FALSE(audio.IsPlaying(h));
    const int64_t stoppedAt = audio.PositionBytes(h);
    EXPECT_GT(stoppedAt, 44100);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(audio.PositionBytes(h), stoppedAt) << "a stopped stream does not move";

    ASSERT_TRUE(audio.Play(h));
    // Only at-least, because the mixer thread may have moved on before the position is read.
    EXPECT_GE(audio.PositionBytes(h), stoppedAt) << "play goes on from where it stopped";
    ASSERT_TRUE(Eventually([&] { return audio.PositionBytes(h) > stoppedAt; }));
    EXPECT_TRUE(audio.Play(h)) << "playing a playing stream changes nothing";

    ASSERT_TRUE(audio.Stop(h));
    ASSERT_TRUE(audio.Rewind(h));
    EXPECT_EQ(audio.PositionBytes(h), 0);
    EXPECT_FALSE(audio.IsPlaying(h)) << "rewinding a stopped stream does not start it";

    ASSERT_TRUE(audio.Play(h));
    ASSERT_TRUE(Eventually([&] { return audio.PositionBytes(h) > 44100; }));
    ASSERT_TRUE(audio.Rewind(h));
    EXPECT_TRUE(audio.IsPlaying(h)) << "rewinding a playing stream plays on from the start";
    // Under a quarter second, so the position went back to the start rather than staying past
    // 44100.
    EXPECT_LT(audio.PositionBytes(h), 44100);
}

TEST_F(SdlAudioLayer, LoopedStreamsRepeatAndOthersEnd) {
    SdlAudio audio;
    ASSERT_TRUE(audio.OpenDefaultOutput(44100));
    const std::string tone = Tone("tone.ogg", 0.15);
    const StreamHandle looped = audio.CreateFileStream(tone, false);
    const StreamHandle once = audio.CreateFileStream(tone, false);
    ASSERT_TRUE(audio.SetLooping(looped, true));
    ASSERT_TRUE(audio.Play(looped));
    ASSERT_TRUE(audio.Play(once));
    // The plain stream ends after 0.15 s with its position at its length; 200 ms later the looped
    // one still plays with its position back inside the clip.
    ASSERT_TRUE(Eventually([&] { return !audio.IsPlaying(once); }));
    EXPECT_EQ(audio.PositionBytes(once), audio.LengthBytes(once));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(audio.IsPlaying(looped));
    EXPECT_LT(audio.PositionBytes(looped), audio.LengthBytes(looped));

    // An ended stream stays at its end until rewound.
    ASSERT_TRUE(audio.Play(once));
    // Play reports success on an ended stream but nothing sounds until it is rewound.
    EXPECT_FALSE(audio.IsPlaying(once));
    ASSERT_TRUE(audio.Rewind(once));
    ASSERT_TRUE(audio.Play(once));
    EXPECT_TRUE(audio.IsPlaying(once));

    // Clearing the loop flag lets the looped stream run out.
    ASSERT_TRUE(audio.SetLooping(looped, false));
    ASSERT_TRUE(Eventually([&] { return !audio.IsPlaying(looped); }));
}

TEST_F(SdlAudioLayer, LoopResumedMidWayPlaysOnAcrossTheSeam) {
    SdlAudio audio;
    ASSERT_TRUE(audio.OpenDefaultOutput(44100));
    const StreamHandle h = audio.CreateFileStream(Tone("loop.ogg", 0.3), false);
    ASSERT_TRUE(audio.SetLooping(h, true));
    ASSERT_TRUE(audio.Play(h));
    ASSERT_TRUE(Eventually([&] { return audio.PositionBytes(h) > audio.LengthBytes(h) / 2; }));
    ASSERT_TRUE(audio.Stop(h));
    ASSERT_TRUE(audio.Play(h));
    // 500 ms is longer than the 0.3 s clip, so the stream, resumed past halfway, must cross the
    // loop point and still be playing within range.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(audio.IsPlaying(h));
    const int64_t pos = audio.PositionBytes(h);
    EXPECT_GE(pos, 0);
    EXPECT_LT(pos, audio.LengthBytes(h));
}

TEST_F(SdlAudioLayer, OneShotsOverlapAndFreeThemselves) {
    SdlAudio audio;
    ASSERT_TRUE(audio.OpenDefaultOutput(44100));
    const std::string tone = Tone("shot.ogg", 0.2);
    std::vector<StreamHandle> shots;
    // After all 90 end, none of their handles exist and playing the first fails as an unknown
    // handle.
    for (int i = 0; i < 90; ++i) {   // more than the channels first allocated
        const StreamHandle h = audio.CreateFileStream(tone, true);
        ASSERT_NE(h, 0u) << i << " error " << audio.LastErrorCode();
        ASSERT_TRUE(audio.Play(h));
        shots.push_back(h);
    }
    int playing = 0;
    for (StreamHandle h : shots) playing += audio.IsPlaying(h) ? 1 : 0;
    EXPECT_GT(playing, 1) << "the one-shots sound together";
    ASSERT_TRUE(Eventually([&] {
        return std::none_of(shots.begin(), shots.end(), [&](StreamHandle h) { return audio.StreamExists(h); });
    }));
    EXPECT_FALSE(audio.Play(shots[0]));
    EXPECT_EQ(audio.LastErrorCode(), kAudioErrorHandle);

    // Stopping a one-shot frees it at once.
    const StreamHandle h = audio.CreateFileStream(tone, true);
    ASSERT_TRUE(audio.Play(h));
    ASSERT_TRUE(audio.Stop(h));
    // The handle is gone as soon as Stop returns, with no wait for the mixer.
    EXPECT_FALSE(audio.StreamExists(h));

    // A kept stream is never freed by running out.
    const StreamHandle kept = audio.CreateFileStream(tone, false);
    ASSERT_TRUE(audio.Play(kept));
    ASSERT_TRUE(Eventually([&] { return !audio.IsPlaying(kept); }));
    EXPECT_TRUE(audio.StreamExists(kept));
}

TEST_F(SdlAudioLayer, VolumeSlidesFollowTheClock) {
    std::atomic<uint64_t> now{1000};
    // The layer reads time only from this clock, so slides move exactly when the test sets it.
    SdlAudio audio([&] { return now.load(); });
    ASSERT_TRUE(audio.OpenDefaultOutput(44100));
    const StreamHandle h = audio.CreateFileStream(Tone("tone.ogg", 0.2), false);
    EXPECT_EQ(audio.CurrentVolume(h), 100);
    ASSERT_TRUE(audio.SlideVolume(h, 40, 500));
    struct Step {
        uint64_t at;
        int volume;
    };
    // The slide is linear from 100 to 40 over 500 ms from time 1000: at 1250 it is halfway, 70; at
    // 1400, 80% through, 100 - 48 = 52; from 1500 on it holds 40.
    for (const Step& s : std::vector<Step>{{1000, 100}, {1250, 70}, {1400, 52}, {1500, 40}, {9000, 40}}) {
        now = s.at;
        EXPECT_EQ(audio.CurrentVolume(h), s.volume) << "at " << s.at;
    }
    // A new slide starts from wherever the volume stands.
    now = 10000;
    // Starts from 40 at time 10000 toward 100 over 200 ms, so at 10100 it is halfway, 70.
    ASSERT_TRUE(audio.SlideVolume(h, 100, 200));
    now = 10100;
    EXPECT_EQ(audio.CurrentVolume(h), 70);
    now = 10050;   // a slide halfway through another
    // The clock goes back to 10050 and a zero-length slide sets the volume at once.
    ASSERT_TRUE(audio.SlideVolume(h, 0, 0));
    EXPECT_EQ(audio.CurrentVolume(h), 0);

    // Volumes run 0 to 100; 101 and -1 fail with kAudioErrorIllegalParam.
    EXPECT_FALSE(audio.SlideVolume(h, 101, 100));
    EXPECT_EQ(audio.LastErrorCode(), kAudioErrorIllegalParam);
    EXPECT_FALSE(audio.SlideVolume(h, -1, 100));
}

// What the mixer sends to the device, as the loudest sample of the last buffer.
std::atomic<int> gPeak{-1};
void MeasurePeak(void*, Uint8* stream, int len) {
    // len is in bytes, so the buffer holds len / 2 signed 16-bit samples.
    const auto* s = reinterpret_cast<const int16_t*>(stream);
    int peak = 0;
    for (int i = 0; i < len / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    gPeak = peak;
}

TEST_F(SdlAudioLayer, TheSlideChangesWhatIsHeard) {
    std::atomic<uint64_t> now{0};
    SdlAudio audio([&] { return now.load(); });
    ASSERT_TRUE(audio.OpenDefaultOutput(44100));
    ASSERT_TRUE(testing::WriteFile(Path("level.wav"), WavBytes(44100, 2, 44100 * 4, Constant)));
    const StreamHandle h = audio.CreateFileStream(Path("level.wav"), false);
    ASSERT_NE(h, 0u);
    Mix_SetPostMix(MeasurePeak, nullptr);
    ASSERT_TRUE(audio.SetLooping(h, true));
    ASSERT_TRUE(audio.Play(h));
    // Allows 200 either way around each expected peak.
    auto near = [](int value, int target) { return std::abs(value - target) <= 200; };
    // At volume 100 the peak matches the clip's 16000; sliding to 40 over 1000 ms gives 70% at 500
    // ms, 11200, and 40% at the end, 6400.
    EXPECT_TRUE(Eventually([&] { return near(gPeak.load(), 16000); })) << gPeak.load();
    ASSERT_TRUE(audio.SlideVolume(h, 40, 1000));
    now = 500;
    EXPECT_TRUE(Eventually([&] { return near(gPeak.load(), 11200); })) << gPeak.load();
    now = 1000;
    EXPECT_TRUE(Eventually([&] { return near(gPeak.load(), 6400); })) << gPeak.load();
    // Unhooks the callback so later tests in the process do not run it.
    Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(SdlAudioLayer, WavesPlayFromMemoryAndPitchedCopiesAreMadeOnce) {
    SdlAudio audio;
    ASSERT_TRUE(audio.OpenDefaultOutput(44100));
    const auto clip = WavBytes(22050, 1, 22050 / 2, Ramp);
    const WaveHandle w = audio.LoadWave(clip.data(), clip.size());
    ASSERT_NE(w, 0u);
    const std::vector<uint8_t> junk(300, 7);
    EXPECT_EQ(audio.LoadWave(junk.data(), junk.size()), 0u);
    EXPECT_EQ(audio.LastErrorCode(), kAudioErrorFileFormat);

    // Rate 0 plays the clip at its own rate.
    ASSERT_TRUE(audio.PlayWave(w, 0));
    ASSERT_TRUE(audio.PlayWave(w, 0));
    // Two plays of one clip run at once and are both counted.
    EXPECT_EQ(audio.WavePlaysInProgress(), 2) << "plays of one clip overlap";
    ASSERT_TRUE(audio.PlayWave(w, 35800));
    ASSERT_TRUE(audio.PlayWave(w, 35800));
    // The second play at 35800 reuses the copy made by the first.
    EXPECT_EQ(audio.CachedPitchVariants(w), 1);
    ASSERT_TRUE(audio.PlayWave(w, 11025));
    EXPECT_EQ(audio.CachedPitchVariants(w), 2);
    ASSERT_TRUE(audio.PlayWave(w, 22050)) << "its own rate needs no copy";
    EXPECT_EQ(audio.CachedPitchVariants(w), 2);
    // A rate of 50 fails as an illegal parameter and a handle 100 past the loaded one as an
    // unknown handle; neither is counted as a play.
    EXPECT_FALSE(audio.PlayWave(w, 50));
    EXPECT_EQ(audio.LastErrorCode(), kAudioErrorIllegalParam);
    EXPECT_FALSE(audio.PlayWave(w + 100, 0));
    EXPECT_EQ(audio.LastErrorCode(), kAudioErrorHandle);
    EXPECT_TRUE(Eventually([&] { return audio.WavePlaysInProgress() == 0; }));
}

// Byte 12 is where the chunk list starts after the RIFF header, so the LIST chunk is inserted
// ahead of the format chunk; its length of 3 is padded to 4, and the rate is still found.
TEST(WaveClipSampleRate, ReadsTheFormatChunkWhereverItIs) {
    auto clip = WavBytes(22050, 1, 10, Ramp);
    EXPECT_EQ(WaveClipSampleRate(clip.data(), clip.size()), 22050);
    // A LIST chunk (odd length, padded) before the format chunk.
    std::vector<uint8_t> listed(clip.begin(), clip.begin() + 12);
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    listed.insert(listed.end(), std::begin(list), std::end(list));
    listed.insert(listed.end(), clip.begin() + 12, clip.end());
    EXPECT_EQ(WaveClipSampleRate(listed.data(), listed.size()), 22050);
    // 30 bytes reach past the rate field yet still end inside the format chunk, so only a complete
    // format chunk is read.
    EXPECT_EQ(WaveClipSampleRate(clip.data(), 30), 0) << "cut inside the format chunk";
    EXPECT_EQ(WaveClipSampleRate(clip.data(), 11), 0);
    auto notWave = clip;
    // Byte 8 begins the form type after the RIFF tag and size; changing it means the data is not a
    // wave.
    notWave[8] = 'X';
    EXPECT_EQ(WaveClipSampleRate(notWave.data(), notWave.size()), 0);
    EXPECT_EQ(WaveClipSampleRate(nullptr, 100), 0);
}

TEST(ResampleS16, SpeedsUpAndSlowsDownByInterpolating) {
    const std::vector<int16_t> mono = {0, 100, 200, 300, 400};
    EXPECT_EQ(ResampleS16(mono.data(), 5, 1, 2.0), (std::vector<int16_t>{0, 200, 400}));
    EXPECT_EQ(ResampleS16(mono.data(), 5, 1, 0.5),
              (std::vector<int16_t>{0, 50, 100, 150, 200, 250, 300, 350, 400}));
    EXPECT_EQ(ResampleS16(mono.data(), 5, 1, 1.0), mono);
    const std::vector<int16_t> stereo = {0, -10, 100, -20, 200, -30};
    EXPECT_EQ(ResampleS16(stereo.data(), 3, 2, 0.5),
              (std::vector<int16_t>{0, -10, 50, -15, 100, -20, 150, -25, 200, -30}));
    EXPECT_TRUE(ResampleS16(mono.data(), 0, 1, 2.0).empty());
    EXPECT_TRUE(ResampleS16(mono.data(), 5, 1, 0.0).empty());
    // 35800 Hz from a 22050 Hz clip: shorter by that ratio.
    std::vector<int16_t> second(22050, 1);
    EXPECT_EQ(ResampleS16(second.data(), second.size(), 1, 35800.0 / 22050).size(), 13581u);
}

TEST(SdlAudioWithoutDevice, TheGameRunsSilently) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    // A driver name SDL cannot have forces the open to fail; the earlier value is put back below
    // so later tests in the process get the dummy driver again.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudio audio;
        EXPECT_FALSE(audio.OpenDefaultOutput(44100));
        EXPECT_EQ(audio.LastErrorCode(), kAudioErrorDriver);
        TSound sound(audio, fs::temp_directory_path().string());
        std::vector<std::string> fatal;
        // The start reports no fatal error even though no output opened.
        EXPECT_TRUE(sound.Start([&](const std::string& m) { fatal.push_back(m); }));
        EXPECT_TRUE(fatal.empty());
        for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(sound.MusicSlot(slot), 0u);
        EXPECT_EQ(sound.FeatureMusic, 0u);

        TWaveList waves(audio);
        waves.Load([](std::string_view) -> std::optional<std::vector<uint8_t>> {
            return WavBytes(22050, 1, 100, Ramp);
        });
        EXPECT_FALSE(waves.Loaded("Bell"));
        MachineState machine;
        machine.Win = 3000;
        testing::ScriptedRng rng;
        std::vector<int> pauses;
        SoundController controller(machine, sound, waves, rng, [&](int ms) { pauses.push_back(ms); });
        controller.PlaySoundByName("Bell", 1050);
        controller.PlayMusicNew();
        controller.StartFeatureMusic();
        controller.PlayVoiceFile("voice\\wow.ogg");
        controller.StopMusicNew();
        // Nothing sounds, but the bell's pause still runs once, so the game's timing stays the
        // same.
        EXPECT_EQ(pauses, std::vector<int>{1050}) << "the pause keeps the game's rhythm";
    }
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

// Looks only in the folder and its voice subfolder, not deeper; the error code makes a missing
// folder a skip, and sorting keeps failures in a stable order.
std::vector<fs::path> GameOggFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const fs::path& d : {dir, dir / "voice"}) {
        std::error_code ec;
        if (!fs::is_directory(d, ec)) continue;
        for (const auto& e : fs::directory_iterator(d, ec))
            if (e.is_regular_file() && e.path().extension() == ".ogg") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(GameSoundFiles, EveryGeneratedFileLoadsAndPlays) {
    const fs::path dir = TRESMONT_GAME_DIR_FOR_TESTS;
    const auto files = GameOggFiles(dir);
    // The test is skipped, not failed, until the game's sound files exist.
    if (files.empty())
        GTEST_SKIP() << "no .ogg files in the game folder " << dir << " yet; build the game files first";
    ASSERT_TRUE(kDummyDriver);
    SdlAudio audio;
    ASSERT_TRUE(audio.OpenDefaultOutput(44100));
    for (const fs::path& f : files) {
        // Each file opens as a one-shot, so the Stop below frees it and no stream is left behind.
        const StreamHandle h = audio.CreateFileStream(f.string(), true);
        ASSERT_NE(h, 0u) << f << " error " << audio.LastErrorCode();
        EXPECT_GT(audio.LengthBytes(h), 0) << f;
        EXPECT_TRUE(audio.Play(h)) << f << " error " << audio.LastErrorCode();
        EXPECT_EQ(audio.LastErrorCode(), kAudioOk) << f;
        EXPECT_TRUE(audio.Stop(h));
    }

    // The kept streams open for every music file that is there.
    TSound sound(audio, dir.string());
    ASSERT_TRUE(sound.Start(nullptr));
    const std::vector<std::pair<std::string, StreamHandle>> kept = {
        {"feature1.ogg", sound.FeatureMusic}, {"song1.ogg", sound.Song1},   {"song2.ogg", sound.Song2},
        {"song3.ogg", sound.Song3},           {"song4.ogg", sound.Song4},   {"jloop.ogg", sound.JLoop},
        {"song6.ogg", sound.Song6},           {"sting1.ogg", sound.Sting1}, {"sting2.ogg", sound.Sting2},
        {"jtune.ogg", sound.JTune},           {"jackpotmusic.ogg", sound.JackpotMusic},
        {"jchime.ogg", sound.JChime},         {"dial.ogg", sound.Dial},     {"Arpeggio.ogg", sound.Arpeggio}};
    for (const auto& [file, handle] : kept)
        EXPECT_EQ(handle != 0, fs::exists(dir / file)) << file;
    sound.Restart(sound.Song3);
    // Song3 is either absent, with handle 0, or playing after the restart.
    EXPECT_TRUE(sound.Song3 == 0 || audio.IsPlaying(sound.Song3));
    sound.StopMusic();
}

}  // namespace
}  // namespace tresmont
