// The gamble file, the histories and statistics, and the automatic gamble.
#include "gamble/gamble.h"

namespace tresmont {

void TGamble::LoadGambleFile() {
    // With an empty path the record keeps its in-memory values; the history is refreshed either
    // way.
    if (!file_.empty()) LoadGambleRecord(file_, Record);
    RefreshHistory();
}

void TGamble::SaveGambleFile() {
    // With an empty path this does nothing, so every setter below changes only memory.
    if (!file_.empty()) SaveGambleRecord(file_, Record);
}

void TGamble::PushRecent(int32_t drawn, int32_t bet) {
    // The file is rewritten after every spin.
    PushRecentSpin(Record, drawn, bet);
    SaveGambleFile();
}

void TGamble::AppendHistory() {
    // The entry takes the amount, the final win, the bet and the drawn pocket from the fields as
    // they stand, plus the time from the game hook.
    AppendHistoryEntry(Record, AmountGambled, FinalWin, Bet, DrawnPocket, game_->TimeStamp());
    SaveGambleFile();
    // A failed refresh is swallowed, so the entry is kept and saved even if its display fails.
    try {
        RefreshHistory();
    } catch (...) {
    }
}

// Qualified by namespace because the member's own name hides the free function.
void TGamble::CountStatistics(bool won) { ::tresmont::CountStatistics(Record.Statistics, Bet, DrawnPocket, won); }

void TGamble::RefreshHistory() {
    // While the card gamble is being set up, the console is not updated.
    if (s_.GambleBusy) return;
    FillGambleHistory(Record, s_.CreditValue, History);
    game_->HistoryChanged(History);
}

void TGamble::SetAutoDouble(int32_t choice) {
    Record.AutoDoubleChoice = choice;
    SaveGambleFile();
}

void TGamble::SetAutoRoulette(int32_t index, bool on) {
    Record.AutoRouletteOn = on ? 1 : 0;
    Record.AutoRouletteIndex = index;
    SaveGambleFile();
}

void TGamble::AutoGamble() {
    // Nothing happens without a positive win. When auto roulette is on it takes priority, and the
    // card choice is not played.
    if (!(s_.Win > 0)) return;
    if (Record.AutoRouletteOn == 1) {
        AutoRoulette();
        return;
    }
    // A choice outside the six of the card table (a damaged file) plays nothing.
    if (Record.AutoDoubleChoice >= card::kSpades && Record.AutoDoubleChoice <= card::kRed) AutoDoubleUp();
}

void TGamble::AutoRoulette() {
    const int32_t index = Record.AutoRouletteIndex;
    // An index outside 0..kAutoRandom does nothing at all, and the Spinning flag is not set.
    if (index > roulette::kAutoRandom || index < 0) return;
    Spinning = true;   // keeps the recommendation text off the table
    // These checks come after Spinning is set, so a refused start leaves Spinning true.
    if (s_.GambleActive || s_.FreeGamesActive || !(s_.Win > 0)) return;
    s_.GambleActive = true;
    game_->SetFeatureLabel("AutoRoulette in Progress");
    DrawRouletteTable(true);
    const int32_t bet = AutoRouletteBet(index, Recommendation, rng_);
    // A bet code of 0 means no bet, so the table is shown and closed with no spin.
    if (bet != 0) PlaceBet(bet);
    if (Stopping()) return;
    game_->RestoreGameScreen();
    game_->SetFeatureLabel("Auto Roulette Complete");
}

void TGamble::AutoDoubleUp() {
    game_->SetFeatureLabel("AutoDoubleup in Progress");
    screen_->ClearGambleScreen();
    StartCardGamble();
    DrawCardScreen();
    // DrawCardScreen turned input on; it is turned off so a player's click cannot race the
    // automatic choice.
    MouseEnabled = false;
    ChooseCard(Record.AutoDoubleChoice);
    if (Stopping()) return;
    // Turned off again because a won card redraws the screen and re-enables input.
    MouseEnabled = false;
    waits_->Wait(2000);
    if (Stopping()) return;
    CloseGamble();
    game_->RestoreGameScreen();
    game_->SetFeatureLabel("Auto Doubleup Complete");
}

}  // namespace tresmont
