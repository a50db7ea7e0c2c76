#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tresmont {

// Paid games by their return in total bets: 0, (0,1), [1,2), [2,5), [5,10), [10,20),
// [20,50), [50,100), [100,500), [500,inf).
constexpr int kWinBins = 10;
int WinBin(double returnInBets);
const char* WinBinName(int bin);

// The running totals of a run at one point: enough for the return and its band there.
struct CurvePoint {
    double games = 0, bet = 0, won = 0, sumX = 0, sumX2 = 0;
};

// Totals of a simulated run. Every field is a plain total (a sum, or a largest value)
// so that reports of streams, threads and machines merge by adding them up: the table
// in sim_report.cpp lists them all, for merging and for the JSON that carries them.
struct SimReport {
    int64_t games = 0;
    double bet = 0;
    double won = 0;
    double wonLines = 0;       // lines and scatters of paid games
    double wonScatters = 0;
    double wonVuraVevavoz = 0; // everything won in the scatter feature's free games
    double wonGoldenSafes = 0; // the doubled wins of the golden safes
    double wonJackpotRound = 0; // prizes of the jackpot round
    int64_t jackpotRounds = 0;
    double jackpotAtRoundStart = 0; // summed over the rounds
    double AvgJackpotAtRoundStart() const { return jackpotRounds ? jackpotAtRoundStart / jackpotRounds : 0; }
    int64_t features = 0;      // scatter features played
    int64_t featureGames = 0;  // their free games, retriggers and extra games included
    int64_t hits = 0;          // games with a win
    int64_t triggers = 0;      // games with three or more scatters
    double largestWin = 0;
    int64_t longestLosingStreak = 0;
    double seconds = 0;
    int64_t sessions = 0;      // start-ups of the game

    // One paid game's return in total bets (x), everything it triggered included: the
    // sums give the mean, the spread and the confidence intervals.
    double sumX = 0, sumX2 = 0;
    double sumXExJackpot = 0, sumX2ExJackpot = 0;
    std::array<int64_t, kWinBins> winDistribution{};

    // --- the automatic gamble ---
    double gambleDelta = 0;    // credits the automatic gambles added (or removed, < 0)
    int64_t autoGambles = 0;
    double RtpGamble() const { return bet > 0 ? gambleDelta / bet : 0; }

    // The running return, a point every `curveStep` paid games of the stream.
    int64_t curveStep = 0;
    std::vector<CurvePoint> curve;

    double Rtp() const { return bet > 0 ? won / bet : 0; }
    double Share(double part) const { return bet > 0 ? part / bet : 0; }
    double RtpBase() const { return Share(wonLines + wonScatters); }
    double RtpExJackpot() const { return Share(won - wonJackpotRound); }
    // Standard deviation of one paid game's return, in total bets.
    double SdPerGame() const;
    // Half-widths of the 95% confidence intervals of the return, with and without the
    // jackpot round's prizes.
    double RtpCi95() const;
    double RtpExJackpotCi95() const;

    // Adds one paid game: its bet, its whole win and the jackpot prizes in it.
    void AddGame(double gameBet, double gameWon, double jackpotPrizes);
    // Adds another report's totals (another stream, thread or machine). Curves add up
    // point by point where both have them.
    void Merge(const SimReport& other);

    // The totals as JSON members, exact enough to merge ("name": value, ...), and back.
    std::string TotalsJson() const;
    static std::optional<SimReport> FromTotalsJson(const std::string& json, std::string& why);
};

// Half-width of a 95% confidence interval of a mean, from the sums of n values.
double Ci95(double n, double sum, double sumSquares);

// One line of the report: its JSON name, its label in the text report and how its value
// is worked out and written. The report is this list; a feature adds its lines here.
struct ReportLine {
    const char* json;
    const char* label;   // empty: JSON only
    // Count and Credits are whole numbers; Ratio is in total bets (a percentage in the
    // text); SmallRatio the same with eight decimals; Average a plain number.
    enum class Kind { Count, Credits, Ratio, SmallRatio, Average } kind;
    std::function<double(const SimReport&)> value;
    // Shown only when this holds (always when empty).
    std::function<bool(const SimReport&)> shown = {};
};
const std::vector<ReportLine>& ReportLines();

}  // namespace tresmont
