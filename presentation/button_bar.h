#pragma once
// The click areas of the button bar and of the main menu screen, in the 800 x 600 design
// space (bounds inclusive). Input hit-tests them and the meter panel marks the active bet
// on them, so both read the one table.

#include <array>
#include <cstdint>

namespace tresmont::bar {

struct Area {
    int x1, x2, y1, y2;
    constexpr bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Buttons 1..18; entry 0 is unused. Button 15 is sized from its picture ("ImageHS") at
// run time, so its entry only holds the corner.
inline constexpr std::array<Area, 19> kButtons{{
    {0, -1, 0, -1},       {105, 187, 547, 573}, {224, 306, 547, 573}, {343, 425, 547, 573},
    {463, 545, 547, 573}, {583, 665, 547, 573}, {693, 768, 525, 565}, {120, 202, 514, 540},
    {233, 315, 514, 540}, {345, 427, 514, 540}, {457, 539, 514, 540}, {574, 656, 514, 540},
    {25, 90, 528, 573},   {3, 68, 26, 51},      {3, 68, 3, 28},       {250, 250, 14, 14},
    {752, 834, 0, 59},    {752, 834, 49, 94},   {752, 834, 99, 132}}};

inline constexpr int kFirstBetButton = 7;
// The bet per line of the BET buttons 7..11.
inline constexpr std::array<int32_t, 5> kBetsPerLine{8, 80, 160, 400, 800};

// The BET button of a bet per line, 0 when no button has that bet.
constexpr int BetButtonOf(int32_t betPerLine) {
    for (size_t i = 0; i < kBetsPerLine.size(); ++i)
        if (kBetsPerLine[i] == betPerLine) return kFirstBetButton + static_cast<int>(i);
    return 0;
}

// The main menu screen: PLAY, OPTIONS, HIGH SCORES, (none), HELP, QUIT.
inline constexpr std::array<Area, 7> kMenuButtons{{{0, -1, 0, -1},
                                                   {535, 751, 227, 271},
                                                   {535, 751, 283, 328},
                                                   {535, 751, 340, 385},
                                                   {0, -1, 0, -1},
                                                   {535, 751, 457, 502},
                                                   {535, 751, 515, 560}}};

// The main-menu button runs off the screen's right edge; its visible part is a tab.
inline constexpr int kMenuButton = 18;
inline constexpr int kMenuTabX = 752, kMenuTabY = 99;

}  // namespace tresmont::bar
