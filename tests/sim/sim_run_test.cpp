// Runs of many streams, sessions and machines: reproducible, mergeable, and with their
// records kept in memory exactly as the game writes them to disk.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/record_files.h"
#include "records/file_names.h"
#include "records/store_folder.h"
#include "tools/sim/sim_run.h"

namespace tresmont {
namespace {

namespace fs = std::filesystem;

RunPlan Plan(int64_t games, int streams, int workers) {
    RunPlan p;
    p.game.seed = 99;
    p.games = games;
    p.streams = streams;
    p.workers = workers;
    p.sessionGames = 70;
    p.folder = "sim-run-test";  // in memory, never written
    p.writeAtEnd = false;
    return p;
}

void ExpectSameTotals(const SimReport& a, const SimReport& b) {
    EXPECT_EQ(a.games, b.games);
    EXPECT_EQ(a.bet, b.bet);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.wonLines, b.wonLines);
    EXPECT_EQ(a.wonVuraVevavoz, b.wonVuraVevavoz);
    EXPECT_EQ(a.hits, b.hits);
    EXPECT_EQ(a.features, b.features);
    EXPECT_EQ(a.sessions, b.sessions);
    EXPECT_EQ(a.largestWin, b.largestWin);
    EXPECT_EQ(a.winDistribution, b.winDistribution);
    // Sums of fractions may differ in their last bits with the order of adding.
    EXPECT_NEAR(a.sumX2, b.sumX2, 1e-9 * a.sumX2);
    EXPECT_NEAR(a.RtpCi95(), b.RtpCi95(), 1e-9);
    ASSERT_EQ(a.curve.size(), b.curve.size());
    for (size_t i = 0; i < a.curve.size(); ++i) EXPECT_EQ(a.curve[i].won, b.curve[i].won) << i;
}

TEST(SimRun, TheSameSeedAndStreamsGiveTheSameReportOnAnyNumberOfThreads) {
    const RunResult one = PlayRun(Plan(400, 3, 1));
    const RunResult two = PlayRun(Plan(400, 3, 2));
    ExpectSameTotals(one.report, two.report);
    EXPECT_EQ(one.report.games, 400);
    // 134, 133 and 133 games in sessions of 70: two start-ups each.
    EXPECT_EQ(one.report.sessions, 6);
    EXPECT_NE(PlayRun(Plan(400, 2, 2)).report.won, one.report.won) << "other streams, other games";
}

TEST(SimRun, MergedPartsAddUpToTheWholeRun) {
    const RunResult whole = PlayRun(Plan(300, 4, 2));
    SimReport merged;
    for (int part = 0; part < 2; ++part) {
        RunPlan p = Plan(300, 4, 2);
        p.shardIndex = part;
        p.shardCount = 2;
        const RunResult r = PlayRun(p);
        EXPECT_EQ(r.report.games, 150);
        // Through the JSON the parts travel in.
        std::string why;
        const auto back = SimReport::FromTotalsJson(r.report.TotalsJson(), why);
        ASSERT_TRUE(back) << why;
        merged.Merge(*back);
    }
    ExpectSameTotals(merged, whole.report);
}

TEST(SimReport, ConfidenceIntervalOfAKnownVariance) {
    // Games that return 0 or 2 total bets in turn: mean 1, sample variance n/(n-1).
    SimReport r;
    const int n = 1000;
    for (int g = 0; g < n; ++g) {
        const double won = g % 2 ? 400 : 0;
        r.games += 1;
        r.bet += 200;
        r.won += won;
        r.AddGame(200, won, g % 4 == 1 ? 400 : 0);
    }
    EXPECT_DOUBLE_EQ(r.Rtp(), 1.0);
    EXPECT_NEAR(r.SdPerGame(), std::sqrt(n / (n - 1.0)), 1e-12);
    EXPECT_NEAR(r.RtpCi95(), 1.96 * std::sqrt(1.0 / (n - 1.0)), 1e-12);
    // Without the prizes of every other winning game: 2 a quarter of the time, else 0,
    // a variance of 4 x 0.25 x 0.75.
    EXPECT_NEAR(r.RtpExJackpotCi95(), 1.96 * std::sqrt(0.75 / (n - 1.0)), 1e-12);
    EXPECT_EQ(r.winDistribution[0], 500);
    EXPECT_EQ(r.winDistribution[WinBin(2.0)], 500);
}

TEST(SimReport, WinBinsFollowTheirEdges) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},        {0.04, "(0,1)"},    {1, "[1,2)"},       {4.99, "[2,5)"},        {5, "[5,10)"},
        {19.9, "[10,20)"}, {20, "[20,50)"}, {99, "[50,100)"}, {100, "[100,500)"}, {1e9, "[500,inf)"},
    };
    for (const auto& [x, name] : cases) EXPECT_STREQ(WinBinName(WinBin(x)), name) << x;
}

// The records in memory are the bytes the game writes to disk, and a new session starts
// from them as the program does.
TEST(SimRun, RecordsInMemoryAreTheRecordsOnDiskAndCarryOverSessions) {
    const fs::path disk = fs::temp_directory_path() / ("tresmont-sim-run-" + std::to_string(getpid()));
    fs::remove_all(disk);
    SimOptions o;
    o.seed = 5;
    o.noFeatures = true;
    o.storeFolder = disk / "on-disk";
    {
        Simulator sim(o);
        sim.Play(40);
        sim.Close();
    }
    MemoryRecordFiles memory;
    {
        ScopedRecordFiles scope(&memory);
        o.storeFolder = disk / "in-memory";
        {
            Simulator sim(o);
            sim.Play(40);
            sim.Close();
        }
        EXPECT_FALSE(fs::exists(disk / "in-memory")) << "nothing on disk while the run plays";
        Simulator again(o);
        EXPECT_EQ(again.State().GamesPlayed, 41);
        EXPECT_EQ(again.State().LifetimeBet, 40 * 200);
    }
    ASSERT_TRUE(memory.WriteToDisk());
    auto bytes = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto a = bytes(DataFileName(disk / "on-disk", names::kProfileFile));
    const auto b = bytes(DataFileName(disk / "in-memory", names::kProfileFile));
    EXPECT_EQ(a.size(), 8076u);
    EXPECT_EQ(a, b);
    fs::remove_all(disk);
}

TEST(MemoryRecordFiles, BehaveLikeFoldersAndFiles) {
    MemoryRecordFiles m;
    const uint8_t one[] = {1}, two[] = {2, 2};
    EXPECT_FALSE(m.Write("a/b/x", one, true)) << "no folder yet";
    EXPECT_TRUE(m.MakeFolders("a/b"));
    EXPECT_TRUE(m.IsFolder("a"));
    EXPECT_TRUE(m.Write("a/b/x", one, true));
    EXPECT_FALSE(m.Write("a/b/x", two, false)) << "never replaced when asked not to";
    EXPECT_TRUE(m.Write("a/b/./x", two, true));
    EXPECT_EQ(m.Read("a/b/x", 10)->size(), 2u);
    EXPECT_EQ(m.Read("a/b/x", 1)->size(), 1u);
    EXPECT_TRUE(m.Write("a/y", one, true));
    EXPECT_EQ(*m.FileNames("a"), std::vector<std::string>{"y"});
    EXPECT_FALSE(m.FileNames("a/none"));
    EXPECT_TRUE(m.Remove("a/y"));
    EXPECT_FALSE(m.IsFile("a/y"));
    EXPECT_FALSE(m.Read("a/y", 10));
}

}  // namespace
}  // namespace tresmont
