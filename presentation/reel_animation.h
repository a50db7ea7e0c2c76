#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "engine/machine_state.h"
#include "engine/rng.h"
#include "platform/host.h"
#include "presentation/game_screen.h"

namespace tresmont {

// Where the reels' sounds go: the reel-stop click and "scatterin" are wave effects,
// the scatter landings "s1.ogg".."s5.ogg" go through the music/voice player. The
// default is silent; the sound player wires itself in.
class ReelSoundHooks {
public:
    virtual ~ReelSoundHooks() = default;
    virtual void PlayWave(std::string_view /*name*/) {}
    virtual void PlayFile(std::string_view /*fileName*/) {}
};

using ReelFlags = std::array<bool, kMaxReels + 1>;   // [1..7]; [0] unused

// Spin-wide values of one NDR run, visible to observers (tests, screenshots).
struct SpinFrameState {
    int Travelled = 0;     // pixels scrolled so far, the same for all reels
    int Scroll = 0;        // symbol grid position within one symbol height
    int FrameCount = 0;    // frames drawn so far
    int Step = 18;         // pixels per frame
    int RedrawCount = 1;
    int ScatterReels = 0;  // stopped reels showing a Scatter
    std::array<bool, kMaxReels + 1> Done{};
};

// Moves the reels: the standard and backward spin distances, the frame loop NDR with
// its stop steps and anticipation, and filling the strips with one image.
class ReelAnimator {
public:
    ReelAnimator(MachineState& state, GameScreen& screen, Host& host, Rng& rng,
                 ReelSoundHooks* sounds = nullptr);

    void SetSounds(ReelSoundHooks* sounds) { sounds_ = sounds ? sounds : &silent_; }

    // Distances for the flagged reels, then the spin start.
    void StandardSpin(bool reel1, bool reel2, int extraTurns, bool reel7, bool reel6, bool reel5,
                      bool reel4, bool reel3);
    void BackwardSpin(bool reel1, bool reel2, bool reel7, bool reel6, bool reel5, bool reel4,
                      bool reel3);

    // The animation loop; returns when every spinning reel has settled or the program
    // is shutting down.
    void NDR(const ReelFlags& reels);

    void ResetImagesToSame(int image);

    // Frames drawn per present repetition: 5 at reel speed 1 (3 on displays wider than
    // 800), 1 otherwise and always in ultrafast mode.
    int RedrawCount() const;
    // The reel speed in force (a stored 0 counts as 2).
    int EffectiveReelSpeed() const;

    // The game cycle's spin start: resets the per-spin state, recomposes the reel
    // window and calls NDR. Until the game cycle sets its own, BeginSpin does that.
    std::function<void(const ReelFlags&)> SpinStart;
    void BeginSpin(const ReelFlags& reels);

    // Called after every frame (after its events ran).
    std::function<void(const SpinFrameState&)> OnFrame;
    const SpinFrameState& Frame() const { return frame_; }

private:
    void StopStep(int reel, int slot);
    void DrawStripEntry(int reel, int position, int y);

    MachineState& s_;
    GameScreen& screen_;
    Host& host_;
    Rng& rng_;
    ReelSoundHooks silent_;
    ReelSoundHooks* sounds_;
    SpinFrameState frame_;
    ReelFlags spinning_{};
};

}  // namespace tresmont
