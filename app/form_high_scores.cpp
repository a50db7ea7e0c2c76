// The high scores as the main window connects them: the top-10 screen, the sounds and
// messages of a submission, the menu items and the response window.
#include "app/form_main_game.h"
#include "presentation/high_score_screen.h"
#include "records/common_data.h"
#include "records/file_names.h"
#include "records/high_scores.h"
#include "records/store_folder.h"
#include "sound/sound_controller.h"

namespace tresmont {

namespace {
}  // namespace

// Adapter that gives THighScores its hooks by forwarding each one to the form's screen, credits,
// window, sounds and dialogs. It holds a reference to the form, so the form must outlive it.
// CreateHighScores makes it before THighScores, which receives a reference to it.
class TFormMainGame::HighScoreLinks final : public HighScoreHooks {
public:
    explicit HighScoreLinks(TFormMainGame& form) : f_(form) {}

    void SaveProfile() override { f_.SaveProfile(); }
    void RefreshCaption() override { f_.UpdateMainCap(); }
    void RefreshCredits() override {
        // Credits are redrawn only once play has started.
        if (f_.modes_.PlayStarted) f_.credits_->UpdateCredits(true);
    }
    void AutoplayOff() override { f_.AutoplayChanged(false); }
    void ShowSendItem(bool visible) override { f_.window_.SetMenuItemVisible(MenuItem::SendHighScoresTop, visible); }
    void EnableSendControls(bool on) override {
        f_.window_.SetMenuItemEnabled(MenuItem::SendHighScoresTop, on);
        f_.window_.SetMenuItemEnabled(MenuItem::SendHighScores, on);
    }
    void PlayWave(const std::string& name) override {
        f_.Sounds().PlaySoundByCheck(name, 0, true);
    }
    void PlayVoice(const std::string& file) override {
        f_.Sounds().PlayVoiceFile(file);
    }
    void ShowInformation(const std::string& text) override { f_.dialogs_.ShowMessage(text); }
    // Errors and information go to the same message box, so both look alike to the player.
    void ShowError(const std::string& text) override { f_.dialogs_.ShowMessage(text); }
    void ShowResponse(const std::string& html) override {
        // The callback captures this adapter. When the window closes it passes on the button's
        // flag: true for "&Return to game", false for "&Close".
        f_.window_.ShowRankingResponse(html, [this](bool reinit) { ResponseClosed(reinit); });
    }
    void StopTimers() override {
        f_.cycle_->FlashTimer().Stop();
        f_.cycle_->PayTimer().Stop();
    }
    void DrawTopTen(const HighScoreTable& entries, double lastWin) override {
        std::vector<TopTenRow> rows;
        for (const HighScoreEntry& e : entries) rows.push_back(TopTenRow{e.Value, e.Date});
        tresmont::DrawTopTen(*f_.screen_, rows, lastWin);
    }
    // With the main menu up, only the menu is redrawn. Otherwise the play screen is rebuilt, with
    // the reel surface shown only if play has started, and then the credit meters are redrawn over
    // it.
    void RestoreAfterTopTen() override {
        if (f_.modes_.MainMenuShown) {
            f_.DrawMenuScreen();
            return;
        }
        f_.screen_->ReelSurfaceVisible = f_.modes_.PlayStarted;
        f_.screen_->PrepScreen();
        f_.screen_->InitScreen(true);
        f_.credits_->UpdateCredits(true);
    }
    // The play screen counts as showing only after play has started and while no whole-window
    // picture covers it.
    bool PlayScreenShowing() const override { return f_.modes_.PlayStarted && !f_.OverlayShowing(); }

private:
    // "&Return to game" (reinit) and "&Close".
    void ResponseClosed(bool reinit) {
        // Nothing is redrawn once shutdown has begun.
        if (f_.State.ShuttingDown) return;
        // The main menu takes precedence over reinit. "&Close" outside the menu leaves the screen
        // as it is.
        if (f_.common_->ShowMainMenu && f_.modes_.MainMenuShown) f_.DrawMenuScreen();
        else if (reinit && f_.modes_.PlayStarted) RestoreAfterTopTen();
    }

    TFormMainGame& f_;
};

void TFormMainGame::CreateHighScores() {
    // The links are made first, because THighScores keeps a reference to them.
    highScoreLinks_ = std::make_shared<HighScoreLinks>(*this);
    highScores_ = std::make_unique<THighScores>(State, *store_, *common_, DataFileName(StoreFolder(), names::kHighScoreFile),
                                                *highScoreLinks_);
    // records_ gets a non-owning pointer; highScores_ owns the object.
    records_.HighScores = highScores_.get();
    highScores_->Identity = RankingIdentity::Load(*store_);
    highScores_->ReplyFolder = StoreFolder();
    // At start the send item is shown only when a submission is still pending in the common data.
    window_.SetMenuItemVisible(MenuItem::SendHighScoresTop, common_->HighScorePending);
}

// This relies on records_.HighScores, which is set in CreateHighScores.
void TFormMainGame::CheckHighScore() { records_.CheckHighScore(); }

void TFormMainGame::CloseTopTen() {
    // Cleared first: the meters refuse to draw while a whole-window picture is up.
    HighScoresShowing = false;
    // highScores_ is null until CreateHighScores has run, so the close is skipped before then.
    if (highScores_) highScores_->CloseTopTen();
}

}  // namespace tresmont
