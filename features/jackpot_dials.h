#pragma once
#include <array>
#include <cstdint>

#include "engine/rng.h"

namespace tresmont {

// One combination dial of the jackpot round and its stop button, in pixels of the
// 800 x 600 screen surface.
struct JackpotDial {
    int32_t X = 0, Y = 0;              // top-left of the dial picture
    int32_t ButtonX = 0, ButtonY = 0;  // top-left of its stop button
    int32_t Frame = 0;                 // pattern of JDial on show
    int32_t Speed = 0;                 // 0..5
    bool StopRequested = false;
    bool Stopped = false;
    bool Unlocked = false;
    bool Overstopped = false;
    bool Forward = false;              // direction of rotation
};

inline constexpr int kDialCount = 5;
using JackpotDials = std::array<JackpotDial, kDialCount>;

inline constexpr int kDialWidth = 156;
inline constexpr int kDialTop = 461;
inline constexpr int kDialLeft = 10;
inline constexpr int kButtonOffsetX = 37;
inline constexpr int kButtonOffsetY = 96;
inline constexpr int kButtonWidth = 90;
inline constexpr int kButtonHeight = 37;
// Patterns 0..30 are the positions of a turning dial; 31 is the open lock.
inline constexpr int kLastTurningFrame = 30;
inline constexpr int kUnlockedFrame = 31;
inline constexpr int kFirstUnlockFrame = 13;
inline constexpr int kLastUnlockFrame = 22;
inline constexpr int kTopSpeed = 5;

// Whether a dial that stops on this pattern opens its lock.
bool UnlocksAt(int frame);

// Dial i (0-based): flags cleared, full speed, a random direction and position.
JackpotDial SetUpDial(int i, Rng& rng);

// The stop button's click area, both ends inclusive.
bool ButtonContains(const JackpotDial& dial, int x, int y);

// One animation tick of a dial that is still turning: a stop request slows it now and
// then; at its speed it steps one position or waits. True when it has run down and must
// stop where it stands (the caller stops it).
bool AdvanceDial(JackpotDial& dial, int32_t tick, Rng& rng);

struct DialCounts {
    int32_t Stopped = 0;
    int32_t Unlocked = 0;
    int32_t Overstopped = 0;
};
DialCounts CountDials(const JackpotDials& dials);

enum class RoundOutcome { Open, Won, Lost };
// Three overstops lose at once, whatever still turns; all five stopped with three or
// more unlocked win.
RoundOutcome DecideRound(const DialCounts& counts);

// The jackpot multiple for the unlocked dials of a won round (3, 4, 5 -> 1, 10, 100).
int32_t PrizeMultiple(int32_t unlocked);

}  // namespace tresmont
