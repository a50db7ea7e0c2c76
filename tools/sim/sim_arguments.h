#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tresmont {

// The simulator's command line. Every option has a default, so no arguments at all
// plays 100,000 games in the game's default payout mode.
struct SimArguments {
    enum class Action { Run, Merge, Help, Error };
    Action action = Action::Run;
    int64_t games = 100000;
    int payoutMode = 4;
    int betPerLine = 8;
    uint64_t seed = 1;
    std::string store;   // empty: a temporary folder, removed at the end
    bool json = false;
    bool noFeatures = false;
    std::optional<int> autoDouble;     // -1..5
    std::optional<int> autoRoulette;   // 0..39
    // Game streams of the run, each with its own seed and records; 0: one per core.
    int threads = 0;
    int shardIndex = 0;    // --shard I/N: this machine plays part I of N
    int shardCount = 1;
    int64_t sessionGames = 1000;
    std::string plot;      // a PNG file to draw the report into
    bool progress = true;  // a progress bar when standard error is a terminal
    bool checkBooks = false;  // the money checked after every game
    bool randomOptions = false;  // options and the bank changed at random between games
    std::vector<std::string> mergeFiles;  // the JSON reports of `merge`
    std::string error;   // for Action::Error: names the argument and what is allowed
};

SimArguments ParseSimArguments(const std::vector<std::string>& args);
std::string SimUsageText();

}  // namespace tresmont
