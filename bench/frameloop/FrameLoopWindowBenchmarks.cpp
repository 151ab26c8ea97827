// The frame loop's still screens in a real window for ten seconds of real time, drawn by the
// renderer (needs a display: a desktop or Xvfb; skipped without):
//   BM_WindowStill/0, /1         the game list, the table, drawn only when they change
//   BM_WindowEveryFrame/0, /1    the same, drawn every display frame whatever changed, as a
//                                loop that always draws does (the comparison)
// corePercent counts every thread of the process; loopCorePercent the loop's thread alone.
#include "app/FrameLoop.hpp"
#include "app/FrameStatistics.hpp"
#include "app/WindowSurface.hpp"
#include "bench/frameloop/BenchGameList.hpp"
#include "bench/runner/TestGameSession.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

using benchframes::measuredSeconds;

double mainThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The window, with the session's manual clock set to the real time after every wait and frame.
class RealTimeWindow final : public app::FrameSurface {
public:
    RealTimeWindow(app::FrameSurface& window, host::TestMainLoop& loop) : window_(window), loop_(loop) {
        sync();
    }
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
    auto window = host::Window::create(
        {.title = "frame loop benchmark", .widthPoints = 1280, .heightPoints = 800}, &error);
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
    if (table)
        session.start();
    host::ui::ViewHost ui(table ? host::ui::View(host::ui::SceneView(session.view))
                                : benchframes::gameList());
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
    while (session.loop.now() < settled)
        everyFrame ? drawEveryFrame() : (void)frames.runPass();
    for (auto _ : state) {
        const std::size_t framesBefore = frames.framesDrawn();
        const double processorBefore = app::FrameStatistics::processorSeconds();
        const double mainThreadBefore = mainThreadSeconds();
        const double start = session.loop.now();
        frameCount = 0;
        while (session.loop.now() < start + measuredSeconds)
            everyFrame ? drawEveryFrame() : (void)frames.runPass();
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

void BM_WindowStill(benchmark::State& state) {
    windowBenchmark(state, false);
}
BENCHMARK(BM_WindowStill)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowEveryFrame(benchmark::State& state) {
    windowBenchmark(state, true);
}
BENCHMARK(BM_WindowEveryFrame)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
