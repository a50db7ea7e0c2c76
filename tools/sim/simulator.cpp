#include "tools/sim/simulator.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "features/cash_diamond_feature.h"
#include "features/vault_feature.h"
#include "features/jackpot_round.h"
#include "platform/atomic_file.h"
#include "platform/record_files.h"
#include "platform/settings_store.h"
#include "records/file_names.h"
#include "records/profile_store.h"
#include "tools/sim/sim_books.h"
#include "tools/sim/sim_options.h"

namespace tresmont {

// The game's saves go to the profile store when there is one; nothing else is needed
// without a screen or sound. The feature triggers go to the free games, and what the
// paid game alone won is noted on the way.
class Simulator::Hooks final : public CycleRecords, public CycleFeatures, public CreditHooks {
public:
    void SaveProfile() override {
        if (profile) profile->SPP();
    }
    void FeatureTriggers() override {
        if (!state->FreeGamesActive && !baseNoted) {
            baseNoted = true;
            baseWin = state->Win;
            baseScatterWin = state->ScatterWin;
            baseScatters = state->ScatterCount;
        }
        if (freeGames) freeGames->FeatureTriggers();
    }
    void AddScatterBonus() override {
        if (vault) vault->AddScatterBonus();
    }

    FreeGames* freeGames = nullptr;
    TCVFeature* vault = nullptr;
    bool baseNoted = false;
    double baseWin = 0;
    double baseScatterWin = 0;
    int baseScatters = 0;
    const MachineState* state = nullptr;
    ProfileStore* profile = nullptr;
};

// The feature's end offers its win to the automatic gamble, as the program does; a
// paid game ends with the vault's check.
class Simulator::Later final : public LaterFeatureHooks {
public:
    explicit Later(Simulator& sim) : sim_(sim) {}
    void OfferAutoGamble() override { sim_.AutoGamble(); }
    void VivuZorodCheck() override { sim_.Vault().CheckTrigger(); }
    void CarBonus() override {
        sim_.NoteJackpotPrizes([this] { sim_.JackpotRound().CarBonus(); });
    }
    void JackpotRound() override {
        sim_.NoteJackpotPrizes([this] { sim_.JackpotRound().RunJackpotRound(); });
    }

private:
    Simulator& sim_;
};

Simulator::Simulator(const SimOptions& options, SimReport* into)
    : hooks_(std::make_unique<Hooks>()),
      machine_([this, &options] {
          CycleHooks roles;
          roles.Records = *hooks_;
          roles.Features = *hooks_;
          return std::make_unique<Machine>(host_, *hooks_, options.seed, roles);
      }()),
      report_(into ? into : &ownReport_),
      books_(options.books),
      afterGame_(options.afterGameForTesting) {
    hooks_->state = &state_;
    ++report_->sessions;
    if (options.storeFolder) {
        // Millions of saves need no protection against a power cut.
        nonDurable_.emplace();
        // The folder is made where the records go: on the disk, or in this thread's
        // records in memory.
        if (RecordFiles* files = ThreadRecordFiles())
            files->MakeFolders(*options.storeFolder);
        else
            std::filesystem::create_directories(*options.storeFolder);
        // The settings store lives inside the simulation's folder, never in the player's.
        store_ = std::make_unique<SettingsStore>(*options.storeFolder / "settings-store");
        // As the game's start-up: the temporaries of saves a killed run left go.
        RemoveStaleTemporaries(*options.storeFolder);
        RemoveStaleTemporaries(store_->KeyFolder(names::kStoreKey));
        profile_ = std::make_unique<ProfileStore>(state_, rng_, *store_, *options.storeFolder);
    }
    hooks_->profile = profile_.get();
    // The features with nothing behind them: no screen, no sound, no later parts.
    featureScreen_ = std::make_unique<FeatureScreen>();
    featureSound_ = std::make_unique<FeatureSound>();
    const GameServices services = machine_->Services();
    later_ = std::make_unique<Later>(*this);
    freeGames_ = std::make_unique<FreeGames>(services, *featureScreen_, *featureSound_, *later_);
    cashDiamond_ = std::make_unique<TCashDiamondFeature>(services, *freeGames_, *featureScreen_, *featureSound_,
                                                         *later_, options.storeFolder);
    freeGames_->SetFeature(cashDiamond_.get());
    jackpotScreen_ = std::make_unique<JackpotScreen>();
    jackpotSound_ = std::make_unique<JackpotSound>();
    jackpotRound_ = std::make_unique<TJackpotRound>(services, *cashDiamond_, *featureScreen_, *jackpotScreen_,
                                                    *featureSound_, *jackpotSound_, *later_);
    hooks_->freeGames = freeGames_.get();
    vaultScreen_ = std::make_unique<VaultScreen>();
    vault_ = std::make_unique<TCVFeature>(services, *freeGames_, *cashDiamond_, *featureScreen_, *vaultScreen_,
                                          *featureSound_, *later_, options.storeFolder);
    hooks_->vault = vault_.get();

    // Start-up as the game does it: the stored profile, a first regeneration, random
    // reel positions, the pay data.
    if (profile_) profile_->LoadPlayerProfile();
    machine_->ProfileLoaded();
    if (state_.GamesPlayed == 0) state_.GamesPlayed = 1;
    vault_->LoadBalance();
    // The run's own choices win over whatever the records held.
    state_.PayoutMode = options.payoutMode;
    state_.FeaturesDisallowed = options.noFeatures ? 1 : 0;
    state_.BetPerLine = options.betPerLine;
    state_.UltrafastMode = 1;
    strips_.RAR();
    strips_.RandomizeReel(1);
    machine_->PlaceReels();
    eval_.TPLReset();
    ReadWindow(state_);

    // The gamble of the run: its settings come from the options, not from a file of a
    // player's, and nothing of it is written.
    gamble_ = std::make_unique<TGamble>(state_, rng_, std::filesystem::path{});
    if (options.autoDouble) gamble_->Record.AutoDoubleChoice = *options.autoDouble;
    if (options.autoRoulette) {
        gamble_->Record.AutoRouletteOn = 1;
        gamble_->Record.AutoRouletteIndex = *options.autoRoulette;
    }
    if (options.randomOptions && store_) {
        randomOptions_ = std::make_unique<RandomOptionChanges>(options.seed, state_, *credits_, eval_, *store_, *profile_);
        randomOptions_->SetAutoGambles(gamble_.get(), options.autoDouble.has_value(), options.autoRoulette.has_value());
    }
    if (books_) books_->OpenSession(state_);
}

void Simulator::AutoGamble() {
    if (!gamble_) return;
    const double before = state_.Win;
    gamble_->AutoGamble();
    if (state_.Win != before) ++report_->autoGambles;
    // The game's win already carries the gamble's result; this is its share of it.
    report_->gambleDelta += state_.Win - before;
}

Simulator::~Simulator() = default;

void Simulator::NoteJackpotPrizes(const std::function<void()>& step) {
    const double before = jackpotRound_->CreditsWon();
    step();
    if (state_.VaultBackground) jackpotInVault_ += jackpotRound_->CreditsWon() - before;
}

void Simulator::PlayOne() {
    MachineState& s = state_;
    const double betBefore = s.LifetimeBet;
    const int32_t gamesBefore = s.GamesPlayed;
    const int32_t featuresBefore = s.FeaturesWon;
    const double doubledBefore = cashDiamond_->DoubledWinsTotal();
    const TCVFeature& vault = *vault_;
    const double vaultWonBefore = vault.FreeGameWinsTotal();
    const int64_t vaultFeaturesBefore = vault.FeaturesPlayed(), vaultPreviewsBefore = vault.PreviewsPlayed();
    const int64_t vaultSeriesBefore = vault.SeriesPlayed(), vaultPlayedBefore = vault.FreeGamesPlayed();
    const int64_t vaultGamesBefore = vault.GamesBought(), vaultMultipliersBefore = vault.MultipliersBought();
    const double jackpotWonBefore = jackpotRound_->CreditsWon();
    const int64_t roundsBefore = jackpotRound_->RoundsPlayed();
    const double jackpotAtStartBefore = jackpotRound_->JackpotAtStartTotal();
    const double jackpotInVaultBefore = jackpotInVault_;
    if (randomOptions_) randomOptions_->BetweenGames();
    // What a paid game takes, worked out apart from the booking it checks.
    const double expectedBet = static_cast<double>(s.LinesPlayed) * std::min(s.BetPerLine, kMaxPaidBetPerLine);
    hooks_->baseNoted = false;
    cycle_->Prestartgame();
    ++sessionGames_;
    const bool played = s.GamesPlayed != gamesBefore;
    const double won = played ? s.Win : 0;
    if (afterGame_) afterGame_(s, sessionGames_);
    if (books_) books_->AfterGame(s, played ? expectedBet : 0, won);
    const double bet = s.LifetimeBet - betBefore;
    // Without the trigger step (features disallowed) the whole win is the paid game's.
    const double baseWin = hooks_->baseNoted ? hooks_->baseWin : s.Win;
    const double baseScatterWin = hooks_->baseNoted ? hooks_->baseScatterWin : s.ScatterWin;
    const double doubled = cashDiamond_->DoubledWinsTotal() - doubledBefore;
    const double jackpotWon = jackpotRound_->CreditsWon() - jackpotWonBefore;
    // The jackpot round's prizes in the vault's free games count under the round.
    const double vaultWon = vault.FreeGameWinsTotal() - vaultWonBefore - (jackpotInVault_ - jackpotInVaultBefore);

    SimReport& r = *report_;
    r.games += 1;
    r.bet += bet;
    r.won += s.Win;
    r.AddGame(bet, s.Win, jackpotWon);
    r.wonScatters += baseScatterWin;
    r.wonLines += baseWin - baseScatterWin;
    r.wonGoldenSafes += doubled;
    r.wonJackpotRound += jackpotWon;
    r.jackpotRounds += jackpotRound_->RoundsPlayed() - roundsBefore;
    r.jackpotAtRoundStart += jackpotRound_->JackpotAtStartTotal() - jackpotAtStartBefore;
    r.wonVivuZorod += vaultWon;
    r.wonVuraVevavoz += s.Win - baseWin - doubled - jackpotWon - vaultWon;
    r.vaultFeatures += vault.FeaturesPlayed() - vaultFeaturesBefore;
    r.vaultPreviews += vault.PreviewsPlayed() - vaultPreviewsBefore;
    r.vaultSeries += vault.SeriesPlayed() - vaultSeriesBefore;
    r.vaultGames += vault.GamesBought() - vaultGamesBefore;
    r.vaultGamesPlayed += vault.FreeGamesPlayed() - vaultPlayedBefore;
    r.vaultMultipliers += vault.MultipliersBought() - vaultMultipliersBefore;
    r.balanceSum += state_.VaultBalance;
    r.features += s.FeaturesWon - featuresBefore;
    // Every game, paid or free, counts once; the paid one is not a feature game, nor are
    // the vault's free games.
    r.featureGames += s.GamesPlayed - gamesBefore - 1 - (vault.FreeGamesPlayed() - vaultPlayedBefore);
    if (s.Win > 0) {
        report_->hits += 1;
        losingStreak_ = 0;
    } else {
        report_->longestLosingStreak = std::max(report_->longestLosingStreak, ++losingStreak_);
    }
    if ((hooks_->baseNoted ? hooks_->baseScatters : s.ScatterCount) >= 3) report_->triggers += 1;
    report_->largestWin = std::max(report_->largestWin, s.Win);
}

void Simulator::Play(int64_t games) {
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < games; ++i) PlayOne();
    report_->seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Simulator::Close() {
    state_.ShuttingDown = true;
    credits_->BookPendingWin();
    if (profile_) profile_->SPP();
    if (books_) books_->AfterClose(state_);
}

}  // namespace tresmont
