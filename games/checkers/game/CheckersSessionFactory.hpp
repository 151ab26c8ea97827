#pragma once

// How the session runner loads checkers' assets and makes its game instance.

#include "games/checkers/game/CheckersGameType.hpp"
#include "runner/GameInstanceServices.hpp"
#include "runner/SessionAssetLoader.hpp"

namespace runner {

template <> struct GameSessionFactory<checkers::Checkers> {
    // Loads the theme's board and pieces, the square glows and the board's shadow; a file that
    // cannot be loaded throws.
    static host::Task<checkers::CheckersAssetManifest> loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                                         const checkers::CheckersGameConfiguration& c);
    // Builds the table on the game root, hooks its squares and pieces to the input coordinator
    // and starts the match of the creation data.
    static host::Task<std::shared_ptr<checkers::CheckersGameInstance>>
    makeGameInstance(GameInstanceServices<checkers::Checkers> services);
};

} // namespace runner
