#pragma once
// The gamble screens drawn on the reel surface with the game's artwork and text helpers.
#include <string>

#include "gamble/gamble_hooks.h"
#include "presentation/drawing_helpers.h"
#include "presentation/game_screen.h"

namespace tresmont {

class GambleDrawing final : public GambleScreen {
public:
    GambleDrawing(GameScreen& screen, DrawingHelpers& helpers) : screen_(screen), helpers_(helpers) {}

    void BuildGambleScreen() override;
    void CloseGambleScreen() override;
    void ClearGambleScreen() override;
    void Present() override;

    void DrawCardTexts(int32_t winsThisGamble, double win) override;
    void DrawCardHistory(const std::string& history) override;
    void DrawCard(int32_t suit) override;
    void DrawCardResult(bool won) override;

    void DrawRouletteTable(const RouletteTableView& view) override;
    void DrawChip(int32_t bet) override;
    int WheelFrames() const override;
    void DrawWheelFrame(int frame) override;
    void DrawDrawnPocket(int32_t pocket) override;
    void FlashPocket(int32_t pocket, int32_t bet, bool odd) override;

private:
    DrawSurface& Surface() { return screen_.DXDraw1(); }
    void DrawRecentHistory(const GambleRecord& r);
    void DrawPocketSquare(int32_t code, int x, int y);

    GameScreen& screen_;
    DrawingHelpers& helpers_;
};

// Date and time as the player's locale writes them (short date, long time), in single-
// byte characters as the gamble file keeps them, at most 40.
std::string LocaleTimeStamp();

}  // namespace tresmont
