/*
 * Converts the gamble record to and from its fixed byte layout and keeps its newest-first lists in
 * order. One template, GambleFields, walks every field in file order with either a saver or a
 * loader, so encoding and decoding share a single layout taken from the gamble_file offsets.
 * PushRecentSpin and AppendHistoryEntry shift the 1-based arrays so that element 1 always holds
 * the newest entry. Load and Save wrap the file access and turn any exception into no load or a
 * false result.
 */
#include "gamble/gamble_record.h"

#include <cmath>
#include <optional>

#include "platform/atomic_file.h"
#include "records/record_codec.h"

namespace tresmont {

namespace {

using namespace gamble_file;

// The record's one layout, arrays from element 1 (the newest).
template <class Io, class R>
void GambleFields(Io& io, R& r) {
    // An amount that is not a finite number reads as nothing won or lost.
    const auto finite = [](double v) { return std::optional(std::isfinite(v) ? v : 0.0); };
    // Each recent slot is 4 bytes, so element 15 starts at 0 + 4 * 14 = 56 and ends at byte 60,
    // exactly where kRecentBet begins.
    for (size_t i = 1; i <= kRecentCount; ++i) io.Int32(kRecentDrawn + 4 * (i - 1), r.RecentDrawn[i]);
    for (size_t i = 1; i <= kRecentCount; ++i) io.Int32(kRecentBet + 4 * (i - 1), r.RecentBet[i]);
    io.Int32(kAutoDoubleChoice, r.AutoDoubleChoice);
    io.Int32(kAutoRouletteOn, r.AutoRouletteOn);
    io.Int32(kAutoRouletteIndex, r.AutoRouletteIndex);
    io.Int32(kRouletteStyle, r.RouletteStyle);
    for (size_t i = 1; i <= kHistoryCount; ++i) io.Double(kHistAmount + 8 * (i - 1), r.HistAmount[i], finite);
    for (size_t i = 1; i <= kHistoryCount; ++i) io.Double(kHistFinal + 8 * (i - 1), r.HistFinal[i], finite);
    for (size_t i = 1; i <= kHistoryCount; ++i) io.Int32(kHistBet + 4 * (i - 1), r.HistBet[i]);
    for (size_t i = 1; i <= kHistoryCount; ++i) io.Int32(kHistDrawn + 4 * (i - 1), r.HistDrawn[i]);
    // Each time text takes kTimeMax + 1 = 41 bytes: element 1000 starts at 24136 + 41 * 999 =
    // 65095 and ends at 65136, where kStatistics begins.
    for (size_t i = 1; i <= kHistoryCount; ++i) io.WholeText(kHistTime + (kTimeMax + 1) * (i - 1), kTimeMax, r.HistTime[i]);
    // The array's own size sets the count: 15 counters of 4 bytes run from 65136 to 65196, which
    // is kReserved.
    for (size_t i = 0; i < r.Statistics.size(); ++i) io.Int32(kStatistics + 4 * i, r.Statistics[i]);
}

}  // namespace

std::vector<uint8_t> EncodeGambleRecord(const GambleRecord& r) {
    // The buffer is zero-filled, so the four reserved bytes that no field writes are stored as
    // zeros.
    std::vector<uint8_t> b(kSize, 0);
    FieldSaver saver(b);
    GambleFields(saver, r);
    return b;
}

void DecodeGambleRecord(std::span<const uint8_t> b, GambleRecord& r) {
    FieldLoader loader(b);
    GambleFields(loader, r);
}

void PushRecentSpin(GambleRecord& r, int32_t drawn, int32_t bet) {
    // The loop walks down from the oldest slot, so each value is copied before its slot is
    // overwritten; the old element 15 drops out.
    for (size_t i = kRecentCount; i > 1; --i) {
        r.RecentDrawn[i] = r.RecentDrawn[i - 1];
        r.RecentBet[i] = r.RecentBet[i - 1];
    }
    r.RecentDrawn[1] = drawn;
    r.RecentBet[1] = bet;
}

void AppendHistoryEntry(GambleRecord& r, double amount, double finalWin, int32_t bet, int32_t drawn,
                        std::string time) {
    for (size_t i = kHistoryCount; i > 1; --i) {
        r.HistAmount[i] = r.HistAmount[i - 1];
        r.HistFinal[i] = r.HistFinal[i - 1];
        r.HistBet[i] = r.HistBet[i - 1];
        r.HistDrawn[i] = r.HistDrawn[i - 1];
        // A move is enough here: slot i - 1 is overwritten on the next pass, or at slot 1 after
        // the loop.
        r.HistTime[i] = std::move(r.HistTime[i - 1]);
    }
    r.HistAmount[1] = amount;
    r.HistFinal[1] = finalWin;
    r.HistBet[1] = bet;
    r.HistDrawn[1] = drawn;
    // The text is cut to 40 characters here so that it fits its 41-byte slot when encoded.
    if (time.size() > kTimeMax) time.resize(kTimeMax);
    r.HistTime[1] = std::move(time);
}

void LoadGambleRecord(const std::filesystem::path& file, GambleRecord& r) {
    try {
        // A long file is read as far as the record goes; the rest is ignored.
        const auto bytes = ReadFilePrefix(file, kSize);
        // When ReadFilePrefix yields nothing, r keeps the values it already held, such as the
        // struct defaults.
        if (bytes) DecodeGambleRecord(*bytes, r);
    } catch (...) {
    }
}

bool SaveGambleRecord(const std::filesystem::path& file, const GambleRecord& r) {
    try {
        // WriteFileAtomic's own result is passed through; an encode or write that throws reports
        // false instead.
        return WriteFileAtomic(file, EncodeGambleRecord(r));
    } catch (...) {
        return false;
    }
}

}  // namespace tresmont
