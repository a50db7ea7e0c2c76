#pragma once
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>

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
    void SetMenuItemVisible(std::string_view item, bool on) override;
    void SetMenuItemChecked(std::string_view item, bool on) override;
    void Close() override { close(); }
    void Minimise() override { showMinimized(); }
    void BringToFront() override;
    void SetFullScreen(bool on, bool wSwitch) override;
    void SetHandCursor(bool on) override;
    void Repaint() override;
    void SetMenuItemEnabled(std::string_view item, bool on) override;
    void ShowRankingResponse(const std::string& html, std::function<void(bool)> closed) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Action = std::function<void(TFormMainGame&)>;
    void Act(const char* caption, const Action& action);
    QAction* Item(QMenu* menu, const char* caption, Action action);
    void BuildMenus();

    TFormMainGame* form_ = nullptr;
    GameWindow* game_ = nullptr;
    QMap<QString, QAction*> items_;
    // What the controller asked of menu items before the menus existed.
    QMap<QString, bool> visible_, checked_, enabled_;
    QPointer<RankingWindow> response_;
    QMenu* owner_ = nullptr;
    QAction* bank_ = nullptr;
    bool fullScreen_ = false;
    bool wSwitch_ = false;
    bool menuBar_ = false;
    bool ownerVisible_ = false;
};

}  // namespace tresmont
