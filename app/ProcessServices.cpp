#include "app/ProcessServices.hpp"

#include "app/LaunchClock.hpp"
#include "app/LocalAchievements.hpp"

#include "games/klondike/rules/KlondikeLeaderboards.hpp"
#include "games/wordgame/rules/SaveSlot.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/DailyPeriods.hpp"

#include "host/audio/AudioEngine.hpp"
#include "host/gameservice/LocalGameService.hpp"
#include "platform/contract/GameServiceStore.hpp"
#include "platform/contract/StoreNotices.hpp"
#include "host/http/HttpClient.hpp"
#include "host/storage/CloudKeyValueStore.hpp"
#include "host/storage/UserDefaults.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/TelemetryEndpoint.hpp"
#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/foundation/AppSettings.hpp"
#include "platform/widgets3d/QFFeedback.hpp"
#include "runner/InGameUiAssetsLoader.hpp"

#include <cstdlib>

namespace app {
namespace {

std::string localPlayerName() {
    for (const char* variable : {"PLAYDEN_PLAYER_NAME", "USER", "LOGNAME"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    // No name known: the player goes by the default name, in the language of whoever reads it.
    return "";
}

} // namespace

const std::vector<std::string>& dailyLeaderboardIdentifiers() {
    static const std::vector<std::string> identifiers{klondike::KlondikeLeaderboards::dailyIdentifier,
                                                      wordgame::WordGameLeaderboards::dailyIdentifier};
    return identifiers;
}

const std::vector<std::pair<std::string, platform::QFString>>& dailyLeaderboardTitles() {
    static const std::vector<std::pair<std::string, platform::QFString>> titles{
        {klondike::KlondikeLeaderboards::dailyIdentifier, loc::QFString::Klondike::Daily::Title()},
        {wordgame::WordGameLeaderboards::dailyIdentifier, loc::QFString::InAppEvent::WordGame::Name()}};
    return titles;
}

namespace {

ServicesAfterFirstScreen
makeServicesAfterFirstScreen(const std::shared_ptr<host::LocalGameService>& gameService) {
    ServicesAfterFirstScreen later;
    // The two daily leaderboards start over with each day of the daily challenges.
    for (const std::string& identifier : dailyLeaderboardIdentifiers()) {
        gameService->declareLeaderboard({identifier, host::LeaderboardType::recurring,
                                         platform::DailyPeriods::dayStart(0).timeIntervalSince1970(),
                                         24.0 * 3600.0});
    }
    // The achievements its pages list, named in the player's language (the service keeps the
    // names it is given, as a store of achievements in one language would).
    later.achievementNames =
        std::make_shared<host::AnyCancellable>(declareLocalizedAchievements(gameService));
    auto settings = platform::AppSettings::shared();
    platform::CorvaneTelemetryService::Dependencies dependencies;
    dependencies.settings = settings;
    dependencies.cloudStore = host::CloudKeyValueStore::standard();
    dependencies.gameService = gameService;
    dependencies.http = host::CurlHttpClient::shared();
    dependencies.endpoint = platform::TelemetryEndpoint::configured(host::UserDefaults::standard().get());
    later.telemetry = platform::CorvaneTelemetryService::create(
        {"emberwick", platform::Analytics::appVersion()}, dependencies);
    platform::AnalyticsEnvironment environment;
    environment.settings = settings;
    environment.cloudStore = dependencies.cloudStore;
    environment.gameService = gameService;
    environment.deviceModel = "Linux";
    later.analytics = platform::AnalyticsSessionContext::create(later.telemetry, environment);
    return later;
}

// A start-up write of the game service that did not land (a full disk, an I/O error) leaves the
// service as its store was; the player is told once that what they do may not be kept.
void tellFailedStartWrites(const host::GameService& service) {
    const auto* local = dynamic_cast<const host::LocalGameService*>(&service);
    if (local && local->failedWrites() > 0)
        platform::noteStoreNotice(platform::StoreNotice::startWriteFailed);
}

} // namespace

ProcessServices makeProcessServices(host::MainLoop& loop) {
    ProcessServices services;
    auto settings = platform::AppSettings::shared();
    services.audioEngine =
        platform::AudioEnginePlayer::make(host::AudioEngine::makeDefault(loop), settings, loop);
    // The game list shows the signed-in player: the service is there from the start.
    // Opened like every store: a damaged file is set aside, a read-only one copied into memory.
    auto gameService = platform::openGameServiceStore();
    // The desktop has no separate game-service sign-in: the first run signs the user in under
    // their login name, and a later sign-out stays until they sign in again.
    if (gameService->localPlayer().player.playerID.empty())
        gameService->signIn(localPlayerName());
    tellFailedStartWrites(*gameService);
    services.gameService = gameService;
    services.later = MadeLater<ServicesAfterFirstScreen>(
        [gameService] { return makeServicesAfterFirstScreen(gameService); });
    services.musicPlayer = std::make_shared<platform::MusicPlayer>(services.audioEngine);
    services.assetLoaders = std::make_shared<SessionAssetLoaders>(services.audioEngine, loop);
    return services;
}

void completeAfterFirstScreen(const ProcessServices& services) {
    services.later.make();
    tellFailedStartWrites(*services.gameService);
    markStartup("services after the first screen made");
    if (services.audioEngine)
        services.audioEngine->prepareEngine();
    markStartup("sound device opened");
}

runner::SessionServices makeSessionServices(const ProcessServices& services) {
    runner::SessionServices session;
    session.gameService = services.gameService;
    session.assetLoader = services.assetLoaders->make();
    session.materialFactory = std::make_shared<platform::QFMaterialFactoryMetal>();
    session.audioEngine = services.audioEngine;
    session.musicPlayer = services.musicPlayer;
    auto music = services.musicPlayer;
    session.playInGameMusic = [music] {
        music->play(platform::MusicType::ingameMain);
    };
    session.loadInGameUIAssets = runner::loadInGameUiAssets;
    session.registerSystemsAndComponents = platform::SystemsAndComponentsRegistrator::registerAll;
    return session;
}

} // namespace app
