#pragma once
#include "engine/number_format.h"

namespace tresmont {

// Reads how numbers and money look in a named locale ("" = the user's environment), for
// the start-up code to hand to the engine. Never fails: an unknown locale, or a field
// the locale leaves empty, gives the US look.
FormatSettings FormatSettingsFromLocale(const char* localeName = "");

}  // namespace tresmont
