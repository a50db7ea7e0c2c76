#pragma once
#include <cstdint>

#include "engine/machine_state.h"
#include "presentation/drawing_helpers.h"
#include "presentation/game_screen.h"

namespace tresmont {

// Values the meter panel shows that belong to objects not yet in MachineState: the
// display preferences (dollars, pending high score), the diamond feature's jackpot
// and the vault's shown balance. Their owners fill them in.
struct MeterPanelSources {
    int32_t ShowWinsInDollars = 1;
    int32_t HighScorePending = 0;
    bool ShowJackpot = false;
    double Jackpot = 0;          // dollars
    int32_t ShownBalance = 0;    // vault dollars
};

// The game screen's background with the meters, the vault balance, the button bar,
// the feature jackpot and the best-win gauge, on the screen surface.
class MeterPanel {
public:
    MeterPanel(GameScreen& screen, MachineState& state, MeterPanelSources& sources,
               DrawingHelpers& helpers);

    int BaseFontSize = 15;
    int BetX = 140;
    int WinX = 252;
    int CreditsX = 438;

    void DrawMeterPanel(bool present, double winValue);

    static constexpr QRgb kActiveBetRim = 0xFFFFC02Eu;
    static constexpr QRgb kActiveBetHighlight = 0xFFFFF4B8u;

private:
    void Draw(bool present, double winValue);
    void MarkActiveBet(DrawSurface& screen) const;

    GameScreen& screen_;
    MachineState& s_;
    MeterPanelSources& src_;
    DrawingHelpers& helpers_;
};

}  // namespace tresmont
