#pragma once
// Every record file of the game is written through WriteFileAtomic (temporary file in
// the same folder, flushed, then renamed over the record), so a crash or a full disk
// never leaves a half-written record. The helpers live with the settings store, which
// writes its values the same way.
#include "platform/atomic_file.h"
