#include "games/backgammon/game/BackgammonSessionFactory.hpp"

#include "games/backgammon/assets/BackgammonAssetAsks.hpp"
#include "games/backgammon/game/BackgammonOverlayPages.hpp"
#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"
#include "games/backgammon/visuals/BackgammonTableInputListener.hpp"
#include "games/backgammon/visuals/BackgammonTablePages.hpp"

#include "host/storage/ResourceURL.hpp"
#include "platform/analytics/MatchEndTracker.hpp"
#include "runner/SessionAssetRequest.hpp"
#include "runner/SessionTableServices.hpp"

namespace runner {

// Loads the board with its locators, the pieces, dice, glows, cube and the board's shadow;
// a file that cannot be loaded throws, and so does a board that lacks a locator.
template <>
host::Task<backgammon::BackgammonAssetManifest>
GameDefinedSessionFactory<backgammon::Backgammon>::loadAssetManifest(
    std::shared_ptr<SessionAssetLoader> loader,
    const backgammon::BackgammonGameConfiguration& configuration) {
    auto manifest = co_await loadAskedAssets<backgammon::BackgammonAssetManifest>(
        *loader, [](auto& fields, auto& request) { backgammon::askForAssets(fields, request); });
    manifest.layout = backgammon::BackgammonBoardLayout::fromBoard(
        *manifest.board.entity, host::resourceFilePath(manifest.board.modelDefinition.meshName.url).string());
    manifest.configuration = configuration;
    co_return manifest;
}

// Builds the table on the game root, hooks its pieces, points, dice and cube to the input
// coordinator and starts the match of the creation data.
template <>
host::Task<std::shared_ptr<backgammon::BackgammonGameInstance>>
GameDefinedSessionFactory<backgammon::Backgammon>::makeGameInstance(
    GameInstanceServices<backgammon::Backgammon> services) {
    auto [input, boardServices] = listeningShadedBoard<backgammon::BackgammonTableInputListener>(services);
    auto board = std::make_shared<backgammon::BackgammonBoardPresentation>(*services.assets,
                                                                           services.gameRoot, boardServices);
    input->setBoard(board);
    auto hintBox =
        backgammon::BackgammonTablePages::make(services.gameRoot, services.inGameUI, services.playerSlots);
    auto pages = std::make_shared<backgammon::BackgammonOverlayPages>(
        hintBox, services.inGameUI, services.playerSlots, services.configuration.doublingCube);
    auto instance = backgammon::BackgammonGameInstance::create(
        {services.configuration, services.playerSlots,
         backgammon::BackgammonNetworkSender<backgammon::Backgammon>{services.networkSender}, board, pages,
         services.saveService, services.buttonController, services.achievementManager,
         services.pickupSynchronizer, platform::matchEndTracker(services.analytics)},
        services.creationData);
    co_return instance;
}

} // namespace runner
