#pragma once
#include <utility>

#include "engine/credits.h"
#include "engine/cycle_hooks.h"
#include "engine/free_games.h"
#include "engine/game_cycle.h"
#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/win_evaluation.h"
#include "platform/virtual_host.h"

namespace tresmont::testing {

// One machine's engine on the virtual host, with the random generator the test chooses
// (the game's own, a scripted one, one that steers some draws). Flow tests of the cycle
// and the features derive their fixture from it and point the cycle's roles at what
// they watch: cycle.Hooks() = roles.
template <class R>
struct EngineRig {
    template <class... Args>
    explicit EngineRig(Args&&... rngArgs) : rng(std::forward<Args>(rngArgs)...) {}

    MachineState s;
    TImageLocations cells;
    R rng;
    StripGenerator strips{s, rng};
    WinEvaluator eval{s, cells};
    CreditHooks creditHooks;
    CreditsBank credits{s, strips, creditHooks};
    VirtualHost host;
    GameCycle cycle{s, rng, strips, eval, credits, host};
    GameServices services{s, rng, host, cycle, strips, eval, credits};

    // The pay data, a first regeneration and the reels at random stops, as a machine
    // stands after start-up.
    void ReadyReels() {
        eval.TPLReset();
        strips.RAR();
        for (int r = 1; r <= 5; ++r) s.Reels[r].StopIndex = rng.Random(kStops);
    }
};

}  // namespace tresmont::testing
