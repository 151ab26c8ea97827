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
#include "platform/assets/EssentialFaces.hpp"

#include "platform/analytics/MatchEndTracker.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "runner/SessionAssetRequest.hpp"
#include "runner/SessionTableServices.hpp"
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"

namespace runner {
namespace {

namespace Catalogue = chess::Chess3DAssetsSmall;

} // namespace

// Loads the board, the twelve pieces of the configured skin and the square markers; a file
// that cannot be loaded throws.
template <>
host::Task<chess::ChessAssetManifest> GameDefinedSessionFactory<chess::Chess>::loadAssetManifest(
    std::shared_ptr<SessionAssetLoader> loader, const chess::ChessGameConfiguration& configuration) {
    chess::ChessAssetManifest manifest;
    manifest.configuration = configuration;
    const auto& skin = chess::ChessCosmetics::skin(configuration.cosmeticID);
    SessionAssetRequest request;
    // The pieces keep their parts (a resting look, and in some sets the looks of a fight). Their
    // pictures tell white from black (and, seen from above, one piece from another): essential.
    for (std::size_t colour = 0; colour < 2; ++colour) {
        for (std::size_t type = 0; type < 6; ++type)
            request.modelWithHierarchy(
                manifest.pieces[colour][type],
                platform::withEssentialFaces(skin.piece(static_cast<chess::ChessPieceColor>(colour),
                                                        static_cast<chess::ChessPieceType>(type))));
    }
    request.modelFlattened(manifest.board, skin.board);
    request.modelFlattened(manifest.boardShadow, assets3d::AO3DAssetsSmall::aoaoaoChessBoardModel());
    request.modelFlattened(manifest.lastMoveLine, assets3d::UI3DAssetsSmall::uiOpponentsLastMovelineModel());
    request.modelFlattened(manifest.lastMoveCircle,
                           assets3d::UI3DAssetsSmall::uiOpponentsLastMovecirclecircleModel());
    request.modelFlattened(manifest.checkMark, assets3d::UI3DAssetsSmall::uiCheckmarkCheckmarkModel());
    // The fixed sounds, then the set-down, strike and take sounds of each kind in the skin.
    namespace Sounds = chess::ChessAudioGroups;
    request.audioGroup(manifest.hoverSound, Sounds::hoverPiece());
    request.audioGroup(manifest.grabSound, Sounds::grabPiece());
    request.audioGroup(manifest.placePieceSound, Sounds::placingPiece());
    request.audioGroup(manifest.slideSound, Sounds::slide());
    request.audioGroup(manifest.checkClickSound, Sounds::clockClick());
    request.audioGroup(manifest.knockSound, Sounds::pieceFallingDown());
    for (std::size_t type = 0; type < 6; ++type) {
        const auto kind = static_cast<chess::ChessPieceType>(type);
        request.audioGroup(manifest.placeSounds[type], skin.placeSound(kind));
        request.audioGroup(manifest.attackSounds[type], skin.attackSound(kind));
        request.audioGroup(manifest.captureSounds[type], skin.captureSound(kind));
    }
    co_await request.load(*loader);
    co_return manifest;
}

// Builds the table on the game root, hooks its pieces to the input coordinator and starts
// the match of the creation data.
template <>
host::Task<std::shared_ptr<chess::ChessGameInstance>>
GameDefinedSessionFactory<chess::Chess>::makeGameInstance(GameInstanceServices<chess::Chess> services) {
    chess::ChessBoardServices boardServices;
    handOverSessionParts(boardServices, services);
    boardServices.shadows = SimpleAmbientOcclusionHandler::make(true, services.gameRoot, 1.0f);
    if (services.inGameUI) {
        const auto widgets = platform::InGameWidgets::of(*services.inGameUI);
        boardServices.widgets = std::make_shared<chess::ChessTableWidgetSet>(widgets, services.gameRoot);
        boardServices.feedback = widgets.makeFeedbackService();
    }
    auto board = chess::ChessBoardPresentation::make(*services.assets, services.gameRoot, boardServices);
    // The pages are the 2D screens over the table; a runner without an in-game interface (made
    // for tests) chooses the promotion on the table itself.
    std::shared_ptr<chess::ChessPages> pages;
    if (services.inGameUI)
        pages = std::make_shared<chess::ChessOverlayPages>(services.inGameUI);
    else
        pages =
            chess::ChessPromotionPicker::make(*services.assets, services.gameRoot, services.inputCoordinator);
    auto instance = chess::ChessGameInstance::create(
        {services.configuration, services.playerSlots,
         chess::ChessNetworkSender<chess::Chess>{services.networkSender}, board, pages, services.saveService,
         services.achievementManager, platform::matchEndTracker(services.analytics)},
        services.creationData);
    co_return instance;
}

} // namespace runner
