#include "games/chess/game/ChessSessionFactory.hpp"

#include "games/chess/assets/ChessAudioGroups.hpp"
#include "games/chess/assets/ChessCosmetics.hpp"
#include "games/chess/assets/catalogue/Chess3DAssetsSmall.hpp"
#include "games/chess/game/ChessOverlayPages.hpp"
#include "games/chess/game/ChessTableWidgetSet.hpp"
#include "games/chess/visuals/ChessBoardPresentation.hpp"
#include "games/chess/visuals/ChessPromotionPicker.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"

#include "platform/analytics/MatchEndTracker.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"


namespace runner {
namespace {

namespace Catalogue = chess::Chess3DAssetsSmall;

} // namespace

host::Task<chess::ChessAssetManifest>
GameSessionFactory<chess::Chess>::loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                    const chess::ChessGameConfiguration& configuration) {
    chess::ChessAssetManifest manifest;
    manifest.configuration = configuration;
    const auto& skin = chess::ChessCosmetics::skin(configuration.cosmeticID);
    SessionKlumpDefinition definition;
    // The pieces keep their parts (a resting look, and in some sets the looks of a fight).
    for (const auto& colour : skin.pieces)
        definition.modelsWithHierarchy.insert(definition.modelsWithHierarchy.end(), colour.begin(), colour.end());
    definition.modelsFlattened = {skin.board,
                                  Catalogue::chessUISquareMarkerTargetSquareMarkerModel(),
                                  assets3d::AO3DAssetsSmall::aoaoaoChessBoardModel(),
                                  assets3d::UI3DAssetsSmall::uiOpponentsLastMovelineModel(),
                                  assets3d::UI3DAssetsSmall::uiOpponentsLastMovecirclecircleModel(),
                                  assets3d::UI3DAssetsSmall::uiCheckmarkCheckmarkModel()};
    // The fixed sounds first, then the set-down, strike and take sounds of each kind in the skin.
    definition.audioGroups = {chess::ChessAudioGroups::hoverPiece(), chess::ChessAudioGroups::grabPiece(),
                              chess::ChessAudioGroups::placingPiece(), chess::ChessAudioGroups::slide(),
                              chess::ChessAudioGroups::clockClick(), chess::ChessAudioGroups::pieceFallingDown()};
    constexpr std::size_t fixedSounds = 6, soundsPerKind = 3;
    for (std::size_t type = 0; type < 6; ++type) {
        const auto sounds = chess::ChessAudioGroups::pieceSounds(configuration.cosmeticID, static_cast<chess::ChessPieceType>(type));
        definition.audioGroups.push_back(*sounds.place);
        definition.audioGroups.push_back(*sounds.attack);
        definition.audioGroups.push_back(*sounds.capture);
    }
    SessionKlump klump = co_await loader->loadAssetKlump(definition);
    manifest.hoverSound = klump.audioGroup(definition.audioGroups[0]);
    manifest.grabSound = klump.audioGroup(definition.audioGroups[1]);
    manifest.placePieceSound = klump.audioGroup(definition.audioGroups[2]);
    manifest.slideSound = klump.audioGroup(definition.audioGroups[3]);
    manifest.checkClickSound = klump.audioGroup(definition.audioGroups[4]);
    manifest.knockSound = klump.audioGroup(definition.audioGroups[5]);
    for (std::size_t type = 0; type < 6; ++type) {
        const std::size_t first = fixedSounds + soundsPerKind * type;
        manifest.placeSounds[type] = klump.audioGroup(definition.audioGroups[first]);
        manifest.attackSounds[type] = klump.audioGroup(definition.audioGroups[first + 1]);
        manifest.captureSounds[type] = klump.audioGroup(definition.audioGroups[first + 2]);
    }
    manifest.board = klump.modelFlattened(skin.board);
    manifest.targetMarker = klump.modelFlattened(Catalogue::chessUISquareMarkerTargetSquareMarkerModel());
    manifest.boardShadow = klump.modelFlattened(assets3d::AO3DAssetsSmall::aoaoaoChessBoardModel());
    manifest.lastMoveLine = klump.modelFlattened(assets3d::UI3DAssetsSmall::uiOpponentsLastMovelineModel());
    manifest.lastMoveCircle = klump.modelFlattened(assets3d::UI3DAssetsSmall::uiOpponentsLastMovecirclecircleModel());
    manifest.checkMark = klump.modelFlattened(assets3d::UI3DAssetsSmall::uiCheckmarkCheckmarkModel());
    for (std::size_t colour = 0; colour < 2; ++colour) {
        for (std::size_t type = 0; type < 6; ++type)
            manifest.pieces[colour][type] = klump.modelWithHierarchy(skin.pieces[colour][type]);
    }
    co_return manifest;
}

host::Task<std::shared_ptr<chess::ChessNetwork>>
GameSessionFactory<chess::Chess>::makeGameInstance(GameInstanceServices<chess::Chess> services) {
    chess::ChessBoardServices boardServices;
    boardServices.inputCoordinator = services.inputCoordinator;
    boardServices.pointOfInterest = services.pointsOfInterest;
    boardServices.pickupSynchronizer = services.pickupSynchronizer;
    boardServices.shadows = SimpleAmbientOcclusionHandler::make(true, services.gameRoot, 1.0f);
    if (services.inGameUI)
        boardServices.widgets =
            std::make_shared<chess::ChessTableWidgetSet>(platform::InGameWidgets::of(*services.inGameUI), services.gameRoot);
    auto board = chess::ChessBoardPresentation::make(*services.assets, services.gameRoot, boardServices);
    // The pages are the 2D screens over the table; a runner without an in-game interface (made
    // for tests) chooses the promotion on the table itself.
    std::shared_ptr<chess::ChessPages> pages;
    if (services.inGameUI)
        pages = std::make_shared<chess::ChessOverlayPages>(services.inGameUI);
    else
        pages = chess::ChessPromotionPicker::make(*services.assets, board->root(), services.inputCoordinator);
    auto instance = chess::ChessNetwork::create(
        {services.configuration, services.playerSlots, chess::ChessNetworkActions<chess::Chess>{services.networkSender},
         board, pages, services.saveService, services.achievementManager,
         platform::matchEndTracker(services.analytics)},
        services.creationData);
    co_return instance;
}

} // namespace runner
