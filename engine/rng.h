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
    explicit FastRng(uint64_t seed);
    int32_t Random(int32_t n) override;
    uint64_t Next64();
    void Seed(uint64_t seed);

private:
    uint64_t s_[4];
};

// A seed from the clock, for a production start without --seed.
uint64_t ClockSeed();

}  // namespace tresmont
