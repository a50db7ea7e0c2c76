/*
 * Turns seeded draws into occasional option and bank changes between paid games, applied through
 * TGameOptions and CreditsBank so they take the same paths as the game's own controls. The
 * constructor builds the common data, the hooks and then the options object, which refers to both;
 * Make draws each new value and counts only changes it carried out.
 */
#include "tools/sim/sim_options.h"

#include "engine/win_evaluation.h"
#include "gamble/gamble.h"
#include "platform/settings_store.h"
#include "records/common_data.h"
#include "records/game_options.h"
#include "records/profile_store.h"

namespace tresmont {

// What an option change sets off in the simulator: the saves and the pay data.
class RandomOptionChanges::Hooks final : public OptionHooks {
public:
    // Option changes reach the simulator's profile store and win evaluator through these two
    // overrides.
    Hooks(WinEvaluator& eval, ProfileStore& profile) : eval_(eval), profile_(profile) {}
    void SaveProfile() override { profile_.SPP(); }
    void RebuildPaytable() override { eval_.TPLReset(); }

private:
    WinEvaluator& eval_;
    ProfileStore& profile_;
};

RandomOptionChanges::RandomOptionChanges(uint64_t seed, MachineState& state, CreditsBank& credits, WinEvaluator& eval,
                                         SettingsStore& store, ProfileStore& profile)
    : rng_(seed ^ 0x6F7074696F6E73ull), s_(state), credits_(credits) {
    common_ = std::make_unique<TCommonData>(store);
    hooks_ = std::make_unique<Hooks>(eval, profile);
    // Declared after common_ and hooks_, options_ is destroyed before them and never outlives what
    // it refers to.
    options_ = std::make_unique<TGameOptions>(state, *common_, *hooks_);
}

RandomOptionChanges::~RandomOptionChanges() = default;

void RandomOptionChanges::SetAutoGambles(TGamble* gamble, bool cards, bool roulette) {
    gamble_ = gamble;
    cards_ = cards;
    roulette_ = roulette;
}

void RandomOptionChanges::BetweenGames() {
    // Two draws: the first lets about one call in kOneIn (20) through, the second picks the
    // change.
    if (rng_.Random(kOneIn) != 0) return;
    Make(static_cast<Change>(rng_.Random(kChanges)));
}

void RandomOptionChanges::Make(Change change) {
    TGameOptions& o = *options_;
    auto onOff = [this] { return static_cast<int>(rng_.Random(2)); };
    switch (change) {
        case PayoutMode: o.SetPayoutMode(1 + static_cast<int>(rng_.Random(5))); break;
        case BetUp: credits_.CBLe(true); break;
        case BetDown: credits_.CBLe(false); break;
        case Ultrafast: o.SetUltrafast(onOff()); break;
        case AutoplayOffAfterFeature: o.SetAutoplayOffAfterFeature(onOff()); break;
        case WinCounter: o.SetWinCounter(onOff()); break;
        case ReelSpeed: o.SetReelSpeed(1 + static_cast<int>(rng_.Random(kMaxReelSpeed))); break;
        case FeatureTimer: o.SetFeatureTimer(1 + static_cast<int>(rng_.Random(30))); break;
        case WinsInDollars: o.ToggleShowWinsInDollars(); break;
        case Borrow: credits_.FastCash2Click(); break;
        case BankExcessMenu: credits_.FastBankexcesscredits1Click(); break;
        case BankExcessKey: credits_.BankExcessAbove500000(); break;
        case AutoGamble: {
            // With no gamble, or neither gamble played, nothing changes and nothing is counted;
            // with both, a coin picks roulette or cards.
            if (!gamble_ || (!cards_ && !roulette_)) return;
            const bool roulette = roulette_ && (!cards_ || rng_.Random(2) == 1);
            gamble_->Record.AutoRouletteOn = roulette ? 1 : 0;
            // Ranges drawn: roulette index 0..39, double-up choice -1..5.
            if (roulette) gamble_->Record.AutoRouletteIndex = static_cast<int32_t>(rng_.Random(40));
            else gamble_->Record.AutoDoubleChoice = static_cast<int32_t>(rng_.Random(7)) - 1;
            break;
        }
        case kChanges: return;
    }
    ++counts_[change];
}

}  // namespace tresmont
