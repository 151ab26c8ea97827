// One frame of a running session with a table of 40 pieces (ticker, systems, pointer input,
// scene update; no rendering), and loading a session to its first frame.

#include "bench/runner/TestGameSession.hpp"

#include <benchmark/benchmark.h>

namespace {

using benchsession::Session;

void BM_RunnerFrameWith40Pieces(benchmark::State& state) {
    Session session;
    session.start();
    session.loop.runUntilIdle();
    host::PointerEvent hover;
    hover.phase = host::PointerEvent::Phase::moved;
    float x = 300;
    for (auto _ : state) {
        hover.x = x;
        hover.y = 420;
        x = x > 980 ? 300 : x + 7;
        session.view->pointer(hover);
        session.view->frame(1.0 / 60);
        session.loop.runUntilIdle();
    }
}
BENCHMARK(BM_RunnerFrameWith40Pieces)->Unit(benchmark::kMicrosecond);

void BM_LoadSessionToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Session session;
        session.start();
        session.view->frame(1.0 / 60);
        benchmark::DoNotOptimize(session.view->loadResult());
        session.view->closeRequested();
        session.view.reset();
        session.loop.runUntilIdle();
    }
}
BENCHMARK(BM_LoadSessionToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
