/*
 * Turns each reel's first stop into sounds. ReelStopped reads the stopped symbols from the machine
 * state and keeps a per-spin scatter count, which SpinStarted clears. It passes that count to the
 * landing rule, the anticipation wave and the click. Landing files go straight to TSound under the
 * scatter-sounds option alone, while waves go through SoundController.
 */
#include "sound/reel_sounds.h"

#include <string>

#include "engine/symbols.h"

namespace tresmont {

int ScatterLandingSound(int reel, int scatterReels, int reelCount) {
    if (scatterReels < 1 || scatterReels > 5) return 0;
    // With five reels: reel 5 holding the second scatter gives 0, reel 4 holding the first gives
    // 0, reel 2 holding the first gives 1, and reel 5 holding the third gives 3.
    const bool allowed = reel == reelCount ? scatterReels >= 3 : (reel < 4 || scatterReels >= 2);
    return allowed ? scatterReels : 0;
}

ReelSounds::ReelSounds(MachineState& machine, SoundController& controller)
    : machine_(machine), controller_(controller) {}

bool ReelSounds::ShowsScatter(int reel) const {
    if (reel < 1 || reel > kMaxReels) return false;
    const ReelStrip& strip = machine_.Strips[static_cast<size_t>(reel)];
    const int stopIndex = machine_.Reels[static_cast<size_t>(reel)].StopIndex;
    // Only the top three rows, or four on a four-row machine, are searched; strips and reel states
    // are indexed from 1, so reel 1 is element 1.
    const int rows = machine_.RowCount >= 4 ? 4 : 3;
    for (int row = 1; row <= rows; ++row)
        if (strip[StopAtRow(stopIndex, row)] == sym::Scatter) return true;
    return false;
}

void ReelSounds::ScatterLanded(int reel, int scatterReels) {
    const int n = ScatterLandingSound(reel, scatterReels, machine_.ReelCount);
    // The file goes to TSound directly, so the sounds option does not gate it; a count of 3 plays
    // "s3.ogg".
    if (n > 0 && machine_.PlayScatterSounds == 1)
        controller_.Sound().PlayFile("s" + std::to_string(n) + ".ogg");
}

void ReelSounds::AnticipationStarted(int reel) {
    // The last reel and ultrafast mode get no wave, and the scatter-sounds option rather than the
    // sounds option decides the rest.
    if (reel == machine_.ReelCount || machine_.UltrafastMode != 0) return;
    controller_.PlaySoundByCheck("Scatterin", 0, machine_.PlayScatterSounds == 1);
}

void ReelSounds::PlayReelWave(std::string_view name) {
    // The anticipation wave matches in any case and falls under the scatter-sounds option; every
    // other name goes under the sounds option.
    if (SameNameIgnoringCase(name, "Scatterin"))
        controller_.PlaySoundByCheck(name, 0, machine_.PlayScatterSounds == 1);
    else
        controller_.PlaySoundByName(name, 0);
}

void ReelSounds::PlayReelFile(std::string_view file) {
    if (machine_.PlayScatterSounds == 1) controller_.Sound().PlayFile(std::string(file));
}

void ReelSounds::ReelClick() { controller_.PlaySoundByName("Spin", 0); }

ReelSounds::StopResult ReelSounds::ReelStopped(int reel) {
    StopResult result;
    if (ShowsScatter(reel)) {
        result.scatter = true;
        // Counted before ScatterLanded so the landing rule sees this reel already included, as
        // ScatterLandingSound expects.
        ++scatterReels_;
        machine_.ReelHasScatter[static_cast<size_t>(reel)] = true;
        ScatterLanded(reel, scatterReels_);
    }
    result.scatterReels = scatterReels_;
    // Anticipation is reported from reel 2 on once two reels hold a scatter, even when
    // AnticipationStarted plays nothing on the last reel or in ultrafast mode.
    if (reel >= 2 && scatterReels_ >= 2) {
        result.anticipation = true;
        AnticipationStarted(reel);
    }
    ReelClick();
    return result;
}

}  // namespace tresmont
