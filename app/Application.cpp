#include "app/Application.hpp"

#include "app/FrameComposer.hpp"
#include "app/FrameLoop.hpp"
#include "app/GameView.hpp"
#include "app/LaunchClock.hpp"
#include "app/SessionAssetLoaders.hpp"
#include "app/SessionStarts.hpp"
#include "app/StartupViews.hpp"
#include "app/StatisticsDatabase.hpp"
#include "app/WindowSurface.hpp"

#include "host/async/MainLoop.hpp"
#include "host/audio/AudioEngine.hpp"
#include "host/gameservice/LocalGameService.hpp"
#include "host/http/HttpClient.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/render/Window.hpp"
#include "host/storage/AppPaths.hpp"
#include "host/storage/CloudKeyValueStore.hpp"
#include "host/storage/HomeLock.hpp"
#include "host/storage/UserDefaults.hpp"
#include "host/ui/ViewHost.hpp"
#include "localizations/Localizations.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/analytics/CorvaneTelemetryService.hpp"
#include "platform/analytics/TelemetryEndpoint.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/assets/audio/MusicPlayer.hpp"
#include "platform/animation/QFMaterialFactory.hpp"
#include "uicomponents/menus/InGameUiAssetsLoader.hpp"
#include "platform/ingame/AppLanguage.hpp"
#include "platform/widgets3d/QFFeedback.hpp"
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
// A screenshot waits this long after the game list appears, so that it has settled.
constexpr double screenshotSettleSeconds = 1.5;
// ...and gives up when the start-up has not reached the game list by then.
constexpr double screenshotTimeoutSeconds = 60;
// --frame-stats prints a line this often.
constexpr double frameStatisticsPeriodSeconds = 5;

const host::Logger& logger() {
    static const host::Logger instance = platform::makeLogger("app");
    return instance;
}

// Reports, once, how long after launch the game list was first drawn and could be played.
std::function<void()> startupReporter(std::function<bool()> reachedGameList) {
    return [reachedGameList = std::move(reachedGameList), reported = false]() mutable {
        if (reported || !reachedGameList()) return;
        reported = true;
        if (const auto seconds = secondsSinceLaunch()) {
            const auto milliseconds = [](double value) { return std::to_string(static_cast<int>(value * 1000 + 0.5)); };
            logger().info("the game list was ready " + milliseconds(*seconds) + " ms after launch (" +
                          milliseconds(processorSecondsUsed()) + " ms of processor time)");
        }
    };
}

// The services that live as long as the process, made in the order the start-up needs them.
struct ProcessServices {
    std::shared_ptr<platform::AudioEnginePlayer> audioEngine;
    std::shared_ptr<platform::CorvaneTelemetryService> telemetry;
    std::shared_ptr<platform::AnalyticsSessionContext> analytics;
    std::shared_ptr<platform::MusicPlayer> musicPlayer;
    std::shared_ptr<host::GameService> gameService;
    std::shared_ptr<SessionAssetLoaders> assetLoaders;
};

std::string localPlayerName() {
    for (const char* variable : {"PLAYDEN_PLAYER_NAME", "USER", "LOGNAME"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "Player";
}

ProcessServices makeProcessServices(host::MainLoop& loop) {
    ProcessServices services;
    auto settings = platform::AppSettings::shared();
    services.audioEngine = platform::AudioEnginePlayer::make(host::AudioEngine::makeDefault(loop), settings, loop);
    auto gameService = host::LocalGameService::open(host::AppPaths::applicationSupportDirectory() / "GameService.sqlite");
    // The desktop has no separate game-service sign-in: the first run signs the user in under
    // their login name, and a later sign-out stays until they sign in again.
    if (gameService->localPlayer().player.playerID.empty()) gameService->signIn(localPlayerName());
    services.gameService = gameService;
    platform::CorvaneTelemetryService::Dependencies dependencies;
    dependencies.settings = settings;
    dependencies.cloudStore = host::CloudKeyValueStore::standard();
    dependencies.gameService = services.gameService;
    dependencies.http = host::CurlHttpClient::shared();
    dependencies.endpoint = platform::TelemetryEndpoint::configured(host::UserDefaults::standard().get());
    services.telemetry =
        platform::CorvaneTelemetryService::create({"emberwick", platform::Analytics::appVersion()}, dependencies);
    platform::AnalyticsEnvironment environment;
    environment.settings = settings;
    environment.cloudStore = dependencies.cloudStore;
    environment.gameService = services.gameService;
    environment.deviceModel = "Linux";
    services.analytics = platform::AnalyticsSessionContext::create(services.telemetry, environment);
    services.musicPlayer = std::make_shared<platform::MusicPlayer>(services.audioEngine);
    services.assetLoaders = std::make_shared<SessionAssetLoaders>(services.audioEngine, loop);
    return services;
}

host::ui::View rootView(const AppOptions& options, const ProcessServices& services,
                        const std::shared_ptr<LinkInbox>& links) {
    auto sequence = std::make_shared<StartupSequence>(options.skipIntro ? StartupPhase::splashScreen : StartupPhase::intro,
                                                      [] { return openStatisticsDatabase(); });
    GameViewServices gameServices;
    gameServices.analytics = services.analytics;
    gameServices.gameService = services.gameService;
    gameServices.links = links;
    ui::OptionsServices optionsServices;
    optionsServices.audioEngine = services.audioEngine;
    optionsServices.gameService = services.gameService;
    gameServices.options = ui::withDefaults(optionsServices);
    gameServices.sessionServices = [services] {
        runner::SessionServices session;
        session.gameService = services.gameService;
        session.assetLoader = services.assetLoaders->make();
        session.materialFactory = std::make_shared<platform::QFMaterialFactoryMetal>();
        session.audioEngine = services.audioEngine;
        session.musicPlayer = services.musicPlayer;
        auto music = services.musicPlayer;
        session.playInGameMusic = [music] { music->play(platform::MusicType::ingameMain); };
        session.loadInGameUIAssets = ui::loadInGameUiAssets;
        session.registerSystemsAndComponents = platform::SystemsAndComponentsRegistrator::registerAll;
        return session;
    };
    auto music = services.musicPlayer;
    gameServices.playMenuMusic = [music] { music->play(platform::MusicType::menu); };
    auto gameView = [gameServices](const platform::AppDatabase& database) {
        return GameView(gameServices, database, startSingleplayerSession);
    };
    return ContentView(sequence, host::UserDefaults::standard(), gameView)
        .environmentObject(services.musicPlayer)
        .environmentObject(services.audioEngine)
        .environmentObject(services.gameService);
}

// Size class and orientation follow the window's shape.
void adaptToWindow(host::ui::EnvironmentValues& environment) {
    const auto size = environment.windowSize;
    environment.horizontalSizeClass =
        size.width >= regularWidthPoints ? host::ui::SizeClass::regular : host::ui::SizeClass::compact;
    environment.orientation =
        size.width > size.height ? host::ui::Orientation::landscape : host::ui::Orientation::portrait;
}

// A minimised window pauses sound and asset loading; a restored one resumes both. A mere
// change of focus changes nothing: desktop players expect the music to go on.
void followLifecycle(FrameLoop& frames, const ProcessServices& services) {
    auto audio = services.audioEngine;
    auto loaders = services.assetLoaders;
    frames.onLifecycle = [audio, loaders](host::LifecycleEvent::Kind kind) {
        switch (kind) {
        case host::LifecycleEvent::Kind::becameActive:
            audio->resume();
            loaders->resume();
            break;
        case host::LifecycleEvent::Kind::enteredBackground:
            audio->pauseEngine();
            loaders->pause();
            break;
        default:
            break;
        }
    };
}

int runWindow(const AppOptions& options, host::MainLoop& loop, host::ui::ViewHost& ui,
              const ProcessServices& services, const std::function<bool()>& reachedGameList) {
    std::string error;
    host::WindowOptions windowOptions;
    windowOptions.widthPoints = options.windowWidth;
    windowOptions.heightPoints = options.windowHeight;
    windowOptions.fullscreen = options.fullscreen;
    auto window = host::Window::create(windowOptions, &error);
    if (!window) {
        std::cerr << "playden: cannot open a window: " << error << "\n";
        return 1;
    }
    auto renderer = host::Renderer::create(host::Renderer::Output::window, {}, &error);
    if (!renderer) {
        std::cerr << "playden: cannot draw into the window: " << error << "\n";
        return 1;
    }
    WindowSurface surface(*window, *renderer);
    FrameLoop frames(surface, loop, ui);
    followLifecycle(frames, services);
    frames.afterFrame = startupReporter(reachedGameList);
    if (options.frameStatistics) {
        frames.reportStatistics(frameStatisticsPeriodSeconds, [](const std::string& line) { logger().info(line); });
    }
    frames.run();
    return 0;
}

int runScreenshot(const AppOptions& options, host::MainLoop& loop, host::ui::ViewHost& ui,
                  const std::function<bool()>& reachedGameList) {
    std::string error;
    auto pictures = host::OffscreenPicture::create(&error);
    if (!pictures) {
        std::cerr << "playden: cannot render off-screen: " << error << "\n";
        return 1;
    }
    const double scale = 1;
    ui.resize({static_cast<double>(options.windowWidth), static_cast<double>(options.windowHeight)}, scale);
    FrameComposer composer;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    std::optional<Clock::time_point> listShownAt;
    auto reportStartup = startupReporter(reachedGameList);
    for (;;) {
        loop.runOnce();
        const auto now = Clock::now();
        const double delta = std::chrono::duration<double>(now - last).count();
        last = now;
        const double elapsed = std::chrono::duration<double>(now - start).count();
        composer.draw(pictures->renderer(), ui, options.windowWidth, options.windowHeight, std::min(delta, FrameLoop::longestStepSeconds),
                      elapsed);
        reportStartup();
        if (!listShownAt && reachedGameList()) listShownAt = now;
        if (listShownAt && std::chrono::duration<double>(now - *listShownAt).count() >= screenshotSettleSeconds) break;
        if (elapsed > screenshotTimeoutSeconds) {
            std::cerr << "playden: the start-up did not reach the game list in time\n";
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
    if (options.home) setenv("PLAYDEN_HOME", options.home->c_str(), 1);
    if (options.locale) setenv("PLAYDEN_LOCALE", options.locale->c_str(), 1);

    // One running application per home: a second one would overwrite what the first writes.
    const auto home = host::AppPaths::playdenHome();
    const auto homeLock = host::HomeLock::acquire(home);
    if (!homeLock) {
        std::cerr << "playden: another Playden is already running with the data folder " << home.string()
                  << " (or it cannot be locked); close it first, or start this one with --home DIR\n";
        return 1;
    }

    host::MainLoop loop;
    host::MainLoopScope scope(loop);
    loc::installLocalizations();
    platform::AppLanguage::applyStored(*platform::AppSettings::shared());
    ProcessServices services = makeProcessServices(loop);

    auto links = std::make_shared<LinkInbox>();
    host::ui::ViewHost ui(rootView(options, services, links), {static_cast<double>(options.windowWidth),
                                                        static_cast<double>(options.windowHeight)});
    ui.setEnvironment([locale = options.locale.value_or("en")](host::ui::EnvironmentValues& environment) {
        adaptToWindow(environment);
        environment.localeIdentifier = locale;
    });
    // The link is followed once the game list is on screen. It is not logged: a join link
    // carries the session's key.
    if (options.openedUrl) {
        if (auto link = readDeepLink(*options.openedUrl)) links->open(std::move(*link));
    }

    const auto reachedGameList = [&ui] { return ui.find("tile.Games.ReversiTitle") != nullptr; };
    if (options.screenshotPath) return runScreenshot(options, loop, ui, reachedGameList);
    return runWindow(options, loop, ui, services, reachedGameList);
}

} // namespace app
