#pragma once
// The rules of both double-ups, free of any screen, sound or file: what each choice and
// bet wins on and pays, where the table's click areas lie, the wheel's colours and
// labels, the number call-out and the recommendation. Everything here is plain data and
// arithmetic so it can be checked case by case.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rng.h"

namespace tresmont {

// A click area on the 800 x 600 gamble surface, both ends inclusive.
struct GambleArea {
    int32_t x1 = 0, x2 = -1, y1 = 0, y2 = -1;
    bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// --- the card double-up ------------------------------------------------------------------

namespace card {
inline constexpr int32_t kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3, kBlack = 4, kRed = 5;
inline constexpr int32_t kNoChoiceYet = -2;   // CardChoice before the first guess
inline constexpr int32_t kLost = -1;          // CardChoice after a lost guess
inline constexpr int32_t kNoCard = -1;        // CardDrawn while no card shows
inline constexpr size_t kHistoryLength = 14;  // digits kept in the profile
inline constexpr int kHistoryShown = 10;      // digits ever drawn
inline constexpr char kEmptySlot = '9';
}  // namespace card

// Whether a choice (0..5) wins on a drawn suit (0..3). Anything out of range loses.
bool CardChoiceWins(int32_t choice, int32_t suit);
// What a winning choice multiplies the win by: 4 for a suit, 2 for a colour, 0 else.
int32_t CardFactor(int32_t choice);
// Click areas of the six choices (index = choice code) and of the collect button.
const std::array<GambleArea, 6>& CardChoiceAreas();
GambleArea CardCollectArea();
// The card history with a newly drawn suit in front, kept to its 14 digits.
std::string PushCardHistory(const std::string& history, int32_t suit);

// --- the roulette double-up --------------------------------------------------------------

namespace roulette {
inline constexpr int32_t kFirstDozen = 37, kSecondDozen = 38, kThirdDozen = 39;
inline constexpr int32_t kLowHalf = 40, kEven = 41, kRed = 42, kBlack = 43, kOdd = 44, kHighHalf = 45;
inline constexpr int32_t kZero = 46, kDoubleZero = 47;
inline constexpr int32_t kTopColumn = 48, kBottomColumn = 49, kMiddleColumn = 50;
inline constexpr int32_t kFirstBet = 1, kLastBet = 50;
inline constexpr int32_t kColourRed = 0, kColourBlack = 1, kColourGreen = 2;   // pocket colour patterns
inline constexpr int32_t kStraightFactor = 35;
inline constexpr int32_t kAutoDoubleZero = 0, kAutoZero = 1, kAutoLetGameChoose = 38, kAutoRandom = 39;
}  // namespace roulette

// The black numbers of the wheel; the other numbers 1..36 are red.
bool IsBlackNumber(int32_t n);
// Whether a pocket code is a real pocket: 1..36, zero (46) or double zero (47).
bool IsPocket(int32_t pocket);
// 0 red, 1 black, 2 green (zero, double zero), -1 for anything that is not a pocket.
int32_t PocketColour(int32_t pocket);
// What a bet multiplies the win by when the given pocket comes up; 0 when it loses
// (and for codes that are not bets or pockets).
int32_t BetFactor(int32_t bet, int32_t pocket);
// The pocket code for a draw of 1..38 (37 is zero, 38 double zero).
int32_t PocketFromDraw(int32_t draw);
// The click area of a bet code on the table of style 1; an empty area outside 1..50.
GambleArea BetArea(int32_t bet);
// The bet whose area holds the point, tested in code order (the first hit wins); 0: none.
int32_t BetAt(int x, int y);
// The small label of a pocket or straight bet: "0", "00" or the number; "" otherwise.
std::string PocketLabel(int32_t code);
// The big label of the drawn pocket: "07", "17", " 0", "00"; "" for a non-pocket.
std::string DrawnPocketLabel(int32_t pocket);
// The exit button of the table picture (while no spin runs).
bool IsRouletteExit(int x, int y);

// One step of the number call-out: a voice file to play, or a pause (file empty).
struct CallOutStep {
    std::string File;   // in the game folder's notation, e.g. "voice\twenty.ogg"
    int PauseMs = 0;
    bool operator==(const CallOutStep&) const = default;
};
// The call-out of a drawn pocket; empty for a non-pocket.
std::vector<CallOutStep> CallOut(int32_t pocket);

// The number suggested to the player, in the automatic-roulette list's index space
// (1 = zero, 2..37 = numbers 1..36). `histDrawn` is the long history, 1-based.
int32_t RecommendNumber(const std::array<int32_t, 1001>& histDrawn, Rng& rng);
// The bet the automatic roulette places for a list index; 0 when it places none.
// Index 39 draws among 37 values: 1..36 and zero for the 37th.
int32_t AutoRouletteBet(int32_t index, int32_t recommendation, Rng& rng);

// --- statistics -------------------------------------------------------------------------

// The fifteen counters of the gamble file, in their stored order.
namespace stats {
inline constexpr int kEvenOddBets = 0, kEvenOddWon = 1, kEvenOddLost = 2;
inline constexpr int kRedBlackBets = 3, kRedBlackWon = 4, kRedBlackLost = 5;
inline constexpr int kDozenBets = 6, kDozenWon = 7, kDozenLost = 8;
inline constexpr int kHalfBets = 9, kHalfWon = 10, kHalfLost = 11;
inline constexpr int kStraightBets = 12, kStraightWon = 13, kStraightLost = 14;
inline constexpr int kCount = 15;
}  // namespace stats
using GambleStatistics = std::array<int32_t, stats::kCount>;

// Counts one spin into the statistics by the kind of its bet; column bets and codes
// outside the table are not counted.
void CountStatistics(GambleStatistics& s, int32_t bet, int32_t pocket, bool won);

}  // namespace tresmont
