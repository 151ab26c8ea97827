#pragma once

// How the session runner loads backgammon's assets and makes its game instance.

#include "games/backgammon/game/BackgammonGameType.hpp"
#include "runner/GameInstanceServices.hpp"
#include "runner/SessionAssetLoader.hpp"

namespace runner {

template <> struct GameSessionFactory<backgammon::Backgammon> {
    // Loads the board with its locators, the pieces, dice, glows, cube and the board's shadow;
    // a file that cannot be loaded throws.
    static host::Task<backgammon::BackgammonAssetManifest>
    loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader, const backgammon::BackgammonGameConfiguration& c);
    // Builds the table on the game root, hooks its pieces, points, dice and cube to the input
    // coordinator and starts the match of the creation data.
    static host::Task<std::shared_ptr<backgammon::BackgammonGameInstance>>
    makeGameInstance(GameInstanceServices<backgammon::Backgammon> services);
};

} // namespace runner
