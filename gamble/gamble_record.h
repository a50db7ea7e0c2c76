#pragma once
// The gamble file: the last fifteen roulette draws and bets, the automatic-gamble
// settings, the long history of the last 1000 roulette double-ups and the statistics,
// as one fixed binary record of 65200 bytes (little-endian, no header).
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "gamble/gamble_rules.h"

namespace tresmont {

namespace gamble_file {
inline constexpr size_t kRecentCount = 15;
inline constexpr size_t kHistoryCount = 1000;
inline constexpr size_t kTimeMax = 40;
inline constexpr size_t kRecentDrawn = 0;
inline constexpr size_t kRecentBet = 60;
inline constexpr size_t kAutoDoubleChoice = 120;
inline constexpr size_t kAutoRouletteOn = 124;
inline constexpr size_t kAutoRouletteIndex = 128;
inline constexpr size_t kRouletteStyle = 132;
inline constexpr size_t kHistAmount = 136;
inline constexpr size_t kHistFinal = 8136;
inline constexpr size_t kHistBet = 16136;
inline constexpr size_t kHistDrawn = 20136;
inline constexpr size_t kHistTime = 24136;
inline constexpr size_t kStatistics = 65136;
inline constexpr size_t kReserved = 65196;
inline constexpr size_t kSize = 65200;
}  // namespace gamble_file

// Arrays are 1-based as the record is: element 1 is the newest, element 0 is unused.
struct GambleRecord {
    std::array<int32_t, gamble_file::kRecentCount + 1> RecentDrawn{};
    std::array<int32_t, gamble_file::kRecentCount + 1> RecentBet{};
    int32_t AutoDoubleChoice = -1;
    int32_t AutoRouletteOn = 0;
    int32_t AutoRouletteIndex = 0;
    int32_t RouletteStyle = 1;
    std::array<double, gamble_file::kHistoryCount + 1> HistAmount{};
    std::array<double, gamble_file::kHistoryCount + 1> HistFinal{};
    std::array<int32_t, gamble_file::kHistoryCount + 1> HistBet{};
    std::array<int32_t, gamble_file::kHistoryCount + 1> HistDrawn{};
    std::array<std::string, gamble_file::kHistoryCount + 1> HistTime{};
    GambleStatistics Statistics{};
};

// The record's exact bytes.
std::vector<uint8_t> EncodeGambleRecord(const GambleRecord& r);
// Reads every field whose bytes are all present; fields past the end of a short file
// keep what `r` held. Amounts that are not finite numbers read as 0; a time text longer
// than its 40 characters is cut there. Codes are kept as they are: whoever shows them
// checks their range.
void DecodeGambleRecord(std::span<const uint8_t> bytes, GambleRecord& r);

// Newest first: shifts the recent lists by one and puts the spin in front.
void PushRecentSpin(GambleRecord& r, int32_t drawn, int32_t bet);
// Shifts the long history by one (the oldest drops out) and puts the spin in front.
void AppendHistoryEntry(GambleRecord& r, double amount, double finalWin, int32_t bet, int32_t drawn,
                        std::string time);

// The file: loaded when it can be read (as far as it goes), written whole and atomically.
// Both swallow every error; Save says whether the record is in place.
void LoadGambleRecord(const std::filesystem::path& file, GambleRecord& r);
bool SaveGambleRecord(const std::filesystem::path& file, const GambleRecord& r);

}  // namespace tresmont
