// The roulette double-up: the table, the bet, the wheel, the call-out and the payout.
#include "gamble/gamble.h"

namespace tresmont {

// Fills BetAreas for codes 1..50 from the style-1 geometry. Element 0 is left untouched, and
// RouletteClick reads only this same range.
void TGamble::SetBetAreas() {
    for (int32_t bet = roulette::kFirstBet; bet <= roulette::kLastBet; ++bet)
        BetAreas[static_cast<size_t>(bet)] = BetArea(bet);
}

// The input flags, spin flag and table style are reset before the guard, so they are set even when
// no gamble opens. A gamble opens only when none is running, no free games run and the win is
// positive.
void TGamble::StartRoulette() {
    MouseEnabled = true;
    Spinning = false;
    Record.RouletteStyle = 1;
    if (s_.GambleActive || s_.FreeGamesActive || !(s_.Win > 0)) return;
    sounds_->StopMusic();
    s_.GambleActive = true;
    DrawRouletteTable(true);
}

// The table is redrawn at every stage of a spin, and each call draws a new recommendation from
// rng_. While Spinning, the recommendation is hidden by passing -1. The best-win marker shows when
// a straight hit, 35 times the win, would beat BestWin.
void TGamble::DrawRouletteTable(bool enableInput) {
    game_->HideFeatureLabel();
    s_.DisplayedWin = s_.Win;
    if (enableInput) MouseEnabled = true;
    GambleMode = kRouletteMode;
    BuildGambleScreen();
    SetBetAreas();
    Recommendation = RecommendNumber(Record.HistDrawn, rng_);
    RouletteTableView view;
    view.Record = &Record;
    view.Win = s_.Win;
    view.CreditValue = s_.CreditValue;
    view.ShowBestWinMarker = s_.Win * roulette::kStraightFactor > s_.BestWin;
    view.Recommendation = Spinning ? -1 : Recommendation;
    screen_->DrawRouletteTable(view);
    MouseEnabled = true;
}

// Every bet area is tested, not only the first hit. Once PlaceBet runs, Spinning is true and
// GambleScreenActive is false, so the same click places no second bet.
void TGamble::RouletteClick(int x, int y) {
    for (int32_t bet = roulette::kFirstBet; bet <= roulette::kLastBet; ++bet)
        if (BetAreas[static_cast<size_t>(bet)].Contains(x, y) && GambleScreenActive && !Spinning) PlaceBet(bet);
    if (!Spinning && IsRouletteExit(x, y) && GambleScreenActive) CloseGamble();
}

void TGamble::PlaceBet(int32_t code) {
    // These flags go up before any drawing, so clicks during the spin fail both the bet test and
    // the exit test.
    Spinning = true;
    GambleScreenActive = false;
    MouseEnabled = false;
    s_.GambleBusy = true;
    sounds_->PlayWave("Spin");
    Bet = code;

    DrawRouletteTable(true);
    screen_->DrawChip(Bet);

    // The wheel slows down revolution by revolution.
    const bool fast = s_.UltrafastMode != 0;
    // Normal mode turns 6 or 7 revolutions. The wait per frame grows with the revolution: 10 ms in
    // the first, 60 ms in the sixth.
    const int revolutions = fast ? 1 : 6 + rng_.Random(2);
    if (!fast) sounds_->PlayWave("RouletteStart");
    for (int k = 1; k <= revolutions; ++k) {
        // The closing sound starts one revolution before the last. In ultrafast mode there is one
        // revolution, so k never equals 0 and the sound does not play.
        if (k == revolutions - 1) sounds_->PlayWave("RouletteEnd");
        for (int frame = 0; frame < screen_->WheelFrames(); ++frame) {
            screen_->DrawWheelFrame(frame);
            screen_->Present();
            waits_->Wait(k * 10);
            // Checking after each wait lets shutdown end the spin between frames.
            if (Stopping()) return;
        }
    }

    // Draws 1..38. PocketFromDraw maps 37 to zero and 38 to double zero, so each of the 38 pockets
    // has one draw value.
    DrawnPocket = PocketFromDraw(rng_.Random(38) + 1);
    screen_->DrawDrawnPocket(DrawnPocket);
    screen_->Present();
    if (s_.PlayVoiceovers == 1) CallOutPocket();
    if (Stopping()) return;

    ShowSpinResult();
    if (Stopping()) return;
    EvaluateAndPay();
    if (Stopping()) return;
    // GambleBusy is cleared only after the payout and the history append.
    s_.GambleBusy = false;
    // The entry appended during the spin could not reach the console while the gamble
    // was busy; it can now.
    RefreshHistory();
}

void TGamble::CallOutPocket() {
    for (const CallOutStep& step : CallOut(DrawnPocket)) {
        // An empty file marks a pause, such as the 550 ms between "twenty" and the unit word for
        // 21..29.
        if (step.File.empty()) {
            waits_->ForceWait(step.PauseMs);
            if (Stopping()) return;
        } else {
            sounds_->PlayVoice(step.File);
        }
    }
}

void TGamble::ShowSpinResult() {
    // The recent lists are updated before the redraw, so the table shows this spin.
    PushRecent(DrawnPocket, Bet);
    DrawRouletteTable(false);
    // Ten passes of 100 ms each. Odd passes draw with true and even passes with false, so the last
    // pass, 10, uses false.
    for (int flash = 1; flash <= 10; ++flash) {
        screen_->FlashPocket(DrawnPocket, Bet, flash % 2 == 1);
        screen_->DrawDrawnPocket(DrawnPocket);
        screen_->Present();
        waits_->Wait(100);
        if (Stopping()) return;
    }
}

void TGamble::EvaluateAndPay() {
    // The stake is kept before Win is multiplied or zeroed below.
    AmountGambled = s_.Win;
    const int32_t factor = BetFactor(Bet, DrawnPocket);
    const bool won = factor > 0;
    CountStatistics(won);
    MouseEnabled = false;
    GambleScreenActive = false;
    if (!won) {
        s_.Win = 0;
        s_.DisplayedWin = 0;
        FinalWin = 0;
        s_.DoubleUpsLost += 1;
        DrawRouletteTable(false);
        screen_->DrawDrawnPocket(DrawnPocket);
        screen_->Present();
        sounds_->PlayWave("Bounce");
    } else {
        sounds_->PlayWave("Congrats");
        // For example, a win of 2 becomes 70 on a straight hit, or 4 on a winning red bet.
        s_.Win = factor * s_.Win;
        FinalWin = s_.Win;
        s_.DoubleUpsWon += 1;
        DrawRouletteTable(false);
        screen_->DrawDrawnPocket(DrawnPocket);
        game_->CheckHighScore();
    }
    screen_->Present();
    CloseGamble();
    AppendHistory();
    waits_->Wait(2200);
    if (Stopping()) return;
    // Spinning is cleared only after the 2.2 s pause, so no click can place a new bet before the
    // game screen is restored.
    Spinning = false;
    game_->RestoreGameScreen();
}

}  // namespace tresmont
