// The display preferences: any stored value is read (or replaced by the defaults), saved,
// and read again by a fresh object with the same fields.
#include "platform/atomic_file.h"
#include "platform/settings_store.h"
#include "records/common_data.h"
#include "records/file_names.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetAtomicWritesDurable(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EmptyScratch();
    SettingsStore store(fuzz::Scratch() / "store");
    fuzz::Require(store.WriteValue(names::kStoreKey, names::kCommonDataValue, {data, size}), "writing the input");

    TCommonData first(store);
    fuzz::Require(first.PlayerName.size() <= TCommonData::kPlayerNameMax, "the name fits its field");
    first.Save();
    const auto stored = store.ReadValue(names::kStoreKey, names::kCommonDataValue);
    fuzz::Require(stored.has_value() && stored->size() == TCommonData::kSize, "the saved value is whole");

    TCommonData second(store);
    fuzz::RequireSame(second.Encode(), first.Encode(), "display preferences");
    return 0;
}
