#pragma once
#include <array>
#include <cstdint>

#include "engine/profile_fields.h"
#include "engine/symbols.h"

namespace tresmont {

constexpr int kMaxReels = 7;
constexpr int kStops = 80;
constexpr int kReels = 5;       // this machine
constexpr int kRows = 3;        // this machine
constexpr int kCells = kReels * kRows;
constexpr int kLines = 25;
constexpr int kAllLines = 50;   // 26..50 mirror 1..25 and pay during free games
constexpr int kMaxCombos = 100;

// 80 stops numbered 1..80; index 0 is unused so the code reads like the stop numbers.
struct ReelStrip {
    std::array<SymbolId, kStops + 1> Stop{};
    SymbolId& operator[](int stop) { return Stop[static_cast<size_t>(stop)]; }
    SymbolId operator[](int stop) const { return Stop[static_cast<size_t>(stop)]; }
};

struct ReelRecord {
    int32_t SpinDistance = 0;
    int32_t StopIndex = 0;   // 0..79; row r shows stop ((StopIndex + r - 1) mod 80) + 1
    bool Spinning = true;
    int32_t PixelOffset = 0;
    int32_t StopState = -1;
};

// 15 cells in row-major order: entries 0..4 the top row. Cell numbers used by the
// paylines are 1-based (cell c is entry c - 1).
using ReelWindow = std::array<SymbolId, kCells>;

struct Payline {
    std::array<int32_t, kMaxReels> Cells{};  // window cell number per reel, 0 = none
    bool Active = false;
    bool Won = false;
    SymbolId WinSymbol = 0;
    int32_t WinCount = 0;
    int32_t WildsOnLine = 0;
};

struct Combo {
    int32_t Rank = 0;
    SymbolId Symbol = 0;
    int32_t Count = 0;
    int32_t Pay = 0;
};

// Paytable[s][n]: pay for n of a kind of symbol s (1..13), n = 1..7.
using PayTable = std::array<std::array<int32_t, 8>, 14>;

// The drawing position table of the reel window: one entry per cell, row-major.
struct TImageLocations {
    int32_t Count = kCells;
    std::array<bool, kCells> Covered{};
    std::array<int32_t, kCells> PickLevel{};
    std::array<int32_t, kCells> CellX{};
    std::array<int32_t, kCells> CellTop{};
    std::array<int32_t, kCells> CellBottom{};
    std::array<int32_t, kCells> CellSymbol{};
    std::array<int32_t, kCells> Reserved{};
    std::array<bool, kCells> WinMark{};

    TImageLocations() {
        for (int i = 0; i < kCells; ++i) {
            Covered[i] = true;
            PickLevel[i] = -1;
            CellX[i] = (i % 5) * 140;
            CellTop[i] = 128 * (i / 5);
            CellBottom[i] = CellTop[i] + 128;
        }
    }
};

// The one record of everything the machine is. Features and records add the fields
// they own under their own names.
struct MachineState : ProfileFields {
    int32_t ReelCount = kReels;
    int32_t RowCount = kRows;
    std::array<ReelStrip, kMaxReels + 1> Strips{};    // reels 1..7; [0] unused
    std::array<ReelRecord, kMaxReels + 1> Reels{};    // reels 1..7; [0] unused
    ReelWindow Window{};
    std::array<std::array<SymbolId, 4>, kMaxReels + 1> WindowByReel{};  // [reel 1..][row 1..3]
    std::array<bool, kMaxReels + 1> ReelHasScatter{};
    std::array<bool, kMaxReels + 1> ReelHasWild{};
    int32_t ScatterCount = 0;

    std::array<Payline, kAllLines + 1> Paylines{};   // lines 1..50; [0] unused
    PayTable Paytable{};
    std::array<Combo, kMaxCombos> Combos{};
    int32_t ComboCount = 0;
    int32_t WildSymbol = sym::Wildcard;

    int32_t LinesPlayed = kLines;
    int32_t BetPerLine = 8;
    double Credits = 0;
    double Bank = 0;
    int64_t CreditValue = 200;   // money value of a credit x 10000
    double Win = 0;
    double DisplayedWin = 0;
    double LineWin = 0;
    int32_t ScatterWin = 0;
    int32_t WinMultiplier = 1;

    bool FreeGamesActive = false;
    int32_t FreeGamesLeft = 0;
    bool GameInProgress = false;
    bool GambleBusy = false;
    bool GambleActive = false;
    bool AutoplayOn = false;
    bool PreviewRunning = false;
    bool ShuttingDown = false;
    bool GameReady = false;
    int32_t FeaturesDisallowed = 0;

    int32_t GamesPlayed = 0;
    int32_t LastFeatureGame = 0;
    int32_t FeaturesWon = 0;
    int32_t SessionBet = 0;
    double SessionNet = 0;
    double LifetimeBet = 0;
    double LifetimeNet = 0;

    int32_t PayoutMode = 4;
    int32_t GameType = 38;
    int32_t DiamondWildCount = 0;
    int32_t ExtraWildCount = 0;
    int32_t UltrafastMode = 0;
    int32_t ReelSpeed = 2;
    int32_t ReelStepPixels = 18;
    int32_t WinCounterOn = 1;
    int32_t PlayWinMusic = 1;
    int32_t PlayFeatureMusic = 1;
    int32_t PlayVoiceovers = 1;
    int32_t PlaySounds = 1;
    int32_t PlaySpinBeep = 1;
    int32_t PlayScatterSounds = 1;
    int32_t PlayGrandpotSounds = 0;
    int32_t RunInWindow = 0;
    bool PlayLinkedJackpots = false;

    // Per-game win flags read by the win display.
    bool ScatterWinFlag = false;   // cleared at the start of every spin
    bool AnyWinFlag = false;
    bool ScatterOnlyFlag = false;

    // Feature state read by strip generation and the game cycle. The feature objects
    // own their behaviour; the machine only needs to know whether they run.
    bool DiamondActive = false;     // the free-games feature with diamond wilds runs
    bool VaultBackground = false;   // the vault free games run
    int32_t VaultBalance = 0;       // vault dollars that buy safes; the safes on reel 3 follow it
    bool VaultFeatureRunning = false;
    bool JackpotRoundActive = false;
    bool LinkedBoardActive = false;
    int32_t SymbolPattern = 0;      // 1 while the vault free games run
};

// Wraps a 1-based stop number: 81.. -> 1.., 0 -> 80.
constexpr int GetNextImage(int n) {
    if (n > kStops) return n - kStops;
    if (n == 0) return kStops;
    return n;
}

// Stop shown in window row r (1-based) of a reel at the given stop index.
constexpr int StopAtRow(int stopIndex, int row) { return ((stopIndex + row - 1) % kStops) + 1; }

}  // namespace tresmont
