// A new match's opening as a player on a software rasteriser sees it, off-screen at 1280x800:
// each game's single-player session is started as choosing "play" starts it and driven by the
// application's own frame loop into an off-screen frame set up as a window there would be (3D
// layer at 0.7, moving views at 0.35, sharp again over 8 frames, parts that read the time
// drawn again at most every 0.1 s).
//
//   TableOpening/<game>   from the first frame that shows the table with its in-game interface:
//                         SettleSeconds, when its last frame of the opening was drawn (the
//                         first 2 s without a frame end the opening); the processor time of
//                         that first frame (FirstFrameCpuMs) and of the frames after it until
//                         the table settled (cpuMsMean, cpuMsP99, Frames), every thread counted;
//                         then the still table that follows for PLAYDEN_STILL_SECONDS (30 s
//                         unless set): the share of a core its main thread used
//                         (StillMainCpuPercent), every thread together (StillCpuPercent), and
//                         the frames drawn (StillFrames, 0 for a table that settled) and the
//                         times its views were advanced (StillSteps). Threads
//                         that used any processor time then are printed by name.
//                         Last, the settled table drawn again from nothing as a window draws a
//                         change over all of it (one frame at the moving scale, then a band a
//                         frame sharp), three times (PLAYDEN_REDRAWS): RedrawCpuMs, the processor time of all
//                         those frames together (median), and SharpBandCpuMs, that of one band
//                         (mean): what each frame of a short opening pays, since such openings
//                         are mostly the sharpening of the view they first drew small.
//                         With PLAYDEN_BENCH_PICTURES naming a folder, the settled table is
//                         then written there as its last frame showed it (<game>-shown.png),
//                         as drawn again whole (<game>-cheap.png) and as a renderer on
//                         the full shading path draws it (<game>-full.png), to compare frames
//                         composed from their changes with whole ones, and the two paths, on
//                         one state of the game.
//                         PeakOwnMiB: the most memory of the program's own (anonymous:
//                         heap, the driver's textures, buffers and compiled programs; not
//                         mapped files) seen after any frame of the table or at its end. The
//                         tables run one after another in one process: for one table's figure
//                         alone, run it alone (--benchmark_filter=TableOpening/chess/).
//                         With PLAYDEN_LOG_FRAMES set, each frame's cost and what it drew
//                         (draws, pixels, uploads, programs built) are printed as it is drawn.
//
// Run: build/release/bench/render/bench_opening (PLAYDEN_RESOURCES may point at another copy).
#include "app/AllocatorSettings.hpp"
#include "app/FrameComposer.hpp"
#include "app/FrameLoop.hpp"
#include "app/FrameStatistics.hpp"
#include "app/GameView.hpp"
#include "app/ProcessServices.hpp"
#include "app/StatisticsDatabase.hpp"
#include "app/TableGames.hpp"

#include "host/async/MainLoop.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/ui/ViewHost.hpp"
#include "localizations/Localizations.hpp"
#include "platform/foundation/AppSettings.hpp"
#include "platform/ingame/AppLanguage.hpp"

#include "bench/support/ApplicationProcess.hpp"
#include "bench/support/EveryGame.hpp"
#include "bench/support/OffscreenFrameSurface.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <time.h>
#include <unistd.h>

namespace {

constexpr int widthPx = 1280;
constexpr int heightPx = 800;
// No frame for this long ends the opening.
constexpr double stillGapSeconds = 2.0;
using Clock = std::chrono::steady_clock;

using Process = bench::ApplicationProcess;

// PLAYDEN_LOG_FRAMES=1 prints what each frame drew and cost.
bool logFrames() {
    static const bool on = std::getenv("PLAYDEN_LOG_FRAMES") != nullptr;
    return on;
}

// The clock perf stamps its samples with when recorded with -k CLOCK_MONOTONIC.
double monotonicSeconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double stillSeconds() {
    const char* text = std::getenv("PLAYDEN_STILL_SECONDS");
    return text != nullptr ? std::max(0.0, std::atof(text)) : 30.0;
}

// PLAYDEN_REDRAWS: how often each settled table is drawn again from nothing (3 unless set;
// more to profile those frames).
int redrawTimes() {
    const char* text = std::getenv("PLAYDEN_REDRAWS");
    return text != nullptr ? std::max(1, std::atoi(text)) : 3;
}

// The program's own resident memory now (RssAnon), in KiB; 0 where it cannot be read.
long ownMemoryKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("RssAnon:", 0) == 0)
            return std::atol(line.c_str() + 8);
    }
    return 0;
}

double mainThreadSeconds() {
    timespec time{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time) != 0)
        return 0;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Processor time of each thread of the process so far, in clock ticks, by "name/id".
std::map<std::string, long> threadTicks() {
    std::map<std::string, long> ticks;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream statFile(task.path() / "stat");
        std::string line;
        if (!std::getline(statFile, line))
            continue;
        // "tid (name) state ... utime stime": the name may hold spaces, the fields after it not.
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        std::istringstream fields(line.substr(close + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; fields >> field; ++i) {
            if (i == 14)
                utime = std::atol(field.c_str());
            if (i == 15) {
                stime = std::atol(field.c_str());
                break;
            }
        }
        ticks[line.substr(open + 1, close - open - 1) + "/" + task.path().filename().string()] =
            utime + stime;
    }
    return ticks;
}

// PLAYDEN_BENCH_CHEAP_SHADING=0 draws with the full shading path (see RendererOptions::cheapShading).
int cheapShading() {
    const char* text = std::getenv("PLAYDEN_BENCH_CHEAP_SHADING");
    return text != nullptr ? std::atoi(text) : 1;
}

// What the renderer chooses for a window on a software rasteriser.
host::RendererOptions windowLikeOptions() {
    return host::RendererOptions{.movingScale = 0.35f,
                                 .animatedInterval = 0.1f,
                                 .sharpeningSteps = 8,
                                 .sceneScale = 0.7f,
                                 .readyingStepsPerFrame = 1,
                                 .cheapShading = cheapShading()};
}

Process& process() {
    return Process::shared("bench-opening", windowLikeOptions());
}

// The off-screen frame the loop draws into as it would a window: waits take real time, each
// frame drawn is timed (processor time of all threads) and stamped.
class TimedSurface final : public bench::OffscreenFrameSurface {
public:
    explicit TimedSurface(host::OffscreenPicture& pictures)
        : OffscreenFrameSurface(widthPx, heightPx), pictures_(pictures) {}
    void present(app::FrameComposer& composer, host::ui::ViewHost& ui, double timeSeconds) override {
        const double startedAt = monotonicSeconds();
        const double before = app::FrameStatistics::processorSeconds();
        const std::size_t programsBefore = pictures_.renderer().gpuUsage().programs;
        composer.render(renderer(), ui, widthPx, heightPx, timeSeconds);
        renderer().finish();
        lastTime_ = timeSeconds;
        frames.push_back({Clock::now(), (app::FrameStatistics::processorSeconds() - before) * 1e3});
        peakOwnKiB = std::max(peakOwnKiB, ownMemoryKiB());
        if (logFrames()) {
            const host::FrameStatistics& drawn = pictures_.renderer().statistics();
            std::fprintf(stderr,
                         "frame from %.3f to %.3f s %.1f ms: %d draws, %d triangles, scene px %zu%s, "
                         "composed px %zu, textures %zu B, "
                         "layer %zu B, programs +%zu\n",
                         startedAt, monotonicSeconds(), frames.back().cpuMs, drawn.drawCalls, drawn.triangles,
                         drawn.scenePixelsDrawn, drawn.reducedViews > 0 ? " (reduced)" : "",
                         drawn.framePixelsComposed, drawn.textureBytesUploaded, drawn.overlayBytesUploaded,
                         pictures_.renderer().gpuUsage().programs - programsBefore);
        }
    }
    bool owesSharpFrame() const override { return pictures_.renderer().owesSharpFrame(); }
    std::optional<double> animationDue() const override { return pictures_.renderer().animationDue(); }
    bool prepareViews(app::FrameComposer& composer, host::ui::ViewHost& ui) override {
        return composer.prepare(renderer(), ui);
    }
    bool hasWorkAhead() const override { return pictures_.renderer().hasWaitingPrograms(); }
    void workAhead() override { renderer().buildWaitingProgram(); }
    // Waits as a window does: the whole time unless woken (by a post from another thread).
    std::vector<host::InputEvent> waitEvents(double timeoutSeconds) override {
        std::unique_lock lock(wakeMutex_);
        wakeCondition_.wait_for(lock, std::chrono::duration<double>(std::max(0.0, timeoutSeconds)),
                                [&] { return woken_; });
        woken_ = false;
        return {};
    }
    void wake() override {
        {
            std::lock_guard lock(wakeMutex_);
            woken_ = true;
        }
        wakeCondition_.notify_one();
    }

    struct Frame {
        Clock::time_point at;
        double cpuMs = 0;
    };
    std::vector<Frame> frames;
    // The most own memory seen after a frame (see ownMemoryKiB).
    long peakOwnKiB = 0;
    // The time the last frame was drawn with.
    double lastTime() const { return lastTime_; }

private:
    double lastTime_ = 0.0;
    host::Renderer& renderer() override {
        pictures_.context().makeCurrent();
        return pictures_.renderer();
    }
    host::OffscreenPicture& pictures_;
    std::mutex wakeMutex_;
    std::condition_variable wakeCondition_;
    bool woken_ = false;
};

// The settled table drawn again from nothing, a reduced frame and its sharpening frames, as
// often as asked: the processor time (all threads, ms) of each such redraw and of each band.
struct Redraws {
    std::vector<double> whole, bands;
};
Redraws redrawTable(host::OffscreenPicture& pictures, host::ui::ViewHost& ui, double timeSeconds, int times) {
    pictures.context().makeCurrent();
    host::Renderer& renderer = pictures.renderer();
    app::FrameComposer composer;
    Redraws redraws;
    for (int i = 0; i <= times; ++i) {
        renderer.invalidate();
        const double started = app::FrameStatistics::processorSeconds();
        composer.render(renderer, ui, widthPx, heightPx, timeSeconds);
        renderer.finish();
        while (renderer.owesSharpFrame()) {
            const double band = app::FrameStatistics::processorSeconds();
            composer.render(renderer, ui, widthPx, heightPx, timeSeconds);
            renderer.finish();
            // The first time uploads the whole 2D layer to the new composer: not counted.
            if (i > 0)
                redraws.bands.push_back((app::FrameStatistics::processorSeconds() - band) * 1e3);
        }
        if (i > 0)
            redraws.whole.push_back((app::FrameStatistics::processorSeconds() - started) * 1e3);
    }
    return redraws;
}

// Draws the table whole and sharp with `renderer` and returns the picture.
host::RgbaBitmap drawnWhole(host::Renderer& renderer, host::ui::ViewHost& ui, double timeSeconds) {
    app::FrameComposer composer;
    renderer.invalidate();
    composer.render(renderer, ui, widthPx, heightPx, timeSeconds);
    while (renderer.owesSharpFrame())
        composer.render(renderer, ui, widthPx, heightPx, timeSeconds);
    return renderer.readPixels();
}

// PLAYDEN_BENCH_PICTURES: the settled table as the opening's last frame left it.
void keepShownPicture(host::OffscreenPicture& pictures, const std::string& name) {
    const char* folder = std::getenv("PLAYDEN_BENCH_PICTURES");
    if (folder == nullptr)
        return;
    pictures.context().makeCurrent();
    host::writePng(pictures.renderer().readPixels(),
                   (std::filesystem::path(folder) / (name + "-shown.png")).string());
}

// PLAYDEN_BENCH_PICTURES: the settled table drawn by the benchmark's renderer and by one on the
// full shading path in the same context.
void keepPictures(host::OffscreenPicture& pictures, host::ui::ViewHost& ui, double timeSeconds,
                  const std::string& name) {
    const char* folder = std::getenv("PLAYDEN_BENCH_PICTURES");
    if (folder == nullptr)
        return;
    pictures.context().makeCurrent();
    static std::unique_ptr<host::Renderer> full = [] {
        host::RendererOptions options = windowLikeOptions();
        options.cheapShading = 0;
        return host::Renderer::create(host::Renderer::Output::offscreen, options);
    }();
    const std::filesystem::path path(folder);
    host::writePng(drawnWhole(pictures.renderer(), ui, timeSeconds), (path / (name + "-cheap.png")).string());
    if (full)
        host::writePng(drawnWhole(*full, ui, timeSeconds), (path / (name + "-full.png")).string());
}

void TableOpening(benchmark::State& state, const bench::NamedGame& game) {
    auto& p = process();
    if (!p.pictures) {
        state.SkipWithError("no off-screen GL");
        return;
    }
    std::vector<double> opening, redraws, bands;
    double settle = 0, first = 0, stillMain = 0, stillAll = 0, stillFrames = 0, stillSteps = 0;
    long peakOwnKiB = 0;
    for (auto _ : state) {
        auto playing = [&] {
            const app::Path path =
                app::tableGame(game.id)->startSingleplayer(*p.database, app::makeSessionServices(p.services));
            return std::get<app::Path::PlayingRoute>(path.route).playing;
        }();
        {
            ui::OptionsServices optionServices;
            optionServices.audioEngine = p.services.audioEngine;
            optionServices.gameService = p.services.gameService;
            host::ui::ViewHost ui(playing->body(
                                      p.services.analytics(), [](runner::SimpleRunnerEvent) {},
                                      ui::withDefaults(optionServices)),
                                  {static_cast<double>(widthPx), static_cast<double>(heightPx)});
            TimedSurface surface(*p.pictures);
            app::FrameLoop frames(surface, p.loop, ui);
            // The table's first frame is the first drawn with its in-game interface up.
            const auto giveUp = Clock::now() + std::chrono::seconds(60);
            bool drawn = false;
            while (!(drawn && ui.find("ingame.home") != nullptr) && Clock::now() < giveUp)
                drawn = frames.runPass();
            if (!drawn || ui.find("ingame.home") == nullptr) {
                state.SkipWithError("the table did not appear within 60 s");
                return;
            }
            const TimedSurface::Frame shown = surface.frames.back();
            surface.frames.clear();
            if (logFrames())
                std::fprintf(stderr, "table %d shown: its opening follows\n", static_cast<int>(game.id));
            auto lastFrame = shown.at;
            const auto end = shown.at + std::chrono::seconds(30);
            while (Clock::now() < end &&
                   Clock::now() - lastFrame < std::chrono::duration<double>(stillGapSeconds)) {
                frames.runPass();
                if (!surface.frames.empty())
                    lastFrame = surface.frames.back().at;
            }
            settle += std::chrono::duration<double>(lastFrame - shown.at).count();
            first += shown.cpuMs;
            for (const auto& frame : surface.frames)
                opening.push_back(frame.cpuMs);

            // The still table: nothing but what the loop does while nobody touches it.
            if (logFrames())
                std::fprintf(stderr, "table %d settled: still from here\n", static_cast<int>(game.id));
            const std::size_t framesBefore = frames.framesDrawn(), stepsBefore = frames.viewSteps();
            const auto ticksBefore = threadTicks();
            const double mainBefore = mainThreadSeconds();
            const double allBefore = app::FrameStatistics::processorSeconds();
            const auto stillStart = Clock::now();
            const auto stillEnd = stillStart + std::chrono::duration<double>(stillSeconds());
            while (Clock::now() < stillEnd)
                frames.runPass();
            const double elapsed = std::chrono::duration<double>(Clock::now() - stillStart).count();
            if (elapsed > 0) {
                stillMain += (mainThreadSeconds() - mainBefore) / elapsed * 100;
                stillAll += (app::FrameStatistics::processorSeconds() - allBefore) / elapsed * 100;
                const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
                for (const auto& [name, ticks] : threadTicks()) {
                    const auto before = ticksBefore.find(name);
                    const long used = ticks - (before == ticksBefore.end() ? 0 : before->second);
                    if (used > 0)
                        std::fprintf(stderr, "still table: thread %s %.2f%% of a core\n", name.c_str(),
                                     static_cast<double>(used) / tick / elapsed * 100);
                }
            }
            stillFrames += static_cast<double>(frames.framesDrawn() - framesBefore);
            stillSteps += static_cast<double>(frames.viewSteps() - stepsBefore);

            peakOwnKiB = std::max({peakOwnKiB, surface.peakOwnKiB, ownMemoryKiB()});
            keepShownPicture(*p.pictures, game.name);
            const Redraws again = redrawTable(*p.pictures, ui, surface.lastTime(), redrawTimes());
            redraws.insert(redraws.end(), again.whole.begin(), again.whole.end());
            bands.insert(bands.end(), again.bands.begin(), again.bands.end());
            keepPictures(*p.pictures, ui, surface.lastTime(), game.name);
        }
        playing->leave();
        for (const auto until = Clock::now() + std::chrono::milliseconds(1500); Clock::now() < until;) {
            p.loop.runOnce();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        p.loop.runUntilIdle();
        p.pictures->context().makeCurrent();
        p.pictures->renderer().collectGarbage();
        p.pictures->renderer().releaseUnusedPrograms();
    }
    std::sort(opening.begin(), opening.end());
    const auto runs = static_cast<double>(state.iterations());
    const auto n = static_cast<double>(std::max<std::size_t>(opening.size(), 1));
    state.counters["SettleSeconds"] = settle / runs;
    state.counters["FirstFrameCpuMs"] = first / runs;
    state.counters["Frames"] = static_cast<double>(opening.size()) / runs;
    state.counters["StillMainCpuPercent"] = stillMain / runs;
    state.counters["StillCpuPercent"] = stillAll / runs;
    state.counters["StillFrames"] = stillFrames / runs;
    state.counters["StillSteps"] = stillSteps / runs;
    state.counters["PeakOwnMiB"] = static_cast<double>(peakOwnKiB) / 1024.0;
    state.counters["cpuMsMean"] = std::accumulate(opening.begin(), opening.end(), 0.0) / n;
    std::sort(redraws.begin(), redraws.end());
    state.counters["RedrawCpuMs"] = redraws.empty() ? 0.0 : redraws[redraws.size() / 2];
    state.counters["SharpBandCpuMs"] = std::accumulate(bands.begin(), bands.end(), 0.0) /
                                       static_cast<double>(std::max<std::size_t>(bands.size(), 1));
    state.counters["cpuMsP99"] =
        opening.empty() ? 0.0 : opening[std::min(opening.size() - 1, static_cast<std::size_t>(n * 0.99))];
}

} // namespace

[[maybe_unused]] const bool tableOpeningsRegistered =
    bench::registerForEveryGame("TableOpening", TableOpening, [](benchmark::internal::Benchmark* b) {
        b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    });
