#include "records/common_data.h"

#include <algorithm>

#include "records/file_names.h"

namespace tresmont {

TCommonData::TCommonData(SettingsStore& store) : store_(store) {
    Exchange(names::kStoreKey, names::kCommonDataValue, false, true);
}

void TCommonData::SetDefaults() {
    ShowWinsInDollars = true;
    PlayerName.clear();
    FastBars = true;
    Reserved33 = 0;
    AutoplayOffAfterFeature = false;
    ShowMainMenu = true;
    AnimateSunDisk = false;
    Reserved37 = 0;
    Reserved38 = 1;
    ForceFullScreen = true;
    HighScorePending = false;
}

std::array<uint8_t, TCommonData::kSize> TCommonData::Encode() const {
    std::array<uint8_t, kSize> b{};
    b[0] = ShowWinsInDollars ? 1 : 0;
    const size_t length = std::min(PlayerName.size(), kPlayerNameMax);
    b[1] = static_cast<uint8_t>(length);
    std::copy_n(PlayerName.begin(), length, b.begin() + 2);
    b[32] = FastBars ? 1 : 0;
    b[33] = Reserved33;
    b[34] = AutoplayOffAfterFeature ? 1 : 0;
    b[35] = ShowMainMenu ? 1 : 0;
    b[36] = AnimateSunDisk ? 1 : 0;
    b[37] = Reserved37;
    b[38] = Reserved38;
    b[39] = ForceFullScreen ? 1 : 0;
    b[40] = HighScorePending ? 1 : 0;
    return b;
}

void TCommonData::Decode(std::span<const uint8_t> bytes) {
    const size_t n = std::min(bytes.size(), kSize);
    auto has = [&](size_t offset) { return offset < n; };
    if (has(0)) ShowWinsInDollars = bytes[0] != 0;
    if (has(1)) {
        // The name keeps only the characters actually present, never more than 30.
        const size_t available = n > 2 ? std::min(n - 2, kPlayerNameMax) : 0;
        const size_t length = std::min<size_t>(bytes[1], available);
        PlayerName.assign(reinterpret_cast<const char*>(bytes.data() + 2), length);
    }
    if (has(32)) FastBars = bytes[32] != 0;
    if (has(33)) Reserved33 = bytes[33];
    if (has(34)) AutoplayOffAfterFeature = bytes[34] != 0;
    if (has(35)) ShowMainMenu = bytes[35] != 0;
    if (has(36)) AnimateSunDisk = bytes[36] != 0;
    if (has(37)) Reserved37 = bytes[37];
    if (has(38)) Reserved38 = bytes[38];
    if (has(39)) ForceFullScreen = bytes[39] != 0;
    if (has(40)) HighScorePending = bytes[40] != 0;
}

void TCommonData::Exchange(std::string_view keyPath, std::string_view valueName, bool write, bool read) {
    if (!store_.CreateKey(keyPath)) return;   // the fields in memory stay in force
    const auto size = store_.ValueSize(keyPath, valueName);
    // A value longer than the record is damaged; it is replaced like a missing one
    // instead of stopping the program.
    if (size && *size <= kSize) {
        if (read) {
            SetDefaults();
            if (const auto bytes = store_.ReadValue(keyPath, valueName)) Decode(*bytes);
        }
        if (write) store_.WriteValue(keyPath, valueName, Encode());
        return;
    }
    SetDefaults();
    store_.WriteValue(keyPath, valueName, Encode());
}

void TCommonData::Save() { Exchange(names::kStoreKey, names::kCommonDataValue, true, false); }

}  // namespace tresmont
