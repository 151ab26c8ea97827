// Rendering cost of a table scene off-screen at 1280x800 on whatever EGL gives (Mesa's
// software renderer on a machine without a GPU): 60 extra textured PBR objects, 20 extra
// transparent decals and a skinned mesh on the demo table.
//
//   BM_TableFrame          a whole frame, read back (waits for the rasteriser); counters give
//                          the draw calls and the driver's time inside them
//   BM_TableFrameCpuWork   the frame's own CPU work: culling, sorting, uniforms and textures
//   BM_TableDrawList       culling and sorting alone
#include "host/render/DrawList.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "tools/scenepreview/DemoTable.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int width = 1280, height = 800;

tools::DemoTable benchmarkTable() {
    return tools::DemoTable::make({.texturedObjects = 60, .decals = 20, .skinnedMesh = true});
}

host::OffscreenPicture* pictures(int samples) {
    static std::unique_ptr<host::OffscreenPicture> single, multi;
    auto& slot = samples > 1 ? multi : single;
    if (!slot) {
        std::string error;
        slot = host::OffscreenPicture::create(&error, host::RendererOptions{.samples = samples});
        if (!slot) std::fprintf(stderr, "no off-screen renderer: %s\n", error.c_str());
    }
    return slot.get();
}

void BM_TableFrame(benchmark::State& state) {
    const int samples = static_cast<int>(state.range(0));
    host::OffscreenPicture* p = pictures(samples);
    if (p == nullptr) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    tools::DemoTable table = benchmarkTable();
    host::Renderer& renderer = p->renderer();
    auto frame = [&](double time) {
        renderer.beginFrame(width, height);
        renderer.drawScene(*table.scene, *table.camera, table.background, {0, 0, width, height}, time);
        return renderer.readPixels();
    };
    frame(0.0); // uploads and shader builds happen here, outside the measurement
    double time = 0.0, own = 0.0, driver = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame(time));
        time += 1.0 / 60.0;
        own += renderer.statistics().ownCpuMilliseconds();
        driver += renderer.statistics().drawMilliseconds;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["drawCalls"] = renderer.statistics().drawCalls;
    state.counters["ownCpuMs"] = own / n;
    state.counters["driverDrawMs"] = driver / n;
}
// Few iterations: on a software rasteriser one frame takes seconds.
BENCHMARK(BM_TableFrame)->Arg(1)->Arg(4)->Iterations(3)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_TableFrameCpuWork(benchmark::State& state) {
    host::OffscreenPicture* p = pictures(1);
    if (p == nullptr) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    tools::DemoTable table = benchmarkTable();
    host::Renderer& renderer = p->renderer();
    renderer.beginFrame(width, height);
    renderer.drawScene(*table.scene, *table.camera, table.background, {0, 0, width, height}, 0.0);
    renderer.readPixels(); // uploads and shader builds happen here, outside the measurement
    for (auto _ : state) {
        renderer.beginFrame(width, height);
        renderer.drawScene(*table.scene, *table.camera, table.background, {0, 0, width, height}, 0.0);
        state.SetIterationTime(renderer.statistics().ownCpuMilliseconds() / 1000.0);
        state.PauseTiming();
        renderer.readPixels(); // let the rasteriser finish before the next frame is queued
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = renderer.statistics().drawCalls;
}
BENCHMARK(BM_TableFrameCpuWork)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_TableDrawList(benchmark::State& state) {
    tools::DemoTable table = benchmarkTable();
    const host::Mat4 view = host::PerspectiveCamera::viewMatrix(*table.camera);
    const host::Mat4 projection = host::PerspectiveCamera::projectionMatrix(*table.camera, 1.6f);
    std::size_t items = 0;
    for (auto _ : state) {
        host::DrawList list = host::DrawList::build(*table.scene, view, projection);
        items = list.items.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["parts"] = static_cast<double>(items);
}
BENCHMARK(BM_TableDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
