/*
 * Starts the real ranking server on a loopback port through ServerRig and sends it requests with
 * HttpGet. The tests cover refused submissions, a first accepted score, the escaped ranking page
 * and the query parser. Submission builds a request the server accepts, each refusal case alters
 * one part of it, and the rig's store is read directly to show whether anything was recorded.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/http_client.h"
#include "records/ranking_protocol.h"
#include "tests/server/ranking_rig.h"

namespace tresmont {
namespace {

using testing::ServerRig;

// SC and C5 are computed from this player and score, so every checked field agrees. A case that
// alters one field leaves the rest valid, and the refusal comes from that field alone. The period
// defaults to 1, the one the tests read back with Players(1) and Ranking(1, 10).
HttpRequest Submission(const std::string& url, const std::string& player, const std::string& score, int period = 1) {
    HttpRequest r;
    r.baseUrl = url;
    r.path = std::string(ranking::kSubmitPath);
    r.joiner = "&&";
    r.user = std::string(ranking::kUserId);
    r.password = std::string(ranking::kPassword);
    r.query = {{"GRC", player},
               {"S", score},
               {"SC", ranking::SubmissionCheck(player, score)},
               {"TV", std::to_string(period)},
               {"N", "vaultbox"},
               {"C5", "OK" + ranking::BestWinCheck(score)}};
    return r;
}

// Rewrites every entry with the key and adds none, so it only works on fields Submission already
// put in the query.
void SetField(HttpRequest& r, const std::string& key, const std::string& value) {
    for (auto& [k, v] : r.query)
        if (k == key) v = value;
}

struct RefusalCase {
    const char* name;
    std::function<void(HttpRequest&)> change;
    long status;
};

// All cases share one server and store, so Players(1) staying 0 after each case also shows that no
// earlier case recorded anything. Erasing the first query entry removes GRC, the first field
// Submission adds.
TEST(RankingServer, BadRequestsAreRefusedAndChangeNothing) {
    const std::vector<RefusalCase> cases = {
        {"wrong password", [](HttpRequest& r) { r.password = "guess"; }, 401},
        {"no authentication", [](HttpRequest& r) { r.user.clear(); }, 401},
        {"wrong check", [](HttpRequest& r) { SetField(r, "SC", ranking::SubmissionCheck("someone", "5000")); }, 403},
        {"a score that is not a number", [](HttpRequest& r) { SetField(r, "S", "5e3"); }, 400},
        {"a score of zero", [](HttpRequest& r) { SetField(r, "S", "0"); }, 400},
        {"no player", [](HttpRequest& r) { r.query.erase(r.query.begin()); }, 400},
        {"a player code past 50 characters", [](HttpRequest& r) { SetField(r, "GRC", std::string(51, 'x')); }, 400},
        {"a period from the future", [](HttpRequest& r) { SetField(r, "TV", "9"); }, 400},
        {"a query past its limit", [](HttpRequest& r) { r.query.push_back({"PAD", std::string(3000, 'p')}); }, 414},
        {"a request line past the server's limit", [](HttpRequest& r) { r.query.push_back({"PAD", std::string(9000, 'p')}); },
         414},
        {"a field given twice", [](HttpRequest& r) { r.query.push_back({"S", "9000"}); }, 400},
        {"a part without a value", [](HttpRequest& r) { r.path += "?junk"; r.query.clear(); }, 400},
    };
    ServerRig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh valid request, so changes never pile up.
        HttpRequest r = Submission(rig.Url(), "TRPLAYER", "5000");
        c.change(r);
        const HttpReply reply = HttpGet(r);
        EXPECT_TRUE(reply.transported) << reply.error;
        EXPECT_EQ(reply.status, c.status) << reply.body;
        EXPECT_FALSE(reply.body.empty());
        EXPECT_EQ(rig.store.Players(1), 0);
    }
    // A malformed escape, written by hand since the client never makes one.
    HttpRequest raw = Submission(rig.Url(), "TRPLAYER", "5000");
    // The query goes straight into the path and the query list is emptied, so the client sends %zz
    // as written; z is not a hex digit.
    raw.path += "?GRC=%zz&&S=5000";
    raw.query.clear();
    EXPECT_EQ(HttpGet(raw).status, 400);
    EXPECT_EQ(rig.store.Players(1), 0);
}

TEST(RankingServer, AcceptsOnceAndMarksATopPlace) {
    ServerRig rig;
    const HttpReply first = HttpGet(Submission(rig.Url(), "TRPLAYER", "5000"));
    ASSERT_TRUE(first.Ok()) << first.error << first.body;
    // rfind at position 0 can only match at the start, so this checks that the body begins with
    // the marker.
    EXPECT_EQ(first.body.rfind("-*<html>", 0), 0u);
    const HttpReply again = HttpGet(Submission(rig.Url(), "TRPLAYER", "5000"));
    EXPECT_NE(again.body.find("already been"), std::string::npos);
    // A repeat and a lower score get the same answer, and the store keeps a single row with the
    // first score.
    const HttpReply smaller = HttpGet(Submission(rig.Url(), "TRPLAYER", "4000"));
    EXPECT_NE(smaller.body.find("already been"), std::string::npos);
    const auto rows = rig.store.Ranking(1, 10);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Score, 5000);
    EXPECT_TRUE(rows[0].Verified);
}

TEST(RankingServer, TheRankingPageEscapesEveryValue) {
    ServerRig rig;
    const std::string player = "<script>alert('x')</script>";
    ASSERT_TRUE(HttpGet(Submission(rig.Url(), player, "7000")).Ok());
    HttpRequest view;
    view.baseUrl = rig.Url();
    view.path = std::string(ranking::kRankingPath);
    view.query = {{"GRCIN", player}, {"RCLIENT", "1"}, {"SC", ranking::ViewCheck(player)}};
    const HttpReply page = HttpGet(view);
    ASSERT_TRUE(page.Ok()) << page.status << page.body;
    EXPECT_EQ(page.body.find("<script>"), std::string::npos);
    EXPECT_NE(page.body.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos);
    // The stored 7000 appears with a thousands separator.
    EXPECT_NE(page.body.find("7,000"), std::string::npos);

    // Entry 2 is SC; a check computed for another player must be refused.
    view.query[2].second = ranking::ViewCheck("someone else");
    EXPECT_EQ(HttpGet(view).status, 403);
}

TEST(RankingServer, QueriesSplitOnAmpersandsAndDecode) {
    // A run of three ampersands splits like two, %XX decodes (%26 to &, %3D to =, %20 to space)
    // and + becomes a space. A repeated key, a cut-off escape or a part with no '=' gives an empty
    // result.
    const auto q = rankd::ParseQuery("GRC=Ann%20%26%20Bob%20%3D1&&S=250&&&N=a+b");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->at("GRC"), "Ann & Bob =1");
    EXPECT_EQ(q->at("S"), "250");
    EXPECT_EQ(q->at("N"), "a b");
    EXPECT_FALSE(rankd::ParseQuery("S=1&&S=2"));
    EXPECT_FALSE(rankd::ParseQuery("S=%4"));
    EXPECT_FALSE(rankd::ParseQuery("novalue"));
}

}  // namespace
}  // namespace tresmont
