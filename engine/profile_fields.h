#pragma once
#include <cstdint>
#include <string>

namespace tresmont {

// Fields that the player profile record carries beyond the engine's own meters and
// counters. They sit in MachineState (which derives from this) so that every part of
// the game reads them by the same names. Texts are single-byte strings as stored.
struct ProfileFields {
    int32_t ProfileVersion = 0;
    int32_t StartCounter = 0;           // loaded, never saved
    std::string CardHistory = std::string(14, '9');
    int32_t DoubleUpsWon = 0;
    int32_t DoubleUpsLost = 0;
    std::string PlayerNameShort;
    int32_t BestWinBetPerLine = 0;
    double BestWin = 0;
    std::string BestWinCheck;
    int32_t BestWinEpoch = 0;
    std::string BestWinEpochText;
    double AutoplayCutoff = 100000.0;
    int32_t AutoCutoffFollowsBest = 0;
    std::string ProgramPath;
    int32_t FeatureTimerSeconds = 25;
    int32_t FeatureLevel = 0;

    // Carried values: loaded and saved unchanged, read by nothing else.
    int32_t Carried2095 = 0;
    int32_t Carried7177 = 0;
    int32_t Carried7181 = 0;
    uint8_t Carried7197 = 1;
    double Carried7214 = 0;
    std::string Carried7281;
    std::string Carried7387;   // cleared together with the best win
    std::string Carried7438;
    int32_t Carried7999 = 0;
    int32_t Carried8007 = 0;
};

}  // namespace tresmont
