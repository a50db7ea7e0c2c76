#pragma once
#include <QString>
#include <string>

#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"
#include "engine/win_evaluation.h"
#include "platform/host.h"
#include "presentation/drawing_helpers.h"
#include "presentation/game_screen.h"
#include "presentation/image_list.h"
#include "presentation/meter_panel.h"
#include "presentation/reel_animation.h"
#include "presentation/win_flash.h"

namespace tresmont {

// Paid games on the real strips, evaluation and presentation, without the rest of the
// game cycle: enough to see the game screen, a spin and a win.
class DemoGame {
public:
    DemoGame(Host& host, uint64_t seed);

    // The artwork: the compiled-in image lists, or a manifest on disk when the
    // TRESMONT_ART_MANIFEST variable names one. Returns false when neither loads.
    bool LoadArt(std::string* problem);

    // The first game screen, as after PLAY on the main menu.
    void Start();
    // One paid game; returns whether it won.
    bool Spin();
    // Meters and reels recomposed and presented.
    void Redraw();

    ImageLists Lists;
    MachineState State;
    TImageLocations Cells;
    FastRng Rng;
    StripGenerator Strips;
    WinEvaluator Eval;
    GameScreen Screen;
    DrawingHelpers Helpers;
    MeterPanelSources Sources;
    MeterPanel Panel;
    ReelAnimator Anim;
    WinFlasher Flasher;

private:
    Host& host_;
};

}  // namespace tresmont
