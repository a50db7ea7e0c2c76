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
    // Either copy failing means the two can part ways and a later start may not find
    // this save; the player hears of it once, not at every save.
    if ((!lastSave_.File || !lastSave_.Store) && !saveFailureReported_ && saveFailed_) {
        saveFailureReported_ = true;
        saveFailed_();
    }
}

std::optional<TeleDyne> ProfileStore::ReadStoredRecord() const {
    const auto bytes = store_.ReadValue(names::kStoreKey, names::kProfileValue);
    if (!bytes || bytes->size() != kTeleDyneSize) return std::nullopt;
    TeleDyne record;
    record.Overlay(*bytes);
    return record;
}

void ProfileStore::ClearRunState() {
    s_.FreeGamesActive = false;
    s_.GameInProgress = false;
    s_.SessionNet = 0;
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
    // Every record this game writes carries the current version; a whole file without
    // it is damage, not a profile to prefer over anything.
    const bool fileValid = fileComplete && fileImage.Int32(dyne::kProfileVersionAt) == kProfileVersion;

    store_.CreateKey(names::kStoreKey);
    const auto valueNames = store_.ValueNames(names::kStoreKey);
    const bool inStore = valueNames && std::find(valueNames->begin(), valueNames->end(), names::kProfileValue) !=
                                           valueNames->end();

    if (!inStore) {
        // First run: both copies are made from the defaults. When only the store copy is
        // gone (a store that could not be written, a cleaned-up configuration folder),
        // a whole file still holds the player's progress and is taken.
        if (!fileExists) {
            SPP();
        } else if (fileValid) {
            TransferDyneToGame(fileImage, s_);
            ClearRunState();
            s_.ProfileVersion = kProfileVersion;
            SPP();
        }
    } else if (!fileExists) {
        if (const auto stored = ReadStoredRecord()) TransferDyneToGame(*stored, s_);
        ClearRunState();
        SPP();
        if (mayRestart) return true;
    } else {
        const auto stored = ReadStoredRecord();
        if (stored) TransferDyneToGame(*stored, s_);
        ClearRunState();
        // A record from an older program is carried forward from the file. A stored
        // value that is not a whole record at all is recovered the same way, from the
        // file when that is whole, so a damaged store value does not cost the player
        // the profile. When both are whole, the one that has seen more games is the
        // newer: a store that stopped taking writes must not undo a session the file
        // still holds.
        const bool older = stored && s_.ProfileVersion < kProfileVersion;
        bool fileNewer = false;
        if (stored && fileValid) {
            MachineState fromFile;
            TransferDyneToGame(fileImage, fromFile);
            fileNewer = fromFile.GamesPlayed > s_.GamesPlayed;
        }
        if (older || fileNewer || (!stored && fileComplete)) {
            TransferDyneToGame(fileImage, s_);
            ClearRunState();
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
