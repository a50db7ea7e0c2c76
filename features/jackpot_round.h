#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/free_games.h"
#include "features/feature_roles.h"
#include "features/jackpot_dials.h"

namespace tresmont {

class TCashDiamondFeature;

// What the jackpot round draws on the screen surface. The defaults draw nothing and
// report a surface that cannot be drawn on, so the simulator plays the round blind.
class JackpotScreen {
public:
    virtual ~JackpotScreen() = default;
    virtual bool CanDraw() const { return false; }
    // The options panel goes behind the round's pictures.
    virtual void HideControlPanel() {}
    virtual void SetReelSurfaceVisible(bool /*visible*/) {}
    // The whole screen surface darkened with black at the alpha.
    virtual void DarkenScreen(int /*alpha*/) {}
    // One pattern of a menu-list or reel-list item on the screen surface.
    virtual void DrawMenuItem(std::string_view /*item*/, int /*pattern*/, int /*x*/, int /*y*/) {}
    virtual void DrawReelListItem(std::string_view /*item*/, int /*pattern*/, int /*x*/, int /*y*/) {}
    // Bold Arial with an outline, colours as #AARRGGBB.
    virtual void DrawOutlinedText(const std::string& /*text*/, int /*size*/, uint32_t /*outline*/,
                                  uint32_t /*colour*/, int /*x*/, int /*y*/) {}
    // A menu-list panel dropping onto the screen with a bounce.
    virtual void DropInPanel(std::string_view /*item*/) {}
    virtual void Present() {}
};

// The round's music: its own tune instead of the feature's and the dials' loop.
class JackpotSound {
public:
    virtual ~JackpotSound() = default;
    // All music stops; the round's tune starts from its beginning when the player has
    // feature music on.
    virtual void StartRoundMusic() {}
    // The turning dials' loop (sound effects on).
    virtual void StartDialLoop() {}
    virtual void StopDialLoop() {}
    // The round's tune stops; the feature music comes back if free games go on.
    virtual void EndRoundMusic() {}
};

// What one armoured-car draw (1..40) does to the feature jackpot.
struct CarResult {
    std::string_view Animation;  // played over every car
    double PerCar = 0;           // added to the jackpot for each car; 0 opens the round
};
CarResult CarResultForDraw(int r);

inline constexpr double kJackpotCap = 5000000000.0;
inline constexpr double kJackpotAfterWin = 100000;
inline constexpr int kJackpotSteps = 20;
// Each unit of the feature jackpot pays 100 credits.
inline constexpr double kCreditsPerJackpotUnit = 100;

// The jackpot round: five combination dials that the player stops with their buttons.
// Three or more unlocked dials win the feature jackpot (x 1, x 10, x 100), three
// overstopped dials lose. Also the armoured cars of every free game, which grow that
// jackpot or open the round.
class TJackpotRound {
public:
    TJackpotRound(GameServices services, TCashDiamondFeature& jackpotOwner, FeatureScreen& gameScreen,
                  JackpotScreen& screen, FeatureSound& sound, JackpotSound& music, LaterFeatureHooks& later);

    // The machine's own flag: spins, autoplay and the button bar refuse while it is set.
    bool& RoundActive;
    bool AcceptingClicks = false;
    bool Finished = false;
    bool PlayerClicked = false;
    bool AutoStopped = false;
    JackpotDials Dials{};
    int32_t Tick = 0;
    double StartTime = 0;
    double LastTick = 0;
    int32_t UnlockedCount = 0;
    int32_t OverstopCount = 0;
    int32_t StoppedCount = 0;

    // Plays the whole round and returns when it is decided and the game screen is back.
    void RunJackpotRound();
    // A click on the screen surface (surface pixels) while the round takes clicks.
    void JackpotClick(int x, int y);
    // After every free game: the armoured cars on the reels.
    void CarBonus();
    // The program is closing: the round ends where it stands.
    void Stop();
    // One animation tick of the dials (the dial loop runs it about every 30 ms): each
    // turning dial steps, slows or stops, and the round may be decided.
    void AdvanceDials();
    // The jackpot screen as it stands: background, the prizes still open, their amounts.
    void DrawJackpotScreen();

    // For the simulator's report: rounds played, the credits they paid, the jackpot each
    // started with.
    int64_t RoundsPlayed() const { return rounds_; }
    double CreditsWon() const { return creditsWon_; }
    double JackpotAtStartTotal() const { return jackpotAtStart_; }

private:
    void SetRoundActive(bool on);
    void SetUpDials();
    void DialLoop();
    void StopDial(JackpotDial& dial);
    void RequestStop(JackpotDial& dial);
    void DrawPrize(int multiple);
    void DrawDials();
    void Lost();
    void Won();
    void FinishRound();
    // The animation over every car cell, on reels darkened at the alpha (0: as they are).
    void PlayOverCars(std::string_view animation, int darkenAlpha);
    void AddToJackpot(double amount);
    void ShowJackpotOnMeters();
    double& Jackpot();
    int64_t FeatureTimeoutMs() const { return int64_t{s_.FeatureTimerSeconds} * 1000; }
    bool Ultrafast() const { return s_.UltrafastMode != 0; }
    bool ShuttingDown() const { return s_.ShuttingDown; }

    GameServices g_;
    MachineState& s_;
    TCashDiamondFeature& owner_;
    FeatureScreen& game_;
    JackpotScreen& screen_;
    FeatureSound& sound_;
    JackpotSound& music_;
    LaterFeatureHooks& later_;
    RoundOutcome outcome_ = RoundOutcome::Open;
    int64_t rounds_ = 0;
    double creditsWon_ = 0;
    double jackpotAtStart_ = 0;
};

}  // namespace tresmont
