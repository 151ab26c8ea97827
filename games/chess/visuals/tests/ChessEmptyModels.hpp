#pragma once

#include "games/chess/assets/ChessAssetManifest.hpp"

namespace chess::testing {

// Models without meshes: the table's behaviour, not its looks.
inline ChessAssetManifest emptyModels() {
    ChessAssetManifest assets;
    assets.board.entity = host::Entity::make("board model");
    for (auto& colour : assets.pieces) {
        for (auto& piece : colour)
            piece.entity = host::Entity::make("piece model");
    }
    return assets;
}

} // namespace chess::testing
