#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/credits.h"
#include "engine/free_games.h"
#include "engine/game_cycle.h"
#include "engine/machine.h"
#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"
#include "engine/win_evaluation.h"
#include "gamble/gamble.h"
#include "platform/atomic_file.h"
#include "platform/virtual_host.h"
#include "tools/sim/sim_report.h"

namespace tresmont {

class ProfileStore;
class SimBooks;
class RandomOptionChanges;
class SettingsStore;
class TCashDiamondFeature;
class TCVFeature;
class VaultScreen;
class TJackpotRound;
class JackpotScreen;
class JackpotSound;
class FeatureScreen;
class FeatureSound;

struct SimOptions {
    uint64_t seed = 1;
    int payoutMode = 4;
    int betPerLine = 8;
    // FeaturesDisallowed for the whole run: the base game alone.
    bool noFeatures = false;
    // Where the records go. Without a folder nothing is written (the machine alone).
    std::optional<std::filesystem::path> storeFolder;

    // --- the automatic gamble of a feature's win (off unless set) ---
    // The card choice 0..5 (-1: none) and the automatic-roulette list index 0..39.
    std::optional<int> autoDouble;
    std::optional<int> autoRoulette;
    bool AutoGambleSet() const { return autoDouble.has_value() || autoRoulette.has_value(); }

    // Now and then between games an option or the bank changes at random, as a player
    // would change them (RandomOptionChanges; needs a store folder). Every session starts
    // from the options above all the same.
    bool randomOptions = false;

    // The books this session keeps (SimBooks; none when not given). They stop the run
    // with a BooksError at the first difference.
    SimBooks* books = nullptr;
    // Test seam: runs after every paid game, before the books look, with the number of
    // the session's game; a test books something wrong here to see the check catch it.
    std::function<void(MachineState&, int64_t game)> afterGameForTesting;
};

// Plays paid games through the game's own cycle (spin request, regeneration schedule,
// booking, travel, evaluation, saves) on the virtual host, in ultrafast mode with
// nothing drawn and nothing played.
class Simulator {
public:
    // The report collects into `into` when given (a stream of several sessions), else
    // into the simulator's own.
    explicit Simulator(const SimOptions& options, SimReport* into = nullptr);
    ~Simulator();

    void PlayOne();
    void Play(int64_t games);
    // Ends the run the way the program closes: the last win goes into the credits and the
    // statistics, and the profile is saved. Play no more games after it.
    void Close();
    const SimReport& Report() const { return *report_; }
    MachineState& State() { return state_; }
    TCashDiamondFeature& CashDiamond() { return *cashDiamond_; }
    TCVFeature& Vault() { return *vault_; }
    TJackpotRound& JackpotRound() { return *jackpotRound_; }
    // Runs a step of the jackpot round, noting the prizes it pays in the vault's free games.
    void NoteJackpotPrizes(const std::function<void()>& step);

    // --- the automatic gamble ---
    // The end of a feature: the automatic gamble of its win, counted in the report.
    void AutoGamble();
    TGamble& Gamble() { return *gamble_; }
    // The random option changes of --random-options; null without them.
    const RandomOptionChanges* OptionChanges() const { return randomOptions_.get(); }

private:
    class Hooks;

    // While the simulator writes records, they do not wait for the disk.
    std::optional<ScopedNonDurableWrites> nonDurable_;
    VirtualHost host_;
    std::unique_ptr<Hooks> hooks_;
    // The machine the game's program plays, made the same way.
    std::unique_ptr<Machine> machine_;
    MachineState& state_ = machine_->State;
    FastRng& rng_ = machine_->Rng;
    StripGenerator& strips_ = machine_->Strips;
    WinEvaluator& eval_ = machine_->Eval;
    CreditsBank* credits_ = &machine_->Credits;
    GameCycle* cycle_ = &machine_->Cycle;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<ProfileStore> profile_;
    std::unique_ptr<TGamble> gamble_;
    std::unique_ptr<FeatureScreen> featureScreen_;
    std::unique_ptr<FeatureSound> featureSound_;
    class Later;
    std::unique_ptr<LaterFeatureHooks> later_;
    std::unique_ptr<FreeGames> freeGames_;
    std::unique_ptr<TCashDiamondFeature> cashDiamond_;
    std::unique_ptr<VaultScreen> vaultScreen_;
    std::unique_ptr<TCVFeature> vault_;
    // The jackpot round for a player who never clicks: the dials stop at the time-out.
    std::unique_ptr<JackpotScreen> jackpotScreen_;
    std::unique_ptr<JackpotSound> jackpotSound_;
    std::unique_ptr<TJackpotRound> jackpotRound_;
    double jackpotInVault_ = 0;
    SimReport ownReport_;
    SimReport* report_;
    int64_t losingStreak_ = 0;
    SimBooks* books_ = nullptr;
    std::unique_ptr<RandomOptionChanges> randomOptions_;
    std::function<void(MachineState&, int64_t)> afterGame_;
    int64_t sessionGames_ = 0;
};

}  // namespace tresmont
