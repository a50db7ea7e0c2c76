#pragma once
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include "engine/game_closing.h"
#include "platform/host.h"

namespace tresmont {

// Whether an error escaping an entry point is thrown on instead of logged. Tests set it
// (and TRESMONT_RETHROW=1 does in the program), so a fault fails loudly where it happens.
struct EntryPolicy {
    bool Rethrow = false;
    static EntryPolicy FromEnvironment() {
        const char* v = std::getenv("TRESMONT_RETHROW");
        return EntryPolicy{v && *v && *v != '0'};
    }
};

// Runs one event entry point (a key, a click, a menu item, a timer, the first screen).
// Closing the program unwinds to here and ends quietly; a starved virtual host is a test
// failure and always passes on; any other error is reported and the player's game goes
// on, since one failed action must not cost them the session.
template <class F>
void GuardedEntry(const EntryPolicy& policy, const char* where, F&& action) {
    try {
        std::forward<F>(action)();
    } catch (const GameClosing&) {
    } catch (const HostStarved&) {
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tresmont: %s failed: %s\n", where, e.what());
        if (policy.Rethrow) throw;
    } catch (...) {
        std::fprintf(stderr, "tresmont: %s failed\n", where);
        if (policy.Rethrow) throw;
    }
}

}  // namespace tresmont
