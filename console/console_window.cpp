/*
 * The console window: five tabbed pages and a bottom strip, built once in the constructor and then
 * kept in step with the game. Statistics go from the services' MachineState and TCommonData into a
 * StatisticsSource, are turned into texts_ by the free RefreshStatistics, and are copied into
 * labels looked up by caption in values_. TGameOptions pushes option values in through ShowOption;
 * the window is registered for that from construction until destruction. OpenOnPage is the
 * controller's way in: it syncs the reel speed, refreshes, centres the window the first time,
 * redraws both charts and selects a tab by caption.
 */
#include "console/console_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "records/common_data.h"

namespace tresmont {

// The empty entries make blank lines between groups. With title "X" the text starts "All keyboard
// shortcuts for X\n\nA : ...", because the first entry is empty and each entry gets its own
// newline.
std::string ShortcutText(const std::string& gameTitle) {
    static const char* const kLines[] = {
        "",
        "A : Toggle autoplay on or off.",
        "B : Bank all credits from game credit meter to stored bank.",
        "C : Open the chart showing roulette draw history.",
        "Z : Show top 10 highscores.",
        "O : Open the bank, options and statistics screen.",
        "R : Open roulette screen after a win.",
        "U : Toggle ultrafast play mode on or off.",
        "W : Toggle the wincounter on or off.",
        "",
        "F1 : Open help screen.",
        "F2 : Return to main menu screen.",
        "F3 : Toggle the sidebars left and right of screen on and off.",
        "F4 : Immediately halt a spin in progress.",
        "F5 : Send your highscore to online rankings.",
        "F7 : Terminate free games if active.",
        "",
        "PAUSE : Pause game in progress.",
        "SPACE or ENTER : Start a new spin.",
        "ESCAPE : Minimize game to taskbar.",
    };
    std::string text = "All keyboard shortcuts for " + gameTitle;
    for (const char* line : kLines) text += std::string("\n") + line;
    return text;
}

// bank_ is built from c_ after c_ has been moved in. This relies on c_ being declared before bank_
// in the class, so reordering those members would give the bank a moved-from copy.
TFormGStats::TFormGStats(ConsoleServices services, QWidget* game)
    : QWidget(game, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      c_(std::move(services)),
      bank_(c_) {
    setWindowTitle(QStringLiteral("Game Management Console"));
    setFixedSize(762, 540);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Routes the bank's refresh requests back here, so the statistics labels follow bank changes.
    bank_.RefreshStatistics = [this] { RefreshStatistics(); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    pages_ = new QTabWidget(this);
    // These captions also serve as page keys: OpenOnPage and PageShown compare against the exact
    // strings, so renaming a tab breaks those lookups.
    pages_->addTab(BuildStatisticsPage(), QStringLiteral("Game Statistics"));
    pages_->addTab(BuildOptionsPage(), QStringLiteral("Game Options"));
    pages_->addTab(BuildRouletteStatsPage(), QStringLiteral("Roulette Stats"));
    pages_->addTab(BuildDrawsPage(), QStringLiteral("Roulette Draws Chart"));
    pages_->addTab(BuildShortcutsPage(), QStringLiteral("Keyboard Shortcuts"));
    layout->addWidget(pages_, 1);
    layout->addWidget(BuildBottomStrip());
    connect(pages_, &QTabWidget::currentChanged, this, [this]() { PageShown(pages_->currentIndex()); });

    // Creation: the statistics, and on a wide desktop the window box is of no use: the
    // game plays in a window there whatever it says.
    RefreshStatistics();
    // Aspect 4:3 (1.33) leaves the box enabled; 16:9 (1.78) disables it. A missing box is skipped.
    if (QCheckBox* box = boxes_.value(Option::RunInWindow); box && c_.Aspect > 1.5) box->setEnabled(false);
    // Registration comes last, after every widget ShowOption writes to exists.
    if (c_.Options) c_.Options->AddControls(this);
}

TFormGStats::~TFormGStats() {
    // Unregistering here stops TGameOptions from calling into a destroyed window.
    if (c_.Options) c_.Options->RemoveControls(this);
}

// Unknown text gives null, because QMap::value returns a default.
QAbstractButton* TFormGStats::Button(const QString& text) const { return buttons_.value(text); }

void TFormGStats::OpenOnPage(const std::string& page) {
    if (c_.Options && c_.State) c_.Options->SetReelSpeed(c_.State->ReelSpeed, true);
    RefreshStatistics();
    // The window is centred only on the first opening; later openings leave it wherever it was
    // moved. With no screen found it stays put.
    if (!placed_) {
        placed_ = true;
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen) move(screen->geometry().center() - rect().center());
    }
    showNormal();
    raise();
    activateWindow();
    DrawHistoryChart();
    DrawRouletteChart();
    // An exact caption match selects that tab, and an unmatched caption leaves the current tab. A
    // real change of index emits currentChanged, so opening on "Roulette Stats" also runs
    // PageShown.
    for (int i = 0; i < pages_->count(); ++i)
        if (pages_->tabText(i).toStdString() == page) pages_->setCurrentIndex(i);
    if (payout_) payout_->setEnabled(true);
}

void TFormGStats::RefreshAfterGame() {
    RefreshStatistics();
    DrawHistoryChart();
    DrawRouletteChart();
}

void TFormGStats::RefreshStatistics() {
    // Without a MachineState nothing is refreshed and the labels keep their old text.
    if (!c_.State) return;
    StatisticsSource src;
    src.State = c_.State;
    src.GameTitle = c_.GameTitle;
    if (c_.Common) {
        src.PlayerName = c_.Common->PlayerName;
        src.ShowWinsInDollars = c_.Common->ShowWinsInDollars;
    }
    // If a callback is missing, the defaults are zero hours and token number 1.
    src.HoursRunning = c_.HoursRunning ? c_.HoursRunning() : 0;
    src.TokenNumber = c_.TokenNumber ? c_.TokenNumber() : 1;
    tresmont::RefreshStatistics(src, texts_);
    setWindowTitle(QStringLiteral("Game Management Console"));
    // Each caption is paired with the text it shows. A caption with no label in values_ is skipped
    // silently.
    const std::pair<const char*, const std::string*> shown[] = {
        {"Bank Balance:", &texts_.BankBalance},       {"Machine Credits:", &texts_.MachineCredits},
        {"Session Spending:", &texts_.SessionSpending}, {"Session Win:", &texts_.SessionWin},
        {"Session Running Time:", &texts_.RunningTime}, {"Games Played:", &texts_.GamesPlayed},
        {"Features:", &texts_.Features},             {"Last Feature:", &texts_.LastFeature},
        {"Historical Win:", &texts_.HistoricalWin},   {"Doubleups Won:", &texts_.DoubleupsWon},
        {"Doubleups Lost:", &texts_.DoubleupsLost},   {"Largest Win:", &texts_.LargestWin},
        {"Player Name:", &texts_.PlayerName},
    };
    for (const auto& [caption, text] : shown)
        if (QLabel* l = values_.value(QString::fromUtf8(caption))) l->setText(QString::fromStdString(*text));
    if (QLabel* l = values_.value(QStringLiteral("Largest Win:")))
        l->setToolTip(QString::fromStdString(texts_.LargestWinHint));
    if (statsGroup_) statsGroup_->setTitle(QString::fromStdString(texts_.GroupCaption));
    if (shutoffValue_) shutoffValue_->setText(QString::fromStdString(texts_.AutoplayShutoff));
    if (sessionReturn_) sessionReturn_->setText(QString::fromStdString(texts_.SessionReturn));
    if (historicalReturn_) historicalReturn_->setText(QString::fromStdString(texts_.HistoricalReturn));
    if (followBest_) {
        // The blocker keeps the state-driven check from emitting signals as if the user had
        // clicked.
        const QSignalBlocker quiet(followBest_);
        followBest_->setChecked(c_.State->AutoCutoffFollowsBest == 1);
    }
}

// Value 1 ticks a box and any other value clears it. Signals are blocked so the display change is
// not echoed back into TGameOptions. WinsInDollars triggers a refresh because the money texts
// depend on it.
void TFormGStats::ShowOption(Option option, int value) {
    if (QCheckBox* box = boxes_.value(option)) {
        const QSignalBlocker quiet(box);
        box->setChecked(value == 1);
    }
    if (option == Option::FeatureTimer && timerValue_)
        timerValue_->setText(QString::fromStdString(TGameOptions::FeatureTimerText(value)));
    if (option == Option::PayoutMode && payout_) {
        const QSignalBlocker quiet(payout_);
        payout_->setValue(value);
    }
    if (option == Option::WinsInDollars) RefreshStatistics();
}

// The count is kept even while hidden; OpenOnPage draws the chart on the next showing.
void TFormGStats::ShowLastDraws(int count) {
    drawCount_ = count;
    if (isVisible()) DrawRouletteChart();
}

void TFormGStats::ReturnToGame() {
    // The shutoff label text goes to the bank before the window hides.
    if (shutoffValue_) bank_.KeepShutoffLabel(shutoffValue_->text().toStdString());
    hide();
}

void TFormGStats::PageShown(int index) {
    // The roulette statistics are recomputed only when their tab is shown and no gamble is in
    // progress.
    if (pages_->tabText(index) == QStringLiteral("Roulette Stats") && c_.State && !c_.State->GambleBusy)
        RefreshRouletteStats();
}

void TFormGStats::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // ActivationChange also fires on deactivation, and isActiveWindow filters that out. Each time
    // the window gains focus, all option values are pushed out again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && c_.Options) c_.Options->RefreshAllOptions();
}

}  // namespace tresmont
