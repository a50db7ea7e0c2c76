// The vault balance file: whatever it holds reads as a record or as a read error (never
// a crash), and a record that read is written and read back equal.
#include "features/vault_tables.h"
#include "platform/atomic_file.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::EmptyScratch();
    const auto file = fuzz::Scratch() / "GNX-CVB1.txt";
    fuzz::Require(WriteFileAtomic(file, {data, size}), "writing the input");

    const VaultFileRead first = ReadVaultFile(file);
    fuzz::Require(first.exists, "the file is there");
    fuzz::Require(first.readError == (size < VaultRecord::kSize), "a whole record reads, a short one is an error");
    if (first.readError) return 0;

    fuzz::Require(WriteVaultFile(file, first.record), "saving");
    const VaultFileRead again = ReadVaultFile(file);
    fuzz::Require(again.exists && !again.readError, "a saved record reads");
    fuzz::Require(again.record.ShownBalance == first.record.ShownBalance && again.record.Reserved == first.record.Reserved,
                  "vault balance reads back equal");
    fuzz::RequireSame(again.record.Encode(), first.record.Encode(), "vault balance bytes");
    return 0;
}
