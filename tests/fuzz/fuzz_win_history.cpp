// The win history file: any bytes load (what a short file lacks keeps the initial
// values), the chart is drawn from them, and after a game is recorded a fresh history
// loading the file holds exactly the same two lists.
#include <cstring>

#include "engine/machine_state.h"
#include "platform/atomic_file.h"
#include "records/game_wh.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

namespace {

bool SameLists(const TGameWH& a, const TGameWH& b) {
    // Bytes, not values: a NaN the file held must come back as the same NaN.
    return std::memcmp(a.PayoutHistory.data(), b.PayoutHistory.data(), sizeof a.PayoutHistory) == 0 &&
           std::memcmp(a.FeatureMarks.data(), b.FeatureMarks.data(), sizeof a.FeatureMarks) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EmptyScratch();
    const auto file = fuzz::Scratch() / "GNX-WH01.txt";
    fuzz::Require(WriteFileAtomic(file, {data, size}), "writing the input");

    MachineState state;
    TGameWH first(state, file);
    const HistoryChartData chart = first.DrawHistoryChart();
    fuzz::Require(chart.Line.size() == TGameWH::kGames, "the chart has a point for every game");

    first.RecordGame(97.5);
    fuzz::Require(first.LastWriteOk(), "saving");
    const auto saved = ReadFilePrefix(file, TGameWH::kFileSize + 1);
    fuzz::Require(saved && saved->size() == TGameWH::kFileSize, "the saved file is whole");
    TGameWH second(state, file);
    fuzz::Require(SameLists(first, second), "win history reads back equal");

    first.MarkFeature(12.25);
    TGameWH third(state, file);
    fuzz::Require(SameLists(first, third), "win history with a feature mark reads back equal");
    return 0;
}
