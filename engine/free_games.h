#pragma once
#include <string>
#include <string_view>

#include "engine/credits.h"
#include "engine/game_cycle.h"
#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"
#include "engine/win_evaluation.h"
#include "platform/host.h"

namespace tresmont {

// What a feature works with: the machine, its draws, the event loop and the engine
// objects that play and pay a game. Handed to every feature object so none of them
// needs the controller.
struct GameServices {
    MachineState& state;
    Rng& rng;
    Host& host;
    GameCycle& cycle;
    StripGenerator& strips;
    WinEvaluator& eval;
    CreditsBank& credits;
};

// The labels and panels a free-game series shows. The defaults do nothing, so the
// simulator plays a series with no screen behind it.
class SeriesScreen {
public:
    virtual ~SeriesScreen() = default;
    virtual void CentreFeatureLabel() {}
    // The feature label above the reels, shown with the text.
    virtual void SetFeatureLabel(const std::string& /*text*/) {}
    virtual void HideFeatureLabel() {}
    // " x 3 " over the reel window.
    virtual void ShowMultiplierLabel(const std::string& /*caption*/) {}
    virtual void HideMultiplierLabel() {}
    virtual void HideJackpotPanel() {}
    virtual bool JackpotPanelShowing() const { return false; }
    virtual void FlashTaskbar() {}
    virtual void RefreshCaption() {}
    // The whole game screen redrawn and shown.
    virtual void RedrawGameScreen() {}
};

// The sound of a series and of the features around it.
class SeriesSound {
public:
    virtual ~SeriesSound() = default;
    // A wave effect by name, then a pause (both only with sounds on).
    virtual void PlayWave(std::string_view /*name*/, int /*pauseMs*/) {}
};

// Parts of the game that come in later pieces of work (the armoured cars and the
// jackpot round, the Vivu Zorod, the win history, the high scores, the automatic
// gamble). Until they exist each call does nothing and the features play on.
class LaterFeatureHooks {
public:
    virtual ~LaterFeatureHooks() = default;
    // After every free game: count the armoured cars for the feature jackpot.
    virtual void CarBonus() {}
    // After a paid game: a Vivu Zorod safe on reel 3 starts its preview.
    virtual void VivuZorodCheck() {}
    // The session payout percentage recorded in the win history.
    virtual void MarkWinHistory() {}
    virtual void CheckHighScore() {}
    // The automatic gamble of a feature's win.
    virtual void OfferAutoGamble() {}
    // A golden safe's jackpot bonus: the jackpot round of five dials.
    virtual void JackpotRound() {}
    // The player's option "Autoplay off after feature".
    virtual bool AutoplayOffAfterFeature() const { return false; }
};

// What the series needs of the feature objects: the scatter feature's start, extra
// free games and the golden safes after every free game. TCashDiamondFeature answers.
class SeriesFeature {
public:
    virtual ~SeriesFeature() = default;
    virtual void RunCashDiamond() {}
    virtual void AddFreeGames(int /*count*/, std::string_view /*sound*/, std::string_view /*suffix*/) {}
    virtual void GoldenSafes() {}
};

inline constexpr std::string_view kExtraFreeGamesSuffix = " Extra Free Games Won";
inline constexpr std::string_view kFreeGamesRemainingSuffix = " Free Games Remaining";
// More free games than this left and a retrigger adds nothing.
inline constexpr int kRetriggerLimit = 35;
inline constexpr int kMaxWildStops = 80;

// Free games a retrigger adds for the scatters of a free game (0 below three).
int RetriggerGames(int scatters);

// The feature triggers after every evaluated game and the free-game series that both
// features play: labels, multiplier, both-ways lines, growing diamond wilds, the golden
// safes and the armoured cars after every free game.
class FreeGames {
public:
    FreeGames(GameServices services, SeriesScreen& screen, SeriesSound& sound, LaterFeatureHooks& later);

    void SetFeature(SeriesFeature* feature) { feature_ = feature ? feature : &none_; }

    // The end of every evaluated game (the game cycle skips it while a gamble runs or
    // features are disallowed): start the scatter feature, retrigger a running series,
    // then the Vivu Zorod check.
    void FeatureTriggers();
    // Plays a series of count free games at the multiplier. FreeGamesActive stays set:
    // the calling feature clears it when its own ending is done.
    void SpinsFeature(int count, int multiplier, bool bell);
    // Key F7: the free game in progress becomes the last one.
    void CutShort();
    // Near the end of each feature, after FreeGamesActive is cleared.
    void AutoplayAfterFeature();

    // Owner menu: "Disallow Features" (returns the new check mark) and the feature status.
    bool ToggleDisallowFeatures();
    std::string FeatureStatus() const;

private:
    // Pumps (sleeping between events) until the count-up has finished; false on shutdown.
    bool PumpUntilCountedUp();
    bool ShuttingDown() const { return s_.ShuttingDown; }

    GameServices g_;
    MachineState& s_;
    SeriesScreen& screen_;
    SeriesSound& sound_;
    LaterFeatureHooks& later_;
    SeriesFeature none_;
    SeriesFeature* feature_ = &none_;
};

}  // namespace tresmont
