#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/credits.h"
#include "engine/machine_state.h"
#include "engine/rng.h"

namespace tresmont {

class SettingsStore;
class TCommonData;
class TGameOptions;
class ProfileStore;
class WinEvaluator;
class TGamble;

// A player at the options and the bank between games: now and then one of them changes
// at random, through the same operations the console, the panel, the menus and the keys
// use. Its own seeded draws leave the game's draws alone.
class RandomOptionChanges {
public:
    // What can change; the counts say how often each did.
    enum Change {
        PayoutMode,
        BetUp,
        BetDown,
        Ultrafast,
        AutoplayOffAfterFeature,
        WinCounter,
        ReelSpeed,
        FeatureTimer,
        WinsInDollars,
        Borrow,            // F10
        BankExcessMenu,    // "&Bank Excess Credits"
        BankExcessKey,     // key B
        AutoGamble,        // the automatic gamble's choice, among the gambles the run plays
        kChanges
    };

    // The display preferences live in `store`; every change saves the profile.
    RandomOptionChanges(uint64_t seed, MachineState& state, CreditsBank& credits, WinEvaluator& eval,
                        SettingsStore& store, ProfileStore& profile);
    ~RandomOptionChanges();

    // Before a paid game: about one game in `kOneIn` changes something.
    void BetweenGames();
    // The automatic gambles the run plays (the card double-up, the roulette or both); a
    // change of the automatic gamble picks one of them and a choice of its own.
    void SetAutoGambles(TGamble* gamble, bool cards, bool roulette);
    void Make(Change change);
    const std::array<int64_t, kChanges>& Counts() const { return counts_; }

    static constexpr uint32_t kOneIn = 20;

private:
    class Hooks;

    FastRng rng_;
    MachineState& s_;
    CreditsBank& credits_;
    std::unique_ptr<TCommonData> common_;
    std::unique_ptr<Hooks> hooks_;
    std::unique_ptr<TGameOptions> options_;
    std::array<int64_t, kChanges> counts_{};
    TGamble* gamble_ = nullptr;
    bool cards_ = false, roulette_ = false;
};

}  // namespace tresmont
