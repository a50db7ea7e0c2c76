/*
 * Deals the vault's two banks of nine safes and stores the vault balance. Each tier indexes a
 * price table and a value table, one pair for spin safes and one for multiplier safes.
 * HighestDealtTier caps a bank's tiers so that a safe of that tier, plus the other bank's cheapest
 * safe, fits the balance. DealBank uses that cap when drawing each safe. The balance is an 8-byte
 * record that is encoded and decoded through one field layout and read or written through the
 * record layer.
 */
#include "features/vault_tables.h"

#include "records/atomic_file.h"
#include "records/record_codec.h"

namespace tresmont {

const TierTable SpinPrices = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1500, 1750, 2000, 3000, 5000, 10000};
const TierTable SpinValues = {0, 5, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
const TierTable MultiplierPrices = {0,    100,  200,  300,  400,  500,  600,  700, 800,
                                    900,  1000, 1500, 1750, 2000, 3000, 5000, 10000};
const TierTable MultiplierValues = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 20, 25, 30, 50};

// Scans from tier 16 down and returns the first tier that fits. Example: balance 1000 with
// otherBankCheapest 100 fails tier 10 (1000 + 100 = 1100) and returns tier 9 (900 + 100 = 1000).
int HighestDealtTier(int32_t balance, const TierTable& prices, int32_t otherBankCheapest) {
    for (int t = kVaultTiers; t >= 1; --t)
        if (balance >= prices[t] + otherBankCheapest) return t;
    return 0;
}

void DealBank(SafeBank& bank, int32_t balance, const TierTable& prices, const TierTable& values,
              int32_t otherBankCheapest, Rng& rng) {
    // When count is 0 the inner loop never runs, so every safe stays at tier 1 whether or not the
    // balance covers it.
    const int count = HighestDealtTier(balance, prices, otherBankCheapest);
    auto set = [&](VaultSafe& safe, int tier) {
        safe.Tier = tier;
        safe.Price = prices[tier];
        safe.Value = values[tier];
    };
    for (int i = 1; i <= kSafesPerBank; ++i) {
        VaultSafe& safe = bank[i];
        // Every safe is reset to unopened, so a new deal never keeps an opened safe from the last
        // one.
        safe.Opened = false;
        // Tier j survives only if no later tier draws its one chance in 2j.
        int tier = 1;
        // A later tier that draws overrides an earlier one, so the last successful j is the tier
        // kept.
        for (int j = 1; j <= count; ++j)
            if (rng.Random(2 * j) == 1) tier = j;
        set(safe, tier);
    }
    set(bank[1 + rng.Random(kSafesPerBank)], 1);
}

namespace {
// One field list serves both saving and loading, so Encode and Decode always agree on the offsets:
// ShownBalance at byte 0, Reserved at byte 4.
template <class Io, class R>
void VaultFields(Io& io, R& r) {
    io.Int32(0, r.ShownBalance);
    io.Int32(4, r.Reserved);
}
}  // namespace

std::array<uint8_t, VaultRecord::kSize> VaultRecord::Encode() const {
    // The array is zero-filled first, so any byte the saver does not write stays 0.
    std::array<uint8_t, kSize> b{};
    FieldSaver saver(b);
    VaultFields(saver, *this);
    return b;
}

std::optional<VaultRecord> VaultRecord::Decode(std::span<const uint8_t> bytes) {
    // The size check comes before the loader, so the loader only reads inside the first 8 bytes;
    // longer input is accepted and its extra bytes are ignored.
    if (bytes.size() < kSize) return std::nullopt;
    VaultRecord r;
    FieldLoader loader(bytes);
    VaultFields(loader, r);
    return r;
}

VaultFileRead ReadVaultFile(const std::filesystem::path& file) {
    VaultFileRead read;
    try {
        // Through the record layer, so a run whose records are in memory finds it too.
        if (!RecordFileExists(file)) return read;
        read.exists = true;
        const auto bytes = ReadFilePrefix(file, VaultRecord::kSize);
        const auto record = bytes ? VaultRecord::Decode(*bytes) : std::nullopt;
        // A short prefix or a failed decode leaves the default record and sets readError, with
        // exists already true.
        if (record)
            read.record = *record;
        else
            read.readError = true;
    } catch (...) {
        // An exception sets readError; exists keeps whatever was reached before the throw.
        read.readError = true;
    }
    return read;
}

bool WriteVaultFile(const std::filesystem::path& file, const VaultRecord& record) {
    try {
        // An exception from the atomic write is reported as false, like a failed write.
        return WriteFileAtomic(file, record.Encode());
    } catch (...) {
        return false;
    }
}

}  // namespace tresmont
