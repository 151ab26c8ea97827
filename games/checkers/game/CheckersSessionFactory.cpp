#include "games/checkers/game/CheckersSessionFactory.hpp"

#include "games/checkers/assets/CheckersAssetAsks.hpp"
#include "games/checkers/game/CheckersOverlayPages.hpp"
#include "games/checkers/game/CheckersTableHintBoxes.hpp"
#include "games/checkers/session/SilentCheckersTable.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"
#include "games/checkers/visuals/CheckersPieceInput.hpp"

#include "host/storage/ResourceURL.hpp"
#include "platform/analytics/MatchEndTracker.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "runner/SessionAssetRequest.hpp"
#include "runner/SessionTableServices.hpp"

namespace runner {

// Loads the theme's board and pieces, the square glows and the board's shadow; a file that
// cannot be loaded throws, and so does a board that lacks a boneyard locator.
template <>
host::Task<checkers::CheckersAssetManifest> GameDefinedSessionFactory<checkers::Checkers>::loadAssetManifest(
    std::shared_ptr<SessionAssetLoader> loader, const checkers::CheckersGameConfiguration& configuration) {
    auto manifest =
        co_await loadAskedAssets<checkers::CheckersAssetManifest>(*loader, [&](auto& fields, auto& request) {
            checkers::askForAssets(fields, configuration.theme, request);
        });
    manifest.boneyard = checkers::CheckersBoneyardPlaces::fromBoard(
        *manifest.board.entity, host::resourceFilePath(manifest.board.modelDefinition.meshName.url).string());
    manifest.configuration = configuration;
    co_return manifest;
}

// Builds the table on the game root, hooks its squares and pieces to the input coordinator
// and starts the match of the creation data.
template <>
host::Task<std::shared_ptr<checkers::CheckersGameInstance>>
GameDefinedSessionFactory<checkers::Checkers>::makeGameInstance(
    GameInstanceServices<checkers::Checkers> services) {
    auto [input, boardServices] = listeningShadedBoard<checkers::CheckersPieceInput>(services);
    // The hint boxes and pages are the session's widgets and 2D screens; a runner without an
    // in-game interface (made for tests) shows neither.
    std::shared_ptr<checkers::CheckersPages> pages;
    if (services.inGameUI) {
        const auto& slots = services.playerSlots;
        boardServices.hints = std::make_shared<checkers::CheckersTableHintBoxes>(
            platform::InGameWidgets::of(*services.inGameUI), services.gameRoot,
            std::array{slots.occupant(0), slots.occupant(1)},
            slots.isLocalPlayerSlot(1) && !slots.isLocalPlayerSlot(0) ? 1 : 0);
        pages = std::make_shared<checkers::CheckersOverlayPages>(services.inGameUI);
    } else {
        pages = std::make_shared<checkers::SilentCheckersPages>();
    }
    auto board = std::make_shared<checkers::CheckersBoardPresentation>(*services.assets, services.gameRoot,
                                                                       boardServices);
    input->setBoard(board);
    auto instance = checkers::CheckersGameInstance::create(
        {services.configuration, services.playerSlots,
         checkers::CheckersNetworkSender<checkers::Checkers>{services.networkSender}, board, pages,
         services.saveService, services.achievementManager, platform::matchEndTracker(services.analytics)},
        services.creationData);
    co_return instance;
}

} // namespace runner
