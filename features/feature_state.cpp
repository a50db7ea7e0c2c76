#include "features/feature_state.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "records/atomic_file.h"

namespace tresmont {

namespace {
constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53

void PutU64(uint8_t* out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint64_t GetU64(const uint8_t* in) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(in[i]) << (8 * i);
    return v;
}
}  // namespace

bool SoundJackpot(double value) {
    return std::isfinite(value) && value >= 0 && value <= kLargestExactWhole && std::trunc(value) == value;
}

std::array<uint8_t, FeatureStateRecord::kSize> FeatureStateRecord::Encode() const {
    std::array<uint8_t, kSize> b{};
    const double stored = Jackpot < kStoredJackpotFloor ? kStoredJackpotFloor : Jackpot;
    PutU64(b.data(), std::bit_cast<uint64_t>(stored));
    b[8] = Reserved;
    const auto mode = static_cast<uint32_t>(PayoutMode);
    for (int i = 0; i < 4; ++i) b[9 + i] = static_cast<uint8_t>(mode >> (8 * i));
    b[13] = ShowMenuBar;
    return b;
}

bool FeatureStateRecord::Decode(std::span<const uint8_t> bytes) {
    if (bytes.size() < kSize) return false;
    // A damaged field keeps what the game had; the others are still taken.
    const double jackpot = std::bit_cast<double>(GetU64(bytes.data()));
    if (SoundJackpot(jackpot)) Jackpot = jackpot;
    Reserved = bytes[8];
    uint32_t mode = 0;
    for (int i = 0; i < 4; ++i) mode |= static_cast<uint32_t>(bytes[9 + i]) << (8 * i);
    const auto signedMode = static_cast<int32_t>(mode);
    if (signedMode >= 1 && signedMode <= 5) PayoutMode = signedMode;
    if (bytes[13] <= 1) ShowMenuBar = bytes[13];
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
