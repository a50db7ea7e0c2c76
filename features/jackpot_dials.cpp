#include "features/jackpot_dials.h"

namespace tresmont {

bool UnlocksAt(int frame) { return frame >= kFirstUnlockFrame && frame <= kLastUnlockFrame; }

JackpotDial SetUpDial(int i, Rng& rng) {
    JackpotDial d;
    d.Speed = kTopSpeed;
    d.Forward = rng.Random(2) == 1;
    // Any turning position; pattern 31 is the open lock and never shows on a turning dial.
    d.Frame = rng.Random(kLastTurningFrame + 1);
    d.X = kDialLeft + kDialWidth * i;
    d.Y = kDialTop;
    d.ButtonX = d.X + kButtonOffsetX;
    d.ButtonY = d.Y + kButtonOffsetY;
    return d;
}

bool ButtonContains(const JackpotDial& dial, int x, int y) {
    return x >= dial.ButtonX && x <= dial.ButtonX + kButtonWidth && y >= dial.ButtonY &&
           y <= dial.ButtonY + kButtonHeight;
}

bool AdvanceDial(JackpotDial& d, int32_t tick, Rng& rng) {
    if (d.StopRequested) {
        // The dial runs down over some 50-60 ticks, a little unevenly.
        const int r = rng.Random(3);
        if (tick % (10 + r) == 0) d.Speed -= 1;
    }
    if (d.Speed <= 0) return true;
    // Speed 5 steps every tick, 4 every second tick ... 1 every fifth.
    const int every = kTopSpeed + 1 - d.Speed;
    if (tick % every == 0) d.Frame += d.Forward ? 1 : -1;
    if (d.Frame > kLastTurningFrame) d.Frame = 0;
    if (d.Frame < 0) d.Frame = kLastTurningFrame;
    return false;
}

DialCounts CountDials(const JackpotDials& dials) {
    DialCounts c;
    for (const JackpotDial& d : dials) {
        c.Stopped += d.Stopped;
        c.Unlocked += d.Unlocked;
        c.Overstopped += d.Overstopped;
    }
    return c;
}

RoundOutcome DecideRound(const DialCounts& c) {
    if (c.Overstopped > 2) return RoundOutcome::Lost;
    if (c.Stopped == kDialCount && c.Unlocked > 2) return RoundOutcome::Won;
    return RoundOutcome::Open;
}

int32_t PrizeMultiple(int32_t unlocked) {
    if (unlocked >= 5) return 100;
    if (unlocked == 4) return 10;
    return 1;
}

}  // namespace tresmont
