/*
 * Holds the arithmetic and the JSON form of SimReport. Two tables of member pointers, kDoubles and
 * kCounts, drive Merge, TotalsJson and FromTotalsJson alike. A total listed there is therefore
 * merged, written and read back by the same name and the same rule. AddGame feeds the per-game
 * return sums, the win histogram and the sampled curve. Ci95 and SdPerGame turn those sums into
 * spreads. Reading JSON is a plain key search over a flat text, and ReportLines is the fixed list
 * of derived values a report carries.
 */
#include "tools/sim/sim_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tresmont {

namespace {

// Every total of SimReport, by its JSON name. A new total is one line here.
struct DoubleTotal {
    const char* name;
    // A pointer to a SimReport member, so one loop can read, add or write every total without
    // naming it.
    double SimReport::*field;
    bool largest;  // merged as the largest value, not the sum
};
struct CountTotal {
    const char* name;
    int64_t SimReport::*field;
    bool largest;
};
// Only largest_win and seconds take the larger of the two values on merge; every other double is
// summed.
const DoubleTotal kDoubles[] = {
    {"bet", &SimReport::bet, false},
    {"won", &SimReport::won, false},
    {"won_lines", &SimReport::wonLines, false},
    {"won_scatters", &SimReport::wonScatters, false},
    {"won_vura_vevavoz", &SimReport::wonVuraVevavoz, false},
    {"won_golden_safes", &SimReport::wonGoldenSafes, false},
    {"won_jackpot_round", &SimReport::wonJackpotRound, false},
    {"jackpot_at_round_start", &SimReport::jackpotAtRoundStart, false},
    {"largest_win", &SimReport::largestWin, true},
    {"seconds", &SimReport::seconds, true},
    {"sum_x", &SimReport::sumX, false},
    {"sum_x2", &SimReport::sumX2, false},
    {"sum_x_ex_jackpot", &SimReport::sumXExJackpot, false},
    {"sum_x2_ex_jackpot", &SimReport::sumX2ExJackpot, false},
    {"gamble_delta", &SimReport::gambleDelta, false},
};
const CountTotal kCounts[] = {
    {"games", &SimReport::games, false},
    {"features", &SimReport::features, false},
    {"jackpot_rounds", &SimReport::jackpotRounds, false},
    {"feature_games", &SimReport::featureGames, false},
    {"hits", &SimReport::hits, false},
    {"triggers", &SimReport::triggers, false},
    {"longest_losing_streak", &SimReport::longestLosingStreak, true},
    {"sessions", &SimReport::sessions, false},
    {"auto_gambles", &SimReport::autoGambles, false},
    {"curve_step", &SimReport::curveStep, true},
};

// WinBin reads only entries 3 to 9 here, since bins 0 and 1 are chosen before its loop and the
// loop starts at bin 2.
constexpr double kBinEdges[kWinBins] = {0, 0, 1, 2, 5, 10, 20, 50, 100, 500};

// Reads the number after "name": in a flat JSON text; the whole text is small.
bool FindNumber(const std::string& json, const std::string& name, double& out) {
    // The key carries both quotes and the colon, so "won" never matches "won_lines" or
    // "curve_won". A space before the colon would not be found. strtod skips spaces after the
    // colon itself.
    const std::string key = "\"" + name + "\":";
    const size_t at = json.find(key);
    if (at == std::string::npos) return false;
    const char* start = json.c_str() + at + key.size();
    char* end = nullptr;
    out = std::strtod(start, &end);
    return end != start;
}

// Reads from the first '[' after the key to the first ']', stopping at the first token that is not
// a number. An empty list gives an empty out and true.
bool FindArray(const std::string& json, const std::string& name, std::vector<double>& out) {
    const std::string key = "\"" + name + "\":";
    const size_t at = json.find(key);
    if (at == std::string::npos) return false;
    size_t i = json.find('[', at + key.size());
    if (i == std::string::npos) return false;
    const size_t close = json.find(']', i);
    if (close == std::string::npos) return false;
    out.clear();
    const char* p = json.c_str() + i + 1;
    const char* stop = json.c_str() + close;
    while (p < stop) {
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p) break;
        out.push_back(v);
        p = end;
        while (p < stop && (*p == ',' || *p == ' ')) ++p;
    }
    return true;
}

// 17 significant digits make the text convert back to exactly the same double, so merged totals
// lose nothing.
std::string Number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

}  // namespace

// Worked example: x = 7 starts at bin 2, moves to 3 since 7 >= 2, then to 4 since 7 >= 5, and
// stops since 7 < 10, giving "[5,10)". Any x of 500 or more ends in bin 9.
int WinBin(double x) {
    if (x <= 0) return 0;
    if (x < 1) return 1;
    int bin = 2;
    while (bin + 1 < kWinBins && x >= kBinEdges[bin + 1]) ++bin;
    return bin;
}

const char* WinBinName(int bin) {
    static const char* const kNames[kWinBins] = {"0",       "(0,1)",    "[1,2)",     "[2,5)",      "[5,10)",
                                                 "[10,20)", "[20,50)", "[50,100)", "[100,500)", "[500,inf)"};
    // Out-of-range bins get an empty name rather than an index error.
    return bin >= 0 && bin < kWinBins ? kNames[bin] : "";
}

// Worked example: n = 4, sum = 4, sumSquares = 8 gives mean 1 and variance (8 - 4) / 3 = 1.333.
// sqrt(1.333 / 4) is 0.577, times 1.96 gives 1.13. The variance is clamped at 0 because rounding
// can make it slightly negative.
double Ci95(double n, double sum, double sumSquares) {
    if (n < 2) return 0;
    const double mean = sum / n;
    const double var = std::max(0.0, (sumSquares - n * mean * mean) / (n - 1));
    return 1.96 * std::sqrt(var / n);
}

// The same sample variance as Ci95, but the spread of a single game rather than of the mean.
double SimReport::SdPerGame() const {
    const double n = static_cast<double>(games);
    if (n < 2) return 0;
    const double mean = sumX / n;
    return std::sqrt(std::max(0.0, (sumX2 - n * mean * mean) / (n - 1)));
}

double SimReport::RtpCi95() const { return Ci95(static_cast<double>(games), sumX, sumX2); }
double SimReport::RtpExJackpotCi95() const {
    return Ci95(static_cast<double>(games), sumXExJackpot, sumX2ExJackpot);
}

// It does not change games, bet or won. A curve point records whatever those hold when this is
// called. A zero bet counts as x = 0, in bin 0.
void SimReport::AddGame(double gameBet, double gameWon, double jackpotPrizes) {
    const double x = gameBet > 0 ? gameWon / gameBet : 0;
    const double xEx = gameBet > 0 ? (gameWon - jackpotPrizes) / gameBet : 0;
    sumX += x;
    sumX2 += x * x;
    sumXExJackpot += xEx;
    sumX2ExJackpot += xEx * xEx;
    ++winDistribution[static_cast<size_t>(WinBin(x))];
    // Samples whenever games is a multiple of curveStep, games == 0 included. With a step of 500,
    // points fall at 0, 500, 1000 and so on.
    if (curveStep > 0 && games % curveStep == 0)
        curve.push_back({static_cast<double>(games), bet, won, sumX, sumX2});
}

void SimReport::Merge(const SimReport& o) {
    // Must be decided before the loops below add o's games into this one.
    const bool fresh = games == 0 && curve.empty();
    for (const DoubleTotal& t : kDoubles)
        this->*t.field = t.largest ? std::max(this->*t.field, o.*t.field) : this->*t.field + o.*t.field;
    for (const CountTotal& t : kCounts)
        this->*t.field = t.largest ? std::max(this->*t.field, o.*t.field) : this->*t.field + o.*t.field;
    for (int b = 0; b < kWinBins; ++b) winDistribution[b] += o.winDistribution[b];
    // Streams of one run share a step; the merged curve is as long as the shortest.
    if (fresh) {
        curve = o.curve;
    } else {
        // Worked example: curves of 201 and 200 points merge into 200. curveStep itself is merged
        // as the larger value.
        const size_t n = std::min(curve.size(), o.curve.size());
        curve.resize(n);
        for (size_t i = 0; i < n; ++i) {
            curve[i].games += o.curve[i].games;
            curve[i].bet += o.curve[i].bet;
            curve[i].won += o.curve[i].won;
            curve[i].sumX += o.curve[i].sumX;
            curve[i].sumX2 += o.curve[i].sumX2;
        }
    }
}

// Writes counts first (exact integers), then doubles, then win_counts, then five curve columns of
// equal length. That is the set FromTotalsJson expects.
std::string SimReport::TotalsJson() const {
    std::string out;
    auto add = [&out](const std::string& member) {
        if (!out.empty()) out += ", ";
        out += member;
    };
    for (const CountTotal& t : kCounts) add("\"" + std::string(t.name) + "\": " + std::to_string(this->*t.field));
    for (const DoubleTotal& t : kDoubles) add("\"" + std::string(t.name) + "\": " + Number(this->*t.field));
    std::string bins;
    for (int b = 0; b < kWinBins; ++b) bins += (b ? ", " : "") + std::to_string(winDistribution[b]);
    add("\"win_counts\": [" + bins + "]");
    const char* names[] = {"curve_games", "curve_bet", "curve_won", "curve_sum_x", "curve_sum_x2"};
    double CurvePoint::*fields[] = {&CurvePoint::games, &CurvePoint::bet, &CurvePoint::won, &CurvePoint::sumX,
                                    &CurvePoint::sumX2};
    for (int k = 0; k < 5; ++k) {
        std::string list;
        for (size_t i = 0; i < curve.size(); ++i) list += (i ? ", " : "") + Number(curve[i].*fields[k]);
        add("\"" + std::string(names[k]) + "\": [" + list + "]");
    }
    return out;
}

// Every table total must be present, or the first missing name is reported. Counts pass through a
// double and are rounded back.
std::optional<SimReport> SimReport::FromTotalsJson(const std::string& json, std::string& why) {
    SimReport r;
    for (const CountTotal& t : kCounts) {
        double v = 0;
        if (!FindNumber(json, t.name, v)) {
            why = std::string("no \"") + t.name + "\" total (a report of tresmont-sim --json?)";
            return std::nullopt;
        }
        r.*t.field = static_cast<int64_t>(std::llround(v));
    }
    for (const DoubleTotal& t : kDoubles) {
        double v = 0;
        if (!FindNumber(json, t.name, v)) {
            why = std::string("no \"") + t.name + "\" total";
            return std::nullopt;
        }
        r.*t.field = v;
    }
    std::vector<double> bins;
    // The list must hold exactly kWinBins values.
    if (!FindArray(json, "win_counts", bins) || bins.size() != kWinBins) {
        why = "no \"win_counts\" list of 10 counts";
        return std::nullopt;
    }
    for (int b = 0; b < kWinBins; ++b) r.winDistribution[b] = static_cast<int64_t>(std::llround(bins[b]));
    const char* names[] = {"curve_games", "curve_bet", "curve_won", "curve_sum_x", "curve_sum_x2"};
    double CurvePoint::*fields[] = {&CurvePoint::games, &CurvePoint::bet, &CurvePoint::won, &CurvePoint::sumX,
                                    &CurvePoint::sumX2};
    std::vector<double> column;
    for (int k = 0; k < 5; ++k) {
        if (!FindArray(json, names[k], column)) {
            why = std::string("no \"") + names[k] + "\" list";
            return std::nullopt;
        }
        // The first column fixes the curve's length, and each later column must match it.
        if (k == 0) r.curve.resize(column.size());
        if (column.size() != r.curve.size()) {
            why = "curve lists of different lengths";
            return std::nullopt;
        }
        for (size_t i = 0; i < column.size(); ++i) r.curve[i].*fields[k] = column[i];
    }
    return r;
}

const std::vector<ReportLine>& ReportLines() {
    using K = ReportLine::Kind;
    // Built once on the first call and returned by reference from then on. Every line here has an
    // empty label and no shown test.
    static const std::vector<ReportLine> lines = {
        {"games", "", K::Count, [](const SimReport& r) { return static_cast<double>(r.games); }},
        {"bet", "", K::Credits, [](const SimReport& r) { return r.bet; }},
        {"won", "", K::Credits, [](const SimReport& r) { return r.won; }},
        {"rtp", "", K::Ratio, [](const SimReport& r) { return r.Rtp(); }},
        {"rtp_ci95", "", K::Ratio, [](const SimReport& r) { return r.RtpCi95(); }},
        {"rtp_ex_jackpot", "", K::Ratio, [](const SimReport& r) { return r.RtpExJackpot(); }},
        {"rtp_ex_jackpot_ci95", "", K::Ratio, [](const SimReport& r) { return r.RtpExJackpotCi95(); }},
        {"sd_per_game", "", K::Average, [](const SimReport& r) { return r.SdPerGame(); }},
        {"hit_rate", "", K::Ratio, [](const SimReport& r) { return r.games ? double(r.hits) / r.games : 0; }},
        {"trigger_rate", "", K::Ratio, [](const SimReport& r) { return r.games ? double(r.triggers) / r.games : 0; }},
        {"largest_win", "", K::Credits, [](const SimReport& r) { return r.largestWin; }},
        {"longest_losing_streak", "", K::Count, [](const SimReport& r) { return double(r.longestLosingStreak); }},
        {"rtp_lines", "", K::Ratio, [](const SimReport& r) { return r.Share(r.wonLines); }},
        {"rtp_scatters", "", K::Ratio, [](const SimReport& r) { return r.Share(r.wonScatters); }},
        {"rtp_base", "", K::Ratio, [](const SimReport& r) { return r.RtpBase(); }},
        {"rtp_vura_vevavoz", "", K::Ratio, [](const SimReport& r) { return r.Share(r.wonVuraVevavoz); }},
        {"rtp_golden_safes", "", K::Ratio, [](const SimReport& r) { return r.Share(r.wonGoldenSafes); }},
        {"rtp_jackpot_round", "", K::Ratio, [](const SimReport& r) { return r.Share(r.wonJackpotRound); }},
        {"jackpot_round_rate", "", K::SmallRatio,
         [](const SimReport& r) { return r.games ? double(r.jackpotRounds) / r.games : 0; }},
        {"avg_jackpot_at_round", "", K::Credits, [](const SimReport& r) { return r.AvgJackpotAtRoundStart(); }},
        {"vv_rate", "", K::Ratio, [](const SimReport& r) { return r.games ? double(r.features) / r.games : 0; }},
        {"avg_vv_games", "", K::Average,
         [](const SimReport& r) { return r.features ? double(r.featureGames) / r.features : 0; }},
        {"sessions", "", K::Count, [](const SimReport& r) { return double(r.sessions); }},
        {"games_per_second", "", K::Credits, [](const SimReport& r) { return r.seconds > 0 ? r.games / r.seconds : 0; }},
    };
    return lines;
}

}  // namespace tresmont
