#pragma once

// A game's asset manifest loaded as a session loads it: through the catalogue loader from the
// forge's files, with a real material factory and an audio player on a silent clock output.

#include "host/async/TestMainLoop.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/assets/loader/QFAssetLoader.hpp"
#include "platform/assets/loader/QFAssetPlatform.hpp"
#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "runner/CatalogueAssetLoader.hpp"
#include "runner/GameInstanceServices.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace runner::testing {

template <typename Game, typename Manifest, typename Configuration> struct CatalogueLoadedManifest {
    host::TestMainLoop loop;
    host::testing::TemporaryFolder dir{"playden-manifest"};
    Manifest manifest;

    explicit CatalogueLoadedManifest(Configuration configuration = {}) {
        auto output = std::make_shared<host::ClockAudioOutput>(loop.loop(), true);
        auto defaults = std::make_shared<host::KeyValueStore>(dir / "defaults.json");
        auto settings = std::make_shared<platform::AppSettings>(defaults, &loop.loop());
        auto player = platform::AudioEnginePlayer::make(
            std::make_unique<host::AudioEngine>(output, loop.loop()), settings, loop.loop());
        auto loader = std::make_shared<CatalogueAssetLoader>(std::make_shared<platform::QFAsyncAssetLoader>(
            platform::QFAssetLoader::make(std::make_shared<platform::QFMaterialFactoryMetal>(), player,
                                          std::make_shared<platform::WorkerAssetPlatform>(loop.loop()),
                                          loop.loop())));
        manifest = loop.run([&]() -> host::Task<Manifest> {
            co_return co_await GameSessionFactory<Game>::loadAssetManifest(loader, configuration);
        });
    }
};

} // namespace runner::testing
