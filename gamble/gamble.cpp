// The gamble object, its shared screen set-up and the card double-up.
#include "gamble/gamble.h"

#include "engine/game_cycle.h"
#include "platform/host.h"

namespace tresmont {

// Each wait is forwarded unchanged to the running cycle, and the pump to the host.
void CycleWaits::Wait(int ms) { cycle_.Wait(ms); }
void CycleWaits::ForceWait(int ms) { cycle_.ForceWait(ms); }
void CycleWaits::Pump() { host_.Pump(); }

// An empty Links leaves every hook null, so this object runs with the do-nothing defaults.
TGamble::TGamble(MachineState& state, Rng& rng, std::filesystem::path file)
    : TGamble(state, rng, std::move(file), Links{}) {}

TGamble::TGamble(MachineState& state, Rng& rng, std::filesystem::path file, Links links)
    : s_(state), rng_(rng), file_(std::move(file)) {
    // Links are set before the bet areas, so the hooks already point somewhere before any other
    // set-up runs.
    SetLinks(links);
    SetBetAreas();
}

void TGamble::SetLinks(Links links) {
    // A null link falls back to the member's do-nothing object, so no caller has to check the
    // pointers; a later SetLinks call can swap them.
    screen_ = links.Screen ? links.Screen : &noScreen_;
    sounds_ = links.Sounds ? links.Sounds : &noSounds_;
    game_ = links.Game ? links.Game : &noGame_;
    waits_ = links.Waits ? links.Waits : &noWaits_;
}

// --- shared --------------------------------------------------------------------------------

void TGamble::BuildGambleScreen() {
    ScreenWidth = 800;
    ScreenHeight = 600;
    game_->StopWinFlash();
    game_->HideFeatureLabel();
    // The shown win is synced to the real win before the screen is drawn.
    s_.DisplayedWin = s_.Win;
    screen_->BuildGambleScreen();
    GambleScreenActive = true;
}

void TGamble::GambleClick(int x, int y) {
    // Clicks are dropped until the screen is up and input is enabled, and also while free games,
    // the jackpot round or the linked board run. A GambleMode other than the two listed ignores
    // the click.
    if (!GambleScreenActive || !MouseEnabled) return;
    if (s_.FreeGamesActive || s_.JackpotRoundActive || s_.LinkedBoardActive) return;
    if (GambleMode == kCardMode) CardClick(x, y);
    else if (GambleMode == kRouletteMode) RouletteClick(x, y);
}

void TGamble::CloseGamble() {
    GambleScreenActive = false;
    // Input is turned off before the game screen comes back, so a late click cannot reach the
    // closed gamble.
    MouseEnabled = false;
    screen_->CloseGambleScreen();
    game_->RestoreGameScreen();
    game_->UpdatePayout(s_.Win);
}

// --- the card double-up ----------------------------------------------------------------------

void TGamble::StartCardGamble() {
    // GambleBusy is held during set-up; RefreshHistory skips its work while it is set.
    s_.GambleBusy = true;
    WinsThisGamble = 0;
    BuildGambleScreen();
    GambleScreenActive = true;
    GambleMode = kCardMode;
    s_.GambleBusy = false;
}

void TGamble::DrawCardScreen() {
    s_.DisplayedWin = s_.Win;
    // Input is enabled only here, when a fresh choice is asked for, after the choice and the drawn
    // card are reset.
    MouseEnabled = true;
    CardDrawn = card::kNoCard;
    CardChoice = card::kNoChoiceYet;
    ScreenWidth = 800;
    ScreenHeight = 600;
    screen_->DrawCardTexts(WinsThisGamble, s_.Win);
    screen_->DrawCardHistory(s_.CardHistory);
    screen_->Present();
}

void TGamble::CardClick(int x, int y) {
    const auto& areas = CardChoiceAreas();
    // The index of each area that contains the point is used as its choice code.
    for (int32_t code = 0; code < static_cast<int32_t>(areas.size()); ++code)
        if (areas[static_cast<size_t>(code)].Contains(x, y)) ChooseCard(code);
    // A losing choice has already closed the gamble and cleared GambleScreenActive, so this test
    // keeps the collect area from closing it a second time.
    if (CardCollectArea().Contains(x, y) && GambleScreenActive) CloseGamble();
}

void TGamble::ChooseCard(int32_t code) {
    // No second guess while this card is being dealt: the screen takes clicks again
    // only when it asks for the next choice.
    MouseEnabled = false;
    sounds_->PlayWave("Spin");
    CardChoice = code;
    CardDrawn = rng_.Random(4);
    // The history is updated and drawn before the card itself, and then the host is pumped.
    s_.CardHistory = PushCardHistory(s_.CardHistory, CardDrawn);
    screen_->DrawCardHistory(s_.CardHistory);
    waits_->Pump();
    // On shutdown the deal stops here, with the history already updated but no card drawn and no
    // payout made.
    if (Stopping()) return;
    screen_->DrawCard(CardDrawn);
    if (CardChoiceWins(CardChoice, CardDrawn)) CardWon();
    else CardLost();
}

void TGamble::CardWon() {
    // The multiplier comes from the choice, not from the drawn card.
    const int32_t factor = CardFactor(CardChoice);
    CardDrawn = card::kNoCard;
    MouseEnabled = false;
    WinsThisGamble += 1;
    s_.Win *= factor;
    s_.DoubleUpsWon += 1;
    game_->UpdatePayout(s_.Win);
    // After the increment, this is true only on the first win of this gamble, so the high-score
    // check runs once per gamble.
    if (WinsThisGamble <= 1) game_->CheckHighScore();
    screen_->DrawCardResult(true);
    screen_->Present();
    sounds_->PlayWavePitch("Congrats", 35800);
    waits_->ForceWait(1000);
    if (Stopping()) return;
    // The screen is rebuilt and redrawn for the next choice, which turns input back on.
    BuildGambleScreen();
    DrawCardScreen();
}

void TGamble::CardLost() {
    CardDrawn = card::kNoCard;
    CardChoice = card::kLost;
    // Both the real and the shown win drop to 0 before the meter is updated.
    s_.Win = 0;
    s_.DisplayedWin = 0;
    s_.DoubleUpsLost += 1;
    game_->UpdatePayout(s_.Win);
    // Cleared before the one-second wait, so clicks during the result are ignored even though
    // input is still on.
    GambleScreenActive = false;
    screen_->DrawCardResult(false);
    screen_->Present();
    sounds_->PlayWave("Bounce");
    waits_->ForceWait(1000);
    if (Stopping()) return;
    CloseGamble();
}

}  // namespace tresmont
