#pragma once
#include <cstdint>
#include <deque>

#include "engine/rng.h"

namespace tresmont::testing {

// The game's own generator, except that the draws over one range (the bonus a flow test
// wants to choose) can be steered: each queued number, from 1, answers the next such draw.
class SteeredRng final : public Rng {
public:
    SteeredRng(uint64_t seed, int32_t steeredRange) : fast_(seed), range_(steeredRange) {}
    int32_t Random(int32_t n) override {
        if (n == range_ && !steered.empty()) {
            const int r = steered.front();
            steered.pop_front();
            return r - 1;
        }
        return fast_.Random(n);
    }
    std::deque<int> steered;

private:
    FastRng fast_;
    int32_t range_;
};

}  // namespace tresmont::testing
