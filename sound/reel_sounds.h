#pragma once
#include <string_view>

#include "engine/machine_state.h"
#include "sound/sound_controller.h"

namespace tresmont {

// The landing sound a stopping reel earns: n for "s<n>.ogg", 0 for none. reel counts
// from 1; scatterReels already includes this reel. The first three reels always ring,
// a later one only once two reels hold a scatter, the last one only once three do, so a
// lone scatter at the end stays quiet.
int ScatterLandingSound(int reel, int scatterReels, int reelCount);

// The reel-stop, scatter-landing and anticipation sounds, for the reel animation to call
// as each reel first comes to rest.
class ReelSounds {
public:
    ReelSounds(MachineState& machine, SoundController& controller);

    // A new spin: no reel has landed a scatter yet.
    void SpinStarted() { scatterReels_ = 0; }

    struct StopResult {
        bool scatter = false;        // the reel shows a scatter
        int scatterReels = 0;        // reels with a scatter so far in this spin
        bool anticipation = false;   // the later reels get their longer run now
    };
    // Everything that happens as reel r first comes to rest: the scatter check (which
    // counts the reel and marks ReelHasScatter), its landing sound, the anticipation wave
    // and the reel-stop click, in that order.
    StopResult ReelStopped(int reel);

    // The same steps one at a time, for an animation that keeps its own count.
    void ScatterLanded(int reel, int scatterReels);
    void AnticipationStarted(int reel);
    void ReelClick();

    // For a reel animation that applies the landing rules itself and only asks for the
    // sounds: "Spin" and the other clicks under the sounds option, the anticipation wave
    // under the scatter-sounds option.
    void PlayReelWave(std::string_view name);
    // A scatter landing file ("s1.ogg".."s5.ogg") under the scatter-sounds option.
    void PlayReelFile(std::string_view file);

    bool ShowsScatter(int reel) const;
    int ScatterReels() const { return scatterReels_; }

private:
    MachineState& machine_;
    SoundController& controller_;
    int scatterReels_ = 0;
};

}  // namespace tresmont
