#pragma once
#include "engine/machine_state.h"

namespace tresmont {

// Thrown out of every wait, animation and pump once the program is closing, so no step
// of a game, feature or gamble runs on a machine that is shutting down. Only the event
// entry points catch it. It deliberately does not derive from std::exception: a handler
// that catches errors to keep the game alive must not swallow the close as well.
struct GameClosing {};

inline void ThrowIfClosing(const MachineState& s) {
    if (s.ShuttingDown) throw GameClosing{};
}

}  // namespace tresmont
