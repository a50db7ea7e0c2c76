#pragma once
// The "Game Management Console": statistics with the win-history chart, the bank, all
// options, the roulette statistics and draws, and the keyboard shortcuts, in a second
// window over the game.
#include <QMap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "console/console_bank.h"
#include "console/console_services.h"
#include "records/game_options.h"
#include "records/game_wh.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;

class QChart;
class QChartView;

namespace tresmont {

// The roulette draws a chart can show, and the one it starts with.
inline constexpr std::array<int, 5> kDrawCounts{20, 50, 100, 500, 1000};
inline constexpr int kDefaultDrawCount = 50;

// The shortcut page's text, line by line.
std::string ShortcutText(const std::string& gameTitle);

class TFormGStats final : public QWidget, public ManagementConsole, public OptionControls {
public:
    // `game`: the game's window, which the console stays in front of (null in tests).
    TFormGStats(ConsoleServices services, QWidget* game = nullptr);
    ~TFormGStats() override;

    // ManagementConsole
    void OpenOnPage(const std::string& page) override;
    void HideConsole() override { hide(); }
    bool ConsoleShowing() const override { return isVisible(); }
    void RefreshAfterGame() override;
    void RefreshStatistics() override;

    // OptionControls
    void ShowOption(Option option, int value) override;

    // The charts and pages, redrawn from the game's records.
    void DrawHistoryChart();
    void DrawRouletteChart();
    void RefreshRouletteStats();
    // "Show last N draws": kept, and drawn at once when the window shows.
    void ShowLastDraws(int count);
    int DrawCount() const { return drawCount_; }

    // The controls, found by the text they carry (for tests and pictures).
    QAbstractButton* Button(const QString& text) const;
    QLabel* Value(const QString& caption) const { return values_.value(caption); }
    QTabWidget* Pages() const { return pages_; }
    ConsoleBank& Bank() { return bank_; }
    QChart* HistoryChart() const { return historyChart_; }
    QChart* DrawsChart() const { return drawsChart_; }
    const std::array<QChart*, 5>& Pies() const { return pies_; }
    QChart* StatisticsBars() const { return bars_; }
    QTableWidget* HistoryTable() const { return table_; }
    QLabel* SessionReturn() const { return sessionReturn_; }
    QLabel* HistoricalReturn() const { return historicalReturn_; }
    QPlainTextEdit* Shortcuts() const { return shortcuts_; }
    const StatisticsTexts& Texts() const { return texts_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* BuildStatisticsPage();
    QWidget* BuildOptionsPage();
    QWidget* BuildRouletteStatsPage();
    QWidget* BuildDrawsPage();
    QWidget* BuildShortcutsPage();
    QWidget* BuildBottomStrip();
    QPushButton* AddButton(const QString& text, const QString& hint = {});
    QCheckBox* AddOptionBox(Option option, const QString& text);
    QLabel* AddValue(const QString& caption);
    void ReturnToGame();
    void PageShown(int index);

    ConsoleServices c_;
    ConsoleBank bank_;
    StatisticsTexts texts_;
    int drawCount_ = kDefaultDrawCount;
    bool placed_ = false;

    QTabWidget* pages_ = nullptr;
    QMap<QString, QAbstractButton*> buttons_;
    QMap<QString, QLabel*> values_;
    QMap<Option, QCheckBox*> boxes_;
    QGroupBox* statsGroup_ = nullptr;
    QLabel* sessionReturn_ = nullptr;
    QLabel* historicalReturn_ = nullptr;
    QLabel* timerValue_ = nullptr;
    QLabel* shutoffValue_ = nullptr;
    QCheckBox* followBest_ = nullptr;
    QSlider* payout_ = nullptr;
    QChart* historyChart_ = nullptr;
    QChart* drawsChart_ = nullptr;
    std::array<QChart*, 5> pies_{};
    QChart* bars_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPlainTextEdit* shortcuts_ = nullptr;
};

}  // namespace tresmont
