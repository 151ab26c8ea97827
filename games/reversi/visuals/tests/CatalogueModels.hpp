#pragma once

// The table's catalogue models for pictures of the table (see platform/pictures).

#include "games/reversi/assets/ReversiAssetAsks.hpp"
#include "games/reversi/visuals/ReversiBoardPresentation.hpp"

#include "platform/pictures/CatalogueModelRequest.hpp"

namespace reversi::testing {

inline ReversiAssetManifest catalogueBoardModels() {
    ReversiAssetManifest assets;
    platform::CatalogueModelRequest request;
    askForAssets(assets, request);
    return assets;
}

} // namespace reversi::testing
