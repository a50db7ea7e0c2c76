#pragma once
#include <array>
#include <functional>

#include "engine/machine_state.h"
#include "engine/quota_pass.h"
#include "engine/rng.h"

namespace tresmont {

// Regenerates reel strips in place under the symbol quotas, places feature symbols,
// and works out how far the reels travel. Owns no state of its own: everything lives
// in MachineState so the schedule of regenerations carries over from run to run.
class StripGenerator {
public:
    StripGenerator(MachineState& state, Rng& rng)
        : s_(state), rng_(rng), fast_(dynamic_cast<FastRng*>(&rng)) {}

    // One strip: clean-up, quota pass, feature placements.
    void RandomizeReel(int reel);
    // All reels in order.
    void RAR();
    // Fills every strip with the vault preview pattern. The caller redraws the screen.
    void PrepCVReels();

    // The regenerations run before a paid game, split where the game cycle does other
    // work in between: the first part runs up to the profile save, the second up to the
    // win display; the game cycle runs the final RAR just before the bet is taken.
    // afterStep(k) runs after the k-th regeneration (1-based) of the first part.
    void PaidGameScheduleBeforeSave(const std::function<void(int)>& afterStep = {});
    void PaidGameScheduleAfterSave();
    // The regeneration run by the credit check (bank transfers, overflow, first screen).
    void CreditCheckRegeneration();
    // While the stored profile is loaded at start-up, reel 2 is regenerated this often.
    static constexpr int kProfileLoadRegenerations = 3;
    void ProfileLoadRegeneration();

    // Quota caps (index 1..13) this regeneration would use, after every adjustment.
    // Draws Random(2) in payout mode 2, like the real regeneration does.
    std::array<int, 14> CapsForThisRun();

    // Protected stops of a reel: the row above the window and the visible rows.
    std::array<int, 4> ProtectedStops(int reel) const;

    // Candidate draws made by the last RandomizeReel, when they were counted one by one
    // (always with a generator other than FastRng); -1 when the count was never needed.
    int LastDraws() const { return lastDraws_; }
    // Whether the last RandomizeReel ran out of its draw budget before stop 80.
    bool LastPassExhausted() const { return lastExhausted_; }

private:
    void Regenerate(int reel);
    void Place(int reel);

    MachineState& s_;
    Rng& rng_;
    FastRng* fast_;
    int lastDraws_ = 0;
    bool lastExhausted_ = false;
};

// Quota tables A and B, indexed by symbol 1..13.
const std::array<int, 14>& QuotaTableA();
const std::array<int, 14>& QuotaTableB();

// Spin travel: the two distance patterns of the standard spin (pixels), indexed by
// reel 1..5, for a draw of 0..2.
std::array<int32_t, kMaxReels + 1> StandardSpinDistances(int draw, int stepPixels, int rows);

// Stop index after travelling `distance` pixels from `stopIndex`.
constexpr int StopIndexAfter(int stopIndex, int distance) {
    int r = (stopIndex - distance / 128) % kStops;
    return r < 0 ? r + kStops : r;
}

// Whether any visible row of a reel at the given stop index shows a Scatter.
bool ReelShowsScatter(const ReelStrip& strip, int stopIndex, int rows);

// Resolves a spin without animating it: stops each spinning reel in turn from left to
// right at its distance, lengthening the later reels by 1280 pixels at every stop once
// two or more stopped reels show a Scatter, exactly as the animation does. Updates
// StopIndex and SpinDistance (to the final, lengthened distance), and ReelHasScatter.
// Returns how many reels came to rest showing a Scatter.
int ResolveSpinTravel(MachineState& s);

// Refreshes Window, WindowByReel, ReelHasScatter, ReelHasWild from the strips.
void ReadWindow(MachineState& s);

}  // namespace tresmont
