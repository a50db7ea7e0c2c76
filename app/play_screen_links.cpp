#include "app/play_screen_links.h"

#include "app/form_main_game.h"

namespace tresmont {

void PlayScreenLinks::BeforePaidGame() {
    // The reels and meters take the screen back from whatever was on it.
    modes_.PlayStarted = true;
    screen_.PlayStarted = true;
    screen_.ReelSurfaceVisible = true;
    window_.SetHandCursor(false);
}

void PlayScreenLinks::SetMultiplierLabel(const std::string& text) {
    // The caption follows every spin; the label itself shows only while free games run.
    const bool visible = screen_.Panels.LabelMultiplier.Visible;
    screen_.SetMultiplierLabel(text);
    screen_.Panels.LabelMultiplier.Visible = visible;
}

void PlayScreenLinks::ShowReelSurface() {
    screen_.ReelSurfaceVisible = true;
    window_.Repaint();
}

void PlayScreenLinks::SetPayoutCaption(const std::string& caption) { window_.SetBankCaption(caption); }

void PlayScreenLinks::FlashTaskbar() { window_.BringToFront(); }

void PlayScreenLinks::AnimateSpin(MachineState& s) {
    ReelFlags flags{};
    for (int r = 1; r <= s.ReelCount; ++r) flags[r] = s.Reels[r].Spinning;
    animator_.NDR(flags);
}

}  // namespace tresmont
