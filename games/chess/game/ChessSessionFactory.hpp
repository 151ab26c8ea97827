#pragma once

// How the session runner loads chess's assets and makes its game instance.

#include "games/chess/game/ChessGameType.hpp"
#include "runner/GameInstanceServices.hpp"
#include "runner/SessionAssetLoader.hpp"

namespace runner {

template <> struct GameSessionFactory<chess::Chess> {
    // Loads the board, the twelve pieces of the configured skin and the square markers; a file
    // that cannot be loaded throws.
    static host::Task<chess::ChessAssetManifest> loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                                   const chess::ChessGameConfiguration& configuration);
    // Builds the table on the game root, hooks its pieces to the input coordinator and starts
    // the match of the creation data.
    static host::Task<std::shared_ptr<chess::ChessNetwork>> makeGameInstance(GameInstanceServices<chess::Chess> services);
};

} // namespace runner
