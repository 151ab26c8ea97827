#include "games/checkers/game/CheckersSessionFactory.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "games/checkers/assets/catalogue/Checkers3DAssetsSmall.hpp"
#include "games/checkers/game/CheckersOverlayPages.hpp"
#include "games/checkers/game/CheckersTableHintBoxes.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"
#include "games/checkers/visuals/CheckersHintPanel.hpp"
#include "games/checkers/visuals/CheckersPieceInput.hpp"

#include "platform/analytics/MatchEndTracker.hpp"
#include "platform/assets/QFAudioGroupAsset.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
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
    definition.audioGroups = {platform::QFAudioGroupAsset::placingPiece(), platform::QFAudioGroupAsset::positive()};
    SessionKlump klump = co_await loader->loadAssetKlump(definition);
    checkers::CheckersAssetManifest manifest;
    manifest.board = klump.modelWithHierarchy(definition.modelsWithHierarchy[0]);
    manifest.boardAmbientOcclusion = klump.modelWithHierarchy(definition.modelsWithHierarchy[1]);
    manifest.whitePiece = klump.modelFlattened(definition.modelsFlattened[0]);
    manifest.blackPiece = klump.modelFlattened(definition.modelsFlattened[1]);
    manifest.selectedTile = klump.modelFlattened(definition.modelsFlattened[2]);
    manifest.selectedHighlightedTile = klump.modelFlattened(definition.modelsFlattened[3]);
    manifest.warningTile = klump.modelFlattened(definition.modelsFlattened[4]);
    manifest.dropPieceSounds = klump.audioGroup(definition.audioGroups[0]);
    manifest.positiveSounds = klump.audioGroup(definition.audioGroups[1]);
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
    boardServices.pickupSynchronizer = services.pickupSynchronizer;
    // The hint boxes and pages are the session's widgets and 2D screens; a runner without an
    // in-game interface (made for tests) draws both on the table itself.
    std::shared_ptr<checkers::CheckersPages> pages;
    if (services.inGameUI) {
        boardServices.hints = std::make_shared<checkers::CheckersTableHintBoxes>(
            platform::InGameWidgets::of(*services.inGameUI), services.gameRoot);
        pages = std::make_shared<checkers::CheckersOverlayPages>(services.inGameUI);
    } else {
        auto panel = std::make_shared<checkers::CheckersHintPanel>(services.gameRoot);
        boardServices.hints = panel;
        pages = std::make_shared<checkers::CheckersTablePages>(panel, services.playerSlots.isLocalPlayerSlot(0),
                                                               services.playerSlots.isLocalPlayerSlot(1));
    }
    auto board = std::make_shared<checkers::CheckersBoardPresentation>(checkers::CheckersBoardModels::from(*services.assets),
                                                                       services.gameRoot, boardServices);
    input->setBoard(board);
    auto instance = checkers::CheckersGameInstance::create(
        {services.configuration, services.playerSlots,
         checkers::CheckersNetworkSender<checkers::Checkers>{services.networkSender}, board, pages,
         services.saveService, services.achievementManager,
         platform::matchEndTracker(services.analytics)},
        services.creationData);
    co_return instance;
}

} // namespace runner
