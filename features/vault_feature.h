#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/free_games.h"
#include "features/feature_roles.h"
#include "features/vault_screen.h"
#include "features/vault_tables.h"

namespace tresmont {

class TCashDiamondFeature;

// The Vivu Zorod: every scatter adds vault dollars to a balance kept in its own file; a
// safe on the middle reel starts a preview respin, and three safes after it open the
// vault, where the player buys free games from one bank of safes and a multiplier from
// the other, then plays them with golden safes and extra wilds on the reels.
class TCVFeature {
public:
    // folder: where the balance file lives; none keeps the balance in memory only.
    TCVFeature(GameServices services, FreeGames& series, TCashDiamondFeature& diamond, FeatureScreen& screen,
               VaultScreen& vault, FeatureSound& sound, LaterFeatureHooks& later,
               std::optional<std::filesystem::path> folder);

    SafeBank SpinSafes{};
    SafeBank MultiplierSafes{};
    // The machine's own flag: the game cycle and the input refuse spins while it is set.
    bool& VaultRunning;
    bool PickScreenActive = false;
    bool AutoPicked = false;
    bool VaultFreeGames = false;
    int32_t SpinsWon = 0;
    int32_t MultiplierWon = 0;
    // The machine's own field, which the reel regeneration reads to place the safes.
    int32_t& VaultBalance;
    int32_t ShownBalance = 0;
    int32_t VaultReserved = 0;
    bool SpinSafeChosen = false;
    bool MultiplierSafeChosen = false;

    void LoadBalance();
    void SaveBalance();
    // Once per game, free games included, after the reels stop.
    void AddScatterBonus();
    // After a paid game (and the developer key): the preview respin and the feature.
    void CheckTrigger();
    void RunVault();
    void DealSafes();
    void DrawVaultHeader();
    void DrawSafes();
    // A click on the screen surface while the vault screen is up.
    void VaultClick(int x, int y);
    void OpenSpinSafe(int i);
    void OpenMultiplierSafe(int i);
    void WaitForPicks();
    void AutoPick();
    void CloseVaultScreen();
    void PlayVaultFreeGames();

    // Whether clicks on the screen surface belong to the vault screen.
    bool TakesClicks() const { return PickScreenActive && VaultRunning; }
    // The safes stand dealt on the vault screen and clicks buy them.
    bool Dealt() const { return VaultRunning && dealt_ && !dealing_; }
    std::optional<std::filesystem::path> BalanceFile() const;

    // For the simulator: everything the bought free games have won since start-up, less
    // the golden safes' doubled wins in them (counted apart), and those doubled wins.
    double FreeGameWinsTotal() const { return freeGameWins_; }
    double FreeGameDoubledTotal() const { return freeGameDoubled_; }
    int64_t FeaturesPlayed() const { return featuresPlayed_; }
    int64_t PreviewsPlayed() const { return previewsPlayed_; }
    // Free-game series played, with the games and multipliers they were bought with and
    // the free games actually played (retriggers and golden-safe games included).
    int64_t SeriesPlayed() const { return seriesPlayed_; }
    int64_t GamesBought() const { return gamesBought_; }
    int64_t MultipliersBought() const { return multipliersBought_; }
    int64_t FreeGamesPlayed() const { return freeGamesPlayed_; }

private:
    int CountVaultSafes() const;
    void OpenSafe(bool multiplierBank, int i);
    // The pause after a pick, which a click cuts short.
    void PauseAfterPick();
    // Whether every bank still to be chosen has a safe the balance can buy.
    bool PickPossible() const;
    bool ShuttingDown() const { return s_.ShuttingDown; }
    bool Ultrafast() const { return s_.UltrafastMode != 0; }

    GameServices g_;
    MachineState& s_;
    FreeGames& series_;
    TCashDiamondFeature& diamond_;
    FeatureScreen& screen_;
    VaultScreen& vault_;
    FeatureSound& sound_;
    LaterFeatureHooks& later_;
    std::optional<std::filesystem::path> folder_;

    // Clicks seen by the vault screen, so a wait can tell that one came.
    int64_t clicks_ = 0;
    bool dealt_ = false;
    bool dealing_ = false;

    double freeGameWins_ = 0;
    double freeGameDoubled_ = 0;
    int64_t featuresPlayed_ = 0;
    int64_t previewsPlayed_ = 0;
    int64_t seriesPlayed_ = 0;
    int64_t gamesBought_ = 0;
    int64_t multipliersBought_ = 0;
    int64_t freeGamesPlayed_ = 0;
};

inline constexpr std::string_view kVaultFeatureComplete = " Vivu Zorod Feature Complete";

}  // namespace tresmont
