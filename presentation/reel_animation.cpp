/*
 * Animates reel spins on the reel surface. StandardSpin and BackwardSpin give each chosen reel a
 * SpinDistance in pixels and start through SpinStart or BeginSpin, which resets every reel and
 * runs NDR. NDR is a blocking frame loop: it scrolls the moving reels one step, moves their stop
 * indices once per symbol height, draws the rows, presents every speed-th frame and runs host
 * events, until every reel is done or shutdown. A reel whose distance has been travelled goes
 * through StopStep, which detects scatters, plays sounds, lengthens later reels and settles the
 * reel pixel by pixel.
 */
#include "presentation/reel_animation.h"

#include <cstdlib>
#include <string>

#include "engine/reel_strips.h"

namespace tresmont {
namespace {

constexpr int kSymbolHeight = 128;
constexpr int kAnticipationPixels = 1280;   // ten more symbols

// Stops are numbered 1 to kStops: kStops + 2 wraps to 2, and 0 wraps to kStops.
int WrapStop(int position) {
    while (position > kStops) position -= kStops;
    while (position <= 0) position += kStops;
    return position;
}

}  // namespace

ReelAnimator::ReelAnimator(MachineState& state, GameScreen& screen, Host& host, Rng& rng,
                           ReelSoundHooks* sounds)
    : s_(state), screen_(screen), host_(host), rng_(rng), sounds_(sounds ? sounds : &silent_) {}

int ReelAnimator::EffectiveReelSpeed() const {
    int speed = s_.ReelSpeed;
    // Zero or negative speeds become 2, and anything above 20 is capped.
    if (speed <= 0) speed = 2;
    return std::min(speed, 20);
}

int ReelAnimator::RedrawCount() const {
    // At speed 1, each frame draws its rows 3 or 5 times depending on the display width.
    if (s_.UltrafastMode != 0) return 1;
    if (EffectiveReelSpeed() == 1) return screen_.DisplayWidth > kScreenWidth ? 3 : 5;
    return 1;
}

void ReelAnimator::StandardSpin(bool reel1, bool reel2, int extraTurns, bool reel7, bool reel6,
                                bool reel5, bool reel4, bool reel3) {
    const ReelFlags flags{false, reel1, reel2, reel3, reel4, reel5, reel6, reel7};
    const int draw = rng_.Random(3);
    const auto distances = StandardSpinDistances(draw, s_.ReelStepPixels, s_.RowCount);
    // The distances assume one extra turn (1152 pixels); other counts shift them all.
    const int extra = 1152 * (extraTurns - 1);
    for (int r = 1; r <= std::min(s_.ReelCount, kMaxReels); ++r)
        if (flags[static_cast<size_t>(r)])
            s_.Reels[static_cast<size_t>(r)].SpinDistance = distances[static_cast<size_t>(r)] + extra;
    // When SpinStart is set it takes over from BeginSpin.
    if (SpinStart) SpinStart(flags);
    else BeginSpin(flags);
}

void ReelAnimator::BackwardSpin(bool reel1, bool reel2, bool reel7, bool reel6, bool reel5,
                                bool reel4, bool reel3) {
    const ReelFlags flags{false, reel1, reel2, reel3, reel4, reel5, reel6, reel7};
    static constexpr std::array<int, kMaxReels + 1> kBackward = {0,     17791, 15103, 12543,
                                                                 9855,  7167,  4479,  1791};
    // The constants shrink from reel 1 to reel 7, so here reel 7 stops first and reel 1 last.
    const int g = s_.ReelStepPixels * s_.RowCount;
    for (int r = 1; r <= std::min(s_.ReelCount, kMaxReels); ++r)
        if (flags[static_cast<size_t>(r)])
            s_.Reels[static_cast<size_t>(r)].SpinDistance = g + kBackward[static_cast<size_t>(r)];
    if (SpinStart) SpinStart(flags);
    else BeginSpin(flags);
}

void ReelAnimator::BeginSpin(const ReelFlags& reels) {
    for (int r = 1; r <= kMaxReels; ++r) {
        ReelRecord& reel = s_.Reels[static_cast<size_t>(r)];
        reel.StopState = -1;
        reel.PixelOffset = 0;
        // Reels beyond ReelCount never spin, whatever their flags say.
        reel.Spinning = reels[static_cast<size_t>(r)] && r <= s_.ReelCount;
    }
    screen_.InitScreen(false);
    NDR(reels);
}

void ReelAnimator::ResetImagesToSame(int image) {
    for (int r = 1; r <= std::min(s_.ReelCount, kMaxReels); ++r)
        for (int stop = 1; stop <= kStops; ++stop) s_.Strips[static_cast<size_t>(r)][stop] = image;
}

void ReelAnimator::DrawStripEntry(int reel, int position, int y) {
    const SymbolId id = s_.Strips[static_cast<size_t>(reel)][WrapStop(position)];
    screen_.DXDraw1().Draw(screen_.Symbol(id), s_.SymbolPattern, kReelPitch * (reel - 1), y);
}

void ReelAnimator::NDR(const ReelFlags& reels) {
    const bool ultrafast = s_.UltrafastMode != 0;
    const int reelCount = std::min(s_.ReelCount, kMaxReels);
    const int speed = EffectiveReelSpeed();
    frame_ = SpinFrameState{};
    // Ultrafast moves a whole symbol per frame.
    frame_.Step = ultrafast ? kSymbolHeight : s_.ReelStepPixels;
    frame_.RedrawCount = RedrawCount();
    for (int r = 0; r <= kMaxReels; ++r) {
        const auto i = static_cast<size_t>(r);
        spinning_[i] = r >= 1 && r <= reelCount && reels[i];
        // Reels that do not spin count as done from the start, so the loop waits only on the
        // moving ones.
        frame_.Done[i] = !spinning_[i];
        if (r >= 1) s_.Reels[i].Spinning = spinning_[i];
    }
    const int step = frame_.Step;
    DrawSurface& surface = screen_.DXDraw1();

    auto allDone = [&] {
        for (int r = 1; r <= kMaxReels; ++r)
            if (!frame_.Done[static_cast<size_t>(r)]) return false;
        return true;
    };

    while (!s_.ShuttingDown && !allDone()) {
        // A whole symbol has scrolled by: the moving reels show the next stop up.
        if (frame_.Scroll + step > kSymbolHeight) {
            frame_.Scroll -= kSymbolHeight;
            for (int r = 1; r <= reelCount; ++r) {
                ReelRecord& reel = s_.Reels[static_cast<size_t>(r)];
                if (spinning_[static_cast<size_t>(r)] && reel.SpinDistance >= frame_.Travelled)
                    reel.StopIndex = reel.StopIndex == 0 ? kStops - 1 : reel.StopIndex - 1;
            }
        }
        screen_.SetReelContents();

        for (int rep = 0; rep < frame_.RedrawCount; ++rep) {
            // RowCount + 1 rows are drawn, starting one symbol above the window (y = Scroll - 128
            // for row 1), so the partial symbol at the edge stays covered while scrolling.
            for (int t = 1; t <= s_.RowCount + 1; ++t) {
                for (int r = 1; r <= reelCount; ++r) {
                    if (!spinning_[static_cast<size_t>(r)]) continue;
                    const ReelRecord& reel = s_.Reels[static_cast<size_t>(r)];
                    // Running reels follow the shared Scroll; once past its distance a reel hands
                    // each row to StopStep.
                    if (reel.SpinDistance >= frame_.Travelled)
                        DrawStripEntry(r, reel.StopIndex + t - 1,
                                       frame_.Scroll + kSymbolHeight * t - 2 * kSymbolHeight);
                    else
                        StopStep(r, t);
                }
            }
        }

        ++frame_.FrameCount;
        // Ultrafast never presents or waits in this loop.
        if (!ultrafast && frame_.FrameCount % speed == 0) {
            surface.Present();
            host_.WaitForRefresh();
        }

        host_.Pump();

        for (int r = 1; r <= reelCount; ++r) {
            ReelRecord& reel = s_.Reels[static_cast<size_t>(r)];
            if (!spinning_[static_cast<size_t>(r)]) continue;
            // PixelOffset keeps stepping until ReelSpeed pixels before the reel's distance,
            // wrapping within one symbol height; StopStep settles from that value.
            if (reel.SpinDistance - s_.ReelSpeed >= frame_.Travelled) {
                reel.PixelOffset += step;
                if (reel.PixelOffset + step > kSymbolHeight) reel.PixelOffset -= kSymbolHeight;
            }
        }
        frame_.Travelled += step;
        frame_.Scroll += step;
        if (OnFrame) OnFrame(frame_);
    }
}

void ReelAnimator::StopStep(int r, int t) {
    const bool ultrafast = s_.UltrafastMode != 0;
    ReelRecord& reel = s_.Reels[static_cast<size_t>(r)];
    const int reelCount = std::min(s_.ReelCount, kMaxReels);

    // Runs once per stop: on the first row of the first frame after the reel passes its distance.
    if (t == 1 && reel.StopState == -1) {
        bool scatter = false;
        // Checks the stops drawn in rows 2 to RowCount + 1, which are the rows inside the window.
        for (int row = 1; row <= s_.RowCount; ++row)
            if (s_.Strips[static_cast<size_t>(r)][WrapStop(reel.StopIndex + row)] == sym::Scatter)
                scatter = true;
        s_.ReelHasScatter[static_cast<size_t>(r)] = scatter;
        if (scatter) {
            ++frame_.ScatterReels;
            if (s_.PlayScatterSounds != 0) {
                // Reels 1 to 3 always sound. Reel 4 needs 2 scatter reels and the last reel needs
                // 3; with four reels, the last-reel rule applies to reel 4. The file number is the
                // scatter count clamped to 1 to 5.
                bool play = r <= 3;
                if (r == reelCount) play = frame_.ScatterReels > 2;
                else if (r == 4) play = frame_.ScatterReels > 1;
                if (play) {
                    const int n = std::clamp(frame_.ScatterReels, 1, 5);
                    sounds_->PlayFile("s" + std::to_string(n) + ".ogg");
                }
            }
        }
        // Anticipation: two scatter reels down, the reels still to come run longer.
        if (r >= 2 && frame_.ScatterReels >= 2) {
            if (s_.PlayScatterSounds != 0 && !ultrafast && r != reelCount) sounds_->PlayWave("scatterin");
            // Runs at each later stop too, so a third scatter reel adds another 1280 pixels to the
            // reels after it.
            for (int later = r + 1; later <= reelCount; ++later)
                s_.Reels[static_cast<size_t>(later)].SpinDistance += kAnticipationPixels;
        }
        sounds_->PlayWave("Spin");
        reel.StopState = 1;
    }

    const int m = std::abs(reel.PixelOffset) % kSymbolHeight;
    // With step 16, the reel counts as settled when the offset modulo 128 is 0 or 112.
    const bool settling = m != 0 && m != kSymbolHeight - frame_.Step;
    if (settling && t == 1) reel.PixelOffset -= 1;   // creeps back one pixel a frame
    // Ultrafast skips drawing while a reel stops.
    if (!ultrafast)
        DrawStripEntry(r, reel.StopIndex + t - 1, reel.PixelOffset + kSymbolHeight * t - 2 * kSymbolHeight);
    // A settled reel is marked done and its SpinDistance cleared, which ends the loop once every
    // reel is done.
    if (!settling) {
        frame_.Done[static_cast<size_t>(r)] = true;
        reel.SpinDistance = 0;
    }
}

}  // namespace tresmont
