#pragma once
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <memory>
#include <string>

#include "engine/machine_state.h"
#include "presentation/draw_surface.h"
#include "presentation/image_list.h"
#include "presentation/overlay_panels.h"

namespace tresmont {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kCellWidth = 135;
constexpr int kCellHeight = 128;
constexpr int kReelPitch = 140;
constexpr int kButtonBarHeight = 85;   // the 90-row bar pattern less 5
constexpr int kFeatureLabelHeight = 25;
constexpr int kJackpotPanelHeight = 45;

// Payline path colour (lines above 25 are yellow).
QRgb PaylineColour(int line);

// The game screen: the screen surface DXDraw (800 x 600: backdrop, meters, button
// bar, feature and gamble screens), the reel surface DXDraw1 laid over it, and the
// overlay panels, with the operations that compose the reel window.
class GameScreen {
public:
    GameScreen(MachineState& state, TImageLocations& cells, ImageLists& lists);

    MachineState& State;
    TImageLocations& Cells;
    ImageLists& Lists;
    OverlayPanels Panels;

    DrawSurface& DXDraw() { return *dxDraw_; }
    DrawSurface& DXDraw1() { return *dxDraw1_; }
    const DrawSurface& DXDraw() const { return *dxDraw_; }
    const DrawSurface& DXDraw1() const { return *dxDraw1_; }
    // Tests put a recording surface in place of a real one.
    void ReplaceSurfaces(std::unique_ptr<DrawSurface> screen, std::unique_ptr<DrawSurface> reels);

    // --- placement -------------------------------------------------------------
    // Play has started (PLAY on the main menu); before that the reel surface covers
    // the whole client area and is hidden.
    bool PlayStarted = false;
    bool ReelSurfaceVisible = false;
    // The gamble screen owns the reel surface; a surface restore must not redraw it.
    bool GambleScreenShowing = false;
    // On: the reel surface becomes 800 x 600 and covers the whole window (the gamble
    // screens). Off: it goes back to the reel window.
    void CoverWindowWithReelSurface(bool on);
    // The display the game runs on, for the few rules that depend on it.
    int DisplayWidth = kScreenWidth;
    int DisplayHeight = kScreenHeight;
    bool FullScreen = false;
    double ScaleX = 1.0;   // display / design, only for a full screen wider than 800
    double ScaleY = 1.0;

    // Where the reel surface is shown, in design space (left, top, width, shown height).
    QRect ReelWindowRect() const { return reelRect_; }
    int ReelWindowTop() const { return reelRect_.top(); }
    int ReelWindowLeft() const { return reelRect_.left(); }
    int LedMeterHeight() const { return ledMeterHeight_; }

    // --- composition -------------------------------------------------------------
    void InitScreen(bool present);
    void PrepScreen();
    void SetReelContents();
    void DrawReelContents();
    void DrawReelContentsSelective(int symbol);
    void DrawReelSeparators();
    void InitFlip();
    void InitAlphaScreen(bool present);
    void UpdateFeatureLabel(const std::string& text, bool visible);
    // The multiplier label (" x 3 "): shown with its caption; while free games run its
    // left edge follows the reel window's.
    void SetMultiplierLabel(const std::string& caption);
    void HideMultiplierLabel() { Panels.LabelMultiplier.Visible = false; }
    void DXDraw1RestoreSurface();
    void InitDirectX();
    void DrawPayLine(int first, int last, int skip);

    // The meter panel redraw (present, win value), wired by its owner.
    std::function<void(bool, double)> DrawMeterPanelHook;

    // The backdrop item for the current mode.
    const ImageItem* Backdrop() const;
    // Symbol item by index (SymbolId); null when out of range.
    const ImageItem* Symbol(int id) const { return Lists.DXReel1.At(id); }

    // --- showing -------------------------------------------------------------------
    // Draws what the window shows into `target` (design space scaled to it): the
    // screen surface, the reel surface at its place when shown, and the overlays.
    void Compose(QPainter& painter, const QRectF& target) const;
    QImage ComposeImage() const;   // 800 x 600

private:
    std::unique_ptr<DrawSurface> dxDraw_;
    std::unique_ptr<DrawSurface> dxDraw1_;
    QRect reelRect_{0, 0, kScreenWidth, kScreenHeight};
    // Where the reel window sits once play has started (labels hang off it).
    QRect playRect_{52, 123, kReels * kReelPitch - 5, kRows * kCellHeight};
    int ledMeterHeight_ = 33;
};

}  // namespace tresmont
