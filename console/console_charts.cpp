// The console's charts: the win history, the roulette draws, and the roulette
// statistics (the history table, the five won/lost pies and the bar chart).
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>

#include "console/console_window.h"
#include "gamble/gamble.h"

namespace tresmont {

namespace {

// A chart emptied of its series and axes before it is filled again.
void Empty(QChart* chart) {
    // removeAllSeries deletes the series. removeAxis only hands an axis back to the caller, so
    // each one is deleted here rather than piling up on every redraw.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

// Makes a value axis with the given range, printf-style label format and 7-point labels, and adds
// it to the chart, which takes ownership. It must be in the chart before a series can attach to
// it.
QValueAxis* Axis(QChart* chart, Qt::Alignment side, double min, double max, const char* format) {
    auto* axis = new QValueAxis;
    axis->setRange(min, max);
    axis->setLabelFormat(QString::fromUtf8(format));
    QFont f = axis->labelsFont();
    f.setPointSize(7);
    axis->setLabelsFont(f);
    chart->addAxis(axis, side);
    return axis;
}

// The series is added to the chart before attachAxis, which needs both the series and the axes to
// belong to the chart.
void Attach(QChart* chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// Shared by the pies and the bars, so won and lost read the same on every chart.
const QColor kLost(0xC0, 0x30, 0x30);
const QColor kWon(0x2E, 0x8B, 0x3E);

}  // namespace

void TFormGStats::DrawHistoryChart() {
    if (!c_.History || !historyChart_) return;
    const HistoryChartData d = c_.History->DrawHistoryChart();
    Empty(historyChart_);
    auto* line = new QLineSeries;
    line->setColor(Qt::red);
    auto* marks = new QScatterSeries;
    marks->setColor(QColor(0x00, 0xB0, 0x00));
    marks->setBorderColor(QColor(0x00, 0x80, 0x00));
    marks->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    marks->setMarkerSize(3);
    // The top starts at 100, so the axis always reaches at least 100% and grows with the highest
    // point. For example, a peak of 240 gives 252 before nice numbers round it, and the result is
    // capped at 1e6.
    double top = 100;
    for (const auto& p : d.Line) {
        line->append(p.X, p.Y);
        top = std::max(top, p.Y);
    }
    for (const auto& p : d.Marks) {
        marks->append(p.X, p.Y);
        top = std::max(top, p.Y);
    }
    QValueAxis* x = Axis(historyChart_, Qt::AlignBottom, 1, TGameWH::kGames, "%d");
    x->setTickCount(9);
    QValueAxis* y = Axis(historyChart_, Qt::AlignLeft, 0, std::min(top * 1.05, 1e6), "%.0f%%");
    y->applyNiceNumbers();
    Attach(historyChart_, line, x, y);
    Attach(historyChart_, marks, x, y);
    historyChart_->setTitle(QString::fromStdString(d.Title));
    for (size_t i = 0; i < d.RouletteTitles.size(); ++i)
        if (pies_[i]) pies_[i]->setTitle(QString::fromStdString(d.RouletteTitles[i]));
    if (pies_[4]) pies_[4]->setTitle(QStringLiteral("1-18 19-36"));
}

void TFormGStats::DrawRouletteChart() {
    if (!c_.Gamble || !drawsChart_) return;
    const GambleRecord& r = c_.Gamble->Record;
    const RouletteChartData d = TGameWH::DrawRouletteChart(r.HistDrawn, r.HistBet, drawCount_);
    Empty(drawsChart_);
    auto* drawn = new QLineSeries;
    drawn->setName(QStringLiteral("Drawn"));
    drawn->setColor(QColor(0x20, 0x50, 0xC0));
    drawn->setPointsVisible(true);
    drawn->setPointLabelsVisible(d.ValueMarks);
    drawn->setPointLabelsFormat(QStringLiteral("@yPoint"));
    drawn->setPointLabelsClipping(true);
    auto* bets = new QScatterSeries;
    bets->setName(QStringLiteral("Your bet"));
    bets->setColor(QColor(0xE0, 0x90, 0x10));
    bets->setMarkerSize(7);
    auto* hits = new QScatterSeries;
    hits->setName(QStringLiteral("Won"));
    hits->setColor(kWon);
    hits->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    hits->setMarkerSize(11);
    // Play i is drawn at x = i + 1 on all three series, so Bet and Hits must be at least as long
    // as Drawn.
    for (size_t i = 0; i < d.Drawn.size(); ++i) {
        const double x = static_cast<double>(i + 1);
        drawn->append(x, d.Drawn[i]);
        bets->append(x, d.Bet[i]);
        hits->append(x, d.Hits[i]);
    }
    // At least 1, so an empty history still gets the range 0.5 to 1.5. The half-unit padding keeps
    // the end markers inside the plot.
    const int plays = std::max<int>(1, static_cast<int>(d.Drawn.size()));
    QValueAxis* x = Axis(drawsChart_, Qt::AlignBottom, 0.5, plays + 0.5, "%d");
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    // One tick per tenth of the plays, at least 1. For example, 100 plays ticks every 10, 20 plays
    // every 2, and 5 plays every 1.
    x->setTickInterval(std::max(1, plays / 10));
    QValueAxis* y = Axis(drawsChart_, Qt::AlignLeft, 0, 36, "%d");
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(6);
    // Series added later are drawn above earlier ones, so the drawn line sits over the bet and won
    // markers.
    Attach(drawsChart_, hits, x, y);
    Attach(drawsChart_, bets, x, y);
    Attach(drawsChart_, drawn, x, y);
    drawsChart_->setTitle(QString::fromStdString(d.Title));
}

void TFormGStats::RefreshRouletteStats() {
    if (!c_.Gamble) return;
    // The history is refreshed first, so the table and charts below read current rows.
    c_.Gamble->RefreshHistory();
    const GambleHistoryModel& m = c_.Gamble->History;
    if (table_) {
        // Updates are held off while the cells are filled, so the table repaints once. setRowCount
        // drops surplus rows, and existing items are reused, with new ones made only where a cell
        // is empty.
        table_->setUpdatesEnabled(false);
        table_->setRowCount(static_cast<int>(m.Rows.size()));
        for (int r = 0; r < static_cast<int>(m.Rows.size()); ++r) {
            const GambleHistoryRow& row = m.Rows[static_cast<size_t>(r)];
            // This order matches the five column headers set where the table is built.
            const std::string* cells[] = {&row.Time, &row.Amount, &row.Bet, &row.Drawn, &row.Final};
            for (int c = 0; c < 5; ++c) {
                QTableWidgetItem* item = table_->item(r, c);
                if (!item) table_->setItem(r, c, item = new QTableWidgetItem);
                item->setText(QString::fromStdString(*cells[c]));
            }
        }
        table_->resizeColumnsToContents();
        table_->setUpdatesEnabled(true);
    }
    for (size_t i = 0; i < m.Charts.size(); ++i) {
        QChart* chart = pies_[i];
        if (!chart) continue;
        // Pies carry no axes, so removing the series is enough to empty them.
        chart->removeAllSeries();
        auto* pie = new QPieSeries;
        QPieSlice* lost = pie->append(QStringLiteral("Lost"), m.Charts[i].Lost);
        QPieSlice* won = pie->append(QStringLiteral("Won"), m.Charts[i].Won);
        lost->setColor(kLost);
        won->setColor(kWon);
        pie->setPieSize(0.9);
        // The counts sit inside their slices: the charts are too small for labels beside them.
        for (QPieSlice* s : {lost, won}) {
            s->setLabel(QString::number(s->value()));
            // A slice with a count of 0 shows no label, so no "0" is drawn on an empty pie.
            s->setLabelVisible(s->value() > 0);
            s->setLabelPosition(QPieSlice::LabelInsideHorizontal);
            s->setLabelColor(Qt::white);
            QFont f = s->labelFont();
            f.setPointSize(7);
            f.setBold(true);
            s->setLabelFont(f);
        }
        chart->addSeries(pie);
    }
    if (bars_) {
        Empty(bars_);
        auto* won = new QBarSet(QStringLiteral("Won"));
        auto* lost = new QBarSet(QStringLiteral("Lost"));
        won->setColor(kWon);
        lost->setColor(kLost);
        QStringList names;
        const char* const shortNames[] = {"Number", "Red/Black", "Even/Odd", "Dozens", "Halves"};
        // Starts at 1, so the axis is never 0 to 0 when no gamble has been played. shortNames
        // holds five names, so Charts must have at most five entries.
        int top = 1;
        for (size_t i = 0; i < m.Charts.size(); ++i) {
            *won << m.Charts[i].Won;
            *lost << m.Charts[i].Lost;
            top = std::max({top, m.Charts[i].Won, m.Charts[i].Lost});
            names << QString::fromUtf8(shortNames[i]);
        }
        auto* series = new QBarSeries;
        series->append(won);
        series->append(lost);
        bars_->addSeries(series);
        auto* x = new QBarCategoryAxis;
        x->append(names);
        QFont f = x->labelsFont();
        f.setPointSize(6);
        x->setLabelsFont(f);
        // The bars stand in the order of the pies beside them; names would not fit under them.
        x->setLabelsVisible(false);
        bars_->addAxis(x, Qt::AlignBottom);
        series->attachAxis(x);
        QValueAxis* y = Axis(bars_, Qt::AlignLeft, 0, top, "%d");
        series->attachAxis(y);
        bars_->setTitle(QStringLiteral("WON / LOST"));
    }
}

}  // namespace tresmont
