/*
 * Builds the fixture art the presentation tests draw with, and the ScreenRig they share.
 * FixtureArt writes small pictures into the folder held by dir_, together with a tab-separated
 * manifest that LoadImageLists reads back. Each manifest line gives the list, index, name, file,
 * pattern size, transparency and key colour. Pictures are coloured by PatternColour and
 * BackdropPixel, so any pixel identifies the item, pattern or backdrop position that produced it.
 * FixtureLists builds the art and the lists once per process, and every ScreenRig starts from them
 * with recording surfaces fitted into its screen.
 */
#include "tests/presentation/fixtures.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <gtest/gtest.h>
#include <jpeglib.h>

#include "engine/symbols.h"
#include "engine/win_evaluation.h"

namespace tresmont::testing {
namespace {

// Text needs the font database, which needs a GUI application.
class GuiEnvironment : public ::testing::Environment {
public:
    // Offscreen is chosen only when no platform is set, so the environment can still pick one.
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // An application made elsewhere is reused. Only one made here is destroyed in TearDown.
        if (QGuiApplication::instance() == nullptr) app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    // These are members because QGuiApplication holds on to argc and argv for its whole lifetime.
    int argc_ = 1;
    char name_[16] = "presentation";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// Registration runs during static initialisation, before any test, and Google Test takes ownership
// of the environment.
[[maybe_unused]] ::testing::Environment* const kGui =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

struct Layout {
    int Cols, Rows, PatternW, PatternH;
};

// Gives the columns, rows and pattern size of each reel picture. Zero pattern sizes get picture
// sizes in FixtureArt's constructor, and indices not listed get two 135 × 128 patterns.
Layout ReelLayout(int index) {
    switch (index) {
        case 6: case 22: case 23: return {10, 5, 135, 128};
        case 9: return {10, 6, 135, 128};
        case 15: return {11, 4, 135, 128};
        case 21: return {9, 4, 135, 128};
        case 33: return {4, 1, 45, 0};
        case 36: case 37: return {1, 1, 0, 0};
        case 38: return {1, 33, 0, 1};
        case 41: case 42: return {1, 1, 0, 0};
        case 43: return {1, 1, 156, 139};
        default: return {2, 1, 135, 128};
    }
}

// Cells are numbered row by row, so with 2 columns the cell at row 1, column 0 is pattern 2 and
// gets that pattern's colour.
QImage Patterns(bool menu, int index, int cols, int rows, int w, int h) {
    QImage img(cols * w, rows * h, QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const QRgb colour = PatternColour(menu, index, r * cols + c);
            for (int y = 0; y < h; ++y) {
                // Format_RGB32 stores one 32-bit QRgb per pixel, so a scan line can be written as
                // a QRgb array.
                auto* line = reinterpret_cast<QRgb*>(img.scanLine(r * h + y));
                for (int x = 0; x < w; ++x) line[c * w + x] = colour;
            }
        }
    return img;
}

QImage Solid(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

QImage Backdrop(int variant) {
    QImage img(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < 800; ++x) line[x] = BackdropPixel(variant, x, y);
    }
    return img;
}

}  // namespace

QRgb PatternColour(bool menu, int item, int pattern) {
    // Red carries the item, green the pattern and blue the list. Item 2, pattern 1 on the reels
    // gives (24, 4, 0x40).
    return qRgb(16 + item * 4, (pattern * 4) & 0xFF, menu ? 0xC0 : 0x40);
}

QRgb BackdropPixel(int variant, int x, int y) {
    // Red and green take the low bytes of x and y. Blue packs their high bits and the variant, so
    // no two pixels of an 800 × 600 backdrop match. Example: variant 0 at 5,595 gives (5, 83, 8).
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) & 3) | (((y >> 8) & 3) << 2) | (variant << 4));
}

QByteArray EncodeJpeg(const QImage& source) {
    // RGB888 rows are packed R, G, B bytes, which matches three input components in JCS_RGB.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and sets size as it compresses. The bytes are copied
    // into the QByteArray before the buffer is freed.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes a non-const row pointer but only reads the samples.
        JSAMPROW row = const_cast<uchar*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray out(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

FixtureArt::FixtureArt() {
    const QString folder = dir_.path();
    QFile manifest(ManifestPath());
    // If the manifest cannot be opened, the constructor writes no art at all.
    if (!manifest.open(QIODevice::WriteOnly)) return;
    QTextStream out(&manifest);
    out << "# fixture art\n";
    auto line = [&](const char* list, int index, const QString& name, const QString& file, int pw,
                    int ph, int transparent, const char* colour) {
        out << list << '\t' << index << '\t' << name << '\t' << file << '\t' << pw << '\t' << ph << '\t'
            << transparent << '\t' << colour << '\n';
    };
    const auto& names = ReelImageNames();
    for (int i = 0; i < kReelImageCount; ++i) {
        const QString name = QString::fromLatin1(names[static_cast<size_t>(i)].data(),
                                                 static_cast<qsizetype>(names[static_cast<size_t>(i)].size()));
        // These entries keep their index but have no file, which is written as -.
        if (i == 0 || i == 35 || i == 39) {   // Left Blank, RS, Temp: no picture
            line("DXReel1", i, name, "-", 0, 0, 0, "#FF00FF");
            continue;
        }
        const QString file = QString("reel_%1.png").arg(i);
        QImage picture;
        int pw = 0, ph = 0, transparent = 0;
        if (i == 34) {   // RChip: a 10 x 10 chip in a keyed 20 x 20 square
            // The key colour fills the square around the chip, and transparent 1 marks the picture
            // as keyed.
            picture = Solid(20, 20, kKeyColour);
            for (int y = 5; y < 15; ++y)
                for (int x = 5; x < 15; ++x) picture.setPixel(x, y, PatternColour(false, 34, 0));
            transparent = 1;
        } else if (i == 36 || i == 37) {
            picture = Solid(31, 33, i == 36 ? kMarkerColour : PatternColour(false, i, 0));
        } else if (i == 38) {
            picture = Solid(31, 33, kGaugeColour);
            ph = 1;
        } else if (i == 41 || i == 42) {
            // These are 300 × 100, the banner size that the reel banner test centres.
            picture = Solid(300, 100, PatternColour(false, i, 0));
        } else {
            const Layout l = ReelLayout(i);
            // A zero pattern size still needs a real picture size: 135 wide, and 45 high for item
            // 33 or 128 otherwise.
            const int w = l.PatternW > 0 ? l.PatternW : 135;
            const int h = l.PatternH > 0 ? l.PatternH : (i == 33 ? 45 : 128);
            picture = Patterns(false, i, l.Cols, l.Rows, w, h);
            pw = l.PatternW;
            ph = l.PatternH;
            // The animated symbols are listed as whole pictures; start-up re-applies
            // their pattern width (InitDirectX).
            if (i == 6 || i == 9) pw = 0;
        }
        picture.save(folder + "/" + file);
        line("DXReel1", i, name, file, pw, ph, transparent, "#FF00FF");
    }

    // Menu indices follow line order through m++, so inserting a line renumbers every later entry.
    int m = 0;
    line("DXMenu", m++, "Left blank", "-", 0, 0, 0, "#000000");
    Solid(800, 600, PatternColour(true, 1, 0)).save(folder + "/menuscreen.png");
    line("DXMenu", m++, "Menuscreen", "menuscreen.png", 0, 0, 0, "#000000");
    for (int v = 0; v < 3; ++v) {
        const QString file = QString("backdrop_%1.png").arg(v);
        // There are three backdrop variants, and the variant bits in blue tell which backdrop a
        // pixel came from.
        Backdrop(v).save(folder + "/" + file);
        static const char* kNames[] = {"Gamebg", "Gamebg-feature", "Gamebg-cashdiamond"};
        line("DXMenu", m++, kNames[v], file, 0, 0, 0, "#000000");
    }
    {
        QFile jpeg(folder + "/paytable.jpg");
        // A real JPEG, unlike the PNGs, takes the loader's JPEG path.
        if (jpeg.open(QIODevice::WriteOnly)) jpeg.write(EncodeJpeg(Solid(64, 48, kJpegColour)));
        line("DXMenu", m++, "Paytable", "paytable.jpg", 0, 0, 0, "#000000");
    }
    // Thirteen stacked 800 × 90 patterns, listed with that pattern size.
    Patterns(true, 6, 1, 13, 800, 90).save(folder + "/buttons.png");
    line("DXMenu", m++, "Buttons", "buttons.png", 800, 90, 0, "#000000");
    line("DXMenu", m++, "Temp", "-", 0, 0, 0, "#000000");
    Patterns(true, 8, 2, 1, 295, 275).save(folder + "/wheel.png");
    line("DXMenu", m++, "RTWheelNew", "wheel.png", 0, 0, 1, "#FF00FF");
    {
        QImage cvbg(800, 600, QImage::Format_RGB32);
        cvbg.fill(PatternColour(true, 9, 0));
        for (int y = 0; y < 600; ++y)
            for (int x = 400; x < 800; ++x) cvbg.setPixel(x, y, PatternColour(true, 9, 1));
        cvbg.save(folder + "/cvbg.png");
        line("DXMenu", m++, "CVBG", "cvbg.png", 0, 0, 0, "#000000");
    }
    Solid(300, 200, PatternColour(true, 10, 0)).save(folder + "/jackpothelp.png");
    line("DXMenu", m++, "Jackpothelp", "jackpothelp.png", 0, 0, 0, "#000000");
    QFile garbage(folder + "/broken.jpg");
    // These bytes are not a decodable JPEG, yet they are listed like a real picture.
    if (garbage.open(QIODevice::WriteOnly)) garbage.write("\xFF\xD8 this is not a jpeg");
    line("DXMenu", m++, "Broken", "broken.jpg", 0, 0, 0, "#000000");
    Patterns(true, 11, 2, 1, 48, 34).save(folder + "/menu_tab.png");
    line("DXMenu", m++, "MenuTab", "menu_tab.png", 48, 34, 0, "#000000");
}

void FixtureArt::Load(ImageLists& lists) const {
    std::vector<std::string> problems;
    // ASSERT_TRUE in a void function returns from Load as soon as loading fails.
    ASSERT_TRUE(LoadImageLists(ManifestPath(), lists, &problems));
}

void FillPlainStrips(MachineState& s) {
    // Eleven symbols repeat along each strip, shifted one place per reel: reel 1, stop 1 takes
    // kRun[2], which is 3.
    static constexpr SymbolId kRun[] = {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13};
    for (int r = 1; r <= kMaxReels; ++r)
        for (int stop = 1; stop <= kStops; ++stop)
            s.Strips[static_cast<size_t>(r)][stop] = kRun[(stop + r) % 11];
}

const ImageLists& FixtureLists() {
    // Function-local statics build the art and load it on the first call only, then keep both for
    // the rest of the process.
    static const FixtureArt art;
    static const ImageLists lists = [] {
        ImageLists l;
        LoadImageLists(art.ManifestPath(), l);
        return l;
    }();
    return lists;
}

ScreenRig::ScreenRig() : Lists(FixtureLists()), Screen(State, Cells, Lists), Helpers(Screen, State, &Host) {
    // Raw pointers are kept before ownership passes to Screen, so tests can still read each
    // surface's logs.
    auto screen = std::make_unique<RecordingSurface>("DXDraw", 800, 600);
    auto reels = std::make_unique<RecordingSurface>("DXDraw1", 695, 384);
    Screen0 = screen.get();
    Reels = reels.get();
    Screen.ReplaceSurfaces(std::move(screen), std::move(reels));
    // InitDirectX comes after the swap and re-applies the pattern widths of the animated symbols
    // that are listed without them.
    Screen.InitDirectX();
    Screen.PlayStarted = true;
    Screen.ReelSurfaceVisible = true;
    FillPlainStrips(State);
    WinEvaluator(State, Cells).TPLReset();
    // Reel r stops at index 10 × r, so reel 3 stops at 30.
    for (int r = 1; r <= kMaxReels; ++r) State.Reels[static_cast<size_t>(r)].StopIndex = 10 * r;
}

}  // namespace tresmont::testing
