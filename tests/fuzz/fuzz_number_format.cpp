// The formatting of every amount the game shows, fed any value a damaged record or a
// long game could hold (NaN, infinities, 1e300, fractions, amounts near 2^53): no crash,
// and a whole amount written without separators reads back as itself.
#include <cmath>
#include <cstring>
#include <string>

#include "engine/number_format.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

namespace {

// Digits of a formatted amount with every separator, sign form and symbol dropped.
double DigitsValue(const std::string& text, bool negative) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return NAN;
    const double v = std::stod(digits);
    return negative ? -v : v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    double value;
    std::memcpy(&value, data, 8);
    static const char* const kFormats[] = {"%-.0n", "%4n", "%2m", "%-.2m", "%-.0m", "%0m", "%-.3f", "%4f", "%d",
                                           "Win: %-.0n credits", "%%%-.0m"};
    for (const char* f : kFormats) (void)FormatNumber(f, value);
    (void)FloatToStr(value);
    (void)InvalidIntegerMessage(FloatToStr(value));
    (void)CreditsToMoney(value, 200);

    // Whole credits that a double holds exactly come back out digit for digit.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) <= 9007199254740992.0) {
        fuzz::Require(DigitsValue(FormatNumber("%-.0n", value), value < 0) == value, "whole amount with separators");
        fuzz::Require(DigitsValue(FormatNumber("%d", value), value < 0) == value, "whole amount");
    }
    return 0;
}
