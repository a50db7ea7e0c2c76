#include "app/app_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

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
        if (b == Qt::LeftButton) form_->DXDrawMouseDown(x, y);
    };
    game_->DXDrawMouseMove = [this](int x, int y) { form_->DXDrawMouseMove(x, y); };
    game_->DXDraw1MouseDown = [this](Qt::MouseButton b, int x, int y) {
        if (b == Qt::LeftButton) form_->DXDraw1MouseDown(x, y);
    };
    game_->FormKeyDown = [this](int key, Qt::KeyboardModifiers m) {
        form_->FormKeyDown(key, m & Qt::ShiftModifier, m & Qt::ControlModifier, m & Qt::AltModifier);
    };
    game_->FormKeyPress = [this](QChar c) {
        if (c.unicode() < 128) form_->FormKeyPress(static_cast<char>(c.unicode()));
    };
    BuildMenus();
    menuBar()->setVisible(menuBar_);
    if (owner_) owner_->menuAction()->setVisible(ownerVisible_);
}

void AppWindow::Detach() {
    if (game_) delete takeCentralWidget();
    game_ = nullptr;
    form_ = nullptr;
}

QAction* AppWindow::Item(QMenu* menu, const char* caption, std::function<void()> action) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    connect(a, &QAction::triggered, this, [action]() { action(); });
    items_.insert(QString::fromUtf8(caption), a);
    return a;
}

void AppWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    TFormMainGame& f = *form_;

    QMenu* game = bar->addMenu(QStringLiteral("&Game"));
    Item(game, "Start Autoplay          ", [&f] { f.MenuStartAutoplay(); })->setCheckable(true);
    Item(game, "Pause &Game", [&f] { f.MenuPause(); });
    Item(game, "&Bank Excess Credits", [&f] { f.MenuBankExcess(); });
    Item(game, "E&xit", [&f] { f.EndProgram(); });

    QMenu* pays = bar->addMenu(QStringLiteral("&Pays"));
    Item(pays, "&View Paytable", [] {});
    Item(pays, "&Show Paylines 1 - 5 ", [&f] { f.MenuShowPaylines(1, 5); });
    Item(pays, "S&how Paylines 6 - 10           ", [&f] { f.MenuShowPaylines(6, 10); });
    Item(pays, "Sho&w Paylines 11 - 15     ", [&f] { f.MenuShowPaylines(11, 15); });
    Item(pays, "Show &Paylines 16 - 20", [&f] { f.MenuShowPaylines(16, 20); });
    Item(pays, "Show &Paylines 21-25", [&f] { f.MenuShowPaylines(21, 25); })->setVisible(false);
    Item(pays, "Show All Paylin&es", [&f] { f.MenuShowPaylines(1, 25); });

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    Item(options, "&Game History and Settings", [&f] { f.MenuOpenConsole("Game Statistics"); });
    Item(options, "Roulette Statistics", [&f] { f.MenuOpenConsole("Roulette Stats"); });
    Item(options, "View my top 10 highscores", [&f] { f.MenuHighScores(); });
    Item(options, "Play in Ultrafast Plus Mode", [&f] { f.MenuUltrafast(); })->setCheckable(true);
    Item(options, "Wincounter On", [&f] { f.MenuWinCounter(); })->setCheckable(true);
    Item(options, "&Hide Game Menus", [&f] { f.MenuHideGameMenus(); });

    QMenu* internet = bar->addMenu(QStringLiteral("&Internet"));
    Item(internet, "&Send my high scores to online rankings     ", [&f] { f.MenuSendHighScores(); });

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    Item(help, "Game Help", [&f] { f.MenuHelp(); });
    Item(help, "About &Velmora", [&f] { f.MenuAbout(); });

    bank_ = bar->addAction(QStringLiteral("Bank"));
    connect(bank_, &QAction::triggered, this, [&f] { f.MenuOpenConsole("Game Statistics"); });

    auto hiddenTop = [&](const char* caption, const char* hint, std::function<void()> action) {
        QAction* a = bar->addAction(QString::fromUtf8(caption));
        if (hint) a->setToolTip(QString::fromUtf8(hint));
        connect(a, &QAction::triggered, this, [action] { action(); });
        a->setVisible(false);
        items_.insert(QString::fromUtf8(caption), a);
    };
    hiddenTop("$", nullptr, [&f] { f.MenuBorrow(); });
    hiddenTop("||", "Pause Game", [&f] { f.MenuPause(); });
    hiddenTop("\u00B1", "Minimize game window", [this] { showMinimized(); });
    hiddenTop("H", nullptr, [&f] { f.MenuSendHighScores(); });

    owner_ = bar->addMenu(QStringLiteral("Owner"));
    for (const char* caption : {"Show &Last Win", "Show GameT&ype", "Sho&w FeatureType", "Sh&ow Feature Status",
                                "Disallow Features", "Generate Grandpot"}) {
        const std::string item = caption;
        Item(owner_, caption, [&f, item] { f.MenuOwner(item); });
    }
    items_.value(QStringLiteral("Disallow Features"))->setCheckable(true);
    owner_->menuAction()->setVisible(false);

    for (auto it = visible_.cbegin(); it != visible_.cend(); ++it)
        if (QAction* a = items_.value(it.key())) a->setVisible(it.value());
    for (auto it = checked_.cbegin(); it != checked_.cend(); ++it)
        if (QAction* a = items_.value(it.key())) a->setChecked(it.value());
}

void AppWindow::ShowGame() {
    if (fullScreen_) {
        setWindowFlag(Qt::FramelessWindowHint, true);
        // Without a window manager a full-screen request alone does not size the window.
        if (const QScreen* s = screen()) setGeometry(s->geometry());
        showFullScreen();
    } else {
        setWindowFlag(Qt::FramelessWindowHint, false);
        // The window sizes were chosen so that, less the frame, the caption and the menu
        // bar, the game gets its 800 x 600 picture unscaled (805 x 605 with "/w"). Size
        // the game area that way, whatever this desktop's frame is.
        const QSize outer = Display::WindowSize(wSwitch_);
        const QSize game(outer.width() - 10, outer.height() - 48);
        const int menu = menuBar()->isVisible() ? menuBar()->sizeHint().height() : 0;
        resize(game.width(), game.height() + menu);
        showNormal();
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
