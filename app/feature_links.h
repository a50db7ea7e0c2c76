#pragma once
#include <functional>
#include <string_view>

#include "engine/cycle_hooks.h"
#include "engine/free_games.h"
#include "engine/machine_state.h"
#include "features/feature_roles.h"
#include "features/jackpot_round.h"
#include "features/vault_feature.h"
#include "records/common_data.h"

namespace tresmont {

// Connects the feature objects to the parts of the program around them, and a paid game
// to the features it can start (the game cycle's feature role): the player's
// options, the automatic gamble, and the sound once it exists (start-up creates the
// features before the sound; a closing game makes no more sound), the armoured cars, the
// jackpot round and the Vivu Zorod's check. What later pieces of work add (the win
// history) keeps its do-nothing default until they land.
class FeatureLinks final : public LaterFeatureHooks, public FeatureSound, public CycleFeatures {
public:
    // The free-game series a paid game's triggers go to, and the vault its scatters fill.
    FreeGames* Series = nullptr;
    TCVFeature* Vault = nullptr;
    const TCommonData* Common = nullptr;
    const MachineState* State = nullptr;
    FeatureSound* Sound = nullptr;
    // The automatic double-up or roulette of the feature's win.
    std::function<void()> AutoGamble;
    // The Vivu Zorod's check after a paid game.
    std::function<void()> VaultCheck;
    // The feature's start marked in the win history.
    std::function<void()> MarkHistory;
    // The best-win check at the end of a feature.
    std::function<void()> HighScore;
    // The armoured cars after every free game and the round a golden safe opens.
    TJackpotRound* Jackpot = nullptr;

    void CarBonus() override {
        if (Jackpot) Jackpot->CarBonus();
    }
    void JackpotRound() override {
        if (Jackpot) Jackpot->RunJackpotRound();
    }

    void FeatureTriggers() override {
        if (Series) Series->FeatureTriggers();
    }
    void AddScatterBonus() override {
        if (Vault) Vault->AddScatterBonus();
    }

    void MarkWinHistory() override {
        if (MarkHistory) MarkHistory();
    }
    bool AutoplayOffAfterFeature() const override { return Common && Common->AutoplayOffAfterFeature; }
    void VivuZorodCheck() override {
        if (VaultCheck) VaultCheck();
    }
    void CheckHighScore() override {
        if (HighScore) HighScore();
    }
    void OfferAutoGamble() override {
        if (AutoGamble) AutoGamble();
    }

    void PlayWave(std::string_view name, int pauseMs) override {
        if (Audible()) Sound->PlayWave(name, pauseMs);
    }
    void PlayEffectFile(std::string_view file) override {
        if (Audible()) Sound->PlayEffectFile(file);
    }
    void StartFeatureMusic() override {
        if (Audible()) Sound->StartFeatureMusic();
    }
    void StopFeatureMusic() override {
        if (Audible()) Sound->StopFeatureMusic();
    }
    void StopMusic() override {
        if (Audible()) Sound->StopMusic();
    }

private:
    bool Audible() const { return Sound && !(State && State->ShuttingDown); }
};

}  // namespace tresmont
