#include "features/vault_feature.h"

#include <algorithm>

#include "features/cash_diamond_feature.h"
#include "records/store_folder.h"

namespace tresmont {

namespace {
constexpr int kBannerAlpha = 150;
constexpr int kHighlightAlpha = 190;
constexpr int kHighlightFrameMs = 40;
constexpr int kBannerMs = 1250;
constexpr int kDealFrameMs = 40;
constexpr int kPickPauseMs = 2000;
constexpr int kAutoPickGapMs = 125;
constexpr int kAutoPickDraws = 1000;
constexpr int kFreeGamesBellMs = 1000;
}  // namespace

TCVFeature::TCVFeature(GameServices services, FreeGames& series, TCashDiamondFeature& diamond, FeatureScreen& screen,
                       VaultScreen& vault, FeatureSound& sound, LaterFeatureHooks& later,
                       std::optional<std::filesystem::path> folder)
    : VaultRunning(services.state.VaultFeatureRunning), VaultBalance(services.state.VaultBalance), g_(services),
      s_(services.state), series_(series), diamond_(diamond), screen_(screen), vault_(vault), sound_(sound),
      later_(later), folder_(std::move(folder)) {
    VaultRunning = false;
}

std::optional<std::filesystem::path> TCVFeature::BalanceFile() const {
    if (!folder_) return std::nullopt;
    return DataFileName(*folder_, kVaultFile);
}

void TCVFeature::LoadBalance() {
    VaultBalance = 0;
    ShownBalance = 0;
    VaultReserved = 0;
    const auto file = BalanceFile();
    const VaultFileRead read = file ? ReadVaultFile(*file) : VaultFileRead{};
    if (read.readError) {
        // A damaged file gives nothing, not even a new player's dollars.
        vault_.SetMeterBalance(ShownBalance);
        return;
    }
    if (read.exists) {
        ShownBalance = read.record.ShownBalance;
        VaultReserved = read.record.Reserved;
        // A balance the game could never have written is taken at the nearest it could.
        ShownBalance = std::clamp(ShownBalance, 0, kMaxVaultBalance);
        VaultBalance = ShownBalance;
    }
    if (s_.GamesPlayed <= kNewPlayerGames && VaultBalance <= kNewPlayerFloor) {
        VaultBalance = kNewPlayerBalance;
        ShownBalance = kNewPlayerBalance;
    }
    vault_.SetMeterBalance(ShownBalance);
}

void TCVFeature::SaveBalance() {
    VaultBalance = std::clamp(VaultBalance, 0, kMaxVaultBalance);
    ShownBalance = VaultBalance;
    vault_.SetMeterBalance(ShownBalance);
    // A failed write keeps the balance in memory; the next change saves again.
    if (const auto file = BalanceFile()) WriteVaultFile(*file, VaultRecord{ShownBalance, VaultReserved});
}

void TCVFeature::AddScatterBonus() {
    if (VaultBalance <= kMaxVaultBalance) {
        const int cells = std::min(s_.ReelCount * s_.RowCount, kCells);
        for (int c = 0; c < cells; ++c)
            if (s_.Window[c] == sym::Scatter) VaultBalance = std::min(VaultBalance + kScatterBonus, kMaxVaultBalance);
    }
    SaveBalance();
    screen_.DrawMeterPanel(s_.DisplayedWin);
}

int TCVFeature::CountVaultSafes() const {
    const int cells = std::min(s_.ReelCount * s_.RowCount, kCells);
    return static_cast<int>(std::count(s_.Window.begin(), s_.Window.begin() + cells, sym::CVSafe));
}

void TCVFeature::CheckTrigger() {
    if (CountVaultSafes() >= 1) {
        const bool wasActive = s_.FreeGamesActive;
        // No spin may start while the preview is being prepared.
        s_.FreeGamesActive = true;
        while (g_.cycle.PayTimer().Enabled() && !ShuttingDown()) g_.host.PumpWait();
        if (ShuttingDown()) return;
        g_.strips.PrepCVReels();
        if (!s_.PreviewRunning) {
            s_.PreviewRunning = true;
            ++previewsPlayed_;
            std::array<bool, kMaxReels + 1> reels{};
            for (int r = 1; r <= s_.ReelCount; ++r) reels[r] = true;
            g_.cycle.StandardSpin(reels);
            s_.PreviewRunning = false;
            s_.DisplayedWin = s_.Win;
        }
        // Restored whether or not this call ran the respin, so a nested call never
        // leaves the machine refusing every spin.
        s_.FreeGamesActive = wasActive;
    }
    if (CountVaultSafes() >= s_.RowCount) RunVault();
}

void TCVFeature::DealSafes() {
    DealBank(SpinSafes, VaultBalance, SpinPrices, SpinValues, MultiplierPrices[1], g_.rng);
    DealBank(MultiplierSafes, VaultBalance, MultiplierPrices, MultiplierValues, SpinPrices[1], g_.rng);
}

void TCVFeature::RunVault() {
    // 1. From here the spin key does nothing: the preview is over and its game ended, so
    // only this flag keeps a new game out while the safes are highlighted.
    SpinSafeChosen = false;
    MultiplierSafeChosen = false;
    SpinsWon = 0;
    MultiplierWon = 0;
    AutoPicked = false;
    VaultFreeGames = false;
    PickScreenActive = true;
    VaultRunning = true;
    dealt_ = false;
    dealing_ = false;
    ++featuresPlayed_;

    // 2-3. The safes that opened the vault, lit over the darkened reels.
    if (!Ultrafast()) sound_.PlayEffectFile("shortdial.ogg");
    sound_.PlayEffectFile("vault.ogg");
    diamond_.HighlightSymbol(sym::CVSafe, "CVSafe", kHighlightFrameMs, true, kHighlightAlpha);
    if (ShuttingDown()) return;

    // 4. The triggering game's win counts up first.
    sound_.PlayWave("Bell", 0);
    s_.DisplayedWin = s_.Win;
    while (g_.cycle.PayTimer().Enabled() && !ShuttingDown()) g_.host.PumpWait();
    if (ShuttingDown()) return;

    // 5. The banner over the darkened screen.
    g_.cycle.FlashTimer().Stop();
    screen_.ShowFeatureBanner("CVFeature", kBannerAlpha);
    g_.cycle.Wait(kBannerMs);

    // 6-7. The vault takes the whole window.
    screen_.HideMultiplierLabel();
    screen_.HideJackpotPanel();
    screen_.HideFeatureLabel();
    sound_.StopMusic();
    screen_.RedrawGameScreen();
    vault_.HideReelSurface();
    if (!Ultrafast()) vault_.SlideInBackground();
    if (ShuttingDown()) return;

    // 8. The safes, dealt one by one.
    DealSafes();
    dealt_ = true;
    SpinsWon = 0;
    MultiplierWon = 0;
    DrawVaultHeader();
    DrawSafes();
    vault_.PresentScreen();

    // 9-10. Music, then the picks.
    sound_.StartFeatureMusic();
    while (!(SpinSafeChosen && MultiplierSafeChosen) && !ShuttingDown()) {
        // A balance too small for the bank still open (only a developer's start can get
        // here with less than two cheapest safes) would wait for ever: the vault closes.
        if (!PickPossible()) break;
        WaitForPicks();
    }

    // 11.
    CloseVaultScreen();
    if (ShuttingDown()) return;
    if (SpinsWon > 0 && MultiplierWon > 0) PlayVaultFreeGames();
}

bool TCVFeature::PickPossible() const {
    auto affordable = [&](const SafeBank& bank) {
        for (int i = 1; i <= kSafesPerBank; ++i)
            if (!bank[i].Opened && bank[i].Price <= VaultBalance) return true;
        return false;
    };
    return (SpinSafeChosen || affordable(SpinSafes)) && (MultiplierSafeChosen || affordable(MultiplierSafes));
}

void TCVFeature::DrawVaultHeader() { vault_.DrawVaultHeader(ShownBalance); }

void TCVFeature::DrawSafes() {
    // The first drawing deals the safes one by one; a click deals the rest at once.
    const bool deal = !SpinSafeChosen && !MultiplierSafeChosen && !Ultrafast();
    const int64_t clicksBefore = clicks_;
    dealing_ = deal;
    auto drawBank = [&](const SafeBank& bank, bool chosen, std::string_view gold, std::string_view silver,
                        const std::array<int, kSafesPerBank + 1>& xs) {
        for (int i = 1; i <= kSafesPerBank; ++i) {
            const VaultSafe& safe = bank[i];
            const bool golden = chosen ? safe.Opened : safe.Price <= VaultBalance;
            vault_.DrawSafe(golden ? gold : silver, safe.Tier - 1, xs[i], kSafeY[i]);
            if (deal && clicks_ == clicksBefore && !ShuttingDown()) {
                g_.cycle.ForceWait(kDealFrameMs);
                vault_.PresentScreen();
            }
        }
    };
    try {
        drawBank(SpinSafes, SpinSafeChosen, "CVSpinSafes", "CVSpinSafesSilver", kSpinSafeX);
        drawBank(MultiplierSafes, MultiplierSafeChosen, "CVMultiSafes", "CVMultiSafesSilver", kMultiplierSafeX);
    } catch (...) {
        dealing_ = false;
        throw;
    }
    dealing_ = false;
    vault_.PresentScreen();
}

void TCVFeature::VaultClick(int x, int y) {
    ++clicks_;
    // Before the safes are dealt there is nothing to buy; while they are being dealt a
    // click only hurries the dealing along.
    if (!dealt_ || dealing_) return;
    if (!SpinSafeChosen)
        for (int i = 1; i <= kSafesPerBank; ++i)
            if (SafeContains(kSpinSafeX[i], kSafeY[i], x, y)) OpenSpinSafe(i);
    if (!MultiplierSafeChosen)
        for (int i = 1; i <= kSafesPerBank; ++i)
            if (SafeContains(kMultiplierSafeX[i], kSafeY[i], x, y)) OpenMultiplierSafe(i);
}

void TCVFeature::OpenSpinSafe(int i) { OpenSafe(false, i); }
void TCVFeature::OpenMultiplierSafe(int i) { OpenSafe(true, i); }

void TCVFeature::OpenSafe(bool multiplierBank, int i) {
    if (i < 1 || i > kSafesPerBank) return;
    VaultSafe& safe = multiplierBank ? MultiplierSafes[i] : SpinSafes[i];
    bool& chosen = multiplierBank ? MultiplierSafeChosen : SpinSafeChosen;
    if (safe.Opened || chosen || safe.Price > VaultBalance) return;

    sound_.PlayEffectFile("coin2.ogg");
    chosen = true;
    safe.Opened = true;
    if (multiplierBank)
        MultiplierWon = safe.Value;
    else
        SpinsWon = safe.Value;
    ShownBalance -= safe.Price;
    VaultBalance -= safe.Price;
    SaveBalance();
    DrawVaultHeader();
    DrawSafes();
    PauseAfterPick();
}

void TCVFeature::PauseAfterPick() {
    if (Ultrafast()) {
        g_.cycle.PumpEvents();
        return;
    }
    // A click ends the pause (and, on a safe of the other bank, buys it too).
    const int64_t clicksBefore = clicks_;
    const int64_t until = g_.host.Ticks() + kPickPauseMs;
    auto wake = g_.host.CreateTimer("VaultPickPause", kPickPauseMs, [] {});
    wake->Start();
    while (clicks_ == clicksBefore && g_.host.Ticks() < until) g_.cycle.PumpWaitEvents();
}

void TCVFeature::WaitForPicks() {
    const int64_t start = g_.host.Ticks();
    const int64_t timeout = static_cast<int64_t>(std::max(1, s_.FeatureTimerSeconds)) * 1000;
    const int chosenBefore = int{SpinSafeChosen} + int{MultiplierSafeChosen};
    // Wakes a waiting pump when the time is up.
    auto wake = g_.host.CreateTimer("FeatureTimer", static_cast<int>(timeout), [] {});
    wake->Start();
    for (;;) {
        g_.cycle.PumpWaitEvents();
        if (!AutoPicked && g_.host.Ticks() - start >= timeout) AutoPick();
        const int chosen = int{SpinSafeChosen} + int{MultiplierSafeChosen};
        // A pick ends this wait, so the caller starts the time-out again for the other bank.
        if (!PickScreenActive || ShuttingDown() || chosen != chosenBefore || AutoPicked) return;
    }
}

void TCVFeature::AutoPick() {
    AutoPicked = true;
    auto pickFrom = [&](const SafeBank& bank) {
        int pick = 1;
        for (int n = 0; n < kAutoPickDraws && !ShuttingDown(); ++n) {
            pick = 1 + g_.rng.Random(kSafesPerBank);
            if (bank[pick].Price <= VaultBalance) break;
        }
        return pick;
    };
    OpenSpinSafe(pickFrom(SpinSafes));
    g_.cycle.Wait(kAutoPickGapMs);
    g_.cycle.PumpEvents();
    OpenMultiplierSafe(pickFrom(MultiplierSafes));
    g_.cycle.Wait(kAutoPickGapMs);
    g_.cycle.PumpEvents();
}

void TCVFeature::CloseVaultScreen() {
    if (ShuttingDown()) return;
    VaultRunning = false;
    VaultFreeGames = false;
    dealt_ = false;
    screen_.PrepScreen();
    vault_.ShowReelSurface();
    screen_.DrawMeterPanel(s_.DisplayedWin);
    later_.CheckHighScore();
    s_.DisplayedWin = s_.Win;
    g_.credits.UpdatePayout(s_.Win);
    screen_.DrawMeterPanel(s_.Win);
    screen_.InitScreen(true);
}

void TCVFeature::PlayVaultFreeGames() {
    // 1. Golden safes and an extra wild on the reels, the feature backdrop and jackpot.
    s_.ExtraWildCount = 1;
    s_.FreeGamesActive = true;
    VaultFreeGames = true;
    diamond_.SetVaultFreeGames(true);

    // 2.
    sound_.PlayWave("Bell", 0);
    g_.cycle.Wait(kFreeGamesBellMs);

    // 3. The bought games at the bought multiplier.
    const double winBefore = s_.Win;
    const double doubledBefore = diamond_.DoubledWinsTotal();
    const int32_t gamesBefore = s_.GamesPlayed;
    ++seriesPlayed_;
    gamesBought_ += SpinsWon;
    multipliersBought_ += MultiplierWon;
    series_.SpinsFeature(SpinsWon, MultiplierWon, false);
    freeGamesPlayed_ += s_.GamesPlayed - gamesBefore;
    const double doubled = diamond_.DoubledWinsTotal() - doubledBefore;
    freeGameDoubled_ += doubled;
    freeGameWins_ += s_.Win - winBefore - doubled;
    if (ShuttingDown()) return;

    // 4. The closing label.
    s_.PreviewRunning = false;
    screen_.HideFeatureLabel();
    sound_.StopFeatureMusic();
    sound_.StopMusic();
    screen_.PrepScreen();
    if (!screen_.JackpotPanelShowing()) screen_.SetFeatureLabel(std::string(kVaultFeatureComplete));
    later_.CheckHighScore();

    // 5. Back to paid games.
    s_.FreeGamesActive = false;
    PickScreenActive = true;
    AutoPicked = false;
    VaultRunning = false;
    VaultFreeGames = false;
    diamond_.SetVaultFreeGames(false);

    // 6.
    s_.DisplayedWin = s_.Win;
    g_.credits.UpdatePayout(s_.Win);
    screen_.DrawMeterPanel(s_.Win);
    screen_.InitScreen(true);
    later_.OfferAutoGamble();
    series_.AutoplayAfterFeature();
    screen_.InitScreen(true);
    screen_.EnableScreenMouse();
}

}  // namespace tresmont
