#pragma once
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace tresmont::rankd {

struct Period {
    int64_t Number = 0;
    std::string Name;
};

// One submitted best win as the server keeps it: the best per player and period.
struct ScoreRow {
    std::string Player;
    int64_t Score = 0;
    int64_t BetPerLine = 0;
    int64_t GamesPlayed = 0;
    std::string Machine;
    std::string Network;
    int64_t Installation = 0;
    std::string Version;
    bool Verified = false;   // the best win's own check value matched
    std::string Date;        // YYYY-MM-DD of the submission (UTC)
};

// The ranking's SQLite database. Every statement is prepared with bound parameters;
// calls are serialised, so the server's threads may share one store.
class RankingStore {
public:
    // Opens (creating when missing) the database and its tables; the first period is the
    // one every game starts in. Throws std::runtime_error when the file cannot be used.
    explicit RankingStore(const std::string& file);
    ~RankingStore();
    RankingStore(const RankingStore&) = delete;
    RankingStore& operator=(const RankingStore&) = delete;

    Period Current();
    // Starts a new period; returns its number.
    int64_t NewPeriod(const std::string& name);

    enum class Outcome { Stored, AlreadyBeen };
    // Keeps the score when it beats the player's best of the period.
    Outcome Submit(int64_t period, const ScoreRow& row);
    // The player's place in the period (1 = best), 0 when absent; and how many took part.
    int64_t Place(int64_t period, const std::string& player);
    int64_t Players(int64_t period);
    std::vector<ScoreRow> Ranking(int64_t period, int limit);

private:
    void Exec(const char* sql);
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace tresmont::rankd
