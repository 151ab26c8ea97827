#pragma once

// The board's catalogue models for tests and pictures of the table (see platform/pictures).

#include "games/checkers/assets/CheckersAssetAsks.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"

#include "platform/pictures/CatalogueModelRequest.hpp"

namespace checkers::testing {

inline CheckersAssetManifest catalogueBoardModels(CheckersTheme theme = CheckersTheme::wood) {
    CheckersAssetManifest assets;
    platform::CatalogueModelRequest request;
    askForAssets(assets, theme, request);
    assets.boneyard = CheckersBoneyardPlaces::fromBoard(*assets.board.entity);
    return assets;
}

} // namespace checkers::testing
