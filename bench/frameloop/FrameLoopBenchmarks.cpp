// What the frame loop does while the screen is still and while something moves, over ten
// seconds of the loop's clock (a manual clock: waits take no real time, so the processor
// time measured is the loop's own work). Frames are counted, not rendered: the cost of
// drawing one is measured by the render benchmarks.
//
//   BM_StillGameList   a screen of nine game tiles, untouched
//   BM_StillTable      a running session's table (ticker, input, scene update), untouched
//   BM_MovingTable     the same table with one piece sliding for one second
//
// Counters, per ten seconds: framesDrawn, passes (times the loop woke), processorMs, and
// corePercent (processor time over the ten seconds); for tables also tableSteps (times the
// table's scene was updated: a still table whose parts all tell when they are due takes none).
//
// The same screens in a real window: FrameLoopWindowBenchmarks.cpp.
#include "app/FrameLoop.hpp"
#include "app/FrameStatistics.hpp"
#include "bench/frameloop/BenchGameList.hpp"
#include "bench/runner/TestGameSession.hpp"

#include <benchmark/benchmark.h>

#include <functional>
#include <utility>

namespace {

using benchframes::measuredSeconds;

// The window as the loop sees it, on the manual clock: waiting moves the clock on.
class CountingSurface final : public app::FrameSurface {
public:
    explicit CountingSurface(host::TestMainLoop& loop) : loop_(loop) {}
    std::vector<host::InputEvent> waitEvents(double timeoutSeconds) override {
        if (std::exchange(woken, false))
            return {};
        if (timeoutSeconds > 0)
            loop_.clock().advance(timeoutSeconds);
        return {};
    }
    // The next wait ends at once, as a window's does when work arrives for the loop.
    bool woken = false;
    void wake() override {}
    void sleep(double seconds) override { loop_.clock().advance(seconds); }
    void present(app::FrameComposer&, host::ui::ViewHost&, double) override {}
    void setTextInput(bool) override {}
    host::ResizeEvent size() const override { return {1280, 800, 1}; }
    double refreshSeconds() const override { return 1.0 / 60; }
    bool presentWaitsForRefresh() const override { return false; }

private:
    host::TestMainLoop& loop_;
};
// Runs the loop over `seconds` of its clock and reports what it did.
void measure(benchmark::State& state, host::TestMainLoop& loop, app::FrameLoop& frames,
             const std::function<void()>& beforeEachRun = nullptr, const host::Scene* table = nullptr) {
    // Settle: the first frames, the views' first look, the quiet time after.
    const double settled = loop.now() + 3;
    while (loop.now() < settled)
        frames.runPass();
    std::size_t frameCount = 0, passes = 0;
    std::uint64_t tableSteps = 0;
    double processor = 0;
    for (auto _ : state) {
        if (beforeEachRun)
            beforeEachRun();
        const std::uint64_t stepsBefore = table != nullptr ? table->updateCount() : 0;
        const std::size_t framesBefore = frames.framesDrawn();
        const double processorBefore = app::FrameStatistics::processorSeconds();
        const double end = loop.now() + measuredSeconds;
        while (loop.now() < end) {
            frames.runPass();
            ++passes;
        }
        processor += app::FrameStatistics::processorSeconds() - processorBefore;
        frameCount += frames.framesDrawn() - framesBefore;
        if (table != nullptr)
            tableSteps += table->updateCount() - stepsBefore;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["framesDrawn"] = static_cast<double>(frameCount) / runs;
    state.counters["passes"] = static_cast<double>(passes) / runs;
    state.counters["processorMs"] = processor * 1e3 / runs;
    state.counters["corePercent"] = processor * 100 / measuredSeconds / runs;
    if (table != nullptr)
        state.counters["tableSteps"] = static_cast<double>(tableSteps) / runs;
}

void BM_StillGameList(benchmark::State& state) {
    host::TestMainLoop loop;
    CountingSurface surface(loop);
    host::ui::ViewHost ui(benchframes::gameList());
    app::FrameLoop frames(surface, loop.loop(), ui);
    measure(state, loop, frames);
}
BENCHMARK(BM_StillGameList)->Iterations(3)->Unit(benchmark::kMillisecond);

struct TableOnScreen {
    benchsession::Session session;
    CountingSurface surface{session.loop};
    std::unique_ptr<host::ui::ViewHost> ui;
    std::unique_ptr<app::FrameLoop> frames;

    TableOnScreen() {
        session.start();
        ui = std::make_unique<host::ui::ViewHost>(host::ui::SceneView(session.view));
        frames = std::make_unique<app::FrameLoop>(surface, session.loop.loop(), *ui);
    }
};

void BM_StillTable(benchmark::State& state) {
    TableOnScreen table;
    measure(state, table.session.loop, *table.frames, nullptr, table.session.view->scene().get());
}
BENCHMARK(BM_StillTable)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_MovingTable(benchmark::State& state) {
    TableOnScreen table;
    auto piece = table.session.view->scene()->findEntity("piece0");
    auto& loop = table.session.loop.loop();
    // One piece slides for a second at the start of each run, moved by a main-loop timer
    // every display frame as a game's animation would move it.
    std::function<void(double)> slide = [&](double left) {
        if (!piece || left <= 0)
            return;
        auto position = piece->position();
        position.x += 0.001f;
        piece->setPosition(position);
        loop.postAfter(1.0 / 60, [&slide, left] { slide(left - 1.0 / 60); });
    };
    measure(
        state, table.session.loop, *table.frames,
        [&] {
            slide(1.0);
            table.surface.woken = true; // the move arrives: the loop looks at once
        },
        table.session.view->scene().get());
}
BENCHMARK(BM_MovingTable)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
