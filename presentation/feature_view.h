#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "features/feature_roles.h"
#include "presentation/drawing_helpers.h"
#include "presentation/game_screen.h"
#include "presentation/meter_panel.h"

namespace tresmont {

// The feature screens' drawing on the game screen: labels, banner, darkened reels, the
// golden safes and the feature jackpot on the meter panel.
class FeatureView final : public FeatureScreen {
public:
    FeatureView(GameScreen& screen, DrawingHelpers& helpers, MeterPanel& panel, MeterPanelSources& sources);

    // What belongs to the window around the game: its task-bar button and caption, and
    // the mouse on the screen surface.
    std::function<void()> OnFlashTaskbar;
    std::function<void()> OnRefreshCaption;
    std::function<void()> OnEnableScreenMouse;

    // SeriesScreen
    void CentreFeatureLabel() override;
    void SetFeatureLabel(const std::string& text) override;
    void HideFeatureLabel() override;
    void ShowMultiplierLabel(const std::string& caption) override;
    void HideMultiplierLabel() override;
    void HideJackpotPanel() override;
    bool JackpotPanelShowing() const override;
    void FlashTaskbar() override;
    void RefreshCaption() override;
    void RedrawGameScreen() override;

    // FeatureScreen
    void SetMeterLayout(int baseFontSize, int betX, int winX, int creditsX) override;
    void SetMeterJackpot(bool show, double jackpot) override;
    void DrawMeterPanel(double win) override;
    void PrepScreen() override;
    void InitScreen(bool present) override;
    void PresentReels() override;
    void ShowFeatureBanner(std::string_view item, int alpha) override;
    void DarkenReels(int alpha, bool present) override;
    void RedrawSymbolOnly(int symbol) override;
    void DrawReelItem(std::string_view item, int pattern, int x, int y, bool present) override;
    int PatternCount(std::string_view item) const override;
    void BringLabelsToFront() override;
    void ShowFeatureLabel() override;
    void EnableScreenMouse() override;

private:
    GameScreen& screen_;
    DrawingHelpers& helpers_;
    MeterPanel& panel_;
    MeterPanelSources& sources_;
};

}  // namespace tresmont
