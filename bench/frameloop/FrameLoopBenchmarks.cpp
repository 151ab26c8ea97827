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
// With a display (a desktop or Xvfb; skipped without), the same still screens in a real
// window for ten seconds of real time, drawn by the renderer:
//   BM_WindowStill/0, /1         the game list, the table, drawn only when they change
//   BM_WindowEveryFrame/0, /1    the same, drawn every display frame whatever changed, as a
//                                loop that always draws does (the comparison)
// corePercent counts every thread of the process; loopCorePercent the loop's thread alone.
#include "app/FrameLoop.hpp"
#include "app/FrameStatistics.hpp"
#include "app/WindowSurface.hpp"
#include "bench/runner/TestGameSession.hpp"

#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <utility>

namespace {

constexpr double measuredSeconds = 10;

double mainThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The window as the loop sees it, on the manual clock: waiting moves the clock on.
class CountingSurface final : public app::FrameSurface {
public:
    explicit CountingSurface(host::TestMainLoop& loop) : loop_(loop) {}
    std::vector<host::InputEvent> waitEvents(double timeoutSeconds) override {
        if (std::exchange(woken, false)) return {};
        if (timeoutSeconds > 0) loop_.clock().advance(timeoutSeconds);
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

host::ui::View gameTile(int index) {
    using namespace host::ui;
    return VStack({Color(host::Rgba::hex(0x2a6f97)).frame(180, 120),
                   Text("Game " + std::to_string(index)),
                   Button("Play", [] {})})
        .padding(12);
}

host::ui::View gameList() {
    using namespace host::ui;
    std::vector<View> rows;
    for (int row = 0; row < 3; ++row) {
        std::vector<View> tiles;
        for (int column = 0; column < 3; ++column) tiles.push_back(gameTile(row * 3 + column));
        rows.push_back(HStack(std::move(tiles)));
    }
    return VStack(std::move(rows));
}

// Runs the loop over `seconds` of its clock and reports what it did.
void measure(benchmark::State& state, host::TestMainLoop& loop, app::FrameLoop& frames,
             const std::function<void()>& beforeEachRun = nullptr, const host::Scene* table = nullptr) {
    // Settle: the first frames, the views' first look, the quiet time after.
    const double settled = loop.now() + 3;
    while (loop.now() < settled) frames.runPass();
    std::size_t frameCount = 0, passes = 0;
    std::uint64_t tableSteps = 0;
    double processor = 0;
    for (auto _ : state) {
        if (beforeEachRun) beforeEachRun();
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
        if (table != nullptr) tableSteps += table->updateCount() - stepsBefore;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["framesDrawn"] = static_cast<double>(frameCount) / runs;
    state.counters["passes"] = static_cast<double>(passes) / runs;
    state.counters["processorMs"] = processor * 1e3 / runs;
    state.counters["corePercent"] = processor * 100 / measuredSeconds / runs;
    if (table != nullptr) state.counters["tableSteps"] = static_cast<double>(tableSteps) / runs;
}

void BM_StillGameList(benchmark::State& state) {
    host::TestMainLoop loop;
    CountingSurface surface(loop);
    host::ui::ViewHost ui(gameList());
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
        if (!piece || left <= 0) return;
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

// The window, with the session's manual clock set to the real time after every wait and frame.
class RealTimeWindow final : public app::FrameSurface {
public:
    RealTimeWindow(app::FrameSurface& window, host::TestMainLoop& loop) : window_(window), loop_(loop) { sync(); }
    std::vector<host::InputEvent> waitEvents(double timeoutSeconds) override {
        auto events = window_.waitEvents(timeoutSeconds);
        sync();
        return events;
    }
    void wake() override { window_.wake(); }
    void sleep(double seconds) override {
        window_.sleep(seconds);
        sync();
    }
    void present(app::FrameComposer& composer, host::ui::ViewHost& ui, double timeSeconds) override {
        window_.present(composer, ui, timeSeconds);
        sync();
    }
    void setTextInput(bool on) override { window_.setTextInput(on); }
    host::ResizeEvent size() const override { return window_.size(); }
    double refreshSeconds() const override { return window_.refreshSeconds(); }
    bool presentWaitsForRefresh() const override { return window_.presentWaitsForRefresh(); }

private:
    void sync() {
        const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        loop_.clock().set(std::max(loop_.now(), real));
    }
    app::FrameSurface& window_;
    host::TestMainLoop& loop_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

void windowBenchmark(benchmark::State& state, bool everyFrame) {
    const bool table = state.range(0) == 1;
    std::string error;
    auto window = host::Window::create({.title = "frame loop benchmark", .widthPoints = 1280, .heightPoints = 800}, &error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    auto renderer = host::Renderer::create(host::Renderer::Output::window, {}, &error);
    if (!renderer) {
        state.SkipWithError(("no renderer: " + error).c_str());
        return;
    }
    benchsession::Session session;
    if (table) session.start();
    host::ui::ViewHost ui(table ? host::ui::View(host::ui::SceneView(session.view)) : gameList());
    app::WindowSurface windowSurface(*window, *renderer);
    RealTimeWindow surface(windowSurface, session.loop);
    app::FrameLoop frames(surface, session.loop.loop(), ui);
    app::FrameComposer composer;
    std::size_t frameCount = 0;
    double processor = 0, seconds = 0, mainThread = 0;
    const auto drawEveryFrame = [&] {
        surface.waitEvents(0);
        session.loop.loop().runOnce();
        composer.advance(ui, surface.refreshSeconds());
        surface.present(composer, ui, session.loop.now());
        ++frameCount;
    };
    // Settle: loading, the first frames, the quiet time after.
    const double settled = session.loop.now() + 3;
    while (session.loop.now() < settled) everyFrame ? drawEveryFrame() : (void)frames.runPass();
    for (auto _ : state) {
        const std::size_t framesBefore = frames.framesDrawn();
        const double processorBefore = app::FrameStatistics::processorSeconds();
        const double mainThreadBefore = mainThreadSeconds();
        const double start = session.loop.now();
        frameCount = 0;
        while (session.loop.now() < start + measuredSeconds) everyFrame ? drawEveryFrame() : (void)frames.runPass();
        processor += app::FrameStatistics::processorSeconds() - processorBefore;
        seconds += session.loop.now() - start;
        mainThread += mainThreadSeconds() - mainThreadBefore;
        frameCount += frames.framesDrawn() - framesBefore;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["framesDrawn"] = static_cast<double>(frameCount) / runs;
    state.counters["processorMs"] = processor * 1e3 / runs;
    state.counters["corePercent"] = processor * 100 / seconds;
    state.counters["loopCorePercent"] = mainThread * 100 / seconds;
}

void BM_WindowStill(benchmark::State& state) { windowBenchmark(state, false); }
BENCHMARK(BM_WindowStill)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowEveryFrame(benchmark::State& state) { windowBenchmark(state, true); }
BENCHMARK(BM_WindowEveryFrame)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
