#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace tresmont {

// The feature-state file: the feature jackpot and two settings of the options.
inline constexpr std::string_view kFeatureStateFile = "\\58CE280F-AA03-1126-9D4D-1092BC9C921BGNX-CDV5.txt";

inline constexpr double kDefaultFeatureJackpot = 10000;
inline constexpr double kStoredJackpotFloor = 1000;

// One 14-byte record, little-endian, no header: the jackpot (IEEE double), a reserved
// byte, the payout mode (int32) and the show-menu-bar setting.
struct FeatureStateRecord {
    static constexpr size_t kSize = 14;
    static constexpr int32_t kDefaultPayoutMode = 4;

    double Jackpot = kDefaultFeatureJackpot;
    uint8_t Reserved = 1;
    int32_t PayoutMode = kDefaultPayoutMode;
    uint8_t ShowMenuBar = 0;

    // The jackpot goes out as at least 1000; the record itself is left as it is.
    std::array<uint8_t, kSize> Encode() const;
    // Takes each field that holds a sound value over this record's. A record shorter
    // than 14 bytes is damaged and changes nothing; false then.
    bool Decode(std::span<const uint8_t> bytes);
};

// Whether a stored jackpot can be taken: a whole, non-negative amount that a double
// holds exactly.
bool SoundJackpot(double value);

// Reads the file over `record` (nothing changes when it is missing or short).
bool LoadFeatureStateFile(const std::filesystem::path& file, FeatureStateRecord& record);
// Rewrites the file whole (temporary file, then rename). False when it could not.
bool SaveFeatureStateFile(const std::filesystem::path& file, const FeatureStateRecord& record);

}  // namespace tresmont
