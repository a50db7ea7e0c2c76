#pragma once
#include <string>
#include <vector>

#include "presentation/game_screen.h"

namespace tresmont {

struct TopTenRow {
    double Value = 0;   // credits
    double Date = 0;    // whole days since 30 December 1899
};

// The local date of a day number as this player's locale writes it.
std::string DateText(double days);

// The top-10 screen over the whole playfield: "HSBack", then per row the date, a white
// "*" on the row of the last win (when above 0) and the total win, then presented.
void DrawTopTen(GameScreen& screen, const std::vector<TopTenRow>& rows, double lastWin);

}  // namespace tresmont
