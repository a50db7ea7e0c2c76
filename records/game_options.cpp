/*
 * Applies every player option to the machine state (the profile) or to the common data, shows the
 * result on each registered set of controls and saves the store that holds it. Each setter takes a
 * value and a refresh-only flag. When the flag is set, the setter skips the assignment and only
 * re-shows, and sometimes re-clamps, what is already stored. Set sends a check-box change to the
 * matching setter. RefreshAllOptions replays most setters in refresh mode so that new controls
 * match the saved state.
 */
#include "records/game_options.h"

#include <algorithm>

namespace tresmont {

TGameOptions::TGameOptions(MachineState& state, TCommonData& common, OptionHooks& hooks)
    : s_(state), common_(common), hooks_(hooks) {}

// Null pointers and pointers already in the list are ignored, so each set of controls gets every
// Show call exactly once.
void TGameOptions::AddControls(OptionControls* controls) {
    if (controls && std::find(controls_.begin(), controls_.end(), controls) == controls_.end())
        controls_.push_back(controls);
}

// Removes every copy of the pointer; a pointer that was never added leaves the list unchanged.
void TGameOptions::RemoveControls(OptionControls* controls) { std::erase(controls_, controls); }

void TGameOptions::Show(Option option, int value) {
    for (OptionControls* c : controls_) c->ShowOption(option, value);
}

// Profile switches store only 1 or 0: a value of 2 is stored as 0. A stored value other than 1 is
// shown as off. The profile is saved even in refresh mode.
void TGameOptions::SetSwitch(int32_t& field, Option option, int value, bool refreshOnly) {
    if (!refreshOnly) field = value == 1 ? 1 : 0;
    Show(option, field == 1 ? 1 : 0);
    hooks_.SaveProfile();
}

// Unlike profile switches, any nonzero value turns these on, and the common data is saved instead
// of the profile.
void TGameOptions::SetCommonSwitch(bool& field, Option option, int value, bool refreshOnly) {
    if (!refreshOnly) field = value != 0;
    Show(option, field ? 1 : 0);
    common_.Save();
}

void TGameOptions::SetPlaySounds(int v, bool r) { SetSwitch(s_.PlaySounds, Option::Sounds, v, r); }
void TGameOptions::SetPlayWinMusic(int v, bool r) { SetSwitch(s_.PlayWinMusic, Option::WinMusic, v, r); }
void TGameOptions::SetPlayFeatureMusic(int v, bool r) { SetSwitch(s_.PlayFeatureMusic, Option::FeatureMusic, v, r); }
void TGameOptions::SetPlayVoiceovers(int v, bool r) { SetSwitch(s_.PlayVoiceovers, Option::Voiceovers, v, r); }
void TGameOptions::SetPlaySpinBeep(int v, bool r) { SetSwitch(s_.PlaySpinBeep, Option::SpinBeep, v, r); }
void TGameOptions::SetPlayScatterSounds(int v, bool r) { SetSwitch(s_.PlayScatterSounds, Option::ScatterSounds, v, r); }
void TGameOptions::SetPlayGrandpotSounds(int v, bool r) {
    SetSwitch(s_.PlayGrandpotSounds, Option::GrandpotSounds, v, r);
}

// The grand-pot switch is not set here either; only the six switches below change, and each one
// saves the profile.
void TGameOptions::SetAllSounds(int value) {
    // The linked-jackpot sound has its own (hidden) switch and is not part of "all".
    SetPlaySounds(value);
    SetPlayWinMusic(value);
    SetPlayFeatureMusic(value);
    SetPlayVoiceovers(value);
    SetPlaySpinBeep(value);
    SetPlayScatterSounds(value);
}

void TGameOptions::SetWinCounter(int v, bool r) { SetSwitch(s_.WinCounterOn, Option::WinCounter, v, r); }

void TGameOptions::SetUltrafast(int value, bool refreshOnly) {
    if (!refreshOnly) {
        s_.UltrafastMode = value == 1 ? 1 : 0;
        // Counting a win up would undo what ultrafast play is for; turning it off again
        // leaves the counter as the player now has it.
        if (s_.UltrafastMode == 1) SetWinCounter(0);
    }
    Show(Option::Ultrafast, s_.UltrafastMode == 1 ? 1 : 0);
    // Re-shows the reel speed in refresh mode, which also pulls a stored speed back into range.
    SetReelSpeed(s_.ReelSpeed, true);
    hooks_.SaveProfile();
}

void TGameOptions::SetFeatureTimer(int value, bool refreshOnly) {
    if (!refreshOnly) s_.FeatureTimerSeconds = value;
    // Applied after the assignment, so refresh mode also repairs a stored timer. For example, 0 or
    // -5 becomes 1.
    s_.FeatureTimerSeconds = std::max(1, s_.FeatureTimerSeconds);
    Show(Option::FeatureTimer, s_.FeatureTimerSeconds);
    hooks_.SaveProfile();
}

// Keeps the speed in 1..20. For example, 0 becomes 2, -3 becomes 2, and 35 becomes 20.
void TGameOptions::SetReelSpeed(int value, bool refreshOnly) {
    if (!refreshOnly) s_.ReelSpeed = value;
    // An old profile may carry 0, which the reels cannot run at.
    if (s_.ReelSpeed <= 0) s_.ReelSpeed = kDefaultReelSpeed;
    s_.ReelSpeed = std::min(s_.ReelSpeed, kMaxReelSpeed);
    Show(Option::ReelSpeed, s_.ReelSpeed);
    hooks_.SaveProfile();
}

void TGameOptions::SetRunInWindow(int /*value*/, bool refreshOnly) {
    // The value is ignored and the setting flips. Both window controls are shown as opposites, and
    // ForceFullScreen is kept as the inverse of RunInWindow.
    if (!refreshOnly) s_.RunInWindow = s_.RunInWindow == 1 ? 0 : 1;
    Show(Option::RunInWindow, s_.RunInWindow == 1 ? 1 : 0);
    Show(Option::FullScreen, s_.RunInWindow == 1 ? 0 : 1);
    common_.ForceFullScreen = s_.RunInWindow != 1;
    common_.Save();
    hooks_.SaveProfile();
    hooks_.RedrawPlayScreen();
    // The restart message appears only for a real change, not when the controls are refreshed.
    if (!refreshOnly) hooks_.ShowInformation(kRestartMessage);
}

void TGameOptions::SetFullScreen(int /*value*/, bool refreshOnly) {
    // Refresh mode shows nothing here. The full-screen control is refreshed by SetRunInWindow
    // instead.
    if (refreshOnly) return;
    // ForceFullScreen is the source in this direction, and RunInWindow is derived from it below.
    common_.ForceFullScreen = !common_.ForceFullScreen;
    common_.Save();
    hooks_.SaveProfile();
    Show(Option::FullScreen, common_.ForceFullScreen ? 1 : 0);
    s_.RunInWindow = common_.ForceFullScreen ? 0 : 1;
    Show(Option::RunInWindow, s_.RunInWindow);
    hooks_.SaveProfile();
    hooks_.ShowInformation(kRestartMessage);
}

void TGameOptions::SetAutoplayOffAfterFeature(int v, bool r) {
    SetCommonSwitch(common_.AutoplayOffAfterFeature, Option::AutoplayOffAfterFeature, v, r);
}
void TGameOptions::SetShowMainMenu(int v, bool r) { SetCommonSwitch(common_.ShowMainMenu, Option::ShowMainMenu, v, r); }
void TGameOptions::SetAnimateSunDisk(int v, bool r) {
    SetCommonSwitch(common_.AnimateSunDisk, Option::AnimateSunDisk, v, r);
}

void TGameOptions::ToggleShowWinsInDollars(bool refreshOnly) {
    // A toggle: the value from Set is ignored, so a click always flips the setting. The
    // statistics, credits and caption are redrawn because their amounts change unit.
    if (!refreshOnly) common_.ShowWinsInDollars = !common_.ShowWinsInDollars;
    Show(Option::WinsInDollars, common_.ShowWinsInDollars ? 1 : 0);
    common_.Save();
    hooks_.RefreshStatistics();
    hooks_.UpdateCredits();
    hooks_.UpdateMainCap();
}

void TGameOptions::SetPayoutMode(int value, bool refreshOnly) {
    // Clamping happens only on a real change. For example, 0 becomes 1 and 9 becomes 5. A stored
    // mode outside 1..5 is shown unchanged.
    if (!refreshOnly) s_.PayoutMode = std::clamp(value, 1, 5);
    // The paytable is rebuilt before the mode is shown. The feature-state file is written
    // afterwards because it carries the mode.
    hooks_.RebuildPaytable();
    Show(Option::PayoutMode, s_.PayoutMode);
    hooks_.SaveProfile();
    hooks_.WriteFeatureState();
}

void TGameOptions::SetShowMenuBar(int value, bool refreshOnly) {
    if (!refreshOnly) hooks_.SetShowMenuBarState(value == 1 ? 1 : 0);
    // The state lives behind the hooks, so the value is read back after setting it, and the shown
    // value is whatever the hooks hold.
    const bool on = hooks_.ShowMenuBar() == 1;
    Show(Option::ShowMenuBar, on ? 1 : 0);
    hooks_.WriteFeatureState();
    hooks_.ApplyMenuBar(on);
}

void TGameOptions::SetPlayLinkedJackpots(int value, bool refreshOnly) {
    if (!refreshOnly) s_.PlayLinkedJackpots = value == 1;
    Show(Option::LinkedJackpots, s_.PlayLinkedJackpots ? 1 : 0);
    // Every control hides the linked-jackpot option right after it is shown.
    for (OptionControls* c : controls_) c->HideOption(Option::LinkedJackpots);
    hooks_.SaveProfile();
    // The poll starts only when both the player's switch and the hooks allow it. Turning the
    // switch off does not stop the poll here.
    if (s_.PlayLinkedJackpots && hooks_.LinkedJackpotsEnabled()) hooks_.StartLinkedJackpotPoll();
}

void TGameOptions::ToggleFastBars() {
    // Nothing is shown and the profile is not saved; only the common data records the flag.
    common_.FastBars = !common_.FastBars;
    common_.Save();
}

void TGameOptions::ToggleStealth() {
    // Stealth lives only in this object, so every run starts with it off.
    stealth_ = !stealth_;
    Show(Option::Stealth, stealth_ ? 1 : 0);
    // A decoy caption with game sounds would give it away, either way round.
    SetAllSounds(0);
    hooks_.UpdateMainCap();
}

void TGameOptions::ShowOptionsPanel(bool shown) {
    // Only records the state and passes it on; nothing is saved.
    panelShown_ = shown;
    for (OptionControls* c : controls_) c->PlaceOptionsPanel(shown);
}

void TGameOptions::Set(Option option, int v) {
    // For the toggle options (WinsInDollars, FastBars, Stealth) the value is ignored.
    switch (option) {
        case Option::Sounds: SetPlaySounds(v); break;
        case Option::FeatureMusic: SetPlayFeatureMusic(v); break;
        case Option::WinMusic: SetPlayWinMusic(v); break;
        case Option::Voiceovers: SetPlayVoiceovers(v); break;
        case Option::SpinBeep: SetPlaySpinBeep(v); break;
        case Option::ScatterSounds: SetPlayScatterSounds(v); break;
        case Option::GrandpotSounds: SetPlayGrandpotSounds(v); break;
        case Option::WinCounter: SetWinCounter(v); break;
        case Option::RunInWindow: SetRunInWindow(v); break;
        case Option::FullScreen: SetFullScreen(v); break;
        case Option::FeatureTimer: SetFeatureTimer(v); break;
        case Option::AutoplayOffAfterFeature: SetAutoplayOffAfterFeature(v); break;
        case Option::WinsInDollars: ToggleShowWinsInDollars(); break;
        case Option::ShowMainMenu: SetShowMainMenu(v); break;
        case Option::ShowMenuBar: SetShowMenuBar(v); break;
        case Option::Ultrafast: SetUltrafast(v); break;
        case Option::ReelSpeed: SetReelSpeed(v); break;
        case Option::PayoutMode: SetPayoutMode(v); break;
        case Option::LinkedJackpots: SetPlayLinkedJackpots(v); break;
        case Option::AnimateSunDisk: SetAnimateSunDisk(v); break;
        case Option::FastBars: ToggleFastBars(); break;
        case Option::Stealth: ToggleStealth(); break;
    }
}

// Refresh mode throughout, so stored values are re-shown rather than changed. Fast bars, stealth
// and the menu bar are not refreshed here. SetUltrafast also re-shows the reel speed, and the call
// at 241 shows nothing.
void TGameOptions::RefreshAllOptions() {
    SetUltrafast(0, true);
    SetWinCounter(0, true);
    SetReelSpeed(0, true);
    SetPayoutMode(0, true);
    SetPlaySounds(0, true);
    SetPlayWinMusic(0, true);
    SetPlayFeatureMusic(0, true);
    SetPlayVoiceovers(0, true);
    SetPlaySpinBeep(0, true);
    SetFeatureTimer(0, true);
    SetPlayScatterSounds(0, true);
    SetPlayGrandpotSounds(0, true);
    SetRunInWindow(0, true);
    SetAutoplayOffAfterFeature(0, true);
    SetPlayLinkedJackpots(0, true);
    ToggleShowWinsInDollars(true);
    SetShowMainMenu(0, true);
    SetAnimateSunDisk(0, true);
    SetFullScreen(0, true);
    hooks_.RefreshAutoGambleChoices();
    hooks_.SaveProfile();
}

}  // namespace tresmont
