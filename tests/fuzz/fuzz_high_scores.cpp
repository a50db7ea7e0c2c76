// The top-10 table file, the ranking token in the settings store and the ranking
// server's reply: whatever they hold, the table and the token are saved and read back
// by a fresh object equal.
//
// Input: a 16-bit length and the table file, a 16-bit length and the token value, and
// the reply in the rest.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/machine_state.h"
#include "platform/atomic_file.h"
#include "platform/settings_store.h"
#include "records/common_data.h"
#include "records/file_names.h"
#include "records/high_scores.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tresmont;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetAtomicWritesDurable(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto table = fuzz::TakePart(data, size);
    const auto token = fuzz::TakePart(data, size);
    const std::string reply(reinterpret_cast<const char*>(data), size);

    fuzz::EmptyScratch();
    SettingsStore store(fuzz::Scratch() / "store");
    const auto tableFile = fuzz::Scratch() / "h3.txt";
    fuzz::Require(WriteFileAtomic(tableFile, table), "table input");
    if (!token.empty()) fuzz::Require(store.WriteValue(names::kStoreKey, names::kHighScoreTokenValue, token), "token input");

    HighScoreHooks hooks;
    MachineState state;
    TCommonData common(store);
    THighScores first(state, store, common, tableFile, hooks);
    first.ReplyFolder = fuzz::Scratch();
    first.HandleReply(reply);
    for (const auto& e : first.Entries)
        fuzz::Require(e.Value >= 0 && e.Date >= 0 && e.Value == std::trunc(e.Value), "sound table entries");
    first.SaveTable();
    first.WriteToken();

    MachineState state2;
    THighScores second(state2, store, common, tableFile, hooks);
    for (size_t i = 0; i < first.Entries.size(); ++i)
        fuzz::Require(std::memcmp(&first.Entries[i], &second.Entries[i], sizeof first.Entries[i]) == 0, "table entry");
    fuzz::RequireSame(second.EncodeToken(), first.EncodeToken(), "ranking token");
    return 0;
}
