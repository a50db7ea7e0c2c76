/*
 * Works out the statistics panel texts and the main caption from the machine state, and keeps a
 * 2000-game payout history with feature marks. The history is loaded from its file at construction
 * and rewritten after every recorded game or feature mark. ClearHistory deletes the file and
 * resets the lists in memory. The chart builders turn the lists, or the caller's roulette arrays,
 * into oldest-first series.
 */
#include "records/game_wh.h"

#include <cmath>
#include <cstring>

#include "engine/number_format.h"
#include "records/atomic_file.h"
#include "records/record_codec.h"
#include "records/teledyne.h"

namespace tresmont {

namespace {

// The file: the payout percentages, then the feature marks, newest first (entry 1).
template <class Io, class W>
void HistoryFields(Io& io, W& wh) {
    // Payout entry i+1 sits at byte i*8. Mark entry i+1 sits at byte (2000+i)*8, so the two blocks
    // fill the 32000 bytes.
    for (size_t i = 0; i < TGameWH::kGames; ++i) io.Double(i * sizeof(double), wh.PayoutHistory[i + 1]);
    for (size_t i = 0; i < TGameWH::kGames; ++i)
        io.Double((TGameWH::kGames + i) * sizeof(double), wh.FeatureMarks[i + 1]);
}

// An amount in credits, or in dollars at the credit value.
std::string Amount(double credits, const StatisticsSource& src) {
    // Credits are shown without decimals. Dollars are converted at the machine's credit value.
    if (!src.ShowWinsInDollars) return FormatNumber("%-.0n", credits);
    return FormatNumber("%2m", CreditsToMoney(credits, src.State->CreditValue));
}

}  // namespace

std::optional<double> PayoutPercentage(double bet, double net) {
    // Returns nothing when there is nothing to divide by or the totals are not finite. For
    // example, bet 100 and net -20 give (100-20)/100*100 = 80.
    if (bet == 0 || !std::isfinite(bet) || !std::isfinite(net)) return std::nullopt;
    return (bet + net) / bet * 100.0;
}

std::string FeatureRating(int64_t p) {
    struct Band {
        int64_t upTo;
        const char* rating;
    };
    static constexpr Band kBands[] = {
        {10, "Very Low"},     {30, "Low"},          {50, "Low-Moderate"},        {60, "Moderate"},
        {70, "Moderate-High"}, {80, "High"},        {90, "High-Very High"},      {100, "Very High-Excellent"},
        {140, "Excellent"},   {180, "Excellent-Fantastic"}, {290, "Fantastic"}, {20000, "Due Immediately"},
    };
    // Returns the first band whose limit reaches p. For example, 65 gives "Moderate-High". Any p
    // of 10 or below, including negatives, gives "Very Low".
    for (const Band& b : kBands)
        if (p <= b.upTo) return b.rating;
    return {};
}

std::string MainCaption(const CaptionSource& src) {
    // In stealth mode the decoy caption replaces everything else.
    if (src.Stealth) return kStealthCaption;
    const MachineState& s = *src.State;
    const bool inFeature = s.FreeGamesActive || s.DiamondActive || s.VaultFeatureRunning;
    std::string cap = " ";
    if (src.HighScoreItemVisible) cap += "*";
    else if (!(s.BestWin * 0.9 > s.Win)) cap += "^";
    if (inFeature) cap += "$ ";
    else cap += src.GameTitle + "  [v." + std::string(kProgramVersionText) + "] (c) ";
    if (s.BestWin > 0) {
        cap += "   [Current highscore: ";
        cap += src.ShowWinsInDollars ? FormatNumber("%-.2m", CreditsToMoney(s.BestWin, s.CreditValue))
                                     : FormatNumber("%-.0n", s.BestWin);
    }
    // Requiring GamesPlayed > 0 keeps the probability division below defined.
    if (s.LastFeatureGame > 0 && s.GamesPlayed > 0 && s.FeaturesWon > 0) {
        if (inFeature) {
            const std::string pct = s.BestWin > 0 ? FormatNumber("%-.0n", s.Win / s.BestWin * 100.0) : "0";
            if (src.ShowWinsInDollars)
                cap += ", Dollars to beat HighScore: " +
                       FormatNumber("%-.2m", CreditsToMoney(s.BestWin - s.Win, s.CreditValue)) + " " + pct + "%";
            else
                cap += ", Credits to beat HighScore: " + FormatNumber("%-.0n", s.BestWin - s.Win) + " " + pct + "%";
        } else {
            // For example, 4 features, 1000 games and the last feature at game 900 give
            // 4*105/1000*100 = 42, which rates "Low-Moderate".
            const double p = static_cast<double>(s.FeaturesWon) *
                             (static_cast<double>(s.GamesPlayed) - s.LastFeatureGame + 5) / s.GamesPlayed * 100.0;
            cap += ", Feature Probability: " + FeatureRating(static_cast<int64_t>(std::trunc(p)));
        }
    }
    cap += " ]";
    return cap;
}

void RefreshStatistics(const StatisticsSource& src, StatisticsTexts& t) {
    const MachineState& s = *src.State;
    t.RunningTime = FormatNumber("%-.3f", src.HoursRunning);
    t.WindowTitle = "Game options and statistics: " + src.GameTitle + "   " + std::to_string(kProfileVersion);
    // Games played since the last feature.
    t.LastFeature = std::to_string(s.GamesPlayed - s.LastFeatureGame);
    t.DoubleupsWon = FormatNumber("%-.0n", s.DoubleUpsWon);
    t.DoubleupsLost = FormatNumber("%-.0n", s.DoubleUpsLost);
    t.PlayerName = src.PlayerName;
    t.GamesPlayed = FormatNumber("%-.0n", s.GamesPlayed);
    t.LargestWin = Amount(s.BestWin, src);
    t.BankBalance = Amount(s.Bank, src);
    t.MachineCredits = Amount(s.Credits, src);
    t.SessionSpending = Amount(s.SessionBet, src);
    t.SessionWin = Amount(s.SessionNet, src);
    t.HistoricalWin = Amount(s.LifetimeNet, src);
    t.AutoplayShutoff = Amount(s.AutoplayCutoff, src);
    t.GroupCaption = src.ShowWinsInDollars ? "Game Statistics: In Dollars" : "Game Statistics: In Credits";
    t.LargestWinHint = std::to_string(src.TokenNumber);
    // The returns and the feature average divide by totals that start at zero; each
    // keeps its last texts until there is something to divide by.
    if (const auto p = PayoutPercentage(s.LifetimeBet, s.LifetimeNet)) t.HistoricalReturn = FormatNumber("%4f", *p) + "%";
    if (const auto p = PayoutPercentage(s.SessionBet, s.SessionNet)) t.SessionReturn = FormatNumber("%4f", *p) + "%";
    // Skipped before the first feature, so the average never divides by zero.
    if (s.FeaturesWon > 0)
        t.Features = FormatNumber("%-.0n", s.FeaturesWon) + " (Av. " +
                     FormatNumber("%-.0n", static_cast<double>(s.GamesPlayed / s.FeaturesWon)) + " spins)";
}

TGameWH::TGameWH(const MachineState& state, std::filesystem::path file) : s_(state), file_(std::move(file)) {
    // Initial values come first, so a missing or short file leaves zero payouts and marks of 1.0
    // where it has no data.
    SetInitialValues();
    Load();
}

void TGameWH::SetInitialValues() {
    PayoutHistory.fill(0.0);
    FeatureMarks.fill(1.0);
}

void TGameWH::Load() {
    if (file_.empty()) return;
    const auto bytes = ReadFilePrefix(file_, kFileSize);
    if (!bytes) return;
    FieldLoader loader(*bytes);
    HistoryFields(loader, *this);
}

void TGameWH::Write() {
    if (file_.empty()) return;
    std::vector<uint8_t> out(kFileSize);
    FieldSaver saver(out);
    HistoryFields(saver, *this);
    // Records whether the whole file was written.
    lastWriteOk_ = WriteFileAtomic(file_, out);
}

void TGameWH::RecordGame(double percentage) {
    // Games inside free games, the diamond feature or the vault feature are not recorded.
    if (s_.FreeGamesActive || s_.DiamondActive || s_.VaultFeatureRunning) return;
    // Moves entries 1..1999 to 2..2000. The oldest entry drops off and entry 1 is freed for the
    // new game.
    std::memmove(&PayoutHistory[2], &PayoutHistory[1], (kGames - 1) * sizeof(double));
    std::memmove(&FeatureMarks[2], &FeatureMarks[1], (kGames - 1) * sizeof(double));
    PayoutHistory[1] = percentage;
    FeatureMarks[1] = 1.0;
    Write();
}

// Shifts only the marks list and puts the percentage at entry 1; the payout list is not moved.
void TGameWH::MarkFeature(double percentage) {
    std::memmove(&FeatureMarks[2], &FeatureMarks[1], (kGames - 1) * sizeof(double));
    FeatureMarks[1] = percentage;
    Write();
}

void TGameWH::ClearHistory() {
    // Nothing is written until the next recorded game, so the file stays absent until then.
    if (!file_.empty()) RemoveRecordFile(file_);
    SetInitialValues();
}

HistoryChartData TGameWH::DrawHistoryChart() const {
    HistoryChartData d;
    d.Line.reserve(kGames);
    for (int i = kGames; i >= 1; --i) {
        // Entry 2000, the oldest, lands at x = 1, and entry 1 lands at x = 2000.
        const double x = kGames - i + 1;
        d.Line.push_back({x, PayoutHistory[i]});
        // A mark is plotted for each entry above zero, and initial entries of 1.0 count.
        if (FeatureMarks[i] > 0) d.Marks.push_back({x, FeatureMarks[i]});
    }
    d.Title = "Game Win History Percentage: Last 2000 Spins";
    d.RouletteTitles = {"NUMBER SELECTION", "RED/BLACK SELECTION", "EVEN/ODD SELECTION", "1st 2nd 3rd 12"};
    return d;
}

RouletteChartData TGameWH::DrawRouletteChart(std::span<const int32_t> drawn, std::span<const int32_t> bet, int count) {
    RouletteChartData d;
    // Index 0 is unused, so arrays of 101 give 100 slots. A count of 200 is then cut to 100, and a
    // negative count becomes 0.
    const int slots = static_cast<int>(std::min(drawn.size(), bet.size())) - 1;
    count = std::max(0, std::min(count, slots));
    for (int slot = count; slot >= 1; --slot) {
        const int32_t dr = drawn[static_cast<size_t>(slot)];
        const int32_t b = bet[static_cast<size_t>(slot)];
        // Numbers outside 0..36 are plotted as 0.
        d.Drawn.push_back(dr >= 0 && dr <= 36 ? dr : 0);
        d.Bet.push_back(b >= 0 && b <= 36 ? b : 0);
        // A hit needs a bet of 1..36 that equals the drawn number. Every other slot gets -50.
        d.Hits.push_back(b >= 1 && b <= 36 && b == dr ? b : -50);
    }
    d.Title = "Roulette number drawn: last " + std::to_string(count) + " roulette plays";
    // Value marks are shown only on charts of 50 plays or fewer.
    d.ValueMarks = count <= 50;
    return d;
}

}  // namespace tresmont
