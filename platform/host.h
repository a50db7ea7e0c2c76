#pragma once
#include <cstdint>
#include <functional>
#include <memory>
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
