#pragma once

// How the session runner loads Klondike's assets and makes its game instance.

#include "games/klondike/game/KlondikeGameType.hpp"
#include "runner/GameInstanceServices.hpp"
#include "runner/SessionAssetLoader.hpp"

namespace runner {

template <> struct GameSessionFactory<klondike::Klondike> {
    // Loads the deck theme's 52 cards, the marked places and the drop spots; a file that cannot
    // be loaded throws.
    static host::Task<klondike::KlondikeAssetManifest> loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                                         const klondike::KlondikeGameConfiguration& c);
    // Lays the table out on the game root, offers it to the input coordinator and starts the
    // match of the creation data.
    static host::Task<std::shared_ptr<klondike::KlondikeGameInstance>>
    makeGameInstance(GameInstanceServices<klondike::Klondike> services);
};

} // namespace runner
