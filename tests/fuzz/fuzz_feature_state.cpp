// The feature-state file: loaded over the defaults from whatever the file holds, saved,
// and loaded again into fresh defaults; the second save writes the same bytes.
#include "features/feature_state.h"
#include "platform/atomic_file.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetAtomicWritesDurable(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EmptyScratch();
    const auto file = fuzz::Scratch() / "GNX-CDV5.txt";
    fuzz::Require(WriteFileAtomic(file, {data, size}), "writing the input");

    FeatureStateRecord loaded;
    const bool whole = LoadFeatureStateFile(file, loaded);
    fuzz::Require(whole == (size >= FeatureStateRecord::kSize), "a record loads exactly when it is whole");
    fuzz::Require(SoundJackpot(loaded.Jackpot), "the jackpot is a whole amount");
    fuzz::Require(loaded.PayoutMode >= 1 && loaded.PayoutMode <= 5, "the payout mode is one of the five");
    fuzz::Require(loaded.ShowMenuBar <= 1, "the menu-bar setting is on or off");

    fuzz::Require(SaveFeatureStateFile(file, loaded), "saving");
    FeatureStateRecord again;
    fuzz::Require(LoadFeatureStateFile(file, again), "a saved record loads");
    fuzz::RequireSame(again.Encode(), loaded.Encode(), "feature state");
    return 0;
}
