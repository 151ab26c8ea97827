#include "games/backgammon/game/BackgammonSessionFactory.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "games/backgammon/assets/catalogue/Backgammon3DAssetsSmall.hpp"
#include "games/backgammon/game/BackgammonOverlayPages.hpp"
#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"
#include "games/backgammon/visuals/BackgammonPieceInput.hpp"
#include "games/backgammon/visuals/BackgammonTablePages.hpp"

#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"
#include "runner/SessionAssetRequest.hpp"

namespace runner {
namespace {

namespace Catalogue = backgammon::Backgammon3DAssetsSmall;

} // namespace

// Loads the board with its locators, the pieces, dice, glows, cube and the board's shadow;
// a file that cannot be loaded throws.
template <>
host::Task<backgammon::BackgammonAssetManifest>
GameDefinedSessionFactory<backgammon::Backgammon>::loadAssetManifest(
    std::shared_ptr<SessionAssetLoader> loader,
    const backgammon::BackgammonGameConfiguration& configuration)
{
    backgammon::BackgammonAssetManifest manifest;
    SessionAssetRequest request;
    request.modelWithHierarchy(manifest.board, Catalogue::backgammonThemeClassicBoardBoardBackgammonBoardClassicModel());
    request.modelFlattened(manifest.boardShadow, assets3d::AO3DAssetsSmall::aoaoaoBackgammonBoardModel());
    request.modelFlattened(manifest.lightPiece,
                           Catalogue::backgammonThemeClassicBoardLightPieceBackgammonPieceClassicWhiteModel());
    request.modelFlattened(manifest.darkPiece,
                           Catalogue::backgammonThemeClassicBoardDarkPieceBackgammonPieceClassicBlackModel());
    request.modelFlattened(manifest.selectedPoint,
                           Catalogue::backgammonThemeClassicBoardHighlightSpikeHighlightClassicModel());
    request.modelFlattened(manifest.hoveredPoint,
                           Catalogue::backgammonThemeClassicBoardHoverSpikeHighlightClassicModel());
    request.modelFlattened(manifest.nestHighlight,
                           Catalogue::backgammonThemeClassicBoardHighlightBackgammonNestHighlightClassicModel());
    request.modelFlattened(manifest.nestHover,
                           Catalogue::backgammonThemeClassicBoardHoverBackgammonNestHighlightClassicModel());
    request.modelFlattened(manifest.diceLight, Catalogue::backgammonThemeClassicDiceDiceLightModel());
    request.modelFlattened(manifest.diceDark, Catalogue::backgammonThemeClassicDiceDiceDarkModel());
    request.modelFlattened(manifest.diceConsumed, Catalogue::backgammonThemeClassicDiceDiceConsumedModel());
    request.modelFlattened(manifest.doublingCube,
                           Catalogue::backgammonThemeClassicDoublingCubeDoublingCubeModel());
    request.modelFlattened(manifest.boardTurnIndicatorLight,
                           Catalogue::backgammonThemeClassicURingURingLightModel());
    request.modelFlattened(manifest.boardTurnIndicatorDark,
                           Catalogue::backgammonThemeClassicURingURingDarkModel());
    request.modelFlattened(manifest.barIndicator,
                           Catalogue::backgammonThemeClassicURingBarHighlightClassicModel());
    request.modelFlattened(manifest.doneButton, Catalogue::backgammonThemeClassicButtonsDoneButtonModel());
    request.modelFlattened(manifest.doneButtonPressed,
                           Catalogue::backgammonThemeClassicButtonsDoneButtonPressedModel());
    request.modelFlattened(manifest.doneButtonCheck,
                           Catalogue::backgammonThemeClassicButtonsDoneButtonCheckModel());
    request.modelFlattened(manifest.doneButtonCross,
                           Catalogue::backgammonThemeClassicButtonsDoneButtonCrossModel());
    request.modelFlattened(manifest.backToDoublingPanelButton,
                           Catalogue::backgammonThemeClassicButtonsBackToDoublingPanelButtonModel());
    request.modelFlattened(manifest.backToDoublingPanelButtonPressed,
                           Catalogue::backgammonThemeClassicButtonsBackToDoublingPanelButtonPressedModel());
    request.modelFlattened(manifest.backToDoublingPanelButtonCheck,
                           Catalogue::backgammonThemeClassicButtonsBackToDoublingPanelButtonCheckModel());
    request.modelFlattened(manifest.selectedHighlightedPip,
                           Catalogue::backgammonThemeClassicButtonsPipModel());
    request.modelFlattened(manifest.selectedHighlightedDoublePip,
                           Catalogue::backgammonThemeClassicButtonsPipDoubleModel());
    using Groups = platform::QFAudioGroupAsset;
    request.audioGroup(manifest.movePieceSound, Groups::placingPiece());
    request.audioGroup(manifest.diceThrowSound, Groups::twoDiceThrow());
    request.audioGroup(manifest.cubeThrowSound, Groups::oneDieThrow());
    request.audioGroup(manifest.diceSpawnSound, Groups::respawnDie());
    request.audioGroup(manifest.dicePlaceSound, Groups::dieLock());
    request.audioGroup(manifest.buttonPressedSound, Groups::uiClick());
    co_await request.load(*loader);
    manifest.layout = backgammon::BackgammonBoardLayout::fromBoard(*manifest.board.entity);
    manifest.configuration = configuration;
    co_return manifest;
}

// Builds the table on the game root, hooks its pieces, points, dice and cube to the input
// coordinator and starts the match of the creation data.
template <>
host::Task<std::shared_ptr<backgammon::BackgammonGameInstance>>
GameDefinedSessionFactory<backgammon::Backgammon>::makeGameInstance(
    GameInstanceServices<backgammon::Backgammon> services)
{
    auto input = std::make_shared<backgammon::BackgammonPieceInput>();
    auto boardServices = backgammon::BackgammonPieceInput::services(services.inputCoordinator, input);
    boardServices.pointOfInterest = services.pointsOfInterest;
    boardServices.pickupSynchronizer = services.pickupSynchronizer;
    boardServices.shadows = SimpleAmbientOcclusionHandler::make(true, services.gameRoot, 1.0f);
    auto board = std::make_shared<backgammon::BackgammonBoardPresentation>(
        backgammon::BackgammonBoardModels::from(*services.assets), services.gameRoot, boardServices);
    input->setBoard(board);
    auto hintBox = backgammon::BackgammonTablePages::make(services.gameRoot, services.inGameUI, services.playerSlots);
    auto pages = std::make_shared<backgammon::BackgammonOverlayPages>(hintBox, services.inGameUI, services.playerSlots,
                                                                      services.configuration.doublingCube);
    auto instance = backgammon::BackgammonGameInstance::create(
        {services.configuration, services.playerSlots,
         backgammon::BackgammonNetworkSender<backgammon::Backgammon>{services.networkSender}, board, pages,
         services.saveService, services.buttonController, services.achievementManager, services.pickupSynchronizer},
        services.creationData);
    co_return instance;
}

} // namespace runner
