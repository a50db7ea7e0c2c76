#pragma once
#include "sound/wave_list.h"

namespace tresmont {

// The wave effects compiled into the program, as a clip source for TWaveList::Load:
// ":/art/waves/<name>.wav" from the program's resources.
TWaveList::ClipSource ResourceWaveClips();

}  // namespace tresmont
