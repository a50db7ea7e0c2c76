#pragma once
// What the double-up asks of the rest of the game, one small interface per role. Every
// call has a do-nothing default, so the simulator runs the gamble with nothing behind
// it and tests implement only what they watch.
#include <cstdint>
#include <string>

#include "gamble/gamble_record.h"

namespace tresmont {

class GameCycle;
class Host;
struct GambleHistoryModel;

// The table as the roulette screen shows it.
struct RouletteTableView {
    const GambleRecord* Record = nullptr;   // the recent draws and bets
    double Win = 0;
    int64_t CreditValue = 200;
    bool ShowBestWinMarker = false;         // a straight hit would set a new best win
    int32_t Recommendation = -1;            // in list index space; -1: not shown
};

// The gamble's pictures on the reel surface.
class GambleScreen {
public:
    virtual ~GambleScreen() = default;
    // The reel surface made 800 x 600 over the whole window, with the card table drawn.
    virtual void BuildGambleScreen() {}
    // The reel surface back at its size and place, cleared to black.
    virtual void CloseGambleScreen() {}
    virtual void ClearGambleScreen() {}
    virtual void Present() {}

    // The card double-up.
    virtual void DrawCardTexts(int32_t /*winsThisGamble*/, double /*win*/) {}
    virtual void DrawCardHistory(const std::string& /*history*/) {}
    virtual void DrawCard(int32_t /*suit*/) {}
    virtual void DrawCardResult(bool /*won*/) {}

    // The roulette.
    virtual void DrawRouletteTable(const RouletteTableView& /*view*/) {}
    virtual void DrawChip(int32_t /*bet*/) {}
    virtual int WheelFrames() const { return 0; }
    virtual void DrawWheelFrame(int /*frame*/) {}
    virtual void DrawDrawnPocket(int32_t /*pocket*/) {}
    // One flash of the winning pocket (odd flashes white outside, blue inside), with
    // the selector and the chip over a number.
    virtual void FlashPocket(int32_t /*pocket*/, int32_t /*bet*/, bool /*odd*/) {}
};

// The gamble's sounds, each under the player's options.
class GambleSounds {
public:
    virtual ~GambleSounds() = default;
    virtual void PlayWave(const std::string& /*name*/) {}
    virtual void PlayWavePitch(const std::string& /*name*/, int /*frequencyHz*/) {}
    // A file of the voice folder, in the game folder's notation ("voice\zero.ogg").
    virtual void PlayVoice(const std::string& /*file*/) {}
    virtual void StopMusic() {}
};

// The game around the gamble: the win meter, the game screen, labels, high scores, the
// clock of the history and the console that shows it.
class GambleGame {
public:
    virtual ~GambleGame() = default;
    virtual void UpdatePayout(double /*win*/) {}
    virtual void CheckHighScore() {}
    // PrepScreen and InitScreen: the reels as they stood before the gamble.
    virtual void RestoreGameScreen() {}
    virtual void StopWinFlash() {}
    virtual void HideFeatureLabel() {}
    virtual void SetFeatureLabel(const std::string& /*text*/) {}
    // Date and time of a roulette spin as the player's locale writes them.
    virtual std::string TimeStamp() { return {}; }
    virtual void HistoryChanged(const GambleHistoryModel& /*model*/) {}
};

// The blocking waits of the game cycle and the host's pump.
class GambleWaits {
public:
    virtual ~GambleWaits() = default;
    virtual void Wait(int /*ms*/) {}
    virtual void ForceWait(int /*ms*/) {}
    virtual void Pump() {}
};

// The waits of a running game cycle on its host.
class CycleWaits final : public GambleWaits {
public:
    CycleWaits(GameCycle& cycle, Host& host) : cycle_(cycle), host_(host) {}
    void Wait(int ms) override;
    void ForceWait(int ms) override;
    void Pump() override;

private:
    GameCycle& cycle_;
    Host& host_;
};

}  // namespace tresmont
