#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "app/form_main_game.h"

class QAction;
class QMenu;

namespace tresmont {

class GameWindow;
class RankingWindow;

// The program's top-level window: the menu bar (on wide displays) over the game's own
// window, which shows both drawing surfaces. Input goes to the controller.
class AppWindow final : public QMainWindow, public WindowHooks {
public:
    AppWindow();
    ~AppWindow() override;

    // After the controller created its surfaces: the game window and the menus.
    void Attach(TFormMainGame& form);
    // Before the controller goes: the game window shows its surfaces and must go first.
    void Detach();
    // Shows the window in the mode the controller chose.
    void ShowGame();
    // The whole window as it looks now, for screenshots.
    QImage Grab();

    // WindowHooks
    void SetTitle(const std::string& title) override;
    void AttachMenuBar(bool on) override;
    void SetBankCaption(const std::string& caption) override;
    void ShowOwnerMenu(bool on) override;
    void SetMenuItemVisible(MenuItem item, bool on) override;
    void SetMenuItemChecked(MenuItem item, bool on) override;
    void Close() override { close(); }
    void Minimise() override { showMinimized(); }
    void BringToFront() override;
    void SetFullScreen(bool on, bool wSwitch) override;
    void SetHandCursor(bool on) override;
    void Repaint() override;
    void SetMenuItemEnabled(MenuItem item, bool on) override;
    void ShowRankingResponse(const std::string& html, std::function<void(bool)> closed) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Action = std::function<void(TFormMainGame&)>;
    void Act(MenuItem item, const Action& action);
    QAction* Item(QMenu* menu, MenuItem item, Action action);
    QAction* TopItem(MenuItem item, const char* hint, Action action);
    void BuildMenus();
    // The game's area when the window opens: 800 x 600, or larger on a dense display.
    QSize OpeningGameArea() const;

    TFormMainGame* form_ = nullptr;
    GameWindow* game_ = nullptr;
    std::array<QAction*, kMenuCaptions.size()> items_{};
    // What the controller asked of menu items before the menus existed.
    std::array<std::optional<bool>, kMenuCaptions.size()> visible_{}, checked_{}, enabled_{};
    QPointer<RankingWindow> response_;
    QMenu* owner_ = nullptr;
    QAction* bank_ = nullptr;
    bool fullScreen_ = false;
    bool wSwitch_ = false;
    bool menuBar_ = false;
    bool ownerVisible_ = false;
};

}  // namespace tresmont
