/*
 * Implements the rules of both double-ups as plain functions of their codes and an Rng. The card
 * part maps a choice to its winning suits, its factor and its click area, and puts each drawn suit
 * at the front of a digit history. The roulette part maps bet codes 1..50 and pocket codes (1..36,
 * 46, 47) to payouts, table areas, labels and voice steps. It also derives the recommended number
 * in the same index space that AutoRouletteBet reads. CountStatistics files a spin under one of
 * five bet kinds.
 */
#include "gamble/gamble_rules.h"

namespace tresmont {

// --- card --------------------------------------------------------------------------------

bool CardChoiceWins(int32_t choice, int32_t suit) {
    // Suits outside 0..3, such as kNoCard (-1), lose for every choice.
    if (suit < 0 || suit > 3) return false;
    // A suit choice carries the same code as its suit, so equality decides it.
    if (choice >= card::kSpades && choice <= card::kHearts) return choice == suit;
    if (choice == card::kBlack) return suit == card::kSpades || suit == card::kClubs;
    if (choice == card::kRed) return suit == card::kDiamonds || suit == card::kHearts;
    return false;
}

int32_t CardFactor(int32_t choice) {
    if (choice >= card::kSpades && choice <= card::kHearts) return 4;
    if (choice == card::kBlack || choice == card::kRed) return 2;
    return 0;
}

const std::array<GambleArea, 6>& CardChoiceAreas() {
    static constexpr std::array<GambleArea, 6> kAreas{{
        {638, 724, 307, 394},   // spades
        {535, 621, 307, 394},   // clubs
        {189, 278, 307, 394},   // diamonds
        {84, 173, 307, 394},    // hearts
        {548, 719, 218, 304},   // black
        {98, 267, 218, 304},    // red
    }};
    return kAreas;
}

GambleArea CardCollectArea() { return {654, 771, 516, 569}; }

std::string PushCardHistory(const std::string& history, int32_t suit) {
    std::string h;
    // A suit outside 0..3 is written as 9, the empty-slot digit. Suit 2 drawn onto the history
    // "130" gives "2130".
    h += static_cast<char>('0' + (suit >= 0 && suit <= 3 ? suit : 9));
    h += history;
    // Only the newest 14 digits are kept, so the oldest digit falls off the end.
    if (h.size() > card::kHistoryLength) h.resize(card::kHistoryLength);
    return h;
}

// --- roulette ----------------------------------------------------------------------------

bool IsBlackNumber(int32_t n) {
    switch (n) {
        case 2: case 4: case 6: case 8: case 10: case 11: case 13: case 15: case 17:
        case 20: case 22: case 24: case 26: case 28: case 29: case 31: case 33: case 35:
            return true;
        default:
            return false;
    }
}

bool IsPocket(int32_t pocket) {
    // Codes 37..45 and 48..50 are bet codes, not pockets.
    return (pocket >= 1 && pocket <= 36) || pocket == roulette::kZero || pocket == roulette::kDoubleZero;
}

int32_t PocketColour(int32_t pocket) {
    if (pocket == roulette::kZero || pocket == roulette::kDoubleZero) return roulette::kColourGreen;
    if (pocket < 1 || pocket > 36) return -1;
    return IsBlackNumber(pocket) ? roulette::kColourBlack : roulette::kColourRed;
}

int32_t BetFactor(int32_t bet, int32_t pocket) {
    using namespace roulette;
    // A code that is not a pocket pays nothing for any bet.
    if (!IsPocket(pocket)) return 0;
    // Straight bets on 1..36, zero or double zero pay 35 only on their exact pocket.
    if ((bet >= 1 && bet <= 36) || bet == kZero || bet == kDoubleZero) return bet == pocket ? kStraightFactor : 0;
    // Every other bet loses on zero and double zero.
    if (pocket > 36) return 0;
    const int32_t n = pocket;
    switch (bet) {
        case kFirstDozen: return n <= 12 ? 3 : 0;
        case kSecondDozen: return n >= 13 && n <= 24 ? 3 : 0;
        case kThirdDozen: return n >= 25 ? 3 : 0;
        case kLowHalf: return n <= 18 ? 2 : 0;
        case kEven: return n % 2 == 0 ? 2 : 0;
        // Red is any number 1..36 that is not black; zero and double zero have already returned
        // above.
        case kRed: return !IsBlackNumber(n) ? 2 : 0;
        case kBlack: return IsBlackNumber(n) ? 2 : 0;
        case kOdd: return n % 2 == 1 ? 2 : 0;
        case kHighHalf: return n >= 19 ? 2 : 0;
        // Columns go by the remainder mod 3: 3, 6 .. 36 are top, 1, 4 .. 34 are bottom, and 2, 5
        // .. 35 are middle. These match the rows that BetArea draws.
        case kTopColumn: return n % 3 == 0 ? 3 : 0;
        case kBottomColumn: return n % 3 == 1 ? 3 : 0;
        case kMiddleColumn: return n % 3 == 2 ? 3 : 0;
        default: return 0;
    }
}

int32_t PocketFromDraw(int32_t draw) {
    if (draw == 37) return roulette::kZero;
    if (draw == 38) return roulette::kDoubleZero;
    return draw;
}

GambleArea BetArea(int32_t bet) {
    GambleArea a;
    if (bet >= 1 && bet <= 36) {
        // Row 0 holds multiples of 3, row 1 numbers leaving 2, and row 2 numbers leaving 1. For
        // 17: column (17 - 1) / 3 = 5 gives x1 = 370 + 140 = 510, and 17 % 3 = 2 gives row 1, so
        // y1 = 267.
        const int32_t row = bet % 3 == 0 ? 0 : (bet % 3 == 2 ? 1 : 2);
        a.x1 = 370 + 28 * ((bet - 1) / 3);
        a.x2 = a.x1 + 26;
        a.y1 = 224 + 43 * row;
        a.y2 = a.y1 + 41;
    } else if (bet >= 37 && bet <= 39) {
        a.x1 = 368 + 112 * (bet - 37);
        a.x2 = a.x1 + 114;
        a.y1 = 347;
        a.y2 = 388;
    } else if (bet >= 40 && bet <= 45) {
        a.x1 = 368 + 56 * (bet - 40);
        a.x2 = a.x1 + 58;
        a.y1 = 382;
        a.y2 = 423;
    } else if (bet == roulette::kZero) {
        a = {330, 368, 288, 351};
    } else if (bet == roulette::kDoubleZero) {
        a = {330, 368, 221, 287};
    } else if (bet >= 48 && bet <= 50) {
        // The tops are listed in code order 48, 49, 50: the top column at 224, the bottom at 310
        // and the middle at 267, the same rows as the numbers.
        static constexpr int32_t kTops[] = {224, 310, 267};
        a.x1 = 706;
        a.x2 = 732;
        a.y1 = kTops[bet - 48];
        a.y2 = a.y1 + 41;
    }
    // Any other code keeps the default area, whose x2 and y2 of -1 lie below x1 and y1, so
    // Contains is never true.
    return a;
}

int32_t BetAt(int x, int y) {
    for (int32_t bet = roulette::kFirstBet; bet <= roulette::kLastBet; ++bet)
        if (BetArea(bet).Contains(x, y)) return bet;
    return 0;
}

std::string PocketLabel(int32_t code) {
    if (code == roulette::kZero) return "0";
    if (code == roulette::kDoubleZero) return "00";
    if (code >= 1 && code <= 36) return std::to_string(code);
    return {};
}

std::string DrawnPocketLabel(int32_t pocket) {
    if (pocket == roulette::kZero) return " 0";
    if (pocket == roulette::kDoubleZero) return "00";
    // One-digit numbers are padded with a 0, and zero with a space, so every pocket's label is two
    // characters wide.
    if (pocket >= 1 && pocket <= 9) return "0" + std::to_string(pocket);
    if (pocket >= 10 && pocket <= 36) return std::to_string(pocket);
    return {};
}

bool IsRouletteExit(int x, int y) { return x >= 690 && y > 550; }

std::vector<CallOutStep> CallOut(int32_t pocket) {
    static constexpr const char* kNumbers[] = {
        "",         "one",       "two",      "three",    "four",     "five",    "six",
        "seven",    "eight",     "nine",     "ten",      "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen",   "sixteen",  "seventeen", "eighteen", "nineteen", "twenty"};
    // Paths use a backslash, matching the notation of the call-out steps.
    auto file = [](const std::string& word) { return CallOutStep{"voice\\" + word + ".ogg", 0}; };
    if (pocket == roulette::kZero) return {file("zero")};
    if (pocket == roulette::kDoubleZero) return {file("doublezero")};
    if ((pocket >= 1 && pocket <= 20)) return {file(kNumbers[pocket])};
    if (pocket == 30) return {file("thirty")};
    // Numbers 21..29 speak "twenty", pause 550 ms, then the unit word: 24 gives twenty, a pause,
    // then four.
    if (pocket >= 21 && pocket <= 29) return {file("twenty"), {"", 550}, file(kNumbers[pocket - 20])};
    // Numbers 31..36 use a longer 620 ms pause. Thirty is handled above because kNumbers[0] is
    // empty.
    if (pocket >= 31 && pocket <= 36) return {file("thirty"), {"", 620}, file(kNumbers[pocket - 30])};
    return {};
}

int32_t RecommendNumber(const std::array<int32_t, 1001>& histDrawn, Rng& rng) {
    int64_t sum = 0;
    // Sums the drawn numbers 0..36 found in history elements 950..1000, the oldest slots. Zero and
    // double zero are stored as 46 and 47, so they are skipped.
    for (size_t i = 950; i <= 1000; ++i)
        if (histDrawn[i] >= 0 && histDrawn[i] <= 36) sum += histDrawn[i];
    // Integer division: a sum of 900 gives a base of 18.
    int32_t r = static_cast<int32_t>(sum / 50);
    // Each nudge has its own chance; the order of the draws is part of the rule.
    if (rng.Random(3) == 0) r += rng.Random(12);
    if (rng.Random(3) == 0) r -= rng.Random(12);
    if (rng.Random(4) == 0) r -= rng.Random(20);
    if (rng.Random(4) == 0) r += rng.Random(20);
    if (rng.Random(4) == 0) r += rng.Random(20);
    // A zero base may be replaced by a draw, and that draw can itself be 0.
    if (r == 0 && rng.Random(2) == 0) r = rng.Random(36);
    // The cap comes before the final downward nudge, so the result never exceeds 37. A value of 40
    // becomes 37, and may then lose up to 19.
    if (r > 37) r = 37;
    if (rng.Random(4) == 0) r -= rng.Random(20);
    // Index 0 would be double zero, which is never recommended.
    if (r < 2) r = 1;
    return r;
}

int32_t AutoRouletteBet(int32_t index, int32_t recommendation, Rng& rng) {
    auto fromIndex = [](int32_t i) -> int32_t {
        if (i == roulette::kAutoDoubleZero) return roulette::kDoubleZero;
        if (i == roulette::kAutoZero) return roulette::kZero;
        // List indices 2..37 stand for the numbers 1..36, so index 19 bets on 18.
        if (i >= 2 && i <= 37) return i - 1;
        return 0;
    };
    if (index >= 0 && index <= 37) return fromIndex(index);
    // The recommendation uses the same index space, so a recommendation of 1 bets on zero.
    if (index == roulette::kAutoLetGameChoose) return fromIndex(recommendation);
    if (index == roulette::kAutoRandom) {
        // 37 values: the straight numbers 1..36, and zero standing for the 37th.
        const int32_t v = rng.Random(37) + 1;
        return v == 37 ? roulette::kZero : v;
    }
    return 0;
}

// --- statistics --------------------------------------------------------------------------

void CountStatistics(GambleStatistics& s, int32_t bet, int32_t pocket, bool won) {
    using namespace roulette;
    // Bumps the kind's bet counter and exactly one of its won or lost counters, so each kind's
    // bets equal its wins plus its losses.
    auto count = [&](int bets, int wonAt, int lostAt, bool w) {
        s[static_cast<size_t>(bets)] += 1;
        s[static_cast<size_t>(w ? wonAt : lostAt)] += 1;
    };
    // The kinds are tested in turn, and column bets 48..50 match none of them. For straight bets
    // the outcome is decided by pocket == bet, not by won.
    if (bet == kEven || bet == kOdd) count(stats::kEvenOddBets, stats::kEvenOddWon, stats::kEvenOddLost, won);
    else if (bet == kRed || bet == kBlack) count(stats::kRedBlackBets, stats::kRedBlackWon, stats::kRedBlackLost, won);
    else if (bet >= kFirstDozen && bet <= kThirdDozen) count(stats::kDozenBets, stats::kDozenWon, stats::kDozenLost, won);
    else if (bet == kLowHalf || bet == kHighHalf) count(stats::kHalfBets, stats::kHalfWon, stats::kHalfLost, won);
    else if ((bet >= 1 && bet <= 36) || bet == kZero || bet == kDoubleZero)
        count(stats::kStraightBets, stats::kStraightWon, stats::kStraightLost, pocket == bet);
}

}  // namespace tresmont
