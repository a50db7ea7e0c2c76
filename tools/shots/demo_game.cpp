/*
 * Drives paid demo games for the screenshot tool, using the engine and presentation objects that
 * DemoGame owns. LoadArt comes first, since it loads the image lists and initialises the screen.
 * Start then sets credits, bet and reel stops and draws the first screen. Each Spin pays out the
 * previous win, takes the bet, animates, evaluates and presents.
 */
#include "tools/shots/demo_game.h"

#include <QFile>
#include <algorithm>

#include "presentation/fonts.h"
#ifdef TRESMONT_HAVE_ASSETS
#include "assets/asset_resources.h"
#endif

namespace tresmont {

// Members are built in their header order, which puts each one after the members it is handed.
DemoGame::DemoGame(Host& host, uint64_t seed)
    : Rng(seed),
      Strips(State, Rng),
      Eval(State, Cells),
      Screen(State, Cells, Lists),
      Helpers(Screen, State, &host),
      Panel(Screen, State, Sources, Helpers),
      Anim(State, Screen, host, Rng),
      Flasher(State, Screen, &host),
      host_(host) {
    Screen.DrawMeterPanelHook = [this](bool present, double win) { Panel.DrawMeterPanel(present, win); };
}

bool DemoGame::LoadArt(std::string* problem) {
    InstallFontSubstitutes();
    QString manifest = qEnvironmentVariable("TRESMONT_ART_MANIFEST");
    // TRESMONT_ART_MANIFEST takes precedence over the compiled-in Qt resource manifest.
    if (manifest.isEmpty()) {
#ifdef TRESMONT_HAVE_ASSETS
        InitAssetResources();
#endif
        manifest = ":/art/manifest.tsv";
    }
    std::vector<std::string> problems;
    const bool ok = LoadImageLists(manifest, Lists, &problems);
    if (problem) {
        problem->clear();
        for (const auto& p : problems) *problem += p + "\n";
    }
    // The screen is initialised whether or not the art loaded.
    Screen.InitDirectX();
    return ok;
}

void DemoGame::Start() {
    State.Credits = 250000;
    State.BetPerLine = 8;
    Sources.ShownBalance = 1000;
    Strips.RAR();
    for (int r = 1; r <= State.ReelCount; ++r) State.Reels[static_cast<size_t>(r)].StopIndex = Rng.Random(kStops);
    Eval.TPLReset();
    Screen.PlayStarted = true;
    Screen.ReelSurfaceVisible = true;
    Redraw();
}

void DemoGame::Redraw() {
    Panel.DrawMeterPanel(true, State.DisplayedWin);
    Screen.InitScreen(true);
}

bool DemoGame::Spin() {
    if (State.GameInProgress) return false;
    State.GameInProgress = true;
    Flasher.ResetForSpin();
    // The previous win goes to the credits, then the bet is taken.
    State.Credits += State.Win;
    State.Win = 0;
    State.DisplayedWin = 0;
    const double bet = static_cast<double>(State.LinesPlayed) * State.BetPerLine;
    // When credits fall short of the bet they are topped up by 500000, so demo play never stops.
    // For example, 20 lines at 8 per line take 160.
    if (State.Credits < bet) State.Credits += 500000;
    State.Credits -= bet;
    Strips.RAR();
    ++State.GamesPlayed;
    State.ScatterCount = 0;
    State.ScatterWinFlag = false;
    Panel.DrawMeterPanel(true, 0);
    Anim.StandardSpin(true, true, 1, false, false, true, true, true);
    if (State.ShuttingDown) return false;
    // The window is read from the stopped reels before scatters and then lines are evaluated.
    ReadWindow(State);
    Screen.InitScreen(false);
    Eval.ScatterPay();
    const bool won = Eval.CalcnPayWins();
    State.DisplayedWin = State.Win;
    Panel.DrawMeterPanel(true, State.Win);
    Screen.DXDraw1().Present();
    if (won && State.UltrafastMode == 0) Flasher.StartFlashing();
    State.GameInProgress = false;
    return won;
}

}  // namespace tresmont
