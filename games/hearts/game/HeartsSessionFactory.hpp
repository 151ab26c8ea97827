#pragma once

// How the session runner loads hearts' assets and makes its game instance.

#include "games/hearts/game/HeartsGameType.hpp"
#include "runner/GameInstanceServices.hpp"
#include "runner/SessionAssetLoader.hpp"

namespace runner {

template <> struct GameSessionFactory<hearts::Hearts> {
    // Loads the deck theme's 52 cards, the trays and the drop hints; a file that cannot be
    // loaded throws.
    static host::Task<hearts::HeartsAssetManifest> loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                                     const hearts::HeartsGameConfiguration& c);
    // Lays the table out on the game root, offers its cards to the input coordinator and starts
    // the match of the creation data.
    static host::Task<std::shared_ptr<hearts::HeartsGameInstance>>
    makeGameInstance(GameInstanceServices<hearts::Hearts> services);
};

} // namespace runner
