/*
 * These tests drive PaytableScreen through a rig that sets up everything it needs. The rig
 * installs one-colour full-screen "Paytable" and "Howtoplay" pictures, default number formatting,
 * and hooks that record meter redraws, timer and music stops, and the screen it hands back to.
 * Each test opens the paytable with NewShowPayTable or the help with Help1Click, then acts through
 * HandleClick or the close methods. It then checks the composed image, the recorded texts, the
 * money fields of the state and the recorded ScreenReturn. The help runs its own wait loop, so
 * help tests act from Host.OnPump while that loop pumps events.
 */
#include <gtest/gtest.h>

#include "engine/number_format.h"
#include "presentation/paytable_screen.h"
#include "tests/presentation/fixtures.h"

namespace tresmont::testing {
namespace {

constexpr QRgb kPaytableColour = 0xFF2050A0u;
constexpr QRgb kHelpColour = 0xFF306030u;
constexpr QRgb kYellow = 0xFFFFFF00u;

// An existing DXMenu item of that name is reused. Otherwise the slot at index Count() is taken and
// named. Either way the item gets an 800 by 600 picture of one colour, so any pixel of the shown
// picture can be compared with that colour.
ImageItem& AddMenuItem(ImageLists& lists, const char* name, QRgb colour) {
    ImageItem* item = lists.DXMenu.Find(name);
    if (item == nullptr) {
        item = &lists.DXMenu.Slot(lists.DXMenu.Count());
        item->Name = name;
    }
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(colour);
    item->SetPicture(picture);
    return *item;
}

// A game screen with full-size paytable and help pictures, a counting control and the
// hand-back recorded.
struct PaytableRig : ScreenRig {
    // The counters are declared before Paytable, so they exist when the control's lambdas are
    // made. The format settings are saved and set to defaults here and put back by the destructor,
    // because the setting outlives the rig.
    PaytableRig() : Paytable(State, Screen, Helpers, &Host, Counting()) {
        saved_ = CurrentFormatSettings();
        SetCurrentFormatSettings(FormatSettings{});   // "$", ",", "."
        AddMenuItem(Lists, "Paytable", kPaytableColour);
        AddMenuItem(Lists, "Howtoplay", kHelpColour);
        // Records the win each time the game meters are redrawn, and requires that every such
        // redraw presents.
        Screen.DrawMeterPanelHook = [this](bool present, double win) {
            EXPECT_TRUE(present);
            MeterWins.push_back(win);
        };
        Paytable.ReturnTo = [this](ScreenReturn r) { Returns.push_back(r); };
        // A test sets MenuShown before opening the paytable to choose whether closing hands back
        // to MainMenu or to Game.
        Paytable.MainMenuShowing = [this] { return MenuShown; };
        State.Credits = 1000;
        Screen.InitScreen(true);
    }
    ~PaytableRig() { SetCurrentFormatSettings(saved_); }
    // Gives a DisplayControl whose three stop callbacks only count their calls.
    DisplayControl Counting() {
        DisplayControl c;
        c.StopFlashTimer = [this] { ++FlashStops; };
        c.StopPayTimer = [this] { ++PayStops; };
        c.StopMusic = [this] { ++MusicStops; };
        return c;
    }
    // The final (yellow) copy of every outlined text drawn on the screen surface.
    std::vector<RecordingSurface::TextCall> PayLines() const {
        std::vector<RecordingSurface::TextCall> out;
        for (const auto& t : Screen0->Texts)
            if (t.Style.Colour == kYellow) out.push_back(t);
        return out;
    }
    int FlashStops = 0, PayStops = 0, MusicStops = 0;
    bool MenuShown = false;
    std::vector<double> MeterWins;
    std::vector<ScreenReturn> Returns;
    PaytableScreen Paytable;
    FormatSettings saved_;
};

TEST(PaytableScreenTest, PaysShowTheirMoneyValueAtTheCurrentBet) {
    PaytableRig rig;
    rig.State.BetPerLine = 8;
    // CreditValue is in units of 1/10000, so 200 means 0.02 and 10000 means 1.00. Pay 1000 at a
    // bet of 8 gives 1000 × 8 × 0.02 = $160.00.
    rig.State.CreditValue = 200;   // 0.02
    rig.State.Paytable[sym::Briefcase][5] = 1000;
    // The first check ties PayText to FormatNumber's "%-.2m" form. The second pins the literal
    // text under the default settings.
    EXPECT_EQ(rig.Paytable.PayText(sym::Briefcase, 5), "5  " + FormatNumber("%-.2m", 160.0));
    EXPECT_EQ(rig.Paytable.PayText(sym::Briefcase, 5), "5  $160.00");
    struct Case {
        SymbolId Symbol;
        int Count, BetPerLine, Pay;
        int64_t CreditValue;
        const char* Text;
    };
    // Line pays use the bet per line: 5 × 80 × 0.02 = $8.00. Scatters multiply by 25 lines: 10 × 8
    // × 25 × 0.02 = $40.00, and 1 × 160 × 25 × 0.02 = $80.00.
    const Case cases[] = {
        {sym::King, 3, 80, 5, 200, "3  $8.00"},
        {sym::Ten, 4, 800, 2, 200, "4  $32.00"},
        {sym::Wildcard, 5, 8, 200, 10000, "5  $1,600.00"},
        {sym::Queen, 2, 8, 0, 200, ""},   // no pay, no line
        // Scatters pay on the total bet of the 25 lines.
        {sym::Scatter, 5, 8, 10, 200, "5  $40.00"},
        {sym::Scatter, 2, 160, 1, 200, "2  $80.00"},
    };
    for (const Case& c : cases) {
        rig.State.BetPerLine = c.BetPerLine;
        rig.State.CreditValue = c.CreditValue;
        rig.State.Paytable[static_cast<size_t>(c.Symbol)][static_cast<size_t>(c.Count)] = c.Pay;
        EXPECT_EQ(rig.Paytable.PayText(c.Symbol, c.Count), c.Text) << c.Symbol << " x" << c.Count;
    }
    // An unknown symbol, or a count past five, also gives an empty text.
    EXPECT_EQ(rig.Paytable.PayText(99, 5), "");
    EXPECT_EQ(rig.Paytable.PayText(sym::King, 9), "");
}

TEST(PaytableScreenTest, EachBoxListsItsPaysFromFiveDownAtTheAnchor) {
    PaytableRig rig;
    rig.State.BetPerLine = 8;
    rig.State.CreditValue = 200;
    // The whole table is zeroed first, so only Briefcase and Queen produce lines.
    for (auto& row : rig.State.Paytable) row.fill(0);
    // Briefcase (left, top box): no pay for 2 of a kind, so three lines.
    rig.State.Paytable[sym::Briefcase][3] = 20;
    rig.State.Paytable[sym::Briefcase][4] = 35;
    rig.State.Paytable[sym::Briefcase][5] = 1000;
    // Queen (right, middle box): all four counts.
    for (int n = 2; n <= 5; ++n) rig.State.Paytable[sym::Queen][static_cast<size_t>(n)] = n;
    // The log is cleared so that only texts from NewDrawPayImages are counted.
    rig.Screen0->ClearLog();
    rig.Paytable.NewDrawPayImages();
    const auto lines = rig.PayLines();
    ASSERT_EQ(lines.size(), 7u);
    struct Want {
        int X, Y;
        const char* Text;
    };
    // Lines sit 16 pixels apart and run from five of a kind down. Queen's 4 pays 4 × 8 × 0.02 =
    // $0.64, and Briefcase's 35 pays $5.60.
    const Want want[] = {
        {157, 243, "5  $160.00"}, {157, 259, "4  $5.60"}, {157, 275, "3  $3.20"},
        {644, 354, "5  $0.80"},   {644, 370, "4  $0.64"}, {644, 386, "3  $0.48"}, {644, 402, "2  $0.32"},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].X, want[i].X) << i;
        EXPECT_EQ(lines[i].Y, want[i].Y) << i;
        EXPECT_EQ(lines[i].Text, want[i].Text) << i;
        EXPECT_EQ(lines[i].Style.Font, "Arial");
        EXPECT_EQ(lines[i].Style.Size, 11);
        EXPECT_TRUE(lines[i].Style.Bold);
    }
    // Every line sits on a black outline: six copies around it.
    EXPECT_EQ(rig.Screen0->Texts.size(), 7u * 7u);
}

TEST(PaytableScreenTest, ShowingSlidesThePictureInAndBooksThePendingWin) {
    PaytableRig rig;
    rig.State.Win = 500;
    rig.State.DisplayedWin = 200;   // still counting up
    // The feature label is shown so that the test can check the paytable picture covers it at
    // (700, 100).
    rig.Screen.UpdateFeatureLabel(" Vura Vevavoz Feature Complete", true);
    // Presents are reset after setup, so the 62 counted come from opening the paytable alone.
    rig.Screen0->Presents = 0;
    ASSERT_TRUE(rig.Paytable.NewShowPayTable());
    EXPECT_TRUE(rig.Paytable.PaytableShowing());
    EXPECT_FALSE(rig.Screen.ReelSurfaceVisible);
    // 61 frames from y = -600 to 0 in steps of 10, then the finished paytable.
    EXPECT_EQ(rig.Screen0->Presents, 62);
    EXPECT_EQ(rig.FlashStops, 1);
    EXPECT_EQ(rig.PayStops, 1);
    EXPECT_EQ(rig.MusicStops, 1);
    // The win can no longer be gambled, and the player keeps it.
    EXPECT_EQ(rig.State.Win, 0);
    EXPECT_EQ(rig.State.DisplayedWin, 0);
    // The whole win of 500, not just the 200 already counted up, moves into credits: 1000 + 500 =
    // 1500. It also moves into the session net.
    EXPECT_EQ(rig.State.Credits, 1500);
    EXPECT_EQ(rig.State.SessionNet, 500);
    const QImage shown = rig.Screen.ComposeImage();
    EXPECT_EQ(shown.pixel(400, 20), kPaytableColour);
    EXPECT_EQ(shown.pixel(600, 200), kPaytableColour);   // no reel window over it
    EXPECT_EQ(shown.pixel(700, 100), kPaytableColour);   // nor the feature label
    EXPECT_EQ(rig.PayLines().size(), 7u * 3u + 4u);   // seven boxes of three lines, the scatter's four
}

TEST(PaytableScreenTest, ClosingReturnsToTheGameWithTheWinMeterAtZero) {
    PaytableRig rig;
    rig.State.Win = 500;
    rig.Screen.SetMultiplierLabel(" x 1 ");
    ASSERT_TRUE(rig.Paytable.NewShowPayTable());
    // The reel surface's presents are reset after opening, so the single present counted comes
    // from closing.
    rig.Reels->Presents = 0;
    EXPECT_TRUE(rig.Paytable.HandleClick(300, 300));   // any click closes it
    EXPECT_FALSE(rig.Paytable.PaytableShowing());
    EXPECT_EQ(rig.State.Win, 0);
    EXPECT_EQ(rig.State.Credits, 1500);
    ASSERT_EQ(rig.MeterWins.size(), 1u);
    EXPECT_EQ(rig.MeterWins[0], 0);
    EXPECT_TRUE(rig.Screen.ReelSurfaceVisible);
    EXPECT_EQ(rig.Reels->Presents, 1);
    EXPECT_EQ(rig.Returns, std::vector<ScreenReturn>{ScreenReturn::Game});
    EXPECT_TRUE(rig.Screen.Panels.LabelMultiplier.Visible);   // the covered label is back
    const QImage shown = rig.Screen.ComposeImage();
    // The reel window shows the pattern of the symbol in State.Window[0] again, so the reels were
    // redrawn.
    EXPECT_EQ(shown.pixel(52 + 10, 123 + 10), PatternColour(false, rig.State.Window[0], 0));
    // A second click belongs to the game again.
    EXPECT_FALSE(rig.Paytable.HandleClick(300, 300));
    // The second click is refused and adds no meter redraw.
    EXPECT_EQ(rig.MeterWins.size(), 1u);
}

// Opened over the main menu, closing hands back to MainMenu. The reels stay hidden and the meters
// are not redrawn.
TEST(PaytableScreenTest, OpenedFromTheMainMenuItReturnsThere) {
    PaytableRig rig;
    rig.MenuShown = true;
    ASSERT_TRUE(rig.Paytable.NewShowPayTable());
    rig.Paytable.NewClosePayTable();
    EXPECT_EQ(rig.Returns, std::vector<ScreenReturn>{ScreenReturn::MainMenu});
    EXPECT_FALSE(rig.Screen.ReelSurfaceVisible);
    EXPECT_TRUE(rig.MeterWins.empty());
}

TEST(PaytableScreenTest, RefusedDuringGamesAndFreeGames) {
    for (int which = 0; which < 2; ++which) {
        PaytableRig rig;
        rig.State.Win = 500;
        (which == 0 ? rig.State.FreeGamesActive : rig.State.GameInProgress) = true;
        const int presents = rig.Screen0->Presents;
        EXPECT_FALSE(rig.Paytable.NewShowPayTable());
        EXPECT_FALSE(rig.Paytable.PaytableShowing());
        // A refused opening draws nothing, moves no money, and refuses the help as well.
        EXPECT_EQ(rig.Screen0->Presents, presents);
        EXPECT_TRUE(rig.Screen.ReelSurfaceVisible);
        EXPECT_EQ(rig.State.Win, 500);
        EXPECT_EQ(rig.State.Credits, 1000);
        EXPECT_FALSE(rig.Paytable.Help1Click());
        EXPECT_FALSE(rig.Paytable.HelpShowing());
    }
}

// NewDrawPaytableAmounts returns false and logs no text while the paytable is closed.
TEST(PaytableScreenTest, AmountsAreRedrawnOnlyWhileThePaytableShows) {
    PaytableRig rig;
    rig.State.BetPerLine = 8;
    rig.State.CreditValue = 200;
    rig.Screen0->ClearLog();
    EXPECT_FALSE(rig.Paytable.NewDrawPaytableAmounts());
    EXPECT_TRUE(rig.Screen0->Texts.empty());
    ASSERT_TRUE(rig.Paytable.NewShowPayTable());
    // King's pay is doubled after opening, so the redrawn line at (644, 243) must come from the
    // current table and not from the one the opening drew.
    rig.State.Paytable[sym::King][5] *= 2;   // the payout mode changed
    rig.Screen0->ClearLog();
    ASSERT_TRUE(rig.Paytable.NewDrawPaytableAmounts());
    bool found = false;
    const std::string want = rig.Paytable.PayText(sym::King, 5);
    for (const auto& t : rig.PayLines()) found = found || (t.Text == want && t.X == 644 && t.Y == 243);
    EXPECT_TRUE(found) << want;
    EXPECT_EQ(rig.Screen0->Image().pixel(400, 20), kPaytableColour);
}

// Help1Click blocks inside its wait loop and pumps the host. OnPump counts only the pumps after
// the help is showing. On the third counted pump, clicks are consumed (they return true) but the
// help stays up. On the fifth, a click on the close area's bottom-right corner ends the loop, so
// exactly five pumps run.
TEST(PaytableScreenTest, HelpWaitsForAClickInItsCloseArea) {
    PaytableRig rig;
    rig.State.Win = 300;
    rig.State.DisplayedWin = 100;
    rig.Screen.UpdateFeatureLabel(" 5 Free Games Remaining", true);
    rig.Screen.SetMultiplierLabel(" x 3 ");
    int pumps = 0;
    bool outsideIgnored = false;
    rig.Host.OnPump = [&] {
        if (!rig.Paytable.HelpShowing()) return;   // still sliding in
        ++pumps;
        if (pumps == 3) {
            // Outside the close area, at its edges, and F1 again: the help stays.
            EXPECT_TRUE(rig.Paytable.HandleClick(400, 300));
            // (561, 530) lies one pixel left of the close area and (600, 553) one pixel below it.
            EXPECT_TRUE(rig.Paytable.HandleClick(561, 530));
            EXPECT_TRUE(rig.Paytable.HandleClick(600, 553));
            EXPECT_FALSE(rig.Paytable.Help1Click());
            EXPECT_FALSE(rig.Paytable.NewShowPayTable());
            outsideIgnored = rig.Paytable.HelpShowing();
            EXPECT_EQ(rig.Screen.ComposeImage().pixel(400, 300), kHelpColour);
        }
        if (pumps == 5) {
            EXPECT_TRUE(rig.Paytable.HandleClick(759, 552));
        }
    };
    ASSERT_TRUE(rig.Paytable.Help1Click());
    EXPECT_TRUE(outsideIgnored);
    EXPECT_EQ(pumps, 5);
    EXPECT_FALSE(rig.Paytable.HelpShowing());
    EXPECT_EQ(rig.FlashStops, 1);
    EXPECT_EQ(rig.PayStops, 1);
    EXPECT_FALSE(rig.Screen.Panels.LabelFree.Visible);
    EXPECT_FALSE(rig.Screen.Panels.LabelMultiplier.Visible);
    // Back to the game: reels and meters, the whole win shown.
    EXPECT_TRUE(rig.Screen.ReelSurfaceVisible);
    // The help books nothing, so the meters are redrawn with the whole 300 still in Win. The
    // free-games and multiplier labels stay hidden.
    EXPECT_EQ(rig.MeterWins, std::vector<double>{300});
    EXPECT_EQ(rig.State.Win, 300);   // the help takes nothing
    EXPECT_EQ(rig.Returns, std::vector<ScreenReturn>{ScreenReturn::Game});
}

TEST(PaytableScreenTest, HelpOpenedFromTheMenuLeavesTheMenu) {
    PaytableRig rig;
    rig.MenuShown = true;
    rig.Screen.ReelSurfaceVisible = false;
    rig.Host.OnPump = [&] {
        // (600, 530) lies inside the close area, so the first counted pump closes the help.
        if (rig.Paytable.HelpShowing()) rig.Paytable.HandleClick(600, 530);
    };
    ASSERT_TRUE(rig.Paytable.Help1Click());
    EXPECT_EQ(rig.Returns, std::vector<ScreenReturn>{ScreenReturn::MainMenu});
    EXPECT_FALSE(rig.Screen.ReelSurfaceVisible);
    EXPECT_TRUE(rig.MeterWins.empty());

    // Without a hand-back of its own the menu picture is drawn again.
    rig.Paytable.ReturnTo = nullptr;
    ASSERT_TRUE(rig.Paytable.Help1Click());
    EXPECT_EQ(rig.Screen0->Image().pixel(400, 300), PatternColour(true, 1, 0));
}

// Setting ShuttingDown while the help shows ends the wait loop without any hand-back.
TEST(PaytableScreenTest, HelpEndsAtShutdown) {
    PaytableRig rig;
    rig.Host.OnPump = [&] {
        if (rig.Paytable.HelpShowing()) rig.State.ShuttingDown = true;
    };
    ASSERT_TRUE(rig.Paytable.Help1Click());
    EXPECT_FALSE(rig.Paytable.HelpShowing());
    EXPECT_TRUE(rig.Returns.empty());
}

TEST(PaytableScreenTest, HelpWithoutAHostClosesThroughCloseHelp) {
    PaytableRig rig;
    // With a null host, Help1Click does not wait: it returns with the help still showing.
    // RedrawHelp and CloseHelp then drive it by hand.
    PaytableScreen screen(rig.State, rig.Screen, rig.Helpers, nullptr);
    screen.ReturnTo = [&](ScreenReturn r) { rig.Returns.push_back(r); };
    ASSERT_TRUE(screen.Help1Click());
    EXPECT_TRUE(screen.HelpShowing());
    EXPECT_FALSE(rig.Screen.ReelSurfaceVisible);
    screen.RedrawHelp();
    EXPECT_EQ(rig.Screen0->Image().pixel(10, 10), kHelpColour);
    screen.CloseHelp();
    EXPECT_FALSE(screen.HelpShowing());
    EXPECT_TRUE(rig.Screen.ReelSurfaceVisible);
    EXPECT_EQ(rig.Returns, std::vector<ScreenReturn>{ScreenReturn::Game});
}

// The help is refused while the paytable shows, and also when the Howtoplay picture is empty. In
// both cases the reels stay visible.
TEST(PaytableScreenTest, HelpNeedsItsPictureAndAClosedPaytable) {
    PaytableRig rig;
    ASSERT_TRUE(rig.Paytable.NewShowPayTable());
    EXPECT_FALSE(rig.Paytable.Help1Click());
    rig.Paytable.NewClosePayTable();
    rig.Lists.DXMenu.Find("Howtoplay")->SetPicture(QImage());
    EXPECT_FALSE(rig.Paytable.Help1Click());
    EXPECT_FALSE(rig.Paytable.HelpShowing());
    EXPECT_TRUE(rig.Screen.ReelSurfaceVisible);
}

TEST(PaytableScreenTest, HelpCloseAreaBoundsAreInclusive) {
    struct Case {
        int X, Y;
        bool Inside;
    };
    // The close area covers x 562..759 and y 517..552, both ends included. Each outside case lies
    // one pixel past one edge.
    const Case cases[] = {{562, 517, true}, {759, 552, true}, {660, 530, true}, {561, 530, false},
                          {760, 530, false}, {660, 516, false}, {660, 553, false}};
    for (const Case& c : cases) EXPECT_EQ(PaytableScreen::InHelpCloseArea(c.X, c.Y), c.Inside) << c.X << "," << c.Y;
}

}  // namespace
}  // namespace tresmont::testing
