/*
 * Turns the gamble record into plain text for the console: a fixed table of history rows, newest
 * first, and five lost/won pairs of roulette statistics. Bet and pocket codes become labels, and
 * credit amounts become money at the given credit value.
 */
#include "gamble/gamble_history.h"

#include "engine/number_format.h"

namespace tresmont {

std::string HistoryBetText(int32_t bet) {
    using namespace roulette;
    // Numbers are tested first, so codes 1 to 36 always print as themselves. Every grouped bet of
    // the same kind shares one text.
    if (bet >= 1 && bet <= 36) return std::to_string(bet);
    if (bet >= kFirstDozen && bet <= kThirdDozen) return "1st-3rd12";
    if (bet == kLowHalf || bet == kHighHalf) return "1-18,19-36";
    if (bet == kEven || bet == kOdd) return "Even/Odd";
    if (bet == kRed || bet == kBlack) return "Red/black";
    if (bet == kZero) return "0";
    if (bet == kDoubleZero) return "00";
    return {};
}

std::string HistoryDrawnText(int32_t drawn) { return PocketLabel(drawn); }

void FillGambleHistory(const GambleRecord& r, int64_t creditValue, GambleHistoryModel& model) {
    // Every row is reset to empty before filling, so no text from an earlier fill survives.
    model.Rows.assign(gamble_file::kHistoryCount, {});
    for (size_t i = 1; i <= gamble_file::kHistoryCount; ++i) {
        // The record's arrays start at index 1, so record entry i goes into row i - 1.
        GambleHistoryRow& row = model.Rows[i - 1];
        row.Time = r.HistTime[i];
        row.Amount = FormatNumber("%0m", CreditsToMoney(r.HistAmount[i], creditValue));
        row.Bet = HistoryBetText(r.HistBet[i]);
        row.Drawn = HistoryDrawnText(r.HistDrawn[i]);
        row.Final = FormatNumber("%0m", CreditsToMoney(r.HistFinal[i], creditValue));
    }
    const GambleStatistics& s = r.Statistics;
    // Each pair takes its lost and won counts from the record's statistics, in the chart order
    // given in the model.
    model.Charts = {{
        {"Straight bets", s[stats::kStraightLost], s[stats::kStraightWon]},
        {"Red/black", s[stats::kRedBlackLost], s[stats::kRedBlackWon]},
        {"Even/odd", s[stats::kEvenOddLost], s[stats::kEvenOddWon]},
        {"Dozens", s[stats::kDozenLost], s[stats::kDozenWon]},
        {"Halves", s[stats::kHalfLost], s[stats::kHalfWon]},
    }};
}

}  // namespace tresmont
