/*
 * Builds FormatSettings from a glibc locale's number and money fields and keeps the defaults
 * wherever the locale gives nothing. On other C libraries the defaults are returned unchanged,
 * apart from the separator check at the end.
 */
#include "records/locale_format.h"

#include <climits>
#include <string>

#if defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h>
#endif

namespace tresmont {

FormatSettings FormatSettingsFromLocale(const char* localeName) {
    FormatSettings s;
#if defined(__GLIBC__)
    // A null name is treated as "", the locale of the environment.
    locale_t loc = newlocale(LC_ALL_MASK, localeName ? localeName : "", static_cast<locale_t>(0));
    // If the locale cannot be opened, the defaults are returned as they are.
    if (loc == static_cast<locale_t>(0)) return s;
    auto text = [&](nl_item item) -> std::string {
        const char* t = nl_langinfo_l(item, loc);
        return t ? std::string(t) : std::string();
    };
    // A flag the locale leaves open reads as CHAR_MAX.
    auto flag = [&](nl_item item, int fallback) -> int {
        const char* t = nl_langinfo_l(item, loc);
        if (!t) return fallback;
        // Reads the first byte as signed, so a byte above 127 counts as negative and also falls
        // back.
        const int v = static_cast<signed char>(t[0]);
        return (v < 0 || v == CHAR_MAX) ? fallback : v;
    };
    if (std::string v = text(__CURRENCY_SYMBOL); !v.empty()) s.CurrencyString = v;
    // The number separator is preferred, and the monetary one is used only when it is empty.
    if (std::string v = text(THOUSEP); !v.empty()) s.ThousandSeparator = v;
    else if (std::string m = text(__MON_THOUSANDS_SEP); !m.empty()) s.ThousandSeparator = m;
    if (std::string v = text(RADIXCHAR); !v.empty()) s.DecimalSeparator = v;
    if (std::string v = text(__NEGATIVE_SIGN); !v.empty()) s.NegativeSign = v;
    s.CurrencyPrecedes = flag(__P_CS_PRECEDES, 1) != 0;
    s.CurrencySpace = flag(__P_SEP_BY_SPACE, 0) == 1;
    // The negative-amount flags default to whatever the positive ones resolved to.
    s.NegCurrencyPrecedes = flag(__N_CS_PRECEDES, s.CurrencyPrecedes ? 1 : 0) != 0;
    s.NegCurrencySpace = flag(__N_SEP_BY_SPACE, s.CurrencySpace ? 1 : 0) == 1;
    const int pos = flag(__N_SIGN_POSN, 1);
    // Sign positions 0 to 4 are kept, and any other value becomes 1.
    s.NegSignPosition = pos <= 4 ? pos : 1;
    freelocale(loc);
#else
    (void)localeName;
#endif
    // A separator that equals the decimal point would make amounts unreadable.
    if (s.ThousandSeparator == s.DecimalSeparator) s.ThousandSeparator = s.DecimalSeparator == "," ? "." : ",";
    // For example, when both separators read ",", the thousands separator becomes ".".
    return s;
}

}  // namespace tresmont
