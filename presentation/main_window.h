#pragma once
#include <QWidget>
#include <functional>

#include "presentation/display.h"
#include "presentation/game_screen.h"

namespace tresmont {

// The main window: shows the screen surface scaled smoothly to the largest 4:3 picture
// that fits the client area, centred on black, the reel surface over it in the same
// scale, and the overlay panels; repaints whenever a surface is presented. Mouse
// positions reach the game in surface coordinates.
class GameWindow : public QWidget {
public:
    explicit GameWindow(GameScreen& screen, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Borderless full screen scaling the composition, or a desktop window of the
    // game's size (815 x 653 with the "/w" switch).
    void ShowFullScreen();
    void ShowWindowed(bool wSwitch);

    // Input, in the coordinates of the surface that was hit.
    std::function<void(Qt::MouseButton, int x, int y)> DXDrawMouseDown;
    std::function<void(int x, int y)> DXDrawMouseMove;
    std::function<void(Qt::MouseButton, int x, int y)> DXDraw1MouseDown;
    std::function<void(int key, Qt::KeyboardModifiers)> FormKeyDown;
    std::function<void(QChar)> FormKeyPress;
    std::function<void()> OnClose;

    // Where the picture lies in the window: the largest 4:3 rectangle, centred (widget
    // coordinates); and the reel surface within it.
    QRectF PictureInWindow() const;
    QRectF ReelAreaInWindow() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    GameScreen& screen_;
};

}  // namespace tresmont
