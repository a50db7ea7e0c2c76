/*
 * Tests the win flasher. This covers its 65 ms FlashTimer, which it registers with the host, the
 * cycling of the shown won line, the wrapping of its wild, diamond, scatter and tick counters, and
 * what each frame draws into the winning cells. FlashRig initialises a three-row screen and
 * provides helpers: Win marks a payline as won, Put writes a symbol into both the game window and
 * the drawn-cell cache so they agree, and Cell samples one pixel inside a cell. Counters and
 * ShownLine are public, so tests set them directly and then drive FlashTimerTimer or
 * DrawFlashFrame one tick at a time.
 */
#include <gtest/gtest.h>

#include "presentation/win_flash.h"
#include "tests/presentation/fixtures.h"

namespace tresmont::testing {
namespace {

struct FlashRig : ScreenRig {
    // The flasher is built before the constructor body runs, which is how its timer is already in
    // Host.Timers when InitScreen is called.
    WinFlasher Flasher{State, Screen, &Host};
    FlashRig() { Screen.InitScreen(false); }

    void Win(int line, SymbolId symbol, int count) {
        Payline& p = State.Paylines[static_cast<size_t>(line)];
        p.Won = true;
        p.WinSymbol = symbol;
        p.WinCount = count;
    }
    // The sample at (+60,+60) lies well inside the cell, away from any outline.
    QRgb Cell(int cell) const {
        return Reels->Image().pixel(Cells.CellX[static_cast<size_t>(cell)] + 60,
                                    Cells.CellTop[static_cast<size_t>(cell)] + 60);
    }
    void Put(int cell, SymbolId id) {
        State.Window[static_cast<size_t>(cell)] = id;
        Cells.CellSymbol[static_cast<size_t>(cell)] = id;
    }
};

TEST(WinFlashTest, TimerIsTheSixtyFiveMillisecondFlashTimer) {
    FlashRig rig;
    ASSERT_EQ(rig.Host.Timers.size(), 1u);
    EXPECT_EQ(rig.Host.Timers[0].first, "FlashTimer");
    EXPECT_EQ(rig.Host.Timers[0].second->Interval(), 65);
    EXPECT_FALSE(rig.Flasher.Flashing());
    rig.Flasher.StartFlashing();
    EXPECT_TRUE(rig.Flasher.Flashing());
    // Setting a nonzero value shows that ResetForSpin overwrites the counter rather than keeping
    // it.
    rig.Flasher.FlashCounter = 3;
    rig.Flasher.ResetForSpin();
    EXPECT_FALSE(rig.Flasher.Flashing());
    EXPECT_EQ(rig.Flasher.FlashCounter, 15);
    // Firing the timer runs the tick: the counter wraps from 15 to 0 and the window is presented
    // once.
    rig.Host.Timers[0].second->Fire();
    EXPECT_EQ(rig.Flasher.FlashCounter, 0);
    EXPECT_EQ(rig.Reels->Presents, 1);
}

TEST(WinFlashTest, CyclesThroughTheWonLinesEverySixteenTicks) {
    struct Case {
        bool FreeGames;
        std::vector<int> Won;
        int Cycle;
        // Cycle is the number of ticks each won line stays shown: 16 normally, 20 in free games.
        std::vector<int> Shown;   // shown line after each cycle start
    };
    const Case cases[] = {
        {false, {3, 7, 25}, 16, {3, 7, 25, 3, 7}},
        {false, {12}, 16, {12, 12, 12}},
        {false, {7, 30}, 16, {7, 7}},             // lines above 25 only count in free games
        {true, {7, 30, 50}, 20, {7, 30, 50, 7}},
    };
    for (const auto& c : cases) {
        FlashRig rig;
        rig.State.FreeGamesActive = c.FreeGames;
        // Symbol and count do not affect the order; only the Won flags matter for the cycling.
        for (int l : c.Won) rig.Win(l, 2, 3);
        rig.Flasher.ResetForSpin();
        // From the spin start's 15 the first tick starts a cycle, or the fifth in free games.
        for (int lead = 0; lead < c.Cycle - 16; ++lead) {
            rig.Flasher.FlashTimerTimer();
            ASSERT_EQ(rig.Flasher.ShownLine, 0);
        }
        std::vector<int> shown;
        for (size_t k = 0; k < c.Shown.size(); ++k) {
            rig.Flasher.FlashTimerTimer();   // the tick that starts a cycle
            EXPECT_EQ(rig.Flasher.FlashCounter, 0);
            shown.push_back(rig.Flasher.ShownLine);
            // Within a cycle the counter counts 1..Cycle-1 and the shown line holds; the next
            // outer step then expects the wrap to 0 and the next won line in ascending order,
            // wrapping to the first.
            for (int t = 1; t < c.Cycle; ++t) {
                rig.Flasher.FlashTimerTimer();
                ASSERT_EQ(rig.Flasher.FlashCounter, t);
                ASSERT_EQ(rig.Flasher.ShownLine, shown.back());
            }
        }
        EXPECT_EQ(shown, c.Shown);
    }
}

TEST(WinFlashTest, NoWonLineKeepsTheShownLine) {
    FlashRig rig;
    rig.Flasher.ShownLine = 4;
    rig.Flasher.ResetForSpin();
    // With no won line, the cycle-starting tick leaves ShownLine at 4 instead of clearing it.
    rig.Flasher.FlashTimerTimer();
    EXPECT_EQ(rig.Flasher.ShownLine, 4);
}

TEST(WinFlashTest, FrameCountersWrapAtTheirPatternCounts) {
    FlashRig rig;
    std::vector<int> wild, diamond, scatter;
    // 130 frames is more than two full cycles of every animation counter.
    for (int t = 0; t < 130; ++t) {
        rig.Flasher.DrawFlashFrame();
        wild.push_back(rig.Flasher.WildFrame);
        diamond.push_back(rig.Flasher.DiamondFrame);
        scatter.push_back(rig.Flasher.ScatterFrame);
    }
    EXPECT_EQ(*std::min_element(wild.begin(), wild.end()), 1);
    EXPECT_EQ(*std::max_element(wild.begin(), wild.end()), 59);
    // With a range of 1..59, the 60th value returning to 1 shows a cycle of exactly 59 frames.
    EXPECT_EQ(wild[59], 1);   // 1..59, then 1 again
    EXPECT_EQ(*std::min_element(diamond.begin(), diamond.end()), 0);
    EXPECT_EQ(*std::max_element(diamond.begin(), diamond.end()), 35);
    EXPECT_EQ(*std::min_element(scatter.begin(), scatter.end()), 1);
    EXPECT_EQ(*std::max_element(scatter.begin(), scatter.end()), 60);
    // The tick counter goes from 998 to 999, then wraps to 2 rather than to 0 or 1.
    rig.Flasher.TickCounter = 998;
    rig.Flasher.DrawFlashFrame();
    EXPECT_EQ(rig.Flasher.TickCounter, 999);
    rig.Flasher.DrawFlashFrame();
    EXPECT_EQ(rig.Flasher.TickCounter, 2);
}

TEST(WinFlashTest, WinningCellsAlternateBetweenFlasherAndTheWinningSymbol) {
    FlashRig rig;
    // Line 5 is the middle row; three Aces from the left.
    for (int c : {5, 6, 7}) rig.Put(c, 2);
    rig.Win(5, 2, 3);
    rig.Flasher.ShownLine = 5;
    const QRgb flasher = PatternColour(false, 14, 0);
    const QRgb ace = PatternColour(false, 2, 0);
    std::vector<int> phases;
    for (int tick = 0; tick < 16; ++tick) {
        // The window is blacked before every frame, so any symbol colour seen afterwards was drawn
        // by that frame.
        rig.Reels->FillRect(QRect(0, 0, 695, 384), 0xFF000000u);
        rig.Flasher.DrawFlashFrame();
        const bool odd = rig.Flasher.TickCounter % 2 != 0;
        for (int c : {5, 6, 7}) {
            // On even ticks the winning cells are left black; on odd ticks they show the flasher
            // pattern in phase 0 and the winning symbol otherwise.
            const QRgb want = !odd ? 0xFF000000u : rig.Flasher.FlashPhase == 0 ? flasher : ace;
            ASSERT_EQ(rig.Cell(c), want) << "tick " << rig.Flasher.TickCounter << " cell " << c;
        }
        // Cells off the line, and the line's cells past the winning count, stay still.
        for (int c : {0, 8, 9, 14}) ASSERT_EQ(rig.Cell(c), PatternColour(false, rig.State.Window[static_cast<size_t>(c)], 0));
        phases.push_back(rig.Flasher.FlashPhase);
    }
    // The phase flips every fourth tick: Flasher and symbol alternate about every 260 ms.
    int flips = 0;
    for (size_t i = 1; i < phases.size(); ++i) flips += phases[i] != phases[i - 1];
    EXPECT_EQ(flips, 4);
}

TEST(WinFlashTest, WildsOnTheLineAnimateAndScattersAnimateWithAScatterWin) {
    FlashRig rig;
    rig.Put(5, 2);
    rig.Put(6, sym::Wildcard);
    rig.Put(7, 2);
    rig.Put(8, sym::WildcardDiamond);
    // The win count of 4 takes in cell 8 on reel 4, so both wild kinds lie within the win.
    rig.Win(5, 2, 4);
    rig.Flasher.ShownLine = 5;
    rig.Put(0, sym::Scatter);
    rig.Put(14, sym::Scatter);
    rig.State.ScatterWinFlag = true;
    rig.State.ScatterCount = 2;
    rig.Flasher.DrawFlashFrame();
    // A wild on the winning line draws its pattern at the current WildFrame; the diamond wild
    // below uses DiamondFrame.
    EXPECT_EQ(rig.Cell(6), PatternColour(false, 9, rig.Flasher.WildFrame));
    EXPECT_EQ(rig.Cell(8), PatternColour(false, 21, rig.Flasher.DiamondFrame));
    // With ScatterWinFlag set, scatters anywhere in the window draw at ScatterFrame.
    EXPECT_EQ(rig.Cell(0), PatternColour(false, 6, rig.Flasher.ScatterFrame));
    EXPECT_EQ(rig.Cell(14), PatternColour(false, 6, rig.Flasher.ScatterFrame));
    // Frames 50..60 draw nothing: the scatter keeps its last picture (a pause).
    rig.Flasher.ScatterFrame = 49;
    rig.Flasher.DrawFlashFrame();
    ASSERT_EQ(rig.Flasher.ScatterFrame, 50);
    EXPECT_EQ(rig.Cell(0), PatternColour(false, 6, 0));   // drawn normally, no frame over it
    // Without a scatter win the scatters stay still.
    rig.State.ScatterWinFlag = false;
    rig.Flasher.ScatterFrame = 10;
    rig.Flasher.DrawFlashFrame();
    EXPECT_EQ(rig.Cell(0), PatternColour(false, 6, 0));
}

}  // namespace
}  // namespace tresmont::testing
