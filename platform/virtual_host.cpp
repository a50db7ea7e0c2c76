/*
 * Runs timers and scripted calls on a virtual microsecond clock that moves only when the game
 * pumps, waits or advances it. CreateTimer puts a shared TimerSlot in timers_ and returns a Timer
 * that edits the same slot. Scripted input and calls go into scripted_. Both kinds take their
 * tie-break number from the one order_ counter, so items due at the same instant run in creation
 * order. Pump raises the pump number, runs posted work, then calls RunOneDue until nothing is due,
 * and finally drops the slots whose Timer was destroyed.
 */
#include "platform/virtual_host.h"

#include <algorithm>
#include <limits>

namespace tresmont {

// Shared by the host's list and the Timer handle. `firedInPump` holds the number of the pump that
// last fired it. `alive` is cleared when the handle goes away.
struct VirtualHost::TimerSlot {
    std::string name;
    int intervalMs = 0;
    bool enabled = false;
    int64_t dueUs = 0;
    uint64_t order = 0;
    int64_t firedInPump = -1;
    bool alive = true;
    std::function<void()> handler;
};

class VirtualHost::Timer final : public HostTimer {
public:
    Timer(VirtualHost& host, std::shared_ptr<TimerSlot> slot) : host_(host), slot_(std::move(slot)) {}
    // The slot is only marked dead here and is removed at the end of Pump, so a handler that
    // destroys its own timer does not disturb the scan in progress.
    ~Timer() override { slot_->alive = false; }
    void SetEnabled(bool on) override {
        // Enabling a running timer keeps its phase, as a real timer does.
        if (on && !slot_->enabled) slot_->dueUs = host_.nowUs_ + int64_t{slot_->intervalMs} * 1000;
        slot_->enabled = on;
    }
    bool Enabled() const override { return slot_->enabled; }
    void SetInterval(int ms) override {
        slot_->intervalMs = std::max(0, ms);
        // Changing the interval of a running timer restarts its count from now.
        if (slot_->enabled) slot_->dueUs = host_.nowUs_ + int64_t{slot_->intervalMs} * 1000;
    }
    int Interval() const override { return slot_->intervalMs; }

private:
    VirtualHost& host_;
    std::shared_ptr<TimerSlot> slot_;
};

// A refresh rate of zero or below falls back to 60.
VirtualHost::VirtualHost(int refreshHz) : refreshHz_(refreshHz > 0 ? refreshHz : 60) {}
VirtualHost::~VirtualHost() = default;

std::unique_ptr<HostTimer> VirtualHost::CreateTimer(const std::string& name, int intervalMs,
                                                    std::function<void()> handler) {
    auto slot = std::make_shared<TimerSlot>();
    slot->name = name;
    slot->intervalMs = std::max(0, intervalMs);
    slot->order = order_++;
    slot->handler = std::move(handler);
    timers_.push_back(slot);
    return std::make_unique<Timer>(*this, slot);
}

void VirtualHost::ScheduleInput(int64_t atMs, InputEvent e) {
    // The event is captured by value. input_ is read only when the call runs, so a handler set
    // after scheduling still receives it. With no handler, the event is dropped.
    ScheduleCall(atMs, [this, e]() {
        if (input_) input_(e);
    });
}

void VirtualHost::ScheduleKey(int64_t atMs, int key, InputEvent::Kind kind) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    ScheduleInput(atMs, e);
}

void VirtualHost::ScheduleClick(int64_t atMs, int x, int y, InputEvent::Surface surface) {
    InputEvent e;
    e.kind = InputEvent::Kind::Click;
    e.x = x;
    e.y = y;
    e.surface = surface;
    ScheduleInput(atMs, e);
}

void VirtualHost::ScheduleCall(int64_t atMs, std::function<void()> call) {
    // Milliseconds are turned into microseconds. The order number is shared with timers, for
    // tie-breaks.
    scripted_.push_back(Scripted{atMs * 1000, order_++, std::move(call)});
}

int64_t VirtualHost::NextDueUs() const {
    int64_t next = std::numeric_limits<int64_t>::max();
    for (const auto& t : timers_)
        if (t->alive && t->enabled) next = std::min(next, t->dueUs);
    for (const auto& s : scripted_) next = std::min(next, s.atUs);
    return next;
}

// Runs the earliest item due by `upToUs` (a timer fires at most once per pump, so a
// handler that pumps again cannot starve the rest). Returns false when nothing was due.
bool VirtualHost::RunOneDue(int64_t upToUs) {
    TimerSlot* bestTimer = nullptr;
    for (const auto& t : timers_) {
        // Skips timers already fired in this pump, dead or disabled ones, and ones not yet due.
        if (!t->alive || !t->enabled || t->dueUs > upToUs || t->firedInPump == pumps_) continue;
        if (!bestTimer || t->dueUs < bestTimer->dueUs || (t->dueUs == bestTimer->dueUs && t->order < bestTimer->order))
            bestTimer = t.get();
    }
    int bestScript = -1;
    for (size_t i = 0; i < scripted_.size(); ++i) {
        const auto& s = scripted_[i];
        if (s.atUs > upToUs) continue;
        if (bestScript < 0 || s.atUs < scripted_[bestScript].atUs ||
            (s.atUs == scripted_[bestScript].atUs && s.order < scripted_[bestScript].order))
            bestScript = static_cast<int>(i);
    }
    // On equal times, the item created first wins.
    const bool scriptFirst =
        bestScript >= 0 && (!bestTimer || scripted_[bestScript].atUs < bestTimer->dueUs ||
                            (scripted_[bestScript].atUs == bestTimer->dueUs && scripted_[bestScript].order < bestTimer->order));
    if (scriptFirst) {
        // The call is moved out and erased before it runs, so it may schedule further calls
        // without invalidating the index.
        auto run = std::move(scripted_[bestScript].run);
        scripted_.erase(scripted_.begin() + bestScript);
        run();
        return true;
    }
    if (!bestTimer) return false;
    bestTimer->firedInPump = pumps_;
    // The next due time is the old one plus the interval, but at least now + 1 us. For example,
    // due 10,000, interval 16 ms, now 40,000 gives 26,000, which is raised to 40,001. Missed ticks
    // collapse into one, and a zero interval cannot fire twice at one instant.
    bestTimer->dueUs = std::max(bestTimer->dueUs + int64_t{bestTimer->intervalMs} * 1000, nowUs_ + 1);
    if (recordFirings_) firings_.push_back({bestTimer->name, nowUs_ / 1000});
    // The handler may destroy the timer or create others: keep the slot alive meanwhile.
    auto keep = std::find_if(timers_.begin(), timers_.end(), [&](const auto& p) { return p.get() == bestTimer; });
    std::shared_ptr<TimerSlot> hold = *keep;
    hold->handler();
    return true;
}

void VirtualHost::Pump() {
    // A new pump number frees the timers that fired in the previous pump.
    ++pumps_;
    RunPosted();
    // The limit is fixed before the loop. Items that handlers schedule for later times wait for a
    // later pump.
    const int64_t upTo = nowUs_;
    while (RunOneDue(upTo)) {
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->alive; }),
                  timers_.end());
}

void VirtualHost::PumpWait() {
    const int64_t next = NextDueUs();
    if (next == std::numeric_limits<int64_t>::max()) {
        // Posted work is an event too; background work may still be on its way.
        if (HasPosted() || (postWaitMs_ > 0 && WaitForPosted(postWaitMs_))) {
            Pump();
            return;
        }
        throw HostStarved("a waiting loop asked for an event, and no timer or scripted input is pending");
    }
    // The clock never moves backwards. When an item is already overdue, the pump simply runs at
    // the current time.
    if (next > nowUs_) nowUs_ = next;
    Pump();
}

void VirtualHost::WaitForRefresh() {
    // Whole microseconds per refresh, carrying the remainder so 60 frames make a second.
    refreshCarryUs_ += 1000000;
    // At 60 Hz the steps are 16,666, 16,667 and 16,667 us, with carries of 40, 20 and 0. Every
    // three frames make exactly 50,000 us.
    const int64_t step = refreshCarryUs_ / refreshHz_;
    refreshCarryUs_ -= step * refreshHz_;
    nowUs_ += step;
}

}  // namespace tresmont
