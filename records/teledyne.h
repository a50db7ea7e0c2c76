#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/machine_state.h"
#include "engine/rng.h"

namespace tresmont {

constexpr size_t kTeleDyneSize = 8076;
constexpr int32_t kProfileVersion = 500096;
// The version text of this program, written into every profile it saves.
inline constexpr std::string_view kProgramVersionText = "18.071108";
// A cut-off at or below this is replaced by kAutoplayCutoffReplacement.
constexpr double kAutoplayCutoffFloor = 5000.0;
constexpr double kAutoplayCutoffReplacement = 10000000.0;

// Offsets of the profile record. Every multi-byte value is little-endian and sits at
// its offset without alignment; a short string is a length byte and up to N bytes.
namespace dyne {
constexpr size_t kReserved0 = 0;
constexpr size_t kFiller1 = 4, kFiller1Size = 1805;
constexpr size_t kVersionText = 2003, kVersionTextMax = 20;
constexpr size_t kReserved2024 = 2024;
constexpr size_t kStars = 2028, kStarsSize = 20;
constexpr size_t kStartCounter = 2048;
constexpr size_t kProfileVersionAt = 2060;
constexpr size_t kCardHistory = 2064, kCardHistoryMax = 14;
constexpr size_t kBank = 2079;
constexpr size_t kDoubleUpsWon = 2087;
constexpr size_t kDoubleUpsLost = 2091;
constexpr size_t kCarried2095 = 2095;
constexpr size_t kFeaturesWon = 2099;
constexpr size_t kGamesPlayed = 2103;
constexpr size_t kPlayerNameShort = 2107, kPlayerNameShortMax = 20;
constexpr size_t kCredits = 2128;
constexpr size_t kBetPerLine = 2136;
constexpr size_t kReelSpeed = 2140;
constexpr size_t kWinCounterOn = 2144;
constexpr size_t kPlayWinMusic = 2148;
constexpr size_t kPlayFeatureMusic = 2152;
constexpr size_t kPlayVoiceovers = 2156;
constexpr size_t kFiller2 = 2160, kFiller2Size = 2244;
constexpr size_t kPlaySounds = 7145;
constexpr size_t kPlaySpinBeep = 7149;
constexpr size_t kPlayScatterSounds = 7153;
constexpr size_t kRunInWindow = 7169;
constexpr size_t kUltrafastMode = 7173;
constexpr size_t kCarried7177 = 7177;
constexpr size_t kCarried7181 = 7181;
constexpr size_t kBestWinBetPerLine = 7185;
constexpr size_t kReserved7189 = 7189;
constexpr size_t kLastFeatureGame = 7193;
constexpr size_t kCarried7197 = 7197;
constexpr size_t kLifetimeBet = 7198;
constexpr size_t kLifetimeNet = 7206;
constexpr size_t kCarried7214 = 7214;
constexpr size_t kBestWin = 7222;
constexpr size_t kBestWinCheck = 7230;
constexpr size_t kCarried7281 = 7281;
constexpr size_t kBestWinEpoch = 7332;
constexpr size_t kBestWinEpochText = 7336;
constexpr size_t kCarried7387 = 7387;
constexpr size_t kCarried7438 = 7438;
constexpr size_t kTextMax = 50;   // the best-win texts and the carried texts
constexpr size_t kAutoplayCutoff = 7489;
constexpr size_t kProgramPath = 7497, kProgramPathMax = 250;
constexpr size_t kCarried7999 = 7999;
constexpr size_t kAutoCutoffFollowsBest = 8003;
constexpr size_t kCarried8007 = 8007;
constexpr size_t kFeatureTimerSeconds = 8011;
constexpr size_t kReserved8015 = 8015;
constexpr size_t kPlayGrandpotSounds = 8019;
constexpr size_t kFeatureLevel = 8023;
constexpr size_t kPlayLinkedJackpots = 8075;
}  // namespace dyne

// The profile record as its 8076 bytes, with readers and writers at byte offsets.
// Reads never go outside the record; a short string's length byte is limited to its
// maximum, so a damaged record cannot produce an over-long text.
struct TeleDyne {
    std::array<uint8_t, kTeleDyneSize> Bytes{};

    int32_t Int32(size_t offset) const;
    void SetInt32(size_t offset, int32_t value);
    double Double(size_t offset) const;
    void SetDouble(size_t offset, double value);
    uint8_t Byte(size_t offset) const { return Bytes[offset]; }
    void SetByte(size_t offset, uint8_t value) { Bytes[offset] = value; }
    std::string ShortString(size_t offset, size_t max) const;
    // Texts longer than `max` are cut to it; the bytes after the text are zeroed.
    void SetShortString(size_t offset, size_t max, std::string_view text);

    // Copies up to kTeleDyneSize bytes over the start of the record.
    void Overlay(std::span<const uint8_t> bytes);
};

// Fills a record as a fresh one: fields zero, the two filler regions with random
// decimal digit characters, the twenty "*", 1 at 7197, 25 at 8011 and 100000.0 at
// 7489. Undefined regions are left as they are.
void InitTeleDyne(TeleDyne& record, Rng& rng);

// Copies every mirrored and carried field of the machine into a record, with the
// save rules: version 500096, the program's version text, an autoplay cut-off at or
// below 5000 saved as 10,000,000, reserved words 0.
void TransferGameToDyne(const MachineState& state, TeleDyne& record);

// Copies every mirrored and carried field of a record into the machine, plus the
// profile version and the start counter. An autoplay cut-off at or below 5000 becomes
// 10,000,000. Values a damaged record could hold that would put nonsense on the
// meters are replaced (see the definition for the rules).
void TransferDyneToGame(const TeleDyne& record, MachineState& state);

}  // namespace tresmont
