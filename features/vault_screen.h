#pragma once
#include <cstdint>
#include <string_view>

namespace tresmont {

// What the vault screen asks of the drawing, beyond the feature screens' banner and
// labels. The defaults draw nothing, so the simulator and the flow tests play the vault
// with no screen behind it.
class VaultScreen {
public:
    virtual ~VaultScreen() = default;
    // The balance the meter panel shows under the vault from now on.
    virtual void SetMeterBalance(int32_t /*shownBalance*/) {}
    virtual void HideReelSurface() {}
    virtual void ShowReelSurface() {}
    // The vault backdrop sliding in as two halves, ending with its sound.
    virtual void SlideInBackground() {}
    // The vault backdrop with the balance on it, as money without decimals.
    virtual void DrawVaultHeader(int32_t /*shownBalance*/) {}
    // One safe picture (a pattern of a menu-list item) at its place on the screen surface.
    virtual void DrawSafe(std::string_view /*item*/, int /*pattern*/, int /*x*/, int /*y*/) {}
    virtual void PresentScreen() {}
};

}  // namespace tresmont
