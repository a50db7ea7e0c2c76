#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/machine_state.h"
#include "engine/rng.h"
#include "gamble/gamble_history.h"
#include "gamble/gamble_hooks.h"
#include "gamble/gamble_record.h"
#include "gamble/gamble_rules.h"

namespace tresmont {

// The double-up: the card gamble on colour or suit, the double-zero roulette with its
// call-out, the gamble file with the roulette history and statistics, and the automatic
// gamble after a feature. One object for the whole run; the screen, sound and the game
// around it are reached through the hook interfaces.
class TGamble {
public:
    struct Links {
        GambleScreen* Screen = nullptr;
        GambleSounds* Sounds = nullptr;
        GambleGame* Game = nullptr;
        GambleWaits* Waits = nullptr;
    };
    static constexpr int32_t kCardMode = 4;
    static constexpr int32_t kRouletteMode = 16;

    // `file`: the gamble file; empty keeps everything in memory.
    TGamble(MachineState& state, Rng& rng, std::filesystem::path file);
    TGamble(MachineState& state, Rng& rng, std::filesystem::path file, Links links);
    TGamble(const TGamble&) = delete;
    TGamble& operator=(const TGamble&) = delete;
    void SetLinks(Links links);

    // Shared by both gambles.
    void BuildGambleScreen();
    void GambleClick(int x, int y);
    void CloseGamble();

    // The card double-up.
    void StartCardGamble();
    void DrawCardScreen();
    void CardClick(int x, int y);
    void ChooseCard(int32_t code);

    // The roulette double-up.
    void StartRoulette();
    void DrawRouletteTable(bool enableInput);
    void RouletteClick(int x, int y);
    void PlaceBet(int32_t code);

    // The gamble file, the histories and the automatic gamble.
    void LoadGambleFile();
    void SaveGambleFile();
    void PushRecent(int32_t drawn, int32_t bet);
    void AppendHistory();
    void CountStatistics(bool won);
    void RefreshHistory();
    void SetAutoDouble(int32_t choice);
    void SetAutoRoulette(int32_t index, bool on);
    void AutoGamble();

    // Fields.
    bool GambleScreenActive = false;
    int32_t GambleMode = 0;
    int32_t WinsThisGamble = 0;
    int32_t CardChoice = card::kNoChoiceYet;
    int32_t CardDrawn = card::kNoCard;
    int32_t ScreenWidth = 0;
    int32_t ScreenHeight = 0;
    std::array<GambleArea, roulette::kLastBet + 1> BetAreas{};
    int32_t Bet = 0;
    int32_t DrawnPocket = 0;
    bool Spinning = false;
    int32_t Recommendation = 1;
    double AmountGambled = 0;
    double FinalWin = 0;
    // Mouse input on the reel surface: clicks reach the gamble only while it is on.
    bool MouseEnabled = false;

    GambleRecord Record;
    GambleHistoryModel History;
    const std::filesystem::path& File() const { return file_; }

private:
    void CardWon();
    void CardLost();
    void SetBetAreas();
    void ShowSpinResult();
    void EvaluateAndPay();
    void CallOutPocket();
    void AutoRoulette();
    void AutoDoubleUp();
    bool Stopping() const { return s_.ShuttingDown; }

    MachineState& s_;
    Rng& rng_;
    std::filesystem::path file_;
    GambleScreen noScreen_;
    GambleSounds noSounds_;
    GambleGame noGame_;
    GambleWaits noWaits_;
    GambleScreen* screen_ = &noScreen_;
    GambleSounds* sounds_ = &noSounds_;
    GambleGame* game_ = &noGame_;
    GambleWaits* waits_ = &noWaits_;
};

}  // namespace tresmont
