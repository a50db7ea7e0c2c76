/*
 * Deals a run's games over streams and plays this shard's streams on threads. StreamGames and
 * ShardGames split the counts, and StreamSeed gives each session of each stream its seed. PlayRun
 * hands streams to workers through an atomic index. Each PlayStream runs its sessions in order,
 * restarting a Simulator on the records the previous session saved. Workers share only the index,
 * the played counter and the first exception. Results go into per-stream slots and merge in stream
 * order after every thread joins.
 */
#include "tools/sim/sim_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/record_files.h"
#include "tools/sim/sim_books.h"
#include "tools/sim/sim_options.h"

namespace tresmont {

namespace {

// Scrambles every bit of z into the result, so nearby inputs such as consecutive stream numbers
// give unrelated seeds.
uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// played is advanced after each chunk: 1000 games are played as 256, 256, 256 and 232.
constexpr int64_t kProgressChunk = 256;

}  // namespace

uint64_t StreamSeed(uint64_t runSeed, int stream, int64_t session) {
    // The first session of the first stream plays the run's own seed, as a run of one
    // stream and one session always has.
    if (stream == 0 && session == 0) return runSeed;
    // The +1 keeps stream 0 and session 0 from multiplying down to zero in the other terms.
    return Mix(Mix(runSeed + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(stream + 1)) ^
               (0xD1B54A32D192ED03ull * static_cast<uint64_t>(session + 1)));
}

int64_t StreamGames(int64_t games, int streams, int stream) {
    // Worked example: 10 games over 3 streams give 4, 3 and 3; the remainder goes to the lowest
    // streams.
    return games / streams + (stream < games % streams ? 1 : 0);
}

// Aims at about 200 points per stream, with at least 1. For example, 1,000,000 games over 4
// streams gives a step of 1250.
int64_t CurveStep(int64_t games, int streams) { return std::max<int64_t>(1, games / streams / 200); }

std::filesystem::path StreamFolder(const RunPlan& plan, int stream) {
    return plan.streams == 1 ? plan.folder : plan.folder / ("stream-" + std::to_string(stream));
}

int64_t ShardGames(const RunPlan& plan) {
    int64_t n = 0;
    for (int i = plan.shardIndex; i < plan.streams; i += plan.shardCount) n += StreamGames(plan.games, plan.streams, i);
    return n;
}

namespace {

struct StreamResult {
    SimReport report;
    int64_t gamesBefore = 0;
    bool written = true;
    int64_t gamesChecked = 0;
    int64_t optionChanges = 0;
};

StreamResult PlayStream(const RunPlan& plan, int stream, std::atomic<int64_t>& played) {
    StreamResult out;
    int64_t left = StreamGames(plan.games, plan.streams, stream);
    out.report.curveStep = CurveStep(plan.games, plan.streams);
    // A stream with no games opens no records. PlayRun skips its empty report.
    if (left == 0) return out;
    // Each stream keeps its own records: in memory, or in its own folder on disk.
    MemoryRecordFiles memory;
    // memory is declared before scope, so it outlives it. The scope stays active through every
    // session until the stream returns.
    std::optional<ScopedRecordFiles> scope;
    if (plan.inMemory) scope.emplace(&memory);
    SimBooks books(stream);

    for (int64_t session = 0; left > 0; ++session) {
        SimOptions options = plan.game;
        options.seed = StreamSeed(plan.game.seed, stream, session);
        options.storeFolder = StreamFolder(plan, stream);
        if (plan.checkBooks) options.books = &books;
        // A real start-up on the records the last session saved as it closed.
        Simulator sim(options, &out.report);
        // Read only at the first session's start-up, before any game of this run.
        if (session == 0) out.gamesBefore = sim.State().GamesPlayed - 1;
        // Worked example: 2500 games with sessionGames 1000 play sessions of 1000, 1000 and 500.
        // sessionGames 0 plays one session.
        int64_t games = plan.sessionGames > 0 ? std::min(left, plan.sessionGames) : left;
        left -= games;
        while (games > 0) {
            const int64_t chunk = std::min(games, kProgressChunk);
            sim.Play(chunk);
            games -= chunk;
            played.fetch_add(chunk, std::memory_order_relaxed);
        }
        // Closing saves the records that the next session starts from.
        sim.Close();
        if (const RandomOptionChanges* changes = sim.OptionChanges())
            for (int64_t n : changes->Counts()) out.optionChanges += n;
    }
    // Stays true when the records were not held in memory or not written at the end.
    if (plan.inMemory && plan.writeAtEnd) out.written = memory.WriteToDisk();
    if (plan.checkBooks) out.gamesChecked = books.Games();
    return out;
}

}  // namespace

RunResult PlayRun(const RunPlan& plan) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<int> mine;
    for (int i = plan.shardIndex; i < plan.streams; i += plan.shardCount) mine.push_back(i);
    std::vector<StreamResult> results(mine.size());
    std::atomic<size_t> next{0};
    std::atomic<int64_t> played{0};
    std::exception_ptr failure;
    std::mutex failureLock;

    auto work = [&]() {
        // fetch_add hands out each index once, so no two workers play the same stream or write the
        // same slot.
        for (size_t k; (k = next.fetch_add(1)) < mine.size();) {
            try {
                results[k] = PlayStream(plan, mine[k], played);
            } catch (...) {
                std::lock_guard<std::mutex> lock(failureLock);
                // Only the first exception is kept. Workers go on to play the remaining streams
                // before it is rethrown.
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // The calling thread is one of the workers, so only workers - 1 extra threads start.
    const int workers = std::max(1, std::min<int>(plan.workers, static_cast<int>(mine.size())));
    std::vector<std::thread> threads;
    for (int t = 1; t < workers; ++t) threads.emplace_back(work);
    if (plan.progress) {
        // A thread of its own reports the progress while every worker plays.
        std::thread reporter;
        std::atomic<bool> done{false};
        const int64_t total = ShardGames(plan);
        // Checks done every 100 ms. The final call after the joins reports the exact count.
        reporter = std::thread([&]() {
            while (!done.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (!done.load()) plan.progress(played.load(std::memory_order_relaxed), total);
            }
        });
        work();
        for (auto& t : threads) t.join();
        done = true;
        reporter.join();
        plan.progress(played.load(), total);
    } else {
        work();
        for (auto& t : threads) t.join();
    }
    // Rethrown only after every thread has joined, so none is left running.
    if (failure) std::rethrow_exception(failure);

    RunResult run;
    // Set on the empty report first; Merge still treats it as fresh because games is 0 and the
    // curve is empty.
    run.report.curveStep = CurveStep(plan.games, plan.streams);
    for (const StreamResult& r : results) {
        // Results sit in stream order, so the merge is the same for any number of workers.
        if (r.report.games == 0) continue;
        run.report.Merge(r.report);
        run.gamesBefore += r.gamesBefore;
        run.recordsWritten = run.recordsWritten && r.written;
        run.gamesChecked += r.gamesChecked;
        run.optionChanges += r.optionChanges;
    }
    // Replaces the largest per-stream seconds from Merge with the wall time of the whole call.
    run.report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

}  // namespace tresmont
