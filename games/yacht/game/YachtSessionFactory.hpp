#pragma once

// How the session runner loads yacht's assets and makes its game instance.

#include "games/yacht/game/YachtGameType.hpp"
#include "runner/GameInstanceServices.hpp"
#include "runner/SessionAssetLoader.hpp"

namespace runner {

template <> struct GameSessionFactory<yacht::Yacht> {
    // Loads the dice of the configured theme with both looks, the padlock, the score pad and the
    // throw button; a file that cannot be loaded throws.
    static host::Task<yacht::YachtAssetManifest> loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                                   const yacht::YachtGameConfiguration& c);
    // Builds the table on the game root, hooks the dice, the pad's rows and the throw button to
    // the input coordinator and starts the match of the creation data.
    static host::Task<std::shared_ptr<yacht::YachtGameInstance>>
    makeGameInstance(GameInstanceServices<yacht::Yacht> services);
};

} // namespace runner
