#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/credits.h"
#include "engine/game_cycle.h"
#include "engine/reel_strips.h"
#include "engine/win_evaluation.h"
#include "gamble/gamble.h"
#include "platform/logging_audio.h"
#include "platform/virtual_host.h"
#include "sound/gamble_sounds.h"
#include "sound/sound.h"
#include "sound/sound_controller.h"
#include "sound/wave_list.h"
#include "tests/support/scripted_rng.h"

namespace tresmont::testing {

// Every drawing call as a short line ("card 2", "chip 17", "flash 46 odd" ...).
class RecordingScreen final : public GambleScreen {
public:
    std::vector<std::string> calls;
    int frames = 4;
    void BuildGambleScreen() override { calls.push_back("build"); }
    void CloseGambleScreen() override { calls.push_back("close"); }
    void ClearGambleScreen() override { calls.push_back("clear"); }
    void DrawCardTexts(int32_t wins, double win) override {
        calls.push_back("card texts " + std::to_string(wins) + " " + std::to_string(static_cast<long long>(win)));
    }
    void DrawCard(int32_t suit) override { calls.push_back("card " + std::to_string(suit)); }
    void DrawCardResult(bool won) override { calls.push_back(won ? "GAMBLE WON!" : "GAMBLE LOST!"); }
    void DrawRouletteTable(const RouletteTableView& v) override {
        calls.push_back("table" + std::string(v.Recommendation >= 0 ? " recommends " + std::to_string(v.Recommendation - 1) : "") +
                        (v.ShowBestWinMarker ? " best" : ""));
    }
    void DrawChip(int32_t bet) override { calls.push_back("chip " + std::to_string(bet)); }
    int WheelFrames() const override { return frames; }
    void DrawWheelFrame(int f) override { calls.push_back("wheel " + std::to_string(f)); }
    void DrawDrawnPocket(int32_t p) override { calls.push_back("pocket " + std::to_string(p)); }
    void FlashPocket(int32_t p, int32_t, bool odd) override {
        calls.push_back("flash " + std::to_string(p) + (odd ? " odd" : " even"));
    }
    size_t Count(const std::string& call) const {
        size_t n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

// The game around the gamble, recorded.
class RecordingGame final : public GambleGame {
public:
    explicit RecordingGame(MachineState& s) : s_(s) {}
    std::vector<double> payouts;
    std::vector<std::string> labels;
    int highScoreChecks = 0, restores = 0, historyRefreshes = 0;
    // Win and DisplayedWin as they stood when the game screen came back.
    std::vector<std::pair<double, double>> winsAtRestore;
    void UpdatePayout(double w) override { payouts.push_back(w); }
    void CheckHighScore() override { ++highScoreChecks; }
    void RestoreGameScreen() override {
        ++restores;
        winsAtRestore.emplace_back(s_.Win, s_.DisplayedWin);
    }
    void SetFeatureLabel(const std::string& t) override { labels.push_back(t); }
    std::string TimeStamp() override { return "12/24/2026 10:15:30 PM"; }
    void HistoryChanged(const GambleHistoryModel&) override { ++historyRefreshes; }

private:
    MachineState& s_;
};

// An audio layer that opens every file except those named missing and plays everything.
struct FakeAudio final : AudioLibrary, WavePlayer {
    StreamHandle next = 1;
    WaveHandle nextWave = 1;
    std::vector<std::string> missing;
    uint32_t Version() const override { return MakeAudioVersion(2, 2); }
    int LastErrorCode() const override { return 0; }
    bool OpenDefaultOutput(int) override { return true; }
    StreamHandle CreateFileStream(const std::string& path, bool) override;
    bool SetLooping(StreamHandle, bool) override { return true; }
    bool Play(StreamHandle s) override { return s != 0; }
    bool Stop(StreamHandle s) override { return s != 0; }
    bool Rewind(StreamHandle s) override { return s != 0; }
    bool SlideVolume(StreamHandle s, int, int) override { return s != 0; }
    WaveHandle LoadWave(const uint8_t*, size_t size) override { return size ? nextWave++ : 0; }
    bool PlayWave(WaveHandle w, int) override { return w != 0; }
};

// The gamble as the game wires it: the real game cycle's waits on the virtual host, the
// real sound controller writing the sound log, a scripted random source, a recording
// screen and game. The gamble file goes to a scratch folder.
struct GambleRig : ::testing::Test {
    MachineState s;
    TImageLocations cells;
    ScriptedRng rng;
    VirtualHost host;
    CreditHooks creditHooks;
    StripGenerator strips{s, rng};
    WinEvaluator eval{s, cells};
    CreditsBank credits{s, strips, creditHooks};
    GameCycle cycle{s, rng, strips, eval, credits, host};
    CycleWaits waits{cycle, host};
    FakeAudio audio;
    std::filesystem::path folder;
    std::filesystem::path logFile;
    std::unique_ptr<LoggingAudio> log;
    std::unique_ptr<TSound> sound;
    std::unique_ptr<TWaveList> waves;
    std::unique_ptr<SoundController> controller;
    std::unique_ptr<ControllerGambleSounds> sounds;
    RecordingScreen screen;
    RecordingGame game{s};
    std::unique_ptr<TGamble> gamble;

    void SetUp() override;
    void TearDown() override;
    std::filesystem::path GambleFile() const { return folder / "gamble.txt"; }
    // A fresh gamble object over the same file (a restart).
    void Restart();
    // Sound log lines from here on are the ones SoundLog returns.
    void MarkSoundLog() { logMark_ = TimedSoundLogAll().size(); }
    // The sound log's lines since the mark, without their times, and with them.
    std::vector<std::string> SoundLog() const;
    std::vector<std::pair<int64_t, std::string>> TimedSoundLog() const;
    // What the random source answers: the pocket (1..38) for a draw of 38, the suit for
    // a draw of 4 (keep it above 0 in roulette tests: 0 would be a recommendation nudge),
    // a miss (1) for every other chance and 0 for every amount.
    int32_t pocket = 17;
    std::vector<std::pair<int64_t, std::string>> TimedSoundLogAll() const;
    size_t logMark_ = 0;
    int32_t suit = 1;
};

}  // namespace tresmont::testing
