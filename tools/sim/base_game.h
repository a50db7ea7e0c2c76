#pragma once
#include <cstdint>

#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"
#include "engine/win_evaluation.h"

namespace tresmont {

// Totals of a simulated run.
struct SimReport {
    int64_t games = 0;
    double bet = 0;
    double won = 0;
    double wonLines = 0;
    double wonScatters = 0;
    double sumSquares = 0;     // of each game's win, for the confidence interval
    int64_t hits = 0;          // games with a win
    int64_t triggers = 0;      // games with three or more scatters
    double largestWin = 0;
    int64_t longestLosingStreak = 0;
    double seconds = 0;

    double Rtp() const { return bet > 0 ? won / bet : 0; }
    // Half-width of the 95% confidence interval of the return.
    double RtpCi95() const;
};

// Plays paid base games on the machine model alone: the regeneration schedule, the
// bet booking, the standard travel with anticipation, scatter and line pays. No screen,
// no sound, no features.
class BaseGameSimulator {
public:
    BaseGameSimulator(uint64_t seed, int payoutMode, int betPerLine);

    void PlayOne();
    void Play(int64_t games);
    const SimReport& Report() const { return report_; }
    MachineState& State() { return state_; }

private:
    MachineState state_;
    TImageLocations cells_;
    FastRng rng_;
    StripGenerator strips_;
    WinEvaluator eval_;
    SimReport report_;
    int64_t losingStreak_ = 0;
};

}  // namespace tresmont
