/*
 * Animates a settled win on the reel surface, one timer tick at a time. Each tick advances
 * FlashCounter, and when it wraps to 0 the shown line moves to the next won line. DrawFlashFrame
 * then steps the frame counters and redraws every cell, and the tick presents the surface. The
 * timer is created stopped. After ResetForSpin, the first tick of a normal game picks a line at
 * once (15 becomes 16, which wraps to 0); in free games this takes five ticks.
 */
#include "presentation/win_flash.h"

namespace tresmont {

WinFlasher::WinFlasher(MachineState& state, GameScreen& screen, Host* host)
    : s_(state), screen_(screen) {
    if (host) {
        timer_ = host->CreateTimer("FlashTimer", kIntervalMs, [this] { FlashTimerTimer(); });
        timer_->Stop();
    }
}

void WinFlasher::StartFlashing() {
    if (timer_) timer_->Start();
}

void WinFlasher::StopFlashing() {
    if (timer_) timer_->Stop();
}

void WinFlasher::ResetForSpin() {
    StopFlashing();
    FlashCounter = 15;
}

void WinFlasher::FlashTimerTimer() {
    const int cycle = s_.FreeGamesActive ? 20 : 16;
    if (++FlashCounter >= cycle) FlashCounter = 0;
    if (FlashCounter == 0) {
        const int maxLine = s_.FreeGamesActive ? kAllLines : kLines;
        bool any = false;
        // The loop stops at the first won line. The search below needs at least one won line,
        // because its do-while only ends on one.
        for (int l = 1; l <= maxLine && !any; ++l) any = s_.Paylines[static_cast<size_t>(l)].Won;
        if (any) {
            int l = ShownLine;
            do {
                l = (l >= maxLine || l < 0) ? 1 : l + 1;
            } while (!s_.Paylines[static_cast<size_t>(l)].Won);
            ShownLine = l;
        }
    }
    DrawFlashFrame();
    screen_.DXDraw1().Present();
}

bool WinFlasher::CellInShownWin(int cell) const {
    if (ShownLine < 1 || ShownLine > kAllLines) return false;
    const Payline& line = s_.Paylines[static_cast<size_t>(ShownLine)];
    // Only the first WinCount reels of the line count, capped by the reel count and kMaxReels.
    // Payline cells start at 1, hence cell + 1.
    const int count = std::min(line.WinCount, std::min(s_.ReelCount, kMaxReels));
    for (int k = 0; k < count; ++k)
        if (line.Cells[static_cast<size_t>(k)] == cell + 1) return true;
    return false;
}

void WinFlasher::DrawFlashFrame() {
    const ImageList& reel = screen_.Lists.DXReel1;
    const ImageItem* flasher = reel.Find("Flasher");
    const ImageItem* wild = reel.Find("WildCard");
    const ImageItem* diamond = reel.Find("WildcardDiamond");
    const ImageItem* scatter = reel.Find("Scatter");
    // A missing image counts as one pattern, so the wrap tests below reset its counter on every
    // tick.
    const int wildPatterns = wild ? wild->PatternCount() : 1;
    const int diamondPatterns = diamond ? diamond->PatternCount() : 1;
    const int scatterPatterns = scatter ? scatter->PatternCount() : 1;

    // Wrapping from 999, which is odd, to 2, which is even, keeps the odd/even alternation used
    // below.
    TickCounter = TickCounter >= 999 ? 2 : TickCounter + 1;
    WildFrame = WildFrame >= wildPatterns - 1 ? 1 : WildFrame + 1;
    DiamondFrame = DiamondFrame >= diamondPatterns - 1 ? 0 : DiamondFrame + 1;
    // The counter runs 11 steps past the last pattern: with 5 patterns it counts 1..15 before
    // returning to 1.
    ScatterFrame = ScatterFrame >= scatterPatterns - 1 + 11 ? 1 : ScatterFrame + 1;
    if (TickCounter % 4 == 0) FlashPhase ^= 1;

    DrawSurface& surface = screen_.DXDraw1();
    // The counters have already advanced, so the animation timing continues even when the surface
    // cannot draw.
    if (!surface.CanDraw()) return;
    const int pattern = s_.SymbolPattern;
    const bool odd = (TickCounter % 2) != 0;
    const Payline* line =
        ShownLine >= 1 && ShownLine <= kAllLines ? &s_.Paylines[static_cast<size_t>(ShownLine)] : nullptr;

    for (int i = 0; i < kCells; ++i) {
        const auto c = static_cast<size_t>(i);
        const SymbolId shown = screen_.Cells.CellSymbol[c];
        const int x = screen_.Cells.CellX[c];
        const int y = screen_.Cells.CellTop[c];
        if (line && CellInShownWin(i)) {
            // On even ticks, and for scatter cells, nothing is drawn here, so the cell keeps what
            // the previous tick left.
            if (odd && shown != sym::Scatter) {
                const ImageItem* item = FlashPhase == 0 ? flasher : screen_.Symbol(line->WinSymbol);
                surface.Draw(item, pattern, x, y);
            }
            if (shown == s_.WildSymbol) surface.Draw(wild, WildFrame, x, y);
            if (shown == sym::WildcardDiamond) surface.Draw(diamond, DiamondFrame, x, y);
        } else {
            surface.Draw(screen_.Symbol(shown), pattern, x, y);
        }
    }
    // The scatter animation needs the win flag and at least ReelCount - 3 scatters, which is 2 on
    // a 5-reel machine.
    if (s_.ScatterWinFlag && s_.ScatterCount >= s_.ReelCount - 3) {
        for (int i = 0; i < kCells; ++i) {
            const auto c = static_cast<size_t>(i);
            if (screen_.Cells.CellSymbol[c] == sym::Scatter)
                surface.Draw(scatter, ScatterFrame, screen_.Cells.CellX[c], screen_.Cells.CellTop[c]);
        }
    }
}

}  // namespace tresmont
