// Loading and memory, off-screen on whatever GL the machine has (Mesa's software renderer where
// there is no graphics card), at 1280x800:
//   SessionStartToFirstTableFrame/<game>: from choosing "play" (the session's route is shown) to
//     the first frame that draws its table with the in-game interface; counters: the peak
//     resident memory while that table was open (PeakRSS_MiB), the frames drawn meanwhile
//     (FramesToTable) and the texture files decoded.
//   LaunchToGameList: the application started without its intro, off-screen, until its game list
//     is ready to play (the time it logs itself), on a data folder made by a first run.
// Run: build/release/bench/loading/bench_loading (PLAYDEN_RESOURCES may point at another copy).
#include "app/FrameComposer.hpp"
#include "app/GameView.hpp"
#include "app/ProcessServices.hpp"
#include "app/StatisticsDatabase.hpp"
#include "app/TableGames.hpp"

#include "host/async/MainLoop.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/scene/TextureResource.hpp"
#include "host/ui/ViewHost.hpp"
#include "localizations/Localizations.hpp"
#include "platform/ingame/AppLanguage.hpp"
#include "platform/foundation/AppSettings.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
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
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024.0;
    }
    return 0;
}

// Starts counting the peak resident size afresh from what is resident now.
void resetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

std::filesystem::path scratchHome() {
    auto home = std::filesystem::temp_directory_path() / ("playden-bench-loading-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    return home;
}

// The process the application would be: its services, its database, a renderer.
struct Process {
    Process() {
        setenv("PLAYDEN_HOME", home.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        loc::installLocalizations();
        platform::AppLanguage::applyStored(*platform::AppSettings::shared());
        services = app::makeProcessServices(loop);
        database.emplace(app::openStatisticsDatabase());
        std::string error;
        pictures = host::OffscreenPicture::create(&error);
        if (!pictures) std::fprintf(stderr, "bench_loading: no off-screen GL: %s\n", error.c_str());
    }
    ~Process() {
        services = {};
        loop.runUntilIdle();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    std::filesystem::path home = scratchHome();
    host::MainLoop loop;
    host::MainLoopScope scope{loop};
    app::ProcessServices services;
    std::optional<platform::AppDatabase> database;
    std::unique_ptr<host::OffscreenPicture> pictures;
};

Process& process() {
    static Process* instance = new Process; // the GL context and workers live to the exit
    return *instance;
}

// One session of `game` from its route being shown to its first table frame. Returns the seconds
// taken, or a negative value when the table never came.
double openTable(app::GameId game, double& peakMiB, int& turns) {
    auto& p = process();
    const auto* table = app::tableGame(game);
    auto path = table->startSingleplayer(*p.database, app::makeSessionServices(p.services));
    const auto& playing = std::get<app::Path::PlayingRoute>(path.route).playing;
    ui::OptionsServices optionServices;
    optionServices.audioEngine = p.services.audioEngine;
    optionServices.gameService = p.services.gameService;
    auto options = ui::withDefaults(optionServices);
    double seconds = -1;
    {
        host::ui::ViewHost ui(playing->body(p.services.analytics, [](runner::SimpleRunnerEvent) {}, options),
                              {static_cast<double>(widthPx), static_cast<double>(heightPx)});
        app::FrameComposer composer;
        const auto start = Clock::now();
        auto last = start;
        turns = 0;
        for (;;) {
            p.loop.runOnce();
            ++turns;
            const auto now = Clock::now();
            const double elapsed = std::chrono::duration<double>(now - start).count();
            const bool tableShown = ui.find("ingame.home") != nullptr;
            composer.draw(p.pictures->renderer(), ui, widthPx, heightPx,
                          std::chrono::duration<double>(now - last).count(), elapsed);
            last = now;
            if (tableShown) {
                p.pictures->renderer().readPixels(); // the frame is finished, not only queued
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
                break;
            }
            if (elapsed > 60) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        peakMiB = statusMiB("VmHWM:");
        playing->leave();
    }
    // The session ends: its loader, table and textures go; what stays is the process's own.
    for (int turn = 0; turn < 100; ++turn) p.loop.runOnce();
    p.loop.runUntilIdle();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return seconds;
}

void SessionStartToFirstTableFrame(benchmark::State& state, app::GameId game) {
    if (!process().pictures) {
        state.SkipWithError("no off-screen GL");
        return;
    }
    double peak = 0;
    double worstPeak = 0;
    int turns = 0;
    double allTurns = 0;
    const auto decodedBefore = host::TextureResource::filesDecoded();
    for (auto _ : state) {
        resetPeakResident();
        const double seconds = openTable(game, peak, turns);
        allTurns += turns;
        if (seconds < 0) {
            state.SkipWithError("the table did not appear within 60 s");
            return;
        }
        worstPeak = std::max(worstPeak, peak);
        state.SetIterationTime(seconds);
    }
    state.counters["PeakRSS_MiB"] = worstPeak;
    // Frames drawn before the table showed: each main-loop turn here is one drawn frame, as in
    // the application, so a slow frame multiplies every hop the loading makes through the loop.
    state.counters["FramesToTable"] = allTurns / static_cast<double>(state.iterations());
    state.counters["TexturesDecoded"] =
        static_cast<double>(host::TextureResource::filesDecoded() - decodedBefore) / static_cast<double>(state.iterations());
    state.counters["RSSAfterLeaving_MiB"] = statusMiB("VmRSS:");
}

// The application's own start, as scripts/startup-time measures it.
void LaunchToGameList(benchmark::State& state) {
    const auto home = scratchHome() / "launch";
    const std::string executable = PLAYDEN_EXECUTABLE;
    const std::string common = "SDL_AUDIODRIVER=dummy '" + executable + "' --skip-intro --home '" + home.string() +
                               "' --screenshot '" + (home / "list.png").string() + "' 2>&1";
    std::system((common + " >/dev/null").c_str()); // the first run makes the data folder
    const std::regex ready("the game list was ready ([0-9]+) ms after launch \\(([0-9]+) ms of processor time\\)");
    double processor = 0;
    for (auto _ : state) {
        std::string log;
        if (FILE* pipe = popen(common.c_str(), "r")) {
            char buffer[4096];
            while (std::fgets(buffer, sizeof buffer, pipe)) log += buffer;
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
    if (state.iterations() > 0) state.counters["ProcessorSeconds"] = processor / static_cast<double>(state.iterations());
    std::error_code ignored;
    std::filesystem::remove_all(home.parent_path(), ignored);
}

} // namespace

BENCHMARK_CAPTURE(SessionStartToFirstTableFrame, klondike, app::GameId::klondike)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SessionStartToFirstTableFrame, chess, app::GameId::chess)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SessionStartToFirstTableFrame, wordgame, app::GameId::wordGame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SessionStartToFirstTableFrame, hearts, app::GameId::hearts)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SessionStartToFirstTableFrame, reversi, app::GameId::reversi)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SessionStartToFirstTableFrame, checkers, app::GameId::checkers)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SessionStartToFirstTableFrame, backgammon, app::GameId::backgammon)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SessionStartToFirstTableFrame, seabattle, app::GameId::seaBattle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SessionStartToFirstTableFrame, yacht, app::GameId::yacht)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(LaunchToGameList)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
