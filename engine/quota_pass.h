#pragma once
#include <array>

#include "engine/machine_state.h"
#include "engine/rng.h"

namespace tresmont {

constexpr int kCarryOverBudget = 3000;

// The stop-by-stop pass of a strip regeneration: every stop (protected ones too) takes a
// candidate that is under its cap and differs from its two neighbours on either side,
// within a budget of candidate draws for the whole strip.
struct QuotaPassInput {
    std::array<int, 14> cap{};            // index 1..13
    std::array<int, 14> count{};          // what the protected stops already hold
    std::array<bool, kStops + 1> isProtected{};
    int budget = kCarryOverBudget;
};

struct QuotaPassResult {
    // The pass ended before stop 80: that stop and every later one kept its symbol.
    bool exhausted = false;
    // The first stop left as it was (kStops + 1 when every stop was begun).
    int firstKept = kStops + 1;
    // Candidate draws made, when they were counted (-1: the pass never needed the count).
    int draws = -1;
};

// The pass as the machine describes it: one draw of 1 + Random(13) after another until a
// candidate is valid. Used with any generator, so a scripted one sees every draw.
QuotaPassResult LiteralQuotaPass(Rng& rng, ReelStrip& strip, const QuotaPassInput& in);

// The same pass in distribution, for the production generator. A valid candidate of the
// literal loop is uniform among the valid symbols and independent of how many draws it
// took, so the symbol is drawn directly among them; the draw counts (geometric) matter
// only to the budget, so they are drawn only when the budget could run out at all: with
// every count at most budget/80 it cannot, and the chance that one is larger is known
// exactly from the numbers of valid symbols along the strip.
QuotaPassResult DirectQuotaPass(FastRng& rng, ReelStrip& strip, const QuotaPassInput& in);

}  // namespace tresmont
