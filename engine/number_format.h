#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tresmont {

// How numbers and money look to this player. The engine reads no locale: the program
// hands in the user's (FormatSettingsFromLocale, records/locale_format.h); every field
// left empty falls back to the US look ("$", ",", ".").
struct FormatSettings {
    std::string CurrencyString = "$";
    std::string ThousandSeparator = ",";
    std::string DecimalSeparator = ".";
    int CurrencyDecimals = 2;          // money is always shown in cents
    bool CurrencyPrecedes = true;      // "$1.00" rather than "1.00$"
    bool CurrencySpace = false;        // "$ 1.00"
    bool NegCurrencyPrecedes = true;
    bool NegCurrencySpace = false;
    // Where the minus sign of a negative amount goes, as the C library numbers it:
    // 0 parentheses around amount and symbol, 1 before both, 2 after both,
    // 3 right before the symbol, 4 right after the symbol.
    int NegSignPosition = 1;
    std::string NegativeSign = "-";
};

// The settings every format below uses by default: the US look until the start-up code
// (the program, the simulator, a test) hands in others.
const FormatSettings& CurrentFormatSettings();
void SetCurrentFormatSettings(const FormatSettings& settings);

// Formats one value with a format such as "%-.0n", "%4n", "%2m", "%-.2m", "%-.0m",
// "%0m", "%-.3f", "%4f" or "%d", with literal text around it allowed ("%%" is a
// percent sign). The conversion reads: "%" ["-"] [width] ["." precision] type, where
//   n  fixed with thousands separators (2 decimals unless a precision is given),
//   m  money: n plus the currency symbol and the locale's negative form,
//   f  fixed without separators (2 decimals unless given),
//   d  whole number, no separators.
// Width pads with spaces on the left ("-": on the right). Rounding is half away from
// zero on the value's 18 significant digits. Throws std::invalid_argument for a
// malformed format, which is a programming error, never a data error.
std::string FormatNumber(std::string_view format, double value);
std::string FormatNumber(std::string_view format, double value, const FormatSettings& settings);

// Shortest general text of a value with up to 15 significant digits: "12", "0.5",
// "1E20", "NAN". This is the text a whole-number conversion complains about.
std::string FloatToStr(double value);

// The standard message of a failed whole-number conversion of `text`.
std::string InvalidIntegerMessage(const std::string& text);

// credits x CreditValue (fixed point x 10000) in money, rounded to the fixed-point unit.
double CreditsToMoney(double credits, int64_t creditValue);

}  // namespace tresmont
