#include "records/teledyne.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "records/record_codec.h"

namespace tresmont {

namespace {

// Whole credits beyond this are no longer exact in a double.
constexpr double kMaxExactCredits = 9007199254740992.0;   // 2^53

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

// Offsets are the layout's constants, always inside the record; one outside it reads
// as nothing rather than past the end.
int32_t TeleDyne::Int32(size_t offset) const { return ByteReader(Bytes).Int32(offset).value_or(0); }

void TeleDyne::SetInt32(size_t offset, int32_t value) { ByteWriter(Bytes).Int32(offset, value); }

double TeleDyne::Double(size_t offset) const { return ByteReader(Bytes).Double(offset).value_or(0.0); }

void TeleDyne::SetDouble(size_t offset, double value) { ByteWriter(Bytes).Double(offset, value); }

std::string TeleDyne::ShortString(size_t offset, size_t max) const {
    return ByteReader(Bytes).Text(offset, max).value_or(std::string());
}

void TeleDyne::SetShortString(size_t offset, size_t max, std::string_view text) {
    ByteWriter(Bytes).Text(offset, max, text);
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

namespace {

// The profile's one layout: every mirrored and carried field of the machine at its
// offset. The save stamps the version, the program's text and zero reserved words; the
// load reads the version and the start counter as the file holds them and repairs the
// rest afterwards (RepairLoaded).
template <class Io, class S>
void DyneFields(Io& io, S& s) {
    using namespace dyne;
    const auto stamp = [](int32_t value) { return [value](int32_t) { return value; }; };
    io.FixedInt32(kReserved0, 0);
    io.FixedText(kVersionText, kVersionTextMax, kProgramVersionText);
    io.FixedInt32(kReserved2024, 0);
    io.Int32(kStartCounter, s.StartCounter, TakeAll{}, stamp(0));
    io.Int32(kProfileVersionAt, s.ProfileVersion, TakeAll{}, stamp(kProfileVersion));
    io.Text(kCardHistory, kCardHistoryMax, s.CardHistory);
    io.Double(kBank, s.Bank);
    io.Int32(kDoubleUpsWon, s.DoubleUpsWon);
    io.Int32(kDoubleUpsLost, s.DoubleUpsLost);
    io.Int32(kCarried2095, s.Carried2095);
    io.Int32(kFeaturesWon, s.FeaturesWon);
    io.Int32(kGamesPlayed, s.GamesPlayed);
    io.Text(kPlayerNameShort, kPlayerNameShortMax, s.PlayerNameShort);
    io.Double(kCredits, s.Credits);
    io.Int32(kBetPerLine, s.BetPerLine);
    io.Int32(kReelSpeed, s.ReelSpeed);
    io.Int32(kWinCounterOn, s.WinCounterOn);
    io.Int32(kPlayWinMusic, s.PlayWinMusic);
    io.Int32(kPlayFeatureMusic, s.PlayFeatureMusic);
    io.Int32(kPlayVoiceovers, s.PlayVoiceovers);
    io.Int32(kPlaySounds, s.PlaySounds);
    io.Int32(kPlaySpinBeep, s.PlaySpinBeep);
    io.Int32(kPlayScatterSounds, s.PlayScatterSounds);
    io.Int32(kRunInWindow, s.RunInWindow);
    io.Int32(kUltrafastMode, s.UltrafastMode);
    io.Int32(kCarried7177, s.Carried7177);
    io.Int32(kCarried7181, s.Carried7181);
    io.Int32(kBestWinBetPerLine, s.BestWinBetPerLine);
    io.FixedInt32(kReserved7189, 0);
    io.Int32(kLastFeatureGame, s.LastFeatureGame);
    io.Byte(kCarried7197, s.Carried7197);
    io.Double(kLifetimeBet, s.LifetimeBet);
    io.Double(kLifetimeNet, s.LifetimeNet);
    io.Double(kCarried7214, s.Carried7214);
    io.Double(kBestWin, s.BestWin);
    io.Text(kBestWinCheck, kTextMax, s.BestWinCheck);
    io.Text(kCarried7281, kTextMax, s.Carried7281);
    io.Int32(kBestWinEpoch, s.BestWinEpoch);
    io.Text(kBestWinEpochText, kTextMax, s.BestWinEpochText);
    io.Text(kCarried7387, kTextMax, s.Carried7387);
    io.Text(kCarried7438, kTextMax, s.Carried7438);
    // A cut-off this low would stop autoplay at once; a NaN is no cut-off either.
    io.Double(kAutoplayCutoff, s.AutoplayCutoff, TakeAll{},
              [](double v) { return v > kAutoplayCutoffFloor ? v : kAutoplayCutoffReplacement; });
    io.Text(kProgramPath, kProgramPathMax, s.ProgramPath);
    io.Int32(kCarried7999, s.Carried7999);
    io.Int32(kAutoCutoffFollowsBest, s.AutoCutoffFollowsBest);
    io.Int32(kCarried8007, s.Carried8007);
    io.Int32(kFeatureTimerSeconds, s.FeatureTimerSeconds);
    io.FixedInt32(kReserved8015, 0);
    io.Int32(kPlayGrandpotSounds, s.PlayGrandpotSounds);
    io.Int32(kFeatureLevel, s.FeatureLevel);
    io.Bool(kPlayLinkedJackpots, s.PlayLinkedJackpots);
}

// Values a damaged record could hold that would put nonsense on the meters are
// replaced, in the order of the record (a rule may look at a field repaired before it).
void RepairLoaded(const TeleDyne& r, MachineState& s) {
    using namespace dyne;
    const MachineState defaults;
    if (!ValidCardHistory(s.CardHistory)) s.CardHistory = defaults.CardHistory;
    s.Bank = WholeCredits(s.Bank, defaults.Bank);
    s.DoubleUpsWon = Count(s.DoubleUpsWon);
    s.DoubleUpsLost = Count(s.DoubleUpsLost);
    s.FeaturesWon = Count(s.FeaturesWon);
    s.GamesPlayed = Count(s.GamesPlayed);
    if (!PrintableShortString(r, kPlayerNameShort, kPlayerNameShortMax)) s.PlayerNameShort = defaults.PlayerNameShort;
    s.Credits = WholeCredits(s.Credits, defaults.Credits);
    // 0 is repaired to 1 by the load; anything the ladder cannot reach takes the default.
    if (s.BetPerLine < 0 || s.BetPerLine > 1000) s.BetPerLine = defaults.BetPerLine;
    if (s.ReelSpeed < 1 || s.ReelSpeed > 20) s.ReelSpeed = defaults.ReelSpeed;
    s.WinCounterOn = OnOff(s.WinCounterOn, defaults.WinCounterOn);
    s.PlayWinMusic = OnOff(s.PlayWinMusic, defaults.PlayWinMusic);
    s.PlayFeatureMusic = OnOff(s.PlayFeatureMusic, defaults.PlayFeatureMusic);
    s.PlayVoiceovers = OnOff(s.PlayVoiceovers, defaults.PlayVoiceovers);
    s.PlaySounds = OnOff(s.PlaySounds, defaults.PlaySounds);
    s.PlaySpinBeep = OnOff(s.PlaySpinBeep, defaults.PlaySpinBeep);
    s.PlayScatterSounds = OnOff(s.PlayScatterSounds, defaults.PlayScatterSounds);
    s.RunInWindow = OnOff(s.RunInWindow, defaults.RunInWindow);
    s.UltrafastMode = OnOff(s.UltrafastMode, defaults.UltrafastMode);
    s.LastFeatureGame = Count(s.LastFeatureGame);
    // The feature cannot have come after the last game played.
    if (s.LastFeatureGame > s.GamesPlayed) s.LastFeatureGame = defaults.LastFeatureGame;
    s.LifetimeBet = Total(s.LifetimeBet);
    s.LifetimeNet = WholeCredits(s.LifetimeNet, defaults.LifetimeNet);
    s.BestWin = Total(s.BestWin);
    // Not a number fails the "greater than the floor" test like a low value does, and is
    // replaced the same way; so is an infinite cut-off, which no meter could reach.
    if (!(std::isfinite(s.AutoplayCutoff) && s.AutoplayCutoff > kAutoplayCutoffFloor))
        s.AutoplayCutoff = kAutoplayCutoffReplacement;
    s.AutoCutoffFollowsBest = OnOff(s.AutoCutoffFollowsBest, defaults.AutoCutoffFollowsBest);
    if (s.FeatureTimerSeconds > kMaxFeatureTimerSeconds) s.FeatureTimerSeconds = defaults.FeatureTimerSeconds;
    s.PlayGrandpotSounds = OnOff(s.PlayGrandpotSounds, defaults.PlayGrandpotSounds);
}

}  // namespace

void TransferGameToDyne(const MachineState& s, TeleDyne& r) {
    FieldSaver saver(r.Bytes);
    DyneFields(saver, s);
}

void TransferDyneToGame(const TeleDyne& r, MachineState& s) {
    FieldLoader loader(r.Bytes);
    DyneFields(loader, s);
    RepairLoaded(r, s);
}

}  // namespace tresmont
