#pragma once
#include <QRect>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/machine_state.h"
#include "presentation/drawing_helpers.h"
#include "presentation/game_screen.h"

namespace tresmont {

// What the win display and the paytable and help screens ask of the game cycle and the
// sound. Each call may be left empty; an empty call does nothing.
struct DisplayControl {
    std::function<void()> StopFlashTimer;
    std::function<void()> StopPayTimer;
    std::function<void()> StopMusic;
    std::function<void(std::string_view)> PlayWave;

    void StopTimers() const {
        if (StopFlashTimer) StopFlashTimer();
        if (StopPayTimer) StopPayTimer();
    }
};

// The number button of a payline on the backdrop: its click area's top-left corner
// (design space); the area is kPaylineButtonWidth x kPaylineButtonHeight.
struct PaylineButton {
    int Line;
    int Left;
    int Top;
};
constexpr int kPaylineButtonWidth = 35;
constexpr int kPaylineButtonHeight = 25;
// Lines 1-13 in the left column, 14-25 in the right one. The right column's slot at
// y 304 carries no line.
inline constexpr std::array<PaylineButton, kLines> kPaylineButtons{{
    {1, 6, 304},    {2, 6, 133},    {3, 6, 473},    {4, 6, 246},    {5, 6, 361},
    {6, 6, 162},    {7, 6, 192},    {8, 6, 445},    {9, 6, 389},    {10, 6, 416},
    {11, 6, 218},   {12, 6, 332},   {13, 6, 273},   {14, 761, 218}, {15, 761, 445},
    {16, 761, 162}, {17, 761, 192}, {18, 761, 416}, {19, 761, 332}, {20, 761, 133},
    {21, 761, 273}, {22, 761, 361}, {23, 761, 246}, {24, 761, 389}, {25, 761, 473},
}};

// One-line tips shown at the start of a spin, numbered 1..11, with their x positions.
struct SpinTipText {
    const char* Text;
    int X;
};
inline constexpr std::array<SpinTipText, 11> kSpinTips{{
    {"3, 4 or 5 scattered dollar symbols wins 20, 24 or 28 free games!", 200},
    {"Armoured cars appearing during free games increase your jackpot!", 150},
    {"Press Z to see your highscores.", 275},
    {"Press the spacebar to instantly count up a win.", 240},
    {"Press M to display the main menu.", 275},
    {"Press B to bank your excess credits.", 260},
    {"Press U to turn ultrafast mode on or off.", 275},
    {"Press A to turn autoplay on or off.", 275},
    {"Press PAUSE to pause the game in progress.", 240},
    {"A safe on reel 3 triggers the Vivu Zorod feature preview!", 205},
    {"Press W to toggle the wincounter on or off.", 230},
}};

// What the reels mean, shown over the game screen: paylines over a dimmed reel window,
// one line picked out from its number button, the spin tips and the multiplier label.
// Every picture is transient; the next recomposition of the reel window replaces it.
class WinDisplay {
public:
    WinDisplay(MachineState& state, GameScreen& screen, DrawingHelpers& helpers,
               DisplayControl control = {});

    DisplayControl Control;

    // Lines first..last over the dimmed reel window, presented. Refused (false, nothing
    // drawn) while free games run or a game is in progress.
    bool DrawAlphaPayLines(int first, int last);
    // Every line of the machine over the dimmed window.
    bool ShowAllPaylines() { return DrawAlphaPayLines(1, kLines); }

    // The line whose number button contains the design-space point (edges excluded),
    // or 0.
    static int PaylineButtonAt(int x, int y);
    // A click on the screen surface: when it hits a number button, outlines that line's
    // cells over the darkened rest of the reel window and returns the line; otherwise
    // (and while free games run or a game is in progress) returns 0 and draws nothing.
    int HighlightPayline(int x, int y);
    // The highlight of one line (1..25) without the click test.
    void HighlightLine(int line);

    // Tip 1..11 in white with a black outline on the screen surface at the tip's x and
    // the given y; any other number draws nothing. Does not present. Returns whether a
    // tip was drawn.
    bool ShowSpinTip(int tip, int y);
    // The tip line: 95 on an 800-pixel display, 90 on wider ones.
    int SpinTipY() const;

    // The multiplier label with the current win multiplier (" x 3 ").
    void ShowMultiplierLabel();
    static std::string MultiplierCaption(int multiplier);

private:
    MachineState& s_;
    GameScreen& screen_;
    DrawingHelpers& helpers_;
};

}  // namespace tresmont
