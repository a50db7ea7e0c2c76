#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/machine_state.h"
#include "engine/rng.h"
#include "jackpots/bb.h"
#include "jackpots/board_deal.h"
#include "platform/host.h"
#include "presentation/game_screen.h"
#include "presentation/reel_animation.h"

namespace tresmont {

// What the jackpot board asks of the game around it.
class JackpotBoardHooks {
public:
    virtual ~JackpotBoardHooks() = default;
    // A wait that keeps the window alive (and ends when the program closes).
    virtual void Wait(int ms) = 0;
    // The same, also in ultrafast play: the won board is always seen.
    virtual void ForceWait(int ms) { Wait(ms); }
    virtual void StopAutoplay() {}
    virtual void RestartAutoplay() {}
    // The won jackpot's amount as the service announced it, in dollars.
    virtual void PayJackpot(double /*dollars*/) {}
};

// The board a won linked jackpot opens over the reels: the fifteen cells covered with
// steel plates, the player peels them back one at a time, and six of one jackpot win it
// (only the won jackpot is dealt six times). When the countdown runs out the remaining
// plates peel back by themselves until the six show. Then the board closes: the won
// amount is paid, the pending win is cleared and play (and autoplay, when it ran) goes on.
class JackpotBoard {
public:
    JackpotBoard(MachineState& state, TImageLocations& cells, GameScreen& screen, ReelAnimator& animator,
                 Host& host, Rng& rng, TBB& service, JackpotBoardHooks& hooks);
    ~JackpotBoard();
    JackpotBoard(const JackpotBoard&) = delete;
    JackpotBoard& operator=(const JackpotBoard&) = delete;

    static constexpr std::string_view kBanner = "CHOOSE 6 OF THE SAME JACKPOT SYMBOLS TO WIN YOUR JACKPOT";
    static constexpr int kCoverStepMs = 20;
    static constexpr int kPeelFrameMs = 30;
    static constexpr int kWonPauseMs = 3000;
    static constexpr QRgb kShade = 0xFF000000u;
    static constexpr int kShadeAlpha = 125;

    // Opens the board of a won jackpot (0 MINOR .. 3 MEGA); returns once the board is
    // dealt, covered and counting down. The board itself does not show the amount.
    void OpenJackpotBoard(int jackpot, double amount);

    bool Open() const { return open_; }
    // The playfield takes picks: the board is dealt and the countdown runs.
    bool TakesClicks() const { return open_ && accepting_; }
    // A click on the reel surface (reel surface pixels).
    void BoardClick(int x, int y);
    // The cell under a reel-surface pixel, or -1 in a gap or outside.
    static int CellAt(int x, int y);

    int SecondsLeft() const { return secondsLeft_; }
    const std::array<int, 4>& Found() const { return found_; }
    HostTimer& TimerCount() { return *timerCount_; }

private:
    void CountdownTick();
    void ShowCount();
    void Uncover(int cell);
    void DrawCell(int cell, std::string_view item, int pattern);
    void Complete(int jackpot);
    void Close();

    MachineState& s_;
    TImageLocations& cells_;
    GameScreen& screen_;
    ReelAnimator& animator_;
    Host& host_;
    Rng& rng_;
    TBB& bb_;
    JackpotBoardHooks& hooks_;
    std::unique_ptr<HostTimer> timerCount_;
    bool open_ = false;
    bool accepting_ = false;
    bool finishing_ = false;
    int jackpot_ = 0;
    int secondsLeft_ = 0;
    std::array<int, 4> found_{};
    // The reels as they were: the board borrows the strips for its plates.
    std::array<ReelStrip, kMaxReels + 1> savedStrips_{};
    std::array<int, kMaxReels + 1> savedStops_{};
};

}  // namespace tresmont
