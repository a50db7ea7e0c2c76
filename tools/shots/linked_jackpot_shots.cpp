/*
 * Takes the linked-jackpot pictures in three stages on virtual time. First the meters are stepped
 * to fixed targets with the lamp lit. Then an announcement is scrolled part-way and run out. Last,
 * a board is opened, partly picked and finished. Each stage switches off what it switched on, and
 * the result is true only when all three objects exist and the board ends closed with its won
 * picture taken.
 */
#include "tools/shots/linked_jackpot_shots.h"

#include "jackpots/bb.h"
#include "presentation/jackpot_board.h"
#include "presentation/linked_jackpot_panels.h"
#include "tests/jackpots/bb_test_seam.h"

namespace tresmont {

bool ShootLinkedJackpots(TFormMainGame& game, VirtualHost& host,
                         const std::function<void(const QImage&, const char*)>& save) {
    TBB* bb = game.LinkedJackpots();
    LinkedJackpotPanels* panels = game.LinkedPanels();
    JackpotBoard* board = game.LinkedBoard();
    if (!bb || !panels || !board) return false;
    MachineState& s = game.State;
    s.UltrafastMode = 0;
    s.Win = s.DisplayedWin = 0;
    game.Screen().UpdateFeatureLabel("", false);
    game.Screen().InitScreen(true);

    // The meters as a poll leaves them, with the next poll out.
    BBTestSeam::Enable(*bb);
    s.PlayLinkedJackpots = true;
    bb->MeterTarget = {187.45, 2316.80, 24580.15, 312775.60};
    bb->StepMeters();
    panels->ShowMeters(true);
    panels->SetLamp(true);
    save(game.Screen().ComposeImage(), "linked-meters.png");
    panels->SetLamp(false);

    // An announcement half-way across.
    panels->ShowAnnouncement("MEGA JACKPOT $312,775.60 WAS WON 3 MINUTES AGO - GOOD LUCK!", 1);
    // Each tick is advanced and pumped on its own, so every scroll step runs.
    for (int i = 0; i < 230; ++i) {
        host.AdvanceMs(LinkedJackpotPanels::kScrollTickMs);
        host.Pump();
    }
    save(game.Screen().ComposeImage(), "linked-announcement.png");
    for (int i = 0; i < 2000 && panels->Scrolling(); ++i) {
        host.AdvanceMs(LinkedJackpotPanels::kScrollTickMs);
        host.Pump();
    }
    panels->ShowMeters(false);
    s.PlayLinkedJackpots = false;

    // The board of a MAXI win: four plates peeled back, the countdown running. Then the
    // six MAXI picks and the won board.
    bb->WonPending = true;
    board->OpenJackpotBoard(2, 0);
    if (!board->Open()) return false;
    // Cells sit in a 5-wide grid of 140 x 128 pixel boxes and are clicked near their centre. For
    // example, cell 7 is column 2, row 1, clicked at (347, 192).
    auto pick = [&](int cell) { game.DXDraw1MouseDown((cell % 5) * 140 + 67, (cell / 5) * 128 + 64); };
    int picked = 0, maxi = 0;
    // Four cells are picked in order, passing over any further level-2 cell once two have been
    // picked.
    for (int i = 0; i < kBoardCells && picked < 4; ++i) {
        if (game.Cells.PickLevel[static_cast<size_t>(i)] == 2 && maxi == 2) continue;
        maxi += game.Cells.PickLevel[static_cast<size_t>(i)] == 2;
        pick(i);
        ++picked;
    }
    host.AdvanceMs(4000);
    host.Pump();
    save(game.Screen().ComposeImage(), "linked-board.png");
    bool won = false;
    host.ScheduleCall(host.Ticks() + 30 * 8 + 1500, [&] {
        save(game.Screen().ComposeImage(), "linked-board-won.png");
        won = true;
    });
    // The remaining covered level-2 cells are picked until the board closes.
    for (int i = 0; i < kBoardCells && board->Open(); ++i)
        if (game.Cells.Covered[static_cast<size_t>(i)] && game.Cells.PickLevel[static_cast<size_t>(i)] == 2) pick(i);
    return won && !board->Open() && !bb->WonPending;
}

}  // namespace tresmont
