#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/credits.h"
#include "engine/cycle_hooks.h"
#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"
#include "engine/win_evaluation.h"
#include "platform/host.h"

namespace tresmont {

// One paid game from the spin request to the idle machine, the blocking waits that keep
// the window alive while it runs, the win count-up and autoplay. The game is a nested
// call chain that pumps the host inside its loops; the re-entrancy flags of
// MachineState keep handlers that run inside those pumps from starting a second game.
class GameCycle {
public:
    GameCycle(MachineState& state, Rng& rng, StripGenerator& strips, WinEvaluator& eval, CreditsBank& credits,
              Host& host, CycleHooks hooks = {});
    ~GameCycle();

    // The spin request: spin button, spin key, main menu, autoplay.
    void Prestartgame();
    void StartGame();
    // Spins the flagged reels (index 1..5) with the standard travel and evaluates.
    void StandardSpin(const std::array<bool, kMaxReels + 1>& reels);
    void InitiateGame(const std::array<bool, kMaxReels + 1>& reels,
                      const std::array<int32_t, kMaxReels + 1>& distances, bool evaluate);
    void AutoPlay();

    // Every wait and pump of a game goes through these: once the program is closing they
    // throw GameClosing, which unwinds the whole call chain to its entry point.
    void PumpEvents();
    void PumpWaitEvents();
    void Wait(int ms);
    void ForceWait(int ms);
    void WaitforDXClick();
    void WaitSecondsforDXClick(int ms);
    // The screen surface was clicked (input sets the flags the click waits watch).
    void ScreenClicked();
    // A timed wait for a click runs: a click on the screen only ends that wait.
    bool TimedClickWaiting() const { return timedWaiting_; }

    void PayTimerTimer();
    void VisualCountWin();
    void AutoTimerTimer();
    void PauseGame1Click();
    // Any key on the main window completes a running count-up at once.
    void CompleteCountUp();

    // "/nowincounter" as the first argument: the win meter jumps to the full win.
    void SetNoWinCounter(bool on) { noWinCounter_ = on; }
    void SetPayoutCaptionFromBank();

    // The roles the game reaches; start-up points them at their objects as those are made.
    CycleHooks& Hooks() { return hooks_; }

    HostTimer& PayTimer() { return *payTimer_; }
    HostTimer& FlashTimer() { return *flashTimer_; }
    HostTimer& WaitTimer() { return *waitTimer_; }
    HostTimer& AutoTimer() { return *autoTimer_; }

private:
    class EvalHooks;
    void SpinRequestRefused();

    MachineState& s_;
    Rng& rng_;
    StripGenerator& strips_;
    WinEvaluator& eval_;
    CreditsBank& credits_;
    Host& host_;
    CycleHooks hooks_;
    CycleScreen& Screen() { return hooks_.Screen; }
    CycleSound& Sound() { return hooks_.Sound; }
    CycleRecords& Records() { return hooks_.Records; }
    CycleFeatures& Features() { return hooks_.Features; }
    LinkedJackpotCycle& Linked() { return hooks_.LinkedJackpots; }
    std::unique_ptr<EvalHooks> evalHooks_;
    std::unique_ptr<HostTimer> payTimer_, flashTimer_, waitTimer_, autoTimer_;
    bool waitFired_ = false;
    bool clicked_ = false;
    bool timedClicked_ = false;
    bool timedWaiting_ = false;
    bool noWinCounter_ = false;
};

}  // namespace tresmont
