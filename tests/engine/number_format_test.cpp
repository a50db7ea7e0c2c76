/*
 * Tests FormatNumber, which fills one numeric field of a format string using a FormatSettings for
 * separators, currency sign placement and negative sign position, along with FloatToStr, the
 * invalid-integer message and CreditsToMoney. Most cases pass US settings so the expected texts do
 * not depend on the machine; one test swaps the process-wide current settings used by the
 * two-argument form and restores them.
 */
#include "engine/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tresmont {
namespace {

struct FormatCase {
    const char* format;
    double value;
    const char* text;
};

// The US look, which is also what a locale without its own separators falls back to.
const FormatSettings kUs{};

// Dot thousands, comma decimals and the sign after the amount with a space; NegSignPosition 1
// keeps a leading minus, as in "-1.234,50 €".
FormatSettings Euro() {
    FormatSettings s;
    s.CurrencyString = "€";
    s.ThousandSeparator = ".";
    s.DecimalSeparator = ",";
    s.CurrencyPrecedes = false;
    s.CurrencySpace = true;
    s.NegCurrencyPrecedes = false;
    s.NegCurrencySpace = true;
    s.NegSignPosition = 1;
    return s;
}

TEST(NumberFormat, TheFormatsOfTheGameWithPinnedUsSettings) {
    // In these cases n groups thousands, m adds the currency sign, f and d do not group, and d
    // drops the fraction; a plain width such as %8 pads on the left with two decimals, "-" pads on
    // the right, and ".k" sets k decimals.
    const FormatCase cases[] = {
        {"%-.0n", 1234567, "1,234,567"},
        {"%-.0n", 0, "0"},
        {"%-.0n", 999, "999"},
        {"%-.0n", 1000, "1,000"},
        {"%-.0n", -1234, "-1,234"},
        {"%-.0n", 999.5, "1,000"},
        {"%-.0n", -0.4, "0"},
        {"%4n", 95.5, "95.50"},
        {"%4n", 5, "5.00"},
        {"%4n", 100.0 / 3.0, "33.33"},
        {"%8n", 1234.5, "1,234.50"},
        {"%10n", 1234.5, "  1,234.50"},
        {"%2m", 10, "$10.00"},
        {"%2m", -1.5, "-$1.50"},
        {"%2m", 0.02, "$0.02"},
        {"%-.2m", 1234.5, "$1,234.50"},
        {"%-.2m", 0, "$0.00"},
        {"%-.0m", 1000, "$1,000"},
        {"%-.0m", 999.5, "$1,000"},
        {"%0m", 0.02, "$0.02"},
        {"%0m", 1234567.891, "$1,234,567.89"},
        {"%-.3f", 1.23456, "1.235"},
        {"%-.3f", 1234.5, "1234.500"},
        {"%4f", 1.5, "1.50"},
        {"%8f", 1.5, "    1.50"},
        {"%-8f", 1.5, "1.50    "},
        {"%-.2f", 0.125, "0.13"},     // an exact half rounds away from zero
        {"%-.2f", -0.125, "-0.13"},
        {"%-.2f", 1.005, "1.00"},     // 1.005 is stored just below the half
        {"%-.2f", 99.996, "100.00"},
        {"%d", 42.4, "42"},
        {"%4f%%", 12.5, "12.50%"},
        {"Won %-.0n credits", 2500, "Won 2,500 credits"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.format, c.value, kUs), c.text) << c.format << " " << c.value;
}

TEST(NumberFormat, ValuesThatAreNotNumbersOrTooLargeStillGiveText) {
    // Non-numbers give NAN and INF, 1e20 switches to exponent form, while 123456789012345680 is
    // still written out in full.
    const FormatCase cases[] = {
        {"%-.0n", std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {"%-.2m", std::numeric_limits<double>::infinity(), "INF"},
        {"%4f", -std::numeric_limits<double>::infinity(), "-INF"},
        {"%-.0n", 1e20, "1E20"},
        {"%-.2m", -1e300, "-$1E300"},
        {"%-.0n", 123456789012345680.0, "123,456,789,012,345,680"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.format, c.value, kUs), c.text) << c.format;
}

TEST(NumberFormat, OtherLocaleConventions) {
    FormatSettings euro = Euro();
    EXPECT_EQ(FormatNumber("%-.2m", 1234.5, euro), "1.234,50 €");
    EXPECT_EQ(FormatNumber("%-.2m", -1234.5, euro), "-1.234,50 €");
    EXPECT_EQ(FormatNumber("%-.0n", 1234567, euro), "1.234.567");
    EXPECT_EQ(FormatNumber("%-.3f", 2.5, euro), "2,500");

    FormatSettings parens = kUs;
    // NegSignPosition picks where a negative amount's sign goes: brackets, after the amount,
    // before the currency sign or between it and the digits.
    parens.NegSignPosition = 0;
    EXPECT_EQ(FormatNumber("%2m", -1, parens), "($1.00)");
    parens.NegSignPosition = 2;
    EXPECT_EQ(FormatNumber("%2m", -1, parens), "$1.00-");
    parens.NegSignPosition = 3;
    EXPECT_EQ(FormatNumber("%2m", -1, parens), "-$1.00");
    parens.NegSignPosition = 4;
    EXPECT_EQ(FormatNumber("%2m", -1, parens), "$-1.00");

    FormatSettings wide = kUs;
    wide.ThousandSeparator = "\xE2\x80\xAF";   // a multi-byte separator (narrow no-break space)
    EXPECT_EQ(FormatNumber("%-.0n", 1234567, wide), "1\xE2\x80\xAF" "234\xE2\x80\xAF" "567");
}

TEST(NumberFormat, CurrentSettingsCanBePinned) {
    // The process-wide settings are saved and put back so later tests see what they started with.
    const FormatSettings saved = CurrentFormatSettings();
    SetCurrentFormatSettings(Euro());
    EXPECT_EQ(FormatNumber("%-.0m", 1000), "1.000 €");
    SetCurrentFormatSettings(kUs);
    EXPECT_EQ(FormatNumber("%-.0m", 1000), "$1,000");
    SetCurrentFormatSettings(saved);
}

TEST(NumberFormat, MalformedFormatsAreRejected) {
    // Rejected: no field at all, a lone %, an unknown letter, a dot without digits, too many
    // decimals, two fields, and an oversized width.
    for (const char* bad : {"", "plain", "%", "%q", "%-.n", "%.99f", "%n %n", "%99999n"})
        EXPECT_THROW(FormatNumber(bad, 1, kUs), std::invalid_argument) << bad;
}

TEST(NumberFormat, FloatToStrAndTheConversionMessage) {
    // FloatToStr writes 1e15 and 0.00001 in exponent form, but 2147483648 in full.
    EXPECT_EQ(FloatToStr(12), "12");
    EXPECT_EQ(FloatToStr(-19900), "-19900");
    EXPECT_EQ(FloatToStr(0.5), "0.5");
    EXPECT_EQ(FloatToStr(2147483648.0), "2147483648");
    EXPECT_EQ(FloatToStr(1e15), "1E15");
    EXPECT_EQ(FloatToStr(0.00001), "1E-5");
    EXPECT_EQ(FloatToStr(std::nan("")), "NAN");
    EXPECT_EQ(InvalidIntegerMessage("1E15"), "'1E15' is not a valid integer value");
}

TEST(NumberFormat, CreditsToMoneyRoundsToTheFixedPointUnit) {
    // Money is credits x credit value / 10000, rounded to four places: 500 x 200 gives 10, 3 x 333
    // gives 0.0999, and 1.5 x 1 gives 0.00015, which rounds to 0.0002.
    EXPECT_DOUBLE_EQ(CreditsToMoney(500, 200), 10.0);
    EXPECT_DOUBLE_EQ(CreditsToMoney(-50, 200), -1.0);
    EXPECT_DOUBLE_EQ(CreditsToMoney(3, 333), 0.0999);
    EXPECT_DOUBLE_EQ(CreditsToMoney(0.5, 1), 0.0);   // a half unit rounds to even
    EXPECT_DOUBLE_EQ(CreditsToMoney(1.5, 1), 0.0002);
    EXPECT_TRUE(std::isnan(CreditsToMoney(std::nan(""), 200)));
}

}  // namespace
}  // namespace tresmont
