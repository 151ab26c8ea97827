#pragma once

// The table's catalogue models for tests, pictures and benchmarks (see platform/pictures).

#include "games/backgammon/assets/catalogue/Backgammon3DAssetsSmall.hpp"
#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "platform/pictures/CatalogueModels.hpp"

namespace backgammon::testing {

inline BackgammonBoardModels catalogueBoardModels()
{
    namespace Catalogue = Backgammon3DAssetsSmall;
    const auto load = [](const platform::QFModelAsset& asset) { return platform::loadCatalogueModel(asset); };
    BackgammonBoardModels models;
    models.board = load(Catalogue::backgammonThemeClassicBoardBoardBackgammonBoardClassicModel());
    models.boardShadow = load(assets3d::AO3DAssetsSmall::aoaoaoBackgammonBoardModel());
    models.turnIndicatorLight = load(Catalogue::backgammonThemeClassicURingURingLightModel());
    models.turnIndicatorDark = load(Catalogue::backgammonThemeClassicURingURingDarkModel());
    models.barIndicator = load(Catalogue::backgammonThemeClassicURingBarHighlightClassicModel());
    models.lightPiece = load(Catalogue::backgammonThemeClassicBoardLightPieceBackgammonPieceClassicWhiteModel());
    models.darkPiece = load(Catalogue::backgammonThemeClassicBoardDarkPieceBackgammonPieceClassicBlackModel());
    models.pointGlow = load(Catalogue::backgammonThemeClassicBoardHighlightSpikeHighlightClassicModel());
    models.pointHover = load(Catalogue::backgammonThemeClassicBoardHoverSpikeHighlightClassicModel());
    models.nestGlow = load(Catalogue::backgammonThemeClassicBoardHighlightBackgammonNestHighlightClassicModel());
    models.nestHover = load(Catalogue::backgammonThemeClassicBoardHoverBackgammonNestHighlightClassicModel());
    models.diceLight = load(Catalogue::backgammonThemeClassicDiceDiceLightModel());
    models.diceDark = load(Catalogue::backgammonThemeClassicDiceDiceDarkModel());
    models.diceConsumed = load(Catalogue::backgammonThemeClassicDiceDiceConsumedModel());
    models.doublingCube = load(Catalogue::backgammonThemeClassicDoublingCubeDoublingCubeModel());
    models.doneButton = {load(Catalogue::backgammonThemeClassicButtonsDoneButtonModel()),
                         load(Catalogue::backgammonThemeClassicButtonsDoneButtonPressedModel()),
                         load(Catalogue::backgammonThemeClassicButtonsDoneButtonCheckModel()),
                         load(Catalogue::backgammonThemeClassicButtonsDoneButtonCrossModel())};
    models.backToDoublingButton = {load(Catalogue::backgammonThemeClassicButtonsBackToDoublingPanelButtonModel()),
                                   load(Catalogue::backgammonThemeClassicButtonsBackToDoublingPanelButtonPressedModel()),
                                   load(Catalogue::backgammonThemeClassicButtonsBackToDoublingPanelButtonCheckModel()),
                                   nullptr};
    models.pip = load(Catalogue::backgammonThemeClassicButtonsPipModel());
    models.doublePip = load(Catalogue::backgammonThemeClassicButtonsPipDoubleModel());
    models.layout = BackgammonBoardLayout::fromBoard(*models.board);
    return models;
}

} // namespace backgammon::testing
