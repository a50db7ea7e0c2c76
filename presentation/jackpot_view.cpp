/*
 * Adapts the jackpot round's JackpotScreen calls to GameScreen. Each drawing method targets the
 * main surface DXDraw, and items are looked up by name in the DXMenu or DXReel1 list.
 */
#include "presentation/jackpot_view.h"

namespace tresmont {

void JackpotView::DarkenScreen(int alpha) {
    DrawSurface& s = screen_.DXDraw();
    s.FillRectAlpha(QRect(0, 0, s.Width(), s.Height()), 0xFF000000u, alpha);
}

void JackpotView::DrawMenuItem(std::string_view item, int pattern, int x, int y) {
    screen_.DXDraw().Draw(screen_.Lists.DXMenu.Find(item), pattern, x, y);
}

void JackpotView::DrawReelListItem(std::string_view item, int pattern, int x, int y) {
    screen_.DXDraw().Draw(screen_.Lists.DXReel1.Find(item), pattern, x, y);
}

void JackpotView::DrawOutlinedText(const std::string& text, int size, uint32_t outline, uint32_t colour, int x,
                                   int y) {
    // The helper takes y before x, so the arguments are deliberately given in the opposite order
    // to this method's own.
    helpers_.DrawOutlinedText(text, "Arial", screen_.DXDraw(), false, true, outline, colour, y, x, size);
}

void JackpotView::DropInPanel(std::string_view item) { helpers_.DropInPanel(item, true, false, false); }

}  // namespace tresmont
