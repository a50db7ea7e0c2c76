// The gamble file: whatever the file holds is loaded over the defaults, saved, and loaded
// again into fresh defaults; the two saves are the same bytes.
#include <memory>

#include "gamble/gamble_record.h"
#include "platform/atomic_file.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetAtomicWritesDurable(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EmptyScratch();
    const auto file = fuzz::Scratch() / "ggh-v4.txt";
    fuzz::Require(WriteFileAtomic(file, {data, size}), "writing the input");

    auto loaded = std::make_unique<GambleRecord>();
    LoadGambleRecord(file, *loaded);
    const auto first = EncodeGambleRecord(*loaded);
    fuzz::Require(first.size() == gamble_file::kSize, "encoded record size");

    fuzz::Require(SaveGambleRecord(file, *loaded), "saving");
    auto again = std::make_unique<GambleRecord>();
    LoadGambleRecord(file, *again);
    fuzz::RequireSame(EncodeGambleRecord(*again), first, "gamble record");
    return 0;
}
