#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/machine_state.h"
#include "engine/reel_strips.h"

namespace tresmont {

// What the meter and bank operations need from the rest of the program. Every call
// has a do-nothing default so the simulator and tests implement only what they watch.
class CreditHooks {
public:
    virtual ~CreditHooks() = default;
    // Redraws the meter panel with `shownWin` on the win meter; `present` shows it now.
    virtual void DrawMeterPanel(double shownWin, bool present) { (void)shownWin; (void)present; }
    virtual void SaveProfile() {}
    virtual void PlayWave(const std::string& name) { (void)name; }
    virtual void UpdateWinHistory() {}
    // The standard message of a failed number conversion, shown in a message box.
    virtual void ShowConversionError(const std::string& text) { (void)text; }
    virtual void StopMusic() {}
    // Sets up and draws the card double-up.
    virtual void StartCardGamble() {}
};

// The bet ladder, lowest to highest.
inline constexpr std::array<int32_t, 15> kBetLadder = {1,  2,  3,  5,   10,  15,  20,  25,
                                                       50, 75, 90, 100, 200, 500, 1000};

constexpr double kBorrowAmount = 500000;
constexpr double kMenuBankKeep = 20000;
constexpr double kKeyBankKeep = 500000;
constexpr double kCreditsLimit = 999999999999.0;
constexpr double kCreditsAfterOverflow = 100000000000.0;
constexpr int32_t kMaxPaidBetPerLine = 800;

// One step of the ladder from `bet` (also from values off the ladder). These are the
// pure rules; CBLe adds the refusals and the regenerations.
int32_t BetStepUp(int32_t bet);
int32_t BetStepDown(int32_t bet);

// The meters, the bet and the bank of one machine.
class CreditsBank {
public:
    CreditsBank(MachineState& state, StripGenerator& strips, CreditHooks& hooks)
        : s_(state), strips_(strips), hooks_(hooks) {}

    // Applies the overflow rule; redraws the meter panel with DisplayedWin when asked.
    void UpdateCredits(bool redraw);
    // Shows `value` on the win meter.
    void UpdatePayout(double value);
    // One step of the bet ladder; ignored while a game, free games or a preview runs.
    void CBLe(bool up);
    // Moves 500000 credits from the bank (the bank may go negative).
    void Borrow();
    // The same as Borrow, with the "Cash" wave played last (the F10 key).
    void FastCash2Click();
    // Menu "&Bank Excess Credits": banks everything above 20000 credits.
    void FastBankexcesscredits1Click();
    // Key B: leaves 500000 credits on the meter and banks the rest.
    void BankExcessAbove500000();
    // A paid game never bets more than 800 per line; the game cycle calls this before
    // regenerating. Returns true when the bet was lowered.
    bool LimitBetForPaidGame();
    // The bet of a paid game: previous Win to the meter, borrow when needed, the bet
    // taken and the statistics. The game cycle and the simulator both book through here.
    void BookBetAndWin();
    // The win on the meter goes into the credits and the session and lifetime figures,
    // exactly as the next game would book it; closing the program books through here.
    void BookPendingWin();
    // Caption of the "Bank" menu item; nullopt leaves the caption as it is.
    std::optional<std::string> PayoutCaption() const;
    // Takes the current win into the card double-up when allowed.
    void ButtonDoubleUpClick();

    double Bet() const { return static_cast<double>(s_.LinesPlayed) * s_.BetPerLine; }

private:
    void MoveFromBank(double amount);

    MachineState& s_;
    StripGenerator& strips_;
    CreditHooks& hooks_;
};

}  // namespace tresmont
