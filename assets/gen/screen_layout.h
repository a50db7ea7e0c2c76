#pragma once
// Where the game clicks and writes on each picture. The artwork is drawn around these
// places so that a meter value lands in its box and a click lands on the button that
// was drawn there. All rectangles are inclusive pixel ranges of the 800 x 600 screen.

#include <QRect>
#include <QRectF>

#include <array>

namespace tresmont::art::layout {

// An inclusive pixel range, as the game's hit tests use them.
struct Area {
    int x1, x2, y1, y2;
    QRect Rect() const { return QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1); }
};

// --- game screen ----------------------------------------------------------------
inline constexpr int kReelLeft = 52, kReelTop = 123, kReelRight = 746, kReelBottom = 506;
inline constexpr int kMeterTextY = 57;  // top of the meter figures (Arial bold 12 pt)
inline constexpr int kBetX = 140, kWinX = 252, kCreditsX = 438;
inline constexpr int kVaultTextX = 45, kVaultTextY = 27;    // Arial bold 10 pt, black
inline constexpr int kJackpotTextX = 655, kJackpotTextY = 59;
inline constexpr int kBestWinX = 250, kBestWinY = 14;       // 31 x 33 marker
inline constexpr int kButtonBarY = 510;
// The multiplier label while free games run: 99 x 23 at the reel window's left edge,
// y 30 (the free-game backdrops keep it clear).
inline constexpr Area kMultiplierFree{kReelLeft, kReelLeft + 98, 30, 52};

struct PaylineButton {
    int line;  // 0: a slot without a click area that shows "1"
    int left, top;
};
inline constexpr std::array<PaylineButton, 26> kPaylineButtons{{
    {1, 6, 304},   {2, 6, 133},   {3, 6, 473},   {4, 6, 246},   {5, 6, 361},
    {6, 6, 162},   {7, 6, 192},   {8, 6, 445},   {9, 6, 389},   {10, 6, 416},
    {11, 6, 218},  {12, 6, 332},  {13, 6, 273},  {14, 761, 218}, {15, 761, 445},
    {16, 761, 162}, {17, 761, 192}, {18, 761, 416}, {19, 761, 332}, {20, 761, 133},
    {21, 761, 273}, {22, 761, 361}, {23, 761, 246}, {24, 761, 389}, {25, 761, 473},
    {0, 761, 304},
}};
inline constexpr int kPaylineButtonW = 35, kPaylineButtonH = 25;

// Pen colours of the 25 paylines, so the number buttons match the drawn paths.
inline constexpr std::array<unsigned, 25> kPaylineColours{
    0x6666FF, 0xCC6699, 0x996699, 0xCC6699, 0xCC6666, 0x669999, 0x3399CC, 0x999999, 0x9966CC,
    0x666666, 0xCC9966, 0x6699CC, 0xCC9966, 0x663399, 0x999966, 0xCC9966, 0x669999, 0x6666FF,
    0xCC6666, 0x999966, 0x669999, 0x0099CC, 0xCC6699, 0xCC6699, 0x66CCCC};

// Button bar, screen coordinates; pattern k of "Buttons" shows button k pressed.
struct BarButton {
    const char* label;
    Area area;
};
inline constexpr std::array<BarButton, 12> kBarButtons{{
    {"PAYTABLE", {105, 187, 547, 573}},
    {"BANK", {224, 306, 547, 573}},
    {"GAMBLE", {343, 425, 547, 573}},
    {"ROULETTE", {463, 545, 547, 573}},
    {"AUTOPLAY", {583, 665, 547, 573}},
    {"SPIN", {693, 768, 525, 565}},
    {"BET $2", {120, 202, 514, 540}},
    {"BET $20", {233, 315, 514, 540}},
    {"BET $40", {345, 427, 514, 540}},
    {"BET $100", {457, 539, 514, 540}},
    {"BET $200", {574, 656, 514, 540}},
    {"QUIT", {25, 90, 528, 573}},
}};

// Bar button 18, the main menu: its click area runs past the screen's right edge, so
// only the first 48 columns show; "MenuTab" is that visible part, 48 x 34 at (752, 99).
inline constexpr Area kMenuTabArea{752, 834, 99, 132};
inline constexpr int kMenuTabW = 48, kMenuTabH = 34;

// Main menu buttons.
inline constexpr std::array<BarButton, 5> kMenuButtons{{
    {"PLAY", {535, 751, 227, 271}},
    {"OPTIONS", {535, 751, 283, 328}},
    {"HIGH SCORES", {535, 751, 340, 385}},
    {"HELP", {535, 751, 457, 502}},
    {"QUIT", {535, 751, 515, 560}},
}};

// Help picture close button.
inline constexpr Area kHelpClose{562, 759, 517, 552};

// Paytable: text anchor of each box and the symbols it represents.
struct PayBox {
    int x, y;
    const char* first;   // item name of the symbol the game reads the pays of
    const char* second;  // symbol that pays alike, or nullptr
};
inline constexpr std::array<PayBox, 8> kPayBoxes{{
    {266, 106, "Wildcard", nullptr},
    {525, 106, "Scatter", nullptr},
    {160, 232, "Briefcase", "Moneysack"},
    {160, 343, "Pig", "Armoured Car"},
    {160, 451, "Camera", "Creditcard"},
    {647, 232, "King", "Ace"},
    {647, 343, "Queen", "Jack"},
    {647, 451, "Ten", nullptr},
}};

// High-score table rows: y = 40 i + 80 for i = 1..10.
inline constexpr int kScoreRowX1 = 170, kScoreRowX2 = 420;
// The socket under the star the game prints at (300, row y), relative to the row's y: the
// star's ink covers x 300..305, y + 2..7, and a 10-character date can reach x 296.
inline constexpr QRectF kScoreStarSocket{299.5, -0.5, 8.0, 10.0};

// --- card double-up ---------------------------------------------------------------
struct GambleArea {
    const char* label;
    int suit;  // 0..3 suits, 4 black, 5 red, -1 collect
    Area area;
};
inline constexpr std::array<GambleArea, 7> kGambleAreas{{
    {"SPADES", 0, {638, 724, 307, 394}},
    {"CLUBS", 1, {535, 621, 307, 394}},
    {"DIAMONDS", 2, {189, 278, 307, 394}},
    {"HEARTS", 3, {84, 173, 307, 394}},
    {"BLACK", 4, {548, 719, 218, 304}},
    {"RED", 5, {98, 267, 218, 304}},
    {"COLLECT", -1, {654, 771, 516, 569}},
}};
inline constexpr int kCardX = 310, kCardY = 137, kCardW = 178, kCardH = 266;

// --- roulette table ----------------------------------------------------------------
inline constexpr std::array<int, 18> kBlackNumbers{2, 4, 6, 8, 10, 11, 13, 15, 17,
                                                   20, 22, 24, 26, 28, 29, 31, 33, 35};
inline bool IsBlack(int n) {
    for (int b : kBlackNumbers)
        if (b == n) return true;
    return false;
}
// Bet area of code 1..50.
inline Area RouletteArea(int code) {
    if (code >= 1 && code <= 36) {
        const int r = code % 3 == 0 ? 0 : (code % 3 == 2 ? 1 : 2);
        const int x1 = 370 + 28 * ((code - 1) / 3);
        const int y1 = 224 + 43 * r;
        return {x1, x1 + 26, y1, y1 + 41};
    }
    if (code >= 37 && code <= 39) {
        const int x1 = 368 + 112 * (code - 37);
        return {x1, x1 + 114, 347, 388};
    }
    if (code >= 40 && code <= 45) {
        const int x1 = 368 + 56 * (code - 40);
        return {x1, x1 + 58, 382, 423};
    }
    if (code == 46) return {330, 368, 288, 351};
    if (code == 47) return {330, 368, 221, 287};
    if (code == 48) return {706, 732, 224, 265};
    if (code == 49) return {706, 732, 310, 351};
    return {706, 732, 267, 308};  // 50
}
inline constexpr int kWheelX = 2, kWheelY = 200, kWheelW = 295, kWheelH = 275;

// --- vault safes ---------------------------------------------------------------------
inline constexpr std::array<int, 3> kSafeColumnsSpin{13, 136, 259};
inline constexpr std::array<int, 3> kSafeColumnsMulti{432, 555, 678};
inline constexpr std::array<int, 3> kSafeRows{166, 289, 410};
inline constexpr int kSafeW = 110, kSafeH = 111;
inline constexpr std::array<int, 16> kSpinPrices{100, 200, 300, 400, 500, 600, 700, 800,
                                                 900, 1000, 1500, 1750, 2000, 3000, 5000, 10000};
inline constexpr std::array<int, 16> kSpinValues{5, 8, 10, 15, 20, 25, 30, 35,
                                                 40, 45, 50, 60, 70, 80, 90, 100};
inline constexpr std::array<int, 16> kMultiValues{2, 3, 4, 5, 6, 7, 8, 9,
                                                  10, 11, 12, 15, 20, 25, 30, 50};

// --- jackpot round -------------------------------------------------------------------
inline constexpr int kDialY = 461, kDialW = 156, kDialH = 139;
inline constexpr int kDialButtonDX = 37, kDialButtonDY = 96, kDialButtonW = 90, kDialButtonH = 37;
inline constexpr int kDialFrames = 31;  // turning positions; pattern 31 is the unlocked dial
inline constexpr int kUnlockFirst = 13, kUnlockLast = 22;
inline constexpr std::array<int, 3> kPrizeBoxX{373, 515, 657};
inline constexpr int kVaultFrameX = 2, kVaultFrameY = 85;

}  // namespace tresmont::art::layout
