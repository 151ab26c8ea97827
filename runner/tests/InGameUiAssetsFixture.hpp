#pragma once

// The interface assets loaded from the generated catalogues, as a session loads them for the
// in-game widgets: through a catalogue loader over an asset loader with fake materials.
#include "runner/CatalogueAssetLoader.hpp"
#include "runner/InGameUiAssetsLoader.hpp"

#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "platform/assets/loader/tests/LoaderFakes.hpp"

#include <memory>

namespace runnertest {

class InGameUiAssetsFixture : public platform::testing::AudioFixture {
protected:
    // Every interface asset, loaded on the fixture's loop.
    std::shared_ptr<const platform::InGameUIAssetSet> loadInGameUiAssets() {
        auto session = std::make_shared<runner::CatalogueAssetLoader>(
            std::make_shared<platform::QFAsyncAssetLoader>(loader));
        return loop.run([&]() -> host::Task<std::shared_ptr<const platform::InGameUIAssetSet>> {
            co_return co_await runner::loadInGameUiAssets(session);
        });
    }

    std::shared_ptr<platform::QFAssetLoader> loader = platform::QFAssetLoader::make(
        std::make_shared<platform::testing::FakeMaterialFactory>(), makePlayer(),
        std::make_shared<platform::WorkerAssetPlatform>(loop.loop()), loop.loop());
};

} // namespace runnertest
