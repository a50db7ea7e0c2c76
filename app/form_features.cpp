// The feature objects and the services started beside them, made at their places in
// the start-up.
#include <algorithm>
#include <cmath>

#include "app/feature_links.h"
#include "app/form_main_game.h"
#include "app/linked_jackpot_links.h"
#include "features/cash_diamond_feature.h"
#include "features/jackpot_round.h"
#include "features/vault_feature.h"
#include "gamble/gamble.h"
#include "jackpots/bb.h"
#include "presentation/jackpot_board.h"
#include "presentation/linked_jackpot_panels.h"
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
    linkedPanels_ = std::make_unique<LinkedJackpotPanels>(*screen_, host_);
    linkedPanels_->SizeDigits(screen_->DisplayWidth, !screen_->FullScreen);
    linkedLinks_ = std::make_unique<LinkedJackpotLinks>(State, highScores_->Identity, *linkedPanels_);
    linkedLinks_->PaytableShowing = [this] { return PaytableShowing(); };
    bb_ = std::make_unique<TBB>(host_, *store_, *linkedLinks_, highScores_->Identity.ServerUrl);
    linkedLinks_->Service = bb_.get();
    boardLinks_ = std::make_unique<LinkedBoardLinks>();
    boardLinks_->OnWait = [this](int ms) { cycle_->Wait(ms); };
    boardLinks_->OnForceWait = [this](int ms) { cycle_->ForceWait(ms); };
    boardLinks_->OnStopAutoplay = [this] {
        if (State.AutoplayOn) cycle_->AutoPlay();
    };
    // Autoplay resumes from the event loop, as if its key had been pressed.
    boardLinks_->OnRestartAutoplay = [this] {
        host_.Post([this] { RunEntry("autoplay", [this] { if (!State.AutoplayOn) ToggleAutoplay(); }); });
    };
    boardLinks_->OnPay = [this](double dollars) {
        State.Credits += std::round(dollars * 10000.0 / static_cast<double>(std::max<int64_t>(1, State.CreditValue)));
        credits_->UpdateCredits(true);
        SaveProfile();
    };
    linkedBoard_ = std::make_unique<JackpotBoard>(State, Cells, *screen_, *animator_, host_, *rng_, *bb_, *boardLinks_);
    linkedLinks_->OpenBoard = [this](int jackpot, double amount) { return OpenLinkedBoard(jackpot, amount); };
    cycle_->Hooks().LinkedJackpots = *linkedLinks_;
    Log("jackpot round, high scores, linked jackpots");
}
bool TFormMainGame::OpenLinkedBoard(int jackpot, double amount) {
    if (!linkedBoard_ || linkedBoard_->Open() || !modes_.PlayStarted || OverlayShowing() || State.GameInProgress ||
        State.FreeGamesActive || State.GambleBusy || State.JackpotRoundActive || State.VaultFeatureRunning ||
        State.PreviewRunning || screen_->GambleScreenShowing)
        return false;
    linkedBoard_->OpenJackpotBoard(jackpot, amount);
    return true;
}
// The owner's way to the board: MAXI, without an amount (nothing is paid).
void TFormMainGame::GenerateGrandpot() {
    if (!bb_ || (linkedBoard_ && linkedBoard_->Open())) return;
    bb_->WonJackpot = 2;
    bb_->WonPending = true;
    if (!OpenLinkedBoard(2, bb_->WonAmount)) bb_->WonPending = false;
}

}  // namespace tresmont
