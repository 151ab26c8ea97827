#pragma once

#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "runner/CatalogueAssetLoader.hpp"

#include "host/async/MainLoop.hpp"

#include <memory>
#include <vector>

namespace app {

// Makes each game session an asset loader of its own, so that the models, textures and sounds
// its caches hold are released with the session when the player leaves the table. The table's
// surroundings (wood table, sky), the same for every game, are kept from one session to the
// next. Pausing and resuming (the window minimised and restored) reach every loader still alive.
class SessionAssetLoaders {
public:
    SessionAssetLoaders(std::shared_ptr<platform::AudioEnginePlayer> audioEngine, host::MainLoop& loop);

    std::shared_ptr<runner::CatalogueAssetLoader> make();
    void pause();
    void resume();
    // The loaders some session still holds.
    std::size_t alive() const;
    // Frees what no table left holds any more (shared caches, the allocator's free ends).
    // Runs by itself shortly after a session lets go of its loader.
    static void releaseWhatTablesLeft();

private:
    std::vector<std::shared_ptr<platform::QFAssetLoader>> living() const;

    std::shared_ptr<platform::AudioEnginePlayer> audioEngine_;
    host::MainLoop& loop_;
    std::shared_ptr<runner::KeptSurroundings> surroundings_ = std::make_shared<runner::KeptSurroundings>();
    bool paused_ = false;
    std::vector<std::weak_ptr<platform::QFAssetLoader>> loaders_;
};

} // namespace app
