#pragma once

// A game's asset manifest loaded as a session loads it: through the catalogue loader from the
// forge's files, with a real material factory and an audio player on a silent clock output.

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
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
#include <vector>

namespace runner::testing {

// A session's asset loader as the application makes it, and the audio player it loads sounds
// for (the session services play through it).
struct CatalogueSessionLoader {
    std::shared_ptr<platform::AudioEnginePlayer> player;
    std::shared_ptr<CatalogueAssetLoader> loader;
};

// The catalogue loader over the forge's files with a real material factory and an audio player
// on a silent clock output, all on `loop`; the settings are kept in `folder`.
inline CatalogueSessionLoader makeCatalogueSessionLoader(host::TestMainLoop& loop,
                                                         const std::filesystem::path& folder) {
    auto output = std::make_shared<host::ClockAudioOutput>(loop.loop(), true);
    auto defaults = std::make_shared<host::KeyValueStore>(folder / "defaults.json");
    auto settings = std::make_shared<platform::AppSettings>(defaults, &loop.loop());
    auto player = platform::AudioEnginePlayer::make(std::make_unique<host::AudioEngine>(output, loop.loop()),
                                                    settings, loop.loop());
    auto loader = std::make_shared<CatalogueAssetLoader>(std::make_shared<platform::QFAsyncAssetLoader>(
        platform::QFAssetLoader::make(std::make_shared<platform::QFMaterialFactoryMetal>(), player,
                                      std::make_shared<platform::WorkerAssetPlatform>(loop.loop()),
                                      loop.loop())));
    return {std::move(player), std::move(loader)};
}

// A game's asset manifest for `configuration` loaded as a session loads it (see
// makeCatalogueSessionLoader), run to its end on `loop`.
template <typename Game>
typename Game::AssetManifestType
loadCatalogueManifest(host::TestMainLoop& loop, const std::filesystem::path& folder,
                      const typename Game::ConfigurationType& configuration) {
    const auto loader = makeCatalogueSessionLoader(loop, folder).loader;
    return loop.run([&]() -> host::Task<typename Game::AssetManifestType> {
        co_return co_await GameSessionFactory<Game>::loadAssetManifest(loader, configuration);
    });
}

// A game's asset manifest loaded once, on a loop and in a folder of its own.
// The captured lines of the performance log, in order: a timed load's report.
inline std::vector<std::string> performanceLines(host::ScopedLogCapture& capture) {
    std::vector<std::string> lines;
    for (const host::LogRecord& record : capture.sink().records()) {
        if (record.category == "performance") {
            lines.push_back(record.message);
        }
    }
    return lines;
}

// Whether a manifest's load was timed: a report of the checkpoints "start" and "done", then its
// total.
inline bool isLoadTimingReport(const std::vector<std::string>& lines) {
    return lines.size() == 3 && lines[0] == "start  took 0.0s" && lines[1].starts_with("done   took ") &&
           lines[1].ends_with("s") && lines[2].starts_with("total       ");
}

template <typename Game, typename Manifest, typename Configuration> struct CatalogueLoadedManifest {
    host::TestMainLoop loop;
    host::testing::TemporaryFolder dir{"playden-manifest"};
    Manifest manifest;

    explicit CatalogueLoadedManifest(Configuration configuration = {})
        : manifest(loadCatalogueManifest<Game>(loop, dir.path(), configuration)) {}
};

} // namespace runner::testing
