// Keys, clicks, the button bar and the main menu screen of the main window.
#include <Qt>

#include "app/form_main_game.h"
#include "app/guarded_entry.h"
#include "presentation/button_bar.h"
#include "features/vault_feature.h"
#include "features/jackpot_round.h"
#include "gamble/gamble.h"
#include "jackpots/bb.h"
#include "presentation/jackpot_board.h"
#include "platform/settings_store.h"
#include "records/game_options.h"
#include "records/common_data.h"
#include "records/file_names.h"
#include "sound/sound_controller.h"

namespace tresmont {

namespace {

// Buttons a running game ignores entirely: no press picture, no action.
bool IgnoredDuringGame(int b) { return b == 1 || b == 3 || b == 4 || (b >= 6 && b <= 11); }

}  // namespace

bool TFormMainGame::BarButtonHit(int button, int x, int y) const {
    if (button == 15) {
        const ImageItem* hs = Lists.DXReel1.Find("ImageHS");
        const int w = hs ? hs->Width() : 0, h = hs ? hs->Height() : 0;
        return bar::Area{250, 250 + w, 14, 14 + h}.Contains(x, y);
    }
    return bar::kButtons[button].Contains(x, y);
}

bool TFormMainGame::SpinAllowed() const {
    return !State.FreeGamesActive && !State.GameInProgress && !State.VaultFeatureRunning && !State.JackpotRoundActive &&
           !State.PreviewRunning && !HelpShowing() && !HighScoresShowing &&
           // A spin would book the win being gambled while its screen still shows.
           !screen_->GambleScreenShowing;
}

bool TFormMainGame::OverlayShowing() const {
    return modes_.MainMenuShown || PaytableShowing() || HelpShowing() || HighScoresShowing;
}

void TFormMainGame::ToggleAutoplay() {
    // Games would play unseen under the paytable or help and hold the input there; autoplay
    // starts only from the game screen (it can always be switched off).
    if (!State.AutoplayOn && (PaytableShowing() || HelpShowing())) return;
    // Nor while the jackpot board holds the machine (it takes autoplay back up itself).
    if (!State.AutoplayOn && State.LinkedBoardActive) return;
    cycle_->AutoPlay();
}

void TFormMainGame::StartSpin() {
    if (!SpinAllowed()) return;
    // A won linked jackpot is played before any new game.
    if (bb_ && bb_->WonPending) {
        OpenLinkedBoard(bb_->WonJackpot, bb_->WonAmount);
        return;
    }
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
        if (key == Qt::Key_F1) StartJackpotRoundKey();
        else if (key == Qt::Key_F2 && vault_ && SpinAllowed()) vault_->CheckTrigger();
        else if (key == Qt::Key_F6) GenerateGrandpot();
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
            HideConsole();
            StopMusic();
            break;
        case Qt::Key_F1:
            // Help would cover the vault screen, which only a pick brings back.
            if (!State.VaultFeatureRunning) MenuHelp();
            break;
        case Qt::Key_F2:
            if (!State.GameInProgress && !State.FreeGamesActive && !State.VaultFeatureRunning) ShowMainMenu();
            break;
        case Qt::Key_F3:
            if (options_) options_->ToggleFastBars();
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

// The testing aid Alt+F1: the round from the idle machine or between free games, never
// inside a spin, a gamble or another round.
void TFormMainGame::StartJackpotRoundKey() {
    if (!jackpotRound_ || State.JackpotRoundActive || State.GameInProgress || State.GambleBusy ||
        State.VaultFeatureRunning || State.PreviewRunning || OverlayShowing())
        return;
    jackpotRound_->RunJackpotRound();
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
            OpenConsole("Roulette Draws Chart");
            break;
        case 'O':
            MenuOpenConsole("Game Statistics");
            break;
        case 'R':
            if (modes_.PlayStarted && !State.GameInProgress && !State.FreeGamesActive && !State.VaultFeatureRunning &&
                !State.LinkedBoardActive && State.Win > 0 && gamble_)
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
    HideOptionsPanel();
    cycle_->ScreenClicked();
    if (cycle_->TimedClickWaiting()) return;
    for (const ClickScreen& screen : clickScreens_)
        if (screen(x, y)) return;
}

void TFormMainGame::MakeClickScreens() {
    // Front first: the first screen that claims a click takes it.
    clickScreens_.clear();
    // The vault screen covers the button bar: its clicks are picks (or hurry it along).
    clickScreens_.push_back([this](int x, int y) {
        if (!vault_ || !State.VaultFeatureRunning) return false;
        if (vault_->TakesClicks()) vault_->VaultClick(x, y);
        return true;
    });
    clickScreens_.push_back([this](int x, int y) { return paytable_->HandleClick(x, y); });
    clickScreens_.push_back([this](int x, int y) {
        if (!State.JackpotRoundActive) return false;
        if (jackpotRound_ && jackpotRound_->AcceptingClicks) jackpotRound_->JackpotClick(x, y);
        return true;
    });
    clickScreens_.push_back([this](int x, int y) {
        if (!HighScoresShowing) return false;
        CloseTopTen();
        HighlightPaylineAt(x, y);
        return true;
    });
    clickScreens_.push_back([this](int x, int y) {
        if (!modes_.MainMenuShown) return false;
        for (int b = 1; b <= 6; ++b) {
            if (!bar::kMenuButtons[b].Contains(x, y)) continue;
            switch (b) {
                case 1: MenuPlay(); break;
                case 2: MenuOpenConsole("Game Statistics"); break;
                case 3: MenuHighScores(); break;
                case 5: MenuHelp(); break;
                case 6: EndProgram(); break;
                default: break;
            }
        }
        HighlightPaylineAt(x, y);
        return true;
    });
    // The button bar under the game screen takes what nothing in front of it took.
    clickScreens_.push_back([this](int x, int y) {
        for (int b = 1; b <= 18; ++b)
            if (BarButtonHit(b, x, y)) PressBarButton(b);
        HighlightPaylineAt(x, y);
        return true;
    });
}

void TFormMainGame::HighlightPaylineAt(int x, int y) {
    if (!State.FreeGamesActive && !State.GameInProgress && !PaytableShowing() && !HighScoresShowing &&
        !HelpShowing() && !modes_.MainMenuShown)
        winDisplay_->HighlightPayline(x, y);
}

void TFormMainGame::PressBarButton(int button) {
    if (button < 1 || button > 18) return;
    if (State.GameInProgress && IgnoredDuringGame(button)) return;
    lastPressed_ = button;
    PressedButtons.push_back(button);
    // The main-menu tab has a press picture of its own; the bar's buttons are patterns
    // of "Buttons".
    const bool tab = button == bar::kMenuButton;
    const ImageItem* picture = Lists.DXMenu.Find(tab ? "MenuTab" : "Buttons");
    const int x = tab ? bar::kMenuTabX : 0, y = tab ? bar::kMenuTabY : 510;
    if (picture) {
        screen_->DXDraw().Draw(picture, tab ? 1 : button, x, y);
        screen_->DXDraw().Present();
        cycle_->Wait(50);
        screen_->DXDraw().Draw(picture, tab ? 0 : (State.AutoplayOn ? 5 : 0), x, y);
        screen_->DXDraw().Present();
    }
    BarButtonAction(button);
    if (!PaytableShowing() && !modes_.MainMenuShown && !State.ShuttingDown) credits_->UpdateCredits(true);
}

void TFormMainGame::BarButtonAction(int button) {
    // The jackpot board holds the machine like a game.
    const bool busy = State.GameInProgress || State.LinkedBoardActive;
    const bool betAllowed = !busy && !State.FreeGamesActive;
    switch (button) {
        case 1:
            if (!busy) ShowPaytable();
            break;
        case 2:
            MenuOpenConsole("Game Statistics");
            break;
        case 3:
            if (modes_.PlayStarted && !busy) credits_->ButtonDoubleUpClick();
            break;
        case 4:
            if (modes_.PlayStarted && !busy && !State.FreeGamesActive && State.Win > 0 && gamble_) gamble_->StartRoulette();
            break;
        case 5:
            ToggleAutoplay();
            break;
        case 6:
            if (!busy) StartSpin();
            break;
        case 7: case 8: case 9: case 10: case 11: {
            if (betAllowed) {
                State.BetPerLine = bar::kBetsPerLine[static_cast<size_t>(button - bar::kFirstBetButton)];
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
    // The round keeps drawing its dials over whatever is shown; the menu would stay
    // behind it, taking clicks, once the round gives the game screen back.
    if (State.JackpotRoundActive || State.LinkedBoardActive) return;
    StopMusic();
    Sounds().ShowMenuMusic();
    cycle_->FlashTimer().Stop();
    cycle_->PayTimer().Stop();
    screen_->ReelSurfaceVisible = false;
    window_.SetHandCursor(true);
    modes_.MainMenuShown = true;
    DrawMenuScreen();
}

void TFormMainGame::MenuPlay() {
    modes_.PlayStarted = true;
    modes_.MainMenuShown = false;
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
    if (modes_.MainMenuShown && !HighScoresShowing && !HelpShowing()) {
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
    HideOptionsPanel();
    modes_.MainMenuShown = false;
    if (linkedBoard_ && linkedBoard_->Open()) {
        linkedBoard_->BoardClick(x, y);
        return;
    }
    if (State.FreeGamesActive) return;
    if (gamble_ && gamble_->GambleScreenActive && !State.JackpotRoundActive && !(bb_ && bb_->WonPending))
        gamble_->GambleClick(x, y);
}

}  // namespace tresmont
