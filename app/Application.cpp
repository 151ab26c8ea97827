#include "app/Application.hpp"

#include "app/AppLifecycle.hpp"
#include "app/FirstScreenAhead.hpp"
#include "app/FrameComposer.hpp"
#include "app/FrameLoop.hpp"
#include "app/GameView.hpp"
#include "app/LaunchClock.hpp"
#include "app/OffscreenSurface.hpp"
#include "app/OrderlyExit.hpp"
#include "app/ProcessServices.hpp"
#include "app/ScreenSettling.hpp"
#include "host/ui/Clipboard.hpp"
#include "app/SessionAssetLoaders.hpp"
#include "app/SessionStarts.hpp"
#include "app/StartupViews.hpp"
#include "app/StatisticsDatabase.hpp"
#include "app/WindowSurface.hpp"

#include "host/async/MainLoop.hpp"
#include "host/async/WorkerPool.hpp"
#include "host/render/GlStartAhead.hpp"
#include "host/render/MessageBox.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/render/Window.hpp"
#include "host/storage/AppPaths.hpp"
#include "host/storage/HomeLock.hpp"
#include "host/storage/UserDefaults.hpp"
#include "host/ui/ViewHost.hpp"
#include "localizations/Localizations.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/assets/audio/MusicPlayer.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/ingame/AppLanguage.hpp"
#include "platform/foundation/AppReview.hpp"
#include "platform/foundation/AppSettings.hpp"
#include "platform/foundation/Logging.hpp"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace app {
namespace {

// The width from which a window counts as regular (wide) rather than compact.
constexpr double regularWidthPoints = 700;
// A screenshot is taken once the screen has been still this long, for at least this many frames
// (see SettleWatch)...
constexpr double screenshotStillSeconds = 0.5;
constexpr int screenshotStillFrames = 5;
// ...and given up when the start-up has not reached the game list by this time, or the screen has
// not settled this long after.
constexpr double screenshotTimeoutSeconds = 60;
constexpr double screenshotSettleLimitSeconds = 30;
// --frame-stats prints a line this often.
constexpr double frameStatisticsPeriodSeconds = 5;

const host::Logger& logger() {
    static const host::Logger instance = platform::makeLogger("app");
    return instance;
}

// A message of standard error as a box shows it: each clause ("; ") a sentence on its own line.
std::string asSentences(const std::string& text) {
    std::string sentences;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find("; ", start), text.size());
        std::string clause = text.substr(start, end - start);
        if (!clause.empty() && clause.front() >= 'a' && clause.front() <= 'z')
            clause.front() = static_cast<char>(clause.front() - 'a' + 'A');
        sentences += (sentences.empty() ? "" : "\n") + clause + ".";
        start = end + 2;
    }
    return sentences;
}

// Says why the program stops, on standard error and, for a person who started it from the
// desktop, in a message box (not for a picture taken with --screenshot, which nobody watches).
int refuse(const AppOptions& options, const std::string& text) {
    std::cerr << "playden: " << text << "\n";
    if (!options.screenshotPath)
        host::showErrorMessage("Playden", asSentences(text));
    return 1;
}

// Once the game list has been drawn: reports how long after launch that was, then does what the
// start-up left until then. That is done before the next pass takes any input, so whatever a
// click on the list uses is there.
std::function<void()> afterGameListShown(std::function<bool()> reachedGameList,
                                         const ProcessServices& services) {
    return [reachedGameList = std::move(reachedGameList), services, reported = false]() mutable {
        if (reported || !reachedGameList())
            return;
        reported = true;
        if (const auto seconds = secondsSinceLaunch()) {
            const auto milliseconds = [](double value) {
                return std::to_string(static_cast<int>(value * 1000 + 0.5));
            };
            logger().info("the game list was ready " + milliseconds(*seconds) + " ms after launch (" +
                          milliseconds(processorSecondsUsed()) + " ms of processor time)");
        }
        completeAfterFirstScreen(services);
    };
}

host::ui::View rootView(const std::shared_ptr<StartupSequence>& sequence, const ProcessServices& services,
                        const std::shared_ptr<LinkInbox>& links) {
    GameViewServices gameServices;
    gameServices.analytics = [later = services.later] {
        return later.get().analytics;
    };
    gameServices.gameService = services.gameService;
    gameServices.links = links;
    ui::OptionsServices optionsServices;
    optionsServices.audioEngine = services.audioEngine;
    optionsServices.gameService = services.gameService;
    gameServices.options = ui::withDefaults(optionsServices);
    gameServices.sessionServices = [services] {
        return makeSessionServices(services);
    };
    auto music = services.musicPlayer;
    gameServices.playMenuMusic = [music] {
        music->play(platform::MusicType::menu);
    };
    auto gameView = [gameServices](const platform::AppDatabase& database) {
        return GameView(gameServices, database, startSingleplayerSession);
    };
    return ContentView(sequence, host::UserDefaults::standard(), gameView)
        .environmentObject(services.musicPlayer)
        .environmentObject(services.audioEngine)
        .environmentObject(services.gameService);
}

// While the GL driver loads, the start-up goes on without it: jobs run (the database opens on its
// worker and the splash screen takes it) and the 2D tree is laid out and drawn, so that the first
// frame drawn is the game list rather than the black splash screen before it. An intro waits for
// the driver instead: its animation starts with its first frame. The first frame is drawn by a
// composer of its own, which sends the whole layer.
void advanceWhileDriverLoads(host::MainLoop& loop, host::ui::ViewHost& ui, const host::GlStartAhead& gl,
                             const StartupSequence& sequence) {
    using Clock = std::chrono::steady_clock;
    // Once the driver is there, a database that takes longer than this to open no longer holds
    // back the splash screen (and the window showing it).
    constexpr auto longestWait = std::chrono::seconds(1);
    constexpr double pollSeconds = 0.005;
    const auto start = Clock::now();
    FrameComposer composer;
    while (sequence.phase() == StartupPhase::splashScreen &&
           (!gl.isDone() || Clock::now() - start < longestWait)) {
        loop.runOnce();
        composer.advance(ui, 0, false);
        loop.waitForWork(pollSeconds);
    }
}

// Size class and orientation follow the window's shape.
void adaptToWindow(host::ui::EnvironmentValues& environment) {
    const auto size = environment.windowSize;
    environment.horizontalSizeClass =
        size.width >= regularWidthPoints ? host::ui::SizeClass::regular : host::ui::SizeClass::compact;
    environment.orientation =
        size.width > size.height ? host::ui::Orientation::landscape : host::ui::Orientation::portrait;
}

// Runs the frame loop on `surface` until the window closes or a signal asks the program to end.
int runFrames(FrameSurface& surface, host::MainLoop& loop, host::ui::ViewHost& ui, const AppOptions& options,
              const ProcessServices& services, const std::function<bool()>& reachedGameList) {
    FrameLoop frames(surface, loop, ui);
    frames.onLifecycle = lifecycleHandler(services);
    frames.afterFrame = afterGameListShown(reachedGameList, services);
    if (options.frameStatistics) {
        frames.reportStatistics(frameStatisticsPeriodSeconds,
                                [](const std::string& line) { logger().info(line); });
    }
    // A signal closes the application the way closing its window does.
    TerminationRequest::install();
    const TerminationWatch watch(loop, [&frames] { frames.stop(); });
    frames.run();
    return 0;
}

// Without a display the frames are drawn off-screen and nothing comes from a pointer or keys.
int runWithoutDisplay(const AppOptions& options, host::MainLoop& loop, host::ui::ViewHost& ui,
                      const ProcessServices& services, const std::function<bool()>& reachedGameList) {
    std::string error;
    auto picture = host::OffscreenPicture::create(&error);
    if (!picture) {
        std::cerr << "playden: cannot render off-screen: " << error << "\n";
        return 1;
    }
    logger().info("no display: the program runs without a window");
    OffscreenSurface surface(std::move(picture), options.windowWidth, options.windowHeight);
    return runFrames(surface, loop, ui, options, services, reachedGameList);
}

// The window's size: the one asked for, made smaller where the display cannot show it whole
// (a larger window only costs memory). Needs the video subsystem.
host::Size windowSizeOnDisplay(const AppOptions& options) {
    host::Size size{static_cast<double>(options.windowWidth), static_cast<double>(options.windowHeight)};
    if (host::Window::displayIsOff())
        return size;
    const auto display = host::Window::usableDisplaySize();
    if (!display)
        return size;
    const host::Size usable{static_cast<double>(display->first), static_cast<double>(display->second)};
    const host::Size fitted{std::min(size.width, usable.width), std::min(size.height, usable.height)};
    if (fitted.width != size.width || fitted.height != size.height) {
        const auto text = [](const host::Size& s) {
            return std::to_string(static_cast<int>(s.width)) + "x" +
                   std::to_string(static_cast<int>(s.height));
        };
        logger().info("the window " + text(size) + " is larger than the display shows (" + text(usable) +
                      "): it opens at " + text(fitted));
    }
    return fitted;
}

int runWindow(const AppOptions& options, host::MainLoop& loop, host::ui::ViewHost& ui,
              const ProcessServices& services, const std::function<bool()>& reachedGameList,
              host::GlStartAhead& gl) {
    // The window's context loads the same driver libraries; two threads starting one driver at
    // once is not something every driver survives.
    gl.waitForDriver();
    markStartup("driver ready");
    std::string error;
    const auto size = windowSizeOnDisplay(options);
    host::WindowOptions windowOptions;
    windowOptions.widthPoints = static_cast<int>(size.width);
    windowOptions.heightPoints = static_cast<int>(size.height);
    windowOptions.fullscreen = options.fullscreen;
    // Without a window only where SDL_VIDEODRIVER asked for it: a display that cannot be opened
    // ends the program rather than leaving it running unseen, holding its data folder.
    if (host::Window::displayIsOff())
        return runWithoutDisplay(options, loop, ui, services, reachedGameList);
    auto window = host::Window::create(windowOptions, &error);
    if (!window)
        return refuse(options, "cannot open a window: " + error);
    markStartup("window opened");
    // A rating can be asked for only in an open window.
    platform::AppReview::install(std::make_shared<platform::LoggedStoreReviewController>(),
                                 platform::AppSettings::shared());
    auto renderer = host::Renderer::create(host::Renderer::Output::window, {}, &error);
    if (!renderer)
        return refuse(options, "cannot draw into the window: " + error);
    markStartup("renderer made");
    // Text fields paste what the system's clipboard holds; an invitation is copied onto it.
    host::ui::setClipboardReader(&host::Window::clipboardText);
    host::ui::setClipboardWriter(&host::Window::setClipboardText);
    WindowSurface surface(*window, *renderer);
    return runFrames(surface, loop, ui, options, services, reachedGameList);
}

int runScreenshot(const AppOptions& options, host::MainLoop& loop, host::ui::ViewHost& ui,
                  const ProcessServices& services, const std::function<bool()>& reachedGameList,
                  host::GlStartAhead& gl) {
    std::string error;
    auto pictures = gl.takePicture(&error);
    markStartup("driver ready");
    if (!pictures) {
        std::cerr << "playden: cannot render off-screen: " << error << "\n";
        return 1;
    }
    const double scale = 1;
    ui.resize({static_cast<double>(options.windowWidth), static_cast<double>(options.windowHeight)}, scale);
    FrameComposer composer;
    SettleWatch settling(screenshotStillSeconds, screenshotStillFrames);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    std::optional<Clock::time_point> firstScreenAt;
    auto reportStartup = afterGameListShown(reachedGameList, services);
    std::string waitingFor = "-";
    for (;;) {
        loop.runOnce();
        const auto now = Clock::now();
        const double delta = std::chrono::duration<double>(now - last).count();
        last = now;
        const double elapsed = std::chrono::duration<double>(now - start).count();
        const FrameChanges changes = composer.advance(ui, std::min(delta, FrameLoop::longestStepSeconds));
        composer.render(pictures->renderer(), ui, options.windowWidth, options.windowHeight, elapsed);
        reportStartup();
        if (!firstScreenAt && reachedGameList())
            firstScreenAt = now;
        const FrameStillness stillness = stillnessOf(ui, changes, firstScreenAt.has_value());
        if (auto reasons = stillness.reasons(); reasons != waitingFor) {
            waitingFor = std::move(reasons);
            logger().debug("the picture waits at " + std::to_string(static_cast<int>(elapsed * 1000)) +
                           " ms: " + (waitingFor.empty() ? "nothing moves" : waitingFor));
        }
        if (settling.settledAfter(stillness, elapsed))
            break;
        if (!firstScreenAt && elapsed > screenshotTimeoutSeconds) {
            std::cerr << "playden: the start-up did not reach the game list in time\n";
            return 1;
        }
        if (firstScreenAt &&
            std::chrono::duration<double>(now - *firstScreenAt).count() > screenshotSettleLimitSeconds) {
            // The picture is still written, for a person to see what kept moving.
            std::cerr << "playden: the screen did not settle within " << screenshotSettleLimitSeconds
                      << " s of the first screen (" << settling.lastMotion() << "); "
                      << *options.screenshotPath << " shows it unsettled\n";
            host::writePng(pictures->renderer().readPixels(), *options.screenshotPath);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    if (!host::writePng(pictures->renderer().readPixels(), *options.screenshotPath)) {
        std::cerr << "playden: cannot write " << *options.screenshotPath << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int runApplication(const AppOptions& options) {
    if (options.home)
        setenv("PLAYDEN_HOME", options.home->c_str(), 1);
    if (options.locale)
        setenv("PLAYDEN_LOCALE", options.locale->c_str(), 1);

    // One running application per home: a second one would overwrite what the first writes.
    const auto home = host::AppPaths::playdenHome();
    host::HomeLock::Refusal refusal;
    const auto homeLock = host::HomeLock::acquire(home, &refusal);
    if (!homeLock) {
        const bool held = refusal.reason == host::HomeLock::Refusal::Reason::heldByAnother;
        return refuse(options, homeRefusalText(refusal.message, held, options.home.has_value()));
    }

    // The GL driver starts, and the statistics database opens, while the rest of the start-up
    // runs; the first frame and the splash screen take them. Threads come first: a thread
    // started while the driver's libraries load waits until they are loaded (the C library
    // sets up a new thread's storage under the loader's lock), and the start-up needs the
    // worker pool long before that: it prepares what the game list will ask for meanwhile.
    auto openDatabase = openAhead(openStatisticsDatabase);
    prepareFirstScreenAhead(host::WorkerPool::shared());
    auto gl = options.screenshotPath
                  ? host::GlStartAhead::offscreenPicture(
                        {}, host::GlStartAhead::FrameSize{options.windowWidth, options.windowHeight})
                  : host::GlStartAhead::driverOnly();
    markStartup("driver and database started");
    host::MainLoop loop;
    host::MainLoopScope scope(loop);
    loc::installLocalizations();
    platform::AppLanguage::applyStored(*platform::AppSettings::shared());
    markStartup("localizations read");
    ProcessServices services = makeProcessServices(loop);
    markStartup("services made");

    auto links = std::make_shared<LinkInbox>();
    auto sequence = std::make_shared<StartupSequence>(
        options.skipIntro ? StartupPhase::splashScreen : StartupPhase::intro, std::move(openDatabase));
    auto views = std::make_unique<host::ui::ViewHost>(
        rootView(sequence, services, links),
        host::Size{static_cast<double>(options.windowWidth), static_cast<double>(options.windowHeight)});
    auto& ui = *views;
    ui.setEnvironment([locale = options.locale.value_or("en")](host::ui::EnvironmentValues& environment) {
        adaptToWindow(environment);
        environment.localeIdentifier = locale;
    });
    // The link is followed once the game list is on screen. It is not logged: a join link
    // carries the session's key.
    std::optional<std::string> openedUrl = options.openedUrl;
    if (options.linkFromStandardInput) {
        openedUrl = readLinkLine(std::cin);
        if (!openedUrl)
            std::cerr << "playden: standard input held no playden: link\n";
    } else if (openedUrl && openedUrl->rfind("playden://join", 0) == 0) {
        logger().info(
            "a join link on the command line shows its code to everyone who lists this machine's processes; "
            "pass it with --link-stdin instead");
    }
    if (openedUrl) {
        if (auto link = readDeepLink(*openedUrl))
            links->open(std::move(*link));
    }

    markStartup("views made");
    advanceWhileDriverLoads(loop, ui, gl, *sequence);
    markStartup("splash screen left");
    sequence.reset(); // the views hold it, and go first when the program ends
    // The first screen: the game list, or the table or lobby a link opened over it at once
    // (the list may then never have been laid out).
    const auto reachedGameList = [&ui] {
        return ui.find("tile.Games.ReversiTitle") != nullptr || ui.find("route.playing") != nullptr ||
               ui.find("route.lobby") != nullptr;
    };
    const int status = options.screenshotPath
                           ? runScreenshot(options, loop, ui, services, reachedGameList, gl)
                           : runWindow(options, loop, ui, services, reachedGameList, gl);
    // Closing the program ends the player's visit: the next start is a session of its own (the
    // news waits for the first one to end). A picture taken with --screenshot is not a visit.
    if (!options.screenshotPath && services.later.isMade() && services.analytics())
        services.analytics()->endSession();
    // The views hold every lobby, match and session: they go first, so sessions are left and
    // saves written while the main loop still runs.
    exitInOrder(loop, [&] {
        views.reset();
        links.reset();
        // Sounds stop at once rather than fade: a task waiting for one goes on while the main
        // loop still runs, instead of being torn down mid-wait with its continuation.
        if (services.audioEngine)
            services.audioEngine->shutDown();
        services = {};
    });
    platform::CoreDataSaveService::finishPendingWrites(); // the saves and removals they asked for
    return status;
}

} // namespace app
