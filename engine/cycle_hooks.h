#pragma once
#include <functional>
#include <string>

#include "engine/machine_state.h"
#include "engine/reel_strips.h"

namespace tresmont {

// What a game asks of the parts of the program around it, one small interface per role,
// each implemented by the object that does that work. Every call has a do-nothing
// default, so the headless simulator runs the same cycle with nothing behind it and flow
// tests implement only the roles they watch.

// The reels, the panels and the window around them.
class CycleScreen {
public:
    virtual ~CycleScreen() = default;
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
};

// The music and the reels' sounds.
class CycleSound {
public:
    virtual ~CycleSound() = default;
    // A spin starts: the reel sounds forget the last spin's stops.
    virtual void SpinStarted() {}
    virtual void StopFeatureMusic() {}
    virtual void StopMusic() {}
    virtual void PlayMusicNew(double /*win*/) {}
};

// The saved profile, the statistics, the high scores and the window caption they show in.
class CycleRecords {
public:
    virtual ~CycleRecords() = default;
    virtual void SaveProfile() {}
    virtual void RecordGame() {}
    virtual void RefreshConsole() {}
    virtual void CheckHighScore() {}
    virtual void UpdateMainCap() {}
};

// The features a paid game can start.
class CycleFeatures {
public:
    virtual ~CycleFeatures() = default;
    virtual void AddScatterBonus() {}
    virtual void FeatureTriggers() {}
};

// The linked jackpots: the bets they collect and their panel on the game screen.
class LinkedJackpotCycle {
public:
    virtual ~LinkedJackpotCycle() = default;
    virtual bool LinkedJackpotsEnabled() const { return false; }
    virtual void AddLinkedJackpotBet(double /*bet*/) {}
    virtual void HideJackpotPanel() {}
    virtual void CentreJackpotPanel() {}
    virtual void LinkedJackpotFollowUp() {}
};

// The roles a game cycle works with. Each starts as a do-nothing object shared by every
// cycle (they hold no state); start-up points a role at its object once that exists.
struct CycleHooks {
    std::reference_wrapper<CycleScreen> Screen;
    std::reference_wrapper<CycleSound> Sound;
    std::reference_wrapper<CycleRecords> Records;
    std::reference_wrapper<CycleFeatures> Features;
    std::reference_wrapper<LinkedJackpotCycle> LinkedJackpots;

    CycleHooks();
};

}  // namespace tresmont
