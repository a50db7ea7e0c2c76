#include "presentation/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tresmont {

GameWindow::GameWindow(GameScreen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    auto repaintOnPresent = [this](DrawSurface&) { update(); };
    screen_.DXDraw().OnPresent = repaintOnPresent;
    screen_.DXDraw1().OnPresent = repaintOnPresent;
}

GameWindow::~GameWindow() {
    screen_.DXDraw().OnPresent = nullptr;
    screen_.DXDraw1().OnPresent = nullptr;
}

void GameWindow::ShowFullScreen() {
    setWindowFlag(Qt::FramelessWindowHint, true);
    showFullScreen();
}

void GameWindow::ShowWindowed(bool wSwitch) {
    setWindowFlag(Qt::FramelessWindowHint, false);
    const QSize outer = Display::WindowSize(wSwitch);
    showNormal();
    // The game's window size is the outer size, frame included.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(outer - frame);
}

QRectF GameWindow::ReelAreaInWindow() const {
    const double sx = width() / static_cast<double>(kScreenWidth);
    const double sy = height() / static_cast<double>(kScreenHeight);
    const QRect r = screen_.ReelWindowRect();
    return {r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy};
}

void GameWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    screen_.Compose(p, QRectF(0, 0, width(), height()));
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    const QRectF reels = ReelAreaInWindow();
    if (screen_.ReelSurfaceVisible && reels.contains(pos)) {
        const QPoint at = Display::MapToSurface((pos - reels.topLeft()).toPoint(),
                                                reels.size().toSize(), screen_.DXDraw1().Size());
        if (DXDraw1MouseDown) DXDraw1MouseDown(event->button(), at.x(), at.y());
        return;
    }
    const QPoint at = Display::MapToSurface(pos.toPoint(), size(), screen_.DXDraw().Size());
    if (DXDrawMouseDown) DXDrawMouseDown(event->button(), at.x(), at.y());
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = Display::MapToSurface(event->position().toPoint(), size(), screen_.DXDraw().Size());
    if (DXDrawMouseMove) DXDrawMouseMove(at.x(), at.y());
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (FormKeyDown) FormKeyDown(event->key(), event->modifiers());
    const QString text = event->text();
    if (FormKeyPress && !text.isEmpty() && text.at(0).isPrint()) FormKeyPress(text.at(0));
    event->accept();
}

void GameWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const bool canDraw = !isMinimized();
        const bool was = screen_.DXDraw1().CanDraw();
        screen_.DXDraw().SetCanDraw(canDraw);
        screen_.DXDraw1().SetCanDraw(canDraw);
        // Nothing was drawn while minimised: rebuild the picture.
        if (canDraw && !was) screen_.DXDraw1().Restore();
    }
    QWidget::changeEvent(event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (OnClose) OnClose();
    event->accept();
}

}  // namespace tresmont
