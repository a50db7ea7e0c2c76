#include "presentation/high_score_screen.h"

#include <QDate>
#include <QLocale>
#include <QRect>

#include "engine/number_format.h"

namespace tresmont {

std::string DateText(double days) {
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
    const QLocale locale;
    // Without a locale of its own the player still gets a date that fits before the star.
    if (locale.language() == QLocale::C) return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    return locale.toString(date, QLocale::ShortFormat).toStdString();
}

void DrawTopTen(GameScreen& screen, const std::vector<TopTenRow>& rows, double lastWin) {
    DrawSurface& s = screen.DXDraw();
    screen.ReelSurfaceVisible = false;
    if (const ImageItem* back = screen.Lists.DXMenu.Find("HSBack")) s.StretchDraw(back, 0, QRect(0, 0, 800, 600));
    else s.Fill(0xFF000000u);
    TextStyle black;
    black.Font = "Arial";
    black.Size = 12;
    black.Bold = true;
    black.Colour = 0xFF000000u;
    TextStyle white = black;
    white.Colour = 0xFFFFFFFFu;
    for (size_t i = 0; i < rows.size() && i < 10; ++i) {
        const int y = 40 * static_cast<int>(i + 1) + 80;
        const TopTenRow& r = rows[i];
        // An empty place has no date: 30 December 1899 would only puzzle the player.
        s.TextOut(170, y, "Date: " + (r.Value > 0 ? DateText(r.Date) : std::string()), black);
        if (lastWin > 0 && r.Value == lastWin) s.TextOut(300, y, "*", white);
        s.TextOut(420, y, "Total win: " + FormatNumber("%0m", r.Value / 100.0), black);
    }
    s.Present();
}

}  // namespace tresmont
