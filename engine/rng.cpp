/*
 * Seeds FastRng: SplitMix64, stepped from the seed, fills the four xoshiro state words in turn, so
 * one seed always replays one draw sequence.
 */
#include "engine/rng.h"

namespace tresmont {

namespace {
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void FastRng::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& s : s_) s = SplitMix64(x);
}

}  // namespace tresmont
