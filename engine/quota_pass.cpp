#include "engine/quota_pass.h"

#include <cmath>
#include <cstdint>

namespace tresmont {

namespace {

uint32_t Bit(SymbolId v) { return static_cast<uint32_t>(v) < 32u ? 1u << v : 0u; }

// Each stop's symbol as a bit, with the wrap-around laid out flat: [0] is stop 80,
// [81] and [82] are stops 1 and 2. Stops before the current one already hold this
// pass's symbols, stops after it the previous ones, as the neighbour rule reads them.
struct NeighbourBits {
    std::array<uint32_t, kStops + 3> bits{};
    explicit NeighbourBits(const ReelStrip& strip) {
        for (int k = 1; k <= kStops; ++k) bits[k] = Bit(strip[k]);
        bits[0] = bits[kStops];
        bits[kStops + 1] = bits[1];
        bits[kStops + 2] = bits[2];
    }
    uint32_t Around(int i) const {
        uint32_t n = bits[i + 1] | bits[i + 2];
        if (i >= 2) n |= bits[i - 1] | bits[i - 2];
        return n;
    }
    void Set(int i, uint32_t bit) {
        bits[i] = bit;
        if (i <= 2) bits[kStops + i] = bit;
    }
};

// Symbols still under their cap, one bit each: a candidate's test is then one bit test.
uint32_t UnderCap(const QuotaPassInput& in) {
    uint32_t m = 0;
    for (int j = 1; j <= 13; ++j)
        if (in.count[j] < in.cap[j]) m |= 1u << j;
    return m;
}

// --- the direct pass ---

// With every draw count at most budget/80 no stop can run out of budget: the stops
// before stop i used at most 79 x that, and the stop itself stays within it.
constexpr int LongCount(int budget) { return budget / kStops; }

// Chance that the literal loop needs more than `c` draws at a stop with `a` valid symbols.
constexpr std::array<double, 14> LongChances(int c) {
    std::array<double, 14> t{};
    t[0] = 1.0;
    for (int a = 1; a <= 13; ++a) {
        const double q = (13.0 - a) / 13.0;
        double p = 1.0;
        for (int k = 0; k < c; ++k) p *= q;
        t[a] = p;
    }
    return t;
}
constexpr std::array<double, 14> kLongChances = LongChances(LongCount(kCarryOverBudget));

// Draws the literal loop makes until a valid candidate, one Bernoulli(a/13) at a time;
// past `limit` the exact number no longer matters to the caller.
int DrawCount(FastRng& rng, int a, int limit) {
    int k = 1;
    while (k <= limit && rng.Random(13) >= a) ++k;
    return k;
}

struct PortableBits {
    static int Count(uint32_t m) { return __builtin_popcount(m); }
    // The r-th lowest set bit of m (r counted from 0), alone.
    static uint32_t Select(uint32_t m, uint32_t r) {
        for (; r > 0; --r) m &= m - 1;
        return m & (0u - m);
    }
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same with the processor's own instructions, where it has them (checked at run
// time, so the program still runs on processors without them).
struct X86Bits {
    static int Count(uint32_t m) {
        uint32_t c;
        asm("popcntl %1, %0" : "=r"(c) : "r"(m));
        return static_cast<int>(c);
    }
    static uint32_t Select(uint32_t m, uint32_t r) {
        uint32_t out;
        asm("pdepl %2, %1, %0" : "=r"(out) : "r"(1u << r), "r"(m));
        return out;
    }
};
bool HasX86Bits() {
    static const bool has = __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi2");
    return has;
}
#endif

// The rare case: at least one stop's count may be long enough to matter. The counts are
// drawn stop by stop under that condition (the first long one with its exact chance, the
// others as they come) and the budget is run over them as the literal loop would.
QuotaPassResult RunBudget(FastRng& rng, const std::array<uint8_t, kStops + 1>& valid, int generated,
                          bool zeroNext, const std::array<double, 14>& chances, int c, int budget) {
    // keep[i]: log of the chance that no count from stop i on is long.
    std::array<double, kStops + 2> keep{};
    for (int i = generated; i >= 1; --i) keep[i] = keep[i + 1] + std::log1p(-chances[valid[i]]);

    QuotaPassResult r;
    int d = 0;
    bool needLong = true;
    for (int i = 1; i <= generated; ++i) {
        if (d >= budget) {
            r.firstKept = i;
            break;
        }
        const int a = valid[i];
        int k;
        if (needLong && rng.NextUnit() < chances[a] / -std::expm1(keep[i])) {
            // Past c the count goes on as a fresh one: the loop has no memory.
            k = c + DrawCount(rng, a, budget + 1);
            needLong = false;
        } else if (needLong) {
            do k = DrawCount(rng, a, c + 1);
            while (k > c);
        } else {
            k = DrawCount(rng, a, budget + 1);
        }
        if (d + k - 1 > budget) {
            d = budget + 1;
            r.firstKept = i;
            break;
        }
        d += k;
    }
    if (r.firstKept > generated && zeroNext) {
        // A stop with no valid symbol draws until the budget is gone, if it is begun at all.
        if (d < budget) d = budget + 1;
        r.firstKept = generated + 1;
    }
    r.draws = d;
    r.exhausted = r.firstKept <= kStops;
    return r;
}

template <class Bits>
QuotaPassResult Direct(FastRng& shared, ReelStrip& strip, const QuotaPassInput& in) {
    // The generator's state stays in registers through the loop, not in memory.
    FastRng rng = shared;
    const ReelStrip before = strip;
    std::array<int, 14> left{};  // stops each symbol may still take
    for (int j = 1; j <= 13; ++j) left[j] = in.cap[j] - in.count[j];
    uint32_t underCap = UnderCap(in);
    const int c = LongCount(in.budget);
    const std::array<double, 14> chances =
        in.budget == kCarryOverBudget ? kLongChances : LongChances(c);

    // How many symbols were valid at each stop, and the sum of the chances that a stop's
    // count is long (an upper bound of the chance that any is).
    std::array<uint8_t, kStops + 1> valid{};
    double anyLongBound = 0;
    int generated = kStops;
    bool zeroNext = false;

    // The neighbours roll along with the stop: after1/after2 hold stops i+1 and i+2 as
    // they are now (the wrap reads stops 1 and 2 already rewritten), before1/before2 the
    // stops i-1 and i-2 as this pass left them. Stop 1 examines no stop before it; stop 2
    // examines stop 1 and the old stop 80.
    uint32_t after1 = Bit(strip[2]), after2 = Bit(strip[3]);
    const uint32_t old80 = Bit(strip[kStops]);
    uint32_t before1 = 0, before2 = 0;
    for (int i = 1; i <= kStops; ++i) {
        const uint32_t allowed = underCap & ~(after1 | after2 | before1 | before2);
        if (allowed == 0) [[unlikely]] {
            generated = i - 1;
            zeroNext = true;
            break;
        }
        const int a = Bits::Count(allowed);
        valid[i] = static_cast<uint8_t>(a);
        anyLongBound += chances[a];
        uint32_t here;
        // A protected stop draws its candidates too, but keeps its symbol whatever they are.
        if (in.isProtected[i]) [[unlikely]] {
            here = Bit(strip[i]);
        } else {
            here = Bits::Select(allowed, static_cast<uint32_t>(rng.Random(a)));
            const int j = __builtin_ctz(here);
            strip[i] = j;
            if (--left[j] == 0) [[unlikely]]
                underCap &= ~here;
        }
        before2 = i == 1 ? old80 : before1;
        before1 = here;
        after1 = after2;
        after2 = Bit(strip[i + 3 - (i + 3 > kStops ? kStops : 0)]);
    }

    QuotaPassResult r;
    const double x = rng.NextUnit();
    // 1 - prod(1 - p) <= sum(p); the margin covers the rounding of the sum.
    bool someLong = false;
    if (x < anyLongBound * (1 + 1e-9)) {
        double keepAll = 0;
        for (int i = 1; i <= generated; ++i) keepAll += std::log1p(-chances[valid[i]]);
        someLong = x < -std::expm1(keepAll);
    }
    if (someLong) {
        r = RunBudget(rng, valid, generated, zeroNext, chances, c, in.budget);
        for (int i = r.firstKept; i <= generated; ++i) strip[i] = before[i];
    } else if (zeroNext) {
        r.exhausted = true;
        r.firstKept = generated + 1;
        r.draws = in.budget + 1;
    }
    shared = rng;
    return r;
}

}  // namespace

QuotaPassResult LiteralQuotaPass(Rng& rng, ReelStrip& strip, const QuotaPassInput& in) {
    std::array<int, 14> count = in.count;
    uint32_t underCap = UnderCap(in);
    NeighbourBits nb(strip);
    QuotaPassResult r;
    int draws = 0;
    for (int i = 1; i <= kStops; ++i) {
        if (draws >= in.budget) {
            r.firstKept = i;
            break;
        }
        const uint32_t allowed = underCap & ~nb.Around(i);
        int j = 0;
        for (;;) {
            const int candidate = 1 + rng.Random(13);
            ++draws;
            if ((allowed >> candidate) & 1u) {
                j = candidate;
                break;
            }
            if (draws > in.budget) break;
        }
        if (j == 0) {
            r.firstKept = i;
            break;
        }
        if (!in.isProtected[i]) {
            strip[i] = j;
            nb.Set(i, 1u << j);
            if (++count[j] >= in.cap[j]) underCap &= ~(1u << j);
        }
    }
    r.draws = draws;
    r.exhausted = r.firstKept <= kStops;
    return r;
}

QuotaPassResult DirectQuotaPass(FastRng& rng, ReelStrip& strip, const QuotaPassInput& in) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (HasX86Bits()) return Direct<X86Bits>(rng, strip, in);
#endif
    return Direct<PortableBits>(rng, strip, in);
}

}  // namespace tresmont
