#pragma once

#include "platform/analytics/AchievementManager.hpp"
#include "platform/analytics/AnalyticsMatchContext.hpp"
#include "platform/analytics/Leaderboards.hpp"
#include "platform/contract/EmberwickGameNetworkSender.hpp"
#include "platform/contract/GameDataStore.hpp"
#include "platform/contract/GameSaveService.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/contract/SceneRoots.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUI.hpp"
#include "platform/ingame/PlatformNotificationController.hpp"
#include "platform/input/DevicePoseProvider.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "runner/SessionAssetLoader.hpp"
#include "runner/VirtualTableManager.hpp"
#include "runner/pointsofinterest/PointOfInterestController.hpp"

#include <memory>

namespace runner {

// Everything a game's instance factory receives, in the order the runner makes it. The game
// keeps what it needs.
template <typename Game> struct GameInstanceServices {
    std::shared_ptr<const typename Game::AssetManifestType> assets;
    typename Game::ConfigurationType configuration;
    typename Game::GameCreationDataType creationData;
    platform::GamePlayerSlots<Game> playerSlots;
    std::shared_ptr<platform::EmberwickGameNetworkSender<Game>> networkSender;
    std::shared_ptr<platform::PickupSynchronizer> pickupSynchronizer;
    std::shared_ptr<platform::GameRoot> gameRoot;
    std::shared_ptr<platform::UiRoot> uiRoot;
    std::shared_ptr<platform::InGameUI<Game>> inGameUI;
    std::shared_ptr<platform::GameDataStore<Game>> gameDataStore;
    std::shared_ptr<platform::LeaderboardLedger<Game>> leaderboardLedger;
    std::shared_ptr<platform::GameButtonController<Game>> buttonController;
    std::shared_ptr<platform::GameSaveService<Game>> saveService;
    std::shared_ptr<platform::AnyInputCoordinator> inputCoordinator;
    std::shared_ptr<GamePointOfInterestController> pointsOfInterest;
    std::shared_ptr<platform::AchievementManager> achievementManager;
    std::shared_ptr<platform::AnalyticsMatchContext<Game>> analytics;
    std::shared_ptr<VirtualTableManager> virtualTableManager;
    std::shared_ptr<void> musicPlayer;
    std::shared_ptr<platform::EntityDevicePoseProvider> devicePoseProvider;
    // The session's loader, for assets the game loads later.
    std::shared_ptr<SessionAssetLoader> assetLoader;
    // The banner over the table, for notices the game raises itself.
    std::shared_ptr<platform::PlatformNotificationController> notices;
};

// How the runner reaches a game's two factories. By default they are the game's own statics:
//
//     static host::Task<AssetManifestType> loadAssetManifest(std::shared_ptr<runner::SessionAssetLoader>,
//                                                            const ConfigurationType&);   // throws on
//                                                            failure
//     static host::Task<std::shared_ptr<GameInstanceType>> makeGameInstance(runner::GameInstanceServices<G>);
//
// A game (or a test) may specialise this instead.
template <typename Game> struct GameSessionFactory {
    static host::Task<typename Game::AssetManifestType>
    loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader, const typename Game::ConfigurationType& c) {
        return Game::loadAssetManifest(std::move(loader), c);
    }
    static host::Task<std::shared_ptr<typename Game::GameInstanceType>>
    makeGameInstance(GameInstanceServices<Game> services) {
        return Game::makeGameInstance(std::move(services));
    }
};

} // namespace runner
