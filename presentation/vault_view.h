#pragma once
#include <cstdint>
#include <string_view>

#include "features/vault_screen.h"
#include "presentation/drawing_helpers.h"
#include "presentation/game_screen.h"
#include "presentation/meter_panel.h"

namespace tresmont {

// The vault screen on the screen surface: its backdrop sliding in, the balance, the
// two banks of safes, and the balance on the game's meter panel.
class VaultView final : public VaultScreen {
public:
    VaultView(GameScreen& screen, DrawingHelpers& helpers, MeterPanelSources& sources);

    void SetMeterBalance(int32_t shownBalance) override;
    void HideReelSurface() override;
    void ShowReelSurface() override;
    void SlideInBackground() override;
    void DrawVaultHeader(int32_t shownBalance) override;
    void DrawSafe(std::string_view item, int pattern, int x, int y) override;
    void PresentScreen() override;

private:
    GameScreen& screen_;
    DrawingHelpers& helpers_;
    MeterPanelSources& sources_;
};

}  // namespace tresmont
