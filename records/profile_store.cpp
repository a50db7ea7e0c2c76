#include "records/profile_store.h"

#include <algorithm>

#include "records/atomic_file.h"
#include "records/file_names.h"
#include "records/store_folder.h"

namespace tresmont {

namespace {

// A load runs again after it has repaired and saved the profile, so that it ends up
// reading what it wrote. When saving keeps failing (read-only store) the repaired
// values stay in memory instead of the load going round for ever.
constexpr int kMaxLoadPasses = 3;

}  // namespace

ProfileStore::ProfileStore(MachineState& state, Rng& rng, SettingsStore& store, std::filesystem::path storeFolder)
    : s_(state), rng_(rng), store_(store), folder_(std::move(storeFolder)) {}

std::filesystem::path ProfileStore::ProfileFile() const { return DataFileName(folder_, names::kProfileFile); }

std::filesystem::path ProfileStore::ZCopyFile() const {
    return DataFileName(folder_, std::string("Z") + std::string(names::kProfileFile));
}

void ProfileStore::SPP() {
    TeleDyne record;
    InitTeleDyne(record, rng_);
    TransferGameToDyne(s_, record);

    lastSave_ = SaveOutcome{};
    lastSave_.File = WriteFileAtomic(ProfileFile(), record.Bytes);
    // The sibling copy is made once: only into a folder that already exists, and never
    // over a copy that is there.
    if (lastSave_.File) lastSave_.ZCopy = WriteFileAtomicNoReplace(ZCopyFile(), record.Bytes);

    if (store_.CreateKey(names::kStoreKey)) {
        s_.ProfileVersion = kProfileVersion;
        lastSave_.Store = store_.WriteValue(names::kStoreKey, names::kProfileValue, record.Bytes);
    }
}

std::optional<TeleDyne> ProfileStore::ReadStoredRecord() const {
    const auto bytes = store_.ReadValue(names::kStoreKey, names::kProfileValue);
    if (!bytes || bytes->size() != kTeleDyneSize) return std::nullopt;
    TeleDyne record;
    record.Overlay(*bytes);
    return record;
}

bool ProfileStore::LoadPlayerProfile() {
    for (int pass = 1; pass <= kMaxLoadPasses; ++pass)
        if (!LoadPass(pass < kMaxLoadPasses)) break;
    return true;
}

bool ProfileStore::LoadPass(bool mayRestart) {
    TeleDyne fileImage;
    InitTeleDyne(fileImage, rng_);
    const auto fileBytes = ReadFilePrefix(ProfileFile(), kTeleDyneSize + 1);
    const bool fileExists = fileBytes.has_value();
    if (fileBytes) fileImage.Overlay(*fileBytes);
    const bool fileComplete = fileBytes && fileBytes->size() == kTeleDyneSize;

    store_.CreateKey(names::kStoreKey);
    const auto valueNames = store_.ValueNames(names::kStoreKey);
    const bool inStore = valueNames && std::find(valueNames->begin(), valueNames->end(), names::kProfileValue) !=
                                           valueNames->end();

    if (!inStore) {
        // First run: both copies are made from the defaults. A file without a stored
        // value is not trusted; the defaults stay and overwrite it below.
        if (!fileExists) SPP();
    } else if (!fileExists) {
        if (const auto stored = ReadStoredRecord()) TransferDyneToGame(*stored, s_);
        s_.FreeGamesActive = false;
        s_.GameInProgress = false;
        SPP();
        if (mayRestart) return true;
    } else {
        const auto stored = ReadStoredRecord();
        if (stored) TransferDyneToGame(*stored, s_);
        s_.FreeGamesActive = false;
        s_.GameInProgress = false;
        s_.SessionNet = 0;
        // A record from an older program is carried forward from the file. A stored
        // value that is not a whole record at all is recovered the same way, from the
        // file when that is whole, so a damaged store value does not cost the player
        // the profile.
        const bool older = stored && s_.ProfileVersion < kProfileVersion;
        if (older || (!stored && fileComplete)) {
            TransferDyneToGame(fileImage, s_);
            s_.ProfileVersion = kProfileVersion;
            SPP();
        }
    }

    if (s_.BetPerLine == 0) s_.BetPerLine = 1;
    if (refresh_) refresh_();
    if (s_.GamesPlayed == 0) {
        s_.GamesPlayed = 1;
        SPP();
        if (mayRestart) return true;
    }
    if (s_.BestWin < 100) s_.BestWin = 100;
    return false;
}

}  // namespace tresmont
