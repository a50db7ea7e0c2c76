#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace tresmont {

// Raised by a host when a waiting loop asks for an event that can never come (the
// virtual host with nothing scheduled): a hang in a test becomes a failure instead.
class HostStarved : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A repeating timer owned by the host. The handler runs from Pump() on the game's own
// thread, never concurrently with game code.
class HostTimer {
public:
    virtual ~HostTimer() = default;
    virtual void SetEnabled(bool on) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetInterval(int ms) = 0;
    virtual int Interval() const = 0;
    void Start() { SetEnabled(true); }
    void Stop() { SetEnabled(false); }
};

// The one seam between the game's nested call chain and the event loop under it. The
// Qt host drives the real window; the virtual host runs on virtual time with scripted
// input so flow tests and the simulator are fast and repeatable.
class Host {
public:
    virtual ~Host() = default;
    // Process pending events: due timers, keys, clicks, painting. Returns at once.
    virtual void Pump() = 0;
    // For waiting loops: like Pump, but when nothing is pending it first waits for the
    // next event (a timer, a key, a click) instead of returning at once, so a loop that
    // waits for a timer neither spins the CPU nor, on virtual time, never sees it fire.
    virtual void PumpWait() { Pump(); }
    // Milliseconds since an arbitrary start, monotonic.
    virtual int64_t Ticks() const = 0;
    // Blocks until the next display refresh (one frame of animation pacing). The virtual
    // host advances its clock by one refresh period instead.
    virtual void WaitForRefresh() = 0;
    // Refresh rate used for frame pacing, in Hz.
    virtual int RefreshRate() const { return 60; }
    virtual std::unique_ptr<HostTimer> CreateTimer(const std::string& name, int intervalMs,
                                                   std::function<void()> handler) = 0;
    // Whether the main window is minimised (the task-bar flash only runs then).
    virtual bool Minimised() const { return false; }

    // From any thread: runs `work` on the game's thread at its next pump. This is the only
    // way a background thread (an HTTP reply, the linked-jackpot poll) reaches the game.
    void Post(std::function<void()> work) {
        {
            std::lock_guard<std::mutex> lock(postedMutex_);
            posted_.push_back(std::move(work));
            anyPosted_.store(true, std::memory_order_release);
        }
        postedCv_.notify_all();
        WakeForPosted();
    }

protected:
    // Called on the posting thread after work was queued, so a sleeping loop wakes up.
    virtual void WakeForPosted() {}
    // On the game's thread: runs the work posted so far, in order; returns how much ran.
    int RunPosted() {
        // Every pump asks; almost always nothing is waiting, so no lock is taken then.
        if (!anyPosted_.load(std::memory_order_acquire)) return 0;
        std::deque<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> lock(postedMutex_);
            work.swap(posted_);
            anyPosted_.store(false, std::memory_order_relaxed);
        }
        for (auto& w : work) w();
        return static_cast<int>(work.size());
    }
    bool HasPosted() const { return anyPosted_.load(std::memory_order_acquire); }
    // Waits up to `ms` real milliseconds for work to be posted; true when some is waiting.
    bool WaitForPosted(int ms) {
        std::unique_lock<std::mutex> lock(postedMutex_);
        return postedCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !posted_.empty(); });
    }

private:
    mutable std::mutex postedMutex_;
    std::condition_variable postedCv_;
    std::deque<std::function<void()>> posted_;
    std::atomic<bool> anyPosted_{false};
};

// A key or a mouse click, as the game's input handlers receive it. Keys use Qt's key
// codes (which match ASCII for letters and digits); clicks are in design coordinates of
// the surface they hit.
struct InputEvent {
    enum class Kind { KeyDown, KeyPress, Click, MouseMove };
    enum class Surface { Screen, Reels };
    Kind kind = Kind::KeyDown;
    int key = 0;            // KeyDown: key code; KeyPress: the character
    bool shift = false, ctrl = false, alt = false;
    int x = 0, y = 0;
    Surface surface = Surface::Screen;
};

}  // namespace tresmont
