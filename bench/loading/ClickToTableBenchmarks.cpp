// "Play" to the table as the player sees it, for every game: the application's own root view (game
// list, the game's card, its table) in the application's frame loop and its off-screen surface,
// drawn as a window on a software rasteriser draws (see windowLikeOptions). The card is opened and
// its play page reached by clicks; then "Play" is clicked, and from that click:
//   FeedbackMs: the first frame that looks visibly different from the one before the click (the
//     card leaving, the loading screen);
//   LoadingScreenMs: the first frame with the table's 3D view laid out under the loading screen
//     (the session started, the loading screen whole);
//   the manual time (and TableMs): the first frame with the table and its in-game interface;
//   PrepareMs: of that, the time the loop spent building what the table's first frame needs
//     (its material programs) while the loading screen stayed up;
//   SettledMs: the last frame drawn before the loop stayed still for a second (at most 12 s
//     after the click; a table whose water moves never stays still).
// Frames up to the feedback are read back to be compared, which delays the next pass by the
// read (a few milliseconds); pictures are written only once the table has settled.
// First* counters are the first iteration's (a process's first table also loads the table's
// surroundings, kept for the next ones); the others are means over the iterations. Each iteration
// makes its own GL context, so the material programs are built afresh as after a launch.
// PLAYDEN_BENCH_PICTURES=<folder>: the frames before the click, the feedback, the first table frame and
// the settled one are kept there. PLAYDEN_BENCH_TIMELINE set: each frame's time after the click and its
// processor time are printed.
// Run: build/release/bench/loading/bench_loading --benchmark_filter=ClickToTable
#include "app/FrameComposer.hpp"
#include "app/FrameLoop.hpp"
#include "app/FrameStatistics.hpp"
#include "app/GameList.hpp"
#include "app/GameView.hpp"
#include "app/OffscreenSurface.hpp"
#include "app/SessionAssetLoaders.hpp"
#include "app/SessionStarts.hpp"

#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/ui/ViewHost.hpp"

#include "bench/loading/LoadingProcess.hpp"
#include "bench/support/EveryGame.hpp"
#include "bench/loading/WindowLikeOptions.hpp"
#include "bench/support/ApplicationProcess.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int widthPt = 1280;
constexpr int heightPt = 800;
using Clock = std::chrono::steady_clock;

using bench::keepPicture;
using bench::NamedGame;
using bench::loadingProcess;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The application's off-screen surface, with clicks given to the loop as a window's would be and
// each frame's end (the drawing done) noted.
class ClickSurface final : public app::FrameSurface {
public:
    explicit ClickSurface(std::unique_ptr<host::OffscreenPicture> picture)
        : inner_(std::move(picture), widthPt, heightPt) {}

    // A press and release at `at`, taken by the loop's next pass.
    void click(host::Point at) {
        host::PointerEvent press;
        press.x = static_cast<float>(at.x);
        press.y = static_cast<float>(at.y);
        host::PointerEvent release = press;
        release.phase = host::PointerEvent::Phase::up;
        pending_ = {press, release};
    }
    // The wheel turned by `dy` points over `at`.
    void scroll(host::Point at, double dy) {
        host::ScrollEvent wheel;
        wheel.x = static_cast<float>(at.x);
        wheel.y = static_cast<float>(at.y);
        wheel.dy = static_cast<float>(dy);
        pending_ = {wheel};
    }
    std::optional<Clock::time_point> clickTaken; // when the pass took the last click
    Clock::time_point lastFrameEnd;
    double lastFrameProcessorMs = 0;

    host::RgbaBitmap readPixels() {
        inner_.picture().context().makeCurrent();
        return inner_.picture().renderer().readPixels();
    }

    std::vector<host::InputEvent> waitEvents(double timeoutSeconds) override {
        if (pending_.empty())
            return inner_.waitEvents(timeoutSeconds);
        clickTaken = Clock::now();
        return std::exchange(pending_, {});
    }
    void wake() override { inner_.wake(); }
    void sleep(double seconds) override {
        if (pending_.empty())
            inner_.sleep(seconds);
    }
    void present(app::FrameComposer& composer, host::ui::ViewHost& ui, double timeSeconds) override {
        const double before = app::FrameStatistics::processorSeconds();
        inner_.present(composer, ui, timeSeconds);
        inner_.picture().renderer().finish();
        lastFrameEnd = Clock::now();
        lastFrameProcessorMs = (app::FrameStatistics::processorSeconds() - before) * 1e3;
    }
    void setTextInput(bool on) override { inner_.setTextInput(on); }
    bool owesSharpFrame() const override { return renderer().owesSharpFrame(); }
    std::optional<double> animationDue() const override { return renderer().animationDue(); }
    void releaseUnused(bool viewsShown) override { inner_.releaseUnused(viewsShown); }
    bool prepareViews(app::FrameComposer& composer, host::ui::ViewHost& ui) override {
        const auto before = Clock::now();
        const bool more = inner_.prepareViews(composer, ui);
        preparingMs += millisecondsBetween(before, Clock::now());
        return more;
    }
    double preparingMs = 0; // time spent in prepareViews
    bool hasWorkAhead() const override { return inner_.hasWorkAhead(); }
    void workAhead() override { inner_.workAhead(); }
    host::ResizeEvent size() const override { return inner_.size(); }
    double refreshSeconds() const override { return inner_.refreshSeconds(); }
    bool presentWaitsForRefresh() const override { return inner_.presentWaitsForRefresh(); }

private:
    const host::Renderer& renderer() const {
        return const_cast<app::OffscreenSurface&>(inner_).picture().renderer();
    }
    app::OffscreenSurface inner_;
    std::vector<host::InputEvent> pending_;
};

// The root the application shows once started: the game list and what it leads to.
host::ui::View applicationRoot() {
    auto& p = loadingProcess();
    app::GameViewServices services;
    services.analytics = [later = p.services.later] {
        return later.get().analytics;
    };
    services.gameService = p.services.gameService;
    ui::OptionsServices options;
    options.audioEngine = p.services.audioEngine;
    options.gameService = p.services.gameService;
    services.options = ui::withDefaults(options);
    services.sessionServices = [] {
        return app::makeSessionServices(loadingProcess().services);
    };
    return app::GameView(services, *p.database, app::startSingleplayerSession)
        .environmentObject(p.services.musicPlayer)
        .environmentObject(p.services.audioEngine)
        .environmentObject(p.services.gameService);
}

// Two pictures differ visibly where more than a thousandth of their pixels changed clearly.
bool differVisibly(const host::RgbaBitmap& a, const host::RgbaBitmap& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size())
        return true;
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > 24) {
                ++changed;
                break;
            }
        }
    }
    return changed * 1000 > a.pixels.size() / 4;
}

// What one click on "Play" led to, in milliseconds after the click.
struct ClickTimes {
    double feedback = -1;
    double loadingScreen = -1;
    double prepare = 0;
    double table = -1;
    double settled = -1;
    int framesToTable = 0;
};

// The application's screen in its frame loop, driven by clicks.
class Screen {
public:
    explicit Screen(std::unique_ptr<host::OffscreenPicture> picture)
        : surface_(std::move(picture)), ui_(applicationRoot(), {double(widthPt), double(heightPt)}),
          frames_(surface_, loadingProcess().loop, ui_) {}

    // Runs the loop until it has drawn nothing for `quiet` seconds, or for `longest` seconds.
    void runUntilQuiet(double quiet, double longest) {
        const auto end = Clock::now() + std::chrono::duration<double>(longest);
        auto lastFrame = Clock::now();
        while (Clock::now() < end && millisecondsBetween(lastFrame, Clock::now()) < quiet * 1e3) {
            if (frames_.runPass())
                lastFrame = Clock::now();
        }
    }
    // Scrolls the game list until `id` lies well inside the window; false when it cannot.
    bool scrollTo(const std::string& id) {
        for (int tries = 0; tries < 12; ++tries) {
            const auto frame = ui_.frameOf(id);
            if (!frame)
                return false;
            const double off = frame->center().y - heightPt / 2.0;
            if (frame->minY() >= 0 && frame->maxY() <= heightPt)
                return true;
            surface_.scroll({widthPt / 2.0, heightPt / 2.0}, off);
            runUntilQuiet(0.3, 3);
        }
        return false;
    }
    // Clicks the first of `ids` on screen and lets the screen settle; false when none is.
    bool clickFirstOf(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            if (const auto frame = ui_.frameOf(id)) {
                surface_.click(frame->center());
                runUntilQuiet(0.5, 5);
                return true;
            }
        }
        return false;
    }
    // Clicks "Play" (the first of `ids` on screen) and follows the frames until the screen is still.
    std::optional<ClickTimes> play(std::initializer_list<const char*> ids, const std::string& name);

private:
    ClickSurface surface_;
    host::ui::ViewHost ui_;
    app::FrameLoop frames_;
};

std::optional<ClickTimes> Screen::play(std::initializer_list<const char*> ids, const std::string& name) {
    std::optional<host::Rect> button;
    for (const char* id : ids) {
        if (!button)
            button = ui_.frameOf(id);
    }
    if (!button)
        return std::nullopt;
    const host::RgbaBitmap before = surface_.readPixels();
    const bool timeline = std::getenv("PLAYDEN_BENCH_TIMELINE") != nullptr;
    ClickTimes times;
    surface_.clickTaken.reset();
    surface_.preparingMs = 0;
    surface_.click(button->center());
    int frames = 0;
    host::RgbaBitmap feedbackPicture;
    host::RgbaBitmap tablePicture;
    frames_.afterFrame = [&] {
        ++frames;
        const Clock::time_point clicked = *surface_.clickTaken;
        const double at = millisecondsBetween(clicked, surface_.lastFrameEnd);
        if (timeline)
            std::fprintf(stderr, "%s: frame %d at %.0f ms (%.0f ms of processor time)\n", name.c_str(),
                         frames, at, surface_.lastFrameProcessorMs);
        if (times.feedback < 0) {
            const host::RgbaBitmap now = surface_.readPixels();
            if (differVisibly(before, now)) {
                times.feedback = at;
                feedbackPicture = now;
            }
        }
        if (times.loadingScreen < 0 && !ui_.viewports().empty())
            times.loadingScreen = at;
        if (times.table < 0 && ui_.find("ingame.home") != nullptr) {
            times.table = at;
            times.prepare = surface_.preparingMs;
            times.framesToTable = frames;
            if (std::getenv("PLAYDEN_BENCH_PICTURES") != nullptr)
                tablePicture = surface_.readPixels();
        }
        times.settled = at;
    };
    const auto giveUp = Clock::now() + std::chrono::seconds(60);
    Clock::time_point lastFrame = Clock::now();
    while (Clock::now() < giveUp) {
        const bool drew = frames_.runPass();
        const auto now = Clock::now();
        if (drew)
            lastFrame = now;
        const double sinceClick = millisecondsBetween(*surface_.clickTaken, now);
        if (times.table >= 0 && (millisecondsBetween(lastFrame, now) > 1000 || sinceClick > 12000))
            break;
    }
    frames_.afterFrame = nullptr;
    keepPicture(before, name + "-0-before");
    keepPicture(feedbackPicture, name + "-1-feedback");
    keepPicture(tablePicture, name + "-2-table");
    keepPicture(surface_.readPixels(), name + "-3-settled");
    if (times.table < 0)
        return std::nullopt;
    return times;
}

// The game's tile on the list, the way to its play page, and its "Play".
struct PlayPath {
    std::vector<const char*> toPlayPage;
    std::vector<const char*> play;
};

std::string tileOf(app::GameId game) {
    for (const auto& entry : app::gameListEntries()) {
        if (entry.game == game)
            return "tile." + entry.title.key;
    }
    return {};
}

// Leaves the table by its Home button, as a player does, and lets the table's teardown run.
void leaveTable(Screen& screen) {
    screen.clickFirstOf({"ingame.home"});
    screen.clickFirstOf({"ingame.home.confirm"});
    screen.runUntilQuiet(1.5, 3);
    auto& p = loadingProcess();
    p.loop.runUntilIdle();
    app::SessionAssetLoaders::releaseWhatTablesLeft();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ClickToTable(benchmark::State& state, const NamedGame& game) {
    auto& p = loadingProcess();
    if (!p.pictures) {
        state.SkipWithError("no off-screen GL");
        return;
    }
    double feedback = 0;
    double loadingScreen = 0;
    double prepare = 0;
    double settled = 0;
    int framesToTable = 0;
    std::optional<ClickTimes> first;
    for (auto _ : state) {
        std::string error;
        auto picture = host::OffscreenPicture::create(&error, bench::windowLikeOptions());
        if (!picture) {
            state.SkipWithError(("no off-screen GL: " + error).c_str());
            return;
        }
        std::optional<ClickTimes> times;
        {
            Screen screen(std::move(picture));
            screen.runUntilQuiet(1.0, 10);
            const std::string tile = tileOf(game.id);
            if (!screen.scrollTo(tile) || !screen.clickFirstOf({tile.c_str()})) {
                state.SkipWithError("the game's tile is not on the game list");
                return;
            }
            screen.clickFirstOf({"menu.playVsAi", "klondike.menu.custom"});
            times = screen.play(
                {"menu.start", "klondike.menu.start", "wordgame.menu.play", "gameMenu.single"}, game.name);
            if (times)
                leaveTable(screen);
        }
        if (!times) {
            state.SkipWithError("no Play button, or no table within 60 s");
            return;
        }
        if (!first)
            first = times;
        feedback += times->feedback;
        loadingScreen += times->loadingScreen;
        prepare += times->prepare;
        settled += times->settled;
        framesToTable += times->framesToTable;
        state.SetIterationTime(times->table / 1e3);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["FeedbackMs"] = feedback / iterations;
    state.counters["LoadingScreenMs"] = loadingScreen / iterations;
    state.counters["PrepareMs"] = prepare / iterations;
    state.counters["SettledMs"] = settled / iterations;
    state.counters["FramesToTable"] = framesToTable / iterations;
    state.counters["FirstFeedbackMs"] = first->feedback;
    state.counters["FirstTableMs"] = first->table;
    state.counters["FirstSettledMs"] = first->settled;
}

} // namespace

[[maybe_unused]] const bool clickToTableRegistered =
    bench::registerForEveryGame("ClickToTable", ClickToTable, [](benchmark::internal::Benchmark* b) {
        b->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    });
