/*
 * XORs the raw tick counts of the steady and the wall clock into one seed.
 */
#include "platform/clock_seed.h"

#include <chrono>

namespace tresmont {

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace tresmont
