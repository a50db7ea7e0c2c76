#pragma once
#include "features/jackpot_round.h"
#include "presentation/drawing_helpers.h"
#include "presentation/game_screen.h"

namespace tresmont {

// The jackpot round's pictures on the screen surface: the vault backdrop, the prize
// boxes, the dials, the vault door and the help, won and lost panels.
class JackpotView final : public JackpotScreen {
public:
    JackpotView(GameScreen& screen, DrawingHelpers& helpers) : screen_(screen), helpers_(helpers) {}

    bool CanDraw() const override { return screen_.DXDraw().CanDraw(); }
    void HideControlPanel() override { screen_.Panels.PanelControl.Visible = false; }
    void SetReelSurfaceVisible(bool visible) override { screen_.ReelSurfaceVisible = visible; }
    void DarkenScreen(int alpha) override;
    void DrawMenuItem(std::string_view item, int pattern, int x, int y) override;
    void DrawReelListItem(std::string_view item, int pattern, int x, int y) override;
    void DrawOutlinedText(const std::string& text, int size, uint32_t outline, uint32_t colour, int x,
                          int y) override;
    void DropInPanel(std::string_view item) override;
    void Present() override { screen_.DXDraw().Present(); }

private:
    GameScreen& screen_;
    DrawingHelpers& helpers_;
};

}  // namespace tresmont
