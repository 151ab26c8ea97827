/*
 * Ties each field of the backgammon manifest to the catalogue model or sound group that fills it.
 * The function is a template, so any type that offers modelWithHierarchy, modelFlattened and
 * audioGroup can serve as the request, and the same list drives them all. No request here reads a
 * field that an earlier one filled, so their order carries no dependency. A field added to the
 * manifest needs its own line here, or nothing in this function asks for it.
 */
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
    // The only model asked for with its hierarchy. The next request takes the same catalogue model
    // flattened, so the two fields are two forms of one board; change the model in both places or
    // they will no longer match.
    request.modelWithHierarchy(manifest.board,
                               Catalogue::backgammonThemeClassicBoardBoardBackgammonBoardClassicModel());
    request.modelFlattened(manifest.flattenedBoard,
                           Catalogue::backgammonThemeClassicBoardBoardBackgammonBoardClassicModel());
    // The shadow comes from the shared AO3DAssetsSmall catalogue, not from the backgammon one that
    // the alias above names.
    request.modelFlattened(manifest.boardShadow, assets3d::AO3DAssetsSmall::aoaoaoBackgammonBoardModel());
    request.modelFlattened(manifest.boardTurnIndicatorLight,
                           Catalogue::backgammonThemeClassicURingURingLightURingLightModel());
    request.modelFlattened(manifest.boardTurnIndicatorDark,
                           Catalogue::backgammonThemeClassicURingURingDarkURingDarkModel());
    request.modelFlattened(
        manifest.barIndicator,
        Catalogue::backgammonThemeClassicBoardBarHighlightClassicBarHighlightClassicModel());
    // Light and dark in the manifest are ClassicWhite and ClassicBlack in the catalogue.
    request.modelFlattened(
        manifest.lightPiece,
        Catalogue::backgammonThemeClassicBoardLightPieceBackgammonPieceClassicWhiteModel());
    request.modelFlattened(manifest.darkPiece,
                           Catalogue::backgammonThemeClassicBoardDarkPieceBackgammonPieceClassicBlackModel());
    // Point highlights are a set of four: selected or hovered, each single or double. The
    // catalogue names all end alike, so the part in the middle tells them apart: Normal, Double,
    // NormalHover and DoubleHover.
    request.modelFlattened(
        manifest.selectedPoint,
        Catalogue::backgammonThemeClassicBoardSpikeHighlightClassicNormalSpikeHighlightClassicModel());
    request.modelFlattened(
        manifest.doubleSelectedPoint,
        Catalogue::backgammonThemeClassicBoardSpikeHighlightClassicDoubleSpikeHighlightClassicModel());
    request.modelFlattened(
        manifest.hoveredPoint,
        Catalogue::backgammonThemeClassicBoardSpikeHighlightClassicNormalHoverSpikeHighlightClassicModel());
    request.modelFlattened(
        manifest.doubleHoveredPoint,
        Catalogue::backgammonThemeClassicBoardSpikeHighlightClassicDoubleHoverSpikeHighlightClassicModel());
    // The pips have the same four variants, but the catalogue names them less evenly: the selected
    // pair is HighlightPip and HighlightDoublePip, while the hovered pair is HighlightPip followed
    // by NormalHover or DoubleHover.
    request.modelFlattened(
        manifest.selectedHighlightedPip,
        Catalogue::
            backgammonThemeClassicBoardBackgammonHighlightPipClassicBackgammonPipHighlightClassicModel());
    request.modelFlattened(
        manifest.selectedHighlightedDoublePip,
        Catalogue::
            backgammonThemeClassicBoardBackgammonHighlightDoublePipClassicBackgammonPipHighlightClassicModel());
    request.modelFlattened(
        manifest.hoveredPip,
        Catalogue::
            backgammonThemeClassicBoardBackgammonHighlightPipClassicNormalHoverBackgammonPipHighlightClassicModel());
    request.modelFlattened(
        manifest.doubleHoveredPip,
        Catalogue::
            backgammonThemeClassicBoardBackgammonHighlightPipClassicDoubleHoverBackgammonPipHighlightClassicModel());
    // Eight nest models follow, one for each mix of light or dark, highlight or hover, single or
    // double. The hover models also end in NestHighlight, so go by the earlier part of the name:
    // nestDoubleHoverDark, for example, takes the one with DoubleNestHoverDark.
    request.modelFlattened(
        manifest.nestHighlightLight,
        Catalogue::
            backgammonThemeClassicBoardBackgammonNestHighlightLightClassicBackgammonNestHighlightLightClassicModel());
    request.modelFlattened(
        manifest.nestHighlightDark,
        Catalogue::
            backgammonThemeClassicBoardBackgammonNestHighlightDarkClassicBackgammonNestHighlightDarkClassicModel());
    request.modelFlattened(
        manifest.nestDoubleHighlightLight,
        Catalogue::
            backgammonThemeClassicBoardBackgammonDoubleNestHighlightLightClassicBackgammonNestHighlightLightClassicModel());
    request.modelFlattened(
        manifest.nestDoubleHighlightDark,
        Catalogue::
            backgammonThemeClassicBoardBackgammonDoubleNestHighlightDarkClassicBackgammonNestHighlightDarkClassicModel());
    request.modelFlattened(
        manifest.nestHoverLight,
        Catalogue::
            backgammonThemeClassicBoardBackgammonNestHoverLightClassicBackgammonNestHighlightLightClassicModel());
    request.modelFlattened(
        manifest.nestHoverDark,
        Catalogue::
            backgammonThemeClassicBoardBackgammonNestHoverDarkClassicBackgammonNestHighlightDarkClassicModel());
    request.modelFlattened(
        manifest.nestDoubleHoverLight,
        Catalogue::
            backgammonThemeClassicBoardBackgammonDoubleNestHoverLightClassicBackgammonNestHighlightLightClassicModel());
    request.modelFlattened(
        manifest.nestDoubleHoverDark,
        Catalogue::
            backgammonThemeClassicBoardBackgammonDoubleNestHoverDarkClassicBackgammonNestHighlightDarkClassicModel());
    // Plain dice or a plain cube could not be read: their faces' pictures are essential.
    request.modelFlattened(
        manifest.diceLight,
        platform::withEssentialFaces(Catalogue::backgammonThemeClassicDiceDiceLightDiceModelModel()));
    // All three dice, the consumed one included, and the doubling cube go through
    // withEssentialFaces; no other model here does. A replacement die or cube model needs the same
    // wrapping.
    request.modelFlattened(
        manifest.diceDark,
        platform::withEssentialFaces(Catalogue::backgammonThemeClassicDiceDiceDarkDiceModelModel()));
    request.modelFlattened(
        manifest.diceConsumed,
        platform::withEssentialFaces(Catalogue::backgammonThemeClassicDiceDiceConsumedDiceModelModel()));
    // The check mark beside a double is the done button again, in the same four models.
    const auto& button =
        Catalogue::backgammonThemeClassicDoneButtonWideBackgammonDoneButtonBackgammonDoneButtonWideModel();
    // Binding to const auto& works whether the catalogue call returns a reference or a value: a
    // returned temporary lives as long as the name bound to it, here to the end of the function.
    const auto& pressed = Catalogue::
        backgammonThemeClassicDoneButtonWideBackgammonDoneButtonPressedBackgammonDoneButtonWideModel();
    const auto& check =
        Catalogue::backgammonThemeClassicDoneButtonWideBackgammonDoneCheckBackgammonDoneCheckModel();
    const auto& cross = Catalogue::backgammonThemeClassicDoneButtonWideBackgammonDoneXBackgammonDoneXModel();
    // The done button is made of four separate models: the button, its pressed form, and the check
    // and cross marks.
    request.modelFlattened(manifest.doneButton, button);
    request.modelFlattened(manifest.doneButtonPressed, pressed);
    request.modelFlattened(manifest.doneButtonCheck, check);
    request.modelFlattened(manifest.doneButtonCross, cross);
    // These four fields repeat the four above with the same models. They stay separate fields, so
    // each button has its own set, and a new look for the done button reaches both through the
    // shared names.
    request.modelFlattened(manifest.backToDoublingPanelButton, button);
    request.modelFlattened(manifest.backToDoublingPanelButtonPressed, pressed);
    request.modelFlattened(manifest.backToDoublingPanelButtonCheck, check);
    request.modelFlattened(manifest.backToDoublingPanelButtonCross, cross);
    // One cube model is asked for, with no light and dark pair as the dice have.
    request.modelFlattened(manifest.doublingCube,
                           platform::withEssentialFaces(
                               Catalogue::backgammonThemeClassicDoublingCubeDoublingCubeDoublingCubeModel()));
    using Groups = platform::QFAudioGroupAsset;
    // Sounds are asked for as groups, not as single files. The field and group names differ in
    // places: dicePlaceSound, for example, takes placeDiskPiece.
    request.audioGroup(manifest.movePieceSound, Groups::placingPiece());
    request.audioGroup(manifest.diceThrowSound, Groups::twoDiceThrow());
    request.audioGroup(manifest.diceSpawnSound, Groups::respawnDie());
    request.audioGroup(manifest.dicePlaceSound, Groups::placeDiskPiece());
    // Both buttons take the same click group, each into its own field, just as they share their
    // models.
    request.audioGroup(manifest.doneButtonPressedSound, Groups::uiClick());
    request.audioGroup(manifest.backToDoublingPanelButtonPressedSound, Groups::uiClick());
}

} // namespace backgammon
