/*
 * Builds the paytable, paylines and ranked combination list, then pays the window against them.
 * EnterPayLines fills Paytable with base pays, enters each line shape and its mirror, ranks the
 * combinations by pay and indexes them per symbol; TPLReset then scales the paytable by payout
 * mode. CalcnPayWins checks each active line, where the highest-ranked combination the line holds
 * wins, marks its cells, totals line pays into Win and calls the display hooks. It reads
 * ScatterWin as ScatterPay left it, without computing it.
 */
#include "engine/win_evaluation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tresmont {

namespace {

// Rows used on reels 1..5 for lines 1..25 (row 1 = top).
constexpr int kLineRows[kLines + 1][5] = {
    {0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1}, {1, 1, 2, 1, 1}, {3, 3, 3, 3, 3}, {3, 3, 2, 3, 3}, {2, 2, 2, 2, 2},
    {2, 3, 3, 3, 2}, {2, 1, 1, 1, 2}, {1, 2, 3, 2, 1}, {2, 2, 3, 2, 2}, {2, 2, 1, 2, 2},
    {3, 2, 2, 2, 3}, {1, 2, 1, 2, 1}, {1, 2, 2, 2, 1}, {3, 2, 3, 2, 3}, {1, 3, 1, 3, 1},
    {3, 1, 3, 1, 3}, {2, 1, 2, 1, 2}, {3, 2, 1, 2, 3}, {2, 1, 3, 1, 2}, {2, 3, 2, 3, 2},
    {1, 3, 3, 3, 3}, {3, 1, 1, 1, 3}, {3, 2, 1, 1, 1}, {1, 2, 3, 3, 3}, {2, 1, 3, 3, 3},
};

// Base pays for 2..5 of a kind (credits per credit bet on the line).
struct BaseRow {
    SymbolId symbol;
    int pay[4];
};
// BasePay takes the first matching row; symbols without a row pay 0. Scatter alone pays two of a
// kind, and lines never pay it.
constexpr BaseRow kBase[] = {
    {sym::Wildcard, {0, 40, 75, 200}},  {sym::Briefcase, {0, 20, 35, 50}},
    {sym::Moneysack, {0, 20, 35, 50}},  {sym::ArmouredCar, {0, 10, 15, 35}},
    {sym::Pig, {0, 10, 15, 35}},        {sym::Camera, {0, 8, 12, 25}},
    {sym::Creditcard, {0, 8, 12, 25}},  {sym::Ace, {0, 5, 10, 20}},
    {sym::King, {0, 5, 10, 20}},        {sym::Queen, {0, 2, 4, 6}},
    {sym::Jack, {0, 2, 4, 6}},          {sym::Ten, {0, 1, 2, 3}},
    {sym::Scatter, {1, 2, 5, 10}},
};

std::array<std::array<int32_t, 5>, kLines + 1> BuildShapes() {
    std::array<std::array<int32_t, 5>, kLines + 1> shapes{};
    for (int line = 1; line <= kLines; ++line)
        for (int reel = 0; reel < 5; ++reel) shapes[line][reel] = (kLineRows[line][reel] - 1) * 5 + reel + 1;
    return shapes;
}

}  // namespace

const std::array<std::array<int32_t, 5>, kLines + 1>& LineShapes() {
    static const auto shapes = BuildShapes();
    return shapes;
}

int BasePay(SymbolId s, int n) {
    if (n < 2 || n > 5) return 0;
    for (const auto& row : kBase)
        if (row.symbol == s) return row.pay[n - 2];
    return 0;
}

// Division truncates: in mode 1 a pay of 8 becomes 1, in mode 3 a pay of 5 becomes 2; zero and
// negative pays pass unchanged.
int ScalePay(int pay, int payoutMode) {
    if (pay <= 0) return pay;
    switch (payoutMode) {
        case 1: return pay / 5;
        case 2: return pay / 3;
        case 3: return pay / 2;
        case 5: return pay * 2;
        default: return pay;
    }
}

void WinEvaluator::EnterPayLine(int line, const std::array<int32_t, 5>& cells) {
    if (line < 1 || line > kAllLines) return;
    Payline& p = s_.Paylines[line];
    p.Cells.fill(0);
    for (int r = 0; r < 5; ++r) p.Cells[r] = cells[r];
    p.Active = true;
    if (line <= kLines) {
        Payline& m = s_.Paylines[line + kLines];
        m.Cells.fill(0);
        for (int r = 0; r < 5; ++r) m.Cells[r] = cells[4 - r];
        m.Active = true;
    }
}

void WinEvaluator::EnterPayLines() {
    for (auto& row : s_.Paytable) row.fill(0);
    for (SymbolId s = sym::FirstRegular; s <= sym::LastRegular; ++s)
        for (int n = 1; n <= 5; ++n) s_.Paytable[s][n] = BasePay(s, n);

    const auto& shapes = LineShapes();
    for (int line = 1; line <= kLines; ++line) EnterPayLine(line, shapes[line]);

    // Walk symbols then counts, then a stable sort by pay: among equal pays the walking
    // order decides which combination a line is paid for.
    std::vector<Combo> combos;
    // Ranking uses base pays, before TPLReset scales Paytable, so scaling never reorders the list.
    // Briefcase and Moneysack both pay 50 for five; walking by symbol id puts Briefcase first.
    for (SymbolId s = sym::FirstRegular; s <= sym::LastRegular; ++s)
        for (int n = 1; n <= 5; ++n)
            if (BasePay(s, n) > 0) combos.push_back(Combo{0, s, n, BasePay(s, n)});
    std::stable_sort(combos.begin(), combos.end(), [](const Combo& a, const Combo& b) { return a.Pay > b.Pay; });
    // Past kMaxCombos the lowest-paying entries are dropped; ranks are 1-based.
    s_.ComboCount = static_cast<int32_t>(std::min<size_t>(combos.size(), kMaxCombos));
    for (int i = 0; i < s_.ComboCount; ++i) {
        s_.Combos[i] = combos[i];
        s_.Combos[i].Rank = i + 1;
    }
    IndexCombos();
}

// Per symbol, up to eight combination indices in rank order, so CheckLine can walk only that
// symbol's entries.
void WinEvaluator::IndexCombos() {
    combosOfSymbolCount_.fill(0);
    for (int i = 0; i < s_.ComboCount; ++i) {
        const Combo& c = s_.Combos[i];
        if (c.Symbol < 0 || c.Symbol > 13) continue;
        int& n = combosOfSymbolCount_[c.Symbol];
        if (n < 8) combosOfSymbol_[c.Symbol][n++] = static_cast<int8_t>(i);
    }
}

// Rebuilding before scaling keeps repeated resets from compounding the scale.
void WinEvaluator::TPLReset() {
    EnterPayLines();
    for (auto& row : s_.Paytable)
        for (int n = 1; n <= 5; ++n) row[n] = ScalePay(row[n], s_.PayoutMode);
}

// Each of the first count cells must be the symbol, the current wild or WildcardDiamond: King for
// 3 accepts King, wild, King, anything.
bool WinEvaluator::ConsiderPayLine5(const std::array<SymbolId, 5>& line, SymbolId symbol, int count,
                                    int wildSymbol) {
    for (int i = 0; i < count && i < 5; ++i) {
        const SymbolId v = line[i];
        if (v != symbol && v != wildSymbol && v != sym::WildcardDiamond) return false;
    }
    return true;
}

std::array<SymbolId, 5> WinEvaluator::LineSymbols(int line) const {
    std::array<SymbolId, 5> out{};
    const Payline& p = s_.Paylines[line];
    for (int r = 0; r < 5; ++r) {
        const int cell = p.Cells[r];
        out[r] = cell >= 1 && cell <= kCells ? s_.Window[cell - 1] : sym::LeftBlank;
    }
    return out;
}

void WinEvaluator::CheckLine(int line, const std::array<SymbolId, 5>& symbols) {
    Payline& p = s_.Paylines[line];
    if (!p.Active) return;
    const SymbolId first = symbols[0];
    const bool wildFirst = first == s_.WildSymbol || first == sym::WildcardDiamond;

    // The first entry of the list whose combination the line holds wins. A line led by a
    // plain symbol can only hold combinations of that symbol, so only those entries are
    // examined, still in list order; a wild-led line walks the whole list.
    const Combo* winner = nullptr;
    if (!wildFirst) {
        // Lines led by anything outside 1..13 that is not a wild, such as Flasher or a feature
        // picture, win nothing.
        if (first < 1 || first > 13) return;
        for (int k = 0; k < combosOfSymbolCount_[first]; ++k) {
            const Combo& c = s_.Combos[combosOfSymbol_[first][k]];
            // Scatter entries are left to ScatterPay; entries of count 6 are never line wins.
            if (c.Symbol == sym::Scatter || c.Count == 6) continue;
            if (ConsiderPayLine5(symbols, c.Symbol, c.Count, s_.WildSymbol)) {
                winner = &c;
                break;
            }
        }
    } else {
        // With WildSymbol Wildcard, wild, wild, King, King, King fails every higher entry, wild
        // threes included, and wins King five.
        for (int i = 0; i < s_.ComboCount; ++i) {
            const Combo& c = s_.Combos[i];
            if (c.Symbol == sym::Scatter || c.Count == 6) continue;
            if (ConsiderPayLine5(symbols, c.Symbol, c.Count, s_.WildSymbol)) {
                winner = &c;
                break;
            }
        }
    }
    if (!winner) return;
    p.WinCount = winner->Count;
    p.WinSymbol = winner->Symbol;
    p.Won = true;
    // Counts only WildSymbol, over all five cells rather than the winning ones; any count above 0
    // triples the pay below.
    p.WildsOnLine = static_cast<int32_t>(std::count(symbols.begin(), symbols.end(), s_.WildSymbol));
    for (int r = 0; r < winner->Count && r < 5; ++r) {
        const int cell = p.Cells[r];
        if (cell >= 1 && cell <= kCells) cells_.WinMark[cell - 1] = true;
    }
}

// Example: three Scatters with Paytable entry 5, multiplier 1, 2 per line and 25 lines give 250,
// added to Win and truncated.
void WinEvaluator::ScatterPay() {
    const int count = static_cast<int>(std::count(s_.Window.begin(), s_.Window.end(), sym::Scatter));
    s_.ScatterCount = std::min(count, s_.ReelCount);
    s_.ScatterWin = 0;
    if (s_.ScatterCount >= 2 && s_.ScatterCount <= 50) {
        const int n = std::min(s_.ScatterCount, 6);
        s_.ScatterWin = s_.Paytable[sym::Scatter][n] * s_.WinMultiplier * s_.BetPerLine * s_.LinesPlayed;
        s_.Win = std::trunc(s_.ScatterWin + s_.Win);
    }
}

bool WinEvaluator::CalcnPayWins(WinDisplayHooks& hooks) {
    if (s_.WinMultiplier < 1) s_.WinMultiplier = 1;
    s_.LineWin = 0;
    s_.ScatterOnlyFlag = false;

    // During gamble the earlier line results are kept and lines are not rechecked, so the totals
    // below come from them.
    if (!s_.GambleBusy) {
        for (auto& p : s_.Paylines) {
            p.Won = false;
            p.WinSymbol = 0;
            p.WildsOnLine = 0;
            p.WinCount = 0;
        }
        cells_.WinMark.fill(false);
    }

    // Mirror lines count only during free games.
    const int lines = s_.FreeGamesActive ? kAllLines : kLines;
    if (!s_.GambleBusy)
        for (int line = 1; line <= lines; ++line) CheckLine(line, LineSymbols(line));

    s_.ScatterCount = static_cast<int32_t>(std::count(s_.Window.begin(), s_.Window.end(), sym::Scatter));
    // Recounted without the ReelCount cap; with RowCount 3, two Scatters mark their cells.
    if (s_.ScatterCount >= s_.RowCount - 1)
        for (int c = 0; c < kCells; ++c)
            if (s_.Window[c] == sym::Scatter) cells_.WinMark[c] = true;

    bool lineWon = false;
    for (int line = 1; line <= lines; ++line) {
        const Payline& p = s_.Paylines[line];
        if (p.WinCount <= 0) continue;
        // Example: Paytable 10, multiplier 2, a wild on the line and 1 per line pay 60.
        const double pay = static_cast<double>(s_.Paytable[p.WinSymbol][p.WinCount]) * s_.WinMultiplier *
                           (p.WildsOnLine > 0 ? 3 : 1) * s_.BetPerLine;
        s_.LineWin += pay + s_.ScatterWin;
        s_.Win = std::trunc(s_.Win + pay);
        lineWon = true;
    }

    if (s_.ScatterWin > 0) {
        s_.ScatterWinFlag = true;
        s_.AnyWinFlag = true;
        if (!lineWon) s_.ScatterOnlyFlag = true;
    }

    const bool anything = lineWon || s_.ScatterWin > 0;
    // Hooks run only when something paid: a counting pay timer when WinCounterOn, otherwise the
    // whole win shown at once.
    if (anything) {
        hooks.CheckHighScore();
        s_.GameInProgress = false;
        if (!s_.UltrafastMode) hooks.ToggleFlashTimer();
        if (s_.WinCounterOn) {
            hooks.StartPayTimer();
        } else {
            s_.DisplayedWin = s_.Win;
            hooks.ShowPayout(s_.Win);
        }
        hooks.Pump();
        hooks.UpdateMainCap();
    }
    return anything;
}

}  // namespace tresmont
