#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace tresmont {

class SettingsStore;

// The poll clock every game of the family shares, so that together they ask the
// service about once every 25 seconds: 8 bytes, the game type (int32) and the tick
// (float32 milliseconds since the system started), little-endian.
inline constexpr std::string_view kPollClockKey = "SOFTWARE\\MICROSOFT\\DIRECTX\\";
inline constexpr std::string_view kPollClockValue = "{669FDBE9-226D-46B1-949F-2EC90948E2C4}";
inline constexpr int32_t kOurGameType = 38;
inline constexpr double kFamilyPollGapMs = 25000.0;

struct PollClock {
    int32_t GameType = 0;
    float Tick = 0;
};

// nullopt when the value is missing, short or unreadable. Store errors never throw.
std::optional<PollClock> ReadPollClock(const SettingsStore& store);
bool WritePollClockValue(SettingsStore& store, PollClock clock);
// Whether a game of type 38 may poll at `now`, given what the clock holds.
bool PollClockAllows(PollClock clock, double now);
// Milliseconds since the system started (the family's common time base).
double SystemTicksMs();

}  // namespace tresmont
