#pragma once

#include "games/backgammon/assets/BackgammonAssetManifest.hpp"
#include "games/backgammon/assets/catalogue/Backgammon3DAssetsSmall.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "platform/assets/QFAudioGroupAsset.hpp"
#include "platform/assets/EssentialFaces.hpp"

namespace backgammon {

// Asks `request` for every model and sound of the manifest, each into its field: in a session the
// runner's asset request, which loads them all in one klump; in tests and pictures a loader of
// catalogue models (platform::CatalogueModelRequest). The board's layout is read from the loaded board
// afterwards.
template <typename Request> void askForAssets(BackgammonAssetManifest& manifest, Request& request) {
    namespace Catalogue = Backgammon3DAssetsSmall;
    request.modelWithHierarchy(manifest.board,
                               Catalogue::backgammonThemeClassicBoardBoardBackgammonBoardClassicModel());
    request.modelFlattened(manifest.boardShadow, assets3d::AO3DAssetsSmall::aoaoaoBackgammonBoardModel());
    request.modelFlattened(
        manifest.lightPiece,
        Catalogue::backgammonThemeClassicBoardLightPieceBackgammonPieceClassicWhiteModel());
    request.modelFlattened(manifest.darkPiece,
                           Catalogue::backgammonThemeClassicBoardDarkPieceBackgammonPieceClassicBlackModel());
    request.modelFlattened(manifest.selectedPoint,
                           Catalogue::backgammonThemeClassicBoardHighlightSpikeHighlightClassicModel());
    request.modelFlattened(manifest.doubleSelectedPoint,
                           Catalogue::backgammonThemeClassicBoardDoubleHighlightSpikeHighlightClassicModel());
    request.modelFlattened(manifest.hoveredPoint,
                           Catalogue::backgammonThemeClassicBoardHoverSpikeHighlightClassicModel());
    request.modelFlattened(manifest.doubleHoveredPoint,
                           Catalogue::backgammonThemeClassicBoardDoubleHoverSpikeHighlightClassicModel());
    request.modelFlattened(manifest.selectedHighlightedPip,
                           Catalogue::backgammonThemeClassicButtonsPipModel());
    request.modelFlattened(manifest.selectedHighlightedDoublePip,
                           Catalogue::backgammonThemeClassicButtonsPipDoubleModel());
    request.modelFlattened(manifest.hoveredPip, Catalogue::backgammonThemeClassicButtonsPipHoverModel());
    request.modelFlattened(manifest.doubleHoveredPip,
                           Catalogue::backgammonThemeClassicButtonsPipDoubleHoverModel());
    request.modelFlattened(
        manifest.nestHighlightLight,
        Catalogue::backgammonThemeClassicBoardLightHighlightBackgammonNestHighlightClassicModel());
    request.modelFlattened(
        manifest.nestHighlightDark,
        Catalogue::backgammonThemeClassicBoardDarkHighlightBackgammonNestHighlightClassicModel());
    request.modelFlattened(
        manifest.nestDoubleHighlightLight,
        Catalogue::backgammonThemeClassicBoardLightDoubleHighlightBackgammonNestHighlightClassicModel());
    request.modelFlattened(
        manifest.nestDoubleHighlightDark,
        Catalogue::backgammonThemeClassicBoardDarkDoubleHighlightBackgammonNestHighlightClassicModel());
    request.modelFlattened(
        manifest.nestHoverLight,
        Catalogue::backgammonThemeClassicBoardLightHoverBackgammonNestHighlightClassicModel());
    request.modelFlattened(
        manifest.nestHoverDark,
        Catalogue::backgammonThemeClassicBoardDarkHoverBackgammonNestHighlightClassicModel());
    request.modelFlattened(
        manifest.nestDoubleHoverLight,
        Catalogue::backgammonThemeClassicBoardLightDoubleHoverBackgammonNestHighlightClassicModel());
    request.modelFlattened(
        manifest.nestDoubleHoverDark,
        Catalogue::backgammonThemeClassicBoardDarkDoubleHoverBackgammonNestHighlightClassicModel());
    // Plain dice or a plain cube could not be read: their faces' pictures are essential.
    request.modelFlattened(manifest.diceLight, platform::withEssentialFaces(
                                                   Catalogue::backgammonThemeClassicDiceDiceLightModel()));
    request.modelFlattened(manifest.diceDark, platform::withEssentialFaces(
                                                  Catalogue::backgammonThemeClassicDiceDiceDarkModel()));
    request.modelFlattened(
        manifest.diceConsumed,
        platform::withEssentialFaces(Catalogue::backgammonThemeClassicDiceDiceConsumedModel()));
    request.modelFlattened(
        manifest.doublingCube,
        platform::withEssentialFaces(Catalogue::backgammonThemeClassicDoublingCubeDoublingCubeModel()));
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
    // The check mark beside a double has no cross of its own: it is the done button's.
    request.modelFlattened(manifest.backToDoublingPanelButtonCross,
                           Catalogue::backgammonThemeClassicButtonsDoneButtonCrossModel());
    using Groups = platform::QFAudioGroupAsset;
    request.audioGroup(manifest.movePieceSound, Groups::placingPiece());
    request.audioGroup(manifest.diceThrowSound, Groups::twoDiceThrow());
    request.audioGroup(manifest.diceSpawnSound, Groups::respawnDie());
    request.audioGroup(manifest.dicePlaceSound, Groups::placeDiskPiece());
    request.audioGroup(manifest.buttonPressedSound, Groups::uiClick());
}

} // namespace backgammon
