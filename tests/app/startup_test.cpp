/*
 * Tests of program start-up. Each builds the TFormMainGame through the fixture's Create against a
 * test store folder, a settings root and a recording window and dialog list, then checks what
 * start-up left in S(), on disk or on the window. Looping tests call SetUp() per case so each case
 * starts from a fresh fixture. Restart tests write records, reset the form and call Create again,
 * so the second run reads only what the first one saved; that order is required.
 */
#include <QImage>
#include <filesystem>
#include <fstream>

#include "platform/settings_store.h"
#include "records/common_data.h"
#include "records/file_names.h"
#include "records/profile_store.h"
#include "records/store_folder.h"
#include "tests/support/app_fixture.h"

namespace tresmont::testing {
namespace {

using Startup = AppFixture;

// StartupLog records each construction step by name, so comparing the whole vector fails on any
// reordering, missing step or extra step.
TEST_F(Startup, CreatesItsObjectsInOrder) {
    ASSERT_TRUE(Create());
    EXPECT_EQ(form->StartupLog(),
              (std::vector<std::string>{"surfaces", "TCommonData", "StoreFolder", "game definition", "win history",
                                        "LoadPlayerProfile", "TCashDiamondFeature", "RAR", "gamble and options", "TSound",
                                        "TJackpotRound", "jackpot round, high scores, linked jackpots", "TImageLocations", "TPLReset",
                                        "gamble initialised, payline buttons"}));
    EXPECT_EQ(form->ApplicationTitle(), "Velmora \u00AE: Tresmont");
    // The caption: the title, the version and the best win a new profile starts with.
    EXPECT_EQ(window.title, " Tresmont  [v.18.071108] (c)    [Current highscore: $2.00 ]");
    EXPECT_EQ(S().GameType, 38);
    EXPECT_EQ(S().CreditValue, 200);
    EXPECT_EQ(S().ComboCount, 40) << "the pay data is built";
    for (int line = 1; line <= 50; ++line) EXPECT_TRUE(S().Paylines[line].Active);
    for (int r = 1; r <= 7; ++r) {
        EXPECT_GE(S().Reels[r].StopIndex, 0);
        // Each reel's starting stop must fall in the half-open range 0 to 79.
        EXPECT_LT(S().Reels[r].StopIndex, 80);
    }
    EXPECT_EQ(S().ProgramPath, "/opt/games/tresmont/tresmont");
}

TEST_F(Startup, AFirstRunCreatesBothCopiesWithTheDefaults) {
    ASSERT_TRUE(Create());
    // A new profile counts 1 game played, so after one spin the count is 2.
    EXPECT_EQ(S().GamesPlayed, 1);
    EXPECT_EQ(S().BetPerLine, 8);
    EXPECT_EQ(S().BestWin, 100);
    EXPECT_EQ(S().FeatureTimerSeconds, 25);
    EXPECT_EQ(S().ReelSpeed, 2);
    EXPECT_EQ(S().PlaySounds + S().PlayWinMusic + S().PlayFeatureMusic + S().PlayVoiceovers + S().PlaySpinBeep +
                  S().PlayScatterSounds,
              6);
    EXPECT_EQ(S().PlayGrandpotSounds, 0);
    const auto file = DataFileName(TestStoreFolder(), names::kProfileFile);
    ASSERT_TRUE(std::filesystem::exists(file));
    // The profile file and the settings-store copy must have the same size, 8076 bytes, which
    // shows both copies were written in full.
    EXPECT_EQ(std::filesystem::file_size(file), 8076u);
    SettingsStore store(settingsRoot);
    EXPECT_EQ(store.ValueSize(names::kStoreKey, names::kProfileValue), std::optional<size_t>(8076));
    EXPECT_EQ(store.ValueSize(names::kStoreKey, names::kCommonDataValue), std::optional<size_t>(41));
}

TEST_F(Startup, ADamagedGameDefinitionEndsTheProgramWithItsMessage) {
    struct Case {
        const char* what;
        size_t size;
        int64_t creditValue;
        bool present;
    } cases[] = {{"missing", 904, 200, false}, {"short", 700, 200, true}, {"empty", 0, 200, true},
                 {"no credit value", 904, 0, true}};
    for (const auto& c : cases) {
        // Everything the previous case changed is reset, and the dialog list and closed flag are
        // cleared so each case sees only its own message and close.
        SetUp();
        const auto file = DataFileName(TestStoreFolder(), names::kGameDefinitionFile);
        std::filesystem::remove(file);
        if (c.present) WriteGameDefinition(file, "Tresmont", c.creditValue, c.size);
        dialogs.shown.clear();
        window.closed = false;
        EXPECT_FALSE(Create()) << c.what;
        EXPECT_EQ(dialogs.shown, std::vector<std::string>{"A critical game file is damaged. Please reinstall this game."})
            << c.what;
        EXPECT_TRUE(window.closed) << c.what;
    }
}

TEST_F(Startup, DisplayRules) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int width, height;
        bool fullScreen, runInWindow, menuBar, warning;
    } cases[] = {
        {"a 4:3 desktop goes full screen", {}, 1024, 768, true, false, true, false},
        {"an 800 x 600 desktop", {}, 800, 600, true, false, false, false},
        {"a wide desktop plays in a window", {}, 1280, 720, false, true, true, false},
        {"/w asks for a window", {"/w"}, 1024, 768, false, true, true, false},
        {"/W as second argument keeps the desktop", {"/nowincounter", "/W"}, 1024, 768, false, false, true, false},
        {"a small screen warns and plays on", {}, 640, 480, true, false, false, true},
    };
    for (const auto& c : cases) {
        SetUp();
        dialogs.shown.clear();
        ASSERT_TRUE(Create(c.args, c.width, c.height)) << c.what;
        EXPECT_EQ(window.fullScreen, c.fullScreen) << c.what;
        // DisplayChanged matches fullScreen in every case, so only a full-screen start reports a
        // changed display.
        EXPECT_EQ(form->DisplayChanged(), c.fullScreen) << c.what;
        EXPECT_EQ(S().RunInWindow == 1, c.runInWindow) << c.what;
        EXPECT_EQ(window.menuBar, c.menuBar) << c.what;
        EXPECT_EQ(!dialogs.shown.empty() &&
                      dialogs.shown[0] == "This game requires a screen resolution of 800 x 600 or greater.",
                  c.warning)
            << c.what;
    }
}

// A RunInWindow saved on a wide desktop does not force a window on a 4:3 one; it only
// gives a windowed game the larger window, as "/w" does. The spin tips follow the game's
// own screen: 800 wide in full screen, the desktop's width in a window.
TEST_F(Startup, ASavedWindowSettingAndTheScreenTheGameGets) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int width, height;
        bool savedRunInWindow, forceFullScreen;
        bool fullScreen, largeWindow;
        int tipY;
    } cases[] = {
        {"4:3 full screen despite a saved window", {}, 1024, 768, true, true, true, false, 95},
        {"4:3, full screen off, saved window: the larger window", {}, 1024, 768, true, false, false, true, 90},
        {"4:3, full screen off, nothing saved: the plain window", {}, 1024, 768, false, false, false, false, 90},
        {"wide desktop: a window", {}, 1280, 720, false, true, false, false, 90},
        {"/w: the larger window", {"/w"}, 1024, 768, false, true, false, true, 90},
        {"an 800-pixel desktop is the game's screen", {}, 800, 600, false, true, true, false, 95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        {
            // What an earlier run on another desktop left in the records.
            ASSERT_TRUE(Create());
            // The first run stores RunInWindow in the profile and ForceFullScreen in the common
            // data. The form is then reset so that the second Create reads both from the records.
            S().RunInWindow = c.savedRunInWindow ? 1 : 0;
            form->SaveProfile();
            form->Common().ForceFullScreen = c.forceFullScreen;
            form->Common().Save();
            form.reset();
        }
        // The window is reset so the expectations see only the second run's window state.
        window = RecordingWindow{};
        ASSERT_TRUE(Create(c.args, c.width, c.height));
        EXPECT_EQ(window.fullScreen, c.fullScreen);
        EXPECT_EQ(window.largeWindow, c.largeWindow);
        // SpinTipY is 95 when the game has its own 800-wide screen and 90 in any window, whatever
        // the window size.
        EXPECT_EQ(form->Cycle().Hooks().Screen.get().SpinTipY(), c.tipY);
    }
}

TEST_F(Startup, TheOwnerMenuNeedsTheWholeAccessCode) {
    ASSERT_TRUE(Create());
    const std::string code = form->OwnerAccessCode();
    // The code has 11 + 2 + 1 = 14 characters, and its last three characters are "38T".
    EXPECT_EQ(code.size(), 11u + 2u + 1u);
    EXPECT_EQ(code.substr(11), "38T");
    EXPECT_FALSE(form->OwnerMenuVisible());
    // An 11-character prefix, a 13-character prefix, the code with one character added, and an
    // unrelated argument all leave the menu hidden, so only an exact match opens it.
    for (const std::string& arg : {code.substr(0, 11), code.substr(0, 13), code + "x", std::string("/w")}) {
        SetUp();
        ASSERT_TRUE(Create({arg}));
        EXPECT_FALSE(form->OwnerMenuVisible()) << arg;
    }
    SetUp();
    ASSERT_TRUE(Create({code}));
    EXPECT_TRUE(form->OwnerMenuVisible());
    EXPECT_TRUE(window.owner);
    form->MenuOwner(MenuItem::ShowGameType);
    // ShowGameType reports "38", the same game type that S().GameType holds after start-up.
    EXPECT_EQ(dialogs.shown.back(), "38");
}

TEST_F(Startup, TheFirstScreenIsTheMainMenuUnlessSwitchedOff) {
    ASSERT_TRUE(Create());
    form->PlayGreeting();
    EXPECT_TRUE(form->MainMenuShown());
    EXPECT_FALSE(S().GameReady);
    form->Common().ShowMainMenu = false;
    form->Common().Save();
    // keepSettings=true keeps the saved ShowMainMenu=false, so the second start skips the menu and
    // S().GameReady is already true.
    FreshStore(/*keepSettings=*/true);
    ASSERT_TRUE(Create());
    form->PlayGreeting();
    EXPECT_FALSE(form->MainMenuShown());
    EXPECT_TRUE(S().GameReady);
}

TEST_F(Startup, ClosingDuringACountUpCreditsTheWholeWinBeforeSaving) {
    StartPlaying();
    S().Win = 1234;
    S().DisplayedWin = 300;
    form->Cycle().PayTimer().Start();
    const double credits = S().Credits;
    // DisplayedWin is 300 of a 1234 win, yet Credits grows by the full 1234.
    form->FormClose();
    EXPECT_EQ(S().Credits, credits + 1234);
    EXPECT_TRUE(S().ShuttingDown);
    // The saved profile holds the credits with the win.
    form.reset();
    ASSERT_TRUE(Create());
    EXPECT_EQ(S().Credits, credits + 1234);
}

TEST_F(Startup, ARestartFindsTheMachineAsItWasLeft) {
    StartPlaying();
    form->FormKeyDown(' ', false, false, false);
    form->FormKeyDown(' ', false, false, false);
    // The last spin's win may not be counted up yet when the game closes, so the expected credits
    // include S().Win.
    const double credits = S().Credits + S().Win;
    const int games = S().GamesPlayed;
    const double bet = S().LifetimeBet;
    form->FormClose();
    form.reset();
    // Time is advanced between the close and the restart before the records are read back.
    host.AdvanceMs(1000);
    ASSERT_TRUE(Create());
    EXPECT_EQ(S().Credits, credits);
    EXPECT_EQ(S().GamesPlayed, games);
    EXPECT_EQ(S().LifetimeBet, bet);
}

TEST_F(Startup, RepairShowsItsMessageOnlyWhenThereWasSomethingToRepair) {
    ASSERT_TRUE(Create());
    dialogs.shown.clear();
    form->AutoRepair();
    // Two repair requests in a row produce exactly one message in the dialog list.
    form->FormKeyDown(Qt::Key_F9, true, false, false);  // Shift+F9 does the same
    EXPECT_EQ(dialogs.shown,
              std::vector<std::string>{"Repair complete. Please restart this game for repairs to take effect."});
}

TEST_F(Startup, ShutdownWithoutTheGameDefinitionDoesNotSave) {
    std::filesystem::remove(DataFileName(TestStoreFolder(), names::kGameDefinitionFile));
    // Create fails without the definition, and a later FormClose must not create the profile file.
    ASSERT_FALSE(Create());
    form->FormClose();
    EXPECT_FALSE(std::filesystem::exists(DataFileName(TestStoreFolder(), names::kProfileFile)));
}

}  // namespace
}  // namespace tresmont::testing

namespace tresmont::testing {
namespace {

// With the real artwork: the first screen is the menu picture, PLAY shows the reels over
// the backdrop, and a spin leaves the symbols of the final window on the reel surface.
TEST_F(Startup, TheScreensWithTheRealArtwork) {
    ASSERT_TRUE(Create({}, 1024, 768, /*withArt=*/true));
    ASSERT_NE(form->Lists.DXMenu.Find("Menuscreen"), nullptr);
    form->PlayGreeting();
    const QImage menu = form->Screen().ComposeImage();
    const ImageItem* menuItem = form->Lists.DXMenu.Find("Menuscreen");
    // Pixel (400, 50) of the composed screen must equal the same pixel of the menu item's pattern
    // 0.
    EXPECT_EQ(menu.pixel(400, 50), menuItem->Pattern(0)->pixel(400, 50)) << "the menu picture fills the screen";

    form->DXDrawMouseDown(640, 250);  // PLAY
    S().Credits = 100000;
    form->FormKeyDown(' ', false, false, false);
    // 2 games played: the first-run count of 1 plus this spin.
    ASSERT_EQ(S().GamesPlayed, 2);
    const QImage reels = form->Screen().DXDraw1().Image();
    // For each of the 15 cells, the symbol is looked up in DXReel1 by S().Window[cell]. The probe
    // point 67, 64 into the cell must match the same point of the symbol's pattern 0. Masking with
    // 0xFFFFFF compares RGB only and ignores alpha.
    for (int cell = 0; cell < 15; ++cell) {
        const ImageItem* symbol = form->Lists.DXReel1.At(S().Window[cell]);
        ASSERT_NE(symbol, nullptr);
        const int x = form->Cells.CellX[cell] + 67, y = form->Cells.CellTop[cell] + 64;
        EXPECT_EQ(reels.pixel(x, y) & 0xFFFFFF, symbol->Pattern(0)->pixel(67, 64) & 0xFFFFFF) << "cell " << cell;
    }
}

}  // namespace
}  // namespace tresmont::testing

namespace tresmont::testing {
namespace {

// A settings store that cannot be created (its root lies under a plain file) and a
// profile file that cannot be written (a folder stands in its place): the game still
// starts, plays and closes on the state it has in memory.
TEST_F(Startup, UnwritableRecordsStillLetTheGamePlay) {
    const auto blocker = TestStoreFolder().string() + "-blocker";
    std::ofstream(blocker) << "not a folder";
    // The settings root lies under a plain file, so it cannot be created; a folder made at the
    // profile file's path stops that file from being written.
    settingsRoot = blocker + "/settings";
    std::filesystem::create_directories(DataFileName(TestStoreFolder(), names::kProfileFile));
    auto env = Env();
    env.settingsRoot = settingsRoot;
    // The form is built from an Env carrying the changed settingsRoot and then started with
    // FormCreate, which must still succeed.
    form = std::make_unique<TFormMainGame>(env);
    ASSERT_TRUE(form->FormCreate());
    form->PlayGreeting();
    form->DXDrawMouseDown(640, 250);  // PLAY
    S().Credits = 1000;
    form->FormKeyDown(' ', false, false, false);
    EXPECT_EQ(S().GamesPlayed, 2);
    // 1000 credits down to 800 means one spin booked a 200-credit bet in memory.
    EXPECT_EQ(S().Credits, 800) << "the bet was booked in memory";
    // LastSave reports that neither the settings store nor the file was written.
    EXPECT_FALSE(form->Profile().LastSave().Store);
    EXPECT_FALSE(form->Profile().LastSave().File);
    form->FormClose();
    // The blocker file is removed so later tests do not find it.
    std::filesystem::remove(blocker);
}

}  // namespace
}  // namespace tresmont::testing
