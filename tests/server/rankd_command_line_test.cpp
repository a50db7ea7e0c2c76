// The server's command line, run as a newcomer would.
#include <gtest/gtest.h>

#include "server/ranking_store.h"
#include "tests/support/temp_folder.h"
#include "tests/support/run_program.h"

namespace tresmont {
namespace {

using test::RunProgram;

// One usage-error case: the expected exit code and a piece of text that must appear in standard
// error.
struct ArgsCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* says;   // part of standard error
};

// Usage errors exit with code 2 and name the problem; a period name may hold 1 to 45 characters,
// so 46 is refused.
TEST(RankdCommandLine, WrongArgumentsAreNamed) {
    const std::vector<ArgsCase> cases = {
        {"nothing", {}, 2, "give the database with --db FILE"},
        {"an unknown option", {"--port", "1"}, 2, "unknown argument '--port'"},
        {"no listen address", {"--db", "x.db"}, 2, "give --listen HOST:PORT or --new-period NAME"},
        {"a bad port", {"--db", "x.db", "--listen", "127.0.0.1:http"}, 2, "'http' is not a port number"},
        {"a period name too long", {"--db", "x.db", "--new-period", std::string(46, 'p')}, 2, "1 to 45 characters"},
    };
    testing::TempFolder dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The program runs in the temporary folder, so a relative database name such as x.db would
        // land there.
        const auto r = RunProgram(TRESMONT_RANKD_PROGRAM, c.args, dir.Path());
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// On a database the program creates for this call, the new period gets number 2, so a fresh
// database already holds period 1.
TEST(RankdCommandLine, ANewPeriodIsNumberedAfterTheLast) {
    testing::TempFolder dir;
    const std::string db = (dir / "ranking.db").string();
    auto r = RunProgram(TRESMONT_RANKD_PROGRAM, {"--db", db, "--new-period", "Spring 2027"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "period 2 \"Spring 2027\" started\n");
    // Opening the store afterwards shows that the period was written, not just announced.
    rankd::RankingStore store(db);
    EXPECT_EQ(store.Current().Number, 2);
    EXPECT_EQ(store.Current().Name, "Spring 2027");
}

}  // namespace
}  // namespace tresmont
