#include "records/locale_format.h"

#include <gtest/gtest.h>

namespace tresmont {
namespace {

TEST(NumberFormat, LocaleWithoutItsOwnSymbolsFallsBackToDollarCommaPoint) {
    for (const char* name : {"C", "POSIX", "no_SUCH.locale"}) {
        const FormatSettings s = FormatSettingsFromLocale(name);
        EXPECT_EQ(s.CurrencyString, "$") << name;
        EXPECT_EQ(s.ThousandSeparator, ",") << name;
        EXPECT_EQ(s.DecimalSeparator, ".") << name;
        EXPECT_EQ(FormatNumber("%-.2m", -1234.5, s), "-$1,234.50") << name;
    }
}

TEST(NumberFormat, TheEngineShowsTheUsLookUntilSettingsAreHandedIn) {
    // The engine reads no locale of its own; this test program hands in none.
    EXPECT_EQ(FormatNumber("%-.2m", -1234.5), "-$1,234.50");
}

}  // namespace
}  // namespace tresmont
