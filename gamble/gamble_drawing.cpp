/*
 * Draws the gamble screens on the reel surface (screen_.DXDraw1) with pictures from the DXMenu and
 * DXReel1 lists and with outlined or shadowed text from the helpers. The reel surface covers the
 * window while a gamble is up and is cleared to black when it closes. The card screen shows the
 * counts, the suit history and the drawn card. The roulette screen shows the table, the recent
 * pockets and bets, the wheel frames, the drawn pocket and the flashing winning area.
 * LocaleTimeStamp turns the current date and time into the single-byte text the gamble file
 * stores.
 */
#include "gamble/gamble_drawing.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "engine/number_format.h"

namespace tresmont {

namespace {
// Opaque ARGB colours for the text and the pocket flash.
constexpr QRgb kYellow = 0xFFFFFF00u, kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu;
constexpr QRgb kGreenText = 0xFF008000u, kRedText = 0xFFFF0000u, kBlue = 0xFF0000FFu;
}  // namespace

void GambleDrawing::BuildGambleScreen() {
    // The reel surface is stretched over the window first, so the background fills the whole 800 x
    // 600 screen.
    screen_.CoverWindowWithReelSurface(true);
    Surface().Draw(screen_.Lists.DXMenu, "GambleBG", 0, 0, 0);
}

void GambleDrawing::CloseGambleScreen() {
    screen_.CoverWindowWithReelSurface(false);
    Surface().Fill(kBlack);
}

void GambleDrawing::ClearGambleScreen() { Surface().Fill(kBlack); }

void GambleDrawing::Present() { Surface().Present(); }

// --- card ----------------------------------------------------------------------------------

void GambleDrawing::DrawCardTexts(int32_t winsThisGamble, double win) {
    DrawSurface& s = Surface();
    // The count of wins in this gamble, then twice and four times the current win, each drawn
    // without decimals.
    helpers_.DrawOutlinedText(std::to_string(winsThisGamble), "Arial", s, false, true, kBlack, kYellow, 563, 38, 12);
    helpers_.DrawOutlinedText(FormatNumber("%-.0n", std::fabs(win * 2)), "Arial", s, false, true, kBlack, kYellow, 83,
                              31, 16);
    helpers_.DrawOutlinedText(FormatNumber("%-.0n", std::fabs(win) * 4), "Arial", s, false, true, kBlack, kYellow, 83,
                              631, 16);
}

void GambleDrawing::DrawCardHistory(const std::string& history) {
    const ImageItem* drb = screen_.Lists.DXReel1.Find("DRB");
    // At most card::kHistoryShown slots, and never more than the string holds. Slot i sits at x =
    // 115 + 45i, so slot 1 is at 160 and slot 2 at 205.
    for (int i = 1; i <= card::kHistoryShown && i <= static_cast<int>(history.size()); ++i) {
        const char digit = history[static_cast<size_t>(i - 1)];
        if (digit < '0' || digit > '3') continue;   // "9" is an empty slot; anything else is not a suit
        // The digit's value picks the suit pattern of the item.
        Surface().Draw(drb, digit - '0', 115 + 45 * i, 526);
    }
}

void GambleDrawing::DrawCard(int32_t suit) {
    Surface().Draw(screen_.Lists.DXMenu, "GambleCards", suit, 310, 137);
}

void GambleDrawing::DrawCardResult(bool won) {
    if (won)
        helpers_.DrawOutlinedText("GAMBLE WON!", "Arial", Surface(), false, true, kWhite, kGreenText, 433, 205, 40);
    else
        helpers_.DrawOutlinedText("GAMBLE LOST!", "Arial", Surface(), false, true, kWhite, kRedText, 433, 193, 40);
}

// --- roulette ------------------------------------------------------------------------------

void GambleDrawing::DrawPocketSquare(int32_t code, int x, int y) {
    const int32_t colour = PocketColour(code);
    if (colour < 0) return;   // not a pocket: a blank slot
    if (const ImageItem* small = screen_.Lists.DXMenu.Find("RTRedBlackNew")) {
        // Only the top-left 22 x 22 of the colour pattern is used as the square.
        if (const QImage* p = small->Pattern(colour)) Surface().DrawPicture(p->copy(0, 0, 22, 22), x, y);
    }
    const std::string label = PocketLabel(code);
    // A single-character label (codes below 10, and zero) is shifted 8 px in, wider labels 2 px,
    // so the text sits near the middle of the square.
    const int d = (code < 10 || code == roulette::kZero) ? 8 : 2;
    helpers_.DrawShadowText(label, "Verdana", false, true, kBlack, kWhite, y + 2, x + d, 10);
}

void GambleDrawing::DrawRecentHistory(const GambleRecord& r) {
    // Slot i is drawn at x = 150 + 30i, so slot 1 is at 180 and slot 2 at 210; drawn pockets go on
    // the row at y 543, bets on the row at y 570.
    for (int i = static_cast<int>(gamble_file::kRecentCount); i >= 1; --i) {
        const int x = 150 + 30 * i;
        DrawPocketSquare(r.RecentDrawn[static_cast<size_t>(i)], x, 543);
        // The bet only when it was a straight bet.
        const int32_t bet = r.RecentBet[static_cast<size_t>(i)];
        if (!PocketLabel(bet).empty()) DrawPocketSquare(bet, x, 570);
    }
}

void GambleDrawing::DrawRouletteTable(const RouletteTableView& v) {
    DrawSurface& s = Surface();
    s.Draw(screen_.Lists.DXMenu, "RTBackNew", 0, 0, 0);
    if (v.Record) DrawRecentHistory(*v.Record);
    if (v.ShowBestWinMarker) s.Draw(screen_.Lists.DXReel1, "ImageHSP", 0, 400, 14);
    // The win in credits, then the same win in money at the credit value, in parentheses.
    const std::string win = FormatNumber("%-.0f", v.Win) + " (" +
                            FormatNumber("%2m", CreditsToMoney(v.Win, v.CreditValue)) + ")";
    helpers_.DrawShadowText(win, "Verdana", false, false, kBlack, kWhite, 58, 445, 12);
    if (v.Recommendation >= 0)
        helpers_.DrawShadowText("System recommends you choose number " + std::to_string(v.Recommendation - 1),
                                "Verdana", false, false, kBlack, kWhite, 95, 415, 10);
}

void GambleDrawing::DrawChip(int32_t bet) {
    const ImageItem* chip = screen_.Lists.DXReel1.Find("RChip");
    const GambleArea a = BetArea(bet);
    // An area whose right edge lies left of its left edge stands for a bet with no place on the
    // table, so no chip is drawn.
    if (!chip || a.x2 < a.x1) return;
    Surface().Draw(chip, 0, (a.x1 + a.x2) / 2 - chip->Width() / 2, (a.y1 + a.y2) / 2 - chip->Height() / 2);
}

int GambleDrawing::WheelFrames() const {
    const ImageItem* wheel = screen_.Lists.DXMenu.Find("RTWheelNew");
    // When the wheel picture is missing this returns 0, so there are no frames to show.
    return wheel ? wheel->PatternCount() : 0;
}

void GambleDrawing::DrawWheelFrame(int frame) { Surface().Draw(screen_.Lists.DXMenu, "RTWheelNew", frame, 2, 200); }

void GambleDrawing::DrawDrawnPocket(int32_t pocket) {
    const int32_t colour = PocketColour(pocket);
    if (colour < 0) return;
    Surface().Draw(screen_.Lists.DXMenu, "RTNewRedBlack", colour, 38, 221);
    helpers_.DrawShadowText(DrawnPocketLabel(pocket), "Verdana", false, false, kBlack, kWhite, 295, 105, 50);
}

void GambleDrawing::FlashPocket(int32_t pocket, int32_t bet, bool odd) {
    const GambleArea a = BetArea(pocket);
    if (a.x2 < a.x1) return;
    DrawSurface& s = Surface();
    // An outer rectangle and a rectangle inset by 1 px swap white and blue on each flash, so
    // successive calls make the area blink.
    s.FillRect(QRect(a.x1 - 1, a.y1 - 1, a.x2 - a.x1, a.y2 - a.y1), odd ? kWhite : kBlue);
    s.FillRect(QRect(a.x1 + 1, a.y1 + 1, a.x2 - a.x1 - 3, a.y2 - a.y1 - 3), odd ? kBlue : kWhite);
    // Numbers 1 to 36 get the selector and the player's chip; other pockets get their label
    // instead.
    if (pocket >= 1 && pocket <= 36) {
        if (const ImageItem* sel = screen_.Lists.DXMenu.Find("RTSelector"))
            s.Draw(sel, 0, (a.x1 + a.x2) / 2 - sel->Width() / 2, (a.y1 + a.y2) / 2 - sel->Height() / 2);
        DrawChip(bet);
    } else {
        helpers_.DrawShadowText(PocketLabel(pocket), "Verdana", false, true, kBlack, kWhite, a.y1 + 12, a.x1 + 4, 19);
    }
}

std::string LocaleTimeStamp() {
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    const QString text = locale.toString(now.date(), QLocale::ShortFormat) + " " +
                         locale.toString(now.time(), QLocale::LongFormat);
    std::string out;
    for (const QChar c : text) {
        // The length is checked before each append, so the result never exceeds kTimeMax
        // characters.
        if (out.size() >= gamble_file::kTimeMax) break;
        // The record keeps single bytes: wider characters (narrow spaces, some locales'
        // digits) become plain spaces or question marks.
        const char16_t u = c.unicode();
        if (c.isSpace()) out += ' ';
        else if (u < 0x100) out += static_cast<char>(u);
        else out += '?';
    }
    return out;
}

}  // namespace tresmont
