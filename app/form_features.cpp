// The feature objects and the services started beside them, made at their places in
// the start-up.
#include "app/feature_links.h"
#include "app/form_main_game.h"
#include "app/linked_jackpot_links.h"
#include "features/cash_diamond_feature.h"
#include "features/jackpot_round.h"
#include "features/vault_feature.h"
#include "gamble/gamble.h"
#include "jackpots/bb.h"
#include "presentation/feature_view.h"
#include "presentation/jackpot_view.h"
#include "presentation/vault_view.h"
#include "records/high_scores.h"
#include "records/store_folder.h"
#include "sound/jackpot_sound_bridge.h"
#include "sound/sound_controller.h"

namespace tresmont {

// The objects of the features, the gamble, the options, the jackpot round, the high
// scores and the linked jackpots are created in these places of the start-up, in this
// order; each is filled by the object's own work.
void TFormMainGame::CreateFeatures() {
    featureLinks_ = std::make_unique<FeatureLinks>();
    featureLinks_->Common = common_.get();
    featureLinks_->State = &State;
    featureLinks_->AutoGamble = [this]() {
        if (gamble_) gamble_->AutoGamble();
    };
    featureLinks_->HighScore = [this]() { CheckHighScore(); };
    featureView_ = std::make_unique<FeatureView>(*screen_, *helpers_, *panel_, sources_);
    featureView_->OnFlashTaskbar = [this]() { FlashTaskbar(); };
    featureView_->OnRefreshCaption = [this]() { UpdateMainCap(); };
    const GameServices services = machine_->Services();
    freeGames_ = std::make_unique<FreeGames>(services, *featureView_, *featureLinks_, *featureLinks_);
    cashDiamond_ = std::make_unique<TCashDiamondFeature>(services, *freeGames_, *featureView_, *featureLinks_,
                                                         *featureLinks_, StoreFolder());
    freeGames_->SetFeature(cashDiamond_.get());
    vaultView_ = std::make_unique<VaultView>(*screen_, *helpers_, sources_);
    vault_ = std::make_unique<TCVFeature>(services, *freeGames_, *cashDiamond_, *featureView_, *vaultView_,
                                          *featureLinks_, *featureLinks_, StoreFolder());
    featureLinks_->VaultCheck = [this]() { vault_->CheckTrigger(); };
    featureLinks_->Series = freeGames_.get();
    featureLinks_->Vault = vault_.get();
    cycle_->Hooks().Features = *featureLinks_;
    // After the profile: a new player's top-up depends on the games played.
    vault_->LoadBalance();
    Log("TCashDiamondFeature");
}

void TFormMainGame::CreateGambleAndOptions() {
    CreateGamble();
    CreateOptions();
    Log("gamble and options");
}
void TFormMainGame::CreateJackpotRoundHighScoresAndLinkedJackpots() {
    try {
        jackpotView_ = std::make_unique<JackpotView>(*screen_, *helpers_);
        jackpotSound_ = std::make_unique<JackpotSoundBridge>(Sounds());
        const GameServices services = machine_->Services();
        jackpotRound_ = std::make_unique<TJackpotRound>(services, *cashDiamond_, *featureView_, *jackpotView_,
                                                        *featureLinks_, *jackpotSound_, *featureLinks_);
        featureLinks_->Jackpot = jackpotRound_.get();
        Log("TJackpotRound");
    } catch (...) {
        // The free games play on without the cars and the round.
    }
    CreateHighScores();
    linkedLinks_ = std::make_unique<LinkedJackpotLinks>(State, highScores_->Identity);
    bb_ = std::make_unique<TBB>(host_, *store_, *linkedLinks_, highScores_->Identity.ServerUrl);
    linkedLinks_->Service = bb_.get();
    cycle_->Hooks().LinkedJackpots = *linkedLinks_;
    Log("jackpot round, high scores, linked jackpots");
}

}  // namespace tresmont
