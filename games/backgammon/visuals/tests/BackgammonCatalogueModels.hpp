#pragma once

// The table's catalogue models for tests, pictures and benchmarks (see platform/pictures).

#include "games/backgammon/assets/BackgammonAssetAsks.hpp"
#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"

#include "platform/pictures/CatalogueModelRequest.hpp"

namespace backgammon::testing {

inline BackgammonAssetManifest catalogueBoardModels() {
    BackgammonAssetManifest assets;
    platform::CatalogueModelRequest request;
    askForAssets(assets, request);
    assets.layout = BackgammonBoardLayout::fromBoard(*assets.board.entity);
    return assets;
}

} // namespace backgammon::testing
