#pragma once
#include <string>
#include <string_view>

#include "engine/machine_state.h"
#include "platform/host.h"
#include "presentation/game_screen.h"
#include "presentation/reel_animation.h"

namespace tresmont {

// The texts, banners and slide-ins every screen of the game draws through. Arguments
// keep the order the game passes them in (y before x).
class DrawingHelpers {
public:
    DrawingHelpers(GameScreen& screen, MachineState& state, Host* host = nullptr,
                   ReelSoundHooks* sounds = nullptr);

    void SetHost(Host* host) { host_ = host; }
    void SetSounds(ReelSoundHooks* sounds) { sounds_ = sounds ? sounds : &silent_; }

    // On the reel surface: the text in the shadow colour one pixel right and down,
    // then in the text colour.
    void DrawShadowText(std::string_view text, std::string_view font, bool italic, bool bold,
                        QRgb shadow, QRgb colour, int y, int x, int size);
    // On the given surface: six outline copies around the text, then the text.
    void DrawOutlinedText(std::string_view text, std::string_view font, DrawSurface& surface,
                          bool italic, bool bold, QRgb outline, QRgb colour, int y, int x, int size);
    // One plain text on the screen surface.
    void DrawPlainText(std::string_view text, std::string_view font, bool italic, bool bold,
                       QRgb colour, int y, int x, int size);
    // A DXReel1 item centred on the reel surface, optionally over a shadow box.
    void ShowReelBanner(std::string_view item, int pattern, bool shadowBox, bool present);
    // A DXMenu panel falling onto a copy of the screen surface.
    void DropInPanel(std::string_view item, bool bounce, bool clearEachFrame, bool stopEarly);
    // A DXMenu picture sliding in as two halves from the left and right edges.
    void SplitSlideIn(std::string_view item, int step, DrawSurface& target);

private:
    void Frame(DrawSurface& surface);

    GameScreen& screen_;
    MachineState& s_;
    Host* host_;
    ReelSoundHooks silent_;
    ReelSoundHooks* sounds_;
};

}  // namespace tresmont
