// A source that breaks every rule of the engine's layer, for the check's own test.
#pragma once
#include <QString>
#include <chrono>
#include "records/profile_store.h"
#include "platform/host.h"
#include "engine/rng.h"

inline long Now() { return static_cast<long>(time(nullptr)); }
inline const char* Home() { return std::getenv("HOME"); }
