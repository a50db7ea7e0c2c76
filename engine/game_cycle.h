#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/credits.h"
#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"
#include "engine/win_evaluation.h"
#include "platform/host.h"

namespace tresmont {

// Everything a game asks of the screen, the sound, the records and the features. Each
// call has a do-nothing default, so the headless simulator runs the same cycle with
// nothing behind it and flow tests record only what they watch.
class GameCycleHooks {
public:
    virtual ~GameCycleHooks() = default;

    // Screens and panels.
    virtual void CloseMainMenu() {}
    virtual void DetachReelSurface() {}
    virtual void HideOptionsPanel() {}
    virtual void BeforePaidGame() {}                 // panels to the front, reel mouse off
    virtual void HideMultiplierLabel() {}
    virtual void SetMultiplierLabel(const std::string&) {}
    virtual void ClearFeatureLabel() {}
    virtual void PrepScreen() {}
    virtual void InitScreen(bool /*present*/) {}
    virtual void ShowReelSurface() {}
    virtual void ShowSpinTip(int /*tip*/, int /*y*/) {}
    virtual void PresentScreen() {}
    // The line the spin tips are written on; the screen knows its own size.
    virtual int SpinTipY() const { return 95; }
    virtual void ResetFlash() {}
    virtual void FlashTick() {}                      // one FlashTimer tick of the win display
    virtual void ApplyMenuBarOption() {}
    virtual void HideCountdown() {}
    virtual void SetPayoutCaption(const std::string&) {}
    virtual void FlashTaskbar() {}
    virtual void ShowMessage(const std::string&) {}
    virtual void AutoplayChanged(bool /*on*/) {}

    // The reels: animate the spin until every reel stands. Without a screen the spin is
    // resolved at once.
    virtual void AnimateSpin(MachineState& s) { ResolveSpinTravel(s); }

    // Sound.
    virtual void StopFeatureMusic() {}
    virtual void StopMusic() {}
    virtual void PlayMusicNew(double /*win*/) {}

    // Records and statistics.
    virtual void SaveProfile() {}
    virtual void RecordGame() {}
    virtual void RefreshConsole() {}
    virtual void CheckHighScore() {}
    virtual void UpdateMainCap() {}

    // Features and the linked jackpots.
    virtual void AddScatterBonus() {}
    virtual void FeatureTriggers() {}
    virtual bool LinkedJackpotsEnabled() const { return false; }
    virtual void AddLinkedJackpotBet(double /*bet*/) {}
    virtual void HideJackpotPanel() {}
    virtual void CentreJackpotPanel() {}
    virtual void LinkedJackpotFollowUp() {}
};

// One paid game from the spin request to the idle machine, the blocking waits that keep
// the window alive while it runs, the win count-up and autoplay. The game is a nested
// call chain that pumps the host inside its loops; the re-entrancy flags of
// MachineState keep handlers that run inside those pumps from starting a second game.
class GameCycle {
public:
    GameCycle(MachineState& state, Rng& rng, StripGenerator& strips, WinEvaluator& eval, CreditsBank& credits,
              Host& host, GameCycleHooks& hooks);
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
    GameCycleHooks& hooks_;
    std::unique_ptr<EvalHooks> evalHooks_;
    std::unique_ptr<HostTimer> payTimer_, flashTimer_, waitTimer_, autoTimer_;
    bool waitFired_ = false;
    bool clicked_ = false;
    bool timedClicked_ = false;
    bool timedWaiting_ = false;
    bool noWinCounter_ = false;
};

}  // namespace tresmont
