// The profile record's fields alone, without the store and its files (fuzz_profile covers
// those, many times slower): any 8076 bytes read into a game, written back and read again
// give the same game, and what the game takes from a record is always sound.
#include <cmath>

#include "engine/machine_state.h"
#include "records/teledyne.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TeleDyne input;
    input.Overlay({data, size});
    MachineState first;
    TransferDyneToGame(input, first);
    fuzz::Require(std::isfinite(first.Credits) && std::isfinite(first.Bank) && std::isfinite(first.LifetimeNet),
                  "the meters are numbers");
    fuzz::Require(first.LifetimeBet >= 0 && first.BestWin >= 0, "totals are not negative");
    fuzz::Require(std::trunc(first.Credits) == first.Credits && std::trunc(first.Bank) == first.Bank,
                  "the meters hold whole credits");
    fuzz::Require(first.PlayerNameShort.size() <= dyne::kPlayerNameShortMax, "the name fits its field");
    fuzz::Require(first.LastFeatureGame <= first.GamesPlayed, "no feature after the last game");

    TeleDyne saved;
    TransferGameToDyne(first, saved);
    MachineState second;
    TransferDyneToGame(saved, second);
    TeleDyne again;
    TransferGameToDyne(second, again);
    fuzz::RequireSame(again.Bytes, saved.Bytes, "profile fields");
    return 0;
}
