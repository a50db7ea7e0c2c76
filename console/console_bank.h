#pragma once
// The console's bank and autoplay-shutoff actions: the teller's input boxes, the
// checks on what the player typed, and the transfers. No widgets, so tests run them
// with scripted answers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/console_services.h"

namespace tresmont {

inline constexpr double kBorrowLimit = 20'000'000'000.0;
inline constexpr const char* kBankTooMuch = "You cannot bank more credits than you have.";
inline constexpr const char* kNegativeAmount =
    "Please enter an amount of zero or more credits: a negative amount cannot be moved.";
inline constexpr const char* kResetBankWarning = "Warning: this will reset your bank balance to zero, continue?";

// What the player typed, read as a number: nullopt for text that is not one.
std::optional<double> ParseAmount(std::string_view text);

class ConsoleBank {
public:
    explicit ConsoleBank(ConsoleServices& services) : c_(services) {}

    // "Bank My Wins" and "Borrow Credits from Bank". True when credits moved.
    bool BankMyWins();
    bool BorrowCredits();
    // "Reset My Bank": the bank to zero after the warning.
    bool ResetMyBank();
    // "Cha&nge" of the autoplay shutoff, and "Set to cur&rent highscore".
    bool ChangeAutoplayShutoff();
    void SetShutoffToHighscore();
    // "&Return to game": the shutoff label's text, when a plain whole number, is kept.
    bool KeepShutoffLabel(const std::string& label);

    // Called after every change the statistics show.
    std::function<void()> RefreshStatistics;

private:
    // The teller's input box; nullopt when cancelled, not a number, or refused.
    std::optional<double> AskTeller(const std::string& prompt, const std::string& proposal);
    void AfterTransfer();

    ConsoleServices& c_;
};

}  // namespace tresmont
