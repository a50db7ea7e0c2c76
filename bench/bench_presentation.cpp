// Speed of the drawing that happens between timer ticks: recomposing the reel window,
// redrawing the meter panel, one animation frame and a whole spin presented to an
// off-screen picture, all on art of the real sizes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "engine/machine_state.h"
#include "engine/reel_strips.h"
#include "engine/rng.h"
#include "engine/symbols.h"
#include "engine/win_evaluation.h"
#include "presentation/drawing_helpers.h"
#include "presentation/game_screen.h"
#include "presentation/meter_panel.h"
#include "presentation/reel_animation.h"

namespace tresmont {
namespace {

// Creates one QGuiApplication for the whole process, so every Rig can draw with Qt. The argc and
// argv are static because Qt requires them to stay valid while the application object lives. The
// offscreen platform is chosen only when QT_QPA_PLATFORM is unset, so a run with no display still
// starts and an explicit choice is respected.
void EnsureApp() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// Every host call returns at once. Pump and WaitForRefresh do nothing, Ticks is always 0 and
// CreateTimer gives no timer, so the host adds no waiting to what is measured.
class NullHost : public Host {
public:
    void Pump() override {}
    int64_t Ticks() const override { return 0; }
    void WaitForRefresh() override {}
    std::unique_ptr<HostTimer> CreateTimer(const std::string&, int, std::function<void()>) override {
        return nullptr;
    }
};

// Fills a w x h RGB32 picture with pseudo-random opaque colours from xorshift steps. The same seed
// always gives the same picture, so separate runs draw identical art.
QImage Noise(int w, int h, uint32_t seed) {
    QImage img(w, h, QImage::Format_RGB32);
    // The +1 makes seed 0 start from state 1 rather than 0, a state the xorshift steps would never
    // leave.
    uint32_t x = seed * 2654435761u + 1;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int i = 0; i < w; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            // Alpha is forced to opaque, and the low 24 bits of the state become the colour.
            line[i] = 0xFF000000u | (x & 0xFFFFFF);
        }
    }
    return img;
}

// Art of the sizes the game carries: 270 x 128 symbols, animation sheets, 800 x 600
// backdrops and the 13-pattern button bar.
void MakeArt(ImageLists& lists) {
    const auto& names = ReelImageNames();
    for (int i = 0; i < kReelImageCount; ++i) {
        ImageItem& item = lists.DXReel1.Slot(i);
        item.Name = std::string(names[static_cast<size_t>(i)]);
        // Slots 0, 35 and 39 keep their names but get no picture. Slots 36 and 38 get small 31 x
        // 33 pictures.
        if (i == 0 || i == 35 || i == 39) continue;
        if (i == 36) {
            item.SetPicture(Noise(31, 33, 36));
            continue;
        }
        if (i == 38) {
            item.SetPatternSize(0, 1);
            item.SetPicture(Noise(31, 33, 38));
            continue;
        }
        item.SetPatternSize(135, 128);
        // Animation sheets are several rows of 1350-wide art. For example, i = 9 gives 6 rows and
        // a 1350 x 768 picture, i = 6 gives 1350 x 640, and a plain symbol is 270 x 128.
        const int rows = (i == 6 || i == 22 || i == 23) ? 5 : i == 9 ? 6 : 1;
        item.SetPicture(Noise(rows > 1 ? 1350 : 270, 128 * rows, static_cast<uint32_t>(i)));
    }
    // Slot 0 stays empty and slots 1 to 3 are 800 x 600 backdrops. Slot 4 stacks 13 patterns of
    // 800 x 90, giving 800 x 1170.
    const char* menu[] = {"Left blank", "Gamebg", "Gamebg-feature", "Gamebg-cashdiamond", "Buttons"};
    for (int i = 0; i < 5; ++i) {
        ImageItem& item = lists.DXMenu.Slot(i);
        item.Name = menu[i];
        if (i == 0) continue;
        if (i == 4) {
            item.SetPatternSize(800, 90);
            item.SetPicture(Noise(800, 90 * 13, 99));
        } else {
            item.SetPicture(Noise(800, 600, static_cast<uint32_t>(100 + i)));
        }
    }
}

// Members are built in declaration order, so lists, state, cells, rng and host exist before
// screen, helpers, panel and anim bind references to them. The constructor body then runs after
// all of them are built.
struct Rig {
    Rig() {
        EnsureApp();
        MakeArt(lists);
        StripGenerator(state, rng).RAR();
        WinEvaluator(state, cells).TPLReset();
        // Reels are numbered from 1, and each gets a random stop drawn from kStops after the
        // strips were generated from the same rng.
        for (int r = 1; r <= kReels; ++r) state.Reels[static_cast<size_t>(r)].StopIndex = rng.Random(kStops);
        // These readings give the measured draws non-zero meters, free games and a shown jackpot,
        // rather than an idle screen.
        screen.PlayStarted = true;
        screen.ReelSurfaceVisible = true;
        state.Credits = 1234567;
        state.FreeGamesActive = true;
        state.BestWin = 100000;
        state.Win = 42000;
        sources.ShowJackpot = true;
        sources.Jackpot = 12345.67;
    }
    ImageLists lists;
    MachineState state;
    TImageLocations cells;
    FastRng rng{7};
    NullHost host;
    GameScreen screen{state, cells, lists};
    DrawingHelpers helpers{screen, state, &host};
    MeterPanelSources sources;
    MeterPanel panel{screen, state, sources, helpers};
    ReelAnimator anim{state, screen, host, rng};
};

// Each iteration recomposes the reel window and ends the scene on DXDraw1, so the time covers one
// full composition.
void BM_InitScreen(benchmark::State& st) {
    Rig rig;
    for (auto _ : st) {
        rig.screen.InitScreen(false);
        rig.screen.DXDraw1().EndScene();
    }
}
BENCHMARK(BM_InitScreen)->Unit(benchmark::kMicrosecond);

void BM_DrawMeterPanel(benchmark::State& st) {
    Rig rig;
    double win = 0;
    for (auto _ : st) {
        win += 25;   // a meter that changes, as during a count-up
        rig.panel.DrawMeterPanel(false, win);
        rig.screen.DXDraw().EndScene();
    }
}
BENCHMARK(BM_DrawMeterPanel)->Unit(benchmark::kMicrosecond);

// One frame of the reel loop with every reel moving.
void BM_NDRFrame(benchmark::State& st) {
    Rig rig;
    // Composed once before timing, so every frame is drawn over a screen that is already set up.
    rig.screen.InitScreen(false);
    // The first frame callback raises ShuttingDown, which ends the reel loop, so each iteration
    // times a single frame.
    rig.anim.OnFrame = [&](const SpinFrameState&) { rig.state.ShuttingDown = true; };
    // Entry 0 is false and entries 1 to 5 are true, following the reel numbering from 1.
    const ReelFlags all{false, true, true, true, true, true};
    for (auto _ : st) {
        // The distances are reset on every iteration, so each frame starts with every reel still
        // far from stopping rather than where the last iteration left them.
        for (int r = 1; r <= kReels; ++r) rig.state.Reels[static_cast<size_t>(r)].SpinDistance = 5000;
        rig.state.ShuttingDown = false;
        rig.anim.NDR(all);
        rig.screen.DXDraw1().EndScene();
    }
}
BENCHMARK(BM_NDRFrame)->Unit(benchmark::kMicrosecond);

// A whole standard spin, each present composed into an 800 x 600 picture the way the
// window shows it.
void BM_WholeSpinPresented(benchmark::State& st) {
    Rig rig;
    QImage target(800, 600, QImage::Format_RGB32);
    int presents = 0;
    // On each present the screen is composed into target through a fresh QPainter, and the present
    // is counted.
    rig.screen.DXDraw1().OnPresent = [&](DrawSurface&) {
        QPainter p(&target);
        rig.screen.Compose(p, QRectF(0, 0, 800, 600));
        ++presents;
    };
    for (auto _ : st) {
        rig.state.ShuttingDown = false;
        rig.anim.StandardSpin(true, true, 1, false, false, true, true, true);
    }
    // kAvgIterations divides the total by the iterations. For example, 2400 presents over 40 spins
    // reports 60.
    st.counters["presents/spin"] = benchmark::Counter(presents, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeSpinPresented)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tresmont
