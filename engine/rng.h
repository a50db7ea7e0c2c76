#pragma once
#include <cstdint>

namespace tresmont {

// Every random draw of the game goes through this interface so that tests can script
// the draws and the simulator can replay a seed exactly.
class Rng {
public:
    virtual ~Rng() = default;
    // Uniform integer in 0..n-1. n <= 0 returns 0.
    virtual int32_t Random(int32_t n) = 0;
};

// xoshiro256** with Lemire's nearly-divisionless bounded draw: fast, seedable and free
// of modulo bias.
class FastRng final : public Rng {
public:
    explicit FastRng(uint64_t seed) { Seed(seed); }
    void Seed(uint64_t seed);

    // Inline so the strip regeneration's hot loop can call it without a virtual call.
    int32_t Random(int32_t n) override {
        if (n <= 1) return 0;
        const uint32_t range = static_cast<uint32_t>(n);
        uint64_t m = static_cast<uint64_t>(NextRaw()) * range;
        uint32_t low = static_cast<uint32_t>(m);
        if (low < range) {
            const uint32_t threshold = (0u - range) % range;
            while (low < threshold) {
                m = static_cast<uint64_t>(NextRaw()) * range;
                low = static_cast<uint32_t>(m);
            }
        }
        return static_cast<int32_t>(m >> 32);
    }

    uint32_t NextRaw() { return static_cast<uint32_t>(Next64() >> 32); }
    // 64 uniform bits.
    uint64_t NextBits() { return Next64(); }
    // Uniform in [0, 1) on a grid of 2^-53.
    double NextUnit() { return static_cast<double>(Next64() >> 11) * 0x1.0p-53; }

private:
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next64() {
        const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }
    uint64_t s_[4];
};

}  // namespace tresmont
