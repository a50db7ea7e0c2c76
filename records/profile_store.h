#pragma once
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/machine_state.h"
#include "engine/rng.h"
#include "platform/settings_store.h"
#include "records/teledyne.h"

namespace tresmont {

// The player's profile, kept twice: as the binary value in the settings store (the
// copy that counts) and as a file in the store folder (a mirror, read only to carry an
// older profile forward). Between loads and saves the values live in MachineState.
class ProfileStore {
public:
    // What the last save managed to write. The game never reports a failed save: it
    // carries on with the state in memory and the next save tries again.
    struct SaveOutcome {
        bool File = false;
        bool ZCopy = false;
        bool Store = false;
    };

    ProfileStore(MachineState& state, Rng& rng, SettingsStore& store, std::filesystem::path storeFolder);

    // Called where the load refreshes the credit display (the meters' UpdateCredits).
    void SetCreditsRefresh(std::function<void()> refresh) { refresh_ = std::move(refresh); }
    // Called once per run, at the first save that could not write both copies.
    void SetSaveFailed(std::function<void()> report) { saveFailed_ = std::move(report); }

    // Saves the profile: the file (and the one-time "Z" copy), then the settings store.
    void SPP();
    // Loads the profile at start-up. Always returns true.
    bool LoadPlayerProfile();

    const SaveOutcome& LastSave() const { return lastSave_; }
    std::filesystem::path ProfileFile() const;
    std::filesystem::path ZCopyFile() const;

private:
    // One pass of the load; true when the load has to run again.
    bool LoadPass(bool mayRestart);
    // The stored record, when the store holds one of the right size.
    std::optional<TeleDyne> ReadStoredRecord() const;

    MachineState& s_;
    Rng& rng_;
    SettingsStore& store_;
    std::filesystem::path folder_;
    void ClearRunState();

    std::function<void()> refresh_;
    std::function<void()> saveFailed_;
    bool saveFailureReported_ = false;
    SaveOutcome lastSave_;
};

}  // namespace tresmont
