// The armoured cars of the free games: they grow the feature jackpot or open the round.
#include <algorithm>
#include <cmath>

#include "features/cash_diamond_feature.h"
#include "features/golden_safes.h"
#include "features/jackpot_round.h"

namespace tresmont {

namespace {
constexpr int kCarDraws = 40;
constexpr int kCarDarkAlpha = 190;
constexpr int kCarFrameMs = 40;
}  // namespace

CarResult CarResultForDraw(int r) {
    if (r <= 19) return {"JAdd-10", 10000};
    if (r <= 32) return {"JAdd-100", 100000};
    if (r <= 36) return {"JAdd-500", 500000};
    if (r <= 38) return {"JAdd-1mil", 1000000};
    return {"JPlay", 0};
}

void TJackpotRound::CarBonus() {
    const int cells = std::min(s_.ReelCount * s_.RowCount, kCells);
    int cars = 0;
    for (int c = 0; c < cells; ++c) cars += s_.Window[c] == sym::CarAnim;
    if (cars == 0) return;

    sound_.PlayEffectFile("truck.ogg");
    PlayOverCars("CarAnim", kCarDarkAlpha);
    if (ShuttingDown()) return;

    const CarResult result = CarResultForDraw(1 + g_.rng.Random(kCarDraws));
    if (result.PerCar == 0) {
        PlayOverCars(result.Animation, 0);
        if (ShuttingDown()) return;
        RunJackpotRound();
        return;
    }
    if (!Ultrafast()) sound_.PlayEffectFile("jchime.ogg");
    PlayOverCars(result.Animation, 0);
    if (ShuttingDown()) return;
    AddToJackpot(result.PerCar * cars);
}

void TJackpotRound::PlayOverCars(std::string_view animation, int darkenAlpha) {
    g_.cycle.FlashTimer().Stop();
    game_.InitScreen(darkenAlpha == 0);
    // The trucks drive over reels darkened around them; the prizes play on the reels as
    // they stand.
    if (darkenAlpha > 0) game_.DarkenReels(darkenAlpha, true);
    const int frames = game_.PatternCount(animation);
    const int cells = std::min(s_.ReelCount * s_.RowCount, kCells);
    for (int frame = Ultrafast() ? frames - 1 : 0; frame >= 0 && frame < frames; ++frame) {
        for (int c = 1; c <= cells; ++c) {
            if (s_.Window[c - 1] != sym::CarAnim) continue;
            const CellPlace at = SafeCellPlace(c, s_.ReelCount);
            game_.DrawReelItem(animation, frame, at.x, at.y, false);
        }
        game_.PresentReels();
        if (!Ultrafast()) g_.cycle.Wait(kCarFrameMs);
        if (ShuttingDown()) return;
    }
}

void TJackpotRound::AddToJackpot(double amount) {
    // In twenty visible steps, each one saved, so a close keeps what has been added.
    for (int step = 0; step < kJackpotSteps; ++step) {
        Jackpot() = std::trunc(Jackpot() + amount / kJackpotSteps);
        if (Jackpot() > kJackpotCap) Jackpot() = kJackpotCap;
        owner_.SaveFeatureState();
        ShowJackpotOnMeters();
        game_.DrawMeterPanel(s_.DisplayedWin);
        if (!Ultrafast()) g_.cycle.Wait(10);
        if (ShuttingDown()) return;
    }
}

}  // namespace tresmont
