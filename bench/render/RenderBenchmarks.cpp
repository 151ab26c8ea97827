// Rendering cost of a table scene off-screen at 1280x800 on whatever EGL gives (Mesa's
// software renderer on a machine without a GPU): 60 extra textured PBR objects, 20 extra
// transparent decals and a skinned mesh on the demo table.
//
//   BM_TableFrame          a whole frame (nothing kept from the last), read back (waits for the
//                          rasteriser); counters give the draw calls and the driver's time
//   BM_TableAnimationFrame a frame while one piece glides across the board and a small part of
//                          the 2D layer changes, as during a move; counters give the mean and
//                          99th percentile of the processor time per frame (all threads)
//   BM_TableCameraFrame/S/N a frame while the camera turns around the table (every pixel of the
//                          view changes), with the view drawn at S% of its width and height
//                          while it moves (100: whole; 50: what a window on a software
//                          rasteriser does); same counters, and the cost of the frames that
//                          draw the view sharp again once the camera stops, over N frames
//                          (sharpFrameCpuMs: the dearest of them; sharpFrames: how many)
//   BM_TableFirstFrame/S   the first frames of a table in a renderer that has drawn nothing yet
//                          (material programs built, textures uploaded, whole view drawn), at
//                          scene scale S%: firstFrameCpuMs and the dearest of the next frames
//                          while one piece glides (settleCpuMs); then the programs for each
//                          material's features built at once (buildAheadCpuMs) and the whole
//                          frame after, the first drawn with them (frameAfterBuildCpuMs); processor
//                          time of all threads
//   BM_EmptyFrame/S/K      a whole frame of the table's sky alone (K 1; K 0: a plain colour)
//                          under the 2D layer: the cost of a frame whatever it shows
//   BM_TableFrameCpuWork   the frame's own CPU work: culling, sorting, uniforms and textures
//   BM_TableDrawList       culling and sorting alone
#include "app/AllocatorSettings.hpp"
#include "host/render/DrawList.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "tools/scenepreview/DemoTable.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <tuple>
#include <vector>

namespace {

constexpr int width = 1280, height = 800;

// The allocator set up as the application sets it, before any thread starts: the driver's
// blocks freed every frame cost page faults or not according to it.
const bool allocatorAsInTheApplication = [] {
    app::limitAllocatorRetention();
    return true;
}();

tools::DemoTable benchmarkTable() {
    return tools::DemoTable::make({.texturedObjects = 60, .decals = 20, .skinnedMesh = true});
}

// The piece that glides over the board in the animation frames.
std::shared_ptr<host::Entity> glidingPiece(const tools::DemoTable& table) {
    for (const auto& child : table.root->children()) {
        if (child->name() == "piece")
            return child;
    }
    return nullptr;
}

// Processor time of the whole process (the rasteriser's threads too), in milliseconds.
double processCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// A full-frame 2D layer, transparent but for a bar along the top (a game's heads-up display).
struct HudLayer {
    std::vector<std::uint8_t> pixels =
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0);
    HudLayer() {
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint8_t* p =
                    pixels.data() + (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4;
                p[0] = p[1] = p[2] = 40;
                p[3] = 160;
            }
        }
    }
    host::OverlayLayer layer(std::vector<host::PixelRect> dirty) const {
        return host::OverlayLayer{width, height, width * 4, pixels.data(), std::move(dirty)};
    }
};

host::OffscreenPicture* pictures(int samples, float movingScale, int sharpeningSteps, float sceneScale) {
    static std::map<std::tuple<int, float, int, float>, std::unique_ptr<host::OffscreenPicture>> made;
    auto& slot = made[{samples, movingScale, sharpeningSteps, sceneScale}];
    if (!slot) {
        std::string error;
        slot =
            host::OffscreenPicture::create(&error, host::RendererOptions{.samples = samples,
                                                                         .movingScale = movingScale,
                                                                         .sharpeningSteps = sharpeningSteps,
                                                                         .sceneScale = sceneScale});
        if (!slot)
            std::fprintf(stderr, "no off-screen renderer: %s\n", error.c_str());
    }
    return slot.get();
}

// Benchmarks whose last argument is the scale of the 3D layer in percent (70: as a window on a
// software rasteriser draws it).
float sceneScaleArgument(const benchmark::State& state, int index) {
    return static_cast<float>(state.range(index)) / 100.0f;
}

// What a benchmark draws with: a renderer made current for it, and the table.
struct TableBench {
    host::Renderer& renderer;
    tools::DemoTable table = benchmarkTable();
};

// The benchmark's renderer and table, or nothing (and the benchmark skipped) without an
// off-screen renderer.
std::optional<TableBench> startTable(benchmark::State& state, int samples = 1, float movingScale = 1.0f,
                                     int sharpeningSteps = 1, float sceneScale = 1.0f) {
    host::OffscreenPicture* p = pictures(samples, movingScale, sharpeningSteps, sceneScale);
    if (p == nullptr) {
        state.SkipWithError("no off-screen renderer");
        return std::nullopt;
    }
    p->context().makeCurrent(); // another benchmark's context may be current
    return TableBench{p->renderer()};
}

// Starts a frame of the benchmark's size and draws the table into the whole of it.
void drawTable(host::Renderer& renderer, const tools::DemoTable& table, double timeSeconds = 0.0) {
    renderer.beginFrame(width, height);
    renderer.drawScene(*table.scene, *table.camera, table.background, {0, 0, width, height}, timeSeconds);
}

// One whole frame: the table, then the 2D layer with its `changed` rectangles drawn again;
// returns when the driver has finished it.
void drawFrame(host::Renderer& renderer, const tools::DemoTable& table, const HudLayer& hud,
               std::vector<host::PixelRect> changed = {}, double timeSeconds = 0.0) {
    drawTable(renderer, table, timeSeconds);
    renderer.compositeOverlay(hud.layer(std::move(changed)));
    renderer.endFrame();
    renderer.finish();
}

// The frames before a measurement: the first uploads and builds the general programs; then
// the programs made for each material's features are built, as a window's frame loop builds
// them while nothing needs drawing, and the next frame draws with them.
void settle(host::Renderer& renderer, const std::function<void()>& frame) {
    frame();
    while (renderer.buildWaitingProgram()) {
    }
    frame();
}

// A frame's time on the wall clock (the driver works on threads of its own), in milliseconds,
// with the processor time of all the process's threads beside it.
void framesInMilliseconds(benchmark::internal::Benchmark* registered) {
    registered->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

void BM_TableFrame(benchmark::State& state) {
    const int samples = static_cast<int>(state.range(0));
    std::optional<TableBench> bench = startTable(state, samples, 1.0f, 1, sceneScaleArgument(state, 1));
    if (!bench)
        return;
    auto& [renderer, table] = *bench;
    const HudLayer hud;
    auto frame = [&](double time) {
        renderer.invalidate(); // nothing kept: the cost of a frame in which everything changed
        drawFrame(renderer, table, hud, {}, time);
    };
    settle(renderer, [&] { frame(0.0); }); // uploads and shader builds happen here, outside the measurement
    double time = 0.0, own = 0.0, driver = 0.0;
    for (auto _ : state) {
        frame(time);
        time += 1.0 / 60.0;
        own += renderer.statistics().ownCpuMilliseconds();
        driver += renderer.statistics().drawMilliseconds;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["drawCalls"] = renderer.statistics().drawCalls;
    state.counters["triangles"] = renderer.statistics().triangles;
    state.counters["ownCpuMs"] = own / n;
    state.counters["driverDrawMs"] = driver / n;
}
// Few iterations: on a software rasteriser one frame takes seconds.
BENCHMARK(BM_TableFrame)->Args({1, 100})->Args({1, 70})->Iterations(8)->Apply(framesInMilliseconds);

// The same whole frame with nothing on the table but its sky: what a frame costs whatever it
// shows (clearing, the sky, composing the frame, the 2D layer).
void BM_EmptyFrame(benchmark::State& state) {
    std::optional<TableBench> bench = startTable(state, 1, 1.0f, 1, sceneScaleArgument(state, 0));
    if (!bench)
        return;
    auto& [renderer, table] = *bench;
    const host::Scene empty;
    const HudLayer hud;
    host::SceneBackground background = table.background;
    if (state.range(1) == 0)
        background.kind = host::SceneBackground::SolidColor{{0.2f, 0.3f, 0.4f, 1}};
    auto frame = [&] {
        renderer.invalidate();
        renderer.beginFrame(width, height);
        renderer.drawScene(empty, *table.camera, background, {0, 0, width, height}, 0.0);
        renderer.compositeOverlay(hud.layer({}));
        renderer.endFrame();
        renderer.finish();
    };
    frame();
    for (auto _ : state)
        frame();
}
BENCHMARK(BM_EmptyFrame)
    ->Args({100, 1})
    ->Args({70, 1})
    ->Args({100, 0})
    ->Args({70, 0})
    ->Iterations(8)
    ->Apply(framesInMilliseconds);

// Runs `frame` once per iteration and sets the mean and 99th percentile of the processor time
// per frame (all threads); `afterFrame` reads the renderer's statistics.
void measureFrames(benchmark::State& state, const std::function<void()>& frame,
                   const std::function<void()>& afterFrame = nullptr) {
    std::vector<double> cpu;
    for (auto _ : state) {
        const double started = processCpuMilliseconds();
        frame();
        cpu.push_back(processCpuMilliseconds() - started);
        if (afterFrame)
            afterFrame();
    }
    std::sort(cpu.begin(), cpu.end());
    const auto n = static_cast<double>(cpu.size());
    state.counters["cpuMsMean"] = std::accumulate(cpu.begin(), cpu.end(), 0.0) / n;
    state.counters["cpuMsP99"] = cpu[std::min(cpu.size() - 1, static_cast<std::size_t>(n * 0.99))];
}

void BM_TableAnimationFrame(benchmark::State& state) {
    std::optional<TableBench> bench = startTable(state, 1, 1.0f, 1, sceneScaleArgument(state, 0));
    if (!bench)
        return;
    auto& [renderer, table] = *bench;
    const std::shared_ptr<host::Entity> piece = glidingPiece(table);
    const host::Vec3 start = piece->position();
    const HudLayer hud;
    int frameNumber = 0;
    auto frame = [&] {
        // The piece glides over the board and back, a square's width every ten frames, and the
        // layer's clock changes.
        const float phase = static_cast<float>(frameNumber % 120) / 60.0f;
        const float travel = phase <= 1.0f ? phase : 2.0f - phase;
        piece->setPosition(start + host::Vec3(0.0f, 0.01f, -0.35f * travel));
        drawFrame(renderer, table, hud, {host::PixelRect{width - 120, 12, 100, 24}},
                  static_cast<double>(frameNumber) / 60.0);
        ++frameNumber;
    };
    settle(renderer, frame); // uploads and shader builds happen here, outside the measurement
    double composed = 0.0;
    measureFrames(state, frame,
                  [&] { composed += static_cast<double>(renderer.statistics().framePixelsComposed); });
    state.counters["composedShare"] = composed / static_cast<double>(state.iterations()) / (width * height);
}
BENCHMARK(BM_TableAnimationFrame)->Arg(100)->Arg(70)->Iterations(120)->Apply(framesInMilliseconds);

void BM_TableCameraFrame(benchmark::State& state) {
    const float scale = static_cast<float>(state.range(0)) / 100.0f;
    std::optional<TableBench> bench =
        startTable(state, 1, scale, static_cast<int>(state.range(1)), sceneScaleArgument(state, 2));
    if (!bench)
        return;
    auto& [renderer, table] = *bench;
    const host::Transform rest = table.camera->transform();
    const HudLayer hud;
    int frameNumber = 0;
    auto frame = [&] {
        // A quarter of a degree a frame around the table's upright axis, and back.
        const float phase = static_cast<float>(frameNumber % 120) / 60.0f;
        const float angle = glm::radians(15.0f) * (phase <= 1.0f ? phase : 2.0f - phase);
        const host::Quat turn = glm::angleAxis(angle, host::Vec3(0, 1, 0));
        host::Transform turned = rest;
        turned.translation = turn * rest.translation;
        turned.rotation = turn * rest.rotation;
        table.camera->setTransform(turned);
        drawFrame(renderer, table, hud);
        ++frameNumber;
    };
    settle(renderer, frame);
    double reduced = 0.0, driver = 0.0;
    measureFrames(state, frame, [&] {
        reduced += renderer.statistics().reducedViews;
        driver += renderer.statistics().drawMilliseconds;
    });
    state.counters["reducedShare"] = reduced / static_cast<double>(state.iterations());
    state.counters["driverDrawMs"] = driver / static_cast<double>(state.iterations());
    // The camera stops: the next frames draw the view sharp.
    double dearest = 0.0;
    int sharpFrames = 0;
    while (renderer.owesSharpFrame() && sharpFrames < 64) {
        const double before = processCpuMilliseconds();
        drawFrame(renderer, table, hud);
        dearest = std::max(dearest, processCpuMilliseconds() - before);
        ++sharpFrames;
    }
    state.counters["sharpFrameCpuMs"] = dearest;
    state.counters["sharpFrames"] = sharpFrames;
}
BENCHMARK(BM_TableCameraFrame)
    ->Args({100, 1, 100})
    ->Args({50, 1, 100})
    ->Args({50, 4, 100})
    ->Args({35, 4, 100})
    ->Args({100, 1, 70})
    ->Args({50, 4, 70})
    ->Args({35, 8, 70})
    ->Iterations(30)
    ->Apply(framesInMilliseconds);

// A table's first frame in a renderer that has built and uploaded nothing yet, as when a table
// opens, and the dearest of the few frames after it while a piece glides (programs built late
// show there). Each iteration makes a new context and renderer.
void BM_TableFirstFrame(benchmark::State& state) {
    const float sceneScale = sceneScaleArgument(state, 0);
    tools::DemoTable table = benchmarkTable();
    const std::shared_ptr<host::Entity> piece = glidingPiece(table);
    const host::Vec3 start = piece->position();
    const HudLayer hud;
    double first = 0.0, settleMs = 0.0, buildMs = 0.0, afterBuildMs = 0.0;
    for (auto _ : state) {
        std::string error;
        auto pictures = host::OffscreenPicture::create(
            &error, host::RendererOptions{
                        .samples = 1, .movingScale = 1.0f, .sharpeningSteps = 1, .sceneScale = sceneScale});
        if (!pictures) {
            state.SkipWithError("no off-screen renderer");
            return;
        }
        host::Renderer& renderer = pictures->renderer();
        double dearest = 0.0;
        for (int frameNumber = 0; frameNumber < 8; ++frameNumber) {
            piece->setPosition(start + host::Vec3(0.0f, 0.01f, -0.035f * static_cast<float>(frameNumber)));
            const double before = processCpuMilliseconds();
            drawFrame(renderer, table, hud, {}, static_cast<double>(frameNumber) / 60.0);
            const double spent = processCpuMilliseconds() - before;
            if (frameNumber == 0) {
                first += spent;
            } else {
                dearest = std::max(dearest, spent);
            }
        }
        settleMs += dearest;
        // The table is still: the loop builds the programs made for the materials' features,
        // and the next frame is the first drawn with them.
        double before = processCpuMilliseconds();
        while (renderer.buildWaitingProgram()) {
        }
        buildMs += processCpuMilliseconds() - before;
        piece->setPosition(start);
        renderer.invalidate(); // every part drawn with its own program
        before = processCpuMilliseconds();
        drawFrame(renderer, table, hud, {}, 1.0);
        afterBuildMs += processCpuMilliseconds() - before;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["firstFrameCpuMs"] = first / n;
    state.counters["settleCpuMs"] = settleMs / n;
    state.counters["buildAheadCpuMs"] = buildMs / n;
    state.counters["frameAfterBuildCpuMs"] = afterBuildMs / n;
}
BENCHMARK(BM_TableFirstFrame)->Arg(100)->Arg(70)->Iterations(3)->Apply(framesInMilliseconds);

// A still table under a 2D layer that changes whole every frame (a menu sliding in): no 3D
// pixel is drawn again, the whole frame is composed again.
void BM_TableLayerFrame(benchmark::State& state) {
    std::optional<TableBench> bench = startTable(state);
    if (!bench)
        return;
    auto& [renderer, table] = *bench;
    const HudLayer hud;
    auto frame = [&] {
        drawFrame(renderer, table, hud, {host::PixelRect{0, 0, width, height}});
    };
    settle(renderer, frame);
    for (auto _ : state)
        frame();
    state.counters["composedShare"] =
        static_cast<double>(renderer.statistics().framePixelsComposed) / (width * height);
}
BENCHMARK(BM_TableLayerFrame)->Iterations(20)->Apply(framesInMilliseconds);

// Handing a finished frame over as pixels (a screenshot; the window's copy of its frame costs
// about as much).
void BM_ReadPixels(benchmark::State& state) {
    std::optional<TableBench> bench = startTable(state);
    if (!bench)
        return;
    auto& [renderer, table] = *bench;
    drawTable(renderer, table);
    renderer.finish();
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.readPixels());
}
BENCHMARK(BM_ReadPixels)->Iterations(20)->Apply(framesInMilliseconds);

void BM_TableFrameCpuWork(benchmark::State& state) {
    std::optional<TableBench> bench = startTable(state);
    if (!bench)
        return;
    auto& [renderer, table] = *bench;
    drawTable(renderer, table);
    renderer.readPixels(); // uploads and shader builds happen here, outside the measurement
    for (auto _ : state) {
        renderer.invalidate();
        drawTable(renderer, table);
        state.SetIterationTime(renderer.statistics().ownCpuMilliseconds() / 1000.0);
        state.PauseTiming();
        renderer.finish(); // let the rasteriser finish before the next frame is queued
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
