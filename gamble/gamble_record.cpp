#include "gamble/gamble_record.h"

#include <cmath>
#include <cstring>

#include "platform/atomic_file.h"

namespace tresmont {

namespace {

using namespace gamble_file;

void PutInt32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

void PutDouble(std::vector<uint8_t>& b, size_t at, double v) {
    uint64_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    for (size_t i = 0; i < 8; ++i) b[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

bool Has(std::span<const uint8_t> b, size_t at, size_t size) { return at + size <= b.size(); }

int32_t GetInt32(std::span<const uint8_t> b, size_t at) {
    uint32_t u = 0;
    for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

double GetDouble(std::span<const uint8_t> b, size_t at) {
    uint64_t u = 0;
    for (size_t i = 0; i < 8; ++i) u |= static_cast<uint64_t>(b[at + i]) << (8 * i);
    double v = 0;
    std::memcpy(&v, &u, sizeof v);
    return std::isfinite(v) ? v : 0.0;
}

template <size_t N>
void ReadInt32s(std::span<const uint8_t> b, size_t at, std::array<int32_t, N>& out) {
    for (size_t i = 1; i < N; ++i) {
        const size_t pos = at + 4 * (i - 1);
        if (!Has(b, pos, 4)) return;
        out[i] = GetInt32(b, pos);
    }
}

template <size_t N>
void ReadDoubles(std::span<const uint8_t> b, size_t at, std::array<double, N>& out) {
    for (size_t i = 1; i < N; ++i) {
        const size_t pos = at + 8 * (i - 1);
        if (!Has(b, pos, 8)) return;
        out[i] = GetDouble(b, pos);
    }
}

}  // namespace

std::vector<uint8_t> EncodeGambleRecord(const GambleRecord& r) {
    std::vector<uint8_t> b(kSize, 0);
    for (size_t i = 1; i <= kRecentCount; ++i) {
        PutInt32(b, kRecentDrawn + 4 * (i - 1), r.RecentDrawn[i]);
        PutInt32(b, kRecentBet + 4 * (i - 1), r.RecentBet[i]);
    }
    PutInt32(b, kAutoDoubleChoice, r.AutoDoubleChoice);
    PutInt32(b, kAutoRouletteOn, r.AutoRouletteOn);
    PutInt32(b, kAutoRouletteIndex, r.AutoRouletteIndex);
    PutInt32(b, kRouletteStyle, r.RouletteStyle);
    for (size_t i = 1; i <= kHistoryCount; ++i) {
        PutDouble(b, kHistAmount + 8 * (i - 1), r.HistAmount[i]);
        PutDouble(b, kHistFinal + 8 * (i - 1), r.HistFinal[i]);
        PutInt32(b, kHistBet + 4 * (i - 1), r.HistBet[i]);
        PutInt32(b, kHistDrawn + 4 * (i - 1), r.HistDrawn[i]);
        const size_t at = kHistTime + (kTimeMax + 1) * (i - 1);
        const std::string& t = r.HistTime[i];
        const size_t n = std::min(t.size(), kTimeMax);
        b[at] = static_cast<uint8_t>(n);
        std::memcpy(b.data() + at + 1, t.data(), n);
    }
    for (size_t i = 0; i < r.Statistics.size(); ++i) PutInt32(b, kStatistics + 4 * i, r.Statistics[i]);
    return b;
}

void DecodeGambleRecord(std::span<const uint8_t> b, GambleRecord& r) {
    ReadInt32s(b, kRecentDrawn, r.RecentDrawn);
    ReadInt32s(b, kRecentBet, r.RecentBet);
    if (Has(b, kAutoDoubleChoice, 4)) r.AutoDoubleChoice = GetInt32(b, kAutoDoubleChoice);
    if (Has(b, kAutoRouletteOn, 4)) r.AutoRouletteOn = GetInt32(b, kAutoRouletteOn);
    if (Has(b, kAutoRouletteIndex, 4)) r.AutoRouletteIndex = GetInt32(b, kAutoRouletteIndex);
    if (Has(b, kRouletteStyle, 4)) r.RouletteStyle = GetInt32(b, kRouletteStyle);
    ReadDoubles(b, kHistAmount, r.HistAmount);
    ReadDoubles(b, kHistFinal, r.HistFinal);
    ReadInt32s(b, kHistBet, r.HistBet);
    ReadInt32s(b, kHistDrawn, r.HistDrawn);
    for (size_t i = 1; i <= kHistoryCount; ++i) {
        const size_t at = kHistTime + (kTimeMax + 1) * (i - 1);
        if (!Has(b, at, kTimeMax + 1)) break;
        const size_t n = std::min<size_t>(b[at], kTimeMax);
        r.HistTime[i].assign(reinterpret_cast<const char*>(b.data() + at + 1), n);
    }
    for (size_t i = 0; i < r.Statistics.size(); ++i)
        if (Has(b, kStatistics + 4 * i, 4)) r.Statistics[i] = GetInt32(b, kStatistics + 4 * i);
}

void PushRecentSpin(GambleRecord& r, int32_t drawn, int32_t bet) {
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
        r.HistTime[i] = std::move(r.HistTime[i - 1]);
    }
    r.HistAmount[1] = amount;
    r.HistFinal[1] = finalWin;
    r.HistBet[1] = bet;
    r.HistDrawn[1] = drawn;
    if (time.size() > kTimeMax) time.resize(kTimeMax);
    r.HistTime[1] = std::move(time);
}

void LoadGambleRecord(const std::filesystem::path& file, GambleRecord& r) {
    try {
        // A long file is read as far as the record goes; the rest is ignored.
        const auto bytes = ReadFilePrefix(file, kSize);
        if (bytes) DecodeGambleRecord(*bytes, r);
    } catch (...) {
    }
}

bool SaveGambleRecord(const std::filesystem::path& file, const GambleRecord& r) {
    try {
        return WriteFileAtomic(file, EncodeGambleRecord(r));
    } catch (...) {
        return false;
    }
}

}  // namespace tresmont
