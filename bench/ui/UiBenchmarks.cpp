// The 2D layer's frame costs on a menu screen of about forty views at 1280 x 800.

#include "host/async/TestMainLoop.hpp"
#include "tools/uigallery/GalleryViews.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace host::ui;

// Layout of the whole tree (with the display list it produces, compared with the last).
void BM_MenuLayout(benchmark::State& state) {
    host::TestMainLoop loop;
    ViewHost ui(tools::uigallery::sampleMenu(2), {1280, 800}, 1);
    ui.render();
    for (auto _ : state) {
        ui.setNeedsLayout();
        benchmark::DoNotOptimize(ui.render());
    }
}
BENCHMARK(BM_MenuLayout)->Unit(benchmark::kMillisecond);

// Rasterising every view of the screen into the layer.
void BM_MenuFullDraw(benchmark::State& state) {
    host::TestMainLoop loop;
    ViewHost ui(tools::uigallery::sampleMenu(2), {1280, 800}, 1);
    ui.render();
    for (auto _ : state) {
        ui.setNeedsFullRedraw();
        benchmark::DoNotOptimize(ui.render());
    }
}
BENCHMARK(BM_MenuFullDraw)->Unit(benchmark::kMillisecond);

// A frame where nothing changed.
void BM_MenuUnchangedFrame(benchmark::State& state) {
    host::TestMainLoop loop;
    ViewHost ui(tools::uigallery::sampleMenu(2), {1280, 800}, 1);
    ui.render();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui.render());
    }
}
BENCHMARK(BM_MenuUnchangedFrame)->Unit(benchmark::kMicrosecond);

// A state change that lights another row: rebuild, layout and redraw of what changed.
void BM_MenuHighlightChange(benchmark::State& state) {
    host::TestMainLoop loop;
    ViewHost ui(tools::uigallery::sampleMenu(2), {1280, 800}, 1);
    ui.render();
    int row = 0;
    for (auto _ : state) {
        ui.setRoot(tools::uigallery::sampleMenu(row++ % 8));
        benchmark::DoNotOptimize(ui.render());
    }
}
BENCHMARK(BM_MenuHighlightChange)->Unit(benchmark::kMillisecond);

} // namespace
