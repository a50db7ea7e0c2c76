#pragma once
// The slide-in options panel at the left edge of the game screen: the option check
// boxes, the feature timer, the reel speed and the payout mode, with its vertical
// "Options" tab. It shows the options through TGameOptions like every other control.
#include <QFrame>
#include <QMap>
#include <functional>

#include "records/game_options.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QSlider;

namespace tresmont {

class OptionsPanel final : public QFrame, public OptionControls {
public:
    struct Actions {
        std::function<void()> MainMenu, Help, Repair;
    };
    // `game`: the widget that shows the 800 x 600 game screen (the panel scales with it).
    OptionsPanel(TGameOptions& options, MachineState& state, Actions actions, QWidget* game);
    ~OptionsPanel() override;

    // OptionControls
    void ShowOption(Option option, int value) override;
    void HideOption(Option option) override;
    void PlaceOptionsPanel(bool shown) override;

    QAbstractButton* Button(const QString& text) const { return buttons_.value(text); }
    QLabel* TimerValue() const { return timerValue_; }
    QLabel* SpeedValue() const { return speedValue_; }
    QSlider* SpeedBar() const { return speed_; }
    QSlider* PayoutBar() const { return payout_; }
    QWidget* Tab() const { return tab_; }
    bool Shown() const { return shown_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCheckBox* Box(Option option, const QString& text);
    void Place();
    void LayOutChildren();

    TGameOptions& options_;
    MachineState& s_;
    Actions actions_;
    QMap<Option, QCheckBox*> boxes_;
    QMap<QString, QAbstractButton*> buttons_;
    QLabel* timerValue_ = nullptr;
    QLabel* speedValue_ = nullptr;
    QSlider* speed_ = nullptr;
    QSlider* payout_ = nullptr;
    QWidget* tab_ = nullptr;
    QWidget* body_ = nullptr;
    bool shown_ = false;
};

}  // namespace tresmont
