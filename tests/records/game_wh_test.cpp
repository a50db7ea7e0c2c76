/*
 * Tests TGameWH, which keeps the last 2000 payout percentages and feature marks in memory and in a
 * binary file. It also tests the free functions that build the history and roulette charts, the
 * feature rating, the main caption and the statistics texts. The fixture resets the number format
 * settings before each test so that formatted numbers come out alike, and gives each test a
 * temporary folder for the history file. RecordGame puts the newest value at index 1, pushes older
 * ones down and writes the file, skipping games played during features. The tests also cover
 * short, torn and missing files, clearing, and record files held in memory.
 */
#include "records/game_wh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/number_format.h"
#include "platform/record_files.h"
#include "records/atomic_file.h"
#include "tests/support/temp_folder.h"

namespace tresmont {
namespace {

using testing::TempFolder;

class GameWHTest : public ::testing::Test {
protected:
    // Default format settings give the "," thousands separator and "$" amounts that the expected
    // texts use.
    void SetUp() override { SetCurrentFormatSettings(FormatSettings{}); }
    TempFolder temp_;
    MachineState s_;
    std::filesystem::path File() const { return temp_ / "history.txt"; }
};

TEST_F(GameWHTest, TwoThousandAndOneGamesKeepTheLastTwoThousandInAFileOf32000Bytes) {
    // Two thousand flushes to the disk would only measure the disk.
    TGameWH wh(s_, File());
    {
        ScopedNonDurableWrites nonDurable;
        for (int g = 1; g <= 2001; ++g) wh.RecordGame(g);
    }
    // The newest game sits at index 1.
    EXPECT_EQ(wh.PayoutHistory[1], 2001);
    // 2001 games into a list of 2000: index 2000 holds game 2, because game 1 has left.
    EXPECT_EQ(wh.PayoutHistory[2000], 2);   // game 1 has left
    // 32000 is 2 × 2000 × 8, which leaves room for the two lists of 2000 eight-byte doubles read
    // back below.
    EXPECT_EQ(std::filesystem::file_size(File()), 32000u);
    // A new object reads the same lists back.
    TGameWH again(s_, File());
    EXPECT_EQ(again.PayoutHistory, wh.PayoutHistory);
    EXPECT_EQ(again.FeatureMarks, wh.FeatureMarks);
    // The first entry of the file is the newest percentage, little-endian.
    std::ifstream in(File(), std::ios::binary);
    unsigned char b[8];
    in.read(reinterpret_cast<char*>(b), 8);
    double first = 0;
    // The raw bytes are copied into a double, so this comparison holds on a little-endian host.
    std::memcpy(&first, b, 8);
    EXPECT_EQ(first, 2001);
}

TEST_F(GameWHTest, GamesDuringFeaturesAreNotRecordedButTheFeatureStartIsMarked) {
    TGameWH wh(s_, File());
    wh.RecordGame(95);
    // Games played while free games or the diamond feature are active are not recorded.
    s_.FreeGamesActive = true;
    wh.RecordGame(120);
    s_.FreeGamesActive = false;
    s_.DiamondActive = true;
    wh.RecordGame(130);
    s_.DiamondActive = false;
    EXPECT_EQ(wh.PayoutHistory[1], 95);
    // The two feature games left nothing behind them at index 2.
    EXPECT_EQ(wh.PayoutHistory[2], 0);
    // The mark goes to FeatureMarks[1] and pushes the earlier mark down.
    wh.MarkFeature(97.5);
    EXPECT_EQ(wh.FeatureMarks[1], 97.5);
    EXPECT_EQ(wh.FeatureMarks[2], 1.0);      // the recorded game's plain mark
    EXPECT_EQ(wh.PayoutHistory[1], 95);      // the payout list does not move
    const HistoryChartData chart = wh.DrawHistoryChart();
    // The chart always has 2000 points, however few games were recorded.
    ASSERT_EQ(chart.Line.size(), 2000u);
    EXPECT_EQ(chart.Line.back().Y, 95);      // the newest game is drawn last
    EXPECT_EQ(chart.Marks.back().Y, 97.5);
    EXPECT_EQ(chart.Title, "Game Win History Percentage: Last 2000 Spins");
    // The chart also carries fixed roulette titles; only the fourth is checked.
    EXPECT_EQ(chart.RouletteTitles[3], "1st 2nd 3rd 12");
}

TEST_F(GameWHTest, ShortOrMissingFilesAndClearingStartFromTheInitialValues) {
    {
        std::ofstream out(File(), std::ios::binary);
        const double v = 88.5;
        out.write(reinterpret_cast<const char*>(&v), sizeof v);
        out.write("abc", 3);   // a torn second value is not read
    }
    TGameWH wh(s_, File());
    // The first whole double is read; the rest of the payout list is 0.
    EXPECT_EQ(wh.PayoutHistory[1], 88.5);
    EXPECT_EQ(wh.PayoutHistory[2], 0);
    // Feature marks missing from the file start at 1.0.
    EXPECT_EQ(wh.FeatureMarks[1], 1.0);
    // Clearing deletes the file and zeroes the lists in memory.
    wh.ClearHistory();
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(wh.PayoutHistory[1], 0);
    TGameWH none(s_, temp_ / "missing" / "file");
    none.RecordGame(50);   // a folder that is not there: ignored, kept in memory
    EXPECT_EQ(none.PayoutHistory[1], 50);
    // LastWriteOk reports that the write into the missing folder failed.
    EXPECT_FALSE(none.LastWriteOk());
}

// Where the records are held in memory (the simulator, the fuzz targets), "Clear Graph"
// removes the file there: it used to go to the disk and leave the history to come back.
TEST_F(GameWHTest, ClearingRemovesTheFileWhereTheRecordsAre) {
    MemoryRecordFiles memory;
    // While this scope lasts, record file access goes to memory, so the file below never reaches
    // the disk.
    ScopedRecordFiles scope(&memory);
    ASSERT_TRUE(memory.MakeFolders("/memory"));
    const std::filesystem::path file = "/memory/history.txt";
    {
        TGameWH wh(s_, file);
        wh.RecordGame(75);
        ASSERT_TRUE(memory.IsFile(file));
        wh.ClearHistory();
        EXPECT_FALSE(memory.IsFile(file));
    }
    TGameWH again(s_, file);
    // A new object finds no file and starts from zero.
    EXPECT_EQ(again.PayoutHistory[1], 0) << "the cleared history stays cleared";
}

TEST_F(GameWHTest, RouletteChartShowsTheLastPlaysOldestFirst) {
    // Index 0 is unused; index 1 is the newest play.
    std::vector<int32_t> drawn(1001, 0), bet(1001, 0);
    drawn[1] = 17; bet[1] = 17;     // newest: a straight hit
    drawn[2] = 46; bet[2] = 42;     // zero drawn on red
    drawn[3] = 5;  bet[3] = 9;
    // The last 20 plays come out oldest first, so index 19 holds the newest play.
    const RouletteChartData d = TGameWH::DrawRouletteChart(drawn, bet, 20);
    ASSERT_EQ(d.Drawn.size(), 20u);
    EXPECT_EQ(d.Drawn[19], 17);
    EXPECT_EQ(d.Hits[19], 17);
    // Play 2 lands at index 18, where its drawn and bet values both show as 0.
    EXPECT_EQ(d.Drawn[18], 0);
    EXPECT_EQ(d.Bet[18], 0);
    // -50 in Hits means no hit, as for the empty slots.
    EXPECT_EQ(d.Hits[18], -50);
    EXPECT_EQ(d.Bet[17], 9);
    EXPECT_EQ(d.Hits[0], -50);      // an empty slot is no hit
    EXPECT_EQ(d.Title, "Roulette number drawn: last 20 roulette plays");
    // With 20 plays the chart shows value marks; with 100 it does not.
    EXPECT_TRUE(d.ValueMarks);
    EXPECT_FALSE(TGameWH::DrawRouletteChart(drawn, bet, 100).ValueMarks);
}

TEST_F(GameWHTest, FeatureRatingsAndTheWorkedCaptions) {
    struct Band {
        int64_t p;
        const char* rating;
    };
    const Band bands[] = {{0, "Very Low"},   {10, "Very Low"},   {11, "Low"},  {30, "Low"},
                          {31, "Low-Moderate"}, {60, "Moderate"}, {70, "Moderate-High"}, {80, "High"},
                          {90, "High-Very High"}, {100, "Very High-Excellent"}, {140, "Excellent"},
                          {180, "Excellent-Fantastic"}, {290, "Fantastic"}, {291, "Due Immediately"},
                          {20000, "Due Immediately"}, {20001, ""}};
    // Band edges: 10 is still Very Low and 11 is Low; 290 is Fantastic and 291 is Due Immediately
    // up to 20000. Above 20000 the rating is empty.
    for (const Band& b : bands) EXPECT_EQ(FeatureRating(b.p), b.rating) << b.p;

    // 1000 games over 10 features averages 100 games per feature. Ten games since the last feature
    // rates Low, and four hundred since (below) rates Due Immediately.
    s_.GamesPlayed = 1000;
    s_.FeaturesWon = 10;
    s_.LastFeatureGame = 990;
    CaptionSource c{&s_, "Tresmont", false, false, false};
    EXPECT_EQ(MainCaption(c), " ^Tresmont  [v.18.071108] (c) , Feature Probability: Low ]");
    s_.LastFeatureGame = 600;
    EXPECT_NE(MainCaption(c).find(", Feature Probability: Due Immediately ]"), std::string::npos);
    // Stealth replaces the whole caption with a fixed unrelated title.
    c.Stealth = true;
    EXPECT_EQ(MainCaption(c), "Document 1 - Word Processor");
}

TEST_F(GameWHTest, CaptionMarksTheBestWinAndFeatureProgress) {
    s_.BestWin = 5000;
    s_.Win = 5000;   // equal to the best win
    CaptionSource c{&s_, "Tresmont", false, false, false};
    EXPECT_EQ(MainCaption(c), " ^Tresmont  [v.18.071108] (c)    [Current highscore: 5,000 ]");
    s_.Win = 4000;
    // The caption's second character shows state: '^' when the win equals the best win, '*' while
    // the high score item is visible, and otherwise the first letter of the name.
    EXPECT_EQ(MainCaption(c).substr(0, 2), " T");
    c.HighScoreItemVisible = true;
    EXPECT_EQ(MainCaption(c).substr(0, 2), " *");
    c.HighScoreItemVisible = false;
    c.ShowWinsInDollars = true;
    EXPECT_NE(MainCaption(c).find("[Current highscore: $100.00"), std::string::npos);

    s_.GamesPlayed = 100;
    s_.FeaturesWon = 1;
    s_.LastFeatureGame = 90;
    // During free games the caption turns to progress. The amount left to beat is 5000 - 1000 =
    // 4000, and 20% is 1000 / 5000.
    s_.FreeGamesActive = true;
    s_.Win = 1000;
    c.ShowWinsInDollars = false;
    EXPECT_EQ(MainCaption(c), " $    [Current highscore: 5,000, Credits to beat HighScore: 4,000 20% ]");
    c.ShowWinsInDollars = true;
    EXPECT_EQ(MainCaption(c), " $    [Current highscore: $100.00, Dollars to beat HighScore: $80.00 20% ]");
}

TEST_F(GameWHTest, StatisticsWithZeroTotalsKeepTheGroupsThatCannotBeWorkedOut) {
    // The last two values are passed through as the running time and the largest win hint texts.
    StatisticsSource src{&s_, "Tresmont", "Ada", false, 1.5, 3};
    StatisticsTexts t;
    t.HistoricalReturn = "old";
    t.SessionReturn = "old";
    t.Features = "old";
    s_.Bank = 1234567;
    RefreshStatistics(src, t);
    // Groups that would divide by a zero total keep their previous text.
    EXPECT_EQ(t.HistoricalReturn, "old");
    EXPECT_EQ(t.SessionReturn, "old");
    EXPECT_EQ(t.Features, "old");
    EXPECT_EQ(t.BankBalance, "1,234,567");
    EXPECT_EQ(t.RunningTime, "1.500");
    EXPECT_EQ(t.WindowTitle, "Game options and statistics: Tresmont   500096");
    EXPECT_EQ(t.GroupCaption, "Game Statistics: In Credits");
    EXPECT_EQ(t.LargestWinHint, "3");
    EXPECT_EQ(t.PlayerName, "Ada");

    s_.SessionBet = 1000;
    s_.SessionNet = -50;
    s_.LifetimeBet = 4000;
    s_.LifetimeNet = 400;
    s_.GamesPlayed = 250;
    s_.FeaturesWon = 3;
    s_.LastFeatureGame = 200;
    src.ShowWinsInDollars = true;
    RefreshStatistics(src, t);
    // Session return is (1000 - 50) / 1000 = 95.00%; historical return is (4000 + 400) / 4000 =
    // 110.00%.
    EXPECT_EQ(t.SessionReturn, "95.00%");
    EXPECT_EQ(t.HistoricalReturn, "110.00%");
    // 250 games over 3 features averages 83 spins; the last feature was 250 - 200 = 50 games ago.
    EXPECT_EQ(t.Features, "3 (Av. 83 spins)");
    EXPECT_EQ(t.LastFeature, "50");
    // In dollars, credits are divided by 50 here: 1,234,567 shows as $24,691.34, and 5,000 showed
    // as $100.00 above.
    EXPECT_EQ(t.BankBalance, "$24,691.34");
    EXPECT_EQ(t.GroupCaption, "Game Statistics: In Dollars");
}

}  // namespace
}  // namespace tresmont
