/*
 * Plays paid base games on the machine model and adds each game's bet, win and hit data to a
 * SimReport, which also gives the confidence half-width of the return. The constructor sets the
 * options in state_ and runs a start-up sequence of strip regeneration and random reel positions
 * before any game. PlayOne then regenerates the strips, books the bet, resolves the spin and
 * evaluates scatter and line pays. Play times a batch of PlayOne calls. The strip generator and
 * the evaluator work on the shared state_, and the header declares state_, cells_ and rng_ before
 * strips_ and eval_, so those are built first.
 */
#include "tools/sim/base_game.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tresmont {

// Takes the sample variance of the per-game win and turns the standard error of the mean win into
// return units by dividing by the mean bet per game. With 100 games, 20000 bet, 15000 won and
// sumSquares 4500000: mean 150, variance 22727, and 1.96 * sqrt(227.27) / 200 ≈ 0.148.
double SimReport::RtpCi95() const {
    // With fewer than two games, n - 1 leaves no variance, and a bet of zero would be a divisor of
    // zero.
    if (games < 2 || bet <= 0) return 0;
    const double n = static_cast<double>(games);
    const double betPerGame = bet / n;
    const double mean = won / n;
    // Rounding can push the difference slightly below zero, which would make sqrt return NaN.
    const double var = std::max(0.0, (sumSquares - n * mean * mean) / (n - 1));
    return 1.96 * std::sqrt(var / n) / betPerGame;
}

BaseGameSimulator::BaseGameSimulator(uint64_t seed, int payoutMode, int betPerLine)
    : rng_(seed), strips_(state_, rng_), eval_(state_, cells_) {
    state_.PayoutMode = payoutMode;
    state_.BetPerLine = betPerLine;
    state_.UltrafastMode = 1;
    state_.GamesPlayed = 1;
    // Start-up: a first regeneration, random reel positions, the pay data.
    strips_.RAR();
    strips_.RandomizeReel(1);
    for (int r = 1; r <= state_.ReelCount; ++r) state_.Reels[r].StopIndex = rng_.Random(kStops);
    strips_.RandomizeReel(1);
    eval_.TPLReset();
    ReadWindow(state_);
}

void BaseGameSimulator::PlayOne() {
    MachineState& s = state_;
    // Whatever value was set, each game bets at most 800 a line.
    if (s.BetPerLine > 800) s.BetPerLine = 800;
    strips_.PaidGameScheduleBeforeSave();
    strips_.PaidGameScheduleAfterSave();
    s.ReelHasScatter.fill(false);
    s.ReelHasWild.fill(false);
    strips_.RAR();

    // Booking: the previous win into the meter, then the bet.
    const double bet = static_cast<double>(s.LinesPlayed) * s.BetPerLine;
    s.Credits += s.Win;
    s.SessionNet += s.Win;
    s.LifetimeNet += s.Win;
    s.Win = 0;
    s.DisplayedWin = 0;
    s.FreeGamesActive = false;
    s.WinMultiplier = 1;
    // Moves 500000 from Bank into Credits before the deduction, so Credits plus Bank is unchanged
    // by the move.
    if (bet >= s.Credits) {
        s.Credits += 500000;
        s.Bank -= 500000;
    }
    s.Credits -= bet;
    s.LifetimeBet += bet;
    s.SessionBet += static_cast<int32_t>(bet);
    s.SessionNet -= bet;
    s.LifetimeNet -= bet;
    s.GamesPlayed += 1;

    // The standard spin, resolved without animation.
    const auto dist = StandardSpinDistances(rng_.Random(3), s.ReelStepPixels, s.RowCount);
    for (int r = 1; r <= s.ReelCount; ++r) {
        s.Reels[r].Spinning = true;
        s.Reels[r].SpinDistance = dist[r];
        s.Reels[r].StopState = -1;
    }
    s.ScatterCount = 0;
    s.ScatterWinFlag = false;
    ResolveSpinTravel(s);
    ReadWindow(s);
    eval_.ScatterPay();
    eval_.CalcnPayWins();

    // wonLines is the total win minus the scatter win, and sumSquares feeds RtpCi95.
    report_.games += 1;
    report_.bet += bet;
    report_.won += s.Win;
    report_.wonScatters += s.ScatterWin;
    report_.wonLines += s.Win - s.ScatterWin;
    report_.sumSquares += s.Win * s.Win;
    if (s.Win > 0) {
        report_.hits += 1;
        losingStreak_ = 0;
    } else {
        // The streak counts consecutive losing games, and its maximum is taken after the
        // increment.
        report_.longestLosingStreak = std::max(report_.longestLosingStreak, ++losingStreak_);
    }
    if (s.ScatterCount >= 3) report_.triggers += 1;
    report_.largestWin = std::max(report_.largestWin, s.Win);
}

void BaseGameSimulator::Play(int64_t games) {
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < games; ++i) PlayOne();
    // The time adds up across calls, so several Play calls report their combined duration.
    report_.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace tresmont
