/*
 * Drives TGameOptions, which applies each option change to MachineState, to the common record
 * (TCommonData), or to both. It reports back through OptionControls for what each control shows
 * and through OptionHooks for saves, redraws and messages. Watch implements both interfaces and
 * records every call, so a test can check the value shown, the order of calls and how often a save
 * happened. Each setter takes a value and a refreshOnly flag; refreshOnly shows the current state
 * without applying the value. The tests check which store is written, which value is shown, which
 * limits hold and which side effects follow.
 */
#include "records/game_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "records/file_names.h"
#include "tests/support/temp_folder.h"

namespace tresmont {
namespace {

using testing::TempFolder;

// Watches what the options do: every control shown, every store written.
struct Watch final : OptionControls, OptionHooks {
    // The last value shown for each option; a later show overwrites an earlier one.
    std::map<Option, int> shown;
    // Every show in call order, repeats included; used to find the order in which options first
    // appear.
    std::vector<Option> order;
    // Each hook call as a short text, in order, for Count and for whole-sequence comparisons.
    std::vector<std::string> calls;
    // Menu bar state returned by ShowMenuBar and written by SetShowMenuBarState.
    uint8_t menuBar = 0;
    // Returned by LinkedJackpotsEnabled; false by default, so the linked jackpot poll does not
    // start.
    bool linkedService = false;

    void ShowOption(Option o, int v) override {
        shown[o] = v;
        order.push_back(o);
    }
    // Records the same text whatever option is passed.
    void HideOption(Option) override { calls.push_back("hide linked"); }
    void PlaceOptionsPanel(bool shown) override { calls.push_back(shown ? "panel in" : "panel out"); }
    void SaveProfile() override { calls.push_back("profile"); }
    void WriteFeatureState() override { calls.push_back("feature state"); }
    uint8_t ShowMenuBar() const override { return menuBar; }
    void SetShowMenuBarState(uint8_t on) override { menuBar = on; }
    void ApplyMenuBar(bool on) override { calls.push_back(on ? "menu bar on" : "menu bar off"); }
    void ShowInformation(const std::string& text) override { calls.push_back("message: " + text); }
    void RebuildPaytable() override { calls.push_back("paytable"); }
    void RedrawPlayScreen() override { calls.push_back("redraw"); }
    void RefreshStatistics() override { calls.push_back("statistics"); }
    void UpdateCredits() override { calls.push_back("credits"); }
    void UpdateMainCap() override { calls.push_back("caption"); }
    bool LinkedJackpotsEnabled() const override { return linkedService; }
    void StartLinkedJackpotPoll() override { calls.push_back("poll"); }
    void RefreshAutoGambleChoices() override { calls.push_back("auto gamble"); }
    // Counts exact matches only, so "message: x" and "message: xy" are counted apart.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class GameOptionsTest : public ::testing::Test {
protected:
    TempFolder temp_;
    SettingsStore store_{temp_ / "store"};
    // common_ needs store_, and store_ needs temp_; the declaration order builds them in that
    // order.
    TCommonData common_{store_};
    MachineState s_;
    Watch watch_;
    // Declared after s_, common_ and watch_, so all three exist when it is built; watch_ serves as
    // its hooks.
    TGameOptions options_{s_, common_, watch_};

    // Registers watch_ as a control set as well. Without this, no ShowOption call would reach
    // shown and every shown.at would throw.
    void SetUp() override { options_.AddControls(&watch_); }
    // What the settings store holds now, read back by a second object.
    TCommonData Stored() { return TCommonData(store_); }
};

// The profile switches: (setter, field, option), each tried with values and refreshOnly.
struct ProfileSwitch {
    const char* name;
    void (TGameOptions::*set)(int, bool);
    // Pointer to the int32_t field of MachineState that the setter writes.
    int32_t MachineState::*field;
    Option option;
};

// The eight switches kept in the machine state and saved with the profile, each tested against the
// same cases.
const ProfileSwitch kProfileSwitches[] = {
    {"sounds", &TGameOptions::SetPlaySounds, &MachineState::PlaySounds, Option::Sounds},
    {"win music", &TGameOptions::SetPlayWinMusic, &MachineState::PlayWinMusic, Option::WinMusic},
    {"feature music", &TGameOptions::SetPlayFeatureMusic, &MachineState::PlayFeatureMusic, Option::FeatureMusic},
    {"voiceovers", &TGameOptions::SetPlayVoiceovers, &MachineState::PlayVoiceovers, Option::Voiceovers},
    {"click sound", &TGameOptions::SetPlaySpinBeep, &MachineState::PlaySpinBeep, Option::SpinBeep},
    {"scatter sounds", &TGameOptions::SetPlayScatterSounds, &MachineState::PlayScatterSounds, Option::ScatterSounds},
    {"grandpot sounds", &TGameOptions::SetPlayGrandpotSounds, &MachineState::PlayGrandpotSounds, Option::GrandpotSounds},
    {"win counter", &TGameOptions::SetWinCounter, &MachineState::WinCounterOn, Option::WinCounter},
};

TEST_F(GameOptionsTest, ProfileSwitchesTakeOnlyOneAsOnShowTheStateAndSaveTheProfile) {
    struct Case {
        int before, value;
        bool refreshOnly;
        int after;
    };
    // Only exactly 1 turns a switch on; 7 and -1 both give 0. With refreshOnly the value is
    // ignored and the earlier state is kept, so (1, 0, refresh) stays 1.
    const Case cases[] = {{1, 0, false, 0}, {0, 1, false, 1}, {0, 7, false, 0}, {1, -1, false, 0},
                          {1, 0, true, 1},  {0, 1, true, 0}};
    for (const ProfileSwitch& sw : kProfileSwitches) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sw.name) + " value " + std::to_string(c.value) + (c.refreshOnly ? " refresh" : ""));
            s_.*sw.field = c.before;
            // Cleared so that shown.at and Count see only this call.
            watch_.shown.clear();
            watch_.calls.clear();
            (options_.*sw.set)(c.value, c.refreshOnly);
            EXPECT_EQ(s_.*sw.field, c.after);
            EXPECT_EQ(watch_.shown.at(sw.option), c.after);
            // The profile is saved once per call, refresh calls included.
            EXPECT_EQ(watch_.Count("profile"), 1);
        }
    }
}

TEST_F(GameOptionsTest, CommonSwitchesAreStoredInTheCommonRecord) {
    struct Case {
        const char* name;
        void (TGameOptions::*set)(int, bool);
        // Pointer to a bool field of TCommonData rather than of the machine state.
        bool TCommonData::*field;
        Option option;
    };
    const Case cases[] = {
        {"autoplay off", &TGameOptions::SetAutoplayOffAfterFeature, &TCommonData::AutoplayOffAfterFeature,
         Option::AutoplayOffAfterFeature},
        {"menu screen", &TGameOptions::SetShowMainMenu, &TCommonData::ShowMainMenu, Option::ShowMainMenu},
        {"sun disk", &TGameOptions::SetAnimateSunDisk, &TCommonData::AnimateSunDisk, Option::AnimateSunDisk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (options_.*c.set)(1, false);
        EXPECT_TRUE(common_.*c.field);
        // Stored() builds a new object over the store, so this proves the change was written and
        // not just held in common_.
        EXPECT_TRUE(Stored().*c.field);
        EXPECT_EQ(watch_.shown.at(c.option), 1);
        (options_.*c.set)(0, true);   // refresh only: the state stays
        EXPECT_TRUE(common_.*c.field);
        (options_.*c.set)(0, false);
        EXPECT_FALSE(Stored().*c.field);
        EXPECT_EQ(watch_.shown.at(c.option), 0);
    }
}

TEST_F(GameOptionsTest, AllSoundsLeavesTheLinkedJackpotSoundAlone) {
    s_.PlayGrandpotSounds = 1;
    // Six sound flags go to 0, while PlayGrandpotSounds stays at 1.
    options_.SetAllSounds(0);
    for (auto f : {&MachineState::PlaySounds, &MachineState::PlayWinMusic, &MachineState::PlayFeatureMusic,
                   &MachineState::PlayVoiceovers, &MachineState::PlaySpinBeep, &MachineState::PlayScatterSounds})
        EXPECT_EQ(s_.*f, 0);
    EXPECT_EQ(s_.PlayGrandpotSounds, 1);
    options_.SetAllSounds(1);
    EXPECT_EQ(s_.PlaySounds, 1);
    EXPECT_EQ(s_.PlayScatterSounds, 1);
    // Neither SetAllSounds call showed the grandpot sound control.
    EXPECT_EQ(watch_.shown.count(Option::GrandpotSounds), 0u);
}

TEST_F(GameOptionsTest, UltrafastOnTurnsTheWinCounterOffAndOffLeavesItOff) {
    s_.WinCounterOn = 1;
    // Turning ultrafast on forces the win counter off and shows it as 0.
    options_.SetUltrafast(1);
    EXPECT_EQ(s_.UltrafastMode, 1);
    EXPECT_EQ(s_.WinCounterOn, 0);
    EXPECT_EQ(watch_.shown.at(Option::WinCounter), 0);
    EXPECT_EQ(watch_.shown.at(Option::ReelSpeed), s_.ReelSpeed);   // the speed controls follow
    // Turning ultrafast off does not bring the win counter back.
    options_.SetUltrafast(0);
    EXPECT_EQ(s_.UltrafastMode, 0);
    EXPECT_EQ(s_.WinCounterOn, 0);
    EXPECT_EQ(watch_.shown.at(Option::Ultrafast), 0);
}

TEST_F(GameOptionsTest, ReelSpeedAndFeatureTimerKeepTheirFloors) {
    struct Case {
        void (TGameOptions::*set)(int, bool);
        int32_t MachineState::*field;
        Option option;
        int before, value;
        bool refreshOnly;
        int after;
    };
    // Reel speed is held between 2 and 20: 0 rises to 2 and 21 falls to 20. The feature timer has
    // a floor of 1: 0 and -3 both give 1. A refresh ignores the value but still raises a stored 0
    // to the floor, so a refresh can change state.
    const Case cases[] = {
        {&TGameOptions::SetReelSpeed, &MachineState::ReelSpeed, Option::ReelSpeed, 2, 7, false, 7},
        {&TGameOptions::SetReelSpeed, &MachineState::ReelSpeed, Option::ReelSpeed, 5, 0, false, 2},
        {&TGameOptions::SetReelSpeed, &MachineState::ReelSpeed, Option::ReelSpeed, 0, 9, true, 2},   // old profile
        {&TGameOptions::SetReelSpeed, &MachineState::ReelSpeed, Option::ReelSpeed, 2, 21, false, 20},
        {&TGameOptions::SetFeatureTimer, &MachineState::FeatureTimerSeconds, Option::FeatureTimer, 25, 26, false, 26},
        {&TGameOptions::SetFeatureTimer, &MachineState::FeatureTimerSeconds, Option::FeatureTimer, 1, 0, false, 1},
        {&TGameOptions::SetFeatureTimer, &MachineState::FeatureTimerSeconds, Option::FeatureTimer, 5, -3, false, 1},
        {&TGameOptions::SetFeatureTimer, &MachineState::FeatureTimerSeconds, Option::FeatureTimer, 0, 9, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " <- " + std::to_string(c.value));
        s_.*c.field = c.before;
        (options_.*c.set)(c.value, c.refreshOnly);
        EXPECT_EQ(s_.*c.field, c.after);
        EXPECT_EQ(watch_.shown.at(c.option), c.after);
    }
    // The text keeps "seconds" even for 1.
    EXPECT_EQ(TGameOptions::FeatureTimerText(1), "1 seconds.");
}

TEST_F(GameOptionsTest, RunInWindowTwiceReturnsToTheStartWithTheRestartMessageTwice) {
    s_.RunInWindow = 0;
    // The value passed is 1 both times, yet the state flips on each call, and the stored
    // ForceFullScreen follows as its opposite.
    options_.SetRunInWindow(1);
    EXPECT_EQ(s_.RunInWindow, 1);
    EXPECT_FALSE(Stored().ForceFullScreen);
    EXPECT_EQ(watch_.shown.at(Option::RunInWindow), 1);
    EXPECT_EQ(watch_.shown.at(Option::FullScreen), 0);
    options_.SetRunInWindow(1);
    EXPECT_EQ(s_.RunInWindow, 0);
    EXPECT_TRUE(Stored().ForceFullScreen);
    // Each real change shows the restart message once, so two changes give two messages.
    EXPECT_EQ(watch_.Count(std::string("message: ") + kRestartMessage), 2);
    // Refreshing shows the state without the message.
    options_.SetRunInWindow(1, true);
    EXPECT_EQ(s_.RunInWindow, 0);
    EXPECT_EQ(watch_.Count(std::string("message: ") + kRestartMessage), 2);
}

TEST_F(GameOptionsTest, FullScreenTogglesBothStoresAndDoesNothingOnRefresh) {
    common_.ForceFullScreen = true;
    s_.RunInWindow = 0;
    // A refresh makes no hook call at all: no save and no message.
    options_.SetFullScreen(0, true);
    EXPECT_TRUE(watch_.calls.empty());
    // Turning full screen off clears ForceFullScreen in memory and in the store and sets
    // RunInWindow to 1, so the two options stay opposite.
    options_.SetFullScreen(0);
    EXPECT_FALSE(common_.ForceFullScreen);
    EXPECT_FALSE(Stored().ForceFullScreen);
    EXPECT_EQ(s_.RunInWindow, 1);
    EXPECT_EQ(watch_.shown.at(Option::FullScreen), 0);
    EXPECT_EQ(watch_.shown.at(Option::RunInWindow), 1);
    EXPECT_EQ(watch_.Count(std::string("message: ") + kRestartMessage), 1);
}

TEST_F(GameOptionsTest, WinsInDollarsRefreshesStatisticsCreditsAndCaption) {
    common_.ShowWinsInDollars = true;
    options_.ToggleShowWinsInDollars();
    EXPECT_FALSE(common_.ShowWinsInDollars);
    EXPECT_FALSE(Stored().ShowWinsInDollars);
    EXPECT_EQ(watch_.shown.at(Option::WinsInDollars), 0);
    // Exactly these three hook calls, in this order; this toggle makes no profile save.
    EXPECT_EQ((std::vector<std::string>{"statistics", "credits", "caption"}), watch_.calls);
    // A refresh leaves the flag as it is.
    options_.ToggleShowWinsInDollars(true);
    EXPECT_FALSE(common_.ShowWinsInDollars);
}

TEST_F(GameOptionsTest, PayoutModeRebuildsThePaytableAndWritesBothStores) {
    options_.SetPayoutMode(2);
    EXPECT_EQ(s_.PayoutMode, 2);
    // The paytable is rebuilt before the profile is saved, and the feature state is written last.
    EXPECT_EQ((std::vector<std::string>{"paytable", "profile", "feature state"}), watch_.calls);
    EXPECT_EQ(watch_.shown.at(Option::PayoutMode), 2);
    options_.SetPayoutMode(9);   // a track bar cannot pass this; nothing else may either
    // Values above the top are held at 5.
    EXPECT_EQ(s_.PayoutMode, 5);
}

TEST_F(GameOptionsTest, MenuBarLinkedJackpotsFastBarsAndStealth) {
    // Stores the menu bar state through the hooks, applies it, and writes the feature state once.
    options_.SetShowMenuBar(1);
    EXPECT_EQ(watch_.menuBar, 1);
    EXPECT_EQ(watch_.Count("menu bar on"), 1);
    EXPECT_EQ(watch_.Count("feature state"), 1);

    // Turning linked jackpots on hides the linked control.
    options_.SetPlayLinkedJackpots(1);
    EXPECT_TRUE(s_.PlayLinkedJackpots);
    EXPECT_EQ(watch_.Count("hide linked"), 1);
    EXPECT_EQ(watch_.Count("poll"), 0);   // the service is switched off in this program
    watch_.linkedService = true;
    // With the service enabled, the same call also starts the poll.
    options_.SetPlayLinkedJackpots(1);
    EXPECT_EQ(watch_.Count("poll"), 1);

    const bool bars = common_.FastBars;
    options_.ToggleFastBars();
    // The toggle writes the new FastBars value to the store, not just to common_.
    EXPECT_EQ(Stored().FastBars, !bars);

    s_.PlayGrandpotSounds = 1;
    // Stealth silences PlaySounds but leaves the grandpot sound as it was.
    options_.ToggleStealth();
    EXPECT_TRUE(options_.Stealth());
    EXPECT_EQ(s_.PlaySounds, 0);
    EXPECT_EQ(s_.PlayGrandpotSounds, 1);
    options_.SetAllSounds(1);
    options_.ToggleStealth();   // off again: sounds stay off too
    EXPECT_FALSE(options_.Stealth());
    EXPECT_EQ(s_.PlaySounds, 0);
}

TEST_F(GameOptionsTest, RefreshAllOptionsShowsEveryOptionInOrderWithoutChangingState) {
    s_.ReelSpeed = 0;
    s_.WinCounterOn = 1;
    s_.UltrafastMode = 1;
    // A copy of the state before the refresh, for comparing fields afterwards.
    const MachineState before = s_;
    options_.RefreshAllOptions();
    // Refreshing repairs only what cannot run (the reel speed of an old profile).
    EXPECT_EQ(s_.ReelSpeed, 2);
    // Unlike SetUltrafast(1), a refresh leaves the win counter on even while ultrafast is on.
    EXPECT_EQ(s_.WinCounterOn, before.WinCounterOn);
    EXPECT_EQ(s_.UltrafastMode, 1);
    std::vector<Option> firsts;
    // Options can be shown more than once during a refresh, so only the first appearance of each
    // is kept.
    for (Option o : watch_.order)
        if (std::find(firsts.begin(), firsts.end(), o) == firsts.end()) firsts.push_back(o);
    // All nineteen options, in the order the refresh first shows them.
    const std::vector<Option> expected{
        Option::Ultrafast,     Option::ReelSpeed,   Option::WinCounter,   Option::PayoutMode,
        Option::Sounds,        Option::WinMusic,    Option::FeatureMusic, Option::Voiceovers,
        Option::SpinBeep,      Option::FeatureTimer, Option::ScatterSounds, Option::GrandpotSounds,
        Option::RunInWindow,   Option::FullScreen,  Option::AutoplayOffAfterFeature, Option::LinkedJackpots,
        Option::WinsInDollars, Option::ShowMainMenu, Option::AnimateSunDisk};
    EXPECT_EQ(firsts, expected);
    EXPECT_EQ(watch_.Count(std::string("message: ") + kRestartMessage), 0);
    // A refresh ends by refreshing the auto gamble choices and then saving the profile, once, as
    // the last two hook calls.
    ASSERT_GE(watch_.calls.size(), 2u);
    EXPECT_EQ(watch_.calls[watch_.calls.size() - 2], "auto gamble");
    EXPECT_EQ(watch_.calls.back(), "profile");
}

TEST_F(GameOptionsTest, OptionsPanelPlacementReachesEveryControlSet) {
    Watch second;
    // A second control set, registered beside watch_.
    options_.AddControls(&second);
    options_.ShowOptionsPanel(true);
    EXPECT_TRUE(options_.OptionsPanelShown());
    options_.ShowOptionsPanel(false);
    // Panel placement reaches the second set too, and nothing else went into its hook calls.
    EXPECT_EQ((std::vector<std::string>{"panel in", "panel out"}), second.calls);
    options_.RemoveControls(&second);
    // After removal, option shows no longer reach the second set.
    options_.SetPlaySounds(1);
    EXPECT_EQ(second.shown.count(Option::Sounds), 0u);
}

}  // namespace
}  // namespace tresmont
