// Loading and memory, off-screen on whatever GL the machine has (Mesa's software renderer where
// there is no graphics card), at 1280x800:
//   SessionStartToFirstTableFrame/<game>: from choosing "play" (the session started) to the
//     first frame the application's frame loop draws with its table and in-game interface,
//     drawn as the application's window on a software rasteriser draws (see windowLikeOptions):
//     the loading screen stays up while the table's programs are built. Counters: the peak
//     resident memory while that table was open (PeakRSS_MiB; at its first frame the process's
//     own memory AnonRSS_MiB and the files mapped FileRSS_MiB), the frames drawn meanwhile
//     (FramesToTable), the texture files decoded, and the mean milliseconds to the session being
//     made (SessionMadeMs), and the first session's own time (FirstMs: the table's surroundings
//     are kept from one session to the next, so a process's very first table loads them).
//     Between passes the loop waits for a job or
//     a timer, as the window does.
//     PLAYDEN_BENCH_MAPPINGS set: the resident memory of the largest mappings at that frame.
//     PLAYDEN_DRIVER_MIPMAPS set: the driver makes texture files' mip chains on the main loop
//     (as before they were made where the files are decoded), to compare.
//   TableFrames/<game>: the table drawn by the application's frame loop into an off-screen
//     frame that behaves as a window on this GL would (the 3D layer at 0.7 of the frame's size,
//     or PLAYDEN_BENCH_SCENE_SCALE; views drawn at 0.35 while much of them changes, or
//     PLAYDEN_BENCH_MOVING_SCALE, then sharp again a band per frame over 8 frames, or
//     PLAYDEN_BENCH_SHARPENING_STEPS; parts that animate with time drawn again every 0.1 s, or
//     PLAYDEN_BENCH_ANIMATED_INTERVAL; the cheaper shading path, or PLAYDEN_BENCH_CHEAP_SHADING=0
//     for the full one): the processor time of each frame drawn
//     during the first 6 s after the table shows (its opening animation; cpuMsMean, cpuMsP99, Frames) and the
//     frames drawn in the 10 s after that (StillFrames: 0 once the table is still) with the processor time
//     the process spent meanwhile, every thread counted (StillCpuPercent of one core); StillFramesLate counts
//     those drawn after the still period's first second; WorkAheadMs is the processor time the loop spent
//     building material programs in passes that drew nothing (PLAYDEN_BENCH_NO_WORK_AHEAD leaves every
//     material on the general program). With PLAYDEN_BENCH_PICTURES set to a folder, each table's first frame
//     (drawn smaller) and its last are kept there.
//   LeavingNineTables: one session of each game after the other, each opened and left; the
//     resident memory after the first and after the last, and what the renderer still holds.
//   LaunchToGameList: the application started without its intro, off-screen, until its game list
//     is ready to play (the time it logs itself), on a data folder made by a first run.
// Run: build/release/bench/loading/bench_loading (PLAYDEN_RESOURCES may point at another copy).
#include "app/AllocatorSettings.hpp"
#include "app/FrameComposer.hpp"
#include "app/FrameLoop.hpp"
#include "app/FrameStatistics.hpp"
#include "app/GameView.hpp"
#include "app/ProcessServices.hpp"
#include "app/SessionAssetLoaders.hpp"
#include "app/StatisticsDatabase.hpp"
#include "app/TableGames.hpp"

#include "host/async/MainLoop.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/LoadedTextureFiles.hpp"
#include "host/scene/MipChain.hpp"
#include "host/scene/TextureResource.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "host/ui/ViewHost.hpp"
#include "localizations/Localizations.hpp"
#include "platform/ingame/AppLanguage.hpp"
#include "platform/foundation/AppSettings.hpp"

#include "bench/support/ApplicationProcess.hpp"
#include "bench/support/OffscreenFrameSurface.hpp"
#include "bench/loading/LoadingProcess.hpp"
#include "bench/support/EveryGame.hpp"
#include "bench/loading/WindowLikeOptions.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <sstream>
#include <memory>
#include <numeric>
#include <regex>
#include <string>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the heap blocks handed out (its header comes with clang only).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int widthPx = 1280;
constexpr int heightPx = 800;
using Clock = std::chrono::steady_clock;

// Kibibytes of a "VmHWM:"-style line of /proc/self/status.
double statusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(field.size())) / 1024.0;
    }
    return 0;
}

// With PLAYDEN_BENCH_MAPPINGS set: the files mapped with the most resident memory, and the
// process's own memory, written to stderr under `title`.
void printLargestMappings(const std::string& title) {
    if (std::getenv("PLAYDEN_BENCH_MAPPINGS") == nullptr)
        return;
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, double> residentKiB;
    std::string line, mapping;
    while (std::getline(smaps, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
            line.find('-') < line.find(' ')) {
            // "start-end perms offset dev inode   path": the path, or what the kernel names it.
            std::istringstream fields(line);
            std::string range, perms, offset, device, inode;
            fields >> range >> perms >> offset >> device >> inode;
            // An anonymous mapping has no path: its line ends after the inode, and the stream's
            // failed read would leave the previous mapping's name in place.
            mapping.clear();
            std::getline(fields >> std::ws, mapping);
            if (mapping.empty())
                mapping = "[anonymous]";
        } else if (line.rfind("Rss:", 0) == 0) {
            residentKiB[mapping] += std::stod(line.substr(4));
        }
    }
    std::vector<std::pair<double, std::string>> largest;
    for (const auto& [name, kib] : residentKiB)
        largest.emplace_back(kib / 1024.0, name);
    std::sort(largest.rbegin(), largest.rend());
    std::fprintf(stderr, "%s: resident by mapping (MiB)\n", title.c_str());
    for (std::size_t i = 0; i < std::min<std::size_t>(largest.size(), 16); ++i) {
        std::fprintf(stderr, "  %7.1f %s\n", largest[i].first, largest[i].second.c_str());
    }
}

// With PLAYDEN_BENCH_MAPPINGS set: what the heap holds (the blocks handed out, also under the
// address sanitizer, whose own bookkeeping is left out), the textures and meshes the renderer
// uploaded, and the decoded pictures and mip chains still waiting to be uploaded.
void printHeldMemory(const std::string& title, const host::Renderer& renderer) {
    if (std::getenv("PLAYDEN_BENCH_MAPPINGS") == nullptr)
        return;
    constexpr double mebibyte = 1024.0 * 1024.0;
#if defined(__SANITIZE_ADDRESS__)
    const double heap = static_cast<double>(__sanitizer_get_current_allocated_bytes()) / mebibyte;
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    const double heap = static_cast<double>(info.uordblks + info.hblkhd) / mebibyte;
#else
    const double heap = 0;
#endif
    const auto gpu = renderer.gpuUsage();
    std::fprintf(
        stderr,
        "%s: heap in use %.1f MiB; textures and meshes uploaded %.1f MiB (%zu textures, %zu programs); "
        "mip chains waiting %.1f MiB\n",
        title.c_str(), heap, static_cast<double>(gpu.bytes) / mebibyte, gpu.textures, gpu.programs,
        static_cast<double>(host::PreparedMipChains::bytesHeld()) / mebibyte);
    // The decoded pictures still in memory: not yet uploaded, never drawn, or read again.
    auto files = host::loadedTextureFiles();
    std::erase_if(files, [](const host::LoadedTextureFile& file) { return !file.holdsPixels; });
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.pixelBytes() > b.pixelBytes(); });
    double held = 0;
    for (const auto& file : files)
        held += static_cast<double>(file.pixelBytes()) / mebibyte;
    std::fprintf(stderr, "%s: %zu of %zu texture files hold their pixels, %.1f MiB; the largest:\n",
                 title.c_str(), files.size(), host::loadedTextureFiles().size(), held);
    for (std::size_t i = 0; i < std::min<std::size_t>(files.size(), 8); ++i) {
        std::fprintf(stderr, "  %7.2f %dx%d %s\n", static_cast<double>(files[i].pixelBytes()) / mebibyte,
                     files[i].width, files[i].height, files[i].path.c_str());
    }
}

// Starts counting the peak resident size afresh from what is resident now.
void resetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

using Process = bench::ApplicationProcess;

using bench::windowLikeOptions;

using bench::keepPicture;
using bench::NamedGame;
using bench::loadingProcess;

// A single-player session of `game`, started as choosing "play" starts it.
struct StartedSession {
    app::Path path;
    std::shared_ptr<app::AnyPlaying> playing() const {
        return std::get<app::Path::PlayingRoute>(path.route).playing;
    }
    // The session's whole screen: table and in-game interface.
    host::ui::View body() const {
        auto& p = loadingProcess();
        ui::OptionsServices optionServices;
        optionServices.audioEngine = p.services.audioEngine;
        optionServices.gameService = p.services.gameService;
        return playing()->body(
            p.services.analytics(), [](runner::SimpleRunnerEvent) {}, ui::withDefaults(optionServices));
    }
};

StartedSession startSession(app::GameId game) {
    auto& p = loadingProcess();
    return {app::tableGame(game)->startSingleplayer(*p.database, app::makeSessionServices(p.services))};
}

// After a session: its loader, table and textures go, and the renderer lets go of what it
// held for them, as the application's frame loop has it do on a still screen; what stays is
// the process's own.
void endSession(StartedSession& session) {
    auto& p = loadingProcess();
    session.playing()->leave();
    session.path = app::Path{}; // the route goes, as Home takes the application to the game list
    // The teardown's own timers (sounds fading out, the release a second after) run too, as
    // they would on the application's game list.
    const auto until = Clock::now() + std::chrono::milliseconds(1500);
    while (Clock::now() < until) {
        p.loop.runOnce();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    p.loop.runUntilIdle();
    app::SessionAssetLoaders::releaseWhatTablesLeft(); // a second after, in the application
    if (p.pictures) {
        p.pictures->context().makeCurrent();
        p.pictures->renderer().collectGarbage();
        p.pictures->renderer().releaseUnusedPrograms();
    }
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// An off-screen frame that the frame loop waits on, draws into and shows as it would a window:
// waits take real time, drawn frames are timed in processor time (all threads).
// With `wakeOnWork` its waits end as soon as a job is posted (a worker's result), as a window's
// do; otherwise they run their time (at most 50 ms).
class OffscreenSurface final : public bench::OffscreenFrameSurface {
public:
    explicit OffscreenSurface(host::Renderer& renderer, host::MainLoop* wakeOnWork = nullptr)
        : OffscreenFrameSurface(widthPx, heightPx), renderer_(renderer), wakeOnWork_(wakeOnWork) {}
    std::vector<host::InputEvent> waitEvents(double timeoutSeconds) override {
        if (wakeOnWork_ == nullptr)
            return OffscreenFrameSurface::waitEvents(timeoutSeconds);
        wakeOnWork_->waitForWork(std::min(timeoutSeconds, 0.05));
        return {};
    }
    void present(app::FrameComposer& composer, host::ui::ViewHost& ui, double timeSeconds) override {
        const double before = app::FrameStatistics::processorSeconds();
        composer.render(renderer_, ui, widthPx, heightPx, timeSeconds);
        renderer_.finish();
        frameMilliseconds.push_back((app::FrameStatistics::processorSeconds() - before) * 1e3);
        if (keepNext) {
            keepNext = false;
            kept = renderer_.readPixels();
        }
    }
    bool owesSharpFrame() const override { return renderer_.owesSharpFrame(); }
    std::optional<double> animationDue() const override { return renderer_.animationDue(); }
    bool hasWorkAhead() const override { return workAhead_ && renderer_.hasWaitingPrograms(); }
    void workAhead() override {
        const double before = app::FrameStatistics::processorSeconds();
        renderer_.buildWaitingProgram();
        workAheadMilliseconds += (app::FrameStatistics::processorSeconds() - before) * 1e3;
    }
    std::vector<double> frameMilliseconds;
    double workAheadMilliseconds = 0;
    bool keepNext = false; // read the next frame drawn back into `kept`
    host::RgbaBitmap kept;

private:
    host::Renderer& renderer() override { return renderer_; }
    host::Renderer& renderer_;
    host::MainLoop* wakeOnWork_;
    // PLAYDEN_BENCH_NO_WORK_AHEAD set: every material keeps the general program, as before
    // programs were built for each material's features.
    bool workAhead_ = std::getenv("PLAYDEN_BENCH_NO_WORK_AHEAD") == nullptr;
};

// Resident memory by kind when a table first shows: the process's own (heap, the driver's
// buffers and compiled shaders) and the files mapped (libraries, fonts).
struct ResidentKinds {
    double anonymousMiB = 0;
    double filesMiB = 0;
};
ResidentKinds lastTableResident;

// Milliseconds from choosing "play" to the session being made (the rest of a table's first
// frame waits on the main loop: loading, programs, the frame).
double lastSessionMadeMs = 0;

// One session of `game` from choosing "play" to its first table frame. Returns the seconds
// taken, or a negative value when the table never came.
double openTable(app::GameId game, double& peakMiB, int& framesDrawn) {
    auto& p = loadingProcess();
    p.pictures->context().makeCurrent();
    const auto start = Clock::now();
    StartedSession session = startSession(game);
    const auto sessionMade = Clock::now();
    double seconds = -1;
    {
        host::ui::ViewHost ui(session.body(), {static_cast<double>(widthPx), static_cast<double>(heightPx)});
        OffscreenSurface surface(p.pictures->renderer(), &p.loop);
        app::FrameLoop frames(surface, p.loop, ui);
        // The frame loop holds the loading screen until the table's programs are ready, so the
        // first frame drawn with the table's interface is the first table frame.
        bool tableDrawn = false;
        frames.afterFrame = [&] {
            tableDrawn = ui.find("ingame.home") != nullptr;
        };
        const auto giveUp = start + std::chrono::seconds(60);
        while (!tableDrawn && Clock::now() < giveUp)
            frames.runPass();
        frames.afterFrame = nullptr;
        if (tableDrawn) {
            const auto end = Clock::now();
            seconds = std::chrono::duration<double>(end - start).count();
            lastSessionMadeMs = std::chrono::duration<double, std::milli>(sessionMade - start).count();
        }
        framesDrawn = static_cast<int>(frames.framesDrawn());
        peakMiB = statusMiB("VmHWM:");
        lastTableResident = {statusMiB("RssAnon:"), statusMiB("RssFile:")};
        const std::string title = "first table frame of game " + std::to_string(static_cast<int>(game));
        printLargestMappings(title);
        printHeldMemory(title, p.pictures->renderer());
    }
    endSession(session);
    return seconds;
}

void SessionStartToFirstTableFrame(benchmark::State& state, const NamedGame& game) {
    if (!loadingProcess().pictures) {
        state.SkipWithError("no off-screen GL");
        return;
    }
    double peak = 0;
    double worstPeak = 0;
    int frames = 0;
    double allFrames = 0;
    double sessionMadeMs = 0;
    double firstMs = -1;
    const auto decodedBefore = host::TextureResource::filesDecoded();
    for (auto _ : state) {
        resetPeakResident();
        const double seconds = openTable(game.id, peak, frames);
        if (firstMs < 0)
            firstMs = seconds * 1e3;
        allFrames += frames;
        if (seconds < 0) {
            state.SkipWithError("the table did not appear within 60 s");
            return;
        }
        worstPeak = std::max(worstPeak, peak);
        sessionMadeMs += lastSessionMadeMs;
        state.SetIterationTime(seconds);
    }
    state.counters["SessionMadeMs"] = sessionMadeMs / static_cast<double>(state.iterations());
    state.counters["FirstMs"] = firstMs;
    state.counters["PeakRSS_MiB"] = worstPeak;
    state.counters["AnonRSS_MiB"] = lastTableResident.anonymousMiB;
    state.counters["FileRSS_MiB"] = lastTableResident.filesMiB;
    // Frames drawn up to the table's first (the loading screen's among them).
    state.counters["FramesToTable"] = allFrames / static_cast<double>(state.iterations());
    state.counters["TexturesDecoded"] =
        static_cast<double>(host::TextureResource::filesDecoded() - decodedBefore) /
        static_cast<double>(state.iterations());
    state.counters["RSSAfterLeaving_MiB"] = statusMiB("VmRSS:");
}

host::Renderer* windowLikeRenderer() {
    static std::unique_ptr<host::OffscreenPicture> pictures = [] {
        std::string error;
        auto made = host::OffscreenPicture::create(&error, windowLikeOptions());
        if (!made)
            std::fprintf(stderr, "bench_loading: no off-screen GL: %s\n", error.c_str());
        return made;
    }();
    if (!pictures)
        return nullptr;
    pictures->context().makeCurrent();
    return &pictures->renderer();
}

void TableFrames(benchmark::State& state, const NamedGame& game) {
    auto& p = loadingProcess();
    host::Renderer* renderer = windowLikeRenderer();
    if (renderer == nullptr) {
        state.SkipWithError("no off-screen GL");
        return;
    }
    std::vector<double> animated;
    double still = 0;
    double stillLate = 0;
    double lastStillFrame = 0;
    double stillProcessor = 0;
    double workAhead = 0;
    for (auto _ : state) {
        StartedSession session = startSession(game.id);
        {
            host::ui::ViewHost ui(session.body(),
                                  {static_cast<double>(widthPx), static_cast<double>(heightPx)});
            OffscreenSurface surface(*renderer);
            app::FrameLoop frames(surface, p.loop, ui);
            const auto runFor = [&](double seconds) {
                const auto end = Clock::now() + std::chrono::duration<double>(seconds);
                while (Clock::now() < end)
                    frames.runPass();
            };
            const auto shown = Clock::now() + std::chrono::seconds(60);
            while (ui.find("ingame.home") == nullptr && Clock::now() < shown)
                frames.runPass();
            surface.frameMilliseconds.clear();
            surface.keepNext = true;
            runFor(6);
            keepPicture(surface.kept, std::string(game.name) + "-opening");
            animated.insert(animated.end(), surface.frameMilliseconds.begin(),
                            surface.frameMilliseconds.end());
            const std::size_t before = frames.framesDrawn();
            const double processorBefore = app::FrameStatistics::processorSeconds();
            // Frames of the still period drawn later than its first second are wake-ups, not
            // the opening animation (or its sharpening) running late.
            const auto stillFrom = Clock::now();
            frames.afterFrame = [&] {
                const double at = std::chrono::duration<double>(Clock::now() - stillFrom).count();
                stillLate += at > 1.0 ? 1 : 0;
                lastStillFrame = std::max(lastStillFrame, at);
            };
            runFor(10);
            frames.afterFrame = nullptr;
            workAhead += surface.workAheadMilliseconds;
            stillProcessor += app::FrameStatistics::processorSeconds() - processorBefore;
            still += static_cast<double>(frames.framesDrawn() - before);
            if (std::getenv("PLAYDEN_BENCH_PICTURES") != nullptr) {
                // What the loop showed last; the same drawn again whole by the loop's renderer (with
                // the programs it built meanwhile); and drawn whole by the process's own renderer.
                keepPicture(renderer->readPixels(), std::string(game.name) + "-still");
                renderer->invalidate();
                app::FrameComposer again;
                again.render(*renderer, ui, widthPx, heightPx, 0.0);
                while (renderer->owesSharpFrame())
                    again.render(*renderer, ui, widthPx, heightPx, 0.0); // sharp again
                keepPicture(renderer->readPixels(), std::string(game.name) + "-redrawn");
                p.pictures->context().makeCurrent();
                app::FrameComposer reference;
                reference.render(p.pictures->renderer(), ui, widthPx, heightPx, 0.0);
                keepPicture(p.pictures->renderer().readPixels(), std::string(game.name) + "-whole");
                windowLikeRenderer();
            }
        }
        endSession(session);
        host::Renderer* own = windowLikeRenderer(); // the loop's own, as its still game list would
        own->collectGarbage();
        own->releaseUnusedPrograms();
    }
    std::sort(animated.begin(), animated.end());
    const auto n = static_cast<double>(std::max<std::size_t>(animated.size(), 1));
    state.counters["Frames"] = static_cast<double>(animated.size()) / static_cast<double>(state.iterations());
    state.counters["cpuMsMean"] = std::accumulate(animated.begin(), animated.end(), 0.0) / n;
    state.counters["cpuMsP99"] =
        animated.empty() ? 0.0 : animated[std::min(animated.size() - 1, static_cast<std::size_t>(n * 0.99))];
    state.counters["StillFrames"] = still / static_cast<double>(state.iterations());
    state.counters["StillFramesLate"] = stillLate / static_cast<double>(state.iterations());
    state.counters["LastStillFrameS"] = lastStillFrame;
    state.counters["StillCpuPercent"] = stillProcessor * 100 / 10 / static_cast<double>(state.iterations());
    state.counters["WorkAheadMs"] = workAhead / static_cast<double>(state.iterations());
}

// Memory kept from tables that were left: one session of every game after the other in one
// process, each to its first table frame and out again. Counters: the resident size after the
// first game and after the last, the heap in use, and what the renderer still holds after the
// last (textures, meshes, material programs) beside what it held before the first.
void LeavingNineTables(benchmark::State& state) {
    auto& p = loadingProcess();
    if (!p.pictures) {
        state.SkipWithError("no off-screen GL");
        return;
    }
    const app::GameId games[] = {app::GameId::klondike,   app::GameId::chess,     app::GameId::wordGame,
                                 app::GameId::hearts,     app::GameId::reversi,   app::GameId::checkers,
                                 app::GameId::backgammon, app::GameId::seaBattle, app::GameId::yacht};
    auto& renderer = p.pictures->renderer();
    p.pictures->context().makeCurrent();
    renderer.collectGarbage();
    renderer.releaseUnusedPrograms();
    const auto before = renderer.gpuUsage();
    std::vector<double> residentAfter;
    for (auto _ : state) {
        for (const app::GameId game : games) {
            double peak = 0;
            int frames = 0;
            if (openTable(game, peak, frames) < 0) {
                state.SkipWithError("a table did not appear within 60 s");
                return;
            }
            residentAfter.push_back(statusMiB("VmRSS:"));
            const auto held = renderer.gpuUsage();
            std::fprintf(stderr,
                         "after leaving game %zu: RSS %.1f MiB, textures %zu, meshes %zu, programs %zu, GPU "
                         "%.1f MiB\n",
                         residentAfter.size(), residentAfter.back(), held.textures, held.meshes,
                         held.programs, static_cast<double>(held.bytes) / (1024.0 * 1024.0));
        }
    }
    const auto after = renderer.gpuUsage();
    state.counters["RSSAfterFirst_MiB"] = residentAfter.front();
    state.counters["RSSAfterLast_MiB"] = residentAfter.back();
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    state.counters["HeapInUse_MiB"] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
#endif
    state.counters["TexturesKept"] =
        static_cast<double>(after.textures) - static_cast<double>(before.textures);
    state.counters["MeshesKept"] = static_cast<double>(after.meshes) - static_cast<double>(before.meshes);
    state.counters["ProgramsKept"] =
        static_cast<double>(after.programs) - static_cast<double>(before.programs);
}

// The application's own start, as scripts/startup-time measures it.
void LaunchToGameList(benchmark::State& state) {
    const host::testing::TemporaryFolder scratch("playden-bench-loading");
    const auto home = scratch / "launch";
    const std::string executable = PLAYDEN_EXECUTABLE;
    const std::string common = "SDL_AUDIODRIVER=dummy '" + executable + "' --skip-intro --home '" +
                               home.string() + "' --screenshot '" + (home / "list.png").string() + "' 2>&1";
    std::system((common + " >/dev/null").c_str()); // the first run makes the data folder
    const std::regex ready(
        "the game list was ready ([0-9]+) ms after launch \\(([0-9]+) ms of processor time\\)");
    double processor = 0;
    for (auto _ : state) {
        std::string log;
        if (FILE* pipe = popen(common.c_str(), "r")) {
            char buffer[4096];
            while (std::fgets(buffer, sizeof buffer, pipe))
                log += buffer;
            pclose(pipe);
        }
        std::smatch match;
        if (!std::regex_search(log, match, ready)) {
            state.SkipWithError("the game list was not reached");
            break;
        }
        state.SetIterationTime(std::stod(match[1]) / 1000.0);
        processor += std::stod(match[2]) / 1000.0;
    }
    if (state.iterations() > 0)
        state.counters["ProcessorSeconds"] = processor / static_cast<double>(state.iterations());
}

} // namespace

[[maybe_unused]] const bool sessionStartsRegistered = bench::registerForEveryGame(
    "SessionStartToFirstTableFrame", SessionStartToFirstTableFrame, [](benchmark::internal::Benchmark* b) {
        b->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    });
BENCHMARK(LeavingNineTables)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
[[maybe_unused]] const bool tableFramesRegistered =
    bench::registerForEveryGame("TableFrames", TableFrames, [](benchmark::internal::Benchmark* b) {
        b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    });
BENCHMARK(LaunchToGameList)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
