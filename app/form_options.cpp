// The options, the win history and the console as the main window connects them: what
// an option change does to the game, the menu items that show options, the caption.
#include "app/feature_links.h"
#include "app/form_main_game.h"
#include "app/linked_jackpot_links.h"
#include "console/console_services.h"
#include "features/cash_diamond_feature.h"
#include "gamble/gamble.h"
#include "jackpots/bb.h"
#include "records/common_data.h"
#include "records/file_names.h"
#include "records/game_options.h"
#include "records/game_wh.h"
#include "records/high_scores.h"
#include "records/profile_store.h"
#include "records/store_folder.h"

namespace tresmont {

class TFormMainGame::OptionLinks final : public OptionHooks, public OptionControls {
public:
    explicit OptionLinks(TFormMainGame& form) : f_(form) {}

    // OptionHooks
    void SaveProfile() override { f_.SaveProfile(); }
    void WriteFeatureState() override {
        // Without the cash diamond feature there is no feature state, so nothing is written.
        if (f_.cashDiamond_) f_.cashDiamond_->SaveFeatureState();
    }
    // Reads as 0 (off) when the feature is absent, so ApplyMenuBarOption then detaches the bar on
    // the 800-pixel desktop.
    uint8_t ShowMenuBar() const override { return f_.cashDiamond_ ? f_.cashDiamond_->ShowMenuBar : 0; }
    void SetShowMenuBarState(uint8_t on) override {
        if (f_.cashDiamond_) f_.cashDiamond_->ShowMenuBar = on;
    }
    // At any other width this leaves menuBarAttached_ and the window untouched.
    void ApplyMenuBar(bool attached) override {
        // Only the 800-pixel desktop has no room for the bar by default.
        if (f_.screenMode_.Width != 800) return;
        f_.menuBarAttached_ = attached;
        f_.window_.AttachMenuBar(attached);
    }
    void ShowInformation(const std::string& text) override { f_.dialogs_.ShowMessage(text); }
    void RebuildPaytable() override {
        // The reset runs whether or not the paytable is up; its pictures are redrawn only while it
        // shows.
        f_.eval_->TPLReset();
        if (f_.PaytableShowing()) f_.paytable_->NewDrawPayImages();
    }
    void RedrawPlayScreen() override {
        // Only once play has started and no menu, paytable, help or high-score screen covers the
        // game, since InitScreen would draw over it.
        if (f_.modes_.PlayStarted && !f_.OverlayShowing()) f_.screen_->InitScreen(true);
    }
    void RefreshStatistics() override {
        if (f_.console_) f_.console_->RefreshStatistics();
    }
    void UpdateCredits() override {
        // Before the form is fully created, the credits are not drawn.
        if (f_.created_) f_.credits_->UpdateCredits(true);
    }
    void UpdateMainCap() override { f_.UpdateMainCap(); }
    // False when the form has no linked-jackpot links.
    bool LinkedJackpotsEnabled() const override { return f_.linkedLinks_ && f_.linkedLinks_->LinkedJackpotsEnabled(); }
    void StartLinkedJackpotPoll() override {
        // Starts the service's poll timer; without the service nothing starts.
        if (f_.bb_) f_.bb_->TimerBB().Start();
    }

    // OptionControls: the menu items that show options.
    void ShowOption(Option option, int value) override {
        // Only these four options have menu items, each checked when its value is 1; every other
        // option is ignored.
        switch (option) {
            case Option::Ultrafast: f_.window_.SetMenuItemChecked(MenuItem::Ultrafast, value == 1); break;
            case Option::WinCounter: f_.window_.SetMenuItemChecked(MenuItem::WinCounter, value == 1); break;
            case Option::LinkedJackpots: f_.window_.SetMenuItemChecked(MenuItem::PlayLinkedJackpots, value == 1); break;
            case Option::Stealth: f_.window_.SetMenuItemChecked(MenuItem::StealthMode, value == 1); break;
            default: break;
        }
    }
    void HideOption(Option option) override {
        // The linked-jackpots item is the only one that can be hidden.
        if (option == Option::LinkedJackpots) f_.window_.SetMenuItemVisible(MenuItem::PlayLinkedJackpots, false);
    }
    // Only records whether the side panel is open; nothing is drawn here.
    void PlaceOptionsPanel(bool shown) override { f_.SidePanelOpen = shown; }

private:
    TFormMainGame& f_;
};

void TFormMainGame::CreateWinHistory() {
    // records_.History points into winHistory_ and is valid only while winHistory_ holds this
    // object.
    winHistory_ = std::make_unique<TGameWH>(State, DataFileName(StoreFolder(), names::kWinHistoryFile));
    records_.History = winHistory_.get();
    Log("win history");
}

void TFormMainGame::CreateOptions() {
    // The same object serves TGameOptions both as its hooks and as its controls.
    optionLinks_ = std::make_shared<OptionLinks>(*this);
    options_ = std::make_unique<TGameOptions>(State, *common_, *optionLinks_);
    options_->AddControls(optionLinks_.get());
    // The base for the console's HoursRunning.
    startTicks_ = host_.Ticks();
    if (featureLinks_) {
        // The lambda reaches winHistory_, so CreateWinHistory must have run before it is called;
        // when PayoutPercentage yields nothing, no feature is marked.
        featureLinks_->MarkHistory = [this]() {
            if (const auto p = PayoutPercentage(State.SessionBet, State.SessionNet)) winHistory_->MarkFeature(*p);
        };
    }
}

void TFormMainGame::ApplyMenuBarOption() {
    // Does nothing before CreateOptions; a stored 1 attaches the bar.
    if (options_) optionLinks_->ApplyMenuBar(optionLinks_->ShowMenuBar() == 1);
}

void TFormMainGame::UpdateMainCap() {
    CaptionSource src;
    src.State = &State;
    src.GameTitle = definition_.Title;
    // Each flag reads false when the object behind it does not exist yet.
    src.ShowWinsInDollars = common_ && common_->ShowWinsInDollars;
    src.Stealth = options_ && options_->Stealth();
    src.HighScoreItemVisible = common_ && common_->HighScorePending;
    window_.SetTitle(MainCaption(src));
}

void TFormMainGame::HideOptionsPanel() {
    // Cleared even when the options are not made, so the panel flag never stays set.
    SidePanelOpen = false;
    if (options_ && options_->OptionsPanelShown()) options_->ShowOptionsPanel(false);
}

void TFormMainGame::SetConsole(ManagementConsole* console) {
    // Both holders are kept together; passing nullptr detaches the console from each.
    console_ = console;
    records_.Console = console;
}

void TFormMainGame::HideConsole() {
    if (console_) console_->HideConsole();
}

void TFormMainGame::OpenConsole(const std::string& page) {
    if (console_) console_->OpenOnPage(page);
}

ConsoleServices TFormMainGame::ConsoleLinks() {
    ConsoleServices c;
    c.State = &State;
    c.Common = common_.get();
    c.Options = options_.get();
    c.History = winHistory_.get();
    c.Gamble = gamble_.get();
    c.Boxes = &dialogs_;
    c.Random = rng_;
    c.GameTitle = definition_.Title;
    c.SaveProfile = [this]() { SaveProfile(); };
    c.RedrawMeters = [this](bool present) {
        // Meters are drawn only during play with no overlay: with present set, the full credit
        // update runs, otherwise only the meter panel with the displayed win.
        if (!modes_.PlayStarted || OverlayShowing()) return;
        if (present) credits_->UpdateCredits(true);
        else DrawMeterPanel(State.DisplayedWin, false);
    };
    c.CreditCheckRegeneration = [this]() { strips_->CreditCheckRegeneration(); };
    c.PlayWave = [this](const std::string& name) { PlayWave(name); };
    c.SendScore = [this]() { MenuSendHighScores(); };
    // The ranking period the best win counts in, as the hint of "Largest Win:".
    c.TokenNumber = [this]() { return highScores_ ? highScores_->TokenNumber : 1; };
    // Ticks are milliseconds, 3,600,000 to the hour: 5,400,000 elapsed gives 1.5.
    c.HoursRunning = [this]() { return static_cast<double>(host_.Ticks() - startTicks_) / 3600000.0; };
    c.Aspect = aspect_;
    return c;
}

}  // namespace tresmont
