#include "records/teledyne.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>

namespace tresmont {

namespace {

// Whole credits beyond this are no longer exact in a double.
constexpr double kMaxExactCredits = 9007199254740992.0;   // 2^53

uint64_t LoadLe(const std::array<uint8_t, kTeleDyneSize>& b, size_t offset, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[offset + static_cast<size_t>(i)];
    return v;
}

void StoreLe(std::array<uint8_t, kTeleDyneSize>& b, size_t offset, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        b[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(v & 0xff);
        v >>= 8;
    }
}

// A meter held in whole credits: a value that is not a number, or too large to be a
// whole number of credits, takes the default; a fraction is rounded away.
double WholeCredits(double v, double fallback) {
    if (!std::isfinite(v) || std::fabs(v) > kMaxExactCredits) return fallback;
    return std::round(v);
}

// A running total that cannot be negative.
double Total(double v) {
    v = WholeCredits(v, 0);
    return v < 0 ? 0 : v;
}

int32_t Count(int32_t v) { return v < 0 ? 0 : v; }

int32_t OnOff(int32_t v, int32_t fallback) { return v == 0 || v == 1 ? v : fallback; }

// The longest feature time-out anyone sets is minutes; a stored value beyond an hour is
// damage, and would leave a feature waiting for ever.
constexpr int32_t kMaxFeatureTimerSeconds = 3600;

// The card history is one suit digit (0..3) or "9" per slot, and the double-up draws
// every slot, so anything else, or a history of another length, starts afresh.
bool ValidCardHistory(const std::string& h) {
    return h.size() == dyne::kCardHistoryMax &&
           std::all_of(h.begin(), h.end(), [](char c) { return (c >= '0' && c <= '3') || c == '9'; });
}

// A short string whose length byte claims more than its field holds, or with control
// bytes in it, did not come from the game.
bool PrintableShortString(const TeleDyne& r, size_t offset, size_t max) {
    if (r.Bytes[offset] > max) return false;
    const std::string text = r.ShortString(offset, max);
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

}  // namespace

int32_t TeleDyne::Int32(size_t offset) const { return static_cast<int32_t>(static_cast<uint32_t>(LoadLe(Bytes, offset, 4))); }

void TeleDyne::SetInt32(size_t offset, int32_t value) { StoreLe(Bytes, offset, static_cast<uint32_t>(value), 4); }

double TeleDyne::Double(size_t offset) const { return std::bit_cast<double>(LoadLe(Bytes, offset, 8)); }

void TeleDyne::SetDouble(size_t offset, double value) { StoreLe(Bytes, offset, std::bit_cast<uint64_t>(value), 8); }

std::string TeleDyne::ShortString(size_t offset, size_t max) const {
    const size_t length = std::min<size_t>(Bytes[offset], max);
    return std::string(reinterpret_cast<const char*>(Bytes.data() + offset + 1), length);
}

void TeleDyne::SetShortString(size_t offset, size_t max, std::string_view text) {
    const size_t length = std::min(text.size(), max);
    Bytes[offset] = static_cast<uint8_t>(length);
    std::copy_n(text.begin(), length, Bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1));
    std::fill(Bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1 + length),
              Bytes.begin() + static_cast<std::ptrdiff_t>(offset + 1 + max), uint8_t{0});
}

void TeleDyne::Overlay(std::span<const uint8_t> bytes) {
    std::copy_n(bytes.begin(), std::min(bytes.size(), kTeleDyneSize), Bytes.begin());
}

void InitTeleDyne(TeleDyne& r, Rng& rng) {
    using namespace dyne;
    // Every byte that is not filler, undefined or a fixed mark starts at zero.
    auto zero = [&](size_t from, size_t to) {
        std::fill(r.Bytes.begin() + static_cast<std::ptrdiff_t>(from), r.Bytes.begin() + static_cast<std::ptrdiff_t>(to),
                  uint8_t{0});
    };
    zero(0, kFiller1);
    zero(kVersionText, kStars);
    zero(kStartCounter, kStartCounter + 4);
    zero(kProfileVersionAt, kFiller2);
    zero(kPlaySounds, kPlayScatterSounds + 4);
    zero(kRunInWindow, 7748);
    zero(kCarried7999, 8027);
    zero(kPlayLinkedJackpots, kTeleDyneSize);

    // Each filler byte is the first digit of a random number 0..254, so "1" and "2"
    // turn up most often.
    static const std::array<uint8_t, 255> firstDigit = [] {
        std::array<uint8_t, 255> table{};
        for (int v = 0; v < 255; ++v) table[static_cast<size_t>(v)] = static_cast<uint8_t>(std::to_string(v)[0]);
        return table;
    }();
    auto digits = [&](size_t from, size_t size) {
        if (auto* fast = dynamic_cast<FastRng*>(&rng)) {
            // Some 4000 bytes a save: a draw 0..254 is a random byte, drawn again when it
            // is 255, eight from each 64 random bits; a word without a 255 in it (97 in
            // 100) fills eight bytes without a branch.
            uint8_t* out = r.Bytes.data() + from;
            size_t i = 0;
            auto oneByOne = [&](uint64_t bits) {
                for (int k = 0; k < 8 && i < size; ++k, bits >>= 8)
                    if (static_cast<uint8_t>(bits) != 255) out[i++] = firstDigit[static_cast<uint8_t>(bits)];
            };
            while (i + 8 <= size) {
                const uint64_t bits = fast->NextBits();
                const uint64_t inv = ~bits;
                if (((inv - 0x0101010101010101ull) & ~inv & 0x8080808080808080ull) == 0) {
                    for (int k = 0; k < 8; ++k) out[i + static_cast<size_t>(k)] = firstDigit[(bits >> (8 * k)) & 0xFF];
                    i += 8;
                } else {
                    oneByOne(bits);
                }
            }
            while (i < size) oneByOne(fast->NextBits());
            return;
        }
        // Any other generator (a test's script) sees one draw per byte.
        for (size_t i = 0; i < size; ++i) r.Bytes[from + i] = firstDigit[static_cast<size_t>(rng.Random(255))];
    };
    digits(kFiller1, kFiller1Size);
    digits(kFiller2, kFiller2Size);
    std::fill_n(r.Bytes.begin() + static_cast<std::ptrdiff_t>(kStars), kStarsSize, static_cast<uint8_t>('*'));
    r.SetByte(kCarried7197, 1);
    r.SetInt32(kFeatureTimerSeconds, 25);
    r.SetDouble(kAutoplayCutoff, 100000.0);
}

void TransferGameToDyne(const MachineState& s, TeleDyne& r) {
    using namespace dyne;
    r.SetInt32(kReserved0, 0);
    r.SetShortString(kVersionText, kVersionTextMax, kProgramVersionText);
    r.SetInt32(kReserved2024, 0);
    r.SetInt32(kStartCounter, 0);
    r.SetInt32(kProfileVersionAt, kProfileVersion);
    r.SetShortString(kCardHistory, kCardHistoryMax, s.CardHistory);
    r.SetDouble(kBank, s.Bank);
    r.SetInt32(kDoubleUpsWon, s.DoubleUpsWon);
    r.SetInt32(kDoubleUpsLost, s.DoubleUpsLost);
    r.SetInt32(kCarried2095, s.Carried2095);
    r.SetInt32(kFeaturesWon, s.FeaturesWon);
    r.SetInt32(kGamesPlayed, s.GamesPlayed);
    r.SetShortString(kPlayerNameShort, kPlayerNameShortMax, s.PlayerNameShort);
    r.SetDouble(kCredits, s.Credits);
    r.SetInt32(kBetPerLine, s.BetPerLine);
    r.SetInt32(kReelSpeed, s.ReelSpeed);
    r.SetInt32(kWinCounterOn, s.WinCounterOn);
    r.SetInt32(kPlayWinMusic, s.PlayWinMusic);
    r.SetInt32(kPlayFeatureMusic, s.PlayFeatureMusic);
    r.SetInt32(kPlayVoiceovers, s.PlayVoiceovers);
    r.SetInt32(kPlaySounds, s.PlaySounds);
    r.SetInt32(kPlaySpinBeep, s.PlaySpinBeep);
    r.SetInt32(kPlayScatterSounds, s.PlayScatterSounds);
    r.SetInt32(kRunInWindow, s.RunInWindow);
    r.SetInt32(kUltrafastMode, s.UltrafastMode);
    r.SetInt32(kCarried7177, s.Carried7177);
    r.SetInt32(kCarried7181, s.Carried7181);
    r.SetInt32(kBestWinBetPerLine, s.BestWinBetPerLine);
    r.SetInt32(kReserved7189, 0);
    r.SetInt32(kLastFeatureGame, s.LastFeatureGame);
    r.SetByte(kCarried7197, s.Carried7197);
    r.SetDouble(kLifetimeBet, s.LifetimeBet);
    r.SetDouble(kLifetimeNet, s.LifetimeNet);
    r.SetDouble(kCarried7214, s.Carried7214);
    r.SetDouble(kBestWin, s.BestWin);
    r.SetShortString(kBestWinCheck, kTextMax, s.BestWinCheck);
    r.SetShortString(kCarried7281, kTextMax, s.Carried7281);
    r.SetInt32(kBestWinEpoch, s.BestWinEpoch);
    r.SetShortString(kBestWinEpochText, kTextMax, s.BestWinEpochText);
    r.SetShortString(kCarried7387, kTextMax, s.Carried7387);
    r.SetShortString(kCarried7438, kTextMax, s.Carried7438);
    // A cut-off this low would stop autoplay at once; a NaN is no cut-off either.
    r.SetDouble(kAutoplayCutoff, s.AutoplayCutoff > kAutoplayCutoffFloor ? s.AutoplayCutoff : kAutoplayCutoffReplacement);
    r.SetShortString(kProgramPath, kProgramPathMax, s.ProgramPath);
    r.SetInt32(kCarried7999, s.Carried7999);
    r.SetInt32(kAutoCutoffFollowsBest, s.AutoCutoffFollowsBest);
    r.SetInt32(kCarried8007, s.Carried8007);
    r.SetInt32(kFeatureTimerSeconds, s.FeatureTimerSeconds);
    r.SetInt32(kReserved8015, 0);
    r.SetInt32(kPlayGrandpotSounds, s.PlayGrandpotSounds);
    r.SetInt32(kFeatureLevel, s.FeatureLevel);
    r.SetByte(kPlayLinkedJackpots, s.PlayLinkedJackpots ? 1 : 0);
}

void TransferDyneToGame(const TeleDyne& r, MachineState& s) {
    using namespace dyne;
    const MachineState defaults;
    s.ProfileVersion = r.Int32(kProfileVersionAt);
    s.StartCounter = r.Int32(kStartCounter);
    s.CardHistory = r.ShortString(kCardHistory, kCardHistoryMax);
    if (!ValidCardHistory(s.CardHistory)) s.CardHistory = defaults.CardHistory;
    s.Bank = WholeCredits(r.Double(kBank), defaults.Bank);
    s.DoubleUpsWon = Count(r.Int32(kDoubleUpsWon));
    s.DoubleUpsLost = Count(r.Int32(kDoubleUpsLost));
    s.Carried2095 = r.Int32(kCarried2095);
    s.FeaturesWon = Count(r.Int32(kFeaturesWon));
    s.GamesPlayed = Count(r.Int32(kGamesPlayed));
    s.PlayerNameShort = PrintableShortString(r, kPlayerNameShort, kPlayerNameShortMax)
                            ? r.ShortString(kPlayerNameShort, kPlayerNameShortMax)
                            : defaults.PlayerNameShort;
    s.Credits = WholeCredits(r.Double(kCredits), defaults.Credits);
    // 0 is repaired to 1 by the load; anything the ladder cannot reach takes the default.
    const int32_t bet = r.Int32(kBetPerLine);
    s.BetPerLine = bet >= 0 && bet <= 1000 ? bet : defaults.BetPerLine;
    const int32_t speed = r.Int32(kReelSpeed);
    s.ReelSpeed = speed >= 1 && speed <= 20 ? speed : defaults.ReelSpeed;
    s.WinCounterOn = OnOff(r.Int32(kWinCounterOn), defaults.WinCounterOn);
    s.PlayWinMusic = OnOff(r.Int32(kPlayWinMusic), defaults.PlayWinMusic);
    s.PlayFeatureMusic = OnOff(r.Int32(kPlayFeatureMusic), defaults.PlayFeatureMusic);
    s.PlayVoiceovers = OnOff(r.Int32(kPlayVoiceovers), defaults.PlayVoiceovers);
    s.PlaySounds = OnOff(r.Int32(kPlaySounds), defaults.PlaySounds);
    s.PlaySpinBeep = OnOff(r.Int32(kPlaySpinBeep), defaults.PlaySpinBeep);
    s.PlayScatterSounds = OnOff(r.Int32(kPlayScatterSounds), defaults.PlayScatterSounds);
    s.RunInWindow = OnOff(r.Int32(kRunInWindow), defaults.RunInWindow);
    s.UltrafastMode = OnOff(r.Int32(kUltrafastMode), defaults.UltrafastMode);
    s.Carried7177 = r.Int32(kCarried7177);
    s.Carried7181 = r.Int32(kCarried7181);
    s.BestWinBetPerLine = r.Int32(kBestWinBetPerLine);
    s.LastFeatureGame = Count(r.Int32(kLastFeatureGame));
    // The feature cannot have come after the last game played.
    if (s.LastFeatureGame > s.GamesPlayed) s.LastFeatureGame = defaults.LastFeatureGame;
    s.Carried7197 = r.Byte(kCarried7197);
    s.LifetimeBet = Total(r.Double(kLifetimeBet));
    s.LifetimeNet = WholeCredits(r.Double(kLifetimeNet), defaults.LifetimeNet);
    s.Carried7214 = r.Double(kCarried7214);
    s.BestWin = Total(r.Double(kBestWin));
    s.BestWinCheck = r.ShortString(kBestWinCheck, kTextMax);
    s.Carried7281 = r.ShortString(kCarried7281, kTextMax);
    s.BestWinEpoch = r.Int32(kBestWinEpoch);
    s.BestWinEpochText = r.ShortString(kBestWinEpochText, kTextMax);
    s.Carried7387 = r.ShortString(kCarried7387, kTextMax);
    s.Carried7438 = r.ShortString(kCarried7438, kTextMax);
    // Not a number fails the "greater than the floor" test like a low value does, and is
    // replaced the same way; so is an infinite cut-off, which no meter could reach.
    const double cutoff = r.Double(kAutoplayCutoff);
    s.AutoplayCutoff = std::isfinite(cutoff) && cutoff > kAutoplayCutoffFloor ? cutoff : kAutoplayCutoffReplacement;
    s.ProgramPath = r.ShortString(kProgramPath, kProgramPathMax);
    s.Carried7999 = r.Int32(kCarried7999);
    s.AutoCutoffFollowsBest = OnOff(r.Int32(kAutoCutoffFollowsBest), defaults.AutoCutoffFollowsBest);
    s.Carried8007 = r.Int32(kCarried8007);
    s.FeatureTimerSeconds = r.Int32(kFeatureTimerSeconds);
    if (s.FeatureTimerSeconds > kMaxFeatureTimerSeconds) s.FeatureTimerSeconds = defaults.FeatureTimerSeconds;
    s.PlayGrandpotSounds = OnOff(r.Int32(kPlayGrandpotSounds), defaults.PlayGrandpotSounds);
    s.FeatureLevel = r.Int32(kFeatureLevel);
    s.PlayLinkedJackpots = r.Byte(kPlayLinkedJackpots) != 0;
}

}  // namespace tresmont
