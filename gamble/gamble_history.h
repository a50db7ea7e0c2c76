#pragma once
// What the management console shows of the gamble history: a table of the last 1000
// roulette double-ups and five won/lost pairs. Filled here as plain data; the console
// window draws it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gamble/gamble_record.h"

namespace tresmont {

struct GambleHistoryRow {
    std::string Time, Amount, Bet, Drawn, Final;
};

struct GambleLostWon {
    std::string Name;
    int32_t Lost = 0;
    int32_t Won = 0;
};

struct GambleHistoryModel {
    std::array<std::string, 5> Header{"Date/time", "Amount gambled", "Your bet", "Drawn", "Final win"};
    std::vector<GambleHistoryRow> Rows;           // always 1000, the newest first
    std::array<GambleLostWon, 5> Charts;          // straight, red/black, even/odd, dozens, halves
};

// The history table's text for a bet code: the number, "1st-3rd12", "1-18,19-36",
// "Even/Odd", "Red/black", "0", "00"; "" for column bets and anything else.
std::string HistoryBetText(int32_t bet);
// The text for a drawn pocket: the number, "0", "00"; "" for anything else.
std::string HistoryDrawnText(int32_t drawn);

// Fills the model from the record; amounts shown in money at the credit value.
void FillGambleHistory(const GambleRecord& r, int64_t creditValue, GambleHistoryModel& model);

}  // namespace tresmont
