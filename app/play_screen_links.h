#pragma once
#include <functional>
#include <string>

#include "engine/cycle_hooks.h"
#include "platform/dialogs.h"
#include "presentation/game_screen.h"
#include "presentation/reel_animation.h"
#include "presentation/win_display.h"
#include "presentation/win_flash.h"

namespace tresmont {

class WindowHooks;

// Which whole screen the player is on: the main menu, or the game once play started.
struct ScreenModes {
    bool MainMenuShown = false;
    bool PlayStarted = false;
};

// The game cycle's screen role: the reels, the labels and panels, the win flash and the
// window's caption, cursor and messages. What the options panel and the menu bar do is
// the options' business, reached through the callbacks.
class PlayScreenLinks final : public CycleScreen {
public:
    PlayScreenLinks(ScreenModes& modes, GameScreen& screen, WinDisplay& winDisplay, WinFlasher& flasher,
                    ReelAnimator& animator, WindowHooks& window, Dialogs& dialogs)
        : modes_(modes), screen_(screen), winDisplay_(winDisplay), flasher_(flasher), animator_(animator),
          window_(window), dialogs_(dialogs) {}

    std::function<void()> OnHideOptionsPanel;
    std::function<void()> OnApplyMenuBarOption;
    std::function<void(bool on)> OnAutoplayChanged;

    void CloseMainMenu() override { modes_.MainMenuShown = false; }
    void HideOptionsPanel() override {
        if (OnHideOptionsPanel) OnHideOptionsPanel();
    }
    void BeforePaidGame() override;
    void HideMultiplierLabel() override { screen_.Panels.LabelMultiplier.Visible = false; }
    void SetMultiplierLabel(const std::string& text) override;
    void ClearFeatureLabel() override { screen_.UpdateFeatureLabel("", false); }
    void PrepScreen() override { screen_.PrepScreen(); }
    void InitScreen(bool present) override { screen_.InitScreen(present); }
    void ShowReelSurface() override;
    void ShowSpinTip(int tip, int y) override { winDisplay_.ShowSpinTip(tip, y); }
    void PresentScreen() override { screen_.DXDraw().Present(); }
    int SpinTipY() const override { return winDisplay_.SpinTipY(); }
    void ResetFlash() override { flasher_.ResetForSpin(); }
    void FlashTick() override { flasher_.FlashTimerTimer(); }
    void ApplyMenuBarOption() override {
        if (OnApplyMenuBarOption) OnApplyMenuBarOption();
    }
    void SetPayoutCaption(const std::string& caption) override;
    void FlashTaskbar() override;
    void ShowMessage(const std::string& text) override { dialogs_.ShowMessage(text); }
    void AutoplayChanged(bool on) override {
        if (OnAutoplayChanged) OnAutoplayChanged(on);
    }
    void AnimateSpin(MachineState& s) override;

private:
    ScreenModes& modes_;
    GameScreen& screen_;
    WinDisplay& winDisplay_;
    WinFlasher& flasher_;
    ReelAnimator& animator_;
    WindowHooks& window_;
    Dialogs& dialogs_;
};

}  // namespace tresmont
