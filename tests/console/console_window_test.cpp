/*
 * Tests the Game Management Console window through ConsoleFixture: its size, pages, captions,
 * tooltips and texts, and how keys, menus and the bar open it on a page and hide it. It also tests
 * how the option controls follow the game's state, and how the charts and tables reflect play.
 * Most tests drive the game controller with key presses, then read back the console's widgets and
 * the shared state S().
 */
#include <QChart>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QPieSeries>
#include <QPlainTextEdit>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTabWidget>
#include <Qt>

#include "features/cash_diamond_feature.h"
#include "gamble/gamble.h"
#include "records/common_data.h"
#include "records/game_options.h"
#include "records/game_wh.h"
#include "records/high_scores.h"
#include "tests/console/console_rig.h"

namespace tresmont::testing {
namespace {

using Console = ConsoleFixture;

TEST_F(Console, TheWindowItsPagesAndTheirTexts) {
    MakeConsole();
    EXPECT_EQ(console->windowTitle(), QStringLiteral("Game Management Console"));
    EXPECT_EQ(console->size(), QSize(762, 540));
    EXPECT_TRUE(console->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(console->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QStringList pages{"Game Statistics", "Game Options", "Roulette Stats", "Roulette Draws Chart",
                            "Keyboard Shortcuts"};
    ASSERT_EQ(console->Pages()->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i) EXPECT_EQ(console->Pages()->tabText(i), pages[i]);

    struct Control {
        const char* text;
        const char* hint;
    };
    // Each control is found by its exact caption, & marks included, and its tooltip must match; an
    // empty hint means no tooltip.
    const Control controls[] = {
        {"Clear Graph", "Reset the graph above"},
        {"Send Score to Online Rankings", ""},
        {"Borrow Credits from Bank", ""},
        {"Bank My Wins", ""},
        {"Reset My Bank", "Set the amount borrowed or won back to zero"},
        {"&Play general sounds", ""},
        {"Play &music during free games", ""},
        {"Play m&usic during win payouts", ""},
        {"Play &greetings on game startup", ""},
        {"Play a &sound as reels start spinning", ""},
        {"&Play sound as scatter symbols land", ""},
        {"&All sounds on", ""},
        {"&All sounds off", ""},
        {"Play extra animations during free games", ""},
        {"Play in &ultrafast mode - reel speeds are greatly increased", ""},
        {"Run the game in a window. Use when your system is not able to properly run the game fullscreen "
         "(requires game restart)", ""},
        {"Wincounter on - count wins up gradually", ""},
        {"Turn autoplay off after feature", ""},
        {"Cha&nge", ""},
        {"Set to cur&rent highscore", ""},
        {"Automatically set at level of best highscore", ""},
        {"Show last &20 draws", ""},
        {"Show last &50 draws", ""},
        {"Show last &100 draws", ""},
        {"Show last 5&00 draws", ""},
        {"Show last &1000 draws", ""},
        {"&Return to game", ""},
    };
    for (const Control& c : controls) {
        QAbstractButton* b = console->Button(QString::fromUtf8(c.text));
        ASSERT_NE(b, nullptr) << c.text;
        EXPECT_EQ(b->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(c.hint)) << c.text;
    }
    for (const char* label : {"Bank Balance:", "Machine Credits:", "Session Spending:", "Session Win:",
                              "Session Running Time:", "Games Played:", "Features:", "Last Feature:", "Historical Win:",
                              "Doubleups Won:", "Doubleups Lost:", "Largest Win:", "Autoplay Shutoff",
                              "Feature Autostart Timer"})
        EXPECT_NE(console->Value(QString::fromUtf8(label)), nullptr) << label;
    EXPECT_EQ(console->SessionReturn()->toolTip(),
              QStringLiteral("The percentage payout this game is returning to you this session"));
    EXPECT_EQ(console->HistoricalReturn()->toolTip(),
              QStringLiteral("The percentage payout this game is returning to you since you first played this game"));

    const QStringList lines = console->Shortcuts()->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], QStringLiteral("All keyboard shortcuts for Tresmont"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("A : Toggle autoplay on or off."));
    EXPECT_EQ(lines[20], QStringLiteral("ESCAPE : Minimize game to taskbar."));
    EXPECT_TRUE(console->Shortcuts()->isReadOnly());
    // A 4:3 desktop may choose the window mode.
    EXPECT_TRUE(console->Button(QStringLiteral("Run the game in a window. Use when your system is not able to properly "
                                               "run the game fullscreen (requires game restart)"))
                    ->isEnabled());
}

TEST_F(Console, TheLargestWinsHintIsTheRankingPeriodOfTheBestWin) {
    MakeConsole();
    form->HighScores().TokenNumber = 7;
    // The token number is set directly on the high scores, so the statistics are refreshed before
    // the tooltip is read.
    console->RefreshStatistics();
    ASSERT_NE(console->Value(QStringLiteral("Largest Win:")), nullptr);
    EXPECT_EQ(console->Value(QStringLiteral("Largest Win:"))->toolTip(), QStringLiteral("7"));
}

TEST_F(Console, OnAWideDesktopTheWindowBoxIsDisabled) {
    // A 1920 by 1080 desktop is wider than the 4:3 of the default 1024 by 768, and the window-mode
    // box is then disabled.
    MakeConsole(1920, 1080);
    EXPECT_FALSE(console->Button(QStringLiteral("Run the game in a window. Use when your system is not able to "
                                                "properly run the game fullscreen (requires game restart)"))
                     ->isEnabled());
}

TEST_F(Console, KeysMenusAndButtonsOpenItOnTheirPagesAndEscapeHidesIt) {
    MakeConsole();
    EXPECT_FALSE(console->isVisible());
    struct Case {
        const char* what;
        std::function<void(TFormMainGame&)> open;
        const char* page;
    };
    const Case cases[] = {
        {"key O", [](TFormMainGame& f) { f.FormKeyPress('o'); }, "Game Statistics"},
        {"key C", [](TFormMainGame& f) { f.FormKeyPress('C'); }, "Roulette Draws Chart"},
        {"menu Roulette Statistics", [](TFormMainGame& f) { f.MenuOpenConsole("Roulette Stats"); }, "Roulette Stats"},
        {"bar BANK", [](TFormMainGame& f) { f.PressBarButton(2); }, "Game Statistics"},
        {"menu Game History and Settings", [](TFormMainGame& f) { f.MenuOpenConsole("Game Statistics"); },
         "Game Statistics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts on the fifth page, Keyboard Shortcuts, which no case opens, so reaching
        // the expected page shows that the opener chose it.
        console->Pages()->setCurrentIndex(4);
        c.open(*form);
        EXPECT_TRUE(console->isVisible());
        EXPECT_EQ(Page(), c.page);
        form->FormKeyDown(Qt::Key_Escape, false, false, false);
        EXPECT_FALSE(console->isVisible());
    }
    // Losing application focus also hides the console.
    form->FormKeyPress('O');
    form->AppOnDeActivate();
    EXPECT_FALSE(console->isVisible());
    // "Return to game" hides it too.
    form->FormKeyPress('O');
    Click("&Return to game");
    EXPECT_FALSE(console->isVisible());
}

TEST_F(Console, OptionControlsStayInStepWithTheGameAndEachOther) {
    MakeConsole();
    auto* ultrafast =
        qobject_cast<QCheckBox*>(console->Button(QStringLiteral("Play in &ultrafast mode - reel speeds are greatly increased")));
    auto* counter = qobject_cast<QCheckBox*>(console->Button(QStringLiteral("Wincounter on - count wins up gradually")));
    ASSERT_TRUE(ultrafast && counter);
    // Refreshing the options first makes the boxes show the state before anything is clicked.
    form->Options().RefreshAllOptions();
    EXPECT_TRUE(counter->isChecked());
    // Ultrafast mode turns the win counter off, both in the state and in its box, and checks the
    // main window's "Play in Ultrafast Plus Mode" entry.
    ultrafast->click();
    EXPECT_EQ(S().UltrafastMode, 1);
    EXPECT_EQ(S().WinCounterOn, 0);
    EXPECT_FALSE(counter->isChecked());
    EXPECT_TRUE(window.checked["Play in Ultrafast Plus Mode"]);
    // The key U goes through the same setter.
    form->FormKeyPress('u');
    EXPECT_EQ(S().UltrafastMode, 0);
    EXPECT_FALSE(ultrafast->isChecked());
    EXPECT_FALSE(window.checked["Play in Ultrafast Plus Mode"]);
    // The key W turns the win counter back on.
    form->FormKeyPress('w');
    EXPECT_TRUE(counter->isChecked());

    Click("&All sounds off");
    EXPECT_EQ(S().PlaySounds, 0);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(console->Button(QStringLiteral("&Play general sounds")))->isChecked());
    const int timer = S().FeatureTimerSeconds;
    // The + button adds one second to the feature timer: a timer of 10 becomes 11, and the label
    // reads "11 seconds.".
    Click("+");
    EXPECT_EQ(S().FeatureTimerSeconds, timer + 1);
    EXPECT_EQ(console->Value(QStringLiteral("Feature Autostart Timer"))->text().toStdString(),
              std::to_string(timer + 1) + " seconds.");
    auto* follow = qobject_cast<QCheckBox*>(console->Button(QStringLiteral("Automatically set at level of best highscore")));
    follow->click();
    // The stored flag is 1 or 0 according to the box's state after the click, whichever way it
    // started.
    EXPECT_EQ(S().AutoCutoffFollowsBest, follow->isChecked() ? 1 : 0);
}

TEST_F(Console, TheHistoryChartFillsAsGamesArePlayedAndTheCaptionFollows) {
    MakeConsole();
    // Plenty of credits, so each Space key press plays a paid game.
    S().Credits = 100000;
    form->FormKeyPress('O');
    const int before = S().GamesPlayed;
    for (int i = 0; i < 5; ++i) form->FormKeyDown(Qt::Key_Space, false, false, false);
    ASSERT_EQ(S().GamesPlayed, before + 5);
    QChart* chart = console->HistoryChart();
    ASSERT_EQ(chart->series().size(), 2);
    auto* line = qobject_cast<QLineSeries*>(chart->series()[0]);
    // The line holds kGames points whatever the number of games played, with the newest at the
    // end.
    ASSERT_EQ(line->count(), TGameWH::kGames);
    // Session return as a percentage: a session bet of 100 with net −20 gives (100 − 20) / 100 ×
    // 100 = 80.
    const double expected = (S().SessionBet + S().SessionNet) / S().SessionBet * 100.0;
    EXPECT_DOUBLE_EQ(line->at(TGameWH::kGames - 1).y(), expected);
    // Index 1 of PayoutHistory holds the newest value, matching the last point of the chart.
    EXPECT_DOUBLE_EQ(form->WinHistory().PayoutHistory[1], expected);
    EXPECT_EQ(chart->title(), QStringLiteral("Game Win History Percentage: Last 2000 Spins"));
    EXPECT_EQ(console->Value(QStringLiteral("Games Played:"))->text(), QString::number(before + 5));
    EXPECT_FALSE(console->SessionReturn()->text().isEmpty());
    // The main window's title still carries the game's caption after play.
    EXPECT_NE(window.title.find("Tresmont  [v.18.071108] (c) "), std::string::npos);

    // Clear Graph zeroes both the stored history and the plotted points.
    Click("Clear Graph");
    EXPECT_EQ(form->WinHistory().PayoutHistory[1], 0);
    EXPECT_DOUBLE_EQ(qobject_cast<QLineSeries*>(chart->series()[0])->at(TGameWH::kGames - 1).y(), 0);
}

TEST_F(Console, RouletteStatisticsAndTheDrawsChartShowTheGambleHistory) {
    MakeConsole();
    GambleRecord& r = form->Gamble().Record;
    // Two draws are appended directly to the gamble record, and the won counters are set by hand.
    AppendHistoryEntry(r, 100, 200, 42, 3, "01/02/2026 10:00:00");
    AppendHistoryEntry(r, 200, 7200, 17, 17, "01/02/2026 10:01:00");
    r.Statistics[stats::kStraightWon] = 1;
    r.Statistics[stats::kRedBlackWon] = 1;
    // The number of draws chosen while the window is hidden shows at the next opening.
    Click("Show last &1000 draws");
    EXPECT_EQ(console->DrawCount(), 1000);
    form->FormKeyPress('C');
    EXPECT_EQ(console->DrawsChart()->title(), QStringLiteral("Roulette number drawn: last 1000 roulette plays"));
    Click("Show last &20 draws");
    EXPECT_EQ(console->DrawsChart()->title(), QStringLiteral("Roulette number drawn: last 20 roulette plays"));
    auto* hits = qobject_cast<QScatterSeries*>(console->DrawsChart()->series()[0]);
    // With 20 draws shown, the scatter has 20 points, and the newest draw, 17, comes last.
    ASSERT_EQ(hits->count(), 20);
    EXPECT_EQ(hits->at(19).y(), 17);
    EXPECT_EQ(hits->at(18).y(), -50);

    form->MenuOpenConsole("Roulette Stats");
    ASSERT_EQ(console->HistoryTable()->rowCount(), 1000);
    // Rows run newest first, so the draw of 17 is on row 0.
    EXPECT_EQ(console->HistoryTable()->item(0, 2)->text(), QStringLiteral("17"));
    EXPECT_EQ(console->HistoryTable()->item(1, 2)->text(), QStringLiteral("Red/black"));
    EXPECT_EQ(console->Pies()[0]->title(), QStringLiteral("NUMBER SELECTION"));
    auto* straight = qobject_cast<QPieSeries*>(console->Pies()[0]->series()[0]);
    ASSERT_EQ(straight->count(), 2);
    // "Lost" first, then "Won", each slice labelled with its count.
    r.Statistics[stats::kStraightLost] = 4;
    // The statistics were changed outside the console, so the test moves to another page and back
    // to have the pies built again.
    form->MenuOpenConsole("Game Options");
    form->MenuOpenConsole("Roulette Stats");
    straight = qobject_cast<QPieSeries*>(console->Pies()[0]->series()[0]);
    EXPECT_EQ(straight->slices()[0]->value(), 4);
    EXPECT_EQ(straight->slices()[1]->value(), 1);
    EXPECT_EQ(straight->slices()[1]->label(), QStringLiteral("1"));
    EXPECT_EQ(console->StatisticsBars()->series().size(), 1);
}

}  // namespace
}  // namespace tresmont::testing

namespace tresmont::testing {
namespace {

TEST_F(Console, AFeatureIsMarkedInTheHistoryAndItsFreeGamesAreNotRecorded) {
    MakeConsole();
    S().Credits = 100000;
    // Three paid games are played first, so the history has values to compare against.
    for (int i = 0; i < 3; ++i) form->FormKeyDown(Qt::Key_Space, false, false, false);
    const TGameWH& wh = form->WinHistory();
    const auto before = wh.PayoutHistory;
    const auto marksBefore = wh.FeatureMarks;
    // Session return before the feature, which the feature mark must record.
    const double atStart = (S().SessionBet + S().SessionNet) / S().SessionBet * 100.0;
    const int games = S().GamesPlayed;
    // The scatter count is set to 3, and the feature is run directly.
    S().ScatterCount = 3;
    form->CashDiamond()->RunCashDiamond();
    ASSERT_GE(S().GamesPlayed - games, 20) << "the free games were played";
    // The 20 or more free games leave the payout history exactly as it was.
    EXPECT_EQ(wh.PayoutHistory, before);
    EXPECT_DOUBLE_EQ(wh.FeatureMarks[1], atStart);
    // The previous newest mark has moved to index 2, so exactly one mark was added.
    EXPECT_EQ(wh.FeatureMarks[2], marksBefore[1]) << "one mark for the feature";
    // The next paid game is recorded again.
    form->FormKeyDown(Qt::Key_Space, false, false, false);
    // The next paid game shifts the history: its value enters at index 1, and the previous newest
    // moves to index 2.
    EXPECT_NE(wh.PayoutHistory[1], before[1]);
    EXPECT_EQ(wh.PayoutHistory[2], before[1]);
}

}  // namespace
}  // namespace tresmont::testing
