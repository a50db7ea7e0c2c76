#pragma once
#include <cstdint>

#include "engine/credits.h"
#include "engine/cycle_hooks.h"
#include "engine/free_games.h"
#include "engine/game_cycle.h"
#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"
#include "engine/win_evaluation.h"
#include "platform/host.h"

namespace tresmont {

// The machine: its state and the engine objects that play it, made once in the order
// they depend on each other (members are destroyed in reverse), the same for the
// program and the simulator. What surrounds it (screen, sound, records, features)
// reaches it through the cycle's roles and the credit hooks.
class Machine {
public:
    Machine(Host& host, CreditHooks& creditHooks, uint64_t seed, CycleHooks roles = {})
        : Rng(seed), Strips(State, Rng), Eval(State, Cells), Credits(State, Strips, creditHooks),
          Cycle(State, Rng, Strips, Eval, Credits, host, roles), host_(host) {}
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    MachineState State;
    TImageLocations Cells;
    FastRng Rng;
    StripGenerator Strips;
    WinEvaluator Eval;
    CreditsBank Credits;
    GameCycle Cycle;

    // What a feature object is handed to play its games.
    GameServices Services() { return GameServices{State, Rng, host_, Cycle, Strips, Eval, Credits}; }

    // Start-up, the same for every machine.
    // After the stored profile was read into the state: the strips it asks for.
    void ProfileLoaded() { Strips.ProfileLoadRegeneration(); }
    // Every reel stands at a random stop, and the reel beside the window is regenerated
    // around the new positions.
    void PlaceReels();

private:
    Host& host_;
};

}  // namespace tresmont
