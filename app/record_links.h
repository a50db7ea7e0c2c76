#pragma once
#include <functional>

#include "engine/cycle_hooks.h"
#include "engine/machine_state.h"

namespace tresmont {

class ProfileStore;
class TGameWH;
class ManagementConsole;
class THighScores;

// The game cycle's records role: the profile's saves, the win history, the console's
// statistics, the best-win check and the caption that shows them. Each record is
// pointed at once start-up made it; until then its calls do nothing.
class RecordLinks final : public CycleRecords {
public:
    explicit RecordLinks(const MachineState& state) : s_(state) {}

    ProfileStore* Profile = nullptr;
    TGameWH* History = nullptr;
    ManagementConsole* Console = nullptr;
    THighScores* HighScores = nullptr;
    // The window caption, made of the game's title and options.
    std::function<void()> Caption;

    void SaveProfile() override;
    void RecordGame() override;
    void RefreshConsole() override;
    void CheckHighScore() override;
    void UpdateMainCap() override {
        if (Caption) Caption();
    }

private:
    const MachineState& s_;
};

}  // namespace tresmont
