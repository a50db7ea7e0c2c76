#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "engine/rng.h"

namespace tresmont {

// One safe on the vault screen: what it sells (free games or a multiplier) and for how
// many vault dollars. The tier picks both from the tables below and the artwork pattern
// Tier - 1.
struct VaultSafe {
    bool Opened = false;
    int32_t Value = 0;
    int32_t Price = 0;
    int32_t Tier = 1;
};

inline constexpr int kVaultTiers = 16;
inline constexpr int kSafesPerBank = 9;
inline constexpr int32_t kMaxVaultBalance = 25000;
// Vault dollars for every scatter that lands.
inline constexpr int32_t kScatterBonus = 10;
// A new player (this many games or fewer) with this balance or less is topped up.
inline constexpr int32_t kNewPlayerGames = 20;
inline constexpr int32_t kNewPlayerFloor = 500;
inline constexpr int32_t kNewPlayerBalance = 1000;

// Index 1..16; [0] unused so the code reads like the tier numbers.
using TierTable = std::array<int32_t, kVaultTiers + 1>;
extern const TierTable SpinPrices;
extern const TierTable SpinValues;
extern const TierTable MultiplierPrices;
extern const TierTable MultiplierValues;

// Safe positions on the screen surface, safes 1..9 row by row ([0] unused). Each safe
// is 110 x 111 and its click area is the same rectangle with both edges included.
inline constexpr int kSafeWidth = 110;
inline constexpr int kSafeHeight = 111;
inline constexpr std::array<int, kSafesPerBank + 1> kSpinSafeX = {0, 13, 136, 259, 13, 136, 259, 13, 136, 259};
inline constexpr std::array<int, kSafesPerBank + 1> kMultiplierSafeX = {0, 432, 555, 678, 432, 555, 678, 432, 555, 678};
inline constexpr std::array<int, kSafesPerBank + 1> kSafeY = {0, 166, 166, 166, 289, 289, 289, 410, 410, 410};

constexpr bool SafeContains(int safeX, int safeY, int x, int y) {
    return x >= safeX && x <= safeX + kSafeWidth && y >= safeY && y <= safeY + kSafeHeight;
}

using SafeBank = std::array<VaultSafe, kSafesPerBank + 1>;  // safes 1..9; [0] unused

// The highest tier a bank may deal for a balance: the tier's price plus the cheapest
// safe of the other bank must be affordable. 0 when not even tier 1 is.
int HighestDealtTier(int32_t balance, const TierTable& prices, int32_t otherBankCheapest);

// Deals one bank: every safe draws its tier (low tiers far more likely), then one safe
// chosen at random is forced down to tier 1, so the bank always has its cheapest safe.
void DealBank(SafeBank& bank, int32_t balance, const TierTable& prices, const TierTable& values,
              int32_t otherBankCheapest, Rng& rng);

// The balance file: one 8-byte little-endian record, the shown balance then a reserved
// integer written back as it was read. No header, version or checksum.
inline constexpr std::string_view kVaultFile = "\\58CE280F-AA03-1126-9D4D-1092BC9C921BGNX-CDV5A.txt";

struct VaultRecord {
    static constexpr size_t kSize = 8;
    int32_t ShownBalance = 0;
    int32_t Reserved = 0;
    std::array<uint8_t, kSize> Encode() const;
    // nullopt when fewer than 8 bytes are given.
    static std::optional<VaultRecord> Decode(std::span<const uint8_t> bytes);
};

// What the file holds: nullopt when it is missing; a record with `readError` set when
// it exists but holds less than a whole record.
struct VaultFileRead {
    bool exists = false;
    bool readError = false;
    VaultRecord record;
};
VaultFileRead ReadVaultFile(const std::filesystem::path& file);
// Rewrites the file whole (temporary file, then rename). False when it could not.
bool WriteVaultFile(const std::filesystem::path& file, const VaultRecord& record);

}  // namespace tresmont
