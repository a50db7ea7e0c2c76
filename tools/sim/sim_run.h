#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>

#include "tools/sim/simulator.h"

namespace tresmont {

// A whole run: its games are dealt over `streams` game streams, each with its own seed
// (derived from the run's seed and the stream's number) and its own records, played on
// up to `workers` threads. The streams, not the threads, decide the report: the same
// seed and stream count give the same report however many threads or machines play it.
struct RunPlan {
    SimOptions game;              // seed: the run's seed; storeFolder is set per stream
    int64_t games = 100000;
    int streams = 1;
    int workers = 1;
    // This machine's part of the run: the streams whose number is shardIndex modulo
    // shardCount.
    int shardIndex = 0;
    int shardCount = 1;
    // The game closes and starts again on its records every this many paid games of a
    // stream (0: one session).
    int64_t sessionGames = 1000;
    // Where the records go: folder/stream-K for each stream (the folder itself with one
    // stream). In memory they are written there once at the end; on disk every save is.
    std::filesystem::path folder;
    bool inMemory = true;
    bool writeAtEnd = true;
    // Called about ten times a second (from a thread of its own) with the paid games
    // played so far, and once at the end.
    std::function<void(int64_t played, int64_t total)> progress;
    // Keeps each stream's books across its sessions and stops at the first difference
    // (PlayRun throws the BooksError).
    bool checkBooks = false;
};

struct RunResult {
    SimReport report;
    int64_t gamesBefore = 0;      // games the records had seen before this run
    bool recordsWritten = true;   // the in-memory records reached the disk at the end
    int64_t gamesChecked = 0;     // paid games whose books were checked
    int64_t optionChanges = 0;    // random option and bank changes made (randomOptions)
};

uint64_t StreamSeed(uint64_t runSeed, int stream, int64_t session);
int64_t StreamGames(int64_t games, int streams, int stream);
// Paid games between two points of the running-return curve of a stream.
int64_t CurveStep(int64_t games, int streams);
std::filesystem::path StreamFolder(const RunPlan& plan, int stream);
// Total paid games of this shard's streams.
int64_t ShardGames(const RunPlan& plan);

// Plays this shard's streams. Throws what the game throws.
RunResult PlayRun(const RunPlan& plan);

}  // namespace tresmont
