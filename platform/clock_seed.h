#pragma once
#include <cstdint>

namespace tresmont {

// A seed from the clock, for a production start without --seed. The engine takes its
// seed from whoever builds it and reads no clock itself.
uint64_t ClockSeed();

}  // namespace tresmont
