// The profile: any store value and any file (either may be missing) load into a game,
// the game saves, and a fresh game loading what was saved holds the same profile.
//
// Input: a flags byte (1 = the store holds a value, 2 = the file exists), a little-endian
// 16-bit length of the store value, the store value, and the file's bytes after it.
#include <algorithm>

#include "engine/machine_state.h"
#include "engine/rng.h"
#include "platform/atomic_file.h"
#include "platform/settings_store.h"
#include "records/file_names.h"
#include "records/profile_store.h"
#include "records/store_folder.h"
#include "records/teledyne.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

namespace {

// Every field the game keeps of a profile, as the record it would save.
TeleDyne Fields(const MachineState& s) {
    TeleDyne r;
    TransferGameToDyne(s, r);
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetAtomicWritesDurable(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const uint8_t flags = data[0];
    const size_t storeSize = std::min<size_t>(size - 3, data[1] | (data[2] << 8));
    const std::span<const uint8_t> storeValue(data + 3, storeSize);
    const std::span<const uint8_t> fileBytes(data + 3 + storeSize, size - 3 - storeSize);

    fuzz::EmptyScratch();
    const auto folder = fuzz::Scratch() / "game";
    fuzz::MakeFolder(folder);
    SettingsStore store(fuzz::Scratch() / "store");
    if (flags & 1) fuzz::Require(store.WriteValue(names::kStoreKey, names::kProfileValue, storeValue), "store input");
    if (flags & 2) fuzz::Require(WriteFileAtomic(DataFileName(folder, names::kProfileFile), fileBytes), "file input");

    FastRng rng(1);
    MachineState first;
    ProfileStore firstStore(first, rng, store, folder);
    firstStore.LoadPlayerProfile();
    fuzz::Require(first.GamesPlayed >= 1, "a loaded profile has played a game");
    fuzz::Require(first.BetPerLine >= 1 && first.BetPerLine <= 1000, "the bet is on the ladder");
    firstStore.SPP();
    fuzz::Require(firstStore.LastSave().File && firstStore.LastSave().Store, "both copies saved");

    MachineState second;
    ProfileStore secondStore(second, rng, store, folder);
    secondStore.LoadPlayerProfile();
    fuzz::RequireSame(Fields(second).Bytes, Fields(first).Bytes, "profile");
    return 0;
}
