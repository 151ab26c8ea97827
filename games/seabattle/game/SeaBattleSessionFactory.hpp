#pragma once

// How the session runner loads the sea battle's assets and makes its game instance.

#include "games/seabattle/game/SeaBattleGameType.hpp"
#include "runner/GameInstanceServices.hpp"
#include "runner/SessionAssetLoader.hpp"

namespace runner {

template <> struct GameSessionFactory<seabattle::SeaBattle> {
    // Loads every model the table uses; a file that cannot be loaded throws.
    static host::Task<seabattle::SeaBattleAssetManifest>
    loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader, const seabattle::SeaBattleConfiguration& c);
    // Builds the table on the game root, hooks its ships and cells to the input coordinator and
    // its buttons and hint box to the 3D widgets, and starts the match of the creation data.
    static host::Task<std::shared_ptr<seabattle::SeaBattleGame>>
    makeGameInstance(GameInstanceServices<seabattle::SeaBattle> services);
};

} // namespace runner
