#pragma once
// What the management console works with, handed over by the game's controller. The
// header has no Qt in it, so the controller (which has no widgets) can fill it and
// reach the window through ManagementConsole.
#include <functional>
#include <string>

#include "engine/machine_state.h"
#include "engine/rng.h"
#include "platform/dialogs.h"

namespace tresmont {

class TCommonData;
class TGameOptions;
class TGameWH;
class TGamble;

struct ConsoleServices {
    MachineState* State = nullptr;
    TCommonData* Common = nullptr;
    TGameOptions* Options = nullptr;
    TGameWH* History = nullptr;
    TGamble* Gamble = nullptr;   // null: no roulette statistics
    Dialogs* Boxes = nullptr;
    Rng* Random = nullptr;
    std::string GameTitle;
    std::function<void()> SaveProfile;
    // The meters redrawn (present: shown at once) and the credit check's regeneration.
    std::function<void(bool present)> RedrawMeters;
    std::function<void()> CreditCheckRegeneration;
    std::function<void(const std::string&)> PlayWave;
    std::function<void()> SendScore;
    std::function<double()> HoursRunning;
    std::function<int()> TokenNumber;
    // The display's width / height: a wide desktop always plays in a window.
    double Aspect = 4.0 / 3.0;
};

// The console window as the controller sees it.
class ManagementConsole {
public:
    virtual ~ManagementConsole() = default;
    // Shown, in front, on the page of this caption ("Game Statistics", "Roulette Stats", ...).
    virtual void OpenOnPage(const std::string& page) = 0;
    virtual void HideConsole() = 0;
    virtual bool ConsoleShowing() const = 0;
    // After a game while it is showing: the statistics and the charts.
    virtual void RefreshAfterGame() = 0;
    virtual void RefreshStatistics() = 0;
};

}  // namespace tresmont
