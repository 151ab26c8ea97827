#pragma once

// The board's catalogue models for tests and pictures of the table (see platform/pictures).

#include "games/checkers/assets/catalogue/Checkers3DAssetsSmall.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "platform/pictures/CatalogueModels.hpp"

namespace checkers::testing {

inline CheckersBoardModels catalogueBoardModels(CheckersTheme theme = CheckersTheme::wood) {
    namespace catalogue = Checkers3DAssetsSmall;
    const CheckersThemeModels themed = CheckersThemeModels::of(theme);
    CheckersBoardModels models{platform::loadCatalogueModel(themed.board),
                               platform::loadCatalogueModel(assets3d::AO3DAssetsSmall::aoaoaoChessBoardModel()),
                               platform::loadCatalogueModel(themed.whitePiece),
                               platform::loadCatalogueModel(themed.redPiece),
                               platform::loadCatalogueModel(catalogue::checkersFeedbackTileSelectedCheckersHighlightModel()),
                               platform::loadCatalogueModel(catalogue::checkersFeedbackTileSelectedHighlightCheckersHighlightModel()),
                               platform::loadCatalogueModel(catalogue::checkersFeedbackTileWarningCheckersHighlightModel()),
                               {},
                               nullptr,
                               nullptr};
    models.boneyard = CheckersBoneyardPlaces::fromBoard(*models.board);
    return models;
}

} // namespace checkers::testing
