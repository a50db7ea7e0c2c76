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

void AppWindow::Act(MenuItem item, const Action& action) {
    // Items reach the controller through form_, which Detach clears: a menu that outlives
    // the game (or fires while it closes) does nothing.
    // The captions are string literals, so the view ends in a terminating zero.
    if (form_) form_->RunEntry(Caption(item).data(), [&] { action(*form_); });
}

static QString CaptionText(MenuItem item) {
    const std::string_view c = Caption(item);
    return QString::fromUtf8(c.data(), static_cast<qsizetype>(c.size()));
}

QAction* AppWindow::Item(QMenu* menu, MenuItem item, Action action) {
    QAction* a = menu->addAction(CaptionText(item));
    connect(a, &QAction::triggered, this, [this, item, action]() { Act(item, action); });
    items_[MenuIndex(item)] = a;
    return a;
}

// The items on the bar itself, hidden until the game shows them.
QAction* AppWindow::TopItem(MenuItem item, const char* hint, Action action) {
    QAction* a = menuBar()->addAction(CaptionText(item));
    if (hint) a->setToolTip(QString::fromUtf8(hint));
    connect(a, &QAction::triggered, this, [this, item, action] { Act(item, action); });
    a->setVisible(false);
    items_[MenuIndex(item)] = a;
    return a;
}

void AppWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    using M = MenuItem;

    QMenu* game = bar->addMenu(QStringLiteral("&Game"));
    Item(game, M::StartAutoplay, [](TFormMainGame& f) { f.MenuStartAutoplay(); })->setCheckable(true);
    Item(game, M::PauseGame, [](TFormMainGame& f) { f.MenuPause(); });
    Item(game, M::BankExcessCredits, [](TFormMainGame& f) { f.MenuBankExcess(); });
    Item(game, M::Exit, [](TFormMainGame& f) { f.EndProgram(); });

    QMenu* pays = bar->addMenu(QStringLiteral("&Pays"));
    Item(pays, M::ViewPaytable, [](TFormMainGame&) {});
    Item(pays, M::ShowPaylines1To5, [](TFormMainGame& f) { f.MenuShowPaylines(1, 5); });
    Item(pays, M::ShowPaylines6To10, [](TFormMainGame& f) { f.MenuShowPaylines(6, 10); });
    Item(pays, M::ShowPaylines11To15, [](TFormMainGame& f) { f.MenuShowPaylines(11, 15); });
    Item(pays, M::ShowPaylines16To20, [](TFormMainGame& f) { f.MenuShowPaylines(16, 20); });
    Item(pays, M::ShowPaylines21To25, [](TFormMainGame& f) { f.MenuShowPaylines(21, 25); })->setVisible(false);
    Item(pays, M::ShowAllPaylines, [](TFormMainGame& f) { f.MenuShowPaylines(1, 25); });

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    Item(options, M::GameHistoryAndSettings, [](TFormMainGame& f) { f.MenuOpenConsole("Game Statistics"); });
    Item(options, M::RouletteStatistics, [](TFormMainGame& f) { f.MenuOpenConsole("Roulette Stats"); });
    Item(options, M::ViewTopTen, [](TFormMainGame& f) { f.MenuHighScores(); });
    Item(options, M::Ultrafast, [](TFormMainGame& f) { f.MenuUltrafast(); })->setCheckable(true);
    Item(options, M::WinCounter, [](TFormMainGame& f) { f.MenuWinCounter(); })->setCheckable(true);
    Item(options, M::HideGameMenus, [](TFormMainGame& f) { f.MenuHideGameMenus(); });

    QMenu* internet = bar->addMenu(QStringLiteral("&Internet"));
    Item(internet, M::SendHighScores, [](TFormMainGame& f) { f.MenuSendHighScores(); });
    Item(internet, M::ViewOnlineScores, [](TFormMainGame& f) { f.MenuViewOnlineScores(); });

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    Item(help, M::GameHelp, [](TFormMainGame& f) { f.MenuHelp(); });
    Item(help, M::About, [](TFormMainGame& f) { f.MenuAbout(); });

    bank_ = bar->addAction(CaptionText(M::Bank));
    connect(bank_, &QAction::triggered, this,
            [this] { Act(M::Bank, [](TFormMainGame& f) { f.MenuOpenConsole("Game Statistics"); }); });

    TopItem(M::BorrowTop, nullptr, [](TFormMainGame& f) { f.MenuBorrow(); });
    TopItem(M::PauseTop, "Pause Game", [](TFormMainGame& f) { f.MenuPause(); });
    TopItem(M::MinimiseTop, "Minimize game window", [this](TFormMainGame&) { showMinimized(); });
    TopItem(M::SendHighScoresTop, nullptr, [](TFormMainGame& f) { f.MenuSendHighScores(); });

    owner_ = bar->addMenu(QStringLiteral("Owner"));
    for (MenuItem item : {M::DisallowFeatures, M::ShowGameType, M::ShowFeatureType, M::ShowFeatureStatus,
                          M::ShowLastWin, M::GenerateGrandpot})
        Item(owner_, item, [item](TFormMainGame& f) { f.MenuOwner(item); });
    items_[MenuIndex(M::DisallowFeatures)]->setCheckable(true);
    owner_->menuAction()->setVisible(false);

    for (std::size_t i = 0; i < items_.size(); ++i) {
        QAction* a = items_[i];
        if (!a) continue;
        if (visible_[i]) a->setVisible(*visible_[i]);
        if (checked_[i]) a->setChecked(*checked_[i]);
        if (enabled_[i]) a->setEnabled(*enabled_[i]);
    }
}

void AppWindow::ShowGame() {
    if (fullScreen_) {
        setWindowFlag(Qt::FramelessWindowHint, true);
        // Without a window manager a full-screen request alone does not size the window.
        if (const QScreen* s = screen()) setGeometry(s->geometry());
        showFullScreen();
    } else {
        setWindowFlag(Qt::FramelessWindowHint, false);
        // The game gets its 800 x 600 picture unscaled under the menu bar (larger on a
        // dense display, where 800 x 600 would be too small to read), whatever this
        // desktop's frame and bar heights are: size it, show it, then correct by what the
        // game area actually got once the menu bar has its real height.
        const QSize area = OpeningGameArea();
        resize(area.width(), area.height() + (menuBar()->isVisible() ? menuBar()->sizeHint().height() : 0));
        showNormal();
        if (game_) {
            QApplication::processEvents();
            resize(size() + (area - game_->size()));
            QApplication::processEvents();
            resize(size() + (area - game_->size()));
        }
        // The larger window may be resized by the player; the other one keeps its size.
        if (!wSwitch_) setFixedSize(size());
    }
    if (game_) game_->setFocus();
}

QSize AppWindow::OpeningGameArea() const {
    const QScreen* s = screen();
    if (!s) return {800, 600};
    // Room for the frame and the menu bar around the game.
    const QSize margin(40, 40 + menuBar()->sizeHint().height());
    // Qt counts the density in the desktop's pixels, after the desktop's own scaling (a
    // scale factor of 2 already doubles the window), so only a dense display that the
    // desktop does not scale grows the window here.
    const double scale = Display::OpeningScale(s->physicalDotsPerInch(), s->availableGeometry().size(), margin);
    return QSize(qRound(800 * scale), qRound(600 * scale));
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

void AppWindow::SetMenuItemVisible(MenuItem item, bool on) {
    visible_[MenuIndex(item)] = on;
    if (QAction* a = items_[MenuIndex(item)]) a->setVisible(on);
}

void AppWindow::SetMenuItemChecked(MenuItem item, bool on) {
    checked_[MenuIndex(item)] = on;
    if (QAction* a = items_[MenuIndex(item)]) a->setChecked(on);
}

void AppWindow::SetMenuItemEnabled(MenuItem item, bool on) {
    enabled_[MenuIndex(item)] = on;
    if (QAction* a = items_[MenuIndex(item)]) a->setEnabled(on);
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
