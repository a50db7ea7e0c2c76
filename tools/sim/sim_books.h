#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/machine_state.h"

namespace tresmont {

// The money of a machine as its profile keeps it.
struct BooksFields {
    double Credits = 0, Bank = 0, Win = 0;
    double LifetimeBet = 0, LifetimeNet = 0;
    double SessionBet = 0, SessionNet = 0;

    static BooksFields Of(const MachineState& s);
    double Money() const { return Credits + Bank + Win; }
};

// Thrown at the first difference: says which game, which fields and by how much.
class BooksError : public std::runtime_error {
public:
    BooksError(int64_t game, const std::string& what) : std::runtime_error(what), game_(game) {}
    int64_t Game() const { return game_; }

private:
    int64_t game_;
};

// Keeps the books of one game stream beside the game: what it bet and what it won,
// counted from outside the records. After every game the player's money (credits, bank
// and the win still on the meter) must be the start plus everything won minus
// everything bet, and the profile's own lifetime and session totals must say the same;
// a session that starts on the records the last one closed with must find its money
// there unchanged. Every way money moves (a bet, a win of any feature, a gamble, a
// borrowing, an overflow into the bank, the win booked at close) either keeps the
// money or is one of the counted bets and wins, so a booking that loses, makes or
// double-counts a single credit stops the run at the game where it happened.
class SimBooks {
public:
    explicit SimBooks(int stream = 0) : stream_(stream) {}

    // A session starts on `s` as loaded. The first one sets the start of the books.
    void OpenSession(const MachineState& s);
    // After a paid game: `bet` is what the game should have taken, `won` everything it
    // won (its features and gambles included). A game that did not start passes 0, 0.
    void AfterGame(const MachineState& s, double bet, double won);
    // After the program's close (the win on the meter booked into the credits).
    void AfterClose(const MachineState& s);

    int64_t Games() const { return games_; }
    double Won() const { return won_; }
    double Bet() const { return bet_; }

private:
    void Check(const MachineState& s, const char* when);

    int stream_;
    bool open_ = false;
    bool closed_ = false;
    int64_t games_ = 0;
    // The run's start and totals.
    BooksFields start_;
    double won_ = 0, bet_ = 0;
    // The session's start and totals.
    BooksFields sessionStart_;
    double sessionWon_ = 0, sessionBet_ = 0;
    // What the last session closed with.
    BooksFields closedWith_;
};

}  // namespace tresmont
