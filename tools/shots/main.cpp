// tresmont-shots DIR: renders, off-screen, 800 x 600 pictures of what the game window
// shows, for looking at the screens without running the game.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/virtual_host.h"
#include "presentation/paytable_screen.h"
#include "presentation/win_display.h"
#include "tools/shots/demo_game.h"

namespace {

using tresmont::DemoGame;

bool Save(const QImage& image, const QDir& dir, const char* name) {
    const QString path = dir.filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "tresmont-shots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The game screen at rest, in credits.
bool Idle(DemoGame& g, const QDir& dir) {
    g.Sources.ShowWinsInDollars = 0;
    g.Redraw();
    return Save(g.Screen.ComposeImage(), dir, "game-idle.png");
}

// Mid-spin: the first reel has settled, the others still scroll.
bool MidSpin(DemoGame& g, const QDir& dir) {
    g.Sources.ShowWinsInDollars = 0;
    QImage shot;
    g.Anim.OnFrame = [&](const tresmont::SpinFrameState& f) {
        if (f.FrameCount == 150) shot = g.Screen.ComposeImage();
    };
    g.Spin();
    g.Anim.OnFrame = nullptr;
    return !shot.isNull() && Save(shot, dir, "game-spin.png");
}

// A winning line spin, caught on a frame where its cells show the flash picture.
bool Win(DemoGame& g, const QDir& dir) {
    g.Sources.ShowWinsInDollars = 0;
    for (int i = 0; i < 2000; ++i) {
        g.State.UltrafastMode = 1;   // find the win quickly; it is drawn at normal speed
        bool lineWon = false;
        if (g.Spin())
            for (int l = 1; l <= tresmont::kLines; ++l) lineWon = lineWon || g.State.Paylines[static_cast<size_t>(l)].Won;
        g.State.UltrafastMode = 0;
        if (!lineWon) continue;
        g.Redraw();
        g.Flasher.ResetForSpin();
        for (int tick = 0; tick < 64; ++tick) {
            g.Flasher.FlashTimerTimer();
            if (g.Flasher.TickCounter % 2 == 1 && g.Flasher.FlashPhase == 0)
                return Save(g.Screen.ComposeImage(), dir, "game-win.png");
        }
    }
    std::fprintf(stderr, "tresmont-shots: no winning spin found\n");
    return false;
}

// The meters in dollars.
bool Dollars(DemoGame& g, const QDir& dir) {
    g.Sources.ShowWinsInDollars = 1;
    g.State.DisplayedWin = g.State.Win;
    g.Redraw();
    return Save(g.Screen.ComposeImage(), dir, "game-dollars.png");
}

tresmont::DisplayControl Control(DemoGame& g) {
    tresmont::DisplayControl c;
    c.StopFlashTimer = [&g] { g.Flasher.StopFlashing(); };
    return c;
}

// "Show All Paylines": every line over the dimmed reel window.
bool Paylines(DemoGame& g, const QDir& dir) {
    g.Flasher.StopFlashing();
    g.Sources.ShowWinsInDollars = 0;
    g.Redraw();
    tresmont::WinDisplay display(g.State, g.Screen, g.Helpers, Control(g));
    if (!display.ShowAllPaylines()) return false;
    return Save(g.Screen.ComposeImage(), dir, "paylines.png");
}

// A click on the number button of line 8 (a V through the bottom row).
bool PaylineHighlight(DemoGame& g, const QDir& dir) {
    g.Flasher.StopFlashing();
    g.Redraw();
    tresmont::WinDisplay display(g.State, g.Screen, g.Helpers, Control(g));
    if (display.HighlightPayline(20, 455) != 8) return false;
    return Save(g.Screen.ComposeImage(), dir, "payline-highlight.png");
}

// The paytable at a bet of 80 credits per line.
bool Paytable(DemoGame& g, const QDir& dir) {
    g.Flasher.StopFlashing();
    g.State.BetPerLine = 80;
    g.Redraw();
    tresmont::PaytableScreen paytable(g.State, g.Screen, g.Helpers, nullptr, Control(g));
    const bool shown = paytable.NewShowPayTable();
    const bool saved = shown && Save(g.Screen.ComposeImage(), dir, "paytable.png");
    paytable.NewClosePayTable();
    g.State.BetPerLine = 8;
    return saved;
}

// The help picture; without a host it does not wait for its close click.
bool Help(DemoGame& g, const QDir& dir) {
    g.Flasher.StopFlashing();
    g.Redraw();
    tresmont::PaytableScreen help(g.State, g.Screen, g.Helpers, nullptr, Control(g));
    const bool shown = help.Help1Click();
    const bool saved = shown && Save(g.Screen.ComposeImage(), dir, "help.png");
    help.CloseHelp();
    return saved;
}

// Free games of the diamond feature: the feature jackpot on the meter panel, the
// best-win gauge, the free-games label and the multiplier.
bool JackpotPanel(DemoGame& g, const QDir& dir) {
    g.Flasher.StopFlashing();
    g.Sources.ShowWinsInDollars = 0;
    g.State.FreeGamesActive = true;
    g.State.DiamondActive = true;
    g.State.WinMultiplier = 3;
    g.State.FreeGamesLeft = 10;
    g.Sources.ShowJackpot = true;
    g.Sources.Jackpot = 12345.67;
    g.State.BestWin = 150000;
    g.State.Win = 61000;
    g.State.DisplayedWin = g.State.Win;
    g.State.DiamondWildCount = 3;
    g.Strips.RAR();
    g.Screen.UpdateFeatureLabel(std::to_string(g.State.FreeGamesLeft - 1) + " Free Games Remaining", true);
    g.Screen.SetMultiplierLabel(" x " + std::to_string(g.State.WinMultiplier) + " ");
    g.Redraw();
    return Save(g.Screen.ComposeImage(), dir, "game-jackpot-panel.png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tresmont-shots DIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "tresmont-shots: cannot create %s\n", argv[1]);
        return 1;
    }
    tresmont::VirtualHost host;
    DemoGame game(host, 20240611);
    std::string problems;
    if (!game.LoadArt(&problems)) {
        std::fprintf(stderr, "tresmont-shots: no artwork\n%s", problems.c_str());
        return 1;
    }
    if (!problems.empty()) std::fprintf(stderr, "%s", problems.c_str());
    game.Start();

    // The free-games picture comes last: it leaves the machine in free games.
    const std::function<bool(DemoGame&, const QDir&)> shots[] = {
        Idle, MidSpin, Win, Dollars, Paylines, PaylineHighlight, Paytable, Help, JackpotPanel};
    bool ok = true;
    for (const auto& shot : shots) ok = shot(game, dir) && ok;
    return ok ? 0 : 1;
}
