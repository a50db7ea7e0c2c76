#pragma once
#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <string>

#include "platform/host.h"

class QObject;
class QWidget;

namespace tresmont {

// The event loop of the real program: pumping processes Qt's pending events, timers
// are QTimers, ticks come from a monotonic clock and frames are paced to the screen's
// refresh rate.
class QtHost final : public Host {
public:
    QtHost();
    ~QtHost() override;
    void Pump() override;
    void PumpWait() override;
    int64_t Ticks() const override { return clock_.elapsed(); }
    void WaitForRefresh() override;
    int RefreshRate() const override;
    std::unique_ptr<HostTimer> CreateTimer(const std::string& name, int intervalMs,
                                           std::function<void()> handler) override;
    bool Minimised() const override;

    // The main window, for the minimised check.
    void SetMainWindow(QWidget* w) { window_ = w; }

protected:
    void WakeForPosted() override;

private:
    QElapsedTimer clock_;
    int64_t nextFrameNs_ = 0;
    QWidget* window_ = nullptr;
    std::unique_ptr<QObject> poster_;   // lives on the game's thread: posted work runs there
};

}  // namespace tresmont
