// The 2D layer's frame costs on a menu screen of about forty views at 1280 x 800.

#include "host/async/TestMainLoop.hpp"
#include "tools/uigallery/GalleryViews.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace host::ui;

// The sample menu (its third row lit) laid out and drawn once: the screen before the measured frames.
struct DrawnMenu {
    host::TestMainLoop loop;
    ViewHost ui{tools::uigallery::sampleMenu(2), {1280, 800}, 1};
    DrawnMenu() { ui.render(); }
};

// Layout of the whole tree (with the display list it produces, compared with the last).
void BM_MenuLayout(benchmark::State& state) {
    DrawnMenu menu;
    for (auto _ : state) {
        menu.ui.setNeedsLayout();
        benchmark::DoNotOptimize(menu.ui.render());
    }
}
BENCHMARK(BM_MenuLayout)->Unit(benchmark::kMillisecond);

// Rasterising every view of the screen into the layer.
void BM_MenuFullDraw(benchmark::State& state) {
    DrawnMenu menu;
    for (auto _ : state) {
        menu.ui.setNeedsFullRedraw();
        benchmark::DoNotOptimize(menu.ui.render());
    }
}
BENCHMARK(BM_MenuFullDraw)->Unit(benchmark::kMillisecond);

// A frame where nothing changed.
void BM_MenuUnchangedFrame(benchmark::State& state) {
    DrawnMenu menu;
    for (auto _ : state) {
        benchmark::DoNotOptimize(menu.ui.render());
    }
}
BENCHMARK(BM_MenuUnchangedFrame)->Unit(benchmark::kMicrosecond);

// A state change that lights another row: rebuild, layout and redraw of what changed.
void BM_MenuHighlightChange(benchmark::State& state) {
    DrawnMenu menu;
    int row = 0;
    for (auto _ : state) {
        menu.ui.setRoot(tools::uigallery::sampleMenu(row++ % 8));
        benchmark::DoNotOptimize(menu.ui.render());
    }
}
BENCHMARK(BM_MenuHighlightChange)->Unit(benchmark::kMillisecond);

} // namespace
