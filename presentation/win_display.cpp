/*
 * Draws explanatory overlays on the game screen: payline diagrams over a dimmed reel window, one
 * line highlighted from a click on its number button, spin tips, and the multiplier caption. The
 * two line displays are refused while free games run or a game is in progress. Before drawing on
 * the reel surface, they stop the game cycle's timers through the optional DisplayControl
 * callbacks.
 */
#include "presentation/win_display.h"

namespace tresmont {

namespace {
constexpr QRgb kHighlightRed = 0xFFFF0000u;
constexpr int kDimmedCellAlpha = 205;
}  // namespace

WinDisplay::WinDisplay(MachineState& state, GameScreen& screen, DrawingHelpers& helpers,
                       DisplayControl control)
    : Control(std::move(control)), s_(state), screen_(screen), helpers_(helpers) {}

bool WinDisplay::DrawAlphaPayLines(int first, int last) {
    // Returns before any callback runs, so a refused request leaves the timers and music
    // untouched.
    if (s_.FreeGamesActive || s_.GameInProgress) return false;
    if (Control.StopFlashTimer) Control.StopFlashTimer();
    if (Control.StopMusic) Control.StopMusic();
    screen_.InitAlphaScreen(false);
    screen_.DrawPayLine(first, last, 0);
    screen_.DXDraw1().Present();
    return true;
}

int WinDisplay::PaylineButtonAt(int x, int y) {
    for (const PaylineButton& b : kPaylineButtons)
        if (x > b.Left && x < b.Left + kPaylineButtonWidth && y > b.Top && y < b.Top + kPaylineButtonHeight)
            return b.Line;
    return 0;
}

int WinDisplay::HighlightPayline(int x, int y) {
    if (s_.FreeGamesActive || s_.GameInProgress) return 0;
    const int line = PaylineButtonAt(x, y);
    if (line != 0) HighlightLine(line);
    return line;
}

void WinDisplay::HighlightLine(int line) {
    // Out-of-range numbers return before the sound, the timer stop or any drawing.
    if (line < 1 || line > kAllLines) return;
    if (s_.PlaySounds != 0 && Control.PlayWave) Control.PlayWave("Spinstart");
    Control.StopTimers();
    screen_.InitScreen(false);

    const Payline& pl = s_.Paylines[static_cast<size_t>(line)];
    // onLine is indexed from 0 while payline entries start at 1, so entry 1 marks index 0. Entries
    // outside 1..kCells are skipped.
    std::array<bool, kCells> onLine{};
    for (int reel = 0; reel < kReels; ++reel) {
        const int cell = pl.Cells[static_cast<size_t>(reel)];
        if (cell >= 1 && cell <= kCells) onLine[static_cast<size_t>(cell - 1)] = true;
    }
    DrawSurface& reels = screen_.DXDraw1();
    const TImageLocations& cells = screen_.Cells;
    auto cellRect = [&](size_t c) { return QRect(cells.CellX[c], cells.CellTop[c], kCellWidth, kCellHeight); };
    // Darken first, outline after: the rows touch, so an outline drawn before its
    // neighbour was darkened would lose its outer pixel row.
    for (size_t c = 0; c < static_cast<size_t>(kCells); ++c)
        if (!onLine[c]) reels.FillRectAlpha(cellRect(c), 0xFF000000u, kDimmedCellAlpha);
    // The 3-pixel pen is centred on the rectangle's path; pulling the path one pixel in
    // keeps the outline inside the cell instead of spilling into the gaps.
    reels.SetPen(3, kHighlightRed);
    // With no brush the rectangles are outlines only, so the highlighted symbols stay visible.
    reels.ClearBrush();
    for (size_t c = 0; c < static_cast<size_t>(kCells); ++c)
        if (onLine[c]) reels.Rectangle(cellRect(c).adjusted(1, 1, -2, -2));
    reels.Present();
}

bool WinDisplay::ShowSpinTip(int tip, int y) {
    // tip starts at 1, so tip 1 reads index 0. Any number outside 1..size returns false without
    // drawing.
    if (tip < 1 || tip > static_cast<int>(kSpinTips.size())) return false;
    const SpinTipText& t = kSpinTips[static_cast<size_t>(tip - 1)];
    helpers_.DrawOutlinedText(t.Text, "Arial", screen_.DXDraw(), false, false, 0xFF000000u, 0xFFFFFFFFu, y,
                              t.X, 12);
    return true;
}

// Only a width exactly equal to kScreenWidth gives 95; every other width gives 90.
int WinDisplay::SpinTipY() const { return screen_.DisplayWidth == kScreenWidth ? 95 : 90; }

std::string WinDisplay::MultiplierCaption(int multiplier) {
    // There is no range check, so -1 is formatted as " x -1 ".
    return " x " + std::to_string(multiplier) + " ";
}

// The multiplier is read when this is called, so call it after WinMultiplier changes.
void WinDisplay::ShowMultiplierLabel() { screen_.SetMultiplierLabel(MultiplierCaption(s_.WinMultiplier)); }

}  // namespace tresmont
