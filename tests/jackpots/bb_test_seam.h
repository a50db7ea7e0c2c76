#pragma once
#include "jackpots/bb.h"

namespace tresmont {

// The only way to the switch: nothing of the program defines this. The tests and the
// screenshot tool include it.
struct BBTestSeam {
    static void Enable(TBB& bb) { bb.serviceEnabled_ = true; }
};

}  // namespace tresmont
