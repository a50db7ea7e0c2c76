#include "presentation/meter_panel.h"

#include <cmath>

#include "engine/number_format.h"
#include "presentation/button_bar.h"

namespace tresmont {

MeterPanel::MeterPanel(GameScreen& screen, MachineState& state, MeterPanelSources& sources,
                       DrawingHelpers& helpers)
    : screen_(screen), s_(state), src_(sources), helpers_(helpers) {}

void MeterPanel::DrawMeterPanel(bool present, double winValue) {
    try {
        Draw(present, winValue);
    } catch (...) {
        // A failed redraw leaves the previous picture; the game goes on.
    }
}

// The BET button of the bet being played wears a lit gold rim, so a player sees at a glance
// what every spin costs (a bet set elsewhere, off the buttons' ladder, marks none).
void MeterPanel::MarkActiveBet(DrawSurface& screen) const {
    const int button = bar::BetButtonOf(s_.BetPerLine);
    if (button == 0) return;
    const bar::Area a = bar::kButtons[static_cast<size_t>(button)];
    const QRect r(a.x1, a.y1, a.x2 - a.x1 + 1, a.y2 - a.y1 + 1);
    screen.ClearBrush();
    screen.SetPen(3, kActiveBetRim);
    screen.RoundRect(r.adjusted(-3, -3, 3, 3), 10, 10);
    screen.SetPen(1, kActiveBetHighlight);
    screen.RoundRect(r.adjusted(-1, -1, 1, 1), 8, 8);
}

void MeterPanel::Draw(bool present, double winValue) {
    s_.Win = std::fabs(s_.Win);
    DrawSurface& screen = screen_.DXDraw();
    if (!screen.CanDraw()) return;
    const ImageList& menu = screen_.Lists.DXMenu;
    const ImageList& reel = screen_.Lists.DXReel1;
    screen.BeginScene();

    if (s_.VaultBackground) {
        screen.Draw(menu, "Gamebg-feature", 0, 0, 0);
    } else if (s_.DiamondActive) {
        screen.Draw(menu, "Gamebg-cashdiamond", 0, 0, 0);
    } else {
        screen.Draw(menu, "Gamebg", 0, 0, 0);
        helpers_.DrawPlainText(FormatNumber("%-.0m", src_.ShownBalance), "Arial", false, true, 0xFF000000u,
                               27, 45, BaseFontSize - 5);
    }

    screen.Draw(menu, "Buttons", s_.AutoplayOn ? 5 : 0, 0, 510);
    MarkActiveBet(screen);
    // Bar button 18 (main menu) runs off the screen's right edge; its visible part is a tab.
    screen.Draw(menu, "MenuTab", 0, bar::kMenuTabX, bar::kMenuTabY);

    const int meterSize = BaseFontSize - 3;
    const double totalBet = static_cast<double>(s_.LinesPlayed) * s_.BetPerLine;
    if (src_.ShowWinsInDollars == 0) {
        helpers_.DrawPlainText(std::to_string(s_.LinesPlayed * s_.BetPerLine), "Arial", false, true,
                               0xFFFFFFFFu, 57, BetX, meterSize);
        helpers_.DrawPlainText(FormatNumber("%-.0n", winValue), "Arial", false, true, 0xFFFFFFFFu, 57, WinX,
                               meterSize);
        helpers_.DrawPlainText(FormatNumber("%-.0n", std::fabs(s_.Credits)), "Arial", false, true,
                               0xFFFFFFFFu, 57, CreditsX, meterSize);
    } else {
        helpers_.DrawPlainText(FormatNumber("%-.2m", CreditsToMoney(totalBet, s_.CreditValue)), "Arial",
                               false, true, 0xFFFFFFFFu, 57, BetX, meterSize);
        helpers_.DrawPlainText(FormatNumber("%-.2m", CreditsToMoney(winValue, s_.CreditValue)), "Arial",
                               false, true, 0xFFFFFFFFu, 57, WinX, meterSize);
        helpers_.DrawPlainText(FormatNumber("%-.2m", std::fabs(CreditsToMoney(s_.Credits, s_.CreditValue))),
                               "Arial", false, true, 0xFFFFFFFFu, 57, CreditsX, meterSize);
    }

    if (s_.FreeGamesActive && src_.ShowJackpot) {
        const double jackpot = std::fabs(src_.Jackpot);
        helpers_.DrawOutlinedText(FormatNumber("%-.2m", jackpot), "Arial", screen, false, true, 0xFFFFFFFFu,
                                  0xFF000000u, 59, 655, src_.Jackpot >= 100000000 ? 11 : 12);
    }

    const ImageItem* marker = reel.Find("ImageHS");
    if (src_.HighScorePending == 1) screen.Draw(marker, 0, 250, 14);

    // Without a best win there is nothing to measure against, so no gauge.
    if (src_.HighScorePending == 0 && s_.FreeGamesActive && s_.BestWin > 0) {
        const double p = std::trunc(s_.Win / s_.BestWin * 100.0);
        if (p < 100) {
            const int f = static_cast<int>(p) / 3;
            const ImageItem* gauge = reel.Find("ImageHSG");
            screen.Draw(gauge, 0, 250, 14);
            if (f > 0) screen.Draw(marker, 0, 250, 14);
            // Grey rows cover the marker from the top, leaving f rows of it showing.
            const int n = gauge ? gauge->PatternCount() : 0;
            for (int i = n - 1; i >= f; --i) screen.Draw(gauge, n - i, 250, 13 + n - i);
        }
    }

    screen.EndScene();
    if (present) screen.Present();
}

}  // namespace tresmont
