#pragma once
#include <string_view>

#include "engine/free_games.h"

namespace tresmont {

// What the feature screens ask of the drawing, beyond the labels of a series. The
// defaults draw nothing, so the simulator plays every feature with no screen behind it.
class FeatureScreen : public SeriesScreen {
public:
    // The meter panel's layout values (font size and the x of the three meters).
    virtual void SetMeterLayout(int /*baseFontSize*/, int /*betX*/, int /*winX*/, int /*creditsX*/) {}
    // What the meter panel shows of the feature jackpot from now on.
    virtual void SetMeterJackpot(bool /*show*/, double /*jackpot*/) {}
    // The meter panel with `win` on the win meter, shown at once.
    virtual void DrawMeterPanel(double /*win*/) {}
    virtual void PrepScreen() {}
    // The reel window redrawn; shown when asked.
    virtual void InitScreen(bool /*present*/) {}
    virtual void PresentReels() {}
    // The game screen and the reels darkened at the alpha, the reel-list banner item
    // centred on the reels over a shadow box, everything shown.
    virtual void ShowFeatureBanner(std::string_view /*item*/, int /*alpha*/) {}
    // The reels as they stand darkened at the alpha (shown only when present).
    virtual void DarkenReels(int /*alpha*/, bool /*present*/) {}
    // Only the cells holding the symbol drawn again over the darkened reels, then shown.
    virtual void RedrawSymbolOnly(int /*symbol*/) {}
    // One pattern of a reel-list item at a place on the reel surface.
    virtual void DrawReelItem(std::string_view /*item*/, int /*pattern*/, int /*x*/, int /*y*/, bool /*present*/) {}
    virtual int PatternCount(std::string_view /*item*/) const { return 0; }
    // The multiplier and feature labels shown in front of everything.
    virtual void BringLabelsToFront() {}
    // The feature label shown with whatever it says.
    virtual void ShowFeatureLabel() {}
    // Clicks on the screen surface reach the game again.
    virtual void EnableScreenMouse() {}
};

// The music and one-shot sounds of the features, on top of the wave effects.
class FeatureSound : public SeriesSound {
public:
    // A one-shot sound file under the sound-effects option.
    virtual void PlayEffectFile(std::string_view /*file*/) {}
    // Feature music from its start (when the player has it on).
    virtual void StartFeatureMusic() {}
    virtual void StopFeatureMusic() {}
    virtual void StopMusic() {}
};

}  // namespace tresmont
