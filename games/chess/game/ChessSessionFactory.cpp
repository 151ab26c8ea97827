#include "games/chess/game/ChessSessionFactory.hpp"

#include "games/chess/assets/ChessAudioGroups.hpp"
#include "games/chess/assets/catalogue/Chess3DAssetsSmall.hpp"
#include "games/chess/game/ChessOverlayPages.hpp"
#include "games/chess/game/ChessTableWidgetSet.hpp"
#include "games/chess/visuals/ChessBoardPresentation.hpp"
#include "games/chess/visuals/ChessPromotionPicker.hpp"

#include "platform/widgets3d/InGameWidgets.hpp"


namespace runner {
namespace {

namespace Catalogue = chess::Chess3DAssetsSmall;

// The twelve piece models of a skin, by colour (white, black) and then by ChessPieceType.
std::array<std::array<platform::QFModelAsset, 6>, 2> pieceModels(bool topDown) {
    if (topDown)
        return {{{Catalogue::chessTopDownPieceWhitePawnModel(), Catalogue::chessTopDownPieceWhiteBishopModel(),
                  Catalogue::chessTopDownPieceWhiteKnightModel(), Catalogue::chessTopDownPieceWhiteRookModel(),
                  Catalogue::chessTopDownPieceWhiteQueenModel(), Catalogue::chessTopDownPieceWhiteKingModel()},
                 {Catalogue::chessTopDownPieceBlackPawnModel(), Catalogue::chessTopDownPieceBlackBishopModel(),
                  Catalogue::chessTopDownPieceBlackKnightModel(), Catalogue::chessTopDownPieceBlackRookModel(),
                  Catalogue::chessTopDownPieceBlackQueenModel(), Catalogue::chessTopDownPieceBlackKingModel()}}};
    return {{{Catalogue::chessClassicPieceWhitePawnModel(), Catalogue::chessClassicPieceWhiteBishopModel(),
              Catalogue::chessClassicPieceWhiteKnightModel(), Catalogue::chessClassicPieceWhiteRookModel(),
              Catalogue::chessClassicPieceWhiteQueenModel(), Catalogue::chessClassicPieceWhiteKingModel()},
             {Catalogue::chessClassicPieceBlackPawnModel(), Catalogue::chessClassicPieceBlackBishopModel(),
              Catalogue::chessClassicPieceBlackKnightModel(), Catalogue::chessClassicPieceBlackRookModel(),
              Catalogue::chessClassicPieceBlackQueenModel(), Catalogue::chessClassicPieceBlackKingModel()}}};
}

} // namespace

host::Task<chess::ChessAssetManifest>
GameSessionFactory<chess::Chess>::loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                    const chess::ChessGameConfiguration& configuration) {
    chess::ChessAssetManifest manifest;
    manifest.configuration = configuration;
    const auto pieces = pieceModels(manifest.isTopDown());
    SessionKlumpDefinition definition;
    definition.modelsFlattened = {Catalogue::chessClassicBoardnormalChessBoardModel(),
                                  Catalogue::chessUISquareMarkerTargetSquareMarkerModel(),
                                  Catalogue::chessUISquareMarkerLastMoveSquareMarkerModel()};
    for (const auto& colour : pieces)
        definition.modelsFlattened.insert(definition.modelsFlattened.end(), colour.begin(), colour.end());
    // The fixed sounds first, then the set-down and take sounds of each kind in the skin.
    definition.audioGroups = {chess::ChessAudioGroups::hoverPiece(), chess::ChessAudioGroups::grabPiece(),
                              chess::ChessAudioGroups::placingPiece(), chess::ChessAudioGroups::slide(),
                              chess::ChessAudioGroups::clockClick()};
    constexpr std::size_t fixedSounds = 5;
    for (std::size_t type = 0; type < 6; ++type) {
        const auto sounds = chess::ChessAudioGroups::pieceSounds(configuration.cosmeticID, static_cast<chess::ChessPieceType>(type));
        definition.audioGroups.push_back(*sounds.place);
        definition.audioGroups.push_back(*sounds.capture);
    }
    SessionKlump klump = co_await loader->loadAssetKlump(definition);
    manifest.hoverSound = klump.audioGroup(definition.audioGroups[0]);
    manifest.grabSound = klump.audioGroup(definition.audioGroups[1]);
    manifest.placePieceSound = klump.audioGroup(definition.audioGroups[2]);
    manifest.slideSound = klump.audioGroup(definition.audioGroups[3]);
    manifest.checkClickSound = klump.audioGroup(definition.audioGroups[4]);
    for (std::size_t type = 0; type < 6; ++type) {
        manifest.placeSounds[type] = klump.audioGroup(definition.audioGroups[fixedSounds + 2 * type]);
        manifest.captureSounds[type] = klump.audioGroup(definition.audioGroups[fixedSounds + 2 * type + 1]);
    }
    manifest.board = klump.modelFlattened(Catalogue::chessClassicBoardnormalChessBoardModel());
    manifest.targetMarker = klump.modelFlattened(Catalogue::chessUISquareMarkerTargetSquareMarkerModel());
    manifest.lastMoveMarker = klump.modelFlattened(Catalogue::chessUISquareMarkerLastMoveSquareMarkerModel());
    for (std::size_t colour = 0; colour < 2; ++colour) {
        for (std::size_t type = 0; type < 6; ++type)
            manifest.pieces[colour][type] = klump.modelFlattened(pieces[colour][type]);
    }
    co_return manifest;
}

host::Task<std::shared_ptr<chess::ChessNetwork>>
GameSessionFactory<chess::Chess>::makeGameInstance(GameInstanceServices<chess::Chess> services) {
    chess::ChessBoardServices boardServices;
    boardServices.inputCoordinator = services.inputCoordinator;
    boardServices.pointOfInterest = services.pointsOfInterest;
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
    std::weak_ptr<platform::AnalyticsMatchContext<chess::Chess>> analytics = services.analytics;
    auto instance = chess::ChessNetwork::create(
        {services.configuration, services.playerSlots, chess::ChessNetworkActions<chess::Chess>{services.networkSender},
         board, pages, services.saveService, services.achievementManager,
         [analytics](platform::Analytics::Result result) {
             if (auto context = analytics.lock())
                 context->trackMatchEnd(result);
         }},
        services.creationData);
    co_return instance;
}

} // namespace runner
