#pragma once
#include <array>

#include "engine/machine_state.h"

namespace tresmont {

// What a completed evaluation asks of the rest of the game: the high-score check, the
// flash and count-up timers, the meter redraw and the caption. The engine stays free
// of all of them; the default does nothing.
class WinDisplayHooks {
public:
    virtual ~WinDisplayHooks() = default;
    virtual void CheckHighScore() {}
    virtual void ToggleFlashTimer() {}
    virtual void StartPayTimer() {}
    virtual void ShowPayout(double /*value*/) {}
    virtual void Pump() {}
    virtual void UpdateMainCap() {}
};

// Paylines, paytable, the ordered list of winning combinations and the line check.
class WinEvaluator {
public:
    WinEvaluator(MachineState& state, TImageLocations& cells) : s_(state), cells_(cells) {}

    void EnterPayLine(int line, const std::array<int32_t, 5>& cells);
    // Base paytable, the 25 line shapes and their mirrors, the combination list.
    void EnterPayLines();
    // EnterPayLines, then scale by the payout mode.
    void TPLReset();

    static bool ConsiderPayLine5(const std::array<SymbolId, 5>& lineSymbols, SymbolId symbol,
                                 int count, int wildSymbol);
    void CheckLine(int line, const std::array<SymbolId, 5>& lineSymbols);
    std::array<SymbolId, 5> LineSymbols(int line) const;

    // Scatter pay, computed by the game cycle just before CalcnPayWins.
    void ScatterPay();
    // All lines and the game's totals. Returns true when anything won.
    bool CalcnPayWins(WinDisplayHooks& hooks);
    bool CalcnPayWins() {
        WinDisplayHooks none;
        return CalcnPayWins(none);
    }

private:
    MachineState& s_;
    TImageLocations& cells_;
    // Positions in the combination list per symbol, in list order: a line that does not
    // start with a wild can only be paid for a combination of its first symbol.
    std::array<std::array<int8_t, 8>, 14> combosOfSymbol_{};
    std::array<int, 14> combosOfSymbolCount_{};
    void IndexCombos();
};

// The 25 line shapes: window cell per reel 1..5.
const std::array<std::array<int32_t, 5>, kLines + 1>& LineShapes();

// Base pays (before payout-mode scaling) for symbol s and count n.
int BasePay(SymbolId s, int n);

// Scales one positive paytable entry for a payout mode (integer arithmetic).
int ScalePay(int pay, int payoutMode);

}  // namespace tresmont
