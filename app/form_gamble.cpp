// The double-up as the main window connects it: the gamble object, its screen, and the
// sound and game operations it reaches through its hooks.
#include "app/form_main_game.h"
#include "gamble/gamble.h"
#include "gamble/gamble_drawing.h"
#include "records/file_names.h"
#include "records/store_folder.h"
#include "sound/gamble_sounds.h"

namespace tresmont {

// The game around the gamble; its sounds go through the sound controller once it exists
// (the gamble is created before the sound, as the start-up order has it).
class TFormMainGame::GambleLinks final : public GambleGame, public GambleSounds {
public:
    explicit GambleLinks(TFormMainGame& form) : f_(form) {}

    void UpdatePayout(double win) override { f_.credits_->UpdatePayout(win); }
    void CheckHighScore() override { f_.CheckHighScore(); }
    void RestoreGameScreen() override {
        f_.screen_->PrepScreen();
        f_.screen_->InitScreen(true);
    }
    void StopWinFlash() override { f_.cycle_->FlashTimer().Stop(); }
    void HideFeatureLabel() override { f_.screen_->Panels.LabelFree.Visible = false; }
    void SetFeatureLabel(const std::string& text) override { f_.screen_->UpdateFeatureLabel(text, true); }
    std::string TimeStamp() override { return LocaleTimeStamp(); }

    void PlayWave(const std::string& name) override { Sounds().PlayWave(name); }
    void PlayWavePitch(const std::string& name, int hz) override { Sounds().PlayWavePitch(name, hz); }
    void PlayVoice(const std::string& file) override { Sounds().PlayVoice(file); }
    void StopMusic() override { f_.StopMusic(); }

private:
    // Whichever sound the game has now: the quiet one until the sound started.
    ControllerGambleSounds Sounds() { return ControllerGambleSounds(f_.Sounds()); }

    TFormMainGame& f_;
};

void TFormMainGame::CreateGamble() {
    gambleLinks_ = std::make_shared<GambleLinks>(*this);
    gambleDrawing_ = std::make_unique<GambleDrawing>(*screen_, *helpers_);
    gambleWaits_ = std::make_unique<CycleWaits>(*cycle_, host_);
    gamble_ = std::make_unique<TGamble>(State, *rng_, DataFileName(StoreFolder(), names::kGambleHistoryFile),
                                        TGamble::Links{gambleDrawing_.get(), gambleLinks_.get(),
                                                       gambleLinks_.get(), gambleWaits_.get()});
}

void TFormMainGame::StartCardGamble() {
    if (!gamble_) return;
    gamble_->StartCardGamble();
    gamble_->DrawCardScreen();
}

}  // namespace tresmont
