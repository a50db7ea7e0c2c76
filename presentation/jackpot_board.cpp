/*
 * Runs the linked jackpot board over the reels. OpenJackpotBoard deals the levels, covers every
 * cell with a plate, darkens the playfield and starts a one-second countdown. BoardClick and
 * CountdownTick then reach Uncover, which counts each revealed level in found_ and calls Complete
 * once a level reaches kBoardMatch. Complete dims the losers, pauses, then calls Close, which
 * restores the saved reels, pays the amount and restarts autoplay. open_, accepting_ and
 * finishing_ are shared between the click path and the timer path, because the waits inside
 * Uncover let timer ticks arrive mid-peel.
 */
#include "presentation/jackpot_board.h"

#include <algorithm>

namespace tresmont {

namespace {
// Indexed by the clamped jackpot level 0..3, so Complete's lookup stays in range.
constexpr std::array<const char*, 4> kJackpotNames{"MINOR", "MAJOR", "MAXI", "MEGA"};
// Peel frames 1..7 are played and frame 0 is the closed plate, so the bbpeelback item needs at
// least eight patterns.
constexpr int kPeelFrames = 8;
}  // namespace

JackpotBoard::JackpotBoard(MachineState& state, TImageLocations& cells, GameScreen& screen, ReelAnimator& animator,
                           Host& host, Rng& rng, TBB& service, JackpotBoardHooks& hooks)
    : s_(state), cells_(cells), screen_(screen), animator_(animator), host_(host), rng_(rng), bb_(service),
      hooks_(hooks) {
    // The timer is created stopped, so the countdown runs only between OpenJackpotBoard and the
    // win or timeout.
    timerCount_ = host_.CreateTimer("TimerCount", 1000, [this] { CountdownTick(); });
    timerCount_->Stop();
}

JackpotBoard::~JackpotBoard() { timerCount_->Stop(); }

// The column is x / kReelPitch; pixels past kCellWidth within a pitch fall in the gap between
// reels. For example, x = kReelPitch + kCellWidth returns -1. The cell number runs row by row, so
// row 1, column 2 gives kReels + 2.
int JackpotBoard::CellAt(int x, int y) {
    if (x < 0 || y < 0 || y >= kRows * kCellHeight) return -1;
    const int column = x / kReelPitch;
    if (column >= kReels || x % kReelPitch >= kCellWidth) return -1;
    return y / kCellHeight * kReels + column;
}

void JackpotBoard::DrawCell(int cell, std::string_view item, int pattern) {
    const auto c = static_cast<size_t>(cell);
    screen_.DXDraw1().Draw(screen_.Lists.DXReel1.Find(item), pattern, cells_.CellX[c], cells_.CellTop[c]);
}

void JackpotBoard::OpenJackpotBoard(int jackpot, double amount) {
    // A second win while the board is open is ignored; its amount is not recorded.
    if (open_) return;
    // The level indexes kJackpotNames and found_, so it is clamped to 0..3.
    jackpot_ = std::clamp(jackpot, 0, 3);
    open_ = true;
    accepting_ = false;
    finishing_ = false;
    s_.LinkedBoardActive = true;
    bb_.WonPending = true;
    bb_.WonJackpot = jackpot_;
    bb_.WonAmount = amount;
    // 1. The playfield takes no clicks until the board is dealt; the plates go on at the
    // normal pace whatever the player chose.
    bb_.UltrafastWasOn = s_.UltrafastMode != 0;
    // The player's setting is kept locally and restored after the cover animation, but only if it
    // was non-zero.
    const int32_t ultrafast = s_.UltrafastMode;
    s_.UltrafastMode = 0;

    // 2. The deal.
    cells_ = TImageLocations{};
    // The deal replaces PickLevel after the whole layout is reset, and every level count starts
    // again from zero.
    const auto board = DealJackpotBoard(rng_, jackpot_);
    for (int i = 0; i < kBoardCells; ++i) cells_.PickLevel[static_cast<size_t>(i)] = board[static_cast<size_t>(i)];
    found_.fill(0);

    // 3. Autoplay waits for the board.
    if (s_.AutoplayOn) {
        bb_.AutoplayWasOn = true;
        hooks_.StopAutoplay();
    }

    // 4. The reels spin backwards showing nothing but plates, then the plates are put on
    // one by one and the playfield darkens.
    savedStrips_ = s_.Strips;
    // The loop is inclusive because the saved arrays hold kMaxReels + 1 entries; Close writes the
    // same range back.
    for (int r = 0; r <= kMaxReels; ++r) savedStops_[static_cast<size_t>(r)] = s_.Reels[static_cast<size_t>(r)].StopIndex;
    animator_.ResetImagesToSame(screen_.Lists.DXReel1.IndexOf("bbpeelback"));
    animator_.BackwardSpin(true, true, false, false, true, true, true);
    DrawSurface& reels = screen_.DXDraw1();
    // Each plate is presented on its own with a kCoverStepMs pause, so covering takes kBoardCells
    // × 20 ms.
    for (int i = 0; i < kBoardCells; ++i) {
        DrawCell(i, "bbpeelback", 0);
        reels.Present();
        hooks_.Wait(kCoverStepMs);
    }
    reels.FillRectAlpha(QRect(0, 0, reels.Width(), reels.Height()), kShade, kShadeAlpha);
    reels.Present();

    // 5-6. The player's own pace again; the instruction under the playfield.
    if (bb_.UltrafastWasOn) s_.UltrafastMode = ultrafast;
    OverlayPanel& banner = screen_.Panels.BoardBanner;
    const QRect field = screen_.ReelWindowRect();
    banner.Rect = QRect(field.left(), field.bottom() + 1, field.width(), banner.Rect.height());
    banner.Text = std::string(kBanner);
    banner.Visible = true;

    // 7. The countdown.
    secondsLeft_ = std::max(1, s_.FeatureTimerSeconds);
    ShowCount();
    timerCount_->Start();
    // Picks are accepted only after the timer starts, so no click can land on a half-built board.
    accepting_ = true;
    screen_.DXDraw().Present();
}

void JackpotBoard::ShowCount() {
    OverlayPanel& label = screen_.Panels.BoardCountdown;
    const QRect field = screen_.ReelWindowRect();
    // The label sits 10 px in from the left and 5 px above the bottom of the reel window.
    label.Rect = QRect(field.left() + 10, field.bottom() - 5 - label.Rect.height(), 60, label.Rect.height());
    label.Text = " " + std::to_string(secondsLeft_) + " ";
    label.Visible = true;
}

void JackpotBoard::CountdownTick() {
    if (!open_) {
        timerCount_->Stop();
        return;
    }
    // Clamped at zero, so a late tick after the run-out cannot go negative.
    secondsLeft_ = std::max(0, secondsLeft_ - 1);
    ShowCount();
    screen_.DXDraw().Present();
    if (secondsLeft_ > 0) return;
    timerCount_->Stop();
    accepting_ = false;
    // A pick still peeling finishes the board itself.
    if (finishing_) return;
    finishing_ = true;
    // Time is up: the plates left peel back by themselves, in order, until six show.
    for (int i = 0; i < kBoardCells && open_; ++i)
        if (cells_.Covered[static_cast<size_t>(i)]) Uncover(i);
}

void JackpotBoard::BoardClick(int x, int y) {
    if (!TakesClicks()) return;
    const int cell = CellAt(x, y);
    if (cell < 0 || !cells_.Covered[static_cast<size_t>(cell)]) return;
    // Clicks are blocked and finishing_ is raised while the plate peels, so a tick arriving during
    // the peel's waits does not start a second peel sequence.
    accepting_ = false;
    finishing_ = true;
    Uncover(cell);
    // The pick may have completed and closed the board.
    if (!open_) return;
    finishing_ = false;
    if (secondsLeft_ > 0) {
        accepting_ = true;
        return;
    }
    // The countdown ran out while the plate peeled.
    finishing_ = true;
    for (int i = 0; i < kBoardCells && open_; ++i)
        if (cells_.Covered[static_cast<size_t>(i)]) Uncover(i);
}

void JackpotBoard::Uncover(int cell) {
    const auto c = static_cast<size_t>(cell);
    // Cleared before the animation, so any loop or click reached during the waits skips this cell.
    cells_.Covered[c] = false;
    DrawSurface& reels = screen_.DXDraw1();
    for (int frame = 1; frame < kPeelFrames; ++frame) {
        DrawCell(cell, "bbpeelback", frame);
        reels.Present();
        hooks_.Wait(kPeelFrameMs);
    }
    // The level is clamped so an out-of-range dealt value cannot index past found_.
    const int level = std::clamp(static_cast<int>(cells_.PickLevel[c]), 0, 3);
    DrawCell(cell, "JackpotsSelected", level);
    reels.Present();
    // For example, with kBoardMatch at six, the sixth MAXI revealed calls Complete(2).
    if (++found_[static_cast<size_t>(level)] >= kBoardMatch) Complete(level);
}

void JackpotBoard::Complete(int jackpot) {
    timerCount_->Stop();
    accepting_ = false;
    // The six that won stay bright; everything else dims.
    DrawSurface& reels = screen_.DXDraw1();
    for (int i = 0; i < kBoardCells; ++i) {
        const auto c = static_cast<size_t>(i);
        // Cells still covered and cells showing another level are dimmed; only the matching
        // revealed cells keep full brightness.
        if (cells_.Covered[c] || cells_.PickLevel[c] != jackpot)
            reels.FillRectAlpha(QRect(cells_.CellX[c], cells_.CellTop[c], kCellWidth, kCellHeight), kShade, kShadeAlpha);
    }
    reels.Present();
    screen_.Panels.BoardBanner.Text = std::string(kJackpotNames[static_cast<size_t>(jackpot)]) + " JACKPOT WON!";
    screen_.Panels.BoardCountdown.Visible = false;
    screen_.DXDraw().Present();
    // Even in ultrafast play the won board stays up for kWonPauseMs before the reels return.
    hooks_.ForceWait(kWonPauseMs);
    Close();
}

void JackpotBoard::Close() {
    // The amount is read before the pending win is cleared, and it is paid only after the screen
    // is rebuilt.
    const double amount = bb_.WonAmount;
    bb_.WonPending = false;
    bb_.WonAmount = 0;
    open_ = false;
    accepting_ = false;
    finishing_ = false;
    s_.LinkedBoardActive = false;
    screen_.Panels.BoardBanner.Visible = false;
    screen_.Panels.BoardCountdown.Visible = false;
    // The reels come back as they stood before the board.
    s_.Strips = savedStrips_;
    for (int r = 0; r <= kMaxReels; ++r) s_.Reels[static_cast<size_t>(r)].StopIndex = savedStops_[static_cast<size_t>(r)];
    screen_.InitScreen(true);
    screen_.DXDraw().Present();
    if (amount > 0) hooks_.PayJackpot(amount);
    if (bb_.AutoplayWasOn) {
        bb_.AutoplayWasOn = false;
        hooks_.RestartAutoplay();
    }
}

}  // namespace tresmont
