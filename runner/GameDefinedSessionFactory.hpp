#pragma once

#include "runner/GameInstanceServices.hpp"
#include "runner/SessionAssetLoader.hpp"

#include <memory>

namespace runner {

// A game's two session factories, declared once for every game and defined in the game's own
// source (`<Game>SessionFactory.cpp`, as explicit specialisations of these members). A game's
// header then names only its game:
//
//     template <> struct GameSessionFactory<G> : GameDefinedSessionFactory<G> {};
template <typename Game> struct GameDefinedSessionFactory {
    // Loads every asset the table uses; a file that cannot be loaded throws.
    static host::Task<typename Game::AssetManifestType>
    loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                      const typename Game::ConfigurationType& configuration);
    // Builds the table on the game root, hooks it to the input coordinator and starts the match
    // of the creation data.
    static host::Task<std::shared_ptr<typename Game::GameInstanceType>>
    makeGameInstance(GameInstanceServices<Game> services);
};

} // namespace runner
