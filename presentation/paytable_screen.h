#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/machine_state.h"
#include "engine/symbols.h"
#include "platform/host.h"
#include "presentation/drawing_helpers.h"
#include "presentation/game_screen.h"
#include "presentation/win_display.h"

namespace tresmont {

// One box of the "Paytable" picture: the symbol whose pays it shows and the anchor of
// its text column. Symbols that pay alike share a box.
struct PayBox {
    SymbolId Symbol;
    int X;
    int Y;
};
inline constexpr std::array<PayBox, 8> kPayBoxes{{
    {sym::Wildcard, 266, 106},
    {sym::Scatter, 525, 106},
    {sym::Briefcase, 160, 232},
    {sym::Pig, 160, 343},
    {sym::Camera, 160, 451},
    {sym::King, 647, 232},
    {sym::Queen, 647, 343},
    {sym::Ten, 647, 451},
}};

// Close area of the help picture (bounds inclusive, design space).
inline constexpr QRect kHelpCloseArea{QPoint(562, 517), QPoint(759, 552)};

// Where a closed paytable or help screen hands the window back to.
enum class ScreenReturn { Game, MainMenu };

// The two full-screen pictures that replace the game screen on request: the paytable
// with the money value of every pay at the current bet, and the help picture. Both
// slide in from the top and hide the reel window until they are closed.
class PaytableScreen {
public:
    // `host` lets events run while the pictures slide in and while the help screen
    // waits for its close click; without a host the help screen does not wait and
    // CloseHelp hands the window back instead.
    PaytableScreen(MachineState& state, GameScreen& screen, DrawingHelpers& helpers, Host* host,
                   DisplayControl control = {});

    DisplayControl Control;
    // Whether the main menu screen is up (read when a screen opens and when help closes).
    std::function<bool()> MainMenuShowing;
    // Called after a screen was closed and the window handed back. For the game the
    // reel window and the meters are already redrawn (the controller brings its side
    // panel forward and refreshes what depends on the win); for the main menu the
    // controller shows its menu screen. Without it the menu picture is drawn here.
    std::function<void(ScreenReturn)> ReturnTo;

    // --- paytable -----------------------------------------------------------------
    // Slides the paytable in over the game screen. Refused (false) while a game or free
    // games run, while the help screen shows or while a screen is still sliding in.
    // A pending win is booked into the credits first, so it can no longer be gambled.
    bool NewShowPayTable();
    // The pays of one box: n-of-a-kind lines for n = 5 down to 2, pays of 0 left out.
    void NewDrawPayImages(int x, int y, SymbolId symbol);
    // All eight boxes.
    void NewDrawPayImages();
    // The whole paytable again with the current amounts (the payout mode changed);
    // only while it shows.
    bool NewDrawPaytableAmounts();
    // Any click while the paytable shows: back to the game (or the menu it came from).
    void NewClosePayTable();
    bool PaytableShowing() const { return paytableShowing_; }

    // The text of the n-of-a-kind line of a box ("5  $160.00"); empty without a pay.
    std::string PayText(SymbolId symbol, int count) const;

    // --- help ---------------------------------------------------------------------
    // Slides the help picture in and, with a host, keeps it up (letting events run)
    // until CloseHelp or shutdown, then hands the window back. Refused (false) while the
    // paytable shows, a game or free games run, the help already shows, or the picture
    // is missing.
    bool Help1Click();
    // Ends the help screen (the click in its close area).
    void CloseHelp();
    bool HelpShowing() const { return helpShowing_; }
    // Mouse moves over the screen surface while the help shows redraw it.
    void RedrawHelp();
    static bool InHelpCloseArea(int x, int y) { return kHelpCloseArea.contains(x, y); }

    // The screen-surface click while one of the pictures shows: closes the paytable, or
    // closes the help when the click is in its close area. Returns true when the click
    // belonged to one of them (nothing else may act on it).
    bool HandleClick(int x, int y);

private:
    void PumpEvents();
    void BankPendingWin();
    void DrawPaytable();
    void HandBack(bool toMenu, double shownWin);
    void FinishHelp();
    bool MenuShowing() const { return MainMenuShowing && MainMenuShowing(); }

    MachineState& s_;
    GameScreen& screen_;
    DrawingHelpers& helpers_;
    Host* host_;
    bool paytableShowing_ = false;
    bool helpShowing_ = false;
    bool sliding_ = false;
    bool helpWaiting_ = false;
    bool paytableFromMenu_ = false;
    // The labels a paytable covers come back with the game screen.
    bool featureLabelWasVisible_ = false;
    bool multiplierLabelWasVisible_ = false;
};

}  // namespace tresmont
