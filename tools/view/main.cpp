// tresmont-view [/w] [--fullscreen] [--spins N] [--grab FILE] [--grab-mid FILE]
// Shows the game screen in a window. Space, Enter or the SPIN button spins; Escape
// closes. --spins runs N spins on its own, --grab saves what the screen shows (the
// real window, read back from the display) and quits; --grab-mid saves it in the
// middle of the first spin.
#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/qt_host.h"
#include "presentation/display.h"
#include "presentation/main_window.h"
#include "tools/shots/demo_game.h"

int main(int argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    bool wSwitch = false, fullScreen = false;
    int spins = 0;
    QString grab, grabMid;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "/w") == 0) wSwitch = true;
        else if (std::strcmp(argv[i], "--fullscreen") == 0) fullScreen = true;
        else if (std::strcmp(argv[i], "--spins") == 0 && i + 1 < argc) spins = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--grab") == 0 && i + 1 < argc) grab = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--grab-mid") == 0 && i + 1 < argc) grabMid = QString::fromLocal8Bit(argv[++i]);
    }

    tresmont::QtHost host;
    tresmont::DemoGame game(host, static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    std::string problems;
    if (!game.LoadArt(&problems)) {
        std::fprintf(stderr, "tresmont-view: no artwork\n%s", problems.c_str());
        return 1;
    }
    tresmont::Display display;
    const auto mode = display.GetCurrentScreenSettings();
    game.Screen.DisplayWidth = mode.Width;
    game.Screen.DisplayHeight = mode.Height;

    tresmont::GameWindow window(game.Screen);
    window.setWindowTitle("Tresmont");
    host.SetMainWindow(&window);
    auto spin = [&] {
        if (!game.State.GameInProgress) game.Spin();
    };
    window.FormKeyDown = [&](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) spin();
        else if (key == Qt::Key_Escape) window.close();
    };
    window.DXDrawMouseDown = [&](Qt::MouseButton, int x, int y) {
        if (x >= 693 && x <= 768 && y >= 525 && y <= 565) spin();   // the SPIN button
    };
    window.OnClose = [&] { game.State.ShuttingDown = true; };
    if (fullScreen) {
        display.ChangeRes(800, 600, 75, 16);
        game.Screen.FullScreen = true;
        window.ShowFullScreen();
    } else {
        window.ShowWindowed(wSwitch);
    }
    game.Start();
    if (!grabMid.isEmpty()) {
        game.Anim.OnFrame = [&](const tresmont::SpinFrameState& f) {
            if (f.FrameCount != 150) return;
            host.Pump();   // let the window paint what was presented
            if (!window.screen()->grabWindow(window.winId()).save(grabMid))
                std::fprintf(stderr, "tresmont-view: cannot write %s\n", qPrintable(grabMid));
        };
    }

    if (spins > 0 || !grab.isEmpty()) {
        QTimer::singleShot(300, [&] {
            for (int i = 0; i < spins && !game.State.ShuttingDown; ++i) game.Spin();
            if (!grab.isEmpty()) {
                host.Pump();
                QScreen* screen = window.screen();
                const QPixmap shot = screen->grabWindow(window.winId());
                if (!shot.save(grab)) std::fprintf(stderr, "tresmont-view: cannot write %s\n", qPrintable(grab));
                game.State.ShuttingDown = true;
                app.quit();
            }
        });
    }
    return app.exec();
}
