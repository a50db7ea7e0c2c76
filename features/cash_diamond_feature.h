#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/free_games.h"
#include "features/feature_roles.h"
#include "features/feature_state.h"
#include "features/golden_safes.h"

namespace tresmont {

// The Vura Vevavoz feature: three or more scatters start a series of free games at
// three times the line wins with diamond wilds piling up on the reels. It also opens
// the golden safes after every free game of any series, and keeps the feature jackpot
// with two settings in the feature-state file.
class TCashDiamondFeature final : public SeriesFeature {
public:
    // folder: where the feature-state file lives; none keeps everything in memory.
    TCashDiamondFeature(GameServices services, FreeGames& series, FeatureScreen& screen, FeatureSound& sound,
                        LaterFeatureHooks& later, std::optional<std::filesystem::path> folder);

    bool ShowJackpot = false;
    int32_t DiamondFreeGames = 0;
    double Jackpot = kDefaultFeatureJackpot;
    // The show-menu-bar setting of the options, kept in the feature-state file.
    uint8_t ShowMenuBar = 0;

    void RunCashDiamond() override;
    void AddFreeGames(int count, std::string_view sound, std::string_view suffix) override;
    void GoldenSafes() override;
    // Plays the animation over every window cell holding the symbol.
    void HighlightSymbol(int symbol, std::string_view animation, int delayMs, bool darken, int alpha = kSafeAlpha);
    // The vault's free games: the feature backdrop and the feature jackpot on the meters.
    void SetVaultFreeGames(bool on);
    static constexpr int kSafeAlpha = 175;

    void LoadFeatureState();
    // Also called by the options when the payout mode or the menu-bar setting changes.
    void SaveFeatureState();
    std::optional<std::filesystem::path> StateFile() const;

    // Everything the doubled-win bonus has added to Win since start-up.
    double DoubledWinsTotal() const { return doubledWins_; }

private:
    void OpenSafe(int cell);
    void RevealBonus(int cell);
    void ShowMeterJackpot();
    bool ShuttingDown() const { return s_.ShuttingDown; }
    bool Ultrafast() const { return s_.UltrafastMode != 0; }

    GameServices g_;
    MachineState& s_;
    FreeGames& series_;
    FeatureScreen& screen_;
    FeatureSound& sound_;
    LaterFeatureHooks& later_;
    std::optional<std::filesystem::path> folder_;
    FeatureStateRecord record_;
    double doubledWins_ = 0;
};

// Free games the scatter feature starts with for the scatters that triggered it.
int CashDiamondFreeGames(int scatters);

}  // namespace tresmont
