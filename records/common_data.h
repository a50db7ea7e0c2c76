#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace tresmont {

// Window and display preferences and the player's name: a 41-byte value in the
// settings store, read when the object is created and written after every change.
class TCommonData {
public:
    static constexpr size_t kSize = 41;
    static constexpr size_t kPlayerNameMax = 30;

    bool ShowWinsInDollars = true;
    std::string PlayerName;
    bool FastBars = true;
    uint8_t Reserved33 = 0;
    bool AutoplayOffAfterFeature = false;
    bool ShowMainMenu = true;
    bool AnimateSunDisk = false;
    uint8_t Reserved37 = 0;
    uint8_t Reserved38 = 1;
    bool ForceFullScreen = true;
    bool HighScorePending = false;

    // Reads the stored value (write off, read on).
    explicit TCommonData(SettingsStore& store);

    // Reads and/or writes the value. A missing value is created from the defaults,
    // whatever the flags ask for (a change made just before is then lost).
    void Exchange(std::string_view keyPath, std::string_view valueName, bool write, bool read);
    // Writes the fields after a change: Exchange with write on and read off.
    void Save();

    void SetDefaults();
    std::array<uint8_t, kSize> Encode() const;
    // Reads up to 41 bytes over the current fields; a shorter value leaves the rest.
    void Decode(std::span<const uint8_t> bytes);

private:
    SettingsStore& store_;
};

}  // namespace tresmont
