/*
 * Formats one double through a single printf-like conversion. FindConversion parses the format
 * into a Conversion. Convert rounds the magnitude with RoundedDigits, groups the digits and places
 * the currency. FormatNumber then pads the result to the width and puts back the literal text
 * around it, unescaping any "%%". Every call reads the settings held by Current unless settings
 * are passed in. NaN, infinities and magnitudes from 1e18 up skip rounding and use FloatToStr's
 * general text.
 */
#include "engine/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>


namespace tresmont {

namespace {

// Values from here on are shown in general (exponent) form, as fixed notation would
// invent digits the double does not have.
constexpr double kFixedLimit = 1e18;

// Begin and End bound the text FormatNumber replaces; an absent Precision lets the type choose its
// default decimals.
struct Conversion {
    bool LeftJustify = false;
    int Width = 0;
    std::optional<int> Precision;
    char Type = 0;
    size_t Begin = 0;   // position of the "%"
    size_t End = 0;     // one past the type letter
};

// Turns each "%%" into one "%" and copies every other character; a lone trailing "%" is kept as it
// is.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
        out += text[i];
    }
    return out;
}

// Reads a run of digits from i and leaves i past them; it returns -1 when there is no digit, so
// callers can tell an absent width from 0.
int ParseInt(std::string_view f, size_t& i) {
    int v = 0;
    bool any = false;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        // The check comes before the multiply, so the largest value accepted is 1000*10+9 = 10009
        // and int never overflows.
        if (v > 1000) throw std::invalid_argument("format width too large");
        v = v * 10 + (f[i] - '0');
        ++i;
        any = true;
    }
    if (!any) return -1;
    return v;
}

// Scans the whole format so that a second conversion is rejected, skipping "%%" pairs; "%-8.2m"
// gives LeftJustify, Width 8, Precision 2, Type 'm', Begin 0, End 6.
Conversion FindConversion(std::string_view f) {
    std::optional<Conversion> found;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        if (i + 1 < f.size() && f[i + 1] == '%') {
            ++i;
            continue;
        }
        if (found) throw std::invalid_argument("format holds more than one conversion");
        Conversion c;
        c.Begin = i;
        size_t j = i + 1;
        if (j < f.size() && f[j] == '-') {
            c.LeftJustify = true;
            ++j;
        }
        const int width = ParseInt(f, j);
        if (width >= 0) c.Width = width;
        if (j < f.size() && f[j] == '.') {
            ++j;
            const int prec = ParseInt(f, j);
            if (prec < 0) throw std::invalid_argument("format precision missing");
            if (prec > 18) throw std::invalid_argument("format precision too large");
            c.Precision = prec;
        }
        if (j >= f.size()) throw std::invalid_argument("format type missing");
        c.Type = static_cast<char>(f[j] | 0x20);   // either case, like the original
        if (c.Type != 'n' && c.Type != 'm' && c.Type != 'f' && c.Type != 'd')
            throw std::invalid_argument("unsupported format type");
        c.End = j + 1;
        // The scan resumes after the type letter, so the letter is never read as literal text.
        i = j;
        found = c;
    }
    if (!found) throw std::invalid_argument("format holds no conversion");
    return *found;
}

// Digits of a non-negative finite value below kFixedLimit, rounded half away from zero
// to `decimals` places. The value is first taken to 18 significant digits, which is
// how the original formatter saw a double.
void RoundedDigits(double a, int decimals, std::string& intPart, std::string& frac) {
    // to_chars, unlike printf, writes the same text whatever the process locale says the
    // decimal point is.
    char buf[64];
    *std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::scientific, 17).ptr = '\0';
    // sig holds all 18 significant digits without the point; 1234.5 prints as
    // 1.23450000000000000e+03, so point becomes 4.
    std::string sig;
    sig += buf[0];
    const char* dot = std::strchr(buf, '.');
    const char* e = std::strchr(buf, 'e');
    sig.append(dot + 1, static_cast<size_t>(e - dot - 1));
    int point = std::atoi(e + 1) + 1;   // digits of sig before the decimal point
    // Below 1, zeros are put in front so the integer part is a single "0": 0.05 has exponent -2
    // and point -1, and gains two zeros.
    if (point < 1) {
        sig.insert(0, static_cast<size_t>(1 - point), '0');
        point = 1;
    }
    // sig is padded so the digit just past the kept ones exists; if that digit is 5 or more the
    // kept digits round up.
    const size_t keep = static_cast<size_t>(point + decimals);
    if (sig.size() < keep + 1) sig.append(keep + 1 - sig.size(), '0');
    const bool up = sig[keep] >= '5';
    sig.resize(keep);
    if (up) {
        size_t k = keep;
        while (k > 0) {
            --k;
            if (sig[k] == '9') {
                sig[k] = '0';
            } else {
                ++sig[k];
                break;
            }
            // When the carry runs past the first digit a leading 1 is added: 99.5 with 0 decimals
            // turns "99" into "00", then "100" with point 3.
            if (k == 0) {
                sig.insert(0, 1, '1');
                ++point;
            }
        }
    }
    intPart = sig.substr(0, static_cast<size_t>(point));
    frac = sig.substr(static_cast<size_t>(point));
    // Leading zeros are dropped from the integer part, leaving "0" when every digit is zero.
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
}

// Splits the integer digits into threes from the right, and the first group takes the remainder:
// "1234567" has lead 1 and becomes "1,234,567". An empty separator or three digits or fewer return
// the digits unchanged.
std::string Group(const std::string& digits, const std::string& sep) {
    if (sep.empty() || digits.size() <= 3) return digits;
    std::string out;
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        out += sep;
        out.append(digits, i, 3);
    }
    return out;
}

// Joins the amount and the symbol using the positive or negative settings. An empty NegativeSign
// falls back to "-" and an unknown NegSignPosition acts as 1. Position 0 with the default settings
// gives "($1.00)".
std::string PlaceCurrency(const std::string& amount, bool negative, const FormatSettings& s) {
    const std::string& sym = s.CurrencyString;
    if (!negative) {
        const std::string gap = s.CurrencySpace ? " " : "";
        return s.CurrencyPrecedes ? sym + gap + amount : amount + gap + sym;
    }
    const std::string gap = s.NegCurrencySpace ? " " : "";
    const std::string sign = s.NegativeSign.empty() ? "-" : s.NegativeSign;
    const bool pre = s.NegCurrencyPrecedes;
    switch (s.NegSignPosition) {
    case 0: return "(" + (pre ? sym + gap + amount : amount + gap + sym) + ")";
    case 2: return (pre ? sym + gap + amount : amount + gap + sym) + sign;
    case 3: return pre ? sign + sym + gap + amount : amount + gap + sign + sym;
    case 4: return pre ? sym + sign + gap + amount : amount + gap + sym + sign;
    case 1:
    default: return sign + (pre ? sym + gap + amount : amount + gap + sym);
    }
}

// Decimals by type: d uses 0, m uses the precision or CurrencyDecimals, n and f use the precision
// or 2. The magnitude is rounded and the sign put back afterwards.
std::string Convert(const Conversion& c, double value, const FormatSettings& s) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // The money path gets FloatToStr's text without its minus, so PlaceCurrency can add the
    // locale's negative form.
    if (std::fabs(value) >= kFixedLimit) {
        std::string g = FloatToStr(value);
        return c.Type == 'm' ? PlaceCurrency(value < 0 ? g.substr(1) : g, value < 0, s) : g;
    }
    int decimals = 2;
    if (c.Type == 'd') decimals = 0;
    else if (c.Type == 'm') decimals = c.Precision.value_or(s.CurrencyDecimals);
    else decimals = c.Precision.value_or(2);

    std::string intPart, frac;
    RoundedDigits(std::fabs(value), decimals, intPart, frac);
    // A value that rounds to all zeros loses its sign: -0.004 with two decimals gives "0.00", not
    // "-0.00".
    const bool negative = value < 0 && (intPart != "0" || frac.find_first_not_of('0') != std::string::npos);

    const bool grouped = c.Type == 'n' || c.Type == 'm';
    std::string body = grouped ? Group(intPart, s.ThousandSeparator) : intPart;
    // The decimal separator appears only when there are decimals, so %d and a zero precision give
    // none.
    if (!frac.empty()) body += s.DecimalSeparator + frac;
    if (c.Type == 'm') return PlaceCurrency(body, negative, s);
    return negative ? "-" + body : body;
}

// The US look until whoever starts the game hands in the player's settings.
FormatSettings& Current() {
    // A function-local static, built from the struct's defaults on first use;
    // SetCurrentFormatSettings overwrites it in place, so references from CurrentFormatSettings
    // see the change.
    static FormatSettings settings;
    return settings;
}

}  // namespace

const FormatSettings& CurrentFormatSettings() { return Current(); }

void SetCurrentFormatSettings(const FormatSettings& settings) { Current() = settings; }

std::string FormatNumber(std::string_view format, double value) {
    return FormatNumber(format, value, CurrentFormatSettings());
}

// Width counts the characters of the converted text: "%8m" of 1.5 gives "   $1.50".
std::string FormatNumber(std::string_view format, double value, const FormatSettings& settings) {
    const Conversion c = FindConversion(format);
    std::string body = Convert(c, value, settings);
    if (static_cast<int>(body.size()) < c.Width) {
        const std::string pad(static_cast<size_t>(c.Width) - body.size(), ' ');
        body = c.LeftJustify ? body + pad : pad + body;
    }
    // Only the text outside the conversion is unescaped, so a literal "%%" on either side becomes
    // "%".
    return Unescape(format.substr(0, c.Begin)) + body + Unescape(format.substr(c.End));
}

// Uses the to_chars general form with 15 significant digits, then uppercases the exponent and
// drops its plus sign and leading zeros.
std::string FloatToStr(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buf[64];
    std::string t(buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr);
    for (char& c : t)
        if (c == 'e') c = 'E';
    const size_t e = t.find('E');
    if (e == std::string::npos) return t;
    // "1E+20" -> "1E20", "1.5E-05" -> "1.5E-5"
    std::string mant = t.substr(0, e);
    std::string exp = t.substr(e + 1);
    std::string sign;
    if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) {
        if (exp[0] == '-') sign = "-";
        exp.erase(0, 1);
    }
    const size_t nz = exp.find_first_not_of('0');
    exp = nz == std::string::npos ? "0" : exp.substr(nz);
    return mant + "E" + sign + exp;
}

std::string InvalidIntegerMessage(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}

// Multiplies into ten-thousandths of money, rounds to a whole unit under the current rounding
// mode, then scales down: 3 credits at 200 make 600 units, which is 0.06.
double CreditsToMoney(double credits, int64_t creditValue) {
    const double units = credits * static_cast<double>(creditValue);
    // Beyond the exact range of the fixed-point type there is no unit to round to.
    if (!std::isfinite(units) || std::fabs(units) >= 9.2e18) return units / 10000.0;
    return std::nearbyint(units) / 10000.0;
}

}  // namespace tresmont
