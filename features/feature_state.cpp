/*
 * Encodes and decodes the 14-byte feature-state record through one field table, Fields, which
 * FieldSaver and FieldLoader both walk, so writing and reading share the same offsets. The file
 * functions turn any exception into false.
 */
#include "features/feature_state.h"

#include <cmath>
#include <optional>

#include "records/atomic_file.h"
#include "records/record_codec.h"

namespace tresmont {

namespace {
constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53

// The record's one layout. A damaged field keeps what the game had; the others are
// still taken.
template <class Io, class R>
void Fields(Io& io, R& r) {
    // The offsets 0, 8, 9 and 13 with widths 8, 1, 4 and 1 fill the 14 bytes. A stored jackpot
    // must pass SoundJackpot, the payout mode must be 1..5 and the menu-bar setting 0 or 1; the
    // reserved byte is taken unchecked.
    io.Double(0, r.Jackpot, [](double v) { return SoundJackpot(v) ? std::optional(v) : std::nullopt; });
    io.Byte(8, r.Reserved);
    io.Int32(9, r.PayoutMode, [](int32_t v) { return v >= 1 && v <= 5 ? std::optional(v) : std::nullopt; });
    io.Byte(13, r.ShowMenuBar, [](uint8_t v) { return v <= 1 ? std::optional(v) : std::nullopt; });
}
}  // namespace

bool SoundJackpot(double value) {
    // 12500 passes; 12500.5, -1, NaN and infinity fail.
    return std::isfinite(value) && value >= 0 && value <= kLargestExactWhole && std::trunc(value) == value;
}

std::array<uint8_t, FeatureStateRecord::kSize> FeatureStateRecord::Encode() const {
    std::array<uint8_t, kSize> b{};
    FeatureStateRecord stored = *this;
    // The floor applies to a copy, so the caller's record keeps 300 while the file gets 1000.
    if (stored.Jackpot < kStoredJackpotFloor) stored.Jackpot = kStoredJackpotFloor;
    FieldSaver saver(b);
    Fields(saver, stored);
    return b;
}

bool FeatureStateRecord::Decode(std::span<const uint8_t> bytes) {
    if (bytes.size() < kSize) return false;
    FieldLoader loader(bytes);
    Fields(loader, *this);
    return true;
}

bool LoadFeatureStateFile(const std::filesystem::path& file, FeatureStateRecord& record) {
    try {
        const auto bytes = ReadFilePrefix(file, FeatureStateRecord::kSize);
        return bytes && record.Decode(*bytes);
    } catch (...) {
        return false;
    }
}

bool SaveFeatureStateFile(const std::filesystem::path& file, const FeatureStateRecord& record) {
    try {
        const auto bytes = record.Encode();
        return WriteFileAtomic(file, bytes);
    } catch (...) {
        return false;
    }
}

}  // namespace tresmont
