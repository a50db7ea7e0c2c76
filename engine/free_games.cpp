#include "engine/free_games.h"

#include <array>

namespace tresmont {

int RetriggerGames(int scatters) {
    if (scatters >= 5) return 16;
    if (scatters == 4) return 12;
    if (scatters == 3) return 8;
    return 0;
}

FreeGames::FreeGames(GameServices services, SeriesScreen& screen, SeriesSound& sound, LaterFeatureHooks& later)
    : g_(services), s_(services.state), screen_(screen), sound_(sound), later_(later) {}

void FreeGames::FeatureTriggers() {
    if (s_.GambleBusy || s_.FeaturesDisallowed) return;

    if (!s_.FreeGamesActive && s_.ScatterCount >= s_.RowCount) {
        // The triggering game is evaluated and paid, so it is over. A game that won
        // nothing (three scatters pay 0 in the low payout modes) still holds
        // GameInProgress, which only a win clears before the spin returns; the series
        // waits for it to clear, so end the game here. From now on FreeGamesActive keeps
        // every spin request out.
        s_.GameInProgress = false;
        feature_->RunCashDiamond();
        if (ShuttingDown()) return;
    }

    // A running series earns more free games, unless it already has plenty left.
    const int extra = RetriggerGames(s_.ScatterCount);
    auto retrigger = [&](bool running) {
        if (running && s_.ScatterCount >= 3 && s_.FreeGamesLeft <= kRetriggerLimit)
            feature_->AddFreeGames(extra, {}, kExtraFreeGamesSuffix);
    };
    retrigger(s_.DiamondActive);
    if (ShuttingDown()) return;
    retrigger(s_.VaultBackground);
    if (ShuttingDown()) return;

    if (!s_.FreeGamesActive) later_.VivuZorodCheck();
}

bool FreeGames::PumpUntilCountedUp() {
    while (g_.cycle.PayTimer().Enabled() && !ShuttingDown()) g_.host.PumpWait();
    if (ShuttingDown()) {
        g_.cycle.PayTimer().Stop();
        g_.cycle.FlashTimer().Stop();
        return false;
    }
    return true;
}

void FreeGames::SpinsFeature(int count, int multiplier, bool bell) {
    const auto caption = [](int m) { return " x " + std::to_string(m) + " "; };

    screen_.CentreFeatureLabel();
    screen_.ShowMultiplierLabel(caption(multiplier));
    screen_.FlashTaskbar();
    screen_.HideJackpotPanel();
    screen_.RefreshCaption();
    if (bell) sound_.PlayWave("Bell", 1050);
    if (ShuttingDown()) return;

    while (s_.GameInProgress && !ShuttingDown()) g_.host.PumpWait();
    s_.FreeGamesActive = true;
    s_.FreeGamesLeft = count;
    s_.WinMultiplier = multiplier;
    while (s_.GameInProgress && !ShuttingDown()) g_.host.PumpWait();
    if (ShuttingDown()) return;

    if (s_.DisplayedWin < s_.Win) s_.DisplayedWin = s_.Win;
    screen_.ShowMultiplierLabel(caption(multiplier));
    g_.cycle.FlashTimer().Stop();
    g_.cycle.PayTimer().Stop();
    screen_.RedrawGameScreen();

    std::array<bool, kMaxReels + 1> reels{};
    for (int r = 1; r <= s_.ReelCount; ++r) reels[r] = true;
    while (s_.FreeGamesLeft > 0) {
        screen_.ShowMultiplierLabel(caption(s_.WinMultiplier));
        g_.strips.RAR();
        screen_.SetFeatureLabel(std::to_string(s_.FreeGamesLeft - 1) + std::string(kFreeGamesRemainingSuffix));
        g_.host.Pump();
        if (ShuttingDown()) return;
        screen_.HideJackpotPanel();
        screen_.ShowMultiplierLabel(caption(s_.WinMultiplier));
        g_.host.Pump();
        if (ShuttingDown()) return;

        // Evaluates the game, retriggers included.
        g_.cycle.StandardSpin(reels);
        if (!PumpUntilCountedUp()) return;

        g_.cycle.Wait(200);
        if (ShuttingDown()) return;
        s_.FreeGamesLeft -= 1;
        s_.GamesPlayed += 1;

        if (s_.GameType == 38) {
            if (s_.DiamondActive && s_.DiamondWildCount < kMaxWildStops) s_.DiamondWildCount += 1;
            if (!PumpUntilCountedUp()) return;
            feature_->GoldenSafes();
            if (ShuttingDown()) return;
            later_.CarBonus();
            if (ShuttingDown()) return;
        }
    }

    screen_.HideMultiplierLabel();
    s_.WinMultiplier = 1;
    s_.LastFeatureGame = s_.GamesPlayed;
}

void FreeGames::CutShort() {
    if (s_.FreeGamesLeft > 1) s_.FreeGamesLeft = 1;
}

void FreeGames::AutoplayAfterFeature() {
    const bool featureActive = s_.FreeGamesActive || s_.VaultFeatureRunning || s_.JackpotRoundActive;
    if (featureActive || !later_.AutoplayOffAfterFeature() || !s_.AutoplayOn) return;
    g_.cycle.AutoPlay();
    // The task-bar button flashes while the window is minimised.
    g_.cycle.AutoTimer().Start();
}

bool FreeGames::ToggleDisallowFeatures() {
    s_.FeaturesDisallowed = s_.FeaturesDisallowed ? 0 : 1;
    return s_.FeaturesDisallowed != 0;
}

std::string FreeGames::FeatureStatus() const {
    return s_.FreeGamesActive ? "Feature is current" : "Feature is not current";
}

}  // namespace tresmont
