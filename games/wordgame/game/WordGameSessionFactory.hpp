#pragma once

// How the session runner loads the word game's typewriter and makes its game instance.

#include "games/wordgame/game/WordGameGameType.hpp"
#include "runner/GameInstanceServices.hpp"
#include "runner/SessionAssetLoader.hpp"

namespace runner {

template <> struct GameSessionFactory<wordgame::WordGame> {
    // Loads the typewriter's models and reads their locators; a file that cannot be loaded or
    // a model without the places the table needs throws.
    static host::Task<wordgame::WordGameAssetManifest> loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                                         const wordgame::Configuration& configuration);
    // Builds the typewriter of the puzzle's language on the game root, hooks its keys to the
    // input coordinator, frames the camera on it and starts the puzzle of the creation data.
    static host::Task<std::shared_ptr<wordgame::WordGameEntryPoint>>
    makeGameInstance(GameInstanceServices<wordgame::WordGame> services);
};

} // namespace runner
