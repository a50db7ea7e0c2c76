/*
 * Owns the two drawing surfaces and places and fills the reel window. PrepScreen derives the reel
 * surface size and its design-space rectangle from MachineState and the play, gamble and
 * linked-jackpot flags. InitScreen runs it and then redraws the reel surface from scratch;
 * SetReelContents turns stop indices into the visible window before the symbols are drawn. Compose
 * paints the screen surface, the reel surface and the overlay panels, in that order, scaled to a
 * target.
 */
#include "presentation/game_screen.h"

#include <algorithm>
#include <array>

namespace tresmont {

QRgb PaylineColour(int line) {
    static constexpr std::array<QRgb, 26> kColours = {
        0xFFFF00,
        0x6666FF, 0xCC6699, 0x996699, 0xCC6699, 0xCC6666, 0x669999, 0x3399CC, 0x999999, 0x9966CC,
        0x666666, 0xCC9966, 0x6699CC, 0xCC9966, 0x663399, 0x999966, 0xCC9966, 0x669999, 0x6666FF,
        0xCC6666, 0x999966, 0x669999, 0x0099CC, 0xCC6699, 0xCC6699, 0x66CCCC,
    };
    if (line >= 1 && line <= 25) return kColours[static_cast<size_t>(line)] | 0xFF000000u;
    return 0xFFFFFF00u;
}

GameScreen::GameScreen(MachineState& state, TImageLocations& cells, ImageLists& lists)
    : State(state),
      Cells(cells),
      Lists(lists),
      dxDraw_(std::make_unique<DrawSurface>("DXDraw", kScreenWidth, kScreenHeight)),
      dxDraw1_(std::make_unique<DrawSurface>("DXDraw1", kReels * kReelPitch - 5, kRows * kCellHeight)) {
    dxDraw1_->OnRestore = [this] { DXDraw1RestoreSurface(); };
}

void GameScreen::ReplaceSurfaces(std::unique_ptr<DrawSurface> screen,
                                 std::unique_ptr<DrawSurface> reels) {
    if (screen) dxDraw_ = std::move(screen);
    if (reels) {
        dxDraw1_ = std::move(reels);
        // A new surface carries no restore hook, so it is wired again here.
        dxDraw1_->OnRestore = [this] { DXDraw1RestoreSurface(); };
    }
}

const ImageItem* GameScreen::Backdrop() const {
    // The vault backdrop takes precedence over the cash-diamond one, which takes precedence over
    // the normal one.
    if (State.VaultBackground) return Lists.DXMenu.Find("Gamebg-feature");
    if (State.DiamondActive) return Lists.DXMenu.Find("Gamebg-cashdiamond");
    return Lists.DXMenu.Find("GameBG");
}

void GameScreen::PrepScreen() {
    if (DisplayWidth != kScreenWidth && FullScreen) {
        ScaleX = DisplayWidth / static_cast<double>(kScreenWidth);
        ScaleY = DisplayHeight / static_cast<double>(kScreenHeight);
        if (ScaleX == 0) ScaleX = 1.0;
        if (ScaleY == 0) ScaleY = 1.0;
    }
    // The whole composition is scaled to the window, so the reel window keeps its
    // design-space place on every display; only the linked-jackpot panel squeezes it.
    const int width = State.ReelCount * kReelPitch - 5;
    const int height = State.RowCount * kCellHeight;
    // The gamble owns the reel surface, laid 800 x 600 over the whole window, until it
    // closes; only then does the surface go back to the reel window.
    if (!GambleScreenShowing) dxDraw1_->SetSize(width, height);
    ledMeterHeight_ = 33;
    // The linked jackpots' panel (or their board) takes 14 rows off the reel window.
    const bool linked = State.LinkedBoardActive || Panels.PanelBB.Visible;
    // 370 is used only when linked jackpots are played, their board or panel is up and play has
    // started.
    const int shown = (State.PlayLinkedJackpots && linked && PlayStarted) ? 370 : height;
    const int left = (kScreenWidth - width) / 2;
    // Bottom-aligned above the button bar with 8 spare rows: with 3 rows, 600 - 384 - 85 - 8 =
    // 123, and with 5 reels left is (800 - 695) / 2 = 52, the default playRect_.
    const int top = dxDraw_->Height() - shown - kButtonBarHeight - 8;
    playRect_ = QRect(left, top, width, shown);
    reelRect_ = PlayStarted && !GambleScreenShowing ? playRect_ : QRect(0, 0, kScreenWidth, kScreenHeight);
    Panels.LabelFree.Rect.moveTop(playRect_.top() - kFeatureLabelHeight - 5);
}

void GameScreen::InitScreen(bool present) {
    PrepScreen();
    // Clamped at 0, so a tall panel or a large lift never pushes it above the window.
    Panels.PanelBB.Rect.moveTop(std::max(0, reelRect_.top() - Panels.PanelBB.Rect.height() - 3 - Panels.PanelBBLift));
    DrawSurface& reels = *dxDraw1_;
    reels.Fill(0xFF000000u);
    // The backdrop under the reel window, so that the gaps between the reels show it
    // exactly as it lies on the screen surface.
    reels.Draw(Backdrop(), 0, -reelRect_.left(), -reelRect_.top());
    DrawReelSeparators();
    // Covered by the symbols; only their crossings of the gaps stay as coloured marks.
    DrawPayLine(1, State.RowCount >= 4 ? 30 : 20, 0);
    // The window must be refilled from the stop indices before DrawReelContents reads it.
    SetReelContents();
    reels.BeginScene();
    DrawReelContents();
    reels.EndScene();
    if (present) reels.Present();
}

void GameScreen::SetReelContents() {
    const int reelCount = std::min(State.ReelCount, kReels);
    for (int reel = 1; reel <= reelCount; ++reel) {
        // Normalises any stop index, negative ones included, into 0..kStops-1.
        int s = State.Reels[static_cast<size_t>(reel)].StopIndex % kStops;
        if (s < 0) s += kStops;
        for (int row = 0; row < kRows; ++row) {
            // Strips are indexed from 1: row 0 shows stop s + 1, and a value past kStops wraps to
            // 1, so rows below the last stop continue at the strip's start.
            int v = s + row + 1;
            if (v > kStops) v -= kStops;
            // The window is row-major with kReels cells per row; reels beyond ReelCount keep what
            // they held.
            State.Window[static_cast<size_t>(row * kReels + reel - 1)] =
                State.Strips[static_cast<size_t>(reel)][v];
        }
    }
    for (int i = 0; i < kCells; ++i) Cells.CellSymbol[static_cast<size_t>(i)] = State.Window[static_cast<size_t>(i)];
}

void GameScreen::DrawReelContents() {
    DrawSurface& reels = *dxDraw1_;
    const int pattern = State.SymbolPattern;
    for (int i = 0; i < kCells; ++i) {
        const auto c = static_cast<size_t>(i);
        reels.Draw(Symbol(State.Window[c]), pattern, Cells.CellX[c], Cells.CellTop[c]);
    }
}

void GameScreen::DrawReelContentsSelective(int symbol) {
    DrawSurface& reels = *dxDraw1_;
    const int pattern = State.SymbolPattern;
    for (int i = 0; i < kCells; ++i) {
        const auto c = static_cast<size_t>(i);
        // Draws only the matching cells, over what is already on the surface.
        if (State.Window[c] == symbol) reels.Draw(Symbol(symbol), pattern, Cells.CellX[c], Cells.CellTop[c]);
    }
}

void GameScreen::DrawReelSeparators() {
    const ImageItem* rs = Lists.DXReel1.Find("RS");
    // ReelCount - 1 separators, the first at x 136, in the 5-pixel gap after the 135-pixel first
    // reel.
    for (int gap = 0; gap < State.ReelCount - 1; ++gap) dxDraw1_->Draw(rs, 0, 136 + gap * kReelPitch, 0);
}

void GameScreen::InitFlip() { dxDraw1_->Present(); }

void GameScreen::InitAlphaScreen(bool present) {
    DrawSurface& reels = *dxDraw1_;
    reels.Fill(0xFF000000u);
    for (int i = 0; i < kCells; ++i) {
        const auto c = static_cast<size_t>(i);
        // Pattern 0 at alpha 145 over black, whatever SymbolPattern is.
        reels.DrawAlpha(Symbol(State.Window[c]), 0,
                        QRect(Cells.CellX[c], Cells.CellTop[c], kCellWidth, kCellHeight), 145);
    }
    if (present) reels.Present();
}

void GameScreen::UpdateFeatureLabel(const std::string& text, bool visible) {
    OverlayPanel& label = Panels.LabelFree;
    label.Text = text;
    // Uses the label's own height, whereas PrepScreen uses kFeatureLabelHeight.
    label.Rect.moveTop(playRect_.top() - label.Rect.height() - 5);
    label.Visible = visible;
}

void GameScreen::SetMultiplierLabel(const std::string& caption) {
    OverlayPanel& label = Panels.LabelMultiplier;
    label.Text = caption;
    // Outside free games the left edge is fixed at 592.
    label.Rect.moveLeft(State.FreeGamesActive ? playRect_.left() : 592);
    label.Visible = true;
}

void GameScreen::CoverWindowWithReelSurface(bool on) {
    GambleScreenShowing = on;
    if (on) {
        // Turning off does not resize here: PrepScreen below restores the reel window size once
        // GambleScreenShowing is false. ReelSurfaceVisible keeps its value.
        dxDraw1_->SetSize(kScreenWidth, kScreenHeight);
        ReelSurfaceVisible = true;
    }
    PrepScreen();
}

void GameScreen::DXDraw1RestoreSurface() {
    // The meters are redrawn first; the reel surface is then re-placed and, unless the gamble owns
    // it, recomposed and presented.
    if (DrawMeterPanelHook) DrawMeterPanelHook(true, State.Win);
    PrepScreen();
    if (!GambleScreenShowing) InitScreen(true);
}

void GameScreen::InitDirectX() {
    // Cuts these strips into patterns of 135 pixels, one cell width each.
    if (ImageItem* scatter = Lists.DXReel1.Find("Scatter")) scatter->SetPatternWidth(135);
    if (ImageItem* wild = Lists.DXReel1.Find("Wildcard")) wild->SetPatternWidth(135);
    if (ImageItem* wheel = Lists.DXMenu.Find("RTWheelNew")) wheel->SetPatternWidth(295);
}

void GameScreen::DrawPayLine(int first, int last, int skip) {
    DrawSurface& reels = *dxDraw1_;
    if (!reels.CanDraw()) return;
    // Line numbers are clamped to 1..kAllLines whatever range is asked for.
    for (int line = std::max(first, 1); line <= std::min(last, kAllLines); ++line) {
        if (line == skip) continue;
        const Payline& pl = State.Paylines[static_cast<size_t>(line)];
        const QRgb colour = PaylineColour(line);
        reels.SetPen(3, colour);
        reels.SetBrush(colour);
        int y = 0;
        for (int reel = 1; reel <= State.ReelCount && reel <= kMaxReels; ++reel) {
            // Reel 1 is at 70, each later reel at 140 * (reel - 1) + 74, so reel 3 is at 354.
            const int x = reel == 1 ? 70 : kReelPitch * (reel - 1) + 74;
            const int cell = pl.Cells[static_cast<size_t>(reel - 1)];
            // Cells 1 to 20 run five to a row; each row's y is 130 below the one before, starting
            // at 64. The fourth row counts only with 4 or more rows, and an unmatched cell keeps
            // the previous y, starting from 0.
            if (cell >= 1 && cell <= 5) y = 64;
            else if (cell >= 6 && cell <= 10) y = 194;
            else if (cell >= 11 && cell <= 15) y = 324;
            else if (cell >= 16 && cell <= 20 && State.RowCount >= 4) y = 454;
            // The first reel starts the path; each later reel adds a segment to its point.
            if (reel == 1) reels.MoveTo(x, y);
            else reels.LineTo(x, y);
        }
    }
}

void GameScreen::Compose(QPainter& painter, const QRectF& target) const {
    painter.save();
    painter.translate(target.topLeft());
    const double sx = target.width() / kScreenWidth;
    const double sy = target.height() / kScreenHeight;
    painter.scale(sx, sy);
    const bool scaled = sx != 1.0 || sy != 1.0;
    // Smooth filtering only when the composition is scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.drawImage(QRectF(0, 0, kScreenWidth, kScreenHeight), dxDraw_->Image());
    if (ReelSurfaceVisible) {
        const QImage& reels = dxDraw1_->Image();
        // At 1:1 and matching size the reel image is copied unscaled; otherwise it is stretched
        // into the reel rectangle.
        if (!scaled && reelRect_.size() == reels.size())
            painter.drawImage(reelRect_.topLeft(), reels);
        else
            painter.drawImage(QRectF(reelRect_), reels);
    }
    // Overlays go last so that they cover both surfaces.
    Panels.Draw(painter);
    painter.restore();
}

QImage GameScreen::ComposeImage() const {
    QImage out(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    Compose(p, QRectF(0, 0, kScreenWidth, kScreenHeight));
    p.end();
    return out;
}

}  // namespace tresmont
