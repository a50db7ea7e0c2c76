#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"

namespace tresmont {

// Raised when a waiting loop asks for the next event and none will ever come: on
// virtual time that would hang forever, so the flow test fails instead.

// The event loop on virtual time. Nothing happens unless the game pumps: Pump() runs
// every timer and scripted input that is due at the current virtual time, in time order;
// PumpWait() first moves the clock to the next due item when nothing is due;
// WaitForRefresh() moves it by one display refresh. A whole feature with its waits runs
// in microseconds and the same script always gives the same run.
class VirtualHost final : public Host {
public:
    explicit VirtualHost(int refreshHz = 60);
    ~VirtualHost() override;

    void Pump() override;
    void PumpWait() override;
    int64_t Ticks() const override { return nowUs_ / 1000; }
    void WaitForRefresh() override;
    int RefreshRate() const override { return refreshHz_; }
    std::unique_ptr<HostTimer> CreateTimer(const std::string& name, int intervalMs,
                                           std::function<void()> handler) override;
    bool Minimised() const override { return minimised_; }
    // How long (real milliseconds) a waiting pump with nothing scheduled waits for work a
    // background thread will post before it calls the loop starved. 0 by default: a test
    // that starts such a thread says how long its work may take.
    void SetPostWaitMs(int ms) { postWaitMs_ = ms; }

    // Scripted input, delivered through the input handler when its time has come.
    void SetInputHandler(std::function<void(const InputEvent&)> handler) { input_ = std::move(handler); }
    void ScheduleInput(int64_t atMs, InputEvent e);
    void ScheduleKey(int64_t atMs, int key, InputEvent::Kind kind = InputEvent::Kind::KeyDown);
    void ScheduleClick(int64_t atMs, int x, int y, InputEvent::Surface surface = InputEvent::Surface::Screen);
    // Any callback at a given time (closing the window, changing an option ...).
    void ScheduleCall(int64_t atMs, std::function<void()> call);

    void AdvanceMs(int64_t ms) { nowUs_ += ms * 1000; }
    void SetMinimised(bool on) { minimised_ = on; }
    int64_t Pumps() const { return pumps_; }
    // Names of the timers that fired, in order, with the virtual time (for flow tests).
    struct Firing {
        std::string timer;
        int64_t atMs;
    };
    const std::vector<Firing>& Firings() const { return firings_; }
    void RecordFirings(bool on) { recordFirings_ = on; }

private:
    struct TimerSlot;
    class Timer;
    struct Scripted {
        int64_t atUs;
        uint64_t order;
        std::function<void()> run;
    };

    bool RunOneDue(int64_t upToUs);
    int64_t NextDueUs() const;

    int refreshHz_;
    int64_t nowUs_ = 0;
    int postWaitMs_ = 0;
    int64_t refreshCarryUs_ = 0;
    uint64_t order_ = 0;
    int64_t pumps_ = 0;
    bool minimised_ = false;
    bool recordFirings_ = false;
    std::vector<std::shared_ptr<TimerSlot>> timers_;
    std::vector<Scripted> scripted_;
    std::vector<Firing> firings_;
    std::function<void(const InputEvent&)> input_;
};

}  // namespace tresmont
