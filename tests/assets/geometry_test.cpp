// Pixel probes: the pictures carry their buttons, panels, boxes and bet areas exactly
// where the game clicks and writes.

#include "tests/assets/asset_test_support.h"

#include "assets/gen/art_game_screens.h"
#include "assets/gen/screen_layout.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <algorithm>
#include <set>

namespace tresmont::testing {
namespace {

struct Rect {
    int x1, x2, y1, y2;  // inclusive, screen coordinates
};

QImage Picture(const char* list, const char* name) {
    const art::ManifestItem* item = FindItem(list, name);
    EXPECT_NE(item, nullptr) << name;
    return item ? LoadPicture(*item) : QImage();
}

TEST(GeometryTest, EachButtonPatternChangesOnlyItsOwnButton) {
    const Rect buttons[12] = {
        {105, 187, 547, 573}, {224, 306, 547, 573}, {343, 425, 547, 573}, {463, 545, 547, 573},
        {583, 665, 547, 573}, {693, 768, 525, 565}, {120, 202, 514, 540}, {233, 315, 514, 540},
        {345, 427, 514, 540}, {457, 539, 514, 540}, {574, 656, 514, 540}, {25, 90, 528, 573},
    };
    const art::ManifestItem* item = FindItem("DXMenu", "Buttons");
    ASSERT_NE(item, nullptr);
    const QImage bar = LoadPicture(*item);
    ASSERT_EQ(PatternCount(*item, bar), 13);
    const QImage up = Pattern(*item, bar, 0);
    for (int k = 1; k <= 12; ++k) {
        const Rect r = buttons[k - 1];
        const QImage pressed = Pattern(*item, bar, k);
        int inside = 0, outside = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 800; ++x) {
                if (up.pixel(x, y) == pressed.pixel(x, y)) continue;
                const int sy = y + 510;
                if (x >= r.x1 && x <= r.x2 && sy >= r.y1 && sy <= r.y2) ++inside;
                else ++outside;
            }
        EXPECT_EQ(outside, 0) << "pattern " << k << " changes pixels outside its button";
        EXPECT_GT(inside, 200) << "pattern " << k << " shows its button pressed";
    }
}

TEST(GeometryTest, RouletteNumbersAreColouredByTheBlackSet) {
    const std::set<int> black{2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35};
    const QImage table = Picture("DXMenu", "RTBackNew");
    ASSERT_EQ(table.size(), QSize(800, 600));
    for (int n = 1; n <= 36; ++n) {
        const int row = n % 3 == 0 ? 0 : (n % 3 == 2 ? 1 : 2);
        const int x1 = 370 + 28 * ((n - 1) / 3), y1 = 224 + 43 * row;
        const int cx = x1 + 13;
        // above and below the number painted in the middle of the area
        for (int y : {y1 + 7, y1 + 34}) {
            const QRgb c = table.pixel(cx, y);
            if (black.count(n)) { EXPECT_TRUE(Luma(c) < 60 && !RedDominant(c)) << n << " should be black"; }
            else { EXPECT_TRUE(RedDominant(c)) << n << " should be red"; }
        }
    }
    for (Rect z : {Rect{330, 368, 288, 351}, Rect{330, 368, 221, 287}}) {
        const QRgb c = table.pixel((z.x1 + z.x2) / 2, z.y1 + 8);
        EXPECT_TRUE(GreenDominant(c)) << "zero and double zero are green";
    }
}

TEST(GeometryTest, RouletteOutsideBetsAndExitAreDrawnInTheirAreas) {
    const QImage table = Picture("DXMenu", "RTBackNew");
    // the white rules of the drawn boxes run inside the click areas of the dozens, the
    // even-money bets and the columns; each area's centre lies on its box, not on a rule
    const Rect outside[] = {{368, 482, 347, 388}, {480, 594, 347, 388}, {592, 706, 347, 388},
                            {368, 426, 382, 423}, {424, 482, 382, 423}, {536, 594, 382, 423},
                            {706, 732, 224, 265}, {706, 732, 310, 351}, {706, 732, 267, 308}};
    for (const Rect& r : outside) {
        int white = 0;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) white += Luma(table.pixel(x, y)) > 200;
        EXPECT_GT(white, 20) << "a labelled box is drawn at " << r.x1 << "," << r.y1;
    }
    // red and black diamonds of the colour bets
    EXPECT_TRUE(RedDominant(table.pixel((480 + 538) / 2, 405)));
    const QRgb blackBet = table.pixel((536 + 594) / 2, 405);
    EXPECT_TRUE(Luma(blackBet) < 60 && !RedDominant(blackBet));
    // exit button in the lower right corner: red, where clicks at x >= 690, y > 550 leave
    EXPECT_TRUE(RedDominant(table.pixel(700, 572)));
    EXPECT_FALSE(RedDominant(table.pixel(680, 572)));
}

TEST(GeometryTest, GamblePanelsLieInsideTheirClickAreas) {
    const QImage bg = Picture("DXMenu", "GambleBG");
    struct Panel {
        const char* name;
        Rect r;
    };
    const Panel panels[] = {{"spades", {638, 724, 307, 394}}, {"clubs", {535, 621, 307, 394}},
                            {"diamonds", {189, 278, 307, 394}}, {"hearts", {84, 173, 307, 394}},
                            {"black", {548, 719, 218, 304}},  {"red", {98, 267, 218, 304}}};
    for (const Panel& p : panels) {
        const Rect r = p.r;
        const int cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
        // just inside each edge: panel, not felt
        for (QPoint in : {QPoint(r.x1 + 5, cy), QPoint(r.x2 - 5, cy), QPoint(cx, r.y1 + 5), QPoint(cx, r.y2 - 5)})
            EXPECT_FALSE(GreenDominant(bg.pixel(in))) << p.name << " panel reaches " << in.x() << "," << in.y();
        // one pixel outside each edge: the felt shows, the panel does not spill over
        for (QPoint out : {QPoint(r.x1 - 1, cy), QPoint(r.x2 + 1, cy), QPoint(cx, r.y1 - 1), QPoint(cx, r.y2 + 1)})
            EXPECT_TRUE(GreenDominant(bg.pixel(out))) << p.name << " panel spills to " << out.x() << "," << out.y();
    }
    EXPECT_TRUE(RedDominant(bg.pixel(106, 240))) << "the red panel is red";
    EXPECT_LT(Luma(bg.pixel(556, 240)), 80) << "the black panel is dark";
    // collect button: a light label on a button inside 654..771 x 516..569
    int light = 0;
    for (int y = 516; y <= 569; ++y)
        for (int x = 654; x <= 771; ++x) light += Luma(bg.pixel(x, y)) > 220;
    EXPECT_GT(light, 80);
}

TEST(GeometryTest, BackdropsCarryTheMeterBoxes) {
    for (const char* name : {"Gamebg", "Gamebg-feature", "Gamebg-cashdiamond"}) {
        const QImage bg = Picture("DXMenu", name);
        // bet, win and credits are written in white from (x, 57): dark boxes there
        for (int x : {140, 252, 438})
            for (int dx : {2, 40})
                EXPECT_LT(Luma(bg.pixel(x + dx, 66)), 50) << name << " meter box at x " << x;
        const bool normal = QString(name) == "Gamebg";
        // the vault balance is written in black at (45, 27) on the normal backdrop
        if (normal) { EXPECT_GT(Luma(bg.pixel(52, 33)), 170) << "light vault balance box"; }
        // the feature jackpot is written black on white at (655, 59) on the feature backdrops
        else { EXPECT_GT(Luma(bg.pixel(662, 66)), 170) << name << " light jackpot box"; }
    }
}

TEST(GeometryTest, FreeGameBackdropsKeepTheMultiplierLabelClear) {
    // while free games run, the multiplier label (99 x 23) sits at the reel window's
    // left edge at y 30; nothing of the backdrop may peek out round it
    const Rect label{52, 150, 30, 52};
    const Rect around{label.x1 - 1, label.x2 + 1, label.y1 - 1, label.y2 + 1};
    for (const char* name : {"Gamebg-feature", "Gamebg-cashdiamond"}) {
        SCOPED_TRACE(name);
        const QImage bg = Picture("DXMenu", name);
        std::vector<int> lumas;
        for (int y = around.y1; y <= around.y2; ++y)
            for (int x = around.x1; x <= around.x2; ++x) lumas.push_back(Luma(bg.pixel(x, y)));
        std::sort(lumas.begin(), lumas.end());
        const int median = lumas[lumas.size() / 2];
        int odd = 0;
        for (int l : lumas) odd += std::abs(l - median) > 24;
        EXPECT_EQ(odd, 0) << "plain wall under the label (median luma " << median << ")";
        EXPECT_LT(median, 90) << "a dark wall, like the label's own black";
    }
}

TEST(GeometryTest, JackpotCarIsNotThePayingArmouredCar) {
    // the car that grows the jackpot wears red and gold; the paying symbol steel and green
    auto share = [](const QImage& img, bool (*test)(QRgb)) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += test(img.pixel(x, y));
        return static_cast<double>(n) / (img.width() * img.height());
    };
    const art::ManifestItem* car = FindItem("DXReel1", "CarAnim");
    const art::ManifestItem* symbol = FindItem("DXReel1", "Armoured Car");
    ASSERT_TRUE(car && symbol);
    const QImage carPicture = LoadPicture(*car), symbolPicture = LoadPicture(*symbol);
    const QImage paying = Pattern(*symbol, symbolPicture, 0);
    for (int k : {0, 17, 49}) {
        SCOPED_TRACE(k);
        const QImage jackpot = Pattern(*car, carPicture, k);
        EXPECT_GT(share(jackpot, RedDominant), 0.06) << "a red band and lettering";
        EXPECT_LT(share(paying, RedDominant), 0.01);
        EXPECT_GT(share(paying, GreenDominant), share(jackpot, GreenDominant) + 0.02) << "no green band";
    }
}

TEST(GeometryTest, PaylineButtonsShowTheirLineColours) {
    struct Slot {
        int line, left, top;
    };
    const Slot tags[] = {{1, 6, 304},    {2, 6, 133},    {13, 6, 273},   {14, 761, 218},
                          {20, 761, 133}, {25, 761, 473}, {1, 761, 304}};
    const QImage bg = Picture("DXMenu", "Gamebg");
    for (const Slot& s : tags) {
        // the tag fills its 35 x 25 click area: its pixels are far brighter than the
        // dark column around it
        long sum = 0;
        for (int y = s.top + 3; y <= s.top + 22; ++y)
            for (int x = s.left + 3; x <= s.left + 30; ++x) sum += Luma(bg.pixel(x, y));
        EXPECT_GT(sum / (20 * 28), 90) << "line " << s.line << " tag at " << s.left << "," << s.top;
    }
}

TEST(GeometryTest, HelpPictureHasItsCloseButton) {
    const QImage help = Picture("DXMenu", "Howtoplay");
    int green = 0;
    for (int y = 520; y <= 549; ++y)
        for (int x = 566; x <= 755; ++x) green += GreenDominant(help.pixel(x, y));
    EXPECT_GT(green, 190 * 30 / 2) << "the close button fills x 562-759, y 517-552";
    EXPECT_FALSE(GreenDominant(help.pixel(540, 534)));
}

TEST(GeometryTest, PaytableAndHelpTextsFitTheirPanels) {
    std::vector<art::TextBlock> blocks = art::HelpTextBlocks();
    const std::vector<art::TextBlock> pay = art::PaytableTextBlocks();
    blocks.insert(blocks.end(), pay.begin(), pay.end());
    ASSERT_GT(blocks.size(), 20u);
    const QRectF screen(0, 0, 800, 600);
    for (const art::TextBlock& b : blocks) {
        const std::string where = b.where.toStdString();
        EXPECT_TRUE(screen.contains(b.box)) << where;
        // The painter clips a paragraph at its box, so text that does not fit is cut off
        // rather than spilling over: measure what the words need.
        const QFontMetricsF fm(b.font);
        if (b.flags & Qt::TextWordWrap) {
            const QRectF need = fm.boundingRect(b.box, b.flags, b.text);
            EXPECT_LE(need.width(), b.box.width()) << where << ": " << b.text.toStdString();
            EXPECT_GE(b.box.bottom() - need.bottom(), 4) << where << " needs " << need.height() << " px: "
                                                          << b.text.toStdString();
        } else {
            // single lines are placed by their ink
            EXPECT_LE(fm.horizontalAdvance(b.text), b.box.width()) << where << ": " << b.text.toStdString();
            EXPECT_LE(fm.tightBoundingRect(b.text).height(), b.box.height()) << where;
        }
    }
    // captions under the pay symbols keep clear of the columns the game writes amounts into
    for (const art::TextBlock& b : pay) {
        if (!b.where.endsWith("caption")) continue;
        for (const auto& box : art::layout::kPayBoxes)
            EXPECT_FALSE(b.box.intersects(QRectF(box.x - 6, box.y + 6, 114, 74))) << b.where.toStdString();
    }
}

TEST(GeometryTest, HelpExplainsTheGameAndItsKeys) {
    QString body, keys;
    for (const art::TextBlock& b : art::HelpTextBlocks()) {
        if (b.where.endsWith(" key")) keys += b.text + "|";
        else body += b.text + " ";
    }
    for (const char* words : {"25 lines", "WILD", "triples", "scatter", "20, 24 or 32 free games", "tripled",
                              "vault balance", "safe", "golden safes", "Armoured cars", "five dials",
                              "GAMBLE", "card", "ROULETTE"})
        EXPECT_TRUE(body.contains(words, Qt::CaseInsensitive)) << words;
    for (const char* key : {"Space/Enter", "A", "F1", "F2", "F10", "B", "U", "W", "Z"})
        EXPECT_TRUE(keys.split('|').contains(key)) << key;
    // the scatter pays on the total bet, the other boxes on the bet per line
    QString captions;
    for (const art::TextBlock& b : art::PaytableTextBlocks())
        if (b.where.startsWith("Paytable Scatter")) captions += b.text;
    EXPECT_TRUE(captions.contains("TOTAL BET"));
}

TEST(GeometryTest, DialShowsGreenUnderThePointerExactlyOnUnlockingPositions) {
    const art::ManifestItem* item = FindItem("DXReel1", "JDial");
    ASSERT_NE(item, nullptr);
    const QImage dials = LoadPicture(*item);
    ASSERT_EQ(PatternCount(*item, dials), 32);
    for (int f = 0; f <= 30; ++f) {
        const QImage d = Pattern(*item, dials, f);
        const QRgb under = d.pixel(78, 16);  // the zone ring just below the fixed pointer
        if (f >= 13 && f <= 22) { EXPECT_TRUE(GreenDominant(under)) << "position " << f << " unlocks"; }
        else { EXPECT_FALSE(GreenDominant(under)) << "position " << f << " overstops"; }
    }
    // the unlocked dial glows green; every pattern has its stop button at (37, 96)
    EXPECT_TRUE(GreenDominant(Pattern(*item, dials, 31).pixel(60, 50)));
    for (int f : {0, 15, 30}) EXPECT_TRUE(RedDominant(Pattern(*item, dials, f).pixel(45, 114)));
}

TEST(GeometryTest, EverySafeTierLooksDifferent) {
    for (const char* name : {"CVSpinSafes", "CVSpinSafesSilver", "CVMultiSafes", "CVMultiSafesSilver"}) {
        const art::ManifestItem* item = FindItem("DXMenu", name);
        ASSERT_NE(item, nullptr);
        const QImage sheet = LoadPicture(*item);
        ASSERT_EQ(PatternCount(*item, sheet), 16);
        for (int a = 0; a < 16; ++a)
            for (int b = a + 1; b < 16; ++b)
                EXPECT_NE(Pattern(*item, sheet, a), Pattern(*item, sheet, b)) << name << " tiers " << a << "," << b;
    }
    // silver safes are grey, the coloured ones are not
    const QImage spin = Pattern(*FindItem("DXMenu", "CVSpinSafes"), LoadPicture(*FindItem("DXMenu", "CVSpinSafes")), 0);
    const QImage silver =
        Pattern(*FindItem("DXMenu", "CVSpinSafesSilver"), LoadPicture(*FindItem("DXMenu", "CVSpinSafesSilver")), 0);
    const QColor a(spin.pixel(90, 45)), b(silver.pixel(90, 45));
    EXPECT_GT(a.hsvSaturation(), b.hsvSaturation() + 60);
}

TEST(GeometryTest, VaultFramesOpenTheDoorStepByStep) {
    // each frame differs from the one before, and the opening shows more gold inside
    QImage previous;
    int previousGold = -1;
    for (int k = 1; k <= 9; ++k) {
        const QImage v = Picture("DXMenu", qPrintable(QString("V%1").arg(k)));
        ASSERT_EQ(v.size(), QSize(800, 400));
        int gold = 0;
        for (int y = 100; y < 300; y += 2)
            for (int x = 300; x < 500; x += 2) {
                const QRgb c = v.pixel(x, y);
                gold += qAlpha(c) > 200 && qRed(c) > 150 && qBlue(c) < 110;
            }
        if (!previous.isNull()) { EXPECT_NE(v, previous); }
        EXPECT_GE(gold, previousGold) << "frame " << k;
        previous = v;
        previousGold = gold;
    }
    EXPECT_GT(previousGold, 2000) << "the last frame shows the vault's gold";
}

}  // namespace
}  // namespace tresmont::testing
