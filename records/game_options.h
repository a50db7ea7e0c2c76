#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/machine_state.h"
#include "records/common_data.h"

namespace tresmont {

// Every option the player can change. The value a control shows is an int: 0/1 for the
// switches, the number for the timer, the reel speed and the payout mode.
enum class Option {
    Sounds,
    FeatureMusic,
    WinMusic,
    Voiceovers,
    SpinBeep,
    ScatterSounds,
    GrandpotSounds,
    WinCounter,
    RunInWindow,
    FullScreen,
    FeatureTimer,
    AutoplayOffAfterFeature,
    WinsInDollars,
    ShowMainMenu,
    ShowMenuBar,
    Ultrafast,
    ReelSpeed,
    PayoutMode,
    LinkedJackpots,
    AnimateSunDisk,
    FastBars,
    Stealth,
};

// One set of controls that shows options: the side panel, the menu bar, the console.
// Each shows what it has a control for and ignores the rest.
class OptionControls {
public:
    virtual ~OptionControls() = default;
    virtual void ShowOption(Option option, int value) = 0;
    // The linked-jackpot controls are shown by nobody: they are hidden again after every change.
    virtual void HideOption(Option /*option*/) {}
    // The side panel slid in (shown) or tucked away with only its tab on screen.
    virtual void PlaceOptionsPanel(bool /*shown*/) {}
};

// What an option change does to the rest of the game. Every call has a do-nothing
// default so tests and the simulator implement only what they watch.
class OptionHooks {
public:
    virtual ~OptionHooks() = default;
    virtual void SaveProfile() {}
    // The feature-state file carries the payout mode and the menu-bar setting.
    virtual void WriteFeatureState() {}
    virtual uint8_t ShowMenuBar() const { return 0; }
    virtual void SetShowMenuBarState(uint8_t /*on*/) {}
    // The menu bar attached or removed (only a screen exactly 800 pixels wide does this).
    virtual void ApplyMenuBar(bool /*attached*/) {}
    virtual void ShowInformation(const std::string& /*text*/) {}
    // The paytable rebuilt for the payout mode, and redrawn when it is on screen.
    virtual void RebuildPaytable() {}
    virtual void RedrawPlayScreen() {}
    virtual void RefreshStatistics() {}
    virtual void UpdateCredits() {}
    virtual void UpdateMainCap() {}
    virtual bool LinkedJackpotsEnabled() const { return false; }
    virtual void StartLinkedJackpotPoll() {}
    // The automatic double-up and roulette choices shown from the gamble file.
    virtual void RefreshAutoGambleChoices() {}
};

inline constexpr const char* kRestartMessage = "This change will take effect when you next start the game.";
inline constexpr int kMaxReelSpeed = 20;
inline constexpr int kDefaultReelSpeed = 2;

// The one place that changes an option. Each operation takes the value and whether
// only the controls are to be refreshed; it applies the option's own rules, shows the
// state on every control and writes the option's store.
class TGameOptions {
public:
    TGameOptions(MachineState& state, TCommonData& common, OptionHooks& hooks);

    void AddControls(OptionControls* controls);
    void RemoveControls(OptionControls* controls);

    void SetPlaySounds(int value, bool refreshOnly = false);
    void SetPlayWinMusic(int value, bool refreshOnly = false);
    void SetPlayFeatureMusic(int value, bool refreshOnly = false);
    void SetPlayVoiceovers(int value, bool refreshOnly = false);
    void SetPlaySpinBeep(int value, bool refreshOnly = false);
    void SetPlayScatterSounds(int value, bool refreshOnly = false);
    void SetPlayGrandpotSounds(int value, bool refreshOnly = false);
    // Every sound but the linked-jackpot sound.
    void SetAllSounds(int value);
    void SetWinCounter(int value, bool refreshOnly = false);
    void SetUltrafast(int value, bool refreshOnly = false);
    void SetFeatureTimer(int value, bool refreshOnly = false);
    void SetReelSpeed(int value, bool refreshOnly = false);
    void SetRunInWindow(int value, bool refreshOnly = false);
    void SetFullScreen(int value, bool refreshOnly = false);
    void SetAutoplayOffAfterFeature(int value, bool refreshOnly = false);
    void SetShowMainMenu(int value, bool refreshOnly = false);
    void SetAnimateSunDisk(int value, bool refreshOnly = false);
    void ToggleShowWinsInDollars(bool refreshOnly = false);
    void SetPayoutMode(int value, bool refreshOnly = false);
    void SetShowMenuBar(int value, bool refreshOnly = false);
    void SetPlayLinkedJackpots(int value, bool refreshOnly = false);
    void ToggleFastBars();
    void ToggleStealth();
    void ShowOptionsPanel(bool shown);
    // The operation of an option's check box with its new state (the console and the
    // panel bind every box through this).
    void Set(Option option, int value);
    // Every control from the state, in the start-up order, then the profile saved.
    void RefreshAllOptions();

    bool Stealth() const { return stealth_; }
    bool OptionsPanelShown() const { return panelShown_; }
    // The feature timer as its label shows it.
    static std::string FeatureTimerText(int seconds) { return std::to_string(seconds) + " seconds."; }

private:
    void Show(Option option, int value);
    void SetSwitch(int32_t& field, Option option, int value, bool refreshOnly);
    void SetCommonSwitch(bool& field, Option option, int value, bool refreshOnly);

    MachineState& s_;
    TCommonData& common_;
    OptionHooks& hooks_;
    std::vector<OptionControls*> controls_;
    bool stealth_ = false;
    bool panelShown_ = false;
};

}  // namespace tresmont
