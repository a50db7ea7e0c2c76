/*
 * Drives the game form through key downs, character presses, clicks on the bar and the full-window
 * screens, and menu items, and checks the machine state, window stubs and dialogs that each input
 * leaves. Most tests start from a playing state set up by the fixture. The key map runs as a table
 * of cases: each one may set state, applies one input, and compares a copy of the state taken
 * before the input with the state after it. Bar buttons are reached by their centre coordinates in
 * kButton, indexed by the same number the form records in PressedButtons. The help screen waits
 * for its close click inside the key handler, so those tests schedule their clicks on the host
 * clock before pressing the key that opens it.
 */
#include <Qt>
#include <algorithm>
#include <QImage>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "gamble/gamble.h"
#include "records/high_scores.h"
#include "tests/support/app_fixture.h"

namespace tresmont::testing {
namespace {

using Input = AppFixture;

// An exact string match over the whole vector, used on the deferred-action log.
bool Has(const std::vector<std::string>& v, const std::string& what) {
    return std::find(v.begin(), v.end(), what) != v.end();
}

// One input in one state, and what must follow from it.
struct KeyCase {
    const char* what;
    // May be left empty; the loop then skips it and the case runs from the state StartPlaying
    // left.
    std::function<void(MachineState&)> state;
    std::function<void(TFormMainGame&)> input;
    // Takes a copy of the state from before the input, the live state after it, and the fixture,
    // so a case can also look at the form and the window stub.
    std::function<void(const MachineState& before, const MachineState& after, const Input& t)> check;
};

// The third flag of FormKeyDown is false in every call made through this helper.
void Key(TFormMainGame& f, int key, bool shift = false, bool alt = false) { f.FormKeyDown(key, shift, false, alt); }
void Char(TFormMainGame& f, char c) { f.FormKeyPress(c); }

TEST_F(Input, KeyMap) {
    const KeyCase cases[] = {
        {"space plays a game", {}, [](auto& f) { Key(f, Qt::Key_Space); },
         [](auto& b, auto& a, auto&) { EXPECT_EQ(a.GamesPlayed, b.GamesPlayed + 1); }},
        {"enter plays a game", {}, [](auto& f) { Key(f, Qt::Key_Return); },
         [](auto& b, auto& a, auto&) { EXPECT_EQ(a.GamesPlayed, b.GamesPlayed + 1); }},
        {"no game during free games", [](auto& s) { s.FreeGamesActive = true; }, [](auto& f) { Key(f, Qt::Key_Space); },
         [](auto& b, auto& a, auto&) { EXPECT_EQ(a.GamesPlayed, b.GamesPlayed); }},
        {"no game in the jackpot round", [](auto& s) { s.JackpotRoundActive = true; },
         [](auto& f) { Key(f, Qt::Key_Space); }, [](auto& b, auto& a, auto&) { EXPECT_EQ(a.GamesPlayed, b.GamesPlayed); }},
        {"no game in the vault feature", [](auto& s) { s.VaultFeatureRunning = true; },
         [](auto& f) { Key(f, Qt::Key_Space); }, [](auto& b, auto& a, auto&) { EXPECT_EQ(a.GamesPlayed, b.GamesPlayed); }},
        {"F10 borrows from the bank", {}, [](auto& f) { Key(f, Qt::Key_F10); },
         [](auto& b, auto& a, auto&) {
             // F10 moves 500000 from the bank to the credits.
             EXPECT_EQ(a.Credits, b.Credits + 500000);
             EXPECT_EQ(a.Bank, b.Bank - 500000);
         }},
        {"F7 ends free games after this one", [](auto& s) { s.FreeGamesLeft = 5; }, [](auto& f) { Key(f, Qt::Key_F7); },
         [](auto&, auto& a, auto&) { EXPECT_EQ(a.FreeGamesLeft, 1); }},
        {"F7 with one free game left", [](auto& s) { s.FreeGamesLeft = 1; }, [](auto& f) { Key(f, Qt::Key_F7); },
         [](auto&, auto& a, auto&) { EXPECT_EQ(a.FreeGamesLeft, 1); }},
        {"B with 400,000 changes nothing", [](auto& s) { s.Credits = 400000; }, [](auto& f) { Char(f, 'b'); },
         [](auto& b, auto& a, auto&) {
             // 400000 is below the 500000 threshold, so B moves nothing.
             EXPECT_EQ(a.Credits, 400000);
             EXPECT_EQ(a.Bank, b.Bank);
         }},
        {"B banks the excess above 500,000", [](auto& s) { s.Credits = 750000; }, [](auto& f) { Char(f, 'B'); },
         [](auto& b, auto& a, auto&) {
             // 750000 in credits leaves 500000, and the 250000 above it goes to the bank.
             EXPECT_EQ(a.Credits, 500000);
             EXPECT_EQ(a.Bank, b.Bank + 250000);
         }},
        {"U toggles ultrafast", {}, [](auto& f) { Char(f, 'u'); },
         [](auto& b, auto& a, auto&) { EXPECT_NE(a.UltrafastMode, b.UltrafastMode); }},
        {"W toggles the win counter", {}, [](auto& f) { Char(f, 'w'); },
         [](auto& b, auto& a, auto&) { EXPECT_NE(a.WinCounterOn, b.WinCounterOn); }},
        {"A during free games is refused", [](auto& s) { s.FreeGamesActive = true; }, [](auto& f) { Char(f, 'a'); },
         [](auto&, auto& a, auto&) { EXPECT_FALSE(a.AutoplayOn); }},
        {"any key completes the count-up",
         [](auto& s) {
             // A count-up in progress: the display shows 100 of a 900 win, and any key, even
             // Shift, jumps it to 900.
             s.Win = 900;
             s.DisplayedWin = 100;
         },
         [](auto& f) { Key(f, Qt::Key_Shift); }, [](auto&, auto& a, auto&) { EXPECT_EQ(a.DisplayedWin, 900); }},
        {"F2 shows the main menu", {}, [](auto& f) { Key(f, Qt::Key_F2); },
         [](auto&, auto&, auto& t) { EXPECT_TRUE(t.form->MainMenuShown()); }},
        {"F2 is refused during free games", [](auto& s) { s.FreeGamesActive = true; },
         [](auto& f) { Key(f, Qt::Key_F2); }, [](auto&, auto&, auto& t) { EXPECT_FALSE(t.form->MainMenuShown()); }},
        {"Alt+F4 ends the program", {}, [](auto& f) { Key(f, Qt::Key_F4, false, true); },
         [](auto&, auto& a, auto& t) {
             EXPECT_TRUE(a.ShuttingDown);
             EXPECT_TRUE(t.window.closed);
         }},
        {"F4 alone does nothing", {}, [](auto& f) { Key(f, Qt::Key_F4); },
         [](auto& b, auto& a, auto& t) {
             EXPECT_FALSE(a.ShuttingDown);
             EXPECT_EQ(a.GamesPlayed, b.GamesPlayed);
             EXPECT_FALSE(t.window.closed);
         }},
        {"Z shows the high scores", {}, [](auto& f) { Char(f, 'z'); },
         [](auto&, auto&, auto& t) {
             EXPECT_TRUE(t.form->HighScoresShowing);
             EXPECT_TRUE(t.form->HighScores().ScreenShown);
         }},
        {"O opens the console", {}, [](auto& f) { Char(f, 'o'); },
         [](auto&, auto&, auto& t) { EXPECT_TRUE(Has(t.deferred, "console Game Statistics")); }},
        {"R without a win does not gamble", [](auto& s) { s.Win = 0; }, [](auto& f) { Char(f, 'r'); },
         [](auto&, auto& a, auto& t) {
             EXPECT_FALSE(a.GambleActive);
             EXPECT_FALSE(t.form->Gamble().GambleScreenActive);
         }},
        {"R with a win takes it to the roulette", [](auto& s) { s.Win = 40; }, [](auto& f) { Char(f, 'r'); },
         [](auto&, auto& a, auto& t) {
             EXPECT_TRUE(a.GambleActive);
             EXPECT_TRUE(t.form->Gamble().GambleScreenActive);
             EXPECT_EQ(t.form->Gamble().GambleMode, 16);
         }},
    };
    // Each case gets a fresh store and a fresh start, so no case can see state left by the one
    // before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshStore(false);
        StartPlaying();
        if (c.state) c.state(S());
        // Copied before the input, so the check can compare counters such as GamesPlayed and Bank
        // against their earlier values.
        const MachineState before = S();
        c.input(*form);
        c.check(before, S(), *this);
        S().FreeGamesActive = false;  // so teardown's close does not wait on anything
    }
}

// Button centres on the bar, by number.
struct Point {
    // A pixel position on the main drawing surface.
    int x, y;
};
// Index 0 has no button, so each index equals the button number the form records: 1 paytable, 2
// bank, 5 autoplay, 6 play, 7 to 11 bets, 12 exit.
const Point kButton[] = {{0, 0},     {146, 560}, {265, 560}, {384, 560}, {504, 560}, {624, 560},
                         {730, 545}, {161, 527}, {274, 527}, {386, 527}, {498, 527}, {615, 527},
                         {57, 550}};

TEST_F(Input, BarButtonsDoTheirActionsWithTheirPressPictures) {
    StartPlaying();
    form->DXDrawMouseDown(kButton[6].x, kButton[6].y);
    // StartPlaying already played one game, so the play button's game is the second.
    EXPECT_EQ(S().GamesPlayed, 2);
    EXPECT_EQ(form->PressedButtons, std::vector<int>{6});

    // Each bet button sets a fixed bet per line, from 8 for button 7 up to 800 for button 11.
    const std::pair<int, int> bets[] = {{7, 8}, {8, 80}, {9, 160}, {10, 400}, {11, 800}};
    for (auto [button, bet] : bets) {
        form->DXDrawMouseDown(kButton[button].x, kButton[button].y);
        EXPECT_EQ(S().BetPerLine, bet) << "button " << button;
    }
    form->DXDrawMouseDown(kButton[2].x, kButton[2].y);
    EXPECT_TRUE(Has(deferred, "console Game Statistics"));
    form->DXDrawMouseDown(kButton[12].x, kButton[12].y);
    EXPECT_TRUE(window.closed);
    EXPECT_TRUE(S().ShuttingDown);
}

TEST_F(Input, DuringAGameOnlySomeButtonsRespond) {
    StartPlaying();
    S().GameInProgress = true;
    const int games = S().GamesPlayed;
    // While a game is in progress, none of these buttons acts or shows a press picture.
    for (int b : {1, 3, 4, 6, 7, 8, 9, 10, 11}) form->DXDrawMouseDown(kButton[b].x, kButton[b].y);
    EXPECT_TRUE(form->PressedButtons.empty()) << "no press picture for ignored buttons";
    EXPECT_EQ(S().GamesPlayed, games);
    EXPECT_EQ(S().BetPerLine, 8);
    EXPECT_FALSE(form->PaytableShowing());

    form->DXDrawMouseDown(kButton[5].x, kButton[5].y);  // AUTOPLAY still works
    form->DXDrawMouseDown(kButton[2].x, kButton[2].y);  // BANK still works
    // The main-menu tab records press number 18 even though the menu does not open during a game.
    form->DXDrawMouseDown(790, 115);                    // main menu: its picture, but not during a game
    // The order of the press numbers matches the order of the clicks.
    EXPECT_EQ(form->PressedButtons, (std::vector<int>{5, 2, 18}));
    EXPECT_TRUE(S().AutoplayOn);
    EXPECT_TRUE(Has(deferred, "console Game Statistics"));
    EXPECT_FALSE(form->MainMenuShown());
}

TEST_F(Input, BetButtonsAreRefusedDuringFreeGames) {
    StartPlaying();
    S().FreeGamesActive = true;
    form->DXDrawMouseDown(kButton[11].x, kButton[11].y);
    EXPECT_EQ(S().BetPerLine, 8);
    S().FreeGamesActive = false;
}

TEST_F(Input, TheMainMenuScreenButtons) {
    ASSERT_TRUE(Create());
    form->PlayGreeting();
    ASSERT_TRUE(form->MainMenuShown());
    form->DXDrawMouseDown(640, 305);  // OPTIONS
    EXPECT_TRUE(Has(deferred, "console Game Statistics"));
    form->DXDrawMouseDown(640, 360);  // HIGH SCORES
    EXPECT_TRUE(form->HighScoresShowing);
    EXPECT_TRUE(form->MainMenuShown());
    // The same point as the HIGH SCORES button closes the table, and the menu stays up.
    form->DXDrawMouseDown(640, 360);  // the click that closes the table, back to the menu
    EXPECT_FALSE(form->HighScoresShowing);
    EXPECT_TRUE(form->MainMenuShown());
    form->DXDrawMouseDown(640, 400);  // between the buttons: nothing
    EXPECT_FALSE(form->PlayStarted());
    // The PLAY button's bounds include their edge, so this corner pixel still counts as PLAY.
    form->DXDrawMouseDown(751, 271);  // PLAY, its bottom-right corner (bounds inclusive)
    EXPECT_TRUE(form->PlayStarted());
    EXPECT_FALSE(form->MainMenuShown());
    EXPECT_TRUE(S().GameReady);
    Key(*form, Qt::Key_F2);
    EXPECT_TRUE(form->MainMenuShown());
    form->DXDrawMouseDown(640, 540);  // QUIT
    EXPECT_TRUE(window.closed);
}

TEST_F(Input, AClickOnTheReelsClosesTheMenuFlag) {
    StartPlaying();
    Key(*form, Qt::Key_F2);
    ASSERT_TRUE(form->MainMenuShown());
    // DXDraw1 receives clicks on the reel surface; a click there clears the main-menu flag.
    form->DXDraw1MouseDown(100, 100);
    EXPECT_FALSE(form->MainMenuShown());
}

TEST_F(Input, ThePaytableTakesTheKeysAndAClickClosesIt) {
    StartPlaying();
    S().Win = 0;
    form->DXDrawMouseDown(kButton[1].x, kButton[1].y);
    ASSERT_TRUE(form->PaytableShowing());
    const int games = S().GamesPlayed;
    Key(*form, Qt::Key_Space);
    EXPECT_EQ(S().GamesPlayed, games) << "keys do nothing while the paytable shows";
    // A click anywhere closes the paytable without touching the win.
    form->DXDrawMouseDown(10, 10);
    EXPECT_FALSE(form->PaytableShowing());
    EXPECT_EQ(S().Win, 0);
}

TEST_F(Input, HelpClosesOnlyFromItsCloseArea) {
    ASSERT_TRUE(Create({}, 1024, 768, /*withArt=*/true));  // the help needs its picture
    form->PlayGreeting();
    form->DXDrawMouseDown(640, 250);  // PLAY
    S().Credits = 100000;
    // The help screen waits for its close click inside the key handler, as the game does;
    // the clicks come once it has slid in.
    int ran = 0;
    // F1 does not return until the help closes, so these calls, due 3000, 3100 and 3200 ms after
    // t0, run inside that key handler.
    const int64_t t0 = host.Ticks();
    host.ScheduleCall(t0 + 3000, [&] {
        ++ran;
        EXPECT_TRUE(form->HelpShowing());
        form->DXDrawMouseDown(300, 300);
    });
    host.ScheduleCall(t0 + 3100, [&] {
        ++ran;
        EXPECT_TRUE(form->HelpShowing()) << "a click outside the close area leaves it up";
        form->DXDrawMouseDown(561, 530);  // one pixel left of the close area
        // A space press while the help is up must not start a game.
        Key(*form, Qt::Key_Space);
    });
    host.ScheduleCall(t0 + 3200, [&] {
        ++ran;
        EXPECT_TRUE(form->HelpShowing());
        form->DXDrawMouseDown(562, 517);  // its top-left corner closes it
    });
    const int games = S().GamesPlayed;
    Key(*form, Qt::Key_F1);
    // All three calls ran before F1 returned, so the help really was waiting inside the key
    // handler.
    EXPECT_EQ(ran, 3);
    EXPECT_FALSE(form->HelpShowing());
    EXPECT_EQ(S().GamesPlayed, games) << "no spin while the help shows";
}

TEST_F(Input, MenuItemsReachTheirActions) {
    StartPlaying();
    // From 20002, the bank-excess item leaves 20000 in credits and moves 2 to the bank.
    S().Credits = 20002;
    form->MenuBankExcess();
    EXPECT_EQ(S().Credits, 20000);
    EXPECT_EQ(S().Bank, 2);
    form->MenuUltrafast();
    EXPECT_EQ(S().UltrafastMode, 1);
    EXPECT_EQ(S().WinCounterOn, 0) << "ultrafast play turns the win counter off";
    form->MenuWinCounter();
    EXPECT_EQ(S().WinCounterOn, 1);
    form->MenuWinCounter();
    EXPECT_EQ(S().WinCounterOn, 0);
    form->MenuPause();
    EXPECT_EQ(dialogs.shown.back(), "Game is Paused, press Enter or click OK to continue.");
    form->MenuHideGameMenus();
    EXPECT_FALSE(window.menuBar);
    S().Credits = 100000;
    // ' ' has the same code as Qt::Key_Space, so this plays a game, and the payout caption is
    // written afterwards.
    Key(*form, ' ');
    // rfind with position 0 checks that the caption starts with "[Payout: ".
    EXPECT_EQ(window.bankCaption.rfind("[Payout: ", 0), 0u) << window.bankCaption;
}

TEST_F(Input, TheOwnerMenuItems) {
    ASSERT_TRUE(Create());
    // The first form is created only to read the owner access code; the second is created with
    // that code as its argument.
    ASSERT_TRUE(Create({form->OwnerAccessCode()}));
    S().Win = 1234567;
    form->MenuOwner(MenuItem::ShowLastWin);
    EXPECT_EQ(dialogs.shown.back(), "1234567") << "a plain number";
    form->MenuOwner(MenuItem::ShowFeatureStatus);
    EXPECT_EQ(dialogs.shown.back(), "Feature is not current");
    S().FreeGamesActive = true;
    form->MenuOwner(MenuItem::ShowFeatureStatus);
    EXPECT_EQ(dialogs.shown.back(), "Feature is current");
    form->MenuOwner(MenuItem::DisallowFeatures);
    EXPECT_EQ(S().FeaturesDisallowed, 1);
    EXPECT_TRUE(window.checked["Disallow Features"]);
    form->MenuOwner(MenuItem::DisallowFeatures);
    EXPECT_EQ(S().FeaturesDisallowed, 0);
    EXPECT_FALSE(window.checked["Disallow Features"]);
}

// The bar is built from one table and the game reaches its items by enum: two items
// sharing a caption would make one of them unreachable by name.
TEST(MenuCaptions, EveryItemHasItsOwnCaption) {
    std::set<std::string_view> seen;
    for (const MenuCaption& row : kMenuCaptions) {
        EXPECT_FALSE(row.caption.empty());
        EXPECT_TRUE(seen.insert(row.caption).second) << row.caption;
    }
    // The expected caption has trailing spaces, so the comparison checks them too.
    EXPECT_EQ(Caption(MenuItem::StartAutoplay), "Start Autoplay          ") << "trailing spaces are part of it";
    EXPECT_EQ(Caption(MenuItem::GenerateGrandpot), "Generate Grandpot");
}

// The main menu and the help picture cover the whole window; keys that act on the game
// (the count-up, the borrow, the bank transfer, the options) must not draw it under them.
TEST_F(Input, KeysLeaveAWholeWindowPictureAsItIs) {
    ASSERT_TRUE(Create({}, 1024, 768, /*withArt=*/true));
    form->PlayGreeting();
    ASSERT_TRUE(form->MainMenuShown());
    S().Credits = 900000;
    S().Win = 5000;
    const QImage menu = form->Screen().ComposeImage();
    // Each press runs in turn while the menu picture is up, and the composed image must stay
    // identical after every one.
    for (const auto& press : std::vector<std::function<void()>>{
             [&] { Key(*form, Qt::Key_F10); }, [&] { Char(*form, 'B'); }, [&] { Key(*form, Qt::Key_Pause); },
             [&] { Key(*form, Qt::Key_F9, /*shift=*/true); }, [&] { Char(*form, 'W'); }, [&] { Char(*form, 'U'); },
             [&] { Key(*form, Qt::Key_Escape); }, [&] { Char(*form, 'x'); }}) {
        press();
        EXPECT_TRUE(form->MainMenuShown());
        EXPECT_TRUE(form->Screen().ComposeImage() == menu) << "the main menu was drawn over";
    }
    // The keys still did their work: F10 borrowed 500,000, B banked all above 500,000.
    EXPECT_EQ(S().Credits, 500000);
    // Trace: 900000 in credits becomes 1400000 after F10, then B banks the 900000 above 500000;
    // together that changes the bank by -500000 and +900000.
    EXPECT_EQ(S().Bank, 400000);
}

// The main-menu tab shows its own press picture (the bar's pictures have none for it),
// then the main menu comes up.
TEST_F(Input, TheMainMenuTabPressesAndShowsTheMenu) {
    ASSERT_TRUE(Create({}, 1024, 768, /*withArt=*/true));
    form->PlayGreeting();
    form->DXDrawMouseDown(640, 250);  // PLAY
    // A 48 by 34 region at (752, 99), which covers the tab.
    const QImage atRest = form->Screen().DXDraw().Image().copy(752, 99, 48, 34);
    QImage pressed;
    // Scheduled 20 ms ahead so that it runs while the press handler is still busy, and captures
    // the tab during the press.
    host.ScheduleCall(host.Ticks() + 20, [&] { pressed = form->Screen().DXDraw().Image().copy(752, 99, 48, 34); });
    form->DXDrawMouseDown(770, 110);
    // A null image here would mean the scheduled capture never ran during the press.
    EXPECT_FALSE(pressed.isNull());
    EXPECT_FALSE(pressed == atRest) << "the tab shows its press picture during the press";
    EXPECT_TRUE(form->MainMenuShown());
}

// Autoplay would play unseen games under the paytable or the help and keep the input
// there; it only starts from the game screen.
TEST_F(Input, AutoplayDoesNotStartUnderThePaytableOrTheHelp) {
    ASSERT_TRUE(Create({}, 1024, 768, /*withArt=*/true));
    form->PlayGreeting();
    form->DXDrawMouseDown(640, 250);  // PLAY
    S().Credits = 100000;
    const int games = S().GamesPlayed;
    const int64_t t0 = host.Ticks();
    // Runs inside F1's wait: 'A' and the autoplay menu item are both refused, then the click on
    // the close area lets F1 return.
    host.ScheduleCall(t0 + 3000, [&] {
        ASSERT_TRUE(form->HelpShowing());
        Char(*form, 'A');
        form->MenuStartAutoplay();
        EXPECT_FALSE(S().AutoplayOn);
        form->DXDrawMouseDown(562, 517);  // closes the help
    });
    Key(*form, Qt::Key_F1);
    EXPECT_FALSE(S().AutoplayOn);
    EXPECT_EQ(S().GamesPlayed, games);

    form->DXDrawMouseDown(140, 560);  // PAYTABLE
    ASSERT_TRUE(form->PaytableShowing());
    Char(*form, 'A');
    form->MenuStartAutoplay();
    EXPECT_FALSE(S().AutoplayOn);
    EXPECT_EQ(S().GamesPlayed, games);
}

}  // namespace
}  // namespace tresmont::testing
