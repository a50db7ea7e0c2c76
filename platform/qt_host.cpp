#include "platform/qt_host.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace tresmont {

namespace {

class QtTimer final : public HostTimer {
public:
    QtTimer(int intervalMs, std::function<void()> handler) : handler_(std::move(handler)) {
        timer_.setInterval(intervalMs);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this]() { handler_(); });
    }
    void SetEnabled(bool on) override {
        if (on && !timer_.isActive())
            timer_.start();
        else if (!on)
            timer_.stop();
    }
    bool Enabled() const override { return timer_.isActive(); }
    void SetInterval(int ms) override { timer_.setInterval(ms); }
    int Interval() const override { return timer_.interval(); }

private:
    QTimer timer_;
    std::function<void()> handler_;
};

}  // namespace

QtHost::QtHost() : poster_(std::make_unique<QObject>()) { clock_.start(); }

QtHost::~QtHost() = default;

void QtHost::Pump() {
    RunPosted();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtHost::WakeForPosted() {
    // A queued call reaches the game's thread through its event loop, waking a waiting pump
    // (and the main loop) to run the posted work there.
    // The call belongs to poster_, so it is dropped, not run, once this host is gone.
    QMetaObject::invokeMethod(poster_.get(), [this]() { RunPosted(); }, Qt::QueuedConnection);
}

void QtHost::PumpWait() { QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents); }

int QtHost::RefreshRate() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double hz = screen ? screen->refreshRate() : 0.0;
    return hz >= 24 && hz <= 500 ? static_cast<int>(std::lround(hz)) : 60;
}

void QtHost::WaitForRefresh() {
    // No vertical-blank wait is available to us, so frames are paced by the clock: one
    // frame per refresh period, catching up (not bursting) when a frame ran late.
    const int64_t period = 1000000000LL / RefreshRate();
    const int64_t now = clock_.nsecsElapsed();
    if (nextFrameNs_ == 0 || now - nextFrameNs_ > period) nextFrameNs_ = now;
    nextFrameNs_ += period;
    // Events are left to the animation's own pump, so handlers run where they always do.
    const int64_t left = nextFrameNs_ - clock_.nsecsElapsed();
    if (left > 0) QThread::usleep(static_cast<unsigned long>(left / 1000));
}

std::unique_ptr<HostTimer> QtHost::CreateTimer(const std::string&, int intervalMs, std::function<void()> handler) {
    return std::make_unique<QtTimer>(intervalMs, std::move(handler));
}

bool QtHost::Minimised() const { return window_ && window_->isMinimized(); }

}  // namespace tresmont
