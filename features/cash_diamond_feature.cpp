/*
 * Runs the scatter-triggered free-game feature and the golden safes, and keeps the feature
 * jackpot, the payout mode and the menu-bar setting in a record that is loaded once at
 * construction and saved after every revealed safe bonus. RunCashDiamond sets the machine-state
 * flags, waits for the pay timer, shows the banner and hands the free games to the FreeGames
 * series at the feature multiplier, then restores paid play. GoldenSafes darkens the reels and, in
 * cell order, opens each safe and reveals one drawn bonus. Each wait is followed by a shutdown
 * check that abandons the sequence where it stands.
 */
#include "features/cash_diamond_feature.h"

#include <algorithm>
#include <cmath>

#include "records/store_folder.h"

namespace tresmont {

namespace {
constexpr std::string_view kFeatureComplete = " Vura Vevavoz Feature Complete";
constexpr int kFeatureMultiplier = 3;
constexpr int kBannerAlpha = 150;
}  // namespace

// Five or more scatters give 32 games and four give 24; any other count, three included, gives 2 *
// 10 = 20.
int CashDiamondFreeGames(int scatters) {
    if (scatters >= 5) return 2 * 16;
    if (scatters == 4) return 2 * 12;
    return 2 * 10;
}

// The flags and the default jackpot are set before LoadFeatureState, so with no folder or no
// readable file the jackpot stays 10000 and the payout mode stays as the state has it; the meter
// layout is set before the first jackpot is shown.
TCashDiamondFeature::TCashDiamondFeature(GameServices services, FreeGames& series, FeatureScreen& screen,
                                         FeatureSound& sound, LaterFeatureHooks& later,
                                         std::optional<std::filesystem::path> folder)
    : g_(services), s_(services.state), series_(series), screen_(screen), sound_(sound), later_(later),
      folder_(std::move(folder)) {
    s_.DiamondActive = false;
    s_.VaultBackground = false;
    ShowJackpot = false;
    Jackpot = kDefaultFeatureJackpot;
    LoadFeatureState();
    screen_.SetMeterLayout(15, 140, 252, 438);
    ShowMeterJackpot();
}

std::optional<std::filesystem::path> TCashDiamondFeature::StateFile() const {
    if (!folder_) return std::nullopt;
    return DataFileName(*folder_, kFeatureStateFile);
}

void TCashDiamondFeature::LoadFeatureState() {
    // The record is seeded with the current values, so a field that Decode rejects falls back to
    // what the game already had rather than to the record's defaults.
    record_ = FeatureStateRecord{};
    record_.Jackpot = Jackpot;
    record_.PayoutMode = s_.PayoutMode;
    record_.ShowMenuBar = ShowMenuBar;
    if (const auto file = StateFile(); file && LoadFeatureStateFile(*file, record_)) {
        Jackpot = record_.Jackpot;
        s_.PayoutMode = record_.PayoutMode;
        ShowMenuBar = record_.ShowMenuBar;
    }
}

// Jackpot is written to the record as it stands, but Encode raises it to at least 1000 in the
// file, so a jackpot of 300 reloads as 1000.
void TCashDiamondFeature::SaveFeatureState() {
    record_.Jackpot = Jackpot;
    record_.PayoutMode = s_.PayoutMode;
    record_.ShowMenuBar = ShowMenuBar;
    // A failed write keeps the state in memory; the next change saves again.
    if (const auto file = StateFile()) SaveFeatureStateFile(*file, record_);
}

void TCashDiamondFeature::ShowMeterJackpot() { screen_.SetMeterJackpot(ShowJackpot, Jackpot); }

void TCashDiamondFeature::RunCashDiamond() {
    // 1. From here on FreeGamesActive refuses spins, bet changes and autoplay.
    s_.DiamondActive = true;
    screen_.HideJackpotPanel();
    // DiamondActive is raised before FreeGamesActive and is cleared only at the very end, so it
    // spans the whole feature, closing label included.
    s_.FreeGamesActive = true;
    screen_.HideFeatureLabel();
    sound_.PlayWave("Bell", 0);
    s_.DiamondWildCount = 1;

    // 2. The triggering game's win counts up first.
    while (g_.cycle.PayTimer().Enabled() && !ShuttingDown()) g_.host.PumpWait();
    if (ShuttingDown()) return;

    // 3-4. The banner over the darkened screen.
    DiamondFreeGames = CashDiamondFreeGames(s_.ScatterCount);
    g_.cycle.FlashTimer().Stop();
    screen_.ShowFeatureBanner("CDFeature", kBannerAlpha);
    g_.cycle.Wait(1500);
    if (ShuttingDown()) return;

    // 5. The feature music.
    sound_.StopFeatureMusic();
    sound_.StopMusic();
    s_.FeaturesWon += 1;
    sound_.StartFeatureMusic();
    screen_.InitScreen(true);

    // 6.
    later_.MarkWinHistory();

    // 7. The meters are brought up to date as for a new game; the game itself is refused.
    g_.cycle.FlashTimer().Stop();
    // Prestartgame can change FreeGamesActive, so the next line sets it again and the game stays
    // refused while the pay timer runs.
    g_.cycle.Prestartgame();
    s_.FreeGamesActive = true;
    while (g_.cycle.PayTimer().Enabled() && !ShuttingDown()) g_.host.PumpWait();
    // Unlike the first wait, a shutdown here also stops the pay timer.
    if (ShuttingDown()) {
        g_.cycle.PayTimer().Stop();
        return;
    }
    sound_.StopMusic();

    // 8. The free games.
    ShowJackpot = true;
    ShowMeterJackpot();
    // DiamondFreeGames games at three times the line wins; the jackpot stays on the meters for the
    // whole series.
    series_.SpinsFeature(DiamondFreeGames, kFeatureMultiplier, false);
    if (ShuttingDown()) return;

    // 9. The closing label.
    ShowJackpot = false;
    ShowMeterJackpot();
    screen_.HideFeatureLabel();
    sound_.StopFeatureMusic();
    sound_.StopMusic();
    screen_.PrepScreen();
    screen_.DrawMeterPanel(s_.DisplayedWin);
    // The closing label is skipped while the jackpot panel is up, so it never covers that panel.
    if (!screen_.JackpotPanelShowing()) screen_.SetFeatureLabel(std::string(kFeatureComplete));
    later_.CheckHighScore();

    // 10. Back to paid games.
    s_.FreeGamesActive = false;
    // DisplayedWin and the payout are brought up to Win before the gamble offer and autoplay,
    // which follow.
    s_.DisplayedWin = s_.Win;
    g_.credits.UpdatePayout(s_.Win);
    screen_.DrawMeterPanel(s_.Win);
    later_.OfferAutoGamble();
    series_.AutoplayAfterFeature();
    screen_.InitScreen(true);
    screen_.EnableScreenMouse();
    s_.DiamondActive = false;
}

// Each counted game adds one to FreeGamesLeft only after its 65 ms wait, so a shutdown keeps only
// the games already counted. With count 3 the label reads 1, 2, 3 followed by the suffix and
// FreeGamesLeft grows by 3; a count of 0 plays no bell and adds nothing.
void TCashDiamondFeature::AddFreeGames(int count, std::string_view sound, std::string_view suffix) {
    if (s_.FreeGamesActive) screen_.BringLabelsToFront();
    g_.host.Pump();
    if (ShuttingDown()) return;
    sound_.PlayEffectFile("whinny1.ogg");
    if (count > 0) sound_.PlayWave("Bell", 0);
    screen_.ShowFeatureLabel();
    for (int n = 1; n <= count; ++n) {
        screen_.SetFeatureLabel(std::to_string(n) + std::string(suffix));
        if (!sound.empty()) sound_.PlayWave(sound, 0);
        g_.host.Pump();
        if (ShuttingDown()) return;
        g_.cycle.Wait(65);
        if (ShuttingDown()) return;
        s_.FreeGamesLeft += 1;
    }
}

void TCashDiamondFeature::GoldenSafes() {
    // Safes are counted first so a window without them leaves the screen untouched; both loops
    // stop at kCells, and cells are 1-based for SafeCellPlace but 0-based in Window.
    const int cells = s_.ReelCount * s_.RowCount;
    int safes = 0;
    for (int c = 0; c < cells && c < kCells; ++c) safes += s_.Window[c] == sym::GoldenSafe;
    if (safes == 0) return;

    g_.cycle.FlashTimer().Stop();
    screen_.InitScreen(false);
    screen_.DarkenReels(kSafeAlpha, false);
    screen_.RedrawSymbolOnly(sym::GoldenSafe);
    for (int c = 1; c <= cells && c <= kCells; ++c) {
        if (s_.Window[c - 1] != sym::GoldenSafe) continue;
        OpenSafe(c);
        if (ShuttingDown()) return;
        RevealBonus(c);
        if (ShuttingDown()) return;
    }
}

void TCashDiamondFeature::OpenSafe(int cell) {
    g_.cycle.FlashTimer().Stop();
    if (!Ultrafast()) sound_.PlayEffectFile("shortdial.ogg");
    // In ultrafast mode the safe opens with no sound and no animation.
    if (Ultrafast()) return;
    const CellPlace at = SafeCellPlace(cell, s_.ReelCount);
    for (int k = 0; k < kSafeOpeningFrames; ++k) {
        screen_.DrawReelItem("GoldenSafe", k, at.x, at.y, true);
        g_.cycle.Wait(17);
        if (ShuttingDown()) return;
        // The vault sound starts just after pattern 10 of the 44 is drawn.
        if (k == kSafeVaultSoundFrame) sound_.PlayEffectFile("vault.ogg");
    }
}

void TCashDiamondFeature::RevealBonus(int cell) {
    g_.cycle.FlashTimer().Stop();
    const int draw = 1 + g_.rng.Random(kSafeDraws);
    // The draw (1..51) is turned into a bonus that can be paid, given the extra wilds, the free
    // games left and the jackpot.
    const SafeBonus bonus = GoldenSafeBonus(draw, s_.ExtraWildCount, s_.FreeGamesLeft, Jackpot);

    if (!Ultrafast()) sound_.PlayEffectFile("bonus2.ogg");
    const CellPlace at = SafeCellPlace(cell, s_.ReelCount);
    for (int k = 0; k < kBonusFrames; ++k) {
        screen_.DrawReelItem(SafeBonusItem(bonus), k, at.x, at.y, true);
        if (!Ultrafast()) g_.cycle.Wait(30);
        if (ShuttingDown()) return;
    }

    // The doubling comes before the save, so the doubled jackpot reaches the file: 12345 becomes
    // 24690. The save runs for every bonus.
    if (bonus == SafeBonus::JackpotDoubled) Jackpot = std::trunc(Jackpot * 2);
    SaveFeatureState();
    ShowMeterJackpot();
    screen_.DrawMeterPanel(s_.Win);
    g_.credits.UpdateCredits(true);

    switch (bonus) {
        case SafeBonus::Wildcard:
            // GoldenSafeBonus already swaps the wildcard for the doubled win at 50 or more extra
            // wilds; this check also holds ExtraWildCount below kMaxWildStops.
            if (s_.ExtraWildCount < kMaxWildStops) s_.ExtraWildCount += 1;
            break;
        case SafeBonus::WinDoubled:
            // LineWin is added to Win once more: with Win 500 and LineWin 200, Win becomes 700 and
            // doubledWins_ grows by 200.
            s_.Win += s_.LineWin;
            doubledWins_ += s_.LineWin;
            s_.DisplayedWin = s_.Win;
            g_.credits.UpdatePayout(s_.Win);
            break;
        case SafeBonus::JackpotTrigger:
            later_.JackpotRound();
            break;
        case SafeBonus::JackpotDoubled:
            break;
        default:
            // The four spin bonuses add 3, 5, 10 or 20 free games.
            AddFreeGames(SafeBonusSpins(bonus), "SpinStart", kExtraFreeGamesSuffix);
            break;
    }
    if (ShuttingDown()) return;
    // A one-second pause after each bonus before the next safe opens, skipped in ultrafast mode.
    if (!Ultrafast()) g_.cycle.Wait(1000);
}

void TCashDiamondFeature::SetVaultFreeGames(bool on) {
    s_.VaultBackground = on;
    ShowJackpot = on;
    ShowMeterJackpot();
}

void TCashDiamondFeature::HighlightSymbol(int symbol, std::string_view animation, int delayMs, bool darken,
                                          int alpha) {
    g_.cycle.FlashTimer().Stop();
    screen_.InitScreen(true);
    if (darken) screen_.DarkenReels(alpha, true);
    const int n = screen_.PatternCount(animation);
    const int cells = std::min(s_.ReelCount * s_.RowCount, kCells);
    // In ultrafast mode only the last pattern is drawn; with no patterns the loop never runs and
    // nothing is presented.
    for (int frame = Ultrafast() ? n - 1 : 0; frame >= 0 && frame < n; ++frame) {
        for (int c = 1; c <= cells; ++c)
            if (s_.Window[c - 1] == symbol) {
                const CellPlace at = SafeCellPlace(c, s_.ReelCount);
                screen_.DrawReelItem(animation, frame, at.x, at.y, false);
            }
        screen_.PresentReels();
        if (!Ultrafast()) g_.cycle.Wait(delayMs);
        if (ShuttingDown()) return;
    }
}

}  // namespace tresmont
