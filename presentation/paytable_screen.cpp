/*
 * Shows the paytable and help pictures in place of the game screen and later hands the window
 * back. Both openings follow one order: refuse while busy, copy the reel picture into the screen
 * surface, slide the picture in while events run, then hide labels, stop timers and present. The
 * paytable closes on any click through HandleClick; help closes only in its close area, and with a
 * host Help1Click loops until then. HandBack returns either to the main menu or to a freshly drawn
 * game screen.
 */
#include "presentation/paytable_screen.h"

#include <cmath>

#include "engine/number_format.h"

namespace tresmont {

namespace {
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kPayYellow = 0xFFFFFF00u;
}  // namespace

PaytableScreen::PaytableScreen(MachineState& state, GameScreen& screen, DrawingHelpers& helpers,
                               Host* host, DisplayControl control)
    : Control(std::move(control)), s_(state), screen_(screen), helpers_(helpers), host_(host) {}

void PaytableScreen::PumpEvents() {
    if (host_) host_->Pump();
}

void PaytableScreen::BankPendingWin() {
    // Once the paytable has been up the win can no longer be gambled. It is booked the
    // way the next paid game would book it, so the player keeps it.
    if (s_.Win != 0) {
        // Credits and both net totals rise by the same amount; Win is zeroed afterwards, so a
        // second call books nothing.
        s_.Credits += s_.Win;
        s_.SessionNet += s_.Win;
        s_.LifetimeNet += s_.Win;
    }
    s_.Win = 0;
    s_.DisplayedWin = 0;
}

// --- paytable ---------------------------------------------------------------------------

std::string PaytableScreen::PayText(SymbolId symbol, int count) const {
    // An out-of-range symbol or count gives an empty text, which NewDrawPayImages skips.
    if (symbol < 0 || symbol >= static_cast<SymbolId>(s_.Paytable.size())) return {};
    // Counts are bounded by the width of the first row of the table.
    if (count < 1 || count >= static_cast<int>(s_.Paytable[0].size())) return {};
    const int32_t pay = s_.Paytable[static_cast<size_t>(symbol)][static_cast<size_t>(count)];
    if (pay <= 0) return {};
    // Scatters pay on the total bet, every other symbol on the bet of its line.
    const double stake = symbol == sym::Scatter ? static_cast<double>(s_.BetPerLine) * s_.LinesPlayed
                                                : static_cast<double>(s_.BetPerLine);
    // Example: a pay of 40 at BetPerLine 2 is 80 credits for a line symbol; a scatter with 20
    // lines played stakes 40, giving 1600 credits. fabs keeps the shown amount positive.
    const double money = std::fabs(CreditsToMoney(static_cast<double>(pay) * stake, s_.CreditValue));
    return std::to_string(count) + "  " + FormatNumber("%-.2m", money);
}

void PaytableScreen::NewDrawPayImages(int x, int y, SymbolId symbol) {
    DrawSurface& surface = screen_.DXDraw();
    // Counts run from ReelCount down to 2, each 16 pixels lower than the last: in a box at Y 106
    // with five reels, 5 is drawn at 106 + 91 - 80 = 117 and 2 at 165.
    for (int n = s_.ReelCount; n >= 2; --n) {
        const std::string text = PayText(symbol, n);
        if (text.empty()) continue;
        helpers_.DrawOutlinedText(text, "Arial", surface, false, true, kBlack, kPayYellow, y + 91 - 16 * n, x - 3,
                                  11);
    }
}

void PaytableScreen::NewDrawPayImages() {
    for (const PayBox& box : kPayBoxes) NewDrawPayImages(box.X, box.Y, box.Symbol);
}

void PaytableScreen::DrawPaytable() {
    DrawSurface& surface = screen_.DXDraw();
    surface.Fill(kBlack);
    surface.Draw(screen_.Lists.DXMenu, "Paytable", 0, 0, 0);
    NewDrawPayImages();
}

bool PaytableScreen::NewShowPayTable() {
    // A second request while the paytable already shows only redraws its amounts.
    if (sliding_ || helpShowing_) return false;
    if (paytableShowing_) return NewDrawPaytableAmounts();
    if (s_.GameInProgress || s_.FreeGamesActive) return false;

    sliding_ = true;
    // Remembered so that closing goes back to the menu if the paytable was opened over it.
    paytableFromMenu_ = MenuShowing();
    DrawSurface& surface = screen_.DXDraw();
    // The reel window becomes part of the picture the paytable falls over.
    if (screen_.ReelSurfaceVisible) surface.DrawPicture(screen_.DXDraw1().Image(), screen_.ReelWindowRect());
    screen_.ReelSurfaceVisible = false;
    PumpEvents();
    helpers_.DropInPanel("Paytable", false, false, false);
    sliding_ = false;
    // On shutdown during the slide, labels, timers and the win are left untouched.
    if (s_.ShuttingDown) return false;

    // The labels sit on the game screen the paytable covers.
    OverlayPanels& panels = screen_.Panels;
    // Saved so that NewClosePayTable brings back exactly the labels that were showing.
    featureLabelWasVisible_ = panels.LabelFree.Visible;
    multiplierLabelWasVisible_ = panels.LabelMultiplier.Visible;
    panels.LabelFree.Visible = false;
    panels.LabelMultiplier.Visible = false;
    Control.StopTimers();
    if (Control.StopMusic) Control.StopMusic();
    BankPendingWin();

    DrawPaytable();
    surface.Present();
    paytableShowing_ = true;
    return true;
}

bool PaytableScreen::NewDrawPaytableAmounts() {
    if (!paytableShowing_) return false;
    DrawPaytable();
    screen_.DXDraw().Present();
    return true;
}

void PaytableScreen::NewClosePayTable() {
    if (!paytableShowing_) return;
    paytableShowing_ = false;
    // Books any win that arrived while the paytable showed. This zeroes DisplayedWin, so HandBack
    // redraws the win meter with 0.
    BankPendingWin();
    screen_.Panels.LabelFree.Visible = featureLabelWasVisible_;
    screen_.Panels.LabelMultiplier.Visible = multiplierLabelWasVisible_;
    HandBack(paytableFromMenu_, s_.DisplayedWin);
}

void PaytableScreen::HandBack(bool toMenu, double shownWin) {
    // Without ReturnTo, the menu picture is stretched over the whole surface here.
    if (toMenu) {
        if (ReturnTo) {
            ReturnTo(ScreenReturn::MainMenu);
        } else {
            DrawSurface& surface = screen_.DXDraw();
            const ImageItem* menu = screen_.Lists.DXMenu.Find("Menuscreen");
            surface.StretchDraw(menu, 0, QRect(0, 0, surface.Width(), surface.Height()));
            surface.Present();
        }
        return;
    }
    // The reel surface is turned back on before the screen is prepared and initialised, then the
    // meters are redrawn before the controller is told.
    screen_.ReelSurfaceVisible = true;
    screen_.PrepScreen();
    screen_.InitScreen(true);
    if (screen_.DrawMeterPanelHook) screen_.DrawMeterPanelHook(true, shownWin);
    if (ReturnTo) ReturnTo(ScreenReturn::Game);
}

// --- help -----------------------------------------------------------------------------

bool PaytableScreen::Help1Click() {
    if (helpShowing_ || sliding_) return false;
    if (paytableShowing_ || s_.GameInProgress || s_.FreeGamesActive) return false;
    // Without its picture the help screen would be an invisible wall waiting for a
    // click in an area nobody can see.
    const ImageItem* picture = screen_.Lists.DXMenu.Find("Howtoplay");
    if (picture == nullptr || picture->Pattern(0) == nullptr) return false;

    sliding_ = true;
    DrawSurface& surface = screen_.DXDraw();
    if (screen_.ReelSurfaceVisible) surface.DrawPicture(screen_.DXDraw1().Image(), screen_.ReelWindowRect());
    screen_.ReelSurfaceVisible = false;
    PumpEvents();
    helpers_.DropInPanel("Howtoplay", false, false, false);
    sliding_ = false;
    if (s_.ShuttingDown) return false;

    Control.StopTimers();
    screen_.Panels.LabelFree.Visible = false;
    screen_.HideMultiplierLabel();
    helpShowing_ = true;
    surface.Draw(picture, 0, 0, 0);
    surface.Present();
    if (host_ == nullptr) return true;   // CloseHelp hands the window back

    helpWaiting_ = true;
    // Each pass presents and waits one refresh, then runs events. A click reaching CloseHelp
    // clears helpShowing_ and, because helpWaiting_ is set, leaves FinishHelp to this loop.
    while (helpShowing_ && !s_.ShuttingDown) {
        surface.Present();
        host_->WaitForRefresh();
        host_->Pump();
    }
    helpWaiting_ = false;
    // On shutdown the window is not handed back.
    if (s_.ShuttingDown) {
        helpShowing_ = false;
        return true;
    }
    FinishHelp();
    return true;
}

void PaytableScreen::FinishHelp() {
    if (MenuShowing()) {
        HandBack(true, s_.Win);
        return;
    }
    // The count-up was stopped with the help; the meter shows the whole win.
    s_.DisplayedWin = s_.Win;
    HandBack(false, s_.Win);
}

void PaytableScreen::CloseHelp() {
    if (!helpShowing_) return;
    helpShowing_ = false;
    if (!helpWaiting_) FinishHelp();   // otherwise the waiting loop hands the window back
}

void PaytableScreen::RedrawHelp() {
    if (!helpShowing_) return;
    DrawSurface& surface = screen_.DXDraw();
    surface.Draw(screen_.Lists.DXMenu, "Howtoplay", 0, 0, 0);
    surface.Present();
}

// While help shows, a click outside its close area is still swallowed.
bool PaytableScreen::HandleClick(int x, int y) {
    if (paytableShowing_) {
        NewClosePayTable();
        return true;
    }
    if (helpShowing_) {
        if (InHelpCloseArea(x, y)) CloseHelp();
        return true;
    }
    return false;
}

}  // namespace tresmont
