/*
 * Checks the options side panel that sits over the game widget: where it tucks away and opens,
 * what closes it, and how each control writes the shared settings and follows them. The fixture
 * builds the console first. It then creates the panel as a Qt child of an 800 x 600 game widget,
 * and the three action callbacks record their names in a list. Tests drive the panel with clicks
 * and read the results back through S(), the form and the console's duplicate controls.
 */
#include "console/options_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>

#include "records/common_data.h"
#include "tests/console/console_rig.h"

namespace tresmont::testing {
namespace {

// The side panel over an 800 x 600 game widget, with the console beside it.
struct OptionsPanelTest : ConsoleFixture {
    // The panel is created with game as its Qt parent, so destroying game also destroys the panel;
    // panel is only a borrowed pointer.
    std::unique_ptr<QWidget> game;
    OptionsPanel* panel = nullptr;
    // Names pushed by the Actions callbacks, in the order the buttons fire them.
    std::vector<std::string> actions;

    void MakePanel() {
        MakeConsole();
        game = std::make_unique<QWidget>();
        game->resize(800, 600);
        OptionsPanel::Actions a;
        a.MainMenu = [this] { actions.push_back("main menu"); };
        a.Help = [this] { actions.push_back("help"); };
        a.Repair = [this] { actions.push_back("repair"); };
        panel = new OptionsPanel(form->Options(), S(), a, game.get());
        game->show();
        form->Options().RefreshAllOptions();
    }
    // Resets game before the fixture's own teardown, so the panel goes away while the console it
    // was built against still exists.
    void TearDown() override {
        game.reset();
        ConsoleFixture::TearDown();
    }
    // Looks a control up by its caption; qobject_cast gives null when the control is missing or is
    // not a QCheckBox, which the ASSERT loop below relies on.
    QCheckBox* Box(const char* text) { return qobject_cast<QCheckBox*>(panel->Button(QString::fromUtf8(text))); }
};

TEST_F(OptionsPanelTest, TabOpensCloseBoxAndPlayfieldCloseIt) {
    MakePanel();
    EXPECT_FALSE(panel->Shown());
    // Closed, the panel sits at x -380 with width 395, so only 15 pixels remain on screen.
    EXPECT_EQ(panel->geometry(), QRect(-380, 81, 395, 50));
    // Tucked away, the tab is the part left on the screen.
    EXPECT_EQ(panel->Tab()->geometry(), QRect(380, 0, 15, 50));
    EXPECT_TRUE(panel->Tab()->isVisibleTo(panel));
    // Doubling the widget from 600 to 1200 high doubles the top from 81 to 162, so the panel keeps
    // its place in design coordinates.
    game->resize(1600, 1200);   // a scaled full screen: the panel keeps its design place
    EXPECT_EQ(panel->geometry(), QRect(-380, 162, 395, 50));
    game->resize(800, 600);
    QTest::mouseClick(panel->Tab(), Qt::LeftButton);
    EXPECT_TRUE(panel->Shown());
    EXPECT_EQ(panel->geometry(), QRect(0, 45, 395, 496));
    EXPECT_TRUE(form->SidePanelOpen);
    panel->Button("x")->click();
    EXPECT_FALSE(panel->Shown());
    // The panel is reopened before each closing path, so each closer is tested from the open
    // state.
    form->Options().ShowOptionsPanel(true);
    form->DXDrawMouseDown(400, 300);   // the playfield
    EXPECT_FALSE(panel->Shown());
    form->Options().ShowOptionsPanel(true);
    S().Credits = 100000;
    form->FormKeyDown(Qt::Key_Space, false, false, false);   // every game start
    EXPECT_FALSE(panel->Shown());
}

TEST_F(OptionsPanelTest, ControlsCallTheSettersAndFollowTheState) {
    MakePanel();
    for (const char* text : {"Play sounds", "Play feature music", "Play win music", "Play voiceovers",
                             "Play sound for mouse clicks", "Play scatter sounds", "Wincounter on", "Run in desktop window",
                             "Run game fullscreen", "Autoplay off after feature", "Show wins in dollars",
                             "Show menu screen", "Show top menu bar", "Play Ultrafast+"})
        ASSERT_NE(Box(text), nullptr) << text;
    // These two boxes exist but stay hidden.
    EXPECT_TRUE(Box("Play Grandpot sounds")->isHidden());
    EXPECT_TRUE(Box("Play Grandpot online jackpots")->isHidden());
    EXPECT_EQ(panel->Button("All sound off")->toolTip(), QStringLiteral("Turn all sounds in the game OFF"));
    EXPECT_EQ(panel->Button("All sound on")->toolTip(), QStringLiteral("Turn all sounds in the game ON"));

    Box("Play Ultrafast+")->click();
    EXPECT_EQ(S().UltrafastMode, 1);
    EXPECT_FALSE(Box("Wincounter on")->isChecked());
    // The console's duplicate follows.
    EXPECT_TRUE(qobject_cast<QCheckBox*>(
                    console->Button(QStringLiteral("Play in &ultrafast mode - reel speeds are greatly increased")))
                    ->isChecked());

    Box("Show wins in dollars")->click();
    EXPECT_FALSE(form->Common().ShowWinsInDollars);
    EXPECT_EQ(console->Texts().GroupCaption, "Game Statistics: In Credits");

    Box("Run in desktop window")->click();
    EXPECT_EQ(scripted.messages.back(), kRestartMessage);
    // The fullscreen box always shows the inverse of RunInWindow, whichever way the click left it.
    EXPECT_EQ(Box("Run game fullscreen")->isChecked(), S().RunInWindow == 0);

    // Clicking the timer's value sets one second; the step down at one keeps one.
    QTest::mouseClick(panel->TimerValue(), Qt::LeftButton);
    EXPECT_EQ(S().FeatureTimerSeconds, 1);
    EXPECT_EQ(panel->TimerValue()->text(), QStringLiteral("1 seconds."));
    panel->Button("timer down")->click();
    EXPECT_EQ(S().FeatureTimerSeconds, 1);
    panel->Button("timer up")->click();
    EXPECT_EQ(S().FeatureTimerSeconds, 2);

    // The reel speed is set both in the state and through SetReelSpeed, so the panel's display
    // starts at 20; the step up at 20 changes nothing, and the step down gives 19.
    S().ReelSpeed = 20;
    form->Options().SetReelSpeed(20, true);
    panel->Button("speed up")->click();
    EXPECT_EQ(S().ReelSpeed, 20);
    panel->Button("speed down")->click();
    EXPECT_EQ(S().ReelSpeed, 19);
    EXPECT_EQ(panel->SpeedValue()->text(), QStringLiteral("19"));

    panel->PayoutBar()->setValue(2);
    EXPECT_EQ(S().PayoutMode, 2);

    panel->Button("&Main Menu")->click();
    panel->Button("&Help")->click();
    panel->Button("&Repair game")->click();
    // The three buttons fire their callbacks in click order.
    EXPECT_EQ((std::vector<std::string>{"main menu", "help", "repair"}), actions);
}

}  // namespace
}  // namespace tresmont::testing
