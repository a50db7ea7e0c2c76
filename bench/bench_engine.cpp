// Speed of the machine model: strip regeneration, the regenerations before a paid game,
// the line evaluation and whole simulated games.
#include <benchmark/benchmark.h>

#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"
#include "engine/win_evaluation.h"

namespace tresmont {
namespace {

void BM_RandomizeReel(benchmark::State& state) {
    MachineState s;
    FastRng rng(1);
    StripGenerator gen(s, rng);
    gen.RAR();
    int i = 0;
    for (auto _ : state) {
        s.GamesPlayed = ++i / 34;
        gen.RandomizeReel(1 + i % 5);
        benchmark::DoNotOptimize(s.Strips[1 + i % 5][1]);
    }
}
BENCHMARK(BM_RandomizeReel);

// The 34 regenerations that precede every paid game.
void BM_PaidGameRegenerations(benchmark::State& state) {
    MachineState s;
    FastRng rng(1);
    StripGenerator gen(s, rng);
    gen.RAR();
    for (auto _ : state) {
        ++s.GamesPlayed;
        gen.PaidGameScheduleBeforeSave();
        gen.PaidGameScheduleAfterSave();
        gen.RAR();
        benchmark::DoNotOptimize(s.Strips[3][40]);
    }
}
BENCHMARK(BM_PaidGameRegenerations);

void BM_CalcnPayWins(benchmark::State& state) {
    MachineState s;
    TImageLocations cells;
    FastRng rng(1);
    StripGenerator gen(s, rng);
    WinEvaluator eval(s, cells);
    eval.TPLReset();
    // A spread of windows from real strips, so the combination walk sees real mixes.
    std::vector<ReelWindow> windows;
    for (int i = 0; i < 64; ++i) {
        gen.RAR();
        for (int r = 1; r <= 5; ++r) s.Reels[r].StopIndex = rng.Random(kStops);
        ReadWindow(s);
        windows.push_back(s.Window);
    }
    size_t k = 0;
    for (auto _ : state) {
        s.Window = windows[k++ & 63];
        s.Win = 0;
        benchmark::DoNotOptimize(eval.CalcnPayWins());
    }
}
BENCHMARK(BM_CalcnPayWins);


}  // namespace
}  // namespace tresmont
