/*
 * Keeps the ranking in an SQLite file. A small Statement class owns one prepared statement for the
 * length of a call; it binds parameters, steps, reads columns and throws std::runtime_error on any
 * SQLite failure. RankingStore opens the file, creates the periods and scores tables and seeds
 * period 1 when there is none. The scores table has one row per (player, period), so Submit
 * replaces a player's row only when the new score is higher. Each public method holds mutex_ for
 * its whole statement, so calls from several server threads do not interleave on the one
 * connection.
 */
#include "server/ranking_store.h"

#include <sqlite3.h>

#include <stdexcept>


namespace tresmont::rankd {

namespace {

// The period every installation starts in: its text is the token text a game holds
// before it has ever heard of a period change.
constexpr const char* kFirstPeriodName = "{681DA11E-9B5F-4E9B-ACB1-672508CC5800}";

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db));
    }
    // Finalizes when the statement goes out of scope, also during exceptions; copying is deleted
    // so this happens exactly once.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int i, int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement& Bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the bound string need not outlive the
        // call; the explicit byte count keeps embedded NULs.
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // Any result other than a row or done, such as busy after the timeout, a constraint
        // failure or an I/O error, becomes an exception.
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(db_));
    }
    int64_t Int(int col) { return sqlite3_column_int64(stmt_, col); }
    std::string Text(int col) {
        const auto* t = sqlite3_column_text(stmt_, col);
        // A NULL column reads as an empty string; the byte count keeps the whole value.
        return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt_, col)))
                 : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The column order must match the SELECT list in Ranking.
ScoreRow ReadRow(Statement& st) {
    ScoreRow r;
    r.Player = st.Text(0);
    r.Score = st.Int(1);
    r.BetPerLine = st.Int(2);
    r.GamesPlayed = st.Int(3);
    r.Machine = st.Text(4);
    r.Network = st.Text(5);
    r.Installation = st.Int(6);
    r.Version = st.Text(7);
    r.Verified = st.Int(8) != 0;
    r.Date = st.Text(9);
    return r;
}

}  // namespace

RankingStore::RankingStore(const std::string& file) {
    // FULLMUTEX lets SQLite serialise use of the connection itself as well as the store's own
    // mutex.
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // open_v2 may hand back a handle even on failure, carrying the message, and that handle
        // must still be closed.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open the database " + file + ": " + why);
    }
    // Waits up to 2 seconds for a lock held by another connection to the same file, such as a
    // separate --new-period run, before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    try {
        Exec("CREATE TABLE IF NOT EXISTS periods (number INTEGER PRIMARY KEY, name TEXT NOT NULL, "
             "started TEXT NOT NULL DEFAULT (datetime('now')))");
        Exec("CREATE TABLE IF NOT EXISTS scores (player TEXT NOT NULL, period INTEGER NOT NULL, "
             "score INTEGER NOT NULL, bet INTEGER NOT NULL, games INTEGER NOT NULL, machine TEXT NOT NULL, "
             "network TEXT NOT NULL, installation INTEGER NOT NULL, version TEXT NOT NULL, "
             "verified INTEGER NOT NULL, sent TEXT NOT NULL DEFAULT (date('now')), PRIMARY KEY (player, period))");
        // Serves Ranking's ordering and Place's count of higher scores within one period.
        Exec("CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (period, score DESC)");
        Statement count(db_, "SELECT COUNT(*) FROM periods");
        count.Step();
        // Only an empty periods table gets period 1, so reopening the file keeps the existing
        // periods.
        if (count.Int(0) == 0) {
            Statement first(db_, "INSERT INTO periods (number, name) VALUES (1, ?1)");
            first.Bind(1, std::string(kFirstPeriodName)).Step();
        }
    } catch (...) {
        // The destructor does not run when the constructor throws, so the handle is closed here
        // before rethrowing.
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

RankingStore::~RankingStore() { sqlite3_close(db_); }

void RankingStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("database: " + why);
    }
}

Period RankingStore::Current() {
    std::lock_guard lock(mutex_);
    Statement st(db_, "SELECT number, name FROM periods ORDER BY number DESC LIMIT 1");
    Period p;
    // With no period row, the result is Number 0 and an empty name.
    if (st.Step()) p = Period{st.Int(0), st.Text(1)};
    return p;
}

int64_t RankingStore::NewPeriod(const std::string& name) {
    std::lock_guard lock(mutex_);
    // The new number is one past the highest, or 1 on an empty table.
    Statement st(db_, "INSERT INTO periods (number, name) SELECT COALESCE(MAX(number), 0) + 1, ?1 FROM periods");
    st.Bind(1, name).Step();
    // number is the INTEGER PRIMARY KEY, so the last inserted rowid is the new period's number.
    return sqlite3_last_insert_rowid(db_);
}

RankingStore::Outcome RankingStore::Submit(int64_t period, const ScoreRow& row) {
    std::lock_guard lock(mutex_);
    Statement best(db_, "SELECT score FROM scores WHERE player = ?1 AND period = ?2");
    best.Bind(1, row.Player).Bind(2, period);
    // An equal score also counts as already entered: with 800 stored, another 800 gives
    // AlreadyBeen.
    if (best.Step() && best.Int(0) >= row.Score) return Outcome::AlreadyBeen;
    // REPLACE swaps the whole row keyed by (player, period), so sent takes today's date again.
    Statement put(db_,
                  "INSERT OR REPLACE INTO scores (player, period, score, bet, games, machine, network, installation, "
                  "version, verified) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    put.Bind(1, row.Player).Bind(2, period).Bind(3, row.Score).Bind(4, row.BetPerLine).Bind(5, row.GamesPlayed);
    put.Bind(6, row.Machine).Bind(7, row.Network).Bind(8, row.Installation).Bind(9, row.Version);
    put.Bind(10, row.Verified ? 1 : 0).Step();
    return Outcome::Stored;
}

int64_t RankingStore::Place(int64_t period, const std::string& player) {
    std::lock_guard lock(mutex_);
    // Place is 1 plus the number of scores in the period that are strictly higher. With 900, 700,
    // 700, 500, both 700s get 2 and the 500 gets 4. A player with no row gives 0.
    Statement st(db_,
                 "SELECT 1 + (SELECT COUNT(*) FROM scores o WHERE o.period = s.period AND o.score > s.score) "
                 "FROM scores s WHERE s.player = ?1 AND s.period = ?2");
    st.Bind(1, player).Bind(2, period);
    return st.Step() ? st.Int(0) : 0;
}

int64_t RankingStore::Players(int64_t period) {
    std::lock_guard lock(mutex_);
    Statement st(db_, "SELECT COUNT(*) FROM scores WHERE period = ?1");
    st.Bind(1, period).Step();
    return st.Int(0);
}

std::vector<ScoreRow> RankingStore::Ranking(int64_t period, int limit) {
    std::lock_guard lock(mutex_);
    Statement st(db_,
                 "SELECT player, score, bet, games, machine, network, installation, version, verified, sent "
                 "FROM scores WHERE period = ?1 ORDER BY score DESC, sent ASC LIMIT ?2");
    st.Bind(1, period).Bind(2, limit);
    std::vector<ScoreRow> rows;
    while (st.Step()) rows.push_back(ReadRow(st));
    return rows;
}

}  // namespace tresmont::rankd
