/*
 * Checks one game stream's money against totals counted outside the records. OpenSession fixes the
 * start or, for a later session, compares the loaded records with what the last close left.
 * AfterGame adds each game's bet and win and checks, and AfterClose checks again and remembers the
 * closed state. The calls run open, games, close, open again; any difference throws a BooksError
 * naming the game, the stream and every field that is off.
 */
#include "tools/sim/sim_books.h"

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace tresmont {

namespace {

// Whole credits: amounts print with no decimals, rounded by printf.
std::string Amount(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

struct Difference {
    std::string field;
    double is, should;
};

}  // namespace

BooksFields BooksFields::Of(const MachineState& s) {
    BooksFields f;
    f.Credits = s.Credits;
    f.Bank = s.Bank;
    f.Win = s.Win;
    f.LifetimeBet = s.LifetimeBet;
    f.LifetimeNet = s.LifetimeNet;
    f.SessionBet = s.SessionBet;
    f.SessionNet = s.SessionNet;
    return f;
}

void SimBooks::OpenSession(const MachineState& s) {
    const BooksFields now = BooksFields::Of(s);
    // Only the first session sets start_; every later one keeps the run's start and totals, and
    // only one that follows AfterClose is compared. Session fields are not compared: the new
    // session's totals are taken as loaded into sessionStart_.
    if (!open_) {
        start_ = now;
    } else if (closed_) {
        // What the last session closed with is what this one finds in the records.
        std::vector<Difference> d;
        auto same = [&](const char* field, double is, double should) {
            if (is != should) d.push_back({field, is, should});
        };
        same("credits", now.Credits, closedWith_.Credits);
        same("bank", now.Bank, closedWith_.Bank);
        same("win", now.Win, closedWith_.Win);
        same("lifetime bet", now.LifetimeBet, closedWith_.LifetimeBet);
        same("lifetime net", now.LifetimeNet, closedWith_.LifetimeNet);
        if (!d.empty()) {
            std::string what = "books differ at the start of a session after game " + std::to_string(games_) +
                               " (stream " + std::to_string(stream_) + ", record game " +
                               std::to_string(s.GamesPlayed) + "):";
            for (const Difference& x : d)
                what += "\n  " + x.field + " " + Amount(x.is) + ", closed with " + Amount(x.should);
            throw BooksError(games_, what);
        }
    }
    open_ = true;
    closed_ = false;
    sessionStart_ = now;
    sessionWon_ = sessionBet_ = 0;
}

void SimBooks::AfterGame(const MachineState& s, double bet, double won) {
    // A game that did not start (0, 0) still counts in games_, so messages number it.
    ++games_;
    won_ += won;
    bet_ += bet;
    sessionWon_ += won;
    sessionBet_ += bet;
    Check(s, "after game");
}

void SimBooks::AfterClose(const MachineState& s) {
    Check(s, "at the close after game");
    // The close must move the whole win off the meter; anything left is an error even when the
    // sums agree.
    if (s.Win != 0) throw BooksError(games_, "books: the close left " + Amount(s.Win) + " on the win meter");
    closedWith_ = BooksFields::Of(s);
    closed_ = true;
}

void SimBooks::Check(const MachineState& s, const char* when) {
    const BooksFields f = BooksFields::Of(s);
    std::vector<Difference> d;
    auto same = [&](const char* field, double is, double should) {
        if (is != should) d.push_back({field, is, should});
    };
    // Example: starting at credits 1000, bank 0, win 0, one game betting 40 and winning 100 gives
    // net 60, so credits + bank + win must be 1060, such as 960 credits with the 100 still on the
    // meter.
    const double net = won_ - bet_;
    same("credits + bank + win", f.Money(), start_.Money() + net);
    // The win on the meter is in the net totals once the next game (or the close) books it.
    same("lifetime net + win", f.LifetimeNet + f.Win, start_.LifetimeNet + start_.Win + net);
    same("lifetime bet", f.LifetimeBet, start_.LifetimeBet + bet_);
    same("session net + win", f.SessionNet + f.Win, sessionStart_.SessionNet + sessionStart_.Win + sessionWon_ - sessionBet_);
    // The session's bet counter is 32 bits wide and stops at its top.
    const double sessionBet = sessionStart_.SessionBet + sessionBet_;
    // A session start of 2,147,483,600 plus bets of 100 expects the counter at 2,147,483,647, not
    // 2,147,483,700.
    same("session bet", f.SessionBet, std::min<double>(sessionBet, std::numeric_limits<int32_t>::max()));
    if (d.empty()) return;
    std::string what = "books differ " + std::string(when) + " " + std::to_string(games_) + " (stream " +
                       std::to_string(stream_) + ", record game " + std::to_string(s.GamesPlayed) + "):";
    for (const Difference& x : d)
        what += "\n  " + x.field + " " + Amount(x.is) + ", should be " + Amount(x.should) + " (off by " +
                Amount(x.is - x.should) + ")";
    what += "\n  start: credits " + Amount(start_.Credits) + ", bank " + Amount(start_.Bank) + ", win " +
            Amount(start_.Win) + "; since: won " + Amount(won_) + ", bet " + Amount(bet_) + "; now: credits " +
            Amount(f.Credits) + ", bank " + Amount(f.Bank) + ", win " + Amount(f.Win);
    throw BooksError(games_, what);
}

}  // namespace tresmont
