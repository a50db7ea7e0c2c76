/*
 * Runs the machine's games: Prestartgame decides whether a spin may start, and StartGame stakes
 * the bet through CreditsBank, drives the strip schedule around the profile save, then spins all
 * reels. StandardSpin picks reel travel distances, and InitiateGame animates the spin, reads the
 * window, pays wins and runs the feature triggers. The constructor creates four host timers: the
 * win count-up, the win flash, the single-shot wait and the taskbar flash during autoplay. Every
 * wait and pump throws GameClosing once ShuttingDown is set, so no step continues on a closing
 * machine.
 */
#include "engine/game_cycle.h"

#include <algorithm>

#include "engine/game_closing.h"

namespace tresmont {

// Passes the win evaluator's display requests to this cycle's records, timers, credits and event
// pump; the cycle owns it through evalHooks_.
class GameCycle::EvalHooks final : public WinDisplayHooks {
public:
    explicit EvalHooks(GameCycle& g) : g_(g) {}
    void CheckHighScore() override { g_.Records().CheckHighScore(); }
    // Toggles the flash timer instead of starting it, so each call switches the flashing on or
    // off.
    void ToggleFlashTimer() override { g_.flashTimer_->SetEnabled(!g_.flashTimer_->Enabled()); }
    void StartPayTimer() override { g_.payTimer_->Start(); }
    void ShowPayout(double value) override { g_.credits_.UpdatePayout(value); }
    void Pump() override { g_.PumpEvents(); }
    void UpdateMainCap() override { g_.Records().UpdateMainCap(); }

private:
    GameCycle& g_;
};

namespace {
CycleScreen noScreen;
CycleSound noSound;
CycleRecords noRecords;
CycleFeatures noFeatures;
LinkedJackpotCycle noLinkedJackpots;
}  // namespace

// Each role starts pointed at a stateless do-nothing object, so a cycle built with a default
// CycleHooks can run with no screen, sound or records.
CycleHooks::CycleHooks()
    : Screen(noScreen), Sound(noSound), Records(noRecords), Features(noFeatures), LinkedJackpots(noLinkedJackpots) {}

GameCycle::GameCycle(MachineState& state, Rng& rng, StripGenerator& strips, WinEvaluator& eval,
                     CreditsBank& credits, Host& host, CycleHooks hooks)
    : s_(state), rng_(rng), strips_(strips), eval_(eval), credits_(credits), host_(host), hooks_(hooks),
      evalHooks_(std::make_unique<EvalHooks>(*this)) {
    // PayTimer ticks every 40 ms and advances the shown win one step per tick through
    // VisualCountWin; FlashTimer runs the screen's flash every 65 ms.
    payTimer_ = host_.CreateTimer("PayTimer", 40, [this]() { PayTimerTimer(); });
    flashTimer_ = host_.CreateTimer("FlashTimer", 65, [this]() { Screen().FlashTick(); });
    waitTimer_ = host_.CreateTimer("WaitTimer", 1000, [this]() {
        // WaitTimer stops itself on its first tick, so it acts as a one-shot timer that Wait and
        // ForceWait re-arm.
        waitTimer_->Stop();
        waitFired_ = true;
    });
    autoTimer_ = host_.CreateTimer("AutoTimer", 500, [this]() { AutoTimerTimer(); });
}

GameCycle::~GameCycle() = default;

void GameCycle::Prestartgame() {
    ThrowIfClosing(s_);
    Screen().CloseMainMenu();
    Screen().DetachReelSurface();
    credits_.UpdatePayout(s_.Win);
    payTimer_->Stop();
    flashTimer_->Stop();
    // Any count-up still running is finished at once, so the meter shows the whole win before the
    // next game books it.
    s_.DisplayedWin = s_.Win;
    credits_.UpdateCredits(true);
    credits_.UpdatePayout(s_.Win);
    Screen().HideOptionsPanel();
    // The meters are still refreshed when a board, feature, game or gamble is busy; only the new
    // game is refused.
    if (s_.LinkedBoardActive || s_.FreeGamesActive || s_.GameInProgress || s_.GambleBusy) return;
    if (s_.JackpotRoundActive) return;
    if (s_.VaultFeatureRunning) return;
    StartGame();
}

void GameCycle::SetPayoutCaptionFromBank() {
    if (auto caption = credits_.PayoutCaption()) Screen().SetPayoutCaption(*caption);
}

void GameCycle::StartGame() {
    Linked().CentreJackpotPanel();
    if (!s_.FreeGamesActive) {
        Sound().StopFeatureMusic();
        Screen().HideMultiplierLabel();
    }
    PumpEvents();
    s_.GambleActive = false;
    Screen().BeforePaidGame();

    const double bet = credits_.Bet();
    if (s_.PlayLinkedJackpots && Linked().LinkedJackpotsEnabled()) Linked().AddLinkedJackpotBet(bet);
    if (!s_.PlayLinkedJackpots) Linked().HideJackpotPanel();

    autoTimer_->Stop();
    credits_.LimitBetForPaidGame();

    // The schedule calls back at numbered steps: step 2 stops the music, and step 4 sets the
    // payout caption and marks the game in progress, both before the profile save that splits the
    // schedule in two.
    strips_.PaidGameScheduleBeforeSave([this](int step) {
        if (step == 2) Sound().StopMusic();
        if (step == 4) {
            SetPayoutCaptionFromBank();
            s_.GameInProgress = true;
        }
    });
    Records().SaveProfile();
    strips_.PaidGameScheduleAfterSave();

    Screen().PrepScreen();
    payTimer_->Stop();
    flashTimer_->Stop();
    if (!s_.GambleBusy && !s_.FreeGamesActive) {
        try {
            credits_.UpdatePayout(s_.Win);
            // Closing during this wait unwinds before the booking below, so the win the
            // close credits is never booked a second time.
            if (s_.Win > 0) Wait(250);

            // The per-reel scatter and wild flags from the last spin are cleared before any new
            // spin.
            s_.ReelHasScatter.fill(false);
            s_.ReelHasWild.fill(false);
            Screen().ClearFeatureLabel();
            strips_.RAR();

            // Booking comes after the wait, so the previous win is credited and the new bet taken
            // only once the pause has passed.
            credits_.BookBetAndWin();
            s_.GamesPlayed += 1;
            credits_.UpdateCredits(true);
            PumpEvents();

            std::array<bool, kMaxReels + 1> all{};
            for (int r = 1; r <= s_.ReelCount; ++r) all[r] = true;
            StandardSpin(all);
            s_.GambleBusy = false;
            credits_.UpdateCredits(true);
        } catch (const HostStarved&) {
            throw;
        } catch (const std::exception&) {
            // A failure inside the game ends the game; the machine stays playable. Closing
            // (GameClosing) and a starved virtual host are not failures of the game: they
            // pass on to the entry point.
        }
    }
    // Also reached after a caught failure, so GameInProgress is always cleared and the next game
    // can start.
    s_.GameInProgress = false;
    SetPayoutCaptionFromBank();
    Linked().LinkedJackpotFollowUp();
}

void GameCycle::StandardSpin(const std::array<bool, kMaxReels + 1>& reels) {
    // One Random(3) draw chooses the travel set for every reel; reels not asked for keep distance
    // 0, so asking for reels 1 and 3 leaves reel 2 standing.
    const auto travel = StandardSpinDistances(rng_.Random(3), s_.ReelStepPixels, s_.RowCount);
    std::array<int32_t, kMaxReels + 1> distances{};
    for (int r = 1; r <= s_.ReelCount; ++r)
        if (reels[r]) distances[r] = travel[r];
    InitiateGame(reels, distances, true);
}

void GameCycle::InitiateGame(const std::array<bool, kMaxReels + 1>& reels,
                             const std::array<int32_t, kMaxReels + 1>& distances, bool evaluate) {
    // Pattern 1 only during free games with the vault background, otherwise 0.
    s_.SymbolPattern = s_.VaultBackground && s_.FreeGamesActive ? 1 : 0;
    Screen().ResetFlash();
    Sound().SpinStarted();
    Screen().ApplyMenuBarOption();
    Screen().HideCountdown();
    Records().UpdateMainCap();
    Screen().ShowReelSurface();

    // A spin inside a gamble skips the label, the game record and the in-progress mark.
    if (!s_.GambleBusy) {
        Screen().SetMultiplierLabel(" x " + std::to_string(s_.WinMultiplier) + " ");
        if (evaluate) Records().RecordGame();
        Records().RefreshConsole();
        PumpEvents();
        s_.GameInProgress = true;
    }

    // Reels are numbered from 1; index 0 of the reel arrays is never used.
    for (int r = 1; r <= s_.ReelCount; ++r) {
        s_.Reels[r].Spinning = reels[r];
        s_.Reels[r].SpinDistance = reels[r] ? distances[r] : 0;
        s_.Reels[r].StopState = -1;
        s_.Reels[r].PixelOffset = 0;
    }
    s_.ScatterCount = 0;
    s_.ScatterWinFlag = false;

    if (!s_.GambleBusy) credits_.UpdatePayout(s_.Win);
    flashTimer_->Stop();
    payTimer_->Stop();
    Screen().InitScreen(false);

    if (!s_.FreeGamesActive && !s_.UltrafastMode) Screen().ShowSpinTip(rng_.Random(150), Screen().SpinTipY());
    Screen().PresentScreen();

    Screen().AnimateSpin(s_);
    // Checked straight after the animation, so a close during the spin never reaches evaluation or
    // payment.
    ThrowIfClosing(s_);

    ReadWindow(s_);
    if (evaluate) {
        if (!s_.GambleBusy) {
            int scatters = 0;
            // Scatters are counted over the whole window; during a gamble ScatterCount stays at
            // the 0 set above.
            for (SymbolId v : s_.Window) scatters += v == sym::Scatter;
            s_.ScatterCount = scatters;
        }
        Screen().InitScreen(false);

        eval_.ScatterPay();
        Features().AddScatterBonus();
        if (!s_.GambleBusy) eval_.CalcnPayWins(*evalHooks_);
        if (s_.Win > 0 && s_.PlayWinMusic == 1 && !s_.FreeGamesActive) Sound().PlayMusicNew(s_.Win);
        if (!s_.GambleBusy && !s_.FeaturesDisallowed) Features().FeatureTriggers();
    }
    s_.GameInProgress = false;
    s_.GameReady = true;
    Records().SaveProfile();
}

void GameCycle::AutoPlay() {
    // During free games autoplay can be switched off but not on.
    if (s_.FreeGamesActive && !s_.AutoplayOn) return;
    s_.AutoplayOn = !s_.AutoplayOn;
    Screen().AutoplayChanged(s_.AutoplayOn);
    if (!s_.AutoplayOn || s_.GameInProgress || s_.GambleBusy) return;
    // Loops until autoplay is switched off or a pump throws GameClosing, starting a game whenever
    // nothing is counting up or running and sleeping otherwise.
    while (s_.AutoplayOn) {
        if (!payTimer_->Enabled() && !s_.GameInProgress && !s_.FreeGamesActive && !s_.VaultFeatureRunning &&
            !s_.JackpotRoundActive) {
            Prestartgame();
            PumpEvents();
        } else {
            // Waiting for the count-up or a feature: sleep until the next event.
            PumpWaitEvents();
        }
    }
}

void GameCycle::PumpEvents() {
    ThrowIfClosing(s_);
    host_.Pump();
    ThrowIfClosing(s_);
}

void GameCycle::PumpWaitEvents() {
    ThrowIfClosing(s_);
    host_.PumpWait();
    ThrowIfClosing(s_);
}

// Ultrafast mode returns after one pump; otherwise the loop sleeps in PumpWaitEvents until the
// WaitTimer callback sets waitFired_.
void GameCycle::Wait(int ms) {
    waitFired_ = false;
    waitTimer_->SetInterval(ms);
    waitTimer_->Start();
    ThrowIfClosing(s_);
    if (s_.UltrafastMode) {
        // Ultrafast play does not wait, but the window still gets its events once.
        waitTimer_->Stop();
        PumpEvents();
        return;
    }
    while (!waitFired_) PumpWaitEvents();
}

// The same as Wait, but it waits even in ultrafast mode.
void GameCycle::ForceWait(int ms) {
    waitFired_ = false;
    waitTimer_->SetInterval(ms);
    waitTimer_->Start();
    while (!waitFired_) PumpWaitEvents();
}

// Sets both flags; each click wait clears only its own flag before waiting.
void GameCycle::ScreenClicked() {
    clicked_ = true;
    timedClicked_ = true;
}

void GameCycle::WaitforDXClick() {
    clicked_ = false;
    while (!clicked_) {
        ThrowIfClosing(s_);
        Screen().PresentScreen();
        PumpWaitEvents();
    }
}

// Ends at a click or once Ticks reaches start plus ms; timedWaiting_ is cleared even when a pump
// throws.
void GameCycle::WaitSecondsforDXClick(int ms) {
    timedClicked_ = false;
    const int64_t until = host_.Ticks() + ms;
    // A timer makes sure a waiting pump wakes up when the time is over.
    auto deadline = host_.CreateTimer("ClickDeadline", ms, []() {});
    deadline->Start();
    timedWaiting_ = true;
    try {
        while (!timedClicked_ && host_.Ticks() < until) PumpWaitEvents();
    } catch (...) {
        timedWaiting_ = false;
        throw;
    }
    timedWaiting_ = false;
}

void GameCycle::PayTimerTimer() {
    if (s_.ShuttingDown) {
        payTimer_->Stop();
        return;
    }
    // With noWinCounter_ set, the display jumps straight to the full win, and the next
    // VisualCountWin sees the count-up finished.
    if (noWinCounter_) s_.DisplayedWin = s_.Win;
    VisualCountWin();
}

// Each tick adds a step chosen by the remaining distance. Example for Win 50000: 0 jumps to 100,
// then +5 up to 200, +2000 to 40200, +1000 to 45200, +100 to 49900, then +5 capped at 50000; the
// tick after that stops the timer.
void GameCycle::VisualCountWin() {
    const double w = s_.Win;
    double d = s_.DisplayedWin;
    if (d >= w) {
        payTimer_->Stop();
        if (w > 1000) Sound().StopMusic();
        credits_.UpdatePayout(d);
        return;
    }
    if (w <= 1000) {
        // Wins up to 1000 count by 10 until within 51 of the win, then by 1: a win of 300 goes 0,
        // 10 … 250, 251 … 300.
        d += w - 51 >= d ? 10 : 1;
    } else if (d == 0) {
        d = 100;
    } else if (d >= 200 && w - 10000000 >= d) {
        d += 500000;
    } else if (d >= 200 && w - 1000000 >= d) {
        d += 50000;
    } else if (d >= 200 && w - 100000 >= d) {
        d += 20000;
    } else if (d >= 200 && w - 10000 >= d) {
        d += 2000;
    } else if (d >= 200 && w - 5000 >= d) {
        d += 1000;
    } else if (d >= 200 && (w - 500 >= d || w - 200 >= d)) {
        d += 100;
    } else {
        d = std::min(d + 5, w);
    }
    s_.DisplayedWin = d;
    credits_.UpdatePayout(d);
}

void GameCycle::AutoTimerTimer() {
    // Flashes the taskbar every 500 ms while minimised and stops itself once the window is shown.
    if (host_.Minimised())
        Screen().FlashTaskbar();
    else
        autoTimer_->Stop();
}

void GameCycle::PauseGame1Click() { Screen().ShowMessage("Game is Paused, press Enter or click OK to continue."); }

// Ends any count-up and flash at once and shows the full win.
void GameCycle::CompleteCountUp() {
    payTimer_->Stop();
    flashTimer_->Stop();
    s_.DisplayedWin = s_.Win;
    credits_.UpdatePayout(s_.Win);
}

}  // namespace tresmont
