#pragma once

// The table's models as bare named entities, for tests of its logic without the catalogue.

#include "games/reversi/visuals/ReversiBoardPresentation.hpp"

#include "host/scene/Entity.hpp"

namespace reversi::testing {

inline ReversiAssetManifest plainModels() {
    const auto model = [](const char* name) {
        return platform::QFModel{{}, host::Entity::make(name)};
    };
    ReversiAssetManifest assets;
    assets.classicBoard = model("board");
    assets.boardAO = model("ao");
    assets.diskPlacementIndicator = model("marker");
    assets.scoreplate = model("plate");
    assets.tile = model("tile");
    assets.tileOpponent = model("opponent tile");
    assets.classicDisk = model("disc");
    return assets;
}

} // namespace reversi::testing
