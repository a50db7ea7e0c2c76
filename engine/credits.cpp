/*
 * Keeps one machine's credit meter, bet per line and bank, all held in the shared MachineState,
 * and moves amounts between them while updating the session and lifetime figures. Borrowing and
 * banking save the profile through CreditHooks and then call UpdateCredits, which applies the
 * overflow rule and redraws the meter. Bet changes combine the pure ladder functions with
 * StripGenerator calls. Overflow and key-B banking also ask the strips to check for regeneration.
 */
#include "engine/credits.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/number_format.h"

namespace tresmont {

namespace {

// The menu transfer goes through the amount's decimal text, as the original did, so
// an amount that is not a 32-bit whole number fails the conversion.
std::optional<int32_t> StrToInt(const std::string& text) {
    // Any leftover character, such as a decimal point, leaves p short of end, and a value outside
    // the int32 range sets ec; either case gives nullopt, as does empty text.
    int32_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return v;
}

}  // namespace

// Returns the first ladder value above bet: 7 gives 10 and 500 gives 1000, while 1000 and any
// other value above 500 come back unchanged.
int32_t BetStepUp(int32_t bet) {
    if (bet >= 500) return bet == 500 ? 1000 : bet;   // above 500 the bet never goes up
    for (int32_t v : kBetLadder)
        if (v > bet) return v;
    return bet;
}

// The loop keeps overwriting result, so it ends on the last ladder value below bet: 7 gives 5 and
// 1000 gives 500; 1 and below come back unchanged.
int32_t BetStepDown(int32_t bet) {
    if (bet <= 1) return bet;
    int32_t result = bet;
    for (int32_t v : kBetLadder)
        if (v < bet) result = v;
    return result;
}

void CreditsBank::UpdateCredits(bool redraw) {
    // Example: 1,000,000,000,000 credits leaves 100,000,000,000 on the meter and adds
    // 900,000,000,000 to the bank.
    if (s_.Credits > kCreditsLimit) {
        // Everything above the reset level goes to the bank, so no credit is lost.
        const double excess = s_.Credits - kCreditsAfterOverflow;
        s_.Credits = kCreditsAfterOverflow;
        s_.Bank += excess;
        hooks_.UpdateWinHistory();
        hooks_.SaveProfile();
        strips_.CreditCheckRegeneration();
    }
    if (redraw) hooks_.DrawMeterPanel(s_.DisplayedWin, true);
}

void CreditsBank::UpdatePayout(double value) { hooks_.DrawMeterPanel(value, true); }

void CreditsBank::CBLe(bool up) {
    // The reel randomisation and RAR run before the bet changes, in both directions and even at
    // either end of the ladder; stepping up from 500 adds a second RAR, and a bet above 500 such
    // as 800 does not go up.
    if (s_.GameInProgress || s_.FreeGamesActive || s_.PreviewRunning) return;
    strips_.RandomizeReel(1);
    strips_.RAR();
    if (up) {
        if (s_.BetPerLine == 500) {
            strips_.RAR();
            s_.BetPerLine = 1000;
        } else if (s_.BetPerLine < 500) {
            s_.BetPerLine = BetStepUp(s_.BetPerLine);
        }
    } else if (s_.BetPerLine > 1) {
        s_.BetPerLine = BetStepDown(s_.BetPerLine);
    }
}

void CreditsBank::MoveFromBank(double amount) {
    s_.Credits += amount;
    s_.Bank -= amount;
}

void CreditsBank::Borrow() {
    hooks_.PlayWave("Cash");
    MoveFromBank(kBorrowAmount);
    hooks_.SaveProfile();
    UpdateCredits(true);
}

void CreditsBank::FastCash2Click() {
    MoveFromBank(kBorrowAmount);
    hooks_.SaveProfile();
    UpdateCredits(true);
    hooks_.PlayWave("Cash");
}

void CreditsBank::FastBankexcesscredits1Click() {
    // Example: 30000 credits banks 10000. An amount with a fraction fails the conversion and shows
    // the error, and a whole part of 1 or less, from 20001 credits or fewer, moves nothing.
    const double amount = s_.Credits - kMenuBankKeep;
    const std::string text = FloatToStr(amount);
    const std::optional<int32_t> whole = StrToInt(text);
    if (!whole) {
        hooks_.ShowConversionError(InvalidIntegerMessage(text));
        return;
    }
    if (*whole > 1) {
        s_.Credits -= *whole;
        s_.Bank += *whole;
        hooks_.SaveProfile();
        UpdateCredits(true);
    }
}

void CreditsBank::BankExcessAbove500000() {
    const double excess = s_.Credits - kKeyBankKeep;
    // Zero, negative and NaN excess all return here. Example: 750000 credits keeps 500000 and
    // banks 250000.
    if (!(excess > 0)) return;
    s_.Credits = kKeyBankKeep;
    s_.Bank += excess;
    hooks_.UpdateWinHistory();
    hooks_.SaveProfile();
    UpdateCredits(true);
    strips_.CreditCheckRegeneration();
}

bool CreditsBank::LimitBetForPaidGame() {
    // Example: a bet of 1000 per line becomes 800 and returns true; 800 or less is left alone.
    if (s_.BetPerLine <= kMaxPaidBetPerLine) return false;
    s_.BetPerLine = kMaxPaidBetPerLine;
    return true;
}

void CreditsBank::BookPendingWin() {
    // Win and DisplayedWin are zeroed afterwards, so a second call books nothing.
    s_.Credits += s_.Win;
    s_.SessionNet += s_.Win;
    s_.LifetimeNet += s_.Win;
    s_.Win = 0;
    s_.DisplayedWin = 0;
}

void CreditsBank::BookBetAndWin() {
    BookPendingWin();
    s_.FreeGamesActive = false;
    s_.WinMultiplier = 1;

    const double bet = Bet();
    // Borrowing also happens when the bet exactly equals the credits, so the credits are topped up
    // before the bet is taken.
    if (bet >= s_.Credits) Borrow();

    s_.Credits -= bet;
    s_.LifetimeBet += bet;
    // The session's bet counter is 32 bits wide; it stops at its top instead of
    // wrapping into nonsense after a very long session.
    const double sessionBet = static_cast<double>(s_.SessionBet) + bet;
    s_.SessionBet = sessionBet >= std::numeric_limits<int32_t>::max()
                        ? std::numeric_limits<int32_t>::max()
                        : static_cast<int32_t>(sessionBet);
    s_.SessionNet -= bet;
    s_.LifetimeNet -= bet;
}

std::optional<std::string> CreditsBank::PayoutCaption() const {
    // No caption at a zero session bet, which also keeps the percentage from dividing by zero.
    // Example: SessionBet 1000 and SessionNet -100 give (1000 - 100) / 1000 * 100 = 90%.
    if (s_.SessionBet == 0) return std::nullopt;
    const double bet = s_.SessionBet;
    const double percent = (bet + s_.SessionNet) / bet * 100;
    const std::string p = FormatNumber("%4n", percent);
    const std::string m = FormatNumber("%2m", CreditsToMoney(s_.SessionNet, s_.CreditValue));
    // Games played since the last feature, computed in 64 bits.
    const int64_t sinceFeature = static_cast<int64_t>(s_.GamesPlayed) - s_.LastFeatureGame;
    const std::string g = FormatNumber("%-.0n", s_.GamesPlayed);
    return "[Payout: " + p + "%" + " [" + m + "] " + ", Last feature: " + std::to_string(sinceFeature) +
           ", Played: " + g + "]";
}

void CreditsBank::ButtonDoubleUpClick() {
    // GambleActive is set before the card gamble starts, so a repeated click is refused while that
    // gamble runs.
    if (s_.GambleActive || s_.FreeGamesActive || !(s_.Win > 0)) return;
    s_.GambleActive = true;
    hooks_.StopMusic();
    hooks_.StartCardGamble();
}

}  // namespace tresmont
