#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tresmont {

// The simulator's command line. Every option has a default, so no arguments at all
// plays 100,000 games in the game's default payout mode.
struct SimArguments {
    enum class Action { Run, Help, Error };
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
    std::string error;   // for Action::Error: names the argument and what is allowed
};

SimArguments ParseSimArguments(const std::vector<std::string>& args);
std::string SimUsageText();

}  // namespace tresmont
