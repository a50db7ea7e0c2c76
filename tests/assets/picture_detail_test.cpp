// Small details a player notices at once: numbers that crowd each other, dark corners
// round a rounded panel, an ornament touching the text beside it, a picture cut at its
// tile's edge, a glint over the prize, a button that hardly changes when it means
// something, a tab that must read as one.

#include "tests/assets/asset_test_support.h"

#include "assets/gen/art_kit.h"
#include "assets/gen/art_small_items.h"
#include "assets/gen/screen_layout.h"
#include "assets/gen/symbol_art.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstdlib>

namespace tresmont::testing {
namespace {

namespace L = art::layout;

QImage PatternOf(const char* list, const char* name, int k) {
    const art::ManifestItem* item = FindItem(list, name);
    EXPECT_NE(item, nullptr) << name;
    if (!item) return {};
    return Pattern(*item, LoadPicture(*item), k);
}

int Spread(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
}

TEST(PictureDetailTest, DialNumbersKeepClearOfEachOther) {
    const std::vector<art::DialNumber> numbers = art::DialNumbers();
    ASSERT_GE(numbers.size(), 5u);
    EXPECT_EQ(numbers.front().text, "0");
    EXPECT_DOUBLE_EQ(numbers.front().angleDeg, 0.0) << "0 stands under the pointer on an unturned dial";
    std::vector<QPolygonF> placed;
    for (const art::DialNumber& n : numbers) {
        const QFontMetricsF fm(n.font);
        EXPECT_LE(fm.horizontalAdvance(n.text), n.box.width()) << n.text.toStdString();
        EXPECT_LE(fm.tightBoundingRect(n.text).height(), n.box.height()) << n.text.toStdString();
        placed.push_back(QTransform().rotate(n.angleDeg).map(QPolygonF(n.box)));
    }
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b)
            EXPECT_FALSE(placed[a].intersects(placed[b]))
                << numbers[a].text.toStdString() << " and " << numbers[b].text.toStdString() << " overlap";
}

TEST(PictureDetailTest, WinningNumberPanelsShowTheWheelRoundTheirCorners) {
    const art::ManifestItem* item = FindItem("DXMenu", "RTNewRedBlack");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->transparent) << "the panel lies over the wheel's rim";
    const QImage sheet = LoadPicture(*item);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const QImage panel = Pattern(*item, sheet, k);
        const int r = panel.width() - 1, b = panel.height() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(3, 3), QPoint(r, 0), QPoint(r - 3, 3), QPoint(0, b),
                              QPoint(3, b - 3), QPoint(r, b), QPoint(r - 3, b - 3)})
            EXPECT_EQ(qAlpha(panel.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(panel.pixel(panel.width() / 2, panel.height() / 2)), 255);
        EXPECT_EQ(qAlpha(panel.pixel(panel.width() / 2, 8)), 255) << "the plate reaches its top edge";
    }
}

TEST(PictureDetailTest, HighScoreStarSocketClearsTheDateAndHoldsTheStar) {
    const QImage back = PatternOf("DXMenu", "Hsback", 0);
    ASSERT_EQ(back.size(), QSize(800, 600));
    // The game prints "Date: " and a 10-character date at x 170 and a white "*" at x 300, in
    // bold Arial 12 pt (16 px), whose stand-in is Liberation Sans.
    QFont font("Liberation Sans");
    font.setPixelSize(16);
    font.setBold(true);
    const QFontMetricsF fm(font);
    double dateEnd = 0;
    for (const char* date : {"00/00/0000", "2024-12-31", "31.12.2024", "12/31/2024"})
        dateEnd = std::max(dateEnd, L::kScoreRowX1 + fm.horizontalAdvance(QString("Date: ") + date));
    // the star's ink as the game's painter puts it, relative to (300, row y)
    QImage starInk(30, 30, QImage::Format_ARGB32_Premultiplied);
    starInk.fill(Qt::transparent);
    {
        QPainter p(&starInk);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QPointF(0, fm.ascent()), "*");
    }
    std::vector<QPoint> star;
    for (int y = 0; y < starInk.height(); ++y)
        for (int x = 0; x < starInk.width(); ++x)
            if (qAlpha(starInk.pixel(x, y)) > 64) star.push_back(QPoint(300 + x, y));
    ASSERT_FALSE(star.empty());
    for (int i = 1; i <= 10; ++i) {
        const int y = 40 * i + 80;
        SCOPED_TRACE(i);
        int dark = 0, crowding = 0;
        for (int yy = y - 4; yy <= y + 22; ++yy)
            for (int x = 200; x <= 340; ++x) {
                if (Luma(back.pixel(x, yy)) >= 90) continue;
                ++dark;
                crowding += x <= dateEnd + 2;
            }
        EXPECT_GT(dark, 60) << "a socket is there";
        EXPECT_EQ(crowding, 0) << "the socket keeps 2 px from a date ending at x " << dateEnd;
        // every pixel of the white star lands on the dark socket
        for (QPoint s : star) EXPECT_LT(Luma(back.pixel(s.x(), y + s.y())), 90) << "star pixel " << s.x() << "," << s.y();
    }
}

TEST(PictureDetailTest, StillSymbolsEndInsideTheirTiles) {
    // Along the tile's edges only the empty cell shows: nothing of the symbol is cut off.
    // (The armoured car's headlight throws its soft beam out of the tile on purpose.)
    for (const char* name : {"Ace", "King", "Camera", "Briefcase", "Moneysack", "Jack", "Ten",
                             "Creditcard", "Queen", "Pig"}) {
        for (int variant : {0, 1}) {
            SCOPED_TRACE(std::string(name) + " pattern " + std::to_string(variant));
            const QImage tile = PatternOf("DXReel1", name, variant);
            ASSERT_EQ(tile.size(), QSize(art::kCellW, art::kCellH));
            QImage empty = art::NewImage(art::kCellW, art::kCellH, Qt::black);
            {
                QPainter p(&empty);
                art::Prepare(p);
                art::ReelCell(p, QRectF(0, 0, art::kCellW, art::kCellH), variant);
            }
            int differing = 0;
            for (int y = 0; y < art::kCellH; ++y)
                for (int x : {0, art::kCellW - 1}) {
                    const QRgb a = tile.pixel(x, y), b = empty.pixel(x, y);
                    differing += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                     std::abs(qBlue(a) - qBlue(b)) > 12;
                }
            EXPECT_EQ(differing, 0);
        }
    }
}

TEST(PictureDetailTest, GoldenSafeBonusesEndOnACleanPrize) {
    // The glint is a pale grey band; on the plaque's dark face and its lettering no other
    // pixel is that bright and that colourless. The last frame stays up while the bonus
    // is paid and must show none of it; the glint itself still plays before.
    const QRect face(17, 32, 100, 64);
    auto pale = [&](const QImage& frame) {
        int n = 0;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x) {
                const QRgb c = frame.pixel(x, y);
                n += Spread(c) < 20 && Luma(c) > 115;
            }
        return n;
    };
    int glintFrames = 0;
    // (the safe-cracker's own steel lettering is that pale and grey, so it is left out)
    for (const char* name : {"CVBonus-3spins", "CVBonus-5spins", "CVBonus-10spins", "CVBonus-20spins",
                             "CVBonus-Jackpotdoubled", "CVBonus-JackpotTrigger", "CVBonus-WinDoubled"}) {
        SCOPED_TRACE(name);
        EXPECT_LE(pale(PatternOf("DXReel1", name, 5)), 10);
        for (int k = 1; k < 5; ++k) glintFrames += pale(PatternOf("DXReel1", name, k)) > 100;
    }
    EXPECT_GE(glintFrames, 7) << "each plaque still catches the light once";
}

TEST(PictureDetailTest, AutoplayOnLightsTheAutoplayButton) {
    const QImage normal = PatternOf("DXMenu", "Buttons", 0);
    const QImage autoplay = PatternOf("DXMenu", "Buttons", 5);
    const L::Area a = L::kBarButtons[4].area;
    // a lamp-lit face: pale yellow, which the orange button at rest never shows
    auto lamp = [](QRgb c) { return qRed(c) > 220 && qGreen(c) > 170 && qBlue(c) < qRed(c) - 40; };
    int litBefore = 0, litAfter = 0, changed = 0, area = 0;
    for (int y = a.y1; y <= a.y2; ++y)
        for (int x = a.x1; x <= a.x2; ++x) {
            const QRgb n = normal.pixel(x, y - L::kButtonBarY), o = autoplay.pixel(x, y - L::kButtonBarY);
            litBefore += lamp(n);
            litAfter += lamp(o);
            changed += n != o;
            ++area;
        }
    EXPECT_GT(litAfter, area / 4) << "lit from inside";
    EXPECT_GT(litAfter, 2 * litBefore) << "the gloss of the button at rest is a fraction of it";
    EXPECT_GT(changed, area * 3 / 4) << "the whole button changes, not just its shading";
}

TEST(PictureDetailTest, MenuTabReadsAsATabAtTheScreenEdge) {
    const art::ManifestItem* item = FindItem("DXMenu", "MenuTab");
    ASSERT_NE(item, nullptr);
    const QImage sheet = LoadPicture(*item);
    ASSERT_EQ(PatternCount(*item, sheet), 2);
    const QImage rest = Pattern(*item, sheet, 0), pressed = Pattern(*item, sheet, 1);
    EXPECT_EQ(rest.size(), QSize(L::kMenuTabW, L::kMenuTabH));
    EXPECT_NE(rest, pressed);
    for (const QImage& tab : {rest, pressed}) {
        // rounded on the left, where the backdrop shows round it; cut by the screen's edge
        // on the right, where it runs on
        EXPECT_EQ(qAlpha(tab.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(tab.pixel(0, L::kMenuTabH - 1)), 0);
        EXPECT_EQ(qAlpha(tab.pixel(L::kMenuTabW - 1, L::kMenuTabH / 2)), 255);
        int white = 0;
        for (int y = 0; y < tab.height(); ++y)
            for (int x = 0; x < tab.width(); ++x) white += Luma(tab.pixel(x, y)) > 200 && Spread(tab.pixel(x, y)) < 40;
        EXPECT_GT(white, 40) << "the light MENU lettering";
    }
    // the tab is the visible part of button 18's click area
    EXPECT_EQ(L::kMenuTabArea.x1 + L::kMenuTabW, 800);
    EXPECT_EQ(L::kMenuTabArea.y2 - L::kMenuTabArea.y1 + 1, L::kMenuTabH);
}

}  // namespace
}  // namespace tresmont::testing
