/*
 * The game's top-level Qt widget. It shows the composed 4:3 picture scaled into the window with
 * black bars around it, and maps mouse positions back to surface pixels. Both draw surfaces
 * trigger a repaint when presented. A click inside the reel window goes to the DXDraw1 handler
 * while the reel surface is visible, and any other click goes to the DXDraw handler. Key, close
 * and minimise events are passed on through the public callbacks.
 */
#include "presentation/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

namespace tresmont {

namespace {
// A position inside a pixel belongs to that pixel (rounding would take the last half
// pixel of the picture past its edge).
QPoint Floor(QPointF p) { return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))}; }
}  // namespace

GameWindow::GameWindow(GameScreen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
    // Compose and the bar fill cover every pixel, so Qt does not need to clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    auto repaintOnPresent = [this](DrawSurface&) { update(); };
    // Presenting either surface schedules a repaint; the destructor clears both callbacks.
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

QRectF GameWindow::PictureInWindow() const { return Display::PictureRect(QSizeF(size())); }

QRectF GameWindow::ReelAreaInWindow() const {
    const QRectF picture = PictureInWindow();
    // The reel rectangle is in screen-surface pixels; one scale factor maps it into the scaled
    // picture.
    const double scale = picture.width() / kScreenWidth;
    const QRect r = screen_.ReelWindowRect();
    return {picture.left() + r.left() * scale, picture.top() + r.top() * scale, r.width() * scale,
            r.height() * scale};
}

void GameWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF picture = PictureInWindow();
    // The bars beside or above and below the picture, when the window is not 4:3.
    if (picture.size() != QSizeF(size())) {
        // The picture is shrunk by a pixel on each side, so partly covered edge pixels are
        // blackened first; Compose then paints over them.
        const QRegion bars = QRegion(rect()) - QRegion(picture.toAlignedRect().adjusted(1, 1, -1, -1));
        for (const QRect& r : bars) p.fillRect(r, Qt::black);
    }
    screen_.Compose(p, picture);
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    const QRectF picture = PictureInWindow();
    if (!picture.contains(pos)) return;   // the black bars hold nothing to click
    const QRectF reels = ReelAreaInWindow();
    // The reel area is checked first, so clicks inside it go to the DXDraw1 handler in
    // reel-surface pixels rather than to the main surface.
    if (screen_.ReelSurfaceVisible && reels.contains(pos)) {
        const QPoint at = Display::MapToSurface(Floor(pos - reels.topLeft()),
                                                reels.size().toSize(), screen_.DXDraw1().Size());
        if (DXDraw1MouseDown) DXDraw1MouseDown(event->button(), at.x(), at.y());
        return;
    }
    const QPoint at = Display::MapToSurface(Floor(pos - picture.topLeft()), picture.size().toSize(),
                                            screen_.DXDraw().Size());
    if (DXDrawMouseDown) DXDrawMouseDown(event->button(), at.x(), at.y());
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
    const QRectF picture = PictureInWindow();
    if (!picture.contains(event->position())) return;
    const QPoint at = Display::MapToSurface(Floor(event->position() - picture.topLeft()),
                                            picture.size().toSize(), screen_.DXDraw().Size());
    if (DXDrawMouseMove) DXDrawMouseMove(at.x(), at.y());
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (FormKeyDown) FormKeyDown(event->key(), event->modifiers());
    const QString text = event->text();
    // Key-down is always reported, but key-press only for a printable first character, so control
    // keys do not arrive as text.
    if (FormKeyPress && !text.isEmpty() && text.at(0).isPrint()) FormKeyPress(text.at(0));
    event->accept();
}

void GameWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const bool canDraw = !isMinimized();
        // The old state is read before it is overwritten, so Restore runs only when the window
        // returns from being minimised.
        const bool was = screen_.DXDraw1().CanDraw();
        screen_.DXDraw().SetCanDraw(canDraw);
        screen_.DXDraw1().SetCanDraw(canDraw);
        // Nothing was drawn while minimised: rebuild the picture.
        if (canDraw && !was) screen_.DXDraw1().Restore();
    }
    QWidget::changeEvent(event);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // The callback runs first and the close is then always accepted, so it cannot veto the close
    // through the event.
    if (OnClose) OnClose();
    event->accept();
}

}  // namespace tresmont
