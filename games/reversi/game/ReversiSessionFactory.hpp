#pragma once

// How the session runner loads reversi's assets and makes its game instance.

#include "games/reversi/game/ReversiGameType.hpp"
#include "runner/GameInstanceServices.hpp"
#include "runner/SessionAssetLoader.hpp"

namespace runner {

template <> struct GameSessionFactory<reversi::Reversi> {
    // Loads every model and texture the table uses; a file that cannot be loaded throws.
    static host::Task<reversi::ReversiAssetManifest> loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                                       const reversi::ReversiGameConfiguration& c);
    // Builds the board on the game root, hooks its tiles to the input coordinator and starts
    // the match of the creation data.
    static host::Task<std::shared_ptr<reversi::ReversiEntryPoint>>
    makeGameInstance(GameInstanceServices<reversi::Reversi> services);
};

} // namespace runner
