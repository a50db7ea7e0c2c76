/*
 * Renders a SimReport as a fixed 1000 by 760 PNG through Qt. DrawReportPlot paints a white image,
 * a bold title from the run header and a one-line summary from the report. It then hands two fixed
 * rectangles to DrawDistribution, a bar chart of winDistribution on a logarithmic count scale, and
 * DrawRunningReturn, the return curve over paid games with its 95% band. The helpers share only
 * the painter, and each sets its own pen and brush before it draws.
 */
#include "tools/sim/sim_plot.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace tresmont {

namespace {

constexpr int kWidth = 1000, kHeight = 760;
// kBand is kLine with alpha 0x40, so the band shows as a translucent shade of the line's colour
// behind it.
const QColor kInk(0x20, 0x24, 0x2c), kGrid(0xd8, 0xdc, 0xe2), kBar(0x2f, 0x6d, 0xb5), kLine(0xb5, 0x3a, 0x2f),
    kBand(0xb5, 0x3a, 0x2f, 0x40);

// Takes a ratio in total bets, so 0.96341 is written as "96.34%".
QString Percent(double v) { return QString::number(100 * v, 'f', 2) + "%"; }

void DrawDistribution(QPainter& p, const QRect& area, const SimReport& r) {
    p.setPen(kInk);
    p.drawText(area.left(), area.top() - 8, "Paid games by win, in total bets (logarithmic count)");
    // Starting at 1 keeps log10 away from zero. An all-empty histogram gives top = ceil(0 + 0.6) =
    // 1, which is a single decade.
    int64_t most = 1;
    for (int64_t c : r.winDistribution) most = std::max(most, c);
    // A decade of headroom for the labels over the tallest bar.
    const double top = std::ceil(std::log10(static_cast<double>(most)) + 0.6);
    // Worked example: a tallest count of 12345 gives log10 of about 4.09, plus 0.6 is 4.69, and
    // the ceiling is 5. The grid then runs from 1e0 to 1e5, and the bar's labels fit in the space
    // above it.
    const double slot = area.width() / static_cast<double>(kWinBins);
    for (int d = 0; d <= static_cast<int>(top); ++d) {
        const int y = area.bottom() - static_cast<int>(area.height() * d / top);
        p.setPen(kGrid);
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(kInk);
        p.drawText(QRect(area.left() - 70, y - 8, 64, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString("1e%1").arg(d));
    }
    for (int b = 0; b < kWinBins; ++b) {
        const int64_t c = r.winDistribution[b];
        // Bar height is proportional to log10 of the count. A count of 1 has log 0, so it is
        // lifted to 0.05 decades to stay visible; a count of 0 draws no bar. Each bar fills the
        // middle 70% of its slot.
        const double h = c > 0 ? area.height() * std::max(std::log10(static_cast<double>(c)), 0.05) / top : 0;
        const QRectF bar(area.left() + b * slot + slot * 0.15, area.bottom() - h, slot * 0.7, h);
        p.fillRect(bar, kBar);
        p.setPen(kInk);
        p.drawText(QRectF(area.left() + b * slot, area.bottom() + 4, slot, 18), Qt::AlignCenter, WinBinName(b));
        // Gives the bin's share of all paid games. Its percentage is drawn 20 px above the bar,
        // and the raw count 36 px above it.
        const double share = r.games > 0 ? static_cast<double>(c) / r.games : 0;
        p.drawText(QRectF(area.left() + b * slot, area.bottom() - h - 36, slot, 16), Qt::AlignCenter,
                   QString::number(static_cast<qlonglong>(c)));
        p.drawText(QRectF(area.left() + b * slot, area.bottom() - h - 20, slot, 16), Qt::AlignCenter,
                   QString::number(100 * share, 'g', 3) + "%");
    }
}

void DrawRunningReturn(QPainter& p, const QRect& area, const SimReport& r) {
    p.setPen(kInk);
    p.drawText(area.left(), area.top() - 8, "Running return to player with its 95% confidence band");
    std::vector<CurvePoint> pts = r.curve;
    // Adds the report's final totals as a last point when the sampled curve stops short, so the
    // line reaches r.games.
    if (pts.empty() || pts.back().games < r.games)
        pts.push_back({static_cast<double>(r.games), r.bet, r.won, r.sumX, r.sumX2});
    std::vector<double> mid, lo, hi, xs;
    for (const CurvePoint& c : pts) {
        // Ci95 needs at least two games, and a zero bet would divide by zero, so such points are
        // dropped.
        if (c.games < 2 || c.bet <= 0) continue;
        const double rtp = c.won / c.bet;
        const double ci = Ci95(c.games, c.sumX, c.sumX2);
        xs.push_back(c.games);
        mid.push_back(rtp);
        lo.push_back(rtp - ci);
        hi.push_back(rtp + ci);
    }
    if (xs.empty()) return;
    // The band of the first points is wide: show the range the later half needs, and
    // clip the rest.
    const size_t from = xs.size() / 10;
    double yMin = *std::min_element(lo.begin() + static_cast<std::ptrdiff_t>(from), lo.end());
    double yMax = *std::max_element(hi.begin() + static_cast<std::ptrdiff_t>(from), hi.end());
    // Keeps a span of at least 2 points of return. For example, lo 0.955 and hi 0.960 become
    // 0.9475 to 0.9675 about their centre, before the 10% padding.
    if (yMax - yMin < 0.02) {
        const double c = (yMax + yMin) / 2;
        yMin = c - 0.01;
        yMax = c + 0.01;
    }
    const double pad = (yMax - yMin) * 0.1;
    yMin -= pad;
    yMax += pad;
    const double xMax = xs.back();
    // xMax is a game count of at least 2, so this never divides by zero.
    auto X = [&](double g) { return area.left() + area.width() * g / xMax; };
    auto Y = [&](double v) {
        // Values outside the range are pinned 2% beyond the plot's edge, so the wide early band is
        // cut off rather than drawn across the title.
        const double t = std::clamp((v - yMin) / (yMax - yMin), -0.02, 1.02);
        return area.bottom() - area.height() * t;
    };
    for (int k = 0; k <= 4; ++k) {
        const double v = yMin + (yMax - yMin) * k / 4;
        p.setPen(kGrid);
        p.drawLine(QPointF(area.left(), Y(v)), QPointF(area.right(), Y(v)));
        p.setPen(kInk);
        p.drawText(QRectF(area.left() - 78, Y(v) - 8, 72, 16), Qt::AlignRight | Qt::AlignVCenter, Percent(v));
    }
    for (int k = 0; k <= 4; ++k) {
        const double g = xMax * k / 4;
        p.drawText(QRectF(X(g) - 60, area.bottom() + 4, 120, 16), Qt::AlignCenter,
                   QString::number(static_cast<qlonglong>(std::llround(g))));
    }
    p.drawText(QRectF(area.left(), area.bottom() + 20, area.width(), 16), Qt::AlignCenter, "paid games");
    QPolygonF band;
    // The polygon walks the upper edge from left to right and then the lower edge back from right
    // to left, which closes the band.
    for (size_t i = 0; i < xs.size(); ++i) band << QPointF(X(xs[i]), Y(hi[i]));
    for (size_t i = xs.size(); i-- > 0;) band << QPointF(X(xs[i]), Y(lo[i]));
    p.setPen(Qt::NoPen);
    p.setBrush(kBand);
    p.drawPolygon(band);
    QPolygonF line;
    for (size_t i = 0; i < xs.size(); ++i) line << QPointF(X(xs[i]), Y(mid[i]));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLine, 2));
    p.drawPolyline(line);
}

}  // namespace

// Fonts are set on the painter in turn: the 18 px bold title first, then 13 px for the rest.
bool DrawReportPlot(const RunHeader& h, const SimReport& r, const std::string& file, std::string& why) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives only inside this block, so it has finished painting before image.save
        // reads the pixels.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QFont font("DejaVu Sans");
        font.setPixelSize(13);
        p.setFont(font);
        QFont title = font;
        title.setPixelSize(18);
        title.setBold(true);
        p.setFont(title);
        p.setPen(kInk);
        p.drawText(QRect(20, 12, kWidth - 40, 26), Qt::AlignLeft,
                   QString("Tresmont: %1 paid games, payout mode %2, seed %3")
                       .arg(static_cast<qlonglong>(r.games))
                       .arg(h.payoutMode)
                       .arg(static_cast<qulonglong>(h.seed)));
        p.setFont(font);
        p.drawText(QRect(20, 40, kWidth - 40, 20), Qt::AlignLeft,
                   QString("return %1 \u00b1 %2 (95%), without the jackpot round %3 \u00b1 %4, sd per game %5 total bets, "
                           "hit rate %6")
                       .arg(Percent(r.Rtp()), Percent(r.RtpCi95()), Percent(r.RtpExJackpot()),
                            Percent(r.RtpExJackpotCi95()), QString::number(r.SdPerGame(), 'f', 2),
                            Percent(r.games ? static_cast<double>(r.hits) / r.games : 0)));
        // A left inset of 100 px leaves room for the axis labels, which are drawn 70 to 78 px to
        // the left of each area.
        DrawDistribution(p, QRect(100, 110, kWidth - 140, 250), r);
        DrawRunningReturn(p, QRect(100, 440, kWidth - 140, 260), r);
    }
    // The only failure reported is the PNG write; why names the --plot file.
    if (!image.save(QString::fromStdString(file), "PNG")) {
        why = "--plot '" + file + "': cannot write the picture";
        return false;
    }
    return true;
}

}  // namespace tresmont
