#pragma once
#include <memory>

#include "engine/machine_state.h"
#include "platform/host.h"
#include "presentation/game_screen.h"

namespace tresmont {

// The win flashing on FlashTimer (65 ms): the winning cells of the shown line
// alternate between "Flasher" and the winning symbol, wilds on it animate, and with a
// scatter win the scatters animate; every 16 ticks (20 in free games) the next won
// line is shown.
class WinFlasher {
public:
    static constexpr int kIntervalMs = 65;

    // With a host the flasher owns its "FlashTimer"; without one, call
    // FlashTimerTimer yourself.
    WinFlasher(MachineState& state, GameScreen& screen, Host* host = nullptr);

    void FlashTimerTimer();   // one tick
    void DrawFlashFrame();    // advance the frame counters and redraw the window

    void StartFlashing();
    void StopFlashing();
    bool Flashing() const { return timer_ ? timer_->Enabled() : false; }
    // The spin start: flashing stops and the next tick starts a new cycle.
    void ResetForSpin();

    // Tick counter of the line cycle: wraps to 0 after 16 ticks (20 in free games).
    int FlashCounter = 15;
    int ShownLine = 0;
    // Frame counters.
    int TickCounter = 1;     // wraps from 999 to 2
    int WildFrame = 0;       // 1 .. "Wildcard" patterns - 1
    int DiamondFrame = 0;    // 0 .. "WildcardDiamond" patterns - 1
    int ScatterFrame = 0;    // 1 .. "Scatter" patterns - 1 + 11 (the tail draws nothing)
    int FlashPhase = 0;      // 0 "Flasher", 1 the winning symbol

    // True when the cell (0-based) is part of the shown line's win.
    bool CellInShownWin(int cell) const;

private:
    MachineState& s_;
    GameScreen& screen_;
    std::unique_ptr<HostTimer> timer_;
};

}  // namespace tresmont
