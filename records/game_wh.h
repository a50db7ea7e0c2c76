#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/machine_state.h"

namespace tresmont {

// The win history chart as the console draws it: the payout line, oldest game first,
// and the feature marks (x is the place in the line, 1 = the oldest of the 2000).
struct HistoryChartData {
    struct Point {
        double X = 0, Y = 0;
    };
    std::vector<Point> Line;
    std::vector<Point> Marks;
    std::string Title;
    std::array<std::string, 4> RouletteTitles;
};

// The roulette number chart: three series over the last N plays, oldest first.
struct RouletteChartData {
    std::vector<double> Drawn, Bet, Hits;
    std::string Title;
    bool ValueMarks = false;
};

// The texts of the console's statistics panel. A group that cannot be worked out (a
// zero total) leaves its texts as they were, so the panel keeps one instance of this.
struct StatisticsTexts {
    std::string RunningTime, WindowTitle, LastFeature, DoubleupsWon, DoubleupsLost, PlayerName, GamesPlayed;
    std::string LargestWin, BankBalance, MachineCredits, SessionSpending, SessionWin, HistoricalWin, AutoplayShutoff;
    std::string GroupCaption, LargestWinHint, HistoricalReturn, SessionReturn, Features;
};

// What the statistics and the caption are worked out from, besides the machine.
struct StatisticsSource {
    const MachineState* State = nullptr;
    std::string GameTitle;
    std::string PlayerName;
    bool ShowWinsInDollars = true;
    double HoursRunning = 0;
    int32_t TokenNumber = 1;
};

struct CaptionSource {
    const MachineState* State = nullptr;
    std::string GameTitle;
    bool ShowWinsInDollars = true;
    bool Stealth = false;
    bool HighScoreItemVisible = false;   // the "H" item: a best win waits to be sent
};

inline constexpr const char* kStealthCaption = "Document 1 - Word Processor";

// (bet + net) / bet x 100; nullopt while nothing was bet.
std::optional<double> PayoutPercentage(double bet, double net);
// The rating of a feature probability (a whole percentage); empty above 20000.
std::string FeatureRating(int64_t p);
// The main window's caption.
std::string MainCaption(const CaptionSource& source);
// Fills the statistics texts; a group that fails keeps its old texts.
void RefreshStatistics(const StatisticsSource& source, StatisticsTexts& texts);

// The running payout percentage of the last 2000 games, with the marks where the scatter
// feature started, kept in a 32000-byte file (both lists, newest first).
class TGameWH {
public:
    static constexpr int kGames = 2000;
    static constexpr size_t kFileSize = 2 * kGames * sizeof(double);

    // Loads the file when it is there (what a short file lacks keeps the initial values).
    TGameWH(const MachineState& state, std::filesystem::path file);

    // Entry 1 is the newest; entry 0 is unused.
    std::array<double, kGames + 1> PayoutHistory{};
    std::array<double, kGames + 1> FeatureMarks{};

    // After every evaluated game outside features and free games.
    void RecordGame(double percentage);
    // When the scatter feature starts.
    void MarkFeature(double percentage);
    // "Clear Graph": the file goes, the lists start again.
    void ClearHistory();
    HistoryChartData DrawHistoryChart() const;
    // `drawn` and `bet`: the long roulette history, slot 1 the newest (index 0 unused).
    static RouletteChartData DrawRouletteChart(std::span<const int32_t> drawn, std::span<const int32_t> bet, int count);

    const std::filesystem::path& File() const { return file_; }
    // Whether the last write put the whole file in place.
    bool LastWriteOk() const { return lastWriteOk_; }

private:
    void SetInitialValues();
    void Load();
    void Write();

    const MachineState& s_;
    std::filesystem::path file_;
    bool lastWriteOk_ = true;
};

}  // namespace tresmont
