/*
 * Tests SoundController, TWaveList and HostPause over SoundRig, whose recording audio logs every
 * call and whose pauses and rng are scripted. The cases cover waves played by name, by check flag
 * and with a pitch, the built-in effect list, how the win size picks a sting or song, and feature,
 * jackpot and menu music. A table checks that each sound option silences only the sounds it gates.
 * HostPause runs on a VirtualHost so its waits use virtual time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/virtual_host.h"
#include "tests/sound/sound_rig.h"

namespace tresmont {
namespace {

using testing::SoundRig;
using Strings = std::vector<std::string>;

TEST(PlaySoundByName, PlaysThenPausesOnlyWithSoundsOn) {
    struct Case {
        int playSounds;
        std::string name;
        int pause;
        Strings waves;
        std::vector<int> pauses;
    };
    // The pause follows PlaySounds even for a name not in the list; a pause of 0 or below adds
    // none. The wave played carries the list's own spelling, not the caller's.
    const std::vector<Case> cases = {
        {1, "Bell", 1050, {"Bell"}, {1050}},
        {0, "Bell", 1050, {}, {}},   // free games start without the pause after the bell
        {1, "Cash", 0, {"Cash"}, {}},
        {1, "Harp", 500, {}, {500}},  // not a carried effect: silent, the pause still happens
        {0, "Harp", 500, {}, {}},
        {1, "Spinstart", 0, {"SpinStart"}, {}},   // names match without regard to case
        {1, "RouletteStart", 0, {"roulettestart"}, {}},
        {1, "scatterin", -5, {"Scatterin"}, {}},
    };
    for (const Case& c : cases) {
        SoundRig rig;
        rig.machine.PlaySounds = c.playSounds;
        rig.controller.PlaySoundByName(c.name, c.pause);
        EXPECT_EQ(rig.audio.PlayedWaves(), c.waves) << c.name << " sounds " << c.playSounds;
        EXPECT_EQ(rig.pauses, c.pauses) << c.name << " sounds " << c.playSounds;
    }
}

TEST(PlaySoundByCheck, TheGivenFlagGatesInsteadOfTheSoundsOption) {
    // All four mixes: the flag alone decides both the wave and the pause, whatever PlaySounds
    // holds.
    for (int playSounds : {0, 1}) {
        for (bool flag : {false, true}) {
            SoundRig rig;
            rig.machine.PlaySounds = playSounds;
            rig.controller.PlaySoundByCheck("Transmitting", 300, flag);
            EXPECT_EQ(rig.audio.PlayedWaves(), flag ? Strings{"Transmitting"} : Strings{});
            EXPECT_EQ(rig.pauses, flag ? std::vector<int>{300} : std::vector<int>{});
        }
    }
}

TEST(PlaySoundPitch, SetsTheFrequencyWithSoundsOnAndAlwaysPauses) {
    SoundRig rig;
    rig.controller.PlaySoundPitch("Congrats", 0, 35800);
    auto waves = rig.audio.CallsOf("wave");
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0].name, "Congrats");
    EXPECT_EQ(waves[0].a, 35800);
    EXPECT_TRUE(rig.pauses.empty());

    // The frequency belongs to the effect from now on.
    rig.controller.PlaySoundByName("congrats", 0);
    waves = rig.audio.CallsOf("wave");
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[1].a, 35800);

    SoundRig off;
    off.machine.PlaySounds = 0;
    off.controller.PlaySoundPitch("Congrats", 400, 35800);
    EXPECT_TRUE(off.audio.PlayedWaves().empty());
    // With sounds off the stored frequency stays 0 but the pause of 400 still happens.
    EXPECT_EQ(off.waves.Frequency("Congrats"), 0) << "nothing is changed with sounds off";
    EXPECT_EQ(off.pauses, std::vector<int>{400});
}

TEST(WaveList, HoldsTheFourteenBuiltInEffectsAndSkipsMissingClips) {
    testing::RecordingAudio audio;
    TWaveList waves(audio);
    // Every name except Thud gets some bytes, so only Thud is listed but not loaded.
    waves.Load([](std::string_view name) -> std::optional<std::vector<uint8_t>> {
        if (name == "Thud") return std::nullopt;
        return std::vector<uint8_t>(name.begin(), name.end());
    });
    for (std::string_view name : TWaveList::Names()) {
        EXPECT_TRUE(waves.Contains(name));
        EXPECT_EQ(waves.Loaded(name), name != "Thud") << name;
    }
    EXPECT_FALSE(waves.Contains("Harp"));
    // The last of the fourteen names, counted from 0; lookup ignores case.
    EXPECT_EQ(waves.IndexOf("LOSTSOUND"), 13);
    // A listed effect whose clip did not load fails to play, as does a name outside the list.
    EXPECT_FALSE(waves.Play("thud"));
    EXPECT_FALSE(waves.Play("Harp"));
    EXPECT_TRUE(waves.Play("BELL"));
    EXPECT_EQ(audio.PlayedWaves(), Strings{"Bell"});
}

TEST(PlayMusicNew, WinSizeChoosesStingOrSong) {
    struct Case {
        double win;
        std::string file;   // empty: nothing starts
    };
    // Wins from 1 to 500 play sting2, from 502 to 1500 sting1, and from 1502 a song; the gaps at
    // 500.5, 501, 1500.5 and 1501, zero and negatives start nothing.
    const std::vector<Case> cases = {
        {0, ""},         {1, "sting2.ogg"},    {500, "sting2.ogg"}, {500.5, ""},
        {501, ""},       {502, "sting1.ogg"},  {600, "sting1.ogg"}, {1500, "sting1.ogg"},
        {1500.5, ""},    {1501, ""},           {1502, "song1.ogg"}, {2000, "song1.ogg"},
        {-20, ""},
    };
    for (const Case& c : cases) {
        SoundRig rig;
        rig.machine.Win = c.win;
        rig.controller.PlayMusicNew();
        EXPECT_EQ(rig.audio.PlayedFiles(), c.file.empty() ? Strings{} : Strings{c.file})
            << "win " << c.win;
        SoundRig handed;   // the win handed over by the game cycle
        // Passing the win as an argument must choose the same file as reading machine.Win.
        handed.controller.PlayMusicNew(c.win);
        EXPECT_EQ(handed.audio.PlayedFiles(), rig.audio.PlayedFiles()) << "win " << c.win;
        if (!c.file.empty()) {
            // A restart: from the beginning.
            const auto& log = rig.audio.Log();
            ASSERT_GE(log.size(), 2u);
            // The second-to-last logged call is a rewind, so the stream starts from the beginning.
            EXPECT_EQ(log[log.size() - 2].op, "rewind");
        }
    }
}

TEST(PlayMusicNew, ALongWinPicksOneOfTheFourSongsUniformly) {
    for (int draw = 0; draw < 4; ++draw) {
        SoundRig rig;
        rig.rng.Push(draw);
        rig.machine.Win = 2000;
        rig.controller.PlayMusicNew();
        // Exactly one draw with bound 4; draw d picks song d + 1 and records it as the song slot.
        EXPECT_EQ(rig.rng.Bounds(), std::vector<int32_t>{4});
        EXPECT_EQ(rig.audio.PlayedFiles(), Strings{"song" + std::to_string(draw + 1) + ".ogg"});
        EXPECT_EQ(rig.controller.SongSlot(), draw + 1);
    }
}

TEST(PlayMusicNew, SilentWithWinMusicOffOrDuringFreeGames) {
    SoundRig off;
    off.machine.Win = 2000;
    off.machine.PlayWinMusic = 0;
    off.controller.PlayMusicNew();
    // Win music off makes no audio call and no rng draw.
    EXPECT_TRUE(off.audio.Log().empty());
    EXPECT_TRUE(off.rng.Bounds().empty());

    SoundRig freeGames;
    freeGames.machine.Win = 600;
    freeGames.machine.FreeGamesActive = true;
    freeGames.controller.PlayMusicNew();
    EXPECT_TRUE(freeGames.audio.Log().empty());
}

TEST(FeatureMusic, StartStopsRewindsAndPlaysOnlyWithFeatureMusicOn) {
    for (int option : {0, 1}) {
        SoundRig rig;
        rig.machine.PlayFeatureMusic = option;
        rig.controller.StartFeatureMusic();
        Strings ops;
        for (const auto& c : rig.audio.Log()) {
            EXPECT_EQ(c.handle, rig.sound.FeatureMusic);
            ops.push_back(c.op);
        }
        // Stop and rewind happen whatever the option; only the play depends on it. Ending the
        // music is a single stop.
        EXPECT_EQ(ops, (option ? Strings{"stop", "rewind", "play"} : Strings{"stop", "rewind"}));
        rig.audio.ClearLog();
        rig.controller.EndFeatureMusic();
        EXPECT_EQ(rig.audio.Log().size(), 1u);
        EXPECT_EQ(rig.audio.Log()[0].op, "stop");
    }
}

TEST(JackpotRoundMusic, ReplacesAllMusicAndHandsBackToTheFeature) {
    struct Case {
        int featureMusic;
        bool freeGames;
        bool jackpotMusicStarts;
        bool featureMusicResumes;
    };
    // Jackpot music starts only with feature music on; feature music comes back afterwards only
    // when free games also run.
    const std::vector<Case> cases = {
        {1, true, true, true}, {1, false, true, false}, {0, true, false, false}};
    for (const Case& c : cases) {
        SoundRig rig;
        rig.machine.PlayFeatureMusic = c.featureMusic;
        rig.machine.FreeGamesActive = c.freeGames;
        rig.audio.Play(rig.sound.FeatureMusic);
        rig.audio.Play(rig.sound.Song2);

        rig.controller.StartJackpotRoundMusic();
        // Starting the jackpot round stops both the feature music and a song that was playing.
        EXPECT_FALSE(rig.audio.State(rig.sound.FeatureMusic)->playing);
        EXPECT_FALSE(rig.audio.State(rig.sound.Song2)->playing);
        EXPECT_EQ(rig.audio.State(rig.sound.JackpotMusic)->playing, c.jackpotMusicStarts);

        rig.controller.StartDialLoop();
        // The dial loop starts and stops in every case, whatever the options.
        EXPECT_TRUE(rig.audio.State(rig.sound.Dial)->playing);
        rig.controller.StopDialLoop();
        EXPECT_FALSE(rig.audio.State(rig.sound.Dial)->playing);

        rig.controller.EndJackpotRoundMusic();
        EXPECT_FALSE(rig.audio.State(rig.sound.JackpotMusic)->playing);
        EXPECT_EQ(rig.audio.State(rig.sound.FeatureMusic)->playing, c.featureMusicResumes);
        EXPECT_FALSE(rig.audio.State(rig.sound.FeatureMusic)->atStart)
            << "feature music resumes where it stood";
    }
}

TEST(MenuMusic, RestartsJackpotMusicUnlessFreeGamesRun) {
    for (bool freeGames : {false, true}) {
        SoundRig rig;
        rig.machine.FreeGamesActive = freeGames;
        rig.audio.Play(rig.sound.Sting1);
        rig.controller.ShowMenuMusic();
        EXPECT_FALSE(rig.audio.State(rig.sound.Sting1)->playing);
        // The sting stops in both cases; jackpot music starts only outside free games.
        EXPECT_EQ(rig.audio.State(rig.sound.JackpotMusic)->playing, !freeGames);
    }
}

TEST(StopMusicNew, StopsTheWinTuneThatPlays) {
    SoundRig rig;
    // Draw 2 picks the third song.
    rig.rng.Push(2);
    rig.machine.Win = 5000;
    rig.controller.PlayMusicNew();
    ASSERT_TRUE(rig.audio.State(rig.sound.Song3)->playing);
    rig.controller.StopMusicNew();
    EXPECT_FALSE(rig.audio.State(rig.sound.Song3)->playing);
    // Stopping leaves the song rewound, so its next start begins at the beginning.
    EXPECT_TRUE(rig.audio.State(rig.sound.Song3)->atStart);
}

// Each option silences what it gates and nothing else: every row is played once with all
// options on and once with only that option off.
TEST(OptionGates, EachOptionSilencesExactlyWhatItGates) {
    using Action = std::function<void(SoundRig&)>;
    struct Sound {
        std::string label;
        std::string heard;   // as RecordingAudio::Sounds() reports it
        Action play;
    };
    // With StopIndex 0 the scatter at stop 1 is in the top visible row.
    auto reelWithScatterStops = [](SoundRig& r, int reel) {
        r.machine.Strips[static_cast<size_t>(reel)][1] = sym::Scatter;
        r.machine.Reels[static_cast<size_t>(reel)].StopIndex = 0;
        r.reels.ReelStopped(reel);
    };
    const std::vector<Sound> sounds = {
        {"wave by name", "wave:Bell", [](SoundRig& r) { r.controller.PlaySoundByName("Bell", 0); }},
        {"pitched wave", "wave:Congrats",
         [](SoundRig& r) { r.controller.PlaySoundPitch("Congrats", 0, 35800); }},
        {"feature one-shot", "vault.ogg", [](SoundRig& r) { r.controller.PlayEffectFile("vault.ogg"); }},
        {"dial loop", "dial.ogg", [](SoundRig& r) { r.controller.StartDialLoop(); }},
        {"sting", "sting1.ogg",
         [](SoundRig& r) {
             r.machine.Win = 600;
             r.controller.PlayMusicNew();
         }},
        {"song", "song1.ogg",
         [](SoundRig& r) {
             r.machine.Win = 9000;
             r.controller.PlayMusicNew();
         }},
        {"feature music", "feature1.ogg", [](SoundRig& r) { r.controller.StartFeatureMusic(); }},
        {"menu music", "jackpotmusic.ogg", [](SoundRig& r) { r.controller.ShowMenuMusic(); }},
        {"jackpot round music", "jackpotmusic.ogg",
         [](SoundRig& r) { r.controller.StartJackpotRoundMusic(); }},
        {"voice", "voice/wow.ogg", [](SoundRig& r) { r.controller.PlayVoiceFile("voice\\wow.ogg"); }},
        {"submission wave", "wave:Transmitting",
         [](SoundRig& r) {
             r.controller.PlaySoundByCheck("Transmitting", 0, r.machine.PlayVoiceovers == 1);
         }},
        {"scatter landing", "s1.ogg", [&](SoundRig& r) { reelWithScatterStops(r, 1); }},
        {"anticipation", "wave:Scatterin",
         [&](SoundRig& r) {
             reelWithScatterStops(r, 1);
             reelWithScatterStops(r, 2);
         }},
        {"reel stop click", "wave:Spin", [](SoundRig& r) { r.reels.ReelStopped(3); }},
    };
    struct Option {
        std::string name;
        int32_t MachineState::*field;
        Strings gates;   // labels of the sounds it silences
    };
    const std::vector<Option> options = {
        {"PlaySounds", &MachineState::PlaySounds,
         {"wave by name", "pitched wave", "feature one-shot", "dial loop", "reel stop click"}},
        {"PlayWinMusic", &MachineState::PlayWinMusic, {"sting", "song"}},
        {"PlayFeatureMusic", &MachineState::PlayFeatureMusic,
         {"feature music", "menu music", "jackpot round music"}},
        {"PlayVoiceovers", &MachineState::PlayVoiceovers, {"voice", "submission wave"}},
        {"PlayScatterSounds", &MachineState::PlayScatterSounds, {"scatter landing", "anticipation"}},
        {"PlaySpinBeep", &MachineState::PlaySpinBeep, {}},
        {"PlayGrandpotSounds", &MachineState::PlayGrandpotSounds, {}},
    };
    auto heard = [](const SoundRig& r, const std::string& s) {
        for (const std::string& x : r.audio.Sounds())
            if (x == s) return true;
        return false;
    };
    for (const Sound& s : sounds) {
        SoundRig on;
        // PlayGrandpotSounds is set by hand so every option starts on; the others are left as the
        // rig sets them.
        on.machine.PlayGrandpotSounds = 1;
        s.play(on);
        EXPECT_TRUE(heard(on, s.heard)) << s.label << " with every option on";
        for (const Option& o : options) {
            SoundRig rig;
            rig.machine.PlayGrandpotSounds = 1;
            // Turns off only the one option through the member pointer.
            rig.machine.*o.field = 0;
            s.play(rig);
            bool gated = false;
            // A sound must go silent exactly when its label is in the option's gate list;
            // PlaySpinBeep and PlayGrandpotSounds gate none of these sounds.
            for (const std::string& g : o.gates) gated = gated || g == s.label;
            EXPECT_EQ(heard(rig, s.heard), !gated) << s.label << " with " << o.name << " off";
        }
    }
}

TEST(HostPause, WaitsOnTheHostAndEndsEarlyOnShutdownOrUltrafast) {
    struct Case {
        std::string label;
        int ultrafast;
        int64_t shutdownAt;   // 0: never
        int64_t endsBefore;   // virtual ms
        int64_t endsFrom;
    };
    // Ticks must land between endsFrom and endsBefore, allowing up to 17 virtual ms past the pause
    // or the shutdown; ultrafast must return at tick 0.
    const std::vector<Case> cases = {
        {"the whole pause", 0, 0, 1050 + 17, 1050},
        {"ultrafast returns at once", 1, 0, 1, 0},
        {"shutdown ends it", 0, 300, 300 + 17, 300},
    };
    for (const Case& c : cases) {
        VirtualHost host;
        MachineState machine;
        machine.UltrafastMode = c.ultrafast;
        // The shutdown is scheduled on the virtual clock, so it fires while the pause waits.
        if (c.shutdownAt > 0) host.ScheduleCall(c.shutdownAt, [&] { machine.ShuttingDown = true; });
        // HostPause returns a callable that is called at once with a 1050 ms pause.
        HostPause(host, machine)(1050);
        EXPECT_GE(host.Ticks(), c.endsFrom) << c.label;
        EXPECT_LT(host.Ticks(), c.endsBefore) << c.label;
        // Events are pumped at least once, even when ultrafast returns at once.
        EXPECT_GE(host.Pumps(), 1) << c.label << ": events run during the pause";
    }
}

}  // namespace
}  // namespace tresmont
