#include "app/SessionAssetLoaders.hpp"

#include "host/scene/MipChain.hpp"

#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/assets/loader/QFAssetLoader.hpp"
#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "platform/widgets3d/QFTextCache.hpp"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {
namespace {

// A table's meshes, textures and sounds are freed in many small and large blocks; the allocator
// keeps them for reuse unless asked to give the free ends of its heaps back to the system.
constexpr double trimDelaySeconds = 1.0;

} // namespace

void SessionAssetLoaders::releaseWhatTablesLeft() {
    // Text planes are kept for the labels that come and go on a table; those no table shows
    // go with the table (their textures hold both a decoded copy and the GPU's).
    platform::QFTextCache::shared().dropUnshown();
    // Mip chains made for textures the table never drew.
    host::PreparedMipChains::forgetTexturesGone();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

SessionAssetLoaders::SessionAssetLoaders(std::shared_ptr<platform::AudioEnginePlayer> audioEngine,
                                         host::MainLoop& loop)
    : audioEngine_(std::move(audioEngine)), loop_(loop) {}

std::shared_ptr<runner::CatalogueAssetLoader> SessionAssetLoaders::make() {
    std::erase_if(loaders_, [](const auto& loader) { return loader.expired(); });
    auto loader =
        platform::QFAssetLoader::make(std::make_shared<platform::QFMaterialFactoryMetal>(), audioEngine_,
                                      std::make_shared<platform::WorkerAssetPlatform>(loop_), loop_);
    if (paused_)
        loader->pause();
    loaders_.push_back(loader);
    // When the session lets go of its loader, the rest of its table goes in the same teardown:
    // shortly after, the freed memory goes back to the system.
    return std::shared_ptr<runner::CatalogueAssetLoader>(
        new runner::CatalogueAssetLoader(std::make_shared<platform::QFAsyncAssetLoader>(loader),
                                         surroundings_),
        [](runner::CatalogueAssetLoader* released) {
            delete released;
            if (auto* loop = host::MainLoop::currentOrNull())
                loop->postAfter(trimDelaySeconds, releaseWhatTablesLeft);
        });
}

void SessionAssetLoaders::pause() {
    paused_ = true;
    for (const auto& loader : living())
        loader->pause();
    // The labels' text planes are made with the loaders' textures: they wait with them, last.
    platform::QFTextCache::shared().pause();
}

void SessionAssetLoaders::resume() {
    paused_ = false;
    for (const auto& loader : living())
        loader->resume();
    platform::QFTextCache::shared().resume();
}

std::size_t SessionAssetLoaders::alive() const {
    return living().size();
}

std::vector<std::shared_ptr<platform::QFAssetLoader>> SessionAssetLoaders::living() const {
    std::vector<std::shared_ptr<platform::QFAssetLoader>> result;
    for (const auto& weak : loaders_) {
        if (auto loader = weak.lock())
            result.push_back(std::move(loader));
    }
    return result;
}

} // namespace app
