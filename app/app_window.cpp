#include "app/app_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "app/ranking_window.h"
#include "presentation/display.h"
#include "presentation/main_window.h"

namespace tresmont {

AppWindow::AppWindow() { setWindowTitle(QStringLiteral("Tresmont")); }

AppWindow::~AppWindow() = default;

void AppWindow::Attach(TFormMainGame& form) {
    form_ = &form;
    game_ = new GameWindow(form.Screen(), this);
    setCentralWidget(game_);
    game_->setFocus();
    game_->DXDrawMouseDown = [this](Qt::MouseButton b, int x, int y) {
        if (form_ && b == Qt::LeftButton) form_->DXDrawMouseDown(x, y);
    };
    game_->DXDrawMouseMove = [this](int x, int y) {
        if (form_) form_->DXDrawMouseMove(x, y);
    };
    game_->DXDraw1MouseDown = [this](Qt::MouseButton b, int x, int y) {
        if (form_ && b == Qt::LeftButton) form_->DXDraw1MouseDown(x, y);
    };
    game_->FormKeyDown = [this](int key, Qt::KeyboardModifiers m) {
        if (form_) form_->FormKeyDown(key, m & Qt::ShiftModifier, m & Qt::ControlModifier, m & Qt::AltModifier);
    };
    game_->FormKeyPress = [this](QChar c) {
        if (form_ && c.unicode() < 128) form_->FormKeyPress(static_cast<char>(c.unicode()));
    };
    BuildMenus();
    menuBar()->setVisible(menuBar_);
    if (owner_) owner_->menuAction()->setVisible(ownerVisible_);
}

void AppWindow::Detach() {
    // The response window calls back into the game when it closes: it goes first.
    if (response_) {
        response_->Forget();
        delete response_;
    }
    if (game_) delete takeCentralWidget();
    game_ = nullptr;
    form_ = nullptr;
}

void AppWindow::Act(const char* caption, const Action& action) {
    // Items reach the controller through form_, which Detach clears: a menu that outlives
    // the game (or fires while it closes) does nothing.
    if (form_) form_->RunEntry(caption, [&] { action(*form_); });
}

QAction* AppWindow::Item(QMenu* menu, const char* caption, Action action) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    connect(a, &QAction::triggered, this, [this, caption, action]() { Act(caption, action); });
    items_.insert(QString::fromUtf8(caption), a);
    return a;
}

void AppWindow::BuildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* game = bar->addMenu(QStringLiteral("&Game"));
    Item(game, "Start Autoplay          ", [](TFormMainGame& f) { f.MenuStartAutoplay(); })->setCheckable(true);
    Item(game, "Pause &Game", [](TFormMainGame& f) { f.MenuPause(); });
    Item(game, "&Bank Excess Credits", [](TFormMainGame& f) { f.MenuBankExcess(); });
    Item(game, "E&xit", [](TFormMainGame& f) { f.EndProgram(); });

    QMenu* pays = bar->addMenu(QStringLiteral("&Pays"));
    Item(pays, "&View Paytable", [](TFormMainGame&) {});
    Item(pays, "&Show Paylines 1 - 5 ", [](TFormMainGame& f) { f.MenuShowPaylines(1, 5); });
    Item(pays, "S&how Paylines 6 - 10           ", [](TFormMainGame& f) { f.MenuShowPaylines(6, 10); });
    Item(pays, "Sho&w Paylines 11 - 15     ", [](TFormMainGame& f) { f.MenuShowPaylines(11, 15); });
    Item(pays, "Show &Paylines 16 - 20", [](TFormMainGame& f) { f.MenuShowPaylines(16, 20); });
    Item(pays, "Show &Paylines 21-25", [](TFormMainGame& f) { f.MenuShowPaylines(21, 25); })->setVisible(false);
    Item(pays, "Show All Paylin&es", [](TFormMainGame& f) { f.MenuShowPaylines(1, 25); });

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    Item(options, "&Game History and Settings", [](TFormMainGame& f) { f.MenuOpenConsole("Game Statistics"); });
    Item(options, "Roulette Statistics", [](TFormMainGame& f) { f.MenuOpenConsole("Roulette Stats"); });
    Item(options, "View my top 10 highscores", [](TFormMainGame& f) { f.MenuHighScores(); });
    Item(options, "Play in Ultrafast Plus Mode", [](TFormMainGame& f) { f.MenuUltrafast(); })->setCheckable(true);
    Item(options, "Wincounter On", [](TFormMainGame& f) { f.MenuWinCounter(); })->setCheckable(true);
    Item(options, "&Hide Game Menus", [](TFormMainGame& f) { f.MenuHideGameMenus(); });

    QMenu* internet = bar->addMenu(QStringLiteral("&Internet"));
    Item(internet, "&Send my high scores to online rankings     ", [](TFormMainGame& f) { f.MenuSendHighScores(); });
    Item(internet, "&View my online high scores", [](TFormMainGame& f) { f.MenuViewOnlineScores(); });

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    Item(help, "Game Help", [](TFormMainGame& f) { f.MenuHelp(); });
    Item(help, "About &Velmora", [](TFormMainGame& f) { f.MenuAbout(); });

    bank_ = bar->addAction(QStringLiteral("Bank"));
    connect(bank_, &QAction::triggered, this,
            [this] { Act("Bank", [](TFormMainGame& f) { f.MenuOpenConsole("Game Statistics"); }); });

    auto hiddenTop = [&](const char* caption, const char* hint, Action action) {
        QAction* a = bar->addAction(QString::fromUtf8(caption));
        if (hint) a->setToolTip(QString::fromUtf8(hint));
        connect(a, &QAction::triggered, this, [this, caption, action] { Act(caption, action); });
        a->setVisible(false);
        items_.insert(QString::fromUtf8(caption), a);
    };
    hiddenTop("$", nullptr, [](TFormMainGame& f) { f.MenuBorrow(); });
    hiddenTop("||", "Pause Game", [](TFormMainGame& f) { f.MenuPause(); });
    hiddenTop("\u00B1", "Minimize game window", [this](TFormMainGame&) { showMinimized(); });
    hiddenTop("H", nullptr, [](TFormMainGame& f) { f.MenuSendHighScores(); });

    owner_ = bar->addMenu(QStringLiteral("Owner"));
    for (const char* caption : {"Disallow Features", "Show GameT&ype", "Sho&w FeatureType", "Sh&ow Feature Status",
                                "Show &Last Win", "Generate Grandpot"}) {
        const std::string item = caption;
        Item(owner_, caption, [item](TFormMainGame& f) { f.MenuOwner(item); });
    }
    items_.value(QStringLiteral("Disallow Features"))->setCheckable(true);
    owner_->menuAction()->setVisible(false);

    for (auto it = visible_.cbegin(); it != visible_.cend(); ++it)
        if (QAction* a = items_.value(it.key())) a->setVisible(it.value());
    for (auto it = checked_.cbegin(); it != checked_.cend(); ++it)
        if (QAction* a = items_.value(it.key())) a->setChecked(it.value());
    for (auto it = enabled_.cbegin(); it != enabled_.cend(); ++it)
        if (QAction* a = items_.value(it.key())) a->setEnabled(it.value());
}

void AppWindow::ShowGame() {
    if (fullScreen_) {
        setWindowFlag(Qt::FramelessWindowHint, true);
        // Without a window manager a full-screen request alone does not size the window.
        if (const QScreen* s = screen()) setGeometry(s->geometry());
        showFullScreen();
    } else {
        setWindowFlag(Qt::FramelessWindowHint, false);
        // The game gets its 800 x 600 picture unscaled under the menu bar, whatever this
        // desktop's frame and bar heights are: size it, show it, then correct by what the
        // game area actually got once the menu bar has its real height.
        resize(800, 600 + (menuBar()->isVisible() ? menuBar()->sizeHint().height() : 0));
        showNormal();
        if (game_) {
            QApplication::processEvents();
            resize(size() + (QSize(800, 600) - game_->size()));
            QApplication::processEvents();
            resize(size() + (QSize(800, 600) - game_->size()));
        }
        // The larger window may be resized by the player; the other one keeps its size.
        if (!wSwitch_) setFixedSize(size());
    }
    if (game_) game_->setFocus();
}

QImage AppWindow::Grab() { return grab().toImage(); }

void AppWindow::SetTitle(const std::string& title) { setWindowTitle(QString::fromStdString(title)); }

void AppWindow::AttachMenuBar(bool on) {
    menuBar_ = on;
    if (form_) menuBar()->setVisible(on);
}

void AppWindow::SetBankCaption(const std::string& caption) {
    if (bank_) bank_->setText(QString::fromStdString(caption));
}

void AppWindow::ShowOwnerMenu(bool on) {
    ownerVisible_ = on;
    if (owner_) owner_->menuAction()->setVisible(on);
}

void AppWindow::SetMenuItemVisible(std::string_view item, bool on) {
    const QString key = QString::fromUtf8(item.data(), static_cast<int>(item.size()));
    visible_[key] = on;
    if (QAction* a = items_.value(key)) a->setVisible(on);
}

void AppWindow::SetMenuItemChecked(std::string_view item, bool on) {
    const QString key = QString::fromUtf8(item.data(), static_cast<int>(item.size()));
    checked_[key] = on;
    if (QAction* a = items_.value(key)) a->setChecked(on);
}

void AppWindow::SetMenuItemEnabled(std::string_view item, bool on) {
    const QString key = QString::fromUtf8(item.data(), static_cast<int>(item.size()));
    enabled_[key] = on;
    if (QAction* a = items_.value(key)) a->setEnabled(on);
}

void AppWindow::ShowRankingResponse(const std::string& html, std::function<void(bool)> closed) {
    // One response window at a time: a new reply replaces the one on show.
    if (response_) {
        response_->Forget();
        delete response_;
    }
    auto* window = new RankingWindow(html, std::move(closed), this);
    response_ = window;
    window->show();
    window->raise();
    window->activateWindow();
}

void AppWindow::BringToFront() {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void AppWindow::SetFullScreen(bool on, bool wSwitch) {
    fullScreen_ = on;
    wSwitch_ = wSwitch;
}

void AppWindow::SetHandCursor(bool on) {
    if (game_) game_->setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void AppWindow::Repaint() {
    if (game_) game_->update();
}

void AppWindow::closeEvent(QCloseEvent* event) {
    if (form_) form_->FormClose();
    event->accept();
}

}  // namespace tresmont
