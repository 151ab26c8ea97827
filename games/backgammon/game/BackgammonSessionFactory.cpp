#include "games/backgammon/game/BackgammonSessionFactory.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "games/backgammon/assets/catalogue/Backgammon3DAssetsSmall.hpp"
#include "games/backgammon/game/BackgammonOverlayPages.hpp"
#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"
#include "games/backgammon/visuals/BackgammonPieceInput.hpp"
#include "games/backgammon/visuals/BackgammonTablePages.hpp"

#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"

namespace runner {
namespace {

namespace Catalogue = backgammon::Backgammon3DAssetsSmall;

} // namespace

host::Task<backgammon::BackgammonAssetManifest>
GameSessionFactory<backgammon::Backgammon>::loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                              const backgammon::BackgammonGameConfiguration& configuration)
{
    SessionKlumpDefinition definition;
    definition.modelsWithHierarchy = {Catalogue::backgammonThemeClassicBoardBoardBackgammonBoardClassicModel()};
    definition.modelsFlattened = {
        assets3d::AO3DAssetsSmall::aoaoaoBackgammonBoardModel(),
        Catalogue::backgammonThemeClassicBoardLightPieceBackgammonPieceClassicWhiteModel(),
        Catalogue::backgammonThemeClassicBoardDarkPieceBackgammonPieceClassicBlackModel(),
        Catalogue::backgammonThemeClassicBoardHighlightSpikeHighlightClassicModel(),
        Catalogue::backgammonThemeClassicBoardHoverSpikeHighlightClassicModel(),
        Catalogue::backgammonThemeClassicBoardHighlightBackgammonNestHighlightClassicModel(),
        Catalogue::backgammonThemeClassicBoardHoverBackgammonNestHighlightClassicModel(),
        Catalogue::backgammonThemeClassicDiceDiceLightModel(),
        Catalogue::backgammonThemeClassicDiceDiceDarkModel(),
        Catalogue::backgammonThemeClassicDiceDiceConsumedModel(),
        Catalogue::backgammonThemeClassicDoublingCubeDoublingCubeModel(),
        Catalogue::backgammonThemeClassicURingURingLightModel(),
        Catalogue::backgammonThemeClassicURingURingDarkModel(),
        Catalogue::backgammonThemeClassicURingBarHighlightClassicModel(),
        Catalogue::backgammonThemeClassicButtonsDoneButtonModel(),
        Catalogue::backgammonThemeClassicButtonsDoneButtonPressedModel(),
        Catalogue::backgammonThemeClassicButtonsDoneButtonCheckModel(),
        Catalogue::backgammonThemeClassicButtonsDoneButtonCrossModel(),
        Catalogue::backgammonThemeClassicButtonsBackToDoublingPanelButtonModel(),
        Catalogue::backgammonThemeClassicButtonsBackToDoublingPanelButtonPressedModel(),
        Catalogue::backgammonThemeClassicButtonsBackToDoublingPanelButtonCheckModel(),
        Catalogue::backgammonThemeClassicButtonsPipModel(),
        Catalogue::backgammonThemeClassicButtonsPipDoubleModel(),
    };
    definition.audioGroups = {platform::QFAudioGroupAsset::placingPiece(), platform::QFAudioGroupAsset::twoDiceThrow(),
                              platform::QFAudioGroupAsset::oneDieThrow(),  platform::QFAudioGroupAsset::respawnDie(),
                              platform::QFAudioGroupAsset::dieLock(),      platform::QFAudioGroupAsset::uiClick()};
    SessionKlump klump = co_await loader->loadAssetKlump(definition);
    backgammon::BackgammonAssetManifest manifest;
    const auto& flat = definition.modelsFlattened;
    manifest.board = klump.modelWithHierarchy(definition.modelsWithHierarchy[0]);
    manifest.boardShadow = klump.modelFlattened(flat[0]);
    manifest.lightPiece = klump.modelFlattened(flat[1]);
    manifest.darkPiece = klump.modelFlattened(flat[2]);
    manifest.selectedPoint = klump.modelFlattened(flat[3]);
    manifest.hoveredPoint = klump.modelFlattened(flat[4]);
    manifest.nestHighlight = klump.modelFlattened(flat[5]);
    manifest.nestHover = klump.modelFlattened(flat[6]);
    manifest.diceLight = klump.modelFlattened(flat[7]);
    manifest.diceDark = klump.modelFlattened(flat[8]);
    manifest.diceConsumed = klump.modelFlattened(flat[9]);
    manifest.doublingCube = klump.modelFlattened(flat[10]);
    manifest.boardTurnIndicatorLight = klump.modelFlattened(flat[11]);
    manifest.boardTurnIndicatorDark = klump.modelFlattened(flat[12]);
    manifest.barIndicator = klump.modelFlattened(flat[13]);
    manifest.doneButton = klump.modelFlattened(flat[14]);
    manifest.doneButtonPressed = klump.modelFlattened(flat[15]);
    manifest.doneButtonCheck = klump.modelFlattened(flat[16]);
    manifest.doneButtonCross = klump.modelFlattened(flat[17]);
    manifest.backToDoublingPanelButton = klump.modelFlattened(flat[18]);
    manifest.backToDoublingPanelButtonPressed = klump.modelFlattened(flat[19]);
    manifest.backToDoublingPanelButtonCheck = klump.modelFlattened(flat[20]);
    manifest.selectedHighlightedPip = klump.modelFlattened(flat[21]);
    manifest.selectedHighlightedDoublePip = klump.modelFlattened(flat[22]);
    // A silent loader has no groups: the table then plays without sound.
    manifest.movePieceSound = klump.audioGroup(definition.audioGroups[0]);
    manifest.diceThrowSound = klump.audioGroup(definition.audioGroups[1]);
    manifest.cubeThrowSound = klump.audioGroup(definition.audioGroups[2]);
    manifest.diceSpawnSound = klump.audioGroup(definition.audioGroups[3]);
    manifest.dicePlaceSound = klump.audioGroup(definition.audioGroups[4]);
    manifest.buttonPressedSound = klump.audioGroup(definition.audioGroups[5]);
    manifest.layout = backgammon::BackgammonBoardLayout::fromBoard(*manifest.board.entity);
    manifest.configuration = configuration;
    co_return manifest;
}

host::Task<std::shared_ptr<backgammon::BackgammonGameInstance>>
GameSessionFactory<backgammon::Backgammon>::makeGameInstance(GameInstanceServices<backgammon::Backgammon> services)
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
