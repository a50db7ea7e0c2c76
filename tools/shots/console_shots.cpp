/*
 * Renders the options panel and the console pages for the screenshot tool. Before any picture, 400
 * ultrafast games and PlayRoulettes' 60 double-ups fill the statistics, then the meters are reset.
 * The options panel is grabbed and painted over the composed game screen. A local console is then
 * attached to the game, opened on each page in turn, grabbed, and detached.
 */
#include "tools/shots/console_shots.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "console/console_window.h"
#include "console/options_panel.h"
#include "gamble/gamble.h"

namespace tresmont {

// Roulette double-ups on a spread of bets, so the statistics have something to show.
namespace {

void PlayRoulettes(TFormMainGame& game) {
    auto& s = game.State;
    s.UltrafastMode = 1;
    constexpr int kBets[] = {17, 42, 43, 41, 44, 37, 38, 39, 40, 45, 8, 23, 42, 41, 46, 32, 43, 44, 2, 40};
    for (int round = 0; round < 3; ++round) {
        for (int bet : kBets) {
            // Before every bet these are cleared and the win is set to 400, so each roulette
            // starts the way the first did. A roulette that does not open its screen is skipped.
            s.GambleActive = false;
            s.GameInProgress = false;
            s.Win = 400;
            game.Gamble().StartRoulette();
            if (!game.Gamble().GambleScreenActive) continue;
            game.Gamble().PlaceBet(bet);
            if (game.Gamble().GambleScreenActive) game.Gamble().CloseGamble();
        }
    }
    s.UltrafastMode = 0;
    s.Win = s.DisplayedWin = 0;
    game.Screen().InitScreen(true);
}

}  // namespace

// The side options panel slid in over the game, and the console on each of its pages.
void TakeConsoleShots(TFormMainGame& game, const std::function<void(const QImage&, const char*)>& save) {
    // A few hundred more games, so the win history has a story to tell.
    for (int i = 0; i < 400; ++i) {
        game.State.UltrafastMode = 1;
        game.FormKeyDown(' ', false, false, false);
    }
    game.State.UltrafastMode = 0;
    PlayRoulettes(game);
    game.Common().ShowWinsInDollars = false;
    game.DrawMeterPanel(game.State.DisplayedWin, true);
    game.Screen().InitScreen(true);
    {
        QWidget screen;
        screen.resize(800, 600);
        // The panel is a child of the local screen widget, so Qt deletes it when this block ends.
        auto* panel = new OptionsPanel(game.Options(), game.State, {}, &screen);
        game.Options().RefreshAllOptions();
        game.Options().ShowOptionsPanel(true);
        QImage picture = game.Screen().ComposeImage();
        QPainter p(&picture);
        // The grabbed panel is painted at its own position over the composed screen.
        p.drawPixmap(panel->pos(), panel->grab());
        p.end();
        save(picture, "options-panel.png");
        game.Options().ShowOptionsPanel(false);
    }
    TFormGStats console(game.ConsoleLinks());
    game.SetConsole(&console);
    struct Page {
        const char* page;
        const char* file;
    };
    const Page pages[] = {{"Game Statistics", "console-statistics.png"},
                          {"Game Options", "console-options.png"},
                          {"Roulette Stats", "console-roulette-stats.png"},
                          {"Roulette Draws Chart", "console-draws.png"},
                          {"Keyboard Shortcuts", "console-shortcuts.png"}};
    for (const Page& page : pages) {
        game.MenuOpenConsole(page.page);
        // Pending events are handled before the grab, so the picture shows the page just opened.
        QApplication::processEvents();
        save(console.grab().toImage(), page.file);
    }
    console.hide();
    // Detached before the local console is destroyed on return.
    game.SetConsole(nullptr);
}

}  // namespace tresmont
