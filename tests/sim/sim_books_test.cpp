// The books of the simulator: a run keeps them exact, and a booking that loses, makes or
// misplaces a credit stops the run at the game where it happened.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tools/sim/sim_books.h"
#include "tools/sim/sim_run.h"

namespace tresmont {
namespace {

// A paid game booked the way the game books it: the last win into the credits and the
// net totals, the bet out of them, and the new win on the meter.
void Book(MachineState& s, double bet, double won) {
    s.Credits += s.Win;
    s.LifetimeNet += s.Win;
    s.SessionNet += s.Win;
    s.Credits -= bet;
    s.LifetimeBet += bet;
    s.SessionBet += static_cast<int32_t>(bet);
    s.LifetimeNet -= bet;
    s.SessionNet -= bet;
    s.Win = won;
}

MachineState Start() {
    MachineState s;
    s.Credits = 10000;
    s.Bank = -500000;
    s.LifetimeBet = 123456;
    s.LifetimeNet = -7890;
    return s;
}

struct FaultCase {
    const char* name;
    std::function<void(MachineState&)> fault;
    const char* field;   // named in the message
};

class BooksFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(BooksFaults, AreFoundAtTheGameThatMadeThem) {
    MachineState s = Start();
    SimBooks books;
    books.OpenSession(s);
    const double wins[] = {0, 500, 0, 12000, 40};
    for (int game = 1; game <= 5; ++game) {
        Book(s, 200, wins[game - 1]);
        if (game == 4) GetParam().fault(s);
        try {
            books.AfterGame(s, 200, wins[game - 1]);
            ASSERT_NE(game, 4) << "the fault went unseen";
        } catch (const BooksError& e) {
            EXPECT_EQ(game, 4);
            EXPECT_EQ(e.Game(), 4);
            EXPECT_NE(std::string(e.what()).find(GetParam().field), std::string::npos) << e.what();
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bookings, BooksFaults,
    ::testing::Values(
        FaultCase{"a_credit_lost", [](MachineState& s) { s.Credits -= 1; }, "credits + bank + win"},
        FaultCase{"an_overflow_that_drops_the_excess", [](MachineState& s) { s.Credits -= 1e6; },
                  "credits + bank + win"},
        FaultCase{"a_borrowing_the_bank_never_gave", [](MachineState& s) { s.Credits += 500000; },
                  "credits + bank + win"},
        FaultCase{"a_win_paid_twice", [](MachineState& s) { s.Credits += s.Win; }, "credits + bank + win"},
        FaultCase{"a_win_booked_without_the_lifetime_net",
                  [](MachineState& s) {
                      s.Credits += s.Win;
                      s.SessionNet += s.Win;
                      s.Win = 0;
                  },
                  "lifetime net"},
        FaultCase{"a_bet_missing_from_the_session", [](MachineState& s) { s.SessionNet += 200; }, "session net"},
        FaultCase{"a_bet_counted_twice", [](MachineState& s) { s.LifetimeBet += 200; }, "lifetime bet"},
        FaultCase{"the_session_bet_counter_off", [](MachineState& s) { s.SessionBet -= 1; }, "session bet"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(SimBooks, ASessionStartsOnWhatTheLastOneClosedWith) {
    MachineState s = Start();
    SimBooks books;
    books.OpenSession(s);
    Book(s, 200, 900);
    books.AfterGame(s, 200, 900);
    Book(s, 0, 0);   // the close books the win on the meter
    books.AfterClose(s);

    MachineState reloaded = s;
    reloaded.SessionNet = 0;   // a new session
    reloaded.SessionBet = 0;
    EXPECT_NO_THROW(books.OpenSession(reloaded));
    Book(reloaded, 200, 0);
    EXPECT_NO_THROW(books.AfterGame(reloaded, 200, 0));
    books.AfterClose(reloaded);

    MachineState lost = reloaded;
    lost.Bank += 1;
    try {
        books.OpenSession(lost);
        FAIL() << "a record that came back with another bank";
    } catch (const BooksError& e) {
        EXPECT_EQ(e.Game(), 2);
        EXPECT_NE(std::string(e.what()).find("bank"), std::string::npos) << e.what();
    }
}

TEST(SimBooks, AWinLeftOnTheMeterAtTheCloseIsAFault) {
    MachineState s = Start();
    SimBooks books;
    books.OpenSession(s);
    Book(s, 200, 300);
    books.AfterGame(s, 200, 300);
    EXPECT_THROW(books.AfterClose(s), BooksError);
}

RunPlan Plan(int64_t games) {
    RunPlan p;
    p.game.seed = 2024;
    p.games = games;
    p.sessionGames = 150;
    p.folder = "sim-books-test";   // in memory, never written
    p.writeAtEnd = false;
    p.checkBooks = true;
    return p;
}

TEST(SimBooksRun, EveryFeatureAndGambleKeepsTheBooksAcrossRestarts) {
    struct Gamble {
        std::optional<int> autoDouble, autoRoulette;
    };
    for (const Gamble g : {Gamble{}, Gamble{4, std::nullopt}, Gamble{std::nullopt, 3}}) {
        RunPlan plan = Plan(1200);
        plan.game.autoDouble = g.autoDouble;
        plan.game.autoRoulette = g.autoRoulette;
        const RunResult run = PlayRun(plan);
        EXPECT_EQ(run.gamesChecked, 1200);
        EXPECT_EQ(run.report.sessions, 8);
        EXPECT_GT(run.report.features, 0);
    }
}

// The seam books the first win of the second session into the credits without the
// lifetime total, the way a slip in the booking would.
TEST(SimBooksRun, ABrokenBookingStopsTheRunAtItsGame) {
    RunPlan plan = Plan(600);
    int64_t played = 0, brokenAt = 0;
    plan.game.afterGameForTesting = [&](MachineState& s, int64_t) {
        ++played;
        if (brokenAt == 0 && played > 150 && s.Win > 0) {
            brokenAt = played;
            s.Credits += s.Win;
            s.Win = 0;
        }
    };
    try {
        PlayRun(plan);
        FAIL() << "the broken booking went unseen";
    } catch (const BooksError& e) {
        EXPECT_GT(brokenAt, 150);
        EXPECT_EQ(e.Game(), brokenAt);
        EXPECT_NE(std::string(e.what()).find("lifetime net + win"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tresmont
