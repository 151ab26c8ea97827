#include "platform/assets/loader/QFAsyncAssetLoader.hpp"

#include "host/async/Async.hpp"

namespace platform {
namespace {

// Suspends until the loader answers `start`'s completion; a value is returned, an error thrown.
template <class V, class Start> host::Task<V> awaitLoad(const char* label, Start start) {
    co_return co_await host::withCheckedContinuation<V>(label, [&](auto continuation) {
        start([continuation](QFAssetResult<V> result) {
            if (auto* value = std::get_if<V>(&result))
                continuation.resume(std::move(*value));
            else
                continuation.resumeThrowing(std::get<QFAssetLoadError>(std::move(result)));
        });
    });
}

// Awaits every load, in order, to its end; then answers all the values, or throws the first
// error when any load failed.
template <class V> host::Task<std::vector<V>> allLoaded(std::vector<host::TaskHandle<V>> loads) {
    std::vector<V> results;
    std::exception_ptr firstError;
    for (auto& load : loads) {
        try {
            results.push_back(co_await load.value());
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
    co_return results;
}

} // namespace

host::Task<std::shared_ptr<AudioEngineAudio>> QFAsyncAssetLoader::loadAudio(QFAudioAsset audio,
                                                                            QFAudioGroupCategory channel) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<std::shared_ptr<AudioEngineAudio>>(
        "load(audio:channel:)", [&](auto done) { loader->loadAudio(audio, channel, std::move(done)); });
}

host::Task<std::vector<std::shared_ptr<AudioEngineAudio>>>
QFAsyncAssetLoader::loadAudios(std::vector<QFAudioAsset> audios, QFAudioGroupCategory channel) {
    // All requests go out at once; the loader's cache shares a file's one decode.
    std::vector<host::TaskHandle<std::shared_ptr<AudioEngineAudio>>> loads;
    for (const auto& audio : audios) {
        loads.push_back(host::spawn([this, audio, channel] { return loadAudio(audio, channel); }));
    }
    co_return co_await allLoaded(std::move(loads));
}

host::Task<std::shared_ptr<QFAudioGroup>> QFAsyncAssetLoader::loadAudioGroup(QFAudioGroupAsset audioGroup) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<std::shared_ptr<QFAudioGroup>>(
        "load(audioGroup:)", [&](auto done) { loader->loadAudioGroup(audioGroup, std::move(done)); });
}

host::Task<QFModel> QFAsyncAssetLoader::loadModelWithHierarchy(QFModelAsset model) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<QFModel>("load(modelWithHierarchy:)", [&](auto done) {
        loader->loadModelWithHierarchy(model, std::move(done));
    });
}

host::Task<QFModel> QFAsyncAssetLoader::loadModelFlattened(QFModelAsset model) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<QFModel>(
        "load(modelFlattened:)", [&](auto done) { loader->loadModelFlattened(model, std::move(done)); });
}

host::Task<std::vector<QFModel>> QFAsyncAssetLoader::loadModelsFlattened(std::vector<QFModelAsset> models) {
    std::vector<host::TaskHandle<QFModel>> loads;
    for (const auto& model : models) {
        loads.push_back(host::spawn([this, model] { return loadModelFlattened(model); })); // each a clone
    }
    co_return co_await allLoaded(std::move(loads));
}

host::Task<std::shared_ptr<const host::AnimationResource>>
QFAsyncAssetLoader::loadAnimation(QFAnimationAsset animation) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<std::shared_ptr<const host::AnimationResource>>(
        "load(animation:)", [&](auto done) { loader->loadAnimation(animation, std::move(done)); });
}

host::Task<std::shared_ptr<QFAssetKlump>>
QFAsyncAssetLoader::loadAssetKlump(QFAssetKlumpDefinition definition, QFAssetLoader::Progress onProgress) {
    auto loader = assetLoader;
    co_return co_await host::withCheckedContinuation<std::shared_ptr<QFAssetKlump>>(
        "load(assetKlumpDefinition:onProgress:)", [&](auto continuation) {
            loader->loadAssetKlump(
                std::move(definition),
                [continuation](std::shared_ptr<QFAssetKlump> klump) {
                    continuation.resume(std::move(klump));
                },
                [onProgress](int count) {
                    if (onProgress)
                        onProgress(count);
                });
        });
}

host::Task<std::shared_ptr<host::TextureResource>>
QFAsyncAssetLoader::loadTexture(QFTextureAsset texture, host::TextureSemantic semantic) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<std::shared_ptr<host::TextureResource>>(
        "load(texture:withSemantic:)",
        [&](auto done) { loader->loadTexture(texture, semantic, std::move(done)); });
}

host::Task<QFAssetLoader::MaterialPair> QFAsyncAssetLoader::loadMaterial(QFMaterialAsset material) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<QFAssetLoader::MaterialPair>(
        "load(material:)", [&](auto done) { loader->loadMaterial(material, std::move(done)); });
}

host::Task<std::shared_ptr<const host::RgbaBitmap>> QFAsyncAssetLoader::loadImage(QFTextureAsset image) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<std::shared_ptr<const host::RgbaBitmap>>(
        "load(image:)", [&](auto done) { loader->loadImage(image, std::move(done)); });
}

} // namespace platform
