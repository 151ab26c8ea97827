#include "games/checkers/game/CheckersSessionFactory.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "games/checkers/assets/catalogue/Checkers3DAssetsSmall.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"
#include "games/checkers/visuals/CheckersHintPanel.hpp"
#include "games/checkers/visuals/CheckersPieceInput.hpp"

#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"

namespace runner {
namespace {

namespace Catalogue = checkers::Checkers3DAssetsSmall;

} // namespace

host::Task<checkers::CheckersAssetManifest>
GameSessionFactory<checkers::Checkers>::loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                          const checkers::CheckersGameConfiguration& configuration) {
    const checkers::CheckersThemeModels theme = checkers::CheckersThemeModels::of(configuration.theme);
    SessionKlumpDefinition definition;
    definition.modelsWithHierarchy = {theme.board, assets3d::AO3DAssetsSmall::aoaoaoChessBoardModel()};
    definition.modelsFlattened = {
        theme.whitePiece,
        theme.redPiece,
        Catalogue::checkersFeedbackTileSelectedCheckersHighlightModel(),
        Catalogue::checkersFeedbackTileSelectedHighlightCheckersHighlightModel(),
        Catalogue::checkersFeedbackTileWarningCheckersHighlightModel(),
    };
    SessionKlump klump = co_await loader->loadAssetKlump(definition);
    checkers::CheckersAssetManifest manifest;
    manifest.board = klump.modelWithHierarchy(definition.modelsWithHierarchy[0]);
    manifest.boardAmbientOcclusion = klump.modelWithHierarchy(definition.modelsWithHierarchy[1]);
    manifest.whitePiece = klump.modelFlattened(definition.modelsFlattened[0]);
    manifest.blackPiece = klump.modelFlattened(definition.modelsFlattened[1]);
    manifest.selectedTile = klump.modelFlattened(definition.modelsFlattened[2]);
    manifest.selectedHighlightedTile = klump.modelFlattened(definition.modelsFlattened[3]);
    manifest.warningTile = klump.modelFlattened(definition.modelsFlattened[4]);
    manifest.boneyard = checkers::CheckersBoneyardPlaces::fromBoard(*manifest.board.entity);
    manifest.configuration = configuration;
    co_return manifest;
}

host::Task<std::shared_ptr<checkers::CheckersGameInstance>>
GameSessionFactory<checkers::Checkers>::makeGameInstance(GameInstanceServices<checkers::Checkers> services) {
    auto input = std::make_shared<checkers::CheckersPieceInput>();
    auto boardServices = checkers::CheckersPieceInput::services(services.inputCoordinator, input);
    boardServices.pointOfInterest = services.pointsOfInterest;
    boardServices.shadows = SimpleAmbientOcclusionHandler::make(true, services.gameRoot, 1.0f);
    auto hints = std::make_shared<checkers::CheckersHintPanel>(services.gameRoot);
    boardServices.hints = hints;
    auto board = std::make_shared<checkers::CheckersBoardPresentation>(checkers::CheckersBoardModels::from(*services.assets),
                                                                       services.gameRoot, boardServices);
    input->setBoard(board);
    auto instance = checkers::CheckersGameInstance::create(
        {services.configuration, services.playerSlots,
         checkers::CheckersNetworkSender<checkers::Checkers>{services.networkSender}, board,
         std::make_shared<checkers::CheckersTablePages>(hints, services.playerSlots.isLocalPlayerSlot(0),
                                                        services.playerSlots.isLocalPlayerSlot(1)),
         services.saveService, services.achievementManager, nullptr},
        services.creationData);
    co_return instance;
}

} // namespace runner
