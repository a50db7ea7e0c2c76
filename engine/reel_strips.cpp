/*
 * Regenerates reel strips in place, places feature symbols and resolves where spinning reels stop.
 * RandomizeReel runs Regenerate, which cleans a strip and passes this run's caps and the protected
 * stops' counts to the direct or literal quota pass, then Place, which overwrites fixed stops from
 * MachineState flags; the schedule methods call it in fixed reel orders. All draws come from one
 * shared Rng in call order, so changing the order or number of calls changes every later outcome
 * of a seeded run.
 */
#include "engine/reel_strips.h"

#include <algorithm>

namespace tresmont {

namespace {
// Caps for symbols 1..13; index 0 is unused.
constexpr std::array<int, 14> kTableA = {0, 10, 14, 14, 10, 10, 4, 8, 14, 4, 14, 10, 14, 10};
constexpr std::array<int, 14> kTableB = {0, 14, 14, 14, 8, 8, 4, 4, 10, 4, 14, 18, 8, 8};

constexpr int kPaidBeforeSave[] = {1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2};
// 0 stands for a regeneration of every reel.
constexpr int kPaidAfterSave[] = {2, 3, 2, 1, 1, 0, 1, 1, 1, 3, 1, 2, 1};

}  // namespace

const std::array<int, 14>& QuotaTableA() { return kTableA; }
const std::array<int, 14>& QuotaTableB() { return kTableB; }

// StopIndexAfter can leave StopIndex at 0, which maps to kStops: 0 gives kStops, 1, 2, 3, and
// kStops - 1 gives kStops - 1, kStops, 1, 2.
std::array<int, 4> StripGenerator::ProtectedStops(int reel) const {
    const int s = s_.Reels[reel].StopIndex;
    std::array<int, 4> stops{};
    for (int k = 0; k < 4; ++k) {
        int v = s + k;
        if (v > kStops) v -= kStops;
        if (v == 0) v = kStops;
        stops[k] = v;
    }
    return stops;
}

// Later adjustments overwrite earlier ones. Game type 38 at game 20, outside free games and
// gamble, with a feature within the last 60 games: table B, then Scatter 2 (20 % 4), then 3 (20 %
// 5); payout mode 5 makes it 4, and over 30 free games left would force 1.
std::array<int, 14> StripGenerator::CapsForThisRun() {
    const int g = s_.GamesPlayed;
    const bool tableB = g % 4 == 0 && !s_.FreeGamesActive && !s_.GambleBusy;
    std::array<int, 14> cap = tableB ? kTableB : kTableA;
    if (s_.GameType == 38) {
        if (g % 4 == 0) cap[sym::Scatter] = 2;
        if (g % 5 == 0) cap[sym::Scatter] = 3;
        if (g % 3 == 0) cap[sym::Wildcard] = 3;
        if (!s_.FreeGamesActive && g - s_.LastFeatureGame > 60) cap[sym::Scatter] = 4;
        switch (s_.PayoutMode) {
            case 1: cap[sym::Scatter] = 1; break;
            // Only mode 2 draws here, which shifts every later draw.
            case 2: cap[sym::Scatter] = rng_.Random(2) == 1 ? 2 : 1; break;
            case 3: cap[sym::Scatter] = 2; break;
            case 5: cap[sym::Scatter] += 1; break;
            default: break;
        }
        if (s_.FreeGamesLeft > 30) cap[sym::Scatter] = 1;
        if (s_.DiamondActive) cap[sym::Wildcard] = 0;
    }
    return cap;
}

void StripGenerator::Regenerate(int reel) {
    ReelStrip& strip = s_.Strips[reel];

    // Feature pictures (and anything out of range) go back to plain symbols first, so
    // the quota pass below only ever sees regular symbols and the kept "Flasher".
    // Most strips hold nothing to clean: one branch-free look tells.
    uint32_t unclean = 0;
    // Subtracting 1 and comparing unsigned flags 0, negatives (which wrap) and anything above
    // Flasher in one test: 0 and 15 are flagged, 1 and 14 are not.
    for (int i = 1; i <= kStops; ++i) unclean |= static_cast<uint32_t>(strip[i] - 1) >= uint32_t{sym::Flasher};
    if (unclean) {
        // Out-of-range values are redrawn before zeros, so draws reach stops in that order;
        // replacements are 1..12.
        for (int i = 1; i <= kStops; ++i)
            if (strip[i] > sym::Flasher || strip[i] < 0) strip[i] = 1 + rng_.Random(12);
        for (int i = 1; i <= kStops; ++i)
            if (strip[i] == 0) strip[i] = 1 + rng_.Random(12);
    }

    QuotaPassInput in;
    in.cap = CapsForThisRun();
    // Only regular symbols count against the caps; a kept Flasher counts for nothing.
    for (int p : ProtectedStops(reel)) {
        in.isProtected[p] = true;
        if (strip[p] >= sym::FirstRegular && strip[p] <= sym::LastRegular) ++in.count[strip[p]];
    }
    // Some 2700 stops are drawn before every paid game: the production generator takes
    // the direct pass, any other (a test's script) sees every candidate drawn.
    const QuotaPassResult r = fast_ ? DirectQuotaPass(*fast_, strip, in) : LiteralQuotaPass(rng_, strip, in);
    lastDraws_ = r.draws;
    lastExhausted_ = r.exhausted;
}

// Later placements overwrite earlier ones: under the vault background with DiamondWildCount 5 and
// ExtraWildCount 3, stops 1..3 end as Wildcard and 4..5 as WildcardDiamond. Each symbol placed
// here except Wildcard lies above Flasher, so the next Regenerate cleans it away.
void StripGenerator::Place(int reel) {
    ReelStrip& strip = s_.Strips[reel];
    if (s_.VaultBackground && reel == 3)
        for (int stop : {10, 11, 12, 55, 56, 57}) strip[stop] = sym::GoldenSafe;
    if (s_.FreeGamesActive && (reel == 1 || reel == s_.ReelCount)) {
        strip[30 + rng_.Random(15)] = sym::CarAnim;
        strip[60 + rng_.Random(15)] = sym::CarAnim;
    }
    if (s_.VaultBalance >= 200) {
        if (!s_.FreeGamesActive && reel == 3) strip[20] = sym::CVSafe;
        if (!s_.FreeGamesActive) {
            // Random(3) is evaluated before the reel test, so every reel placed here takes a draw,
            // not only reel 3.
            if (rng_.Random(3) == 0 && reel == 3) strip[50] = sym::CVSafe;
        }
        if (s_.VaultBalance >= 1500 && !s_.FreeGamesActive && reel == 3) strip[62] = sym::CVSafe;
        if (s_.VaultBalance >= 2500 && !s_.FreeGamesActive && reel == 3) strip[32] = sym::CVSafe;
        if (s_.VaultBalance >= 5000 && !s_.FreeGamesActive && reel == 3) strip[72] = sym::CVSafe;
    }
    if (s_.DiamondActive) {
        const int n = std::clamp(s_.DiamondWildCount, 0, kStops);
        for (int i = 1; i <= n; ++i) strip[i] = sym::WildcardDiamond;
    }
    if (s_.VaultBackground) {
        const int n = std::clamp(s_.ExtraWildCount, 0, kStops);
        for (int i = 1; i <= n; ++i) strip[i] = sym::Wildcard;
    }
}

void StripGenerator::RandomizeReel(int reel) {
    if (reel < 1 || reel > kMaxReels) return;
    Regenerate(reel);
    Place(reel);
}

void StripGenerator::RAR() {
    for (int r = 1; r <= s_.ReelCount; ++r) RandomizeReel(r);
}

// Random(3) <= 1 picks the shorter period with chance 2 in 3; with RowCount 3 the safe sits on
// every 7th or every 8th stop.
void StripGenerator::PrepCVReels() {
    const int period7 = s_.RowCount + 4;
    const int period8 = s_.RowCount + 5;
    for (int r = 1; r <= s_.ReelCount; ++r) {
        const int period = rng_.Random(3) <= 1 ? period7 : period8;
        for (int i = 1; i <= kStops; ++i) s_.Strips[r][i] = i % period == 0 ? sym::CVSafe : sym::CVGrey;
    }
}

// afterStep gets 1..12, once after each entry; an empty function is skipped.
void StripGenerator::PaidGameScheduleBeforeSave(const std::function<void(int)>& afterStep) {
    int step = 0;
    for (int reel : kPaidBeforeSave) {
        RandomizeReel(reel);
        if (afterStep) afterStep(++step);
    }
}

void StripGenerator::PaidGameScheduleAfterSave() {
    for (int reel : kPaidAfterSave) {
        if (reel == 0)
            RAR();
        else
            RandomizeReel(reel);
    }
}

void StripGenerator::ProfileLoadRegeneration() {
    for (int i = 0; i < kProfileLoadRegenerations; ++i) RandomizeReel(2);
}

void StripGenerator::CreditCheckRegeneration() {
    RandomizeReel(1);
    RandomizeReel(2);
    RandomizeReel(2);
    for (int i = 0; i < 5; ++i) RAR();
    RandomizeReel(2);
    for (int i = 0; i < 5; ++i) RAR();
}

// Draws 0 and 1 share the first pattern. With stepPixels 128 and rows 3 the base is 1536, so draw
// 0 sends reel 1 1535 and reel 2 2559 pixels.
std::array<int32_t, kMaxReels + 1> StandardSpinDistances(int draw, int stepPixels, int rows) {
    const int base = 1152 + stepPixels * rows;
    std::array<int32_t, kMaxReels + 1> d{};
    if (draw <= 1) {
        const int add[] = {0, -1, 1023, 2175, 3327, 4479, 5631, 6655};
        for (int r = 1; r <= kMaxReels; ++r) d[r] = base + add[r];
    } else {
        const int add[] = {0, -1, 895, 1919, 2943, 3967, 4991, 3967};
        for (int r = 1; r <= kMaxReels; ++r) d[r] = base + add[r];
    }
    return d;
}

bool ReelShowsScatter(const ReelStrip& strip, int stopIndex, int rows) {
    for (int row = 1; row <= rows; ++row)
        if (strip[StopAtRow(stopIndex, row)] == sym::Scatter) return true;
    return false;
}

// The lengthening compounds: with Scatters on reels 1 and 2 of five, reel 3 gains 1280, reel 4
// twice that and reel 5 3840. ReelHasScatter is only set here, never cleared.
int ResolveSpinTravel(MachineState& s) {
    int scatterReels = 0;
    for (int r = 1; r <= s.ReelCount; ++r) {
        ReelRecord& reel = s.Reels[r];
        if (!reel.Spinning) continue;
        reel.StopIndex = StopIndexAfter(reel.StopIndex, reel.SpinDistance);
        if (ReelShowsScatter(s.Strips[r], reel.StopIndex, s.RowCount)) {
            ++scatterReels;
            s.ReelHasScatter[r] = true;
        }
        if (r >= 2 && scatterReels >= 2)
            for (int later = r + 1; later <= s.ReelCount; ++later) s.Reels[later].SpinDistance += 1280;
    }
    return scatterReels;
}

// Window is row-major with ReelCount cells per row: with five reels, row 2 of reel 3 is index 7.
void ReadWindow(MachineState& s) {
    for (int r = 1; r <= s.ReelCount; ++r) {
        bool scatter = false, wild = false;
        for (int row = 1; row <= s.RowCount; ++row) {
            const SymbolId v = s.Strips[r][StopAtRow(s.Reels[r].StopIndex, row)];
            s.Window[(row - 1) * s.ReelCount + (r - 1)] = v;
            s.WindowByReel[r][row] = v;
            scatter = scatter || v == sym::Scatter;
            wild = wild || v == sym::Wildcard;
        }
        s.ReelHasScatter[r] = scatter;
        s.ReelHasWild[r] = wild;
    }
}

}  // namespace tresmont
