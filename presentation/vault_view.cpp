/*
 * Adapts the vault screen's drawing requests to the game screen. The backdrop and safes come from
 * the menu image list and are drawn on the screen surface, while the balance is drawn there as
 * outlined text and is also stored for the meter panel.
 */
#include "presentation/vault_view.h"

#include "engine/number_format.h"

namespace tresmont {

namespace {
constexpr QRgb kBalanceColour = 0xFFFFFF00u;
constexpr QRgb kBalanceOutline = 0xFF000000u;
constexpr int kBalanceX = 108;
constexpr int kBalanceY = 17;
constexpr int kBalanceSize = 16;
constexpr int kSlideStep = 2;
}  // namespace

VaultView::VaultView(GameScreen& screen, DrawingHelpers& helpers, MeterPanelSources& sources)
    : screen_(screen), helpers_(helpers), sources_(sources) {}

// Only stores the value in the meter panel's sources; nothing is drawn here.
void VaultView::SetMeterBalance(int32_t shownBalance) { sources_.ShownBalance = shownBalance; }

void VaultView::HideReelSurface() { screen_.ReelSurfaceVisible = false; }

void VaultView::ShowReelSurface() { screen_.ReelSurfaceVisible = true; }

void VaultView::SlideInBackground() { helpers_.SplitSlideIn("CVBG", kSlideStep, screen_.DXDraw()); }

void VaultView::DrawVaultHeader(int32_t shownBalance) {
    DrawSurface& screen = screen_.DXDraw();
    // The backdrop is drawn first so it covers the previous balance text before the new text goes
    // over it.
    screen.Draw(screen_.Lists.DXMenu, "CVBG", 0, 0, 0);
    helpers_.DrawOutlinedText(FormatNumber("%-.0m", shownBalance), "Arial", screen, false, true, kBalanceOutline,
                              kBalanceColour, kBalanceY, kBalanceX, kBalanceSize);
}

void VaultView::DrawSafe(std::string_view item, int pattern, int x, int y) {
    screen_.DXDraw().Draw(screen_.Lists.DXMenu, item, pattern, x, y);
}

// Nothing the other methods draw becomes visible until this presents the surface.
void VaultView::PresentScreen() { screen_.DXDraw().Present(); }

}  // namespace tresmont
