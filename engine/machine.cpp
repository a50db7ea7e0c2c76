/*
 * Sets reels 1..7 spinning at offset zero with a random StopIndex from Rng.Random(80), then asks
 * the strips to randomize reel 1.
 */
#include "engine/machine.h"

namespace tresmont {

void Machine::PlaceReels() {
    for (int r = 1; r <= kMaxReels; ++r) {
        ReelRecord& reel = State.Reels[r];
        reel.Spinning = true;
        reel.SpinDistance = 0;
        reel.PixelOffset = 0;
        reel.StopState = -1;
        reel.StopIndex = Rng.Random(kStops);
    }
    Strips.RandomizeReel(1);
}

}  // namespace tresmont
