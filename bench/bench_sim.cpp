// Whole paid games through the game's own cycle on the virtual host, with and without
// the records being written.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/record_files.h"
#include "tools/sim/simulator.h"

namespace tresmont {
namespace {

void BM_PaidGameMachineOnly(benchmark::State& state) {
    SimOptions o;
    Simulator sim(o);
    for (auto _ : state) sim.PlayOne();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaidGameMachineOnly);

void BM_PaidGameWithRecords(benchmark::State& state) {
    SimOptions o;
    o.storeFolder = std::filesystem::temp_directory_path() / "tresmont-bench-sim";
    std::filesystem::remove_all(*o.storeFolder);
    {
        Simulator sim(o);
        for (auto _ : state) sim.PlayOne();
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(*o.storeFolder);
}
BENCHMARK(BM_PaidGameWithRecords);

// The simulator's default: every save encoded as the game does, kept in memory.
void BM_PaidGameRecordsInMemory(benchmark::State& state) {
    MemoryRecordFiles memory;
    ScopedRecordFiles scope(&memory);
    SimOptions o;
    o.storeFolder = "sim-records";
    Simulator sim(o);
    for (auto _ : state) sim.PlayOne();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaidGameRecordsInMemory);

}  // namespace
}  // namespace tresmont
