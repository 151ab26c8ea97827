#pragma once

#include "host/async/Task.hpp"
#include "host/gameservice/GameService.hpp"
#include "host/scene/Entity.hpp"
#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/contract/SceneRoots.hpp"
#include "platform/foundation/UpdateTicker.hpp"
#include "platform/ingame/InGameUIAssetSet.hpp"
#include "runner/SessionAssetLoader.hpp"

#include <functional>
#include <memory>

namespace runner {

// What the application lends every session, and the pieces of a session that other modules
// build (the 3D widget systems, the shared interface assets, music). The runner wires whatever it is given; a
// piece left empty is left out of the session (nothing is drawn for it and nothing ticks it).
struct SessionServices {
    // Loads the table, the surroundings and the game's assets (default: simple stand-ins).
    std::shared_ptr<SessionAssetLoader> assetLoader;
    std::shared_ptr<platform::QFMaterialFactoryable> materialFactory;
    std::shared_ptr<host::GameService> gameService;
    // Held for the session and handed to the game (the audio engine and the music player).
    std::shared_ptr<void> audioEngine;
    std::shared_ptr<void> musicPlayer;
    // Starts the in-game music when the run begins.
    std::function<void()> playInGameMusic;
    // Registers the custom scene systems and components, once per session.
    std::function<void()> registerSystemsAndComponents;
    // The shared 3D interface assets of the in-game interface.
    std::function<host::Task<std::shared_ptr<const platform::InGameUIAssetSet>>(
        std::shared_ptr<SessionAssetLoader>)>
        loadInGameUIAssets;
};

} // namespace runner
