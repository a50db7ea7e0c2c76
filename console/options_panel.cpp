/*
 * A slide-out options panel laid over the game window, made of a body of check boxes, sliders and
 * buttons plus a vertical "Options" tab. When shown it sits at x 0; when tucked away it is shifted
 * left so only the 15-pixel tab remains on screen. User input goes to TGameOptions through Set,
 * SetAllSounds, SetFeatureTimer, SetReelSpeed, SetPayoutMode and ShowOptionsPanel. TGameOptions
 * answers through ShowOption, HideOption and PlaceOptionsPanel, with signals blocked so the update
 * does not loop. The panel registers with TGameOptions in its constructor and unregisters in its
 * destructor.
 */
#include "console/options_panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace tresmont {

namespace {

// Sizes in pixels for a 600-pixel-high game; Place scales the shown height and both y offsets.
constexpr int kWidth = 395;
constexpr int kShownHeight = 496;
constexpr int kTabWidth = 15;

// The tab along the panel's right edge: "Options" written upwards.
class VerticalTab final : public QWidget {
public:
    explicit VerticalTab(QWidget* parent) : QWidget(parent) { setFixedWidth(kTabWidth); }

protected:
    // The painter moves down 50 and rotates by -90, so the text reads bottom to top inside a 50 by
    // 15 box. That matches the tab's height cap of 50 in LayOutChildren.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x2B, 0x3A, 0x55));
        p.setPen(QColor(0xF2, 0xD0, 0x6B));
        QFont f = font();
        f.setBold(true);
        f.setPointSize(8);
        p.setFont(f);
        p.translate(0, 50);
        p.rotate(-90);
        p.drawText(QRect(0, 0, 50, kTabWidth), Qt::AlignCenter, QStringLiteral("Options"));
    }
};

}  // namespace

// options_ and s_ are references, so TGameOptions and MachineState must outlive the panel; the
// destructor still calls into options_.
OptionsPanel::OptionsPanel(TGameOptions& options, MachineState& state, Actions actions, QWidget* game)
    : QFrame(game), options_(options), s_(state), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("PanelControl"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE4, 0xE6, 0xEB));
    setPalette(pal);

    // The body and the tab are placed by hand (resizeEvent): tucked away, the tab must sit
    // at the panel's right edge, the only part left on screen.
    body_ = new QWidget(this);
    tab_ = new VerticalTab(this);
    // The tab is filtered for clicks and the game widget for resizes; both are handled in
    // eventFilter.
    tab_->installEventFilter(this);
    if (game) game->installEventFilter(this);

    auto* grid = new QGridLayout(body_);
    grid->setContentsMargins(8, 4, 8, 8);
    grid->setVerticalSpacing(7);
    auto* close = new QPushButton(QStringLiteral("x"), body_);
    close->setFixedSize(18, 18);
    buttons_.insert(QStringLiteral("x"), close);
    // The close button asks TGameOptions to hide the panel instead of tucking it directly; the
    // move happens when PlaceOptionsPanel is called back.
    connect(close, &QPushButton::clicked, this, [this] { options_.ShowOptionsPanel(false); });
    grid->addWidget(close, 0, 3, Qt::AlignRight);

    int row = 0;
    // row is captured by reference, so each call moves to the next grid row. add spans all four
    // columns; pair puts its widgets in columns 0-1 and 2-3.
    auto add = [&](QWidget* w, int col = 0, int span = 4) { grid->addWidget(w, row++, col, 1, span); };
    auto pair = [&](QWidget* a, QWidget* b) {
        grid->addWidget(a, row, 0, 1, 2);
        grid->addWidget(b, row++, 2, 1, 2);
    };
    pair(Box(Option::Sounds, QStringLiteral("Play sounds")),
         Box(Option::FeatureMusic, QStringLiteral("Play feature music")));
    pair(Box(Option::WinMusic, QStringLiteral("Play win music")),
         Box(Option::Voiceovers, QStringLiteral("Play voiceovers")));
    pair(Box(Option::SpinBeep, QStringLiteral("Play sound for mouse clicks")),
         Box(Option::ScatterSounds, QStringLiteral("Play scatter sounds")));
    QCheckBox* grandpot = Box(Option::GrandpotSounds, QStringLiteral("Play Grandpot sounds"));
    // A hidden box stays in boxes_ and buttons_, so ShowOption still keeps it up to date.
    grandpot->hide();
    auto* allOn = new QPushButton(QStringLiteral("All sound on"), body_);
    allOn->setToolTip(QStringLiteral("Turn all sounds in the game ON"));
    auto* allOff = new QPushButton(QStringLiteral("All sound off"), body_);
    allOff->setToolTip(QStringLiteral("Turn all sounds in the game OFF"));
    buttons_.insert(allOn->text(), allOn);
    buttons_.insert(allOff->text(), allOff);
    connect(allOn, &QPushButton::clicked, this, [this] { options_.SetAllSounds(1); });
    connect(allOff, &QPushButton::clicked, this, [this] { options_.SetAllSounds(0); });
    pair(allOn, allOff);
    pair(Box(Option::WinCounter, QStringLiteral("Wincounter on")),
         Box(Option::Ultrafast, QStringLiteral("Play Ultrafast+")));
    pair(Box(Option::RunInWindow, QStringLiteral("Run in desktop window")),
         Box(Option::FullScreen, QStringLiteral("Run game fullscreen")));
    pair(Box(Option::AutoplayOffAfterFeature, QStringLiteral("Autoplay off after feature")),
         Box(Option::WinsInDollars, QStringLiteral("Show wins in dollars")));
    pair(Box(Option::ShowMainMenu, QStringLiteral("Show menu screen")),
         Box(Option::ShowMenuBar, QStringLiteral("Show top menu bar")));
    QCheckBox* linked = Box(Option::LinkedJackpots, QStringLiteral("Play Grandpot online jackpots"));
    linked->hide();

    // The feature timer: a click on its value sets it to one second.
    grid->addWidget(new QLabel(QStringLiteral("Feature Autostart Timer:"), body_), row, 0, 1, 2);
    timerValue_ = new QLabel(body_);
    timerValue_->installEventFilter(this);
    timerValue_->setCursor(Qt::PointingHandCursor);
    grid->addWidget(timerValue_, row, 2);
    auto* timerSteps = new QHBoxLayout;
    auto* timerDown = new QPushButton(QStringLiteral("<"), body_);
    auto* timerUp = new QPushButton(QStringLiteral(">"), body_);
    for (QPushButton* b : {timerDown, timerUp}) {
        b->setFixedSize(22, 20);
        timerSteps->addWidget(b);
    }
    buttons_.insert(QStringLiteral("timer down"), timerDown);
    buttons_.insert(QStringLiteral("timer up"), timerUp);
    // The current seconds plus or minus one go straight to SetFeatureTimer; this panel does no
    // range check of its own.
    connect(timerDown, &QPushButton::clicked, this, [this] { options_.SetFeatureTimer(s_.FeatureTimerSeconds - 1); });
    connect(timerUp, &QPushButton::clicked, this, [this] { options_.SetFeatureTimer(s_.FeatureTimerSeconds + 1); });
    grid->addLayout(timerSteps, row++, 3);

    // The reel speed: the step buttons move the bar, the bar passes its position.
    grid->addWidget(new QLabel(QStringLiteral("Set Reel Speed:"), body_), row, 0);
    speed_ = new QSlider(Qt::Horizontal, body_);
    speed_->setRange(1, kMaxReelSpeed);
    // The bar passes its own position, whoever moved it.
    connect(speed_, &QSlider::valueChanged, this, [this]() { options_.SetReelSpeed(speed_->value()); });
    grid->addWidget(speed_, row, 1, 1, 2);
    auto* speedRow = new QHBoxLayout;
    speedValue_ = new QLabel(body_);
    speedValue_->setMinimumWidth(18);
    auto* speedDown = new QPushButton(QStringLiteral("<"), body_);
    auto* speedUp = new QPushButton(QStringLiteral(">"), body_);
    speedRow->addWidget(speedValue_);
    for (QPushButton* b : {speedDown, speedUp}) {
        b->setFixedSize(22, 20);
        speedRow->addWidget(b);
    }
    buttons_.insert(QStringLiteral("speed down"), speedDown);
    buttons_.insert(QStringLiteral("speed up"), speedUp);
    // The clamp keeps the value within 1..kMaxReelSpeed. At an end, setValue gets an unchanged
    // value, QSlider emits nothing, and nothing is sent.
    connect(speedDown, &QPushButton::clicked, this, [this] { speed_->setValue(std::max(1, speed_->value() - 1)); });
    connect(speedUp, &QPushButton::clicked, this, [this] { speed_->setValue(std::min(kMaxReelSpeed, speed_->value() + 1)); });
    grid->addLayout(speedRow, row++, 3);

    add(new QLabel(QStringLiteral("Game payout mode"), body_));
    payout_ = new QSlider(Qt::Horizontal, body_);
    // Five payout modes, with the Low, Medium and Ultrapay captions placed under the ends and the
    // middle.
    payout_->setRange(1, 5);
    payout_->setPageStep(1);
    payout_->setTickPosition(QSlider::TicksBelow);
    connect(payout_, &QSlider::valueChanged, this, [this]() { options_.SetPayoutMode(payout_->value()); });
    add(payout_);
    auto* ends = new QHBoxLayout;
    ends->addWidget(new QLabel(QStringLiteral("Low"), body_));
    ends->addStretch(1);
    ends->addWidget(new QLabel(QStringLiteral("Medium"), body_));
    ends->addStretch(1);
    ends->addWidget(new QLabel(QStringLiteral("Ultrapay"), body_));
    grid->addLayout(ends, row++, 0, 1, 4);

    auto* actionsRow = new QHBoxLayout;
    for (const auto& [text, action] : {std::pair{"&Main Menu", &actions_.MainMenu}, std::pair{"&Help", &actions_.Help},
                                       std::pair{"&Repair game", &actions_.Repair}}) {
        auto* b = new QPushButton(QString::fromUtf8(text), body_);
        // The key keeps the '&' mnemonic marker, for example "&Help".
        buttons_.insert(b->text(), b);
        // This holds a pointer into actions_, so the callable's current value is used at click
        // time; an empty action does nothing.
        auto* act = action;
        connect(b, &QPushButton::clicked, this, [act] {
            if (*act) (*act)();
        });
        actionsRow->addWidget(b);
    }
    grid->addLayout(actionsRow, row++, 0, 1, 4);
    // The stretch row below the controls pushes them to the top of the body.
    grid->setRowStretch(row, 1);

    options_.AddControls(this);
    Place();
}

OptionsPanel::~OptionsPanel() { options_.RemoveControls(this); }

QCheckBox* OptionsPanel::Box(Option option, const QString& text) {
    auto* box = new QCheckBox(text, body_);
    boxes_.insert(option, box);
    buttons_.insert(text, box);
    // clicked fires only on user interaction, unlike toggled, and sends 1 or 0.
    connect(box, &QCheckBox::clicked, this, [this, box, option]() { options_.Set(option, box->isChecked() ? 1 : 0); });
    return box;
}

void OptionsPanel::ShowOption(Option option, int value) {
    if (QCheckBox* box = boxes_.value(option)) {
        const QSignalBlocker quiet(box);
        box->setChecked(value == 1);
    }
    // No null checks are needed because the constructor always creates timerValue_, speed_ and
    // payout_.
    if (option == Option::FeatureTimer) timerValue_->setText(QString::fromStdString(TGameOptions::FeatureTimerText(value)));
    if (option == Option::ReelSpeed) {
        const QSignalBlocker quiet(speed_);
        speed_->setValue(value);
        speedValue_->setText(QString::number(value));
    }
    if (option == Option::PayoutMode) {
        const QSignalBlocker quiet(payout_);
        payout_->setValue(value);
    }
}

void OptionsPanel::HideOption(Option option) {
    // Only hidden: the box stays in boxes_, so values still reach it.
    if (QCheckBox* box = boxes_.value(option)) box->hide();
}

void OptionsPanel::PlaceOptionsPanel(bool shown) {
    shown_ = shown;
    Place();
}

void OptionsPanel::Place() {
    const QWidget* game = parentWidget();
    // For a 900-pixel game sy is 1.5, giving a shown y of 67 and height 744, or a tucked y of 121
    // with height 50. Games under 600 pixels high keep a scale of 1.
    const double sy = game && game->height() >= 600 ? game->height() / 600.0 : 1.0;
    // Tucked away, only the tab stays on screen; the body is not drawn at that height.
    body_->setVisible(shown_);
    tab_->setVisible(!shown_);
    const int y = static_cast<int>((shown_ ? 45 : 81) * sy);
    const int height = shown_ ? static_cast<int>(kShownHeight * sy) : 50;
    // Tucked away, x is -(395 - 15) = -380, so only pixels 380-394 (the tab) stay on screen.
    setGeometry(shown_ ? 0 : -(kWidth - kTabWidth), y, kWidth, height);
    LayOutChildren();
    raise();
}

void OptionsPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    LayOutChildren();
}

void OptionsPanel::LayOutChildren() {
    // The body fills everything left of the tab inside a 2-pixel margin; the tab hugs the right
    // edge, at most 50 high.
    body_->setGeometry(2, 2, width() - kTabWidth - 2, height() - 4);
    tab_->setGeometry(width() - kTabWidth, 0, kTabWidth, std::min(height(), 50));
}

void OptionsPanel::mousePressEvent(QMouseEvent* event) {
    // A click anywhere on the tucked panel asks to open it.
    if (!shown_) options_.ShowOptionsPanel(true);
    QFrame::mousePressEvent(event);
}

bool OptionsPanel::eventFilter(QObject* watched, QEvent* event) {
    // The game's widget is laid out after the panel is made, and may be resized later.
    if (watched == parentWidget() && event->type() == QEvent::Resize) Place();
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == tab_) {
            options_.ShowOptionsPanel(true);
            // Returning true consumes the click so it goes no further.
            return true;
        }
        if (watched == timerValue_) {
            // A click on the timer's value resets it to one second.
            options_.SetFeatureTimer(1);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace tresmont
