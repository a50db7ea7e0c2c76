/*
 * Keeps the preferences record in step with one settings-store value. CommonFields lists each
 * field at its byte offset once and runs with a saver for Encode or a loader for Decode, so both
 * directions share one layout. Exchange chooses between reading, writing, and re-creating the
 * value from defaults.
 */
#include "records/common_data.h"

#include <algorithm>

#include "records/file_names.h"
#include "records/record_codec.h"

namespace tresmont {

TCommonData::TCommonData(SettingsStore& store) : store_(store) {
    // This only reads, but a missing or oversized value is replaced by defaults and written back
    // at once.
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

namespace {
template <class Io, class C>
void CommonFields(Io& io, C& c) {
    io.Bool(0, c.ShowWinsInDollars);
    // The name keeps only the characters actually present, never more than 30.
    io.Text(1, TCommonData::kPlayerNameMax, c.PlayerName);
    io.Bool(32, c.FastBars);
    // Reserved bytes are still saved and loaded, so whatever is stored in them survives a save.
    io.Byte(33, c.Reserved33);
    io.Bool(34, c.AutoplayOffAfterFeature);
    io.Bool(35, c.ShowMainMenu);
    io.Bool(36, c.AnimateSunDisk);
    io.Byte(37, c.Reserved37);
    io.Byte(38, c.Reserved38);
    io.Bool(39, c.ForceFullScreen);
    io.Bool(40, c.HighScorePending);
}
}  // namespace

std::array<uint8_t, TCommonData::kSize> TCommonData::Encode() const {
    std::array<uint8_t, kSize> b{};
    FieldSaver saver(b);
    CommonFields(saver, *this);
    return b;
}

void TCommonData::Decode(std::span<const uint8_t> bytes) {
    // A longer span is cut to kSize rather than rejected.
    FieldLoader loader(bytes.first(std::min(bytes.size(), kSize)));
    CommonFields(loader, *this);
}

void TCommonData::Exchange(std::string_view keyPath, std::string_view valueName, bool write, bool read) {
    if (!store_.CreateKey(keyPath)) return;   // the fields in memory stay in force
    const auto size = store_.ValueSize(keyPath, valueName);
    // A value longer than the record is damaged; it is replaced like a missing one
    // instead of stopping the program.
    if (size && *size <= kSize) {
        if (read) {
            // Defaults come first, so the fields a short value does not reach end up as defaults
            // rather than as their earlier in-memory values.
            SetDefaults();
            if (const auto bytes = store_.ReadValue(keyPath, valueName)) Decode(*bytes);
        }
        // With both flags set, the value just read is written straight back.
        if (write) store_.WriteValue(keyPath, valueName, Encode());
        return;
    }
    // This point is reached when the value is missing or too long.
    SetDefaults();
    store_.WriteValue(keyPath, valueName, Encode());
}

void TCommonData::Save() { Exchange(names::kStoreKey, names::kCommonDataValue, true, false); }

}  // namespace tresmont
