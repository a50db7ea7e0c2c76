/*
 * Tests the server-side JackpotPool by reading each reply through the game's own ApplyReply, so
 * the reply format the server writes and the parser the game uses are checked against each other.
 * Reports grow the pool, a report that takes a jackpot to its cap wins it, and bad reports are
 * refused with status 400 and leave the pool at its seed amounts.
 */
#include "server/jackpot_pool.h"

#include <gtest/gtest.h>

#include "jackpots/bb_reply.h"

namespace tresmont::rankd {
namespace {

Query Report(std::string bet) { return {{"GRC", "p"}, {"GT", "38"}, {"BET", std::move(bet)}}; }

TEST(JackpotPool, GrowsByTheReportedBetsAndAnswersTheGamesFormat) {
    JackpotPool pool;
    const Reply r = pool.Report(Report("1000"));
    EXPECT_EQ(r.Status, 200);
    BBReplyState state;
    ASSERT_EQ(ApplyReply(r.Body, state), BBReplyKind::Applied);
    EXPECT_EQ(state.MeterTarget, (std::array<double, 4>{110, 1005, 10003, 100002}));
    EXPECT_EQ(state.MeterTarget, pool.Amounts());
    EXPECT_EQ(state.PollInterval, JackpotPool::kPollIntervalMs);
    EXPECT_FALSE(state.WonPending);
}

TEST(JackpotPool, AJackpotAtItsCapIsWonByTheReportThatTookItThere) {
    JackpotPool pool;
    // A bet this large takes jackpot 0 to its cap in one report: the reply announces a win of 500
    // and the pool starts that jackpot again from its seed.
    const Reply r = pool.Report(Report("40000"));
    BBReplyState state;
    ASSERT_EQ(ApplyReply(r.Body, state), BBReplyKind::Applied);
    EXPECT_TRUE(state.WonPending);
    EXPECT_EQ(state.WonJackpot, 0);
    EXPECT_EQ(state.WonAmount, 500);
    EXPECT_EQ(pool.Amounts()[0], JackpotPool::kSeed[0]);
}

TEST(JackpotPool, BadReportsChangeNothing) {
    JackpotPool pool;
    const Query bad[] = {Report(""),      Report("-1"),  Report("abc"), Report("1e300"), Report("5x"),
                         Report("1e13"), {{"GT", "38"}}, {{"GRC", "p"}, {"GT", "12"}, {"BET", "5"}}};
    for (const Query& q : bad) {
        const Reply r = pool.Report(q);
        EXPECT_EQ(r.Status, 400);
        BBReplyState state;
        // The 400 body holds no keyword, so the game's parser applies nothing and the state stays
        // default.
        EXPECT_EQ(ApplyReply(r.Body, state), BBReplyKind::Applied);   // no keyword: the meters stay
        EXPECT_EQ(state, BBReplyState{});
    }
    EXPECT_EQ(pool.Amounts(), JackpotPool::kSeed);
}

}  // namespace
}  // namespace tresmont::rankd
