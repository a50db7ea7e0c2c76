#pragma once
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/machine_state.h"
#include "platform/host.h"
#include "presentation/draw_surface.h"
#include "presentation/drawing_helpers.h"
#include "presentation/game_screen.h"
#include "presentation/image_list.h"

namespace tresmont::testing {

// Colour of pattern p of item i in the fixture art: unique per (list, item, pattern),
// so a probe tells exactly which pattern was drawn.
QRgb PatternColour(bool menu, int item, int pattern);
// The fixture backdrops encode their coordinates: a probe tells where it came from.
QRgb BackdropPixel(int variant, int x, int y);
constexpr QRgb kMarkerColour = 0xFFE0C020u;   // "ImageHS"
constexpr QRgb kGaugeColour = 0xFF606060u;    // "ImageHSG"
constexpr QRgb kKeyColour = 0xFFFF00FFu;      // transparent colour of "RChip"
constexpr QRgb kJpegColour = 0xFF3070B0u;     // solid "Paytable" JPEG

// Encodes a picture as JPEG with libjpeg (quality 95).
QByteArray EncodeJpeg(const QImage& image);

// A manifest and pictures written to a temporary folder: every reel item of the game
// with solid-colour patterns, three coordinate-coded backdrops, a 13-pattern button
// bar, a JPEG and a transparent item.
class FixtureArt {
public:
    FixtureArt();
    QString ManifestPath() const { return dir_.path() + "/manifest.tsv"; }
    QString Folder() const { return dir_.path(); }
    // Loads both lists from the fixture manifest (asserts on failure).
    void Load(ImageLists& lists) const;

private:
    QTemporaryDir dir_;
};

// The fixture art loaded once; pictures are shared, so copies are cheap.
const ImageLists& FixtureLists();

// A host that runs on nothing: pumps call a hook, waits are counted.
class FakeTimer : public HostTimer {
public:
    FakeTimer(int ms, std::function<void()> h) : interval_(ms), handler_(std::move(h)) {}
    void SetEnabled(bool on) override { enabled_ = on; }
    bool Enabled() const override { return enabled_; }
    void SetInterval(int ms) override { interval_ = ms; }
    int Interval() const override { return interval_; }
    void Fire() { if (handler_) handler_(); }

private:
    bool enabled_ = true;
    int interval_;
    std::function<void()> handler_;
};

class FakeHost : public Host {
public:
    void Pump() override {
        ++Pumps;
        if (OnPump) OnPump();
    }
    int64_t Ticks() const override { return Now; }
    void WaitForRefresh() override {
        ++Refreshes;
        Now += 16;
    }
    std::unique_ptr<HostTimer> CreateTimer(const std::string& name, int ms,
                                           std::function<void()> handler) override {
        auto t = std::make_unique<FakeTimer>(ms, std::move(handler));
        Timers.push_back({name, t.get()});
        return t;
    }
    int Pumps = 0;
    int Refreshes = 0;
    int64_t Now = 0;
    std::function<void()> OnPump;
    std::vector<std::pair<std::string, FakeTimer*>> Timers;
};

// Records what is drawn, then draws it.
class RecordingSurface : public DrawSurface {
public:
    using DrawSurface::DrawSurface;
    using DrawSurface::Draw;
    struct DrawCall {
        std::string Item;
        int Pattern;
        int X, Y;
    };
    struct TextCall {
        int X, Y;
        std::string Text;
        TextStyle Style;
    };
    void Draw(const ImageItem* item, int pattern, int x, int y) override {
        if (item && item->Pattern(pattern)) Draws.push_back({item->Name, pattern, x, y});
        DrawSurface::Draw(item, pattern, x, y);
    }
    void TextOut(int x, int y, std::string_view text, const TextStyle& style) override {
        Texts.push_back({x, y, std::string(text), style});
        DrawSurface::TextOut(x, y, text, style);
    }
    void Present() override {
        ++Presents;
        DrawSurface::Present();
    }
    void ClearLog() {
        Draws.clear();
        Texts.clear();
    }
    std::vector<DrawCall> Draws;
    std::vector<TextCall> Texts;
    int Presents = 0;
};

// Fills every strip with a repeating run of regular symbols without scatters or wilds.
void FillPlainStrips(MachineState& s);

// A machine, its art and a screen with recording surfaces, ready to draw.
struct ScreenRig {
    ScreenRig();
    ImageLists Lists;
    MachineState State;
    TImageLocations Cells;
    GameScreen Screen;
    RecordingSurface* Screen0 = nullptr;   // DXDraw
    RecordingSurface* Reels = nullptr;     // DXDraw1
    FakeHost Host;
    DrawingHelpers Helpers;
};

}  // namespace tresmont::testing
