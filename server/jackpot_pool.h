#pragma once
#include <array>
#include <mutex>
#include <string>

#include "server/ranking_server.h"

namespace tresmont::rankd {

// The four linked jackpots (MINOR, MAJOR, MAXI, MEGA) every game feeds with its
// reported bets. A jackpot that reaches its cap is won by the game whose report took it
// there, and starts again from its seed.
class JackpotPool {
public:
    static constexpr std::array<double, 4> kSeed{100.0, 1000.0, 10000.0, 100000.0};
    static constexpr std::array<double, 4> kCap{500.0, 5000.0, 50000.0, 500000.0};
    // Share of every credit bet that goes to each jackpot.
    static constexpr std::array<double, 4> kShare{0.01, 0.005, 0.003, 0.002};
    // How often a game should ask, in milliseconds.
    static constexpr int kPollIntervalMs = 5000;

    JackpotPool();
    // The page "/highscores/jquest5.php": takes the report, answers the update (and a win).
    Reply Report(const Query& query);
    std::array<double, 4> Amounts() const;

private:
    mutable std::mutex mutex_;
    std::array<double, 4> amount_;
};

}  // namespace tresmont::rankd
