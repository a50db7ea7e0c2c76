#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace tresmont::testing {

// A 64-bit FNV-1a fingerprint of a record's bytes: a golden test keeps the fingerprint
// of what the game wrote when the test was made, so any byte that moves shows.
inline uint64_t Fingerprint(std::span<const uint8_t> bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
    return h;
}

// The same pseudo-random bytes on every machine: what a damaged file might hold.
inline std::vector<uint8_t> Garbage(size_t size, uint64_t seed) {
    std::vector<uint8_t> out(size);
    uint64_t x = seed;
    for (auto& b : out) {
        x += 0x9E3779B97F4A7C15ull;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        b = static_cast<uint8_t>(z ^ (z >> 31));
    }
    return out;
}

}  // namespace tresmont::testing
