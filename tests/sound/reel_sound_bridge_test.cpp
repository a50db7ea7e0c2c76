/*
 * Checks that a whole spin run by ReelAnimator, with a ReelSoundBridge as its sound hook, makes
 * the reel sounds in order under the machine's sound options. SpinAndListen fills the strips,
 * builds the screen and animator over a StillHost, spins, and returns what the rig's recording
 * audio heard. Each case uses a fresh SoundRig, so no log or scatter count carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/game_screen.h"
#include "presentation/image_list.h"
#include "presentation/reel_animation.h"
#include "sound/reel_sound_bridge.h"
#include "tests/sound/sound_rig.h"

namespace tresmont {
namespace {

using testing::SoundRig;
using Strings = std::vector<std::string>;

// Host whose clock moves 16 ticks per refresh wait and at no other time; Pump does nothing and
// CreateTimer always returns null.
class StillHost : public Host {
public:
    void Pump() override {}
    int64_t Ticks() const override { return now_; }
    void WaitForRefresh() override { now_ += 16; }
    std::unique_ptr<HostTimer> CreateTimer(const std::string&, int, std::function<void()>) override {
        return nullptr;
    }

private:
    int64_t now_ = 0;
};

// The reel animation, wired to the reel sounds through the bridge, spins reels that are
// all scatters or all aces and reports what sounded, in order.
Strings SpinAndListen(SoundRig& rig, const std::vector<bool>& scatterReel) {
    // Reels and stops count from 1; every stop of reel r gets the symbol chosen by scatterReel[r -
    // 1], so the reel shows it wherever it lands.
    for (size_t r = 1; r <= scatterReel.size(); ++r)
        for (int stop = 1; stop <= kStops; ++stop)
            rig.machine.Strips[r][stop] = scatterReel[r - 1] ? sym::Scatter : sym::Ace;
    ImageLists lists;
    TImageLocations cells;
    GameScreen screen(rig.machine, cells, lists);
    StillHost host;
    rig.rng.Push(0);
    // Declared before the animator that keeps its address, so it outlives the animator.
    ReelSoundBridge bridge(rig.reels);
    ReelAnimator animator(rig.machine, screen, host, rig.rng, &bridge);
    animator.StandardSpin(true, true, 1, false, false, true, true, true);
    return rig.audio.Sounds();
}

TEST(ReelSoundBridge, TheReelAnimationSoundsThroughTheBridge) {
    struct Case {
        std::string label;
        int ultrafast;
        int scatterSounds;
        int sounds;
        std::vector<bool> scatters;
        Strings heard;
    };
    const Strings fiveClicks(5, "wave:Spin");
    // Three scatters: reel 1 gives s1 and a click, reel 2 a click, reel 3 s2 then anticipation
    // (two scatter reels) and a click, reel 4 anticipation and a click, and the last reel s3 and a
    // click with no anticipation. Sounds off keeps scatter files and anticipation but drops
    // clicks; ultrafast drops only anticipation.
    const std::vector<Case> cases = {
        {"no scatter", 0, 1, 1, {false, false, false, false, false}, fiveClicks},
        {"a lone scatter on reel 5", 0, 1, 1, {false, false, false, false, true}, fiveClicks},
        {"three scatters ending on reel 5", 0, 1, 1, {true, false, true, false, true},
         {"s1.ogg", "wave:Spin", "wave:Spin", "s2.ogg", "wave:Scatterin", "wave:Spin",
          "wave:Scatterin", "wave:Spin", "s3.ogg", "wave:Spin"}},
        {"scatter sounds off", 0, 0, 1, {true, true, false, false, false}, fiveClicks},
        {"sounds off", 0, 1, 0, {true, true, false, false, false},
         {"s1.ogg", "s2.ogg", "wave:Scatterin", "wave:Scatterin", "wave:Scatterin"}},
        {"ultrafast", 1, 1, 1, {true, true, false, false, false},
         {"s1.ogg", "wave:Spin", "s2.ogg", "wave:Spin", "wave:Spin", "wave:Spin", "wave:Spin"}},
    };
    for (const Case& c : cases) {
        SoundRig rig;
        rig.machine.UltrafastMode = c.ultrafast;
        rig.machine.PlayScatterSounds = c.scatterSounds;
        rig.machine.PlaySounds = c.sounds;
        EXPECT_EQ(SpinAndListen(rig, c.scatters), c.heard) << c.label;
    }
}

}  // namespace
}  // namespace tresmont
