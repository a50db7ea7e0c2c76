/*
 * Tests TSound against the RecordingAudio fake, which logs each call by op with its handle, file
 * name and numeric arguments, and keeps each stream's state. Start must open output at 44100 and
 * create fourteen kept streams in a fixed order. A version mismatch must yield one message and no
 * logged call, and missing files leave zero handles that later calls skip. Most tests clear the
 * log after Start, so only the calls under test remain, then check Restart, StopMusic, feature
 * music and PlayFile's path building.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/sound.h"
#include "tests/sound/recording_audio.h"

namespace tresmont {
namespace {

using testing::RecordingAudio;

TEST(TSoundStart, CreatesTheFourteenStreamsInOrderWithLoopsAndSlides) {
    RecordingAudio audio;
    TSound sound(audio);
    ASSERT_TRUE(sound.Start(nullptr));

    const auto opens = audio.CallsOf("open");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].a, 44100);

    std::vector<std::string> created;
    for (const auto& c : audio.CallsOf("create")) {
        created.push_back(c.name);
        // In a create call, a is the self-freeing flag: 0 here for every stream Start makes, 1 for
        // PlayFile's one-shots below.
        EXPECT_EQ(c.a, 0) << c.name << " is a kept stream, not a self-freeing one";
    }
    const std::vector<std::string> order = {
        "feature1.ogg", "song1.ogg", "song2.ogg",  "song3.ogg",       "song4.ogg",
        "jloop.ogg",    "song6.ogg", "sting1.ogg", "sting2.ogg",      "jtune.ogg",
        "jackpotmusic.ogg", "jchime.ogg", "dial.ogg", "Arpeggio.ogg"};
    EXPECT_EQ(created, order);

    struct Expect {
        StreamHandle handle;
        bool loop;
        int volume;
        int slideMs;   // 0: no slide
    };
    // For each handle, its loop flag, volume and slide time. A stream may have at most one slide,
    // whose b argument is the slide time; e.g. Song3 loops at volume 40 with exactly one 200 ms
    // slide, while Song1 has none.
    const std::vector<Expect> table = {
        {sound.Song1, true, 100, 0},         {sound.Song2, true, 100, 0},
        {sound.Song3, true, 40, 200},        {sound.Song4, true, 100, 0},
        {sound.JLoop, true, 100, 0},         {sound.Song6, false, 100, 0},
        {sound.Sting1, false, 100, 0},       {sound.Sting2, false, 100, 0},
        {sound.JTune, false, 100, 0},        {sound.Arpeggio, false, 100, 0},
        {sound.JackpotMusic, true, 40, 500}, {sound.FeatureMusic, true, 40, 500},
        {sound.JChime, false, 100, 0},       {sound.Dial, true, 100, 0},
    };
    for (const Expect& e : table) {
        const auto* st = audio.State(e.handle);
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(st->loop, e.loop) << st->path;
        EXPECT_EQ(st->volume, e.volume) << st->path;
        EXPECT_FALSE(st->playing) << st->path << " must not start by itself";
        int slides = 0;
        for (const auto& c : audio.CallsOf("slide")) {
            if (c.handle != e.handle) continue;
            ++slides;
            EXPECT_EQ(c.b, e.slideMs) << st->path;
        }
        EXPECT_EQ(slides, e.slideMs > 0 ? 1 : 0) << st->path;
    }
    // Start only prepares streams; no file may be played yet.
    EXPECT_EQ(audio.PlayedFiles().size(), 0u);
}

TEST(TSoundStart, WrongLibraryVersionIsFatalWithTheErrorCodeAndTouchesNothing) {
    struct Case {
        uint32_t version;
        int error;
    };
    // Each case pairs a version that differs from the one the message names with the error code
    // the fake reports; the code must appear verbatim, so 43 yields "(Error code: 43)".
    const std::vector<Case> cases = {
        {MakeAudioVersion(2, 1), 0}, {MakeAudioVersion(2, 3), 43}, {MakeAudioVersion(3, 2), 8},
        {0, -1}};
    for (const Case& c : cases) {
        // A new fake and sound per case, so one case's log or handles cannot leak into the next.
        RecordingAudio audio;
        audio.version = c.version;
        audio.errorCode = c.error;
        TSound sound(audio);
        std::vector<std::string> messages;
        EXPECT_FALSE(sound.Start([&](const std::string& m) { messages.push_back(m); }));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "BASS version 2.2 was not loaded!\n(Error code: " +
                                   std::to_string(c.error) + ")");
        EXPECT_TRUE(audio.Log().empty()) << "no output opened and no stream created";
        EXPECT_EQ(sound.Song1, 0u);
        EXPECT_FALSE(sound.Started());
    }
}

// The missing files get handle 0, and every call on a zero handle must log nothing, while present
// streams still work.
TEST(TSoundStart, MissingFilesLeaveSilentStreamsThatIgnoreEveryCall) {
    RecordingAudio audio;
    audio.missing = {"song2.ogg", "feature1.ogg", "jackpotmusic.ogg"};
    TSound sound(audio);
    ASSERT_TRUE(sound.Start(nullptr));
    EXPECT_EQ(sound.Song2, 0u);
    EXPECT_EQ(sound.FeatureMusic, 0u);
    EXPECT_EQ(sound.JackpotMusic, 0u);
    EXPECT_NE(sound.Song1, 0u);
    audio.ClearLog();

    sound.Restart(sound.Song2);
    sound.ResumeFeatureMusic();
    sound.RewindFeatureMusic();
    sound.StopFeatureMusic();
    sound.Stop(sound.JackpotMusic);
    EXPECT_TRUE(audio.Log().empty());

    sound.StopMusic();   // the other slots still stop
    // StopMusic may still cover the missing slots, but none of its logged calls may target handle
    // 0, so only the non-zero handles it stops are counted in the 7.
    for (const auto& c : audio.Log()) EXPECT_NE(c.handle, 0u);
    EXPECT_EQ(audio.CallsOf("stop").size(), 7u);
}

TEST(TSoundStreams, RestartRewindsThenPlays) {
    RecordingAudio audio;
    TSound sound(audio);
    sound.Start(nullptr);
    audio.ClearLog();
    sound.Restart(sound.Sting1);
    // Restart logs exactly two calls, rewind before play, so a stopped stream starts again from
    // its beginning.
    ASSERT_EQ(audio.Log().size(), 2u);
    EXPECT_EQ(audio.Log()[0].op, "rewind");
    EXPECT_EQ(audio.Log()[1].op, "play");
    EXPECT_EQ(audio.Log()[1].name, "sting1.ogg");
}

TEST(TSoundStreams, StopMusicRewindsSlotsOneToEightButOnlyStopsJackpotMusic) {
    RecordingAudio audio;
    TSound sound(audio);
    sound.Start(nullptr);
    // Five streams are set playing directly through the fake, so StopMusic's effect on each can be
    // told apart.
    for (StreamHandle h : {sound.Song3, sound.Sting2, sound.JackpotMusic, sound.FeatureMusic, sound.Dial})
        audio.Play(h);
    audio.ClearLog();

    sound.StopMusic();
    for (int slot = 1; slot <= 8; ++slot) {
        const StreamHandle h = sound.MusicSlot(slot);
        ASSERT_NE(h, 0u) << slot;
        EXPECT_FALSE(audio.State(h)->playing) << slot;
        EXPECT_TRUE(audio.State(h)->atStart) << slot;
    }
    // Jackpot music is stopped without a rewind, unlike slots 1 to 8, while feature music and the
    // dial are left playing.
    EXPECT_FALSE(audio.State(sound.JackpotMusic)->playing);
    EXPECT_FALSE(audio.State(sound.JackpotMusic)->atStart) << "jackpot music keeps its place";
    EXPECT_TRUE(audio.State(sound.FeatureMusic)->playing) << "feature music is not music here";
    EXPECT_TRUE(audio.State(sound.Dial)->playing);
    // Slots outside 1 to 8 give handle 0.
    EXPECT_EQ(sound.MusicSlot(0), 0u);
    EXPECT_EQ(sound.MusicSlot(9), 0u);
}

TEST(TSoundStreams, FeatureMusicResumesWhereItStoodAndRewindsOnRequest) {
    RecordingAudio audio;
    TSound sound(audio);
    sound.Start(nullptr);
    audio.ClearLog();
    sound.ResumeFeatureMusic();
    sound.StopFeatureMusic();
    sound.ResumeFeatureMusic();
    sound.RewindFeatureMusic();
    std::vector<std::string> ops;
    for (const auto& c : audio.Log()) {
        EXPECT_EQ(c.handle, sound.FeatureMusic);
        ops.push_back(c.op);
    }
    // Resume is a bare play and Stop a bare stop, so the second play continues from where the stop
    // left it; only RewindFeatureMusic logs a rewind.
    EXPECT_EQ(ops, (std::vector<std::string>{"play", "stop", "play", "rewind"}));
}

TEST(TSoundStreams, PlayFileOpensASelfFreeingStreamPerPlayRelativeToTheFolder) {
    struct Case {
        std::string folder;
        std::string file;
        std::string path;
    };
    // Backslashes become slashes, and the folder is joined with exactly one slash whether or not
    // it ends in one: "game" with "voice\\doublezero.ogg" gives "game/voice/doublezero.ogg".
    const std::vector<Case> cases = {
        {"", "s1.ogg", "s1.ogg"},
        {"", "voice\\wow.ogg", "voice/wow.ogg"},
        {"game", "voice\\doublezero.ogg", "game/voice/doublezero.ogg"},
        {"game/", "coin2.ogg", "game/coin2.ogg"},
    };
    for (const Case& c : cases) {
        RecordingAudio audio;
        TSound sound(audio, c.folder);
        sound.PlayFile(c.file);
        sound.PlayFile(c.file);   // overlapping plays are separate streams
        const auto created = audio.CallsOf("create");
        ASSERT_EQ(created.size(), 2u);
        EXPECT_EQ(created[0].name, c.path);
        EXPECT_EQ(created[0].a, 1) << "one-shots free themselves";
        EXPECT_NE(created[0].handle, created[1].handle);
        EXPECT_EQ(audio.PlayedFiles(), (std::vector<std::string>{c.path, c.path}));
    }
}

TEST(TSoundStreams, PlayFileOfAMissingFileIsSilent) {
    RecordingAudio audio;
    audio.missing = {"voice/thirty.ogg"};
    TSound sound(audio);
    sound.PlayFile("voice\\thirty.ogg");
    // The create is still attempted for the missing file, but nothing reaches the played list.
    EXPECT_EQ(audio.CallsOf("create").size(), 1u);
    EXPECT_TRUE(audio.PlayedFiles().empty());
}

}  // namespace
}  // namespace tresmont
