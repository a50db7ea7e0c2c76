/*
 * Adapts the feature screens' requests onto the GameScreen, DrawingHelpers, MeterPanel and
 * MeterPanelSources it holds by reference, so it must not outlive them. Most calls only change
 * overlay visibility or store values that take effect at the next redraw. The drawing calls
 * compose on the reel surface DXDraw1 and present it when asked. Window-level actions go through
 * the On... callbacks, which do nothing while unset.
 */
#include "presentation/feature_view.h"

namespace tresmont {

FeatureView::FeatureView(GameScreen& screen, DrawingHelpers& helpers, MeterPanel& panel, MeterPanelSources& sources)
    : screen_(screen), helpers_(helpers), panel_(panel), sources_(sources) {}

void FeatureView::CentreFeatureLabel() {
    // Centres horizontally only; PrepScreen and UpdateFeatureLabel set its top. A label 200 wide
    // gets left (800 - 200) / 2 = 300.
    QRect& r = screen_.Panels.LabelFree.Rect;
    r.moveLeft((kScreenWidth - r.width()) / 2);
}

void FeatureView::SetFeatureLabel(const std::string& text) { screen_.UpdateFeatureLabel(text, true); }

void FeatureView::HideFeatureLabel() { screen_.Panels.LabelFree.Visible = false; }

void FeatureView::ShowMultiplierLabel(const std::string& caption) {
    screen_.SetMultiplierLabel(caption);
    // Above the reel window's left corner, in the strip between the meters and the
    // reels, where it covers nothing of the backdrop's captions.
    QRect& r = screen_.Panels.LabelMultiplier.Rect;
    // Reads the reel window from the last PrepScreen, so the top is right only while placement is
    // current; SetMultiplierLabel above has already set the left edge.
    r.moveTop(screen_.ReelWindowTop() - r.height() - 5);
}

void FeatureView::HideMultiplierLabel() { screen_.HideMultiplierLabel(); }

// PanelBB's visibility also feeds PrepScreen's linked-jackpot check, so hiding it can give back
// the full reel window height at the next placement.
void FeatureView::HideJackpotPanel() { screen_.Panels.PanelBB.Visible = false; }

bool FeatureView::JackpotPanelShowing() const { return screen_.Panels.PanelBB.Visible; }

void FeatureView::FlashTaskbar() {
    if (OnFlashTaskbar) OnFlashTaskbar();
}

void FeatureView::RefreshCaption() {
    if (OnRefreshCaption) OnRefreshCaption();
}

void FeatureView::RedrawGameScreen() { screen_.InitScreen(true); }

// Stored only; nothing is redrawn until DrawMeterPanel.
void FeatureView::SetMeterLayout(int baseFontSize, int betX, int winX, int creditsX) {
    panel_.BaseFontSize = baseFontSize;
    panel_.BetX = betX;
    panel_.WinX = winX;
    panel_.CreditsX = creditsX;
}

void FeatureView::SetMeterJackpot(bool show, double jackpot) {
    sources_.ShowJackpot = show;
    sources_.Jackpot = jackpot;
}

void FeatureView::DrawMeterPanel(double win) { panel_.DrawMeterPanel(true, win); }

void FeatureView::PrepScreen() { screen_.PrepScreen(); }

void FeatureView::InitScreen(bool present) { screen_.InitScreen(present); }

void FeatureView::PresentReels() { screen_.DXDraw1().Present(); }

void FeatureView::ShowFeatureBanner(std::string_view item, int alpha) {
    DrawSurface& screen = screen_.DXDraw();
    DrawSurface& reels = screen_.DXDraw1();
    // Recomposes the reel surface without presenting it, so both surfaces can be darkened by the
    // same alpha and the banner sits over one dimmed picture.
    screen_.InitScreen(false);
    screen.FillRectAlpha(QRect(0, 0, screen.Width(), screen.Height()), 0xFF000000u, alpha);
    reels.FillRectAlpha(QRect(0, 0, reels.Width(), reels.Height()), 0xFF000000u, alpha);
    helpers_.ShowReelBanner(item, 0, true, true);
    screen.Present();
    reels.Present();
}

void FeatureView::DarkenReels(int alpha, bool present) {
    DrawSurface& reels = screen_.DXDraw1();
    reels.FillRectAlpha(QRect(0, 0, reels.Width(), reels.Height()), 0xFF000000u, alpha);
    if (present) reels.Present();
}

void FeatureView::RedrawSymbolOnly(int symbol) {
    screen_.DrawReelContentsSelective(symbol);
    screen_.DXDraw1().Present();
}

void FeatureView::DrawReelItem(std::string_view item, int pattern, int x, int y, bool present) {
    DrawSurface& reels = screen_.DXDraw1();
    reels.Draw(screen_.Lists.DXReel1.Find(item), pattern, x, y);
    if (present) reels.Present();
}

int FeatureView::PatternCount(std::string_view item) const {
    const ImageItem* found = screen_.Lists.DXReel1.Find(item);
    // A missing item counts as zero patterns rather than as an error.
    return found ? found->PatternCount() : 0;
}

// Only sets visibility: GameScreen::Compose draws the panels after both surfaces, so a visible
// label is already on top.
void FeatureView::BringLabelsToFront() {
    screen_.Panels.LabelMultiplier.Visible = true;
    screen_.Panels.LabelFree.Visible = true;
}

void FeatureView::ShowFeatureLabel() { screen_.Panels.LabelFree.Visible = true; }

void FeatureView::EnableScreenMouse() {
    if (OnEnableScreenMouse) OnEnableScreenMouse();
}

}  // namespace tresmont
