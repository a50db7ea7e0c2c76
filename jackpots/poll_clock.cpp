/*
 * Keeps the poll clock in the settings store as eight little-endian bytes, the game type and then
 * the tick's float bits, and decides from it whether a poll may go now. ReadPollClock and
 * WritePollClockValue must keep the same byte order. PollClockAllows compares the stored tick with
 * a `now` that should come from SystemTicksMs, so both share one time base.
 */
#include "jackpots/poll_clock.h"

#include <time.h>

#include <array>
#include <bit>
#include <cstring>

#include "platform/settings_store.h"

namespace tresmont {

std::optional<PollClock> ReadPollClock(const SettingsStore& store) {
    const auto bytes = store.ReadValue(kPollClockKey, kPollClockValue);
    if (!bytes || bytes->size() < 8) return std::nullopt;
    uint32_t type = 0, tick = 0;
    // Counting down from byte 3 leaves byte 0 lowest, so the bytes 01 00 00 00 read as type 1.
    for (int i = 3; i >= 0; --i) {
        type = (type << 8) | (*bytes)[i];
        tick = (tick << 8) | (*bytes)[4 + i];
    }
    return PollClock{static_cast<int32_t>(type), std::bit_cast<float>(tick)};
}

bool WritePollClockValue(SettingsStore& store, PollClock clock) {
    std::array<uint8_t, 8> bytes{};
    const uint32_t type = static_cast<uint32_t>(clock.GameType), tick = std::bit_cast<uint32_t>(clock.Tick);
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<uint8_t>(type >> (8 * i));
        bytes[4 + i] = static_cast<uint8_t>(tick >> (8 * i));
    }
    return store.WriteValue(kPollClockKey, kPollClockValue, bytes);
}

bool PollClockAllows(PollClock clock, double now) {
    const double since = now - clock.Tick;
    // A tick from the future (the machine restarted since) or garbage allows the poll.
    return since > kFamilyPollGapMs || since < 0 || since != since || clock.GameType == kOurGameType;
}

double SystemTicksMs() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace tresmont
