// The console's pages and the bottom strip: every control with its text and hint,
// bound to the option operations and the bank actions.
#include <QCheckBox>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include "console/console_window.h"

namespace tresmont {

namespace {

// Sets 2-pixel margins, hides the legend and turns on antialiasing. The view takes ownership of
// the chart.
QChartView* ChartView(QChart* chart, QWidget* parent) {
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->hide();
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// Gives a chart zero layout margins, a bold title of the given point size and square corners.
QChart* SmallChart(int titlePoints = 7) {
    auto* chart = new QChart;
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    QFont title = chart->titleFont();
    title.setPointSize(titlePoints);
    title.setBold(true);
    chart->setTitleFont(title);
    chart->setBackgroundRoundness(0);
    return chart;
}

}  // namespace

// Parents the button to the form and registers it in buttons_ under its text, ampersand included.
// An empty hint sets no tooltip.
QPushButton* TFormGStats::AddButton(const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, this);
    if (!hint.isEmpty()) b->setToolTip(hint);
    buttons_.insert(text, b);
    return b;
}

// Registers the box both by option and by text. It reacts to clicked, which Qt emits on user
// clicks but not on setChecked, so loading current options into the box writes nothing back. A
// click stores 1 or 0 when Options is set.
QCheckBox* TFormGStats::AddOptionBox(Option option, const QString& text) {
    auto* box = new QCheckBox(text, this);
    boxes_.insert(option, box);
    buttons_.insert(text, box);
    connect(box, &QCheckBox::clicked, this, [this, box, option]() {
        if (c_.Options) c_.Options->Set(option, box->isChecked() ? 1 : 0);
    });
    return box;
}

// Makes an empty, mouse-selectable value label at least 110 wide, kept in values_ under its
// caption, colon included, such as "Bank Balance:".
QLabel* TFormGStats::AddValue(const QString& caption) {
    auto* l = new QLabel(this);
    l->setMinimumWidth(110);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    values_.insert(caption, l);
    return l;
}

QWidget* TFormGStats::BuildStatisticsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);

    historyChart_ = SmallChart();
    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(ChartView(historyChart_, page), 1);
    QPushButton* clear = AddButton(QStringLiteral("Clear Graph"), QStringLiteral("Reset the graph above"));
    // The history is cleared first and the chart redrawn at once, so the graph empties without
    // waiting for another refresh.
    connect(clear, &QPushButton::clicked, this, [this] {
        if (!c_.History) return;
        c_.History->ClearHistory();
        DrawHistoryChart();
    });
    chartRow->addWidget(clear, 0, Qt::AlignBottom);
    // The chart row takes 5 shares of height and the lower row below takes 4.
    layout->addLayout(chartRow, 5);

    auto* lower = new QHBoxLayout;
    statsGroup_ = new QGroupBox(QStringLiteral("Game Statistics"), page);
    auto* grid = new QGridLayout(statsGroup_);
    grid->setVerticalSpacing(2);
    const char* const left[] = {"Bank Balance:", "Machine Credits:", "Session Spending:", "Session Win:",
                                "Session Running Time:", "Games Played:"};
    const char* const right[] = {"Features:", "Last Feature:", "Historical Win:", "Doubleups Won:",
                                 "Doubleups Lost:", "Largest Win:"};
    // Six rows of caption and value pairs in each half make a 6 x 4 grid. The note takes row 6
    // across all columns, and the send button takes row 7 in columns 2 and 3.
    for (int row = 0; row < 6; ++row) {
        grid->addWidget(new QLabel(QString::fromUtf8(left[row]), statsGroup_), row, 0);
        grid->addWidget(AddValue(QString::fromUtf8(left[row])), row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(right[row]), statsGroup_), row, 2);
        grid->addWidget(AddValue(QString::fromUtf8(right[row])), row, 3);
    }
    auto* note = new QLabel(QStringLiteral("The score above is the one which may qualify for online rankings."),
                            statsGroup_);
    grid->addWidget(note, 6, 0, 1, 4);
    QPushButton* send = AddButton(QStringLiteral("Send Score to Online Rankings"));
    connect(send, &QPushButton::clicked, this, [this] {
        if (c_.SendScore) c_.SendScore();
    });
    grid->addWidget(send, 7, 2, 1, 2);
    lower->addWidget(statsGroup_, 1);

    auto* bank = new QVBoxLayout;
    QPushButton* borrow = AddButton(QStringLiteral("Borrow Credits from Bank"));
    QPushButton* deposit = AddButton(QStringLiteral("Bank My Wins"));
    QPushButton* reset = AddButton(QStringLiteral("Reset My Bank"), QStringLiteral("Set the amount borrowed or won back to zero"));
    // The buttons call ConsoleBank directly and ignore its result. Figures change through the
    // bank's own RefreshStatistics.
    connect(borrow, &QPushButton::clicked, this, [this] { bank_.BorrowCredits(); });
    connect(deposit, &QPushButton::clicked, this, [this] { bank_.BankMyWins(); });
    connect(reset, &QPushButton::clicked, this, [this] { bank_.ResetMyBank(); });
    for (QPushButton* b : {borrow, deposit, reset}) {
        b->setMinimumWidth(170);
        bank->addWidget(b);
    }
    bank->addStretch(1);
    lower->addLayout(bank);
    layout->addLayout(lower, 4);
    return page;
}

// An 8-point font is set on the page, so every child uses it. Sound sits at (0,0) and payout at
// (1,0), gameplay spans rows 0 and 1 of column 1, and graphics fills row 2 across both columns.
QWidget* TFormGStats::BuildOptionsPage() {
    auto* page = new QWidget(this);
    // Every option text whole on one line, the longest one included.
    QFont compact = page->font();
    compact.setPointSizeF(8);
    page->setFont(compact);
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(4);

    auto* sound = new QGroupBox(QStringLiteral("Sound"), page);
    auto* soundLayout = new QVBoxLayout(sound);
    soundLayout->setSpacing(1);
    soundLayout->addWidget(AddOptionBox(Option::Sounds, QStringLiteral("&Play general sounds")));
    soundLayout->addWidget(AddOptionBox(Option::FeatureMusic, QStringLiteral("Play &music during free games")));
    soundLayout->addWidget(AddOptionBox(Option::WinMusic, QStringLiteral("Play m&usic during win payouts")));
    soundLayout->addWidget(AddOptionBox(Option::Voiceovers, QStringLiteral("Play &greetings on game startup")));
    soundLayout->addWidget(AddOptionBox(Option::SpinBeep, QStringLiteral("Play a &sound as reels start spinning")));
    soundLayout->addWidget(AddOptionBox(Option::ScatterSounds, QStringLiteral("&Play sound as scatter symbols land")));
    auto* allRow = new QHBoxLayout;
    // Both buttons carry the same text, so each is kept under its own name.
    auto* allOn = new QPushButton(QStringLiteral("&All sounds on"), sound);
    auto* allOff = new QPushButton(QStringLiteral("&All sounds off"), sound);
    buttons_.insert(QStringLiteral("&All sounds on"), allOn);
    buttons_.insert(QStringLiteral("&All sounds off"), allOff);
    connect(allOn, &QPushButton::clicked, this, [this] {
        if (c_.Options) c_.Options->SetAllSounds(1);
    });
    connect(allOff, &QPushButton::clicked, this, [this] {
        if (c_.Options) c_.Options->SetAllSounds(0);
    });
    allRow->addWidget(allOn);
    allRow->addWidget(allOff);
    soundLayout->addLayout(allRow);
    grid->addWidget(sound, 0, 0);

    auto* payout = new QGroupBox(QStringLiteral("Game payout mode"), page);
    auto* payoutLayout = new QGridLayout(payout);
    payout_ = new QSlider(Qt::Horizontal, payout);
    // Values 1 to 5 sit under the five marks Low to Ultrapay in columns 0 to 4. The slider starts
    // at 4 until something sets it.
    payout_->setRange(1, 5);
    payout_->setValue(4);
    payout_->setPageStep(1);
    payout_->setTickPosition(QSlider::TicksBelow);
    payout_->setTickInterval(1);
    payoutLayout->addWidget(payout_, 0, 0, 1, 5);
    const char* const marks[] = {"Low", "Medium", "High", "Super", "Ultrapay"};
    for (int i = 0; i < 5; ++i) {
        auto* mark = new QLabel(QString::fromUtf8(marks[i]), payout);
        // The end labels sit flush with the ends of the slider, and the middle three are centred
        // under their ticks.
        mark->setAlignment(i == 0 ? Qt::AlignLeft : i == 4 ? Qt::AlignRight : Qt::AlignHCenter);
        payoutLayout->addWidget(mark, 1, i);
    }
    // valueChanged also fires when code sets the value, so setting the slider from a stored mode
    // calls SetPayoutMode as well.
    connect(payout_, &QSlider::valueChanged, this, [this]() {
        if (c_.Options) c_.Options->SetPayoutMode(payout_->value(), false);
    });
    // The empty stretch row keeps the slider and marks at the top of the group.
    payoutLayout->setRowStretch(2, 1);
    grid->addWidget(payout, 1, 0);

    auto* play = new QGroupBox(QStringLiteral("Gameplay"), page);
    auto* playLayout = new QGridLayout(play);
    playLayout->setVerticalSpacing(3);
    playLayout->addWidget(AddOptionBox(Option::WinCounter, QStringLiteral("Wincounter on - count wins up gradually")), 0, 0, 1, 4);
    playLayout->addWidget(AddOptionBox(Option::AutoplayOffAfterFeature, QStringLiteral("Turn autoplay off after feature")), 1, 0, 1, 4);
    playLayout->addWidget(new QLabel(QStringLiteral("Feature Autostart Timer"), play), 2, 0);
    timerValue_ = new QLabel(play);
    // Registered under the caption without a colon, unlike the statistics values.
    values_.insert(QStringLiteral("Feature Autostart Timer"), timerValue_);
    playLayout->addWidget(timerValue_, 2, 1);
    QPushButton* down = AddButton(QStringLiteral("-"));
    QPushButton* up = AddButton(QStringLiteral("+"));
    for (QPushButton* b : {down, up}) b->setFixedWidth(28);
    // Passes the current seconds plus or minus one; no bound is applied here.
    connect(down, &QPushButton::clicked, this, [this] {
        if (c_.Options && c_.State) c_.Options->SetFeatureTimer(c_.State->FeatureTimerSeconds - 1, false);
    });
    connect(up, &QPushButton::clicked, this, [this] {
        if (c_.Options && c_.State) c_.Options->SetFeatureTimer(c_.State->FeatureTimerSeconds + 1, false);
    });
    playLayout->addWidget(down, 2, 2);
    playLayout->addWidget(up, 2, 3);
    auto* explain = new QLabel(QStringLiteral("Use the feature autostart timer to let the game automatically start "
                                              "playing a feature after that time if you are not watching."),
                               play);
    explain->setWordWrap(true);
    playLayout->addWidget(explain, 3, 0, 1, 4);
    playLayout->addWidget(new QLabel(QStringLiteral("Autoplay Shutoff"), play), 4, 0);
    shutoffValue_ = AddValue(QStringLiteral("Autoplay Shutoff"));
    playLayout->addWidget(shutoffValue_, 4, 1, 1, 3);
    QPushButton* change = AddButton(QStringLiteral("Cha&nge"));
    QPushButton* toBest = AddButton(QStringLiteral("Set to cur&rent highscore"));
    connect(change, &QPushButton::clicked, this, [this] { bank_.ChangeAutoplayShutoff(); });
    connect(toBest, &QPushButton::clicked, this, [this] { bank_.SetShutoffToHighscore(); });
    playLayout->addWidget(change, 5, 0);
    playLayout->addWidget(toBest, 5, 1, 1, 3);
    // Starts checked. A click writes the flag straight into the state and saves the profile,
    // without going through Options.
    followBest_ = new QCheckBox(QStringLiteral("Automatically set at level of best highscore"), play);
    followBest_->setChecked(true);
    buttons_.insert(followBest_->text(), followBest_);
    connect(followBest_, &QCheckBox::clicked, this, [this]() {
        if (!c_.State) return;
        c_.State->AutoCutoffFollowsBest = followBest_->isChecked() ? 1 : 0;
        if (c_.SaveProfile) c_.SaveProfile();
    });
    playLayout->addWidget(followBest_, 6, 0, 1, 4);
    playLayout->setRowStretch(7, 1);
    grid->addWidget(play, 0, 1, 2, 1);

    auto* graphics = new QGroupBox(QStringLiteral("Graphics"), page);
    auto* graphicsLayout = new QVBoxLayout(graphics);
    graphicsLayout->setSpacing(1);
    graphicsLayout->addWidget(AddOptionBox(Option::AnimateSunDisk, QStringLiteral("Play extra animations during free games")));
    graphicsLayout->addWidget(AddOptionBox(Option::Ultrafast,
                                           QStringLiteral("Play in &ultrafast mode - reel speeds are greatly increased")));
    graphicsLayout->addWidget(AddOptionBox(Option::RunInWindow,
                                           QStringLiteral("Run the game in a window. Use when your system is not able to "
                                                          "properly run the game fullscreen (requires game restart)")));
    grid->addWidget(graphics, 2, 0, 1, 2);
    // Equal stretch gives the two columns the same width.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* TFormGStats::BuildRouletteStatsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    auto* group = new QGroupBox(QStringLiteral("Roulette Statistics"), page);
    auto* groupLayout = new QVBoxLayout(group);
    // The five columns match the five cells per row that RefreshRouletteStats writes.
    table_ = new QTableWidget(0, 5, group);
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Date/time"), QStringLiteral("Amount gambled"), QStringLiteral("Your bet"), QStringLiteral("Drawn"),
         QStringLiteral("Final win")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setDefaultSectionSize(18);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    QFont small = table_->font();
    small.setPointSize(7);
    table_->setFont(small);
    table_->horizontalHeader()->setFont(small);
    table_->verticalHeader()->setDefaultSectionSize(16);
    groupLayout->addWidget(table_);
    layout->addWidget(group, 1);

    auto* charts = new QGridLayout;
    charts->setSpacing(2);
    for (int i = 0; i < 5; ++i) {
        // Pies fill the grid row by row: i = 0 to 2 take row 0, and i = 3 and 4 take columns 0 and
        // 1 of row 1.
        pies_[i] = SmallChart(6);
        charts->addWidget(ChartView(pies_[i], page), i / 3, i % 3);
    }
    bars_ = SmallChart(6);
    // The bar chart takes the cell left free by the pies, row 1 column 2.
    charts->addWidget(ChartView(bars_, page), 1, 2);
    auto* chartBox = new QWidget(page);
    chartBox->setLayout(charts);
    chartBox->setFixedWidth(370);
    layout->addWidget(chartBox);
    return page;
}

QWidget* TFormGStats::BuildDrawsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    drawsChart_ = SmallChart();
    layout->addWidget(ChartView(drawsChart_, page), 1);
    // Must follow ChartView, which hides the legend, so this chart alone shows one.
    drawsChart_->legend()->setAlignment(Qt::AlignBottom);
    drawsChart_->legend()->show();
    auto* row = new QHBoxLayout;
    const char* const texts[] = {"Show last &20 draws", "Show last &50 draws", "Show last &100 draws",
                                 "Show last 5&00 draws", "Show last &1000 draws"};
    // texts holds five labels, so kDrawCounts must have at most five entries. Each lambda captures
    // its count by value.
    for (size_t i = 0; i < kDrawCounts.size(); ++i) {
        QPushButton* b = AddButton(QString::fromUtf8(texts[i]));
        const int count = kDrawCounts[i];
        connect(b, &QPushButton::clicked, this, [this, count] { ShowLastDraws(count); });
        row->addWidget(b);
    }
    layout->addLayout(row);
    return page;
}

QWidget* TFormGStats::BuildShortcutsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(QStringLiteral("Keyboard Shortcuts"), page);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    shortcuts_ = new QPlainTextEdit(page);
    shortcuts_->setReadOnly(true);
    // Filled once when the page is built, from the game title.
    shortcuts_->setPlainText(QString::fromStdString(ShortcutText(c_.GameTitle)));
    layout->addWidget(shortcuts_, 1);
    return page;
}

QWidget* TFormGStats::BuildBottomStrip() {
    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 2, 4, 2);
    auto* winnings = new QLabel(QStringLiteral("Player Winnings:"), strip);
    winnings->setToolTip(QStringLiteral("All figures estimates only"));
    row->addWidget(winnings);
    // Each caption and its value share one hint, so hovering either explains the figure.
    const QString sessionHint = QStringLiteral("The percentage payout this game is returning to you this session");
    const QString startHint =
        QStringLiteral("The percentage payout this game is returning to you since you first played this game");
    auto* session = new QLabel(QStringLiteral("This Session"), strip);
    session->setToolTip(sessionHint);
    sessionReturn_ = new QLabel(strip);
    sessionReturn_->setToolTip(sessionHint);
    sessionReturn_->setMinimumWidth(100);
    auto* start = new QLabel(QStringLiteral("Since Start"), strip);
    start->setToolTip(startHint);
    historicalReturn_ = new QLabel(strip);
    historicalReturn_->setToolTip(startHint);
    historicalReturn_->setMinimumWidth(100);
    for (QLabel* value : {sessionReturn_, historicalReturn_}) {
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
    }
    row->addWidget(session);
    row->addWidget(sessionReturn_);
    row->addWidget(start);
    row->addWidget(historicalReturn_);
    // The stretch pushes the return button to the right end of the strip.
    row->addStretch(1);
    QPushButton* back = AddButton(QStringLiteral("&Return to game"));
    connect(back, &QPushButton::clicked, this, [this] { ReturnToGame(); });
    row->addWidget(back);
    return strip;
}

}  // namespace tresmont
