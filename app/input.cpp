// Keys, clicks, the button bar and the main menu screen of the main window.
#include <Qt>

#include "app/form_main_game.h"
#include "app/guarded_entry.h"
#include "gamble/gamble.h"
#include "platform/settings_store.h"
#include "records/common_data.h"
#include "records/file_names.h"
#include "sound/sound_controller.h"

namespace tresmont {

namespace {

struct Rect {
    int x1, x2, y1, y2;
    bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The button bar, buttons 1..18 (bounds inclusive); 15 is sized from its picture.
constexpr Rect kBar[19] = {
    {0, -1, 0, -1},       {105, 187, 547, 573}, {224, 306, 547, 573}, {343, 425, 547, 573},
    {463, 545, 547, 573}, {583, 665, 547, 573}, {693, 768, 525, 565}, {120, 202, 514, 540},
    {233, 315, 514, 540}, {345, 427, 514, 540}, {457, 539, 514, 540}, {574, 656, 514, 540},
    {25, 90, 528, 573},   {3, 68, 26, 51},      {3, 68, 3, 28},       {250, 250, 14, 14},
    {752, 834, 0, 59},    {752, 834, 49, 94},   {752, 834, 99, 132}};

// The main menu screen: PLAY, OPTIONS, HIGH SCORES, (none), HELP, QUIT.
constexpr Rect kMenu[7] = {{0, -1, 0, -1},       {535, 751, 227, 271}, {535, 751, 283, 328},
                           {535, 751, 340, 385}, {0, -1, 0, -1},       {535, 751, 457, 502},
                           {535, 751, 515, 560}};


// Buttons a running game ignores entirely: no press picture, no action.
bool IgnoredDuringGame(int b) { return b == 1 || b == 3 || b == 4 || (b >= 6 && b <= 11); }

}  // namespace

bool TFormMainGame::BarButtonHit(int button, int x, int y) const {
    if (button == 15) {
        const ImageItem* hs = Lists.DXReel1.Find("ImageHS");
        const int w = hs ? hs->Width() : 0, h = hs ? hs->Height() : 0;
        return Rect{250, 250 + w, 14, 14 + h}.Contains(x, y);
    }
    return kBar[button].Contains(x, y);
}

bool TFormMainGame::SpinAllowed() const {
    return !State.FreeGamesActive && !State.GameInProgress && !State.VaultFeatureRunning && !State.JackpotRoundActive &&
           !State.PreviewRunning && !HelpShowing() &&
           // A spin would book the win being gambled while its screen still shows.
           !screen_->GambleScreenShowing;
}

bool TFormMainGame::OverlayShowing() const {
    return mainMenuShown_ || PaytableShowing() || HelpShowing() || HighScoresShowing;
}

void TFormMainGame::ToggleAutoplay() {
    // Games would play unseen under the paytable or help and hold the input there; autoplay
    // starts only from the game screen (it can always be switched off).
    if (!State.AutoplayOn && (PaytableShowing() || HelpShowing())) return;
    cycle_->AutoPlay();
}

void TFormMainGame::StartSpin() {
    if (!SpinAllowed()) return;
    cycle_->Prestartgame();
}

void TFormMainGame::FormKeyDown(int key, bool shift, bool /*ctrl*/, bool alt) {
    // The key is consumed whatever its action did.
    GuardedEntry(env_.entry, "key", [&] { KeyDown(key, shift, alt); });
}

void TFormMainGame::KeyDown(int key, bool shift, bool alt) {
    // Independent of the paytable.
    if (alt && key == Qt::Key_F4) {
        EndProgram();
        return;
    }
    if (shift && key == Qt::Key_F9) {
        AutoRepair();
        return;
    }
    if (PaytableShowing()) return;
    cycle_->CompleteCountUp();
    if (alt && FirstArg() == "/32") {
        if (key == Qt::Key_F1) Deferred("jackpot round");
        else if (key == Qt::Key_F2) Deferred("vault preview");
        else if (key == Qt::Key_F6) Deferred("progressive pick");
        return;
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            StartSpin();
            break;
        case Qt::Key_Pause:
            cycle_->PauseGame1Click();
            break;
        case Qt::Key_Escape:
            Deferred("hide console");
            StopMusic();
            break;
        case Qt::Key_F1:
            MenuHelp();
            break;
        case Qt::Key_F2:
            if (!State.GameInProgress && !State.FreeGamesActive) ShowMainMenu();
            break;
        case Qt::Key_F3:
            Deferred("fast bars");
            break;
        case Qt::Key_F4:
            break;  // the halt key: it has never stopped a spin
        case Qt::Key_F5:
            MenuSendHighScores();
            break;
        case Qt::Key_F7:
            if (freeGames_) freeGames_->CutShort();
            break;
        case Qt::Key_F10:
            credits_->FastCash2Click();
            break;
        default:
            break;
    }
}

void TFormMainGame::FormKeyPress(char c) {
    GuardedEntry(env_.entry, "key", [&] { KeyPress(c); });
}

void TFormMainGame::KeyPress(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    switch (c) {
        case 'A':
            ToggleAutoplay();
            break;
        case 'B':
            credits_->BankExcessAbove500000();
            break;
        case 'C':
            if (gamble_ && !State.GambleBusy) gamble_->RefreshHistory();
            Deferred("console Roulette Draws Chart");
            break;
        case 'O':
            MenuOpenConsole("Game Statistics");
            break;
        case 'R':
            if (playStarted_ && !State.GameInProgress && !State.FreeGamesActive && State.Win > 0 && gamble_)
                gamble_->StartRoulette();
            break;
        case 'U':
            ToggleUltrafast();
            break;
        case 'W':
            ToggleWinCounter();
            break;
        case 'Z':
            MenuHighScores();
            break;
        default:
            break;
    }
}

void TFormMainGame::DXDrawMouseDown(int x, int y) {
    GuardedEntry(env_.entry, "click", [&] { ScreenMouseDown(x, y); });
}

void TFormMainGame::ScreenMouseDown(int x, int y) {
    SidePanelOpen = false;
    cycle_->ScreenClicked();
    if (cycle_->TimedClickWaiting()) return;
    if (paytable_->HandleClick(x, y)) return;
    if (State.JackpotRoundActive) {
        Deferred("jackpot round click");
        return;
    }
    if (HighScoresShowing) {
        HighScoresShowing = false;
        Deferred("close high scores");
    } else if (mainMenuShown_) {
        for (int b = 1; b <= 6; ++b) {
            if (!kMenu[b].Contains(x, y)) continue;
            switch (b) {
                case 1: MenuPlay(); break;
                case 2: MenuOpenConsole("Game Statistics"); break;
                case 3: MenuHighScores(); break;
                case 5: MenuHelp(); break;
                case 6: EndProgram(); break;
                default: break;
            }
        }
    } else {
        for (int b = 1; b <= 18; ++b)
            if (BarButtonHit(b, x, y)) PressBarButton(b);
    }
    if (!State.FreeGamesActive && !State.GameInProgress && !PaytableShowing() && !HighScoresShowing &&
        !HelpShowing() && !mainMenuShown_)
        winDisplay_->HighlightPayline(x, y);
}

void TFormMainGame::PressBarButton(int button) {
    if (button < 1 || button > 18) return;
    if (State.GameInProgress && IgnoredDuringGame(button)) return;
    lastPressed_ = button;
    PressedButtons.push_back(button);
    if (const ImageItem* bar = Lists.DXMenu.Find("Buttons")) {
        screen_->DXDraw().Draw(bar, button, 0, 510);
        screen_->DXDraw().Present();
        cycle_->Wait(50);
        screen_->DXDraw().Draw(bar, State.AutoplayOn ? 5 : 0, 0, 510);
        screen_->DXDraw().Present();
    }
    BarButtonAction(button);
    if (!PaytableShowing() && !mainMenuShown_ && !State.ShuttingDown) credits_->UpdateCredits(true);
}

void TFormMainGame::BarButtonAction(int button) {
    const bool busy = State.GameInProgress;
    const bool betAllowed = !busy && !State.FreeGamesActive;
    switch (button) {
        case 1:
            if (!busy) ShowPaytable();
            break;
        case 2:
            MenuOpenConsole("Game Statistics");
            break;
        case 3:
            if (playStarted_ && !busy) credits_->ButtonDoubleUpClick();
            break;
        case 4:
            if (playStarted_ && !busy && !State.FreeGamesActive && State.Win > 0 && gamble_) gamble_->StartRoulette();
            break;
        case 5:
            ToggleAutoplay();
            break;
        case 6:
            if (!busy) StartSpin();
            break;
        case 7: case 8: case 9: case 10: case 11: {
            static constexpr int kBets[] = {8, 80, 160, 400, 800};
            if (betAllowed) {
                State.BetPerLine = kBets[button - 7];
                SaveProfile();
            }
            break;
        }
        case 12:
            cycle_->WaitTimer().Stop();
            EndProgram();
            break;
        case 15:
            MenuSendHighScores();
            break;
        case 18:
            if (!busy && !State.FreeGamesActive) ShowMainMenu();
            break;
        default:
            break;  // press picture only
    }
}

void TFormMainGame::DrawMenuScreen() {
    screen_->DXDraw().StretchDraw(Lists.DXMenu.Find("Menuscreen"), 0, QRect(0, 0, 800, 600));
    screen_->DXDraw().Present();
}

void TFormMainGame::ShowMainMenu() {
    StopMusic();
    if (soundController_) soundController_->ShowMenuMusic();
    cycle_->FlashTimer().Stop();
    cycle_->PayTimer().Stop();
    screen_->ReelSurfaceVisible = false;
    window_.SetHandCursor(true);
    mainMenuShown_ = true;
    DrawMenuScreen();
}

void TFormMainGame::MenuPlay() {
    playStarted_ = true;
    mainMenuShown_ = false;
    host_.Pump();
    screen_->PlayStarted = true;
    screen_->PrepScreen();
    screen_->ReelSurfaceVisible = true;
    window_.SetHandCursor(false);
    State.GameReady = true;
    credits_->UpdateCredits(true);
    screen_->InitScreen(true);
}

void TFormMainGame::DXDrawMouseMove(int /*x*/, int /*y*/) {
    GuardedEntry(env_.entry, "mouse move", [&] { ScreenMouseMove(); });
}

void TFormMainGame::ScreenMouseMove() {
    if (mainMenuShown_ && !HighScoresShowing && !HelpShowing()) {
        if (screen_->DXDraw().CanDraw()) {
            screen_->ReelSurfaceVisible = false;
            DrawMenuScreen();
        }
    } else if (HelpShowing()) {
        paytable_->RedrawHelp();
    }
}

void TFormMainGame::DXDraw1MouseDown(int x, int y) {
    GuardedEntry(env_.entry, "click", [&] { ReelMouseDown(x, y); });
}

void TFormMainGame::ReelMouseDown(int x, int y) {
    SidePanelOpen = false;
    mainMenuShown_ = false;
    if (State.FreeGamesActive) return;
    if (gamble_ && gamble_->GambleScreenActive && !State.JackpotRoundActive) gamble_->GambleClick(x, y);
}

}  // namespace tresmont
