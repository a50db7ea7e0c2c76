/*
 * Carries out the console's money actions on the MachineState reached through ConsoleServices:
 * moving credits between the machine and the bank, clearing the bank, and setting the autoplay
 * shutoff. Typed amounts go through AskTeller or ParseAmount. These trim spaces, accept only plain
 * fixed-point numbers and refuse non-finite values, before a whole-credit value is applied. After
 * an action, the statistics refresh and the profile is saved, and some actions also redraw the
 * meters. Each optional callback is skipped when unset.
 */
#include "console/console_bank.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/number_format.h"
#include "records/common_data.h"

namespace tresmont {

namespace {
// Larger amounts cannot be held exactly as whole credits.
constexpr double kLargestAmount = 9007199254740992.0;   // 2^53

// The cast truncates toward zero. For example, 1234.9 gives "1234" and -5.5 gives "-5".
std::string WholeText(double v) { return std::to_string(static_cast<long long>(v)); }
}  // namespace

// Trims spaces at both ends and drops one leading '+', which from_chars itself would refuse. Only
// fixed notation is read, so "1e5" stops at 'e' and fails the end check. "12.5" gives 12.5 and
// "-3" gives -3; negatives are refused by the callers, not here. Empty text gives nullopt.
std::optional<double> ParseAmount(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> ConsoleBank::AskTeller(const std::string& prompt, const std::string& proposal) {
    // The title number is one more than Random(87), or 1 when no random source is set.
    const std::string title = "Teller " + std::to_string(c_.Random ? c_.Random->Random(87) + 1 : 1);
    // Cancel abandons the transfer: the proposal is not a choice the player made.
    const auto answer = c_.Boxes->AskTitledText(title, prompt, proposal);
    if (!answer) return std::nullopt;
    const auto amount = ParseAmount(*answer);
    if (!amount) return std::nullopt;
    // A negative amount would move credits the other way, past every limit of the teller.
    if (*amount < 0) {
        c_.Boxes->ShowError(kNegativeAmount);
        return std::nullopt;
    }
    // Credits are whole; a fraction of one cannot be moved.
    const double whole = std::floor(*amount);
    // Amounts above 2^53 are refused without an error box.
    if (whole > kLargestAmount) return std::nullopt;
    return whole;
}

// Runs in a fixed order: statistics, then the saved profile, then a meter redraw, then the credit
// check. BorrowCredits calls it even when nothing moved.
void ConsoleBank::AfterTransfer() {
    if (RefreshStatistics) RefreshStatistics();
    if (c_.SaveProfile) c_.SaveProfile();
    if (c_.RedrawMeters) c_.RedrawMeters(true);
    if (c_.CreditCheckRegeneration) c_.CreditCheckRegeneration();
}

bool ConsoleBank::BankMyWins() {
    MachineState& s = *c_.State;
    // The proposal is credits minus 10000. With 25000 credits it offers "15000". With 3000 credits
    // it offers "-7000", which AskTeller refuses if accepted unchanged.
    const auto a = AskTeller("How many credits would you like to bank?", WholeText(s.Credits - 10000));
    if (!a) return false;
    // Banking exactly the credits held is allowed and leaves 0 on the machine.
    if (*a > s.Credits) {
        c_.Boxes->ShowError(kBankTooMuch);
        return false;
    }
    s.Credits -= *a;
    s.Bank += *a;
    AfterTransfer();
    return true;
}

bool ConsoleBank::BorrowCredits() {
    MachineState& s = *c_.State;
    const auto a = AskTeller("How many credits would you like to borrow?", "0");
    if (!a) return false;
    bool moved = false;
    // Amounts over kBorrowLimit move nothing and show no error, yet AfterTransfer still runs. Bank
    // is reduced with no check against its balance, so it may fall below zero.
    if (*a <= kBorrowLimit) {
        s.Credits += *a;
        s.Bank -= *a;
        if (c_.PlayWave) c_.PlayWave("Cash");
        moved = true;
    }
    AfterTransfer();
    return moved;
}

bool ConsoleBank::ResetMyBank() {
    // Nothing changes unless the warning is confirmed. The meters are not redrawn here.
    if (!c_.Boxes->Confirm(kResetBankWarning)) return false;
    c_.State->Bank = 0;
    if (c_.SaveProfile) c_.SaveProfile();
    if (RefreshStatistics) RefreshStatistics();
    return true;
}

bool ConsoleBank::ChangeAutoplayShutoff() {
    MachineState& s = *c_.State;
    // Typed values are read as dollars only when Common exists and asks for wins in dollars.
    const bool dollars = c_.Common && c_.Common->ShowWinsInDollars;
    const auto answer = c_.Boxes->AskTitledText("Autoplay Shutoff:", "Autoplay Shutoff:", WholeText(s.AutoplayCutoff));
    bool changed = false;
    if (answer) {
        if (auto v = ParseAmount(*answer); v && *v >= 0) {
            // CreditValue / 10000 is the dollar value of one credit. With CreditValue 100 that is
            // 0.01, so typing 5 sets a cutoff of 500 credits. A zero credit value falls back to
            // reading the text as credits.
            const double creditValue = static_cast<double>(s.CreditValue) / 10000.0;
            // The shutoff is compared with wins in whole credits, whichever way it was typed.
            const double cutoff = std::round(dollars && creditValue > 0 ? *v / creditValue : *v);
            if (cutoff <= kLargestAmount) {
                s.AutoplayCutoff = cutoff;
                changed = true;
            }
        }
    }
    // Runs even when the box was cancelled or the value refused.
    if (RefreshStatistics) RefreshStatistics();
    if (c_.SaveProfile) c_.SaveProfile();
    return changed;
}

void ConsoleBank::SetShutoffToHighscore() {
    // Copies BestWin as it stands, without redrawing the meters.
    c_.State->AutoplayCutoff = c_.State->BestWin;
    if (RefreshStatistics) RefreshStatistics();
    if (c_.SaveProfile) c_.SaveProfile();
}

bool ConsoleBank::KeepShutoffLabel(const std::string& label) {
    // Only a plain whole number: the dollar and thousands forms are what the console shows.
    if (label.empty() || label.size() > 15) return false;
    for (char ch : label)
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    c_.State->AutoplayCutoff = std::stod(label);
    if (c_.RedrawMeters) c_.RedrawMeters(false);
    if (c_.SaveProfile) c_.SaveProfile();
    return true;
}

}  // namespace tresmont
