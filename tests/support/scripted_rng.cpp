/*
 * Answers each draw from the front of the script and records every bound first. Once the script is
 * empty it uses the fallback, or 0 when none is set.
 */
#include "tests/support/scripted_rng.h"

#include <stdexcept>
#include <string>

namespace tresmont::testing {

int32_t ScriptedRng::Random(int32_t n) {
    bounds_.push_back(n);
    if (!script_.empty()) {
        const int32_t v = script_.front();
        script_.pop_front();
        // A bound of zero or less skips the range check.
        if (n > 0 && (v < 0 || v >= n))
            throw std::out_of_range("scripted draw " + std::to_string(v) + " outside 0.." +
                                    std::to_string(n - 1));
        return v;
    }
    return fallback_ ? fallback_(n) : 0;
}

}  // namespace tresmont::testing
