/*
 * Offers the callback loader as coroutines. A single load suspends on a continuation that the
 * loader's completion resumes with a value or an error. List loads start one task per entry, wait
 * for all of them, and then return every value or throw one error. The klump load is the
 * exception: failed assets are recorded in the klump and are not thrown.
 */
#include "platform/assets/loader/QFAsyncAssetLoader.hpp"

#include "host/async/Async.hpp"

#include <exception>

namespace platform {
namespace {

// Suspends until the loader answers `start`'s completion; a value is returned, an error thrown.
template <class V, class Start> host::Task<V> awaitLoad(const char* label, Start start) {
    co_return co_await host::withCheckedContinuation<V>(label, [&](auto continuation) {
        // The continuation is copied into the callback, because the enclosing lambda has returned
        // by the time the loader answers.
        start([continuation](QFAssetResult<V> result) {
            if (auto* value = std::get_if<V>(&result))
                continuation.resume(std::move(*value));
            else
                continuation.resumeThrowing(std::get<QFAssetLoadError>(std::move(result)));
        });
    });
}

// Starts every load at once and awaits them all to their end; then answers the values in list
// order, or throws the error of the load that failed first (in the order the loads finished).
template <class V, class LoadAt> host::Task<std::vector<V>> allLoaded(std::size_t count, LoadAt loadAt) {
    // Shared by all the tasks and read only after each has ended, so by then it holds every index
    // once, in finishing order.
    auto finished = std::make_shared<std::vector<std::size_t>>();
    std::vector<host::TaskHandle<V>> loads;
    for (std::size_t index = 0; index < count; ++index) {
        loads.push_back(host::spawn([loadAt, index, finished]() -> host::Task<V> {
            try {
                V value = co_await loadAt(index);
                // Noted on success as well as on failure, and before the task ends, so the order
                // is complete once the last task has been awaited.
                finished->push_back(index);
                co_return value;
            } catch (...) {
                finished->push_back(index);
                throw;
            }
        }));
    }
    std::vector<V> results;
    std::vector<std::exception_ptr> errors(count);
    // Catching inside the loop keeps one failure from leaving the remaining loads unawaited. After
    // an error results has fewer entries than the list, but it is returned only when there was
    // none.
    for (std::size_t index = 0; index < count; ++index) {
        try {
            results.push_back(co_await loads[index].value());
        } catch (...) {
            errors[index] = std::current_exception();
        }
    }
    // If the loads finish in the order 2, 0, 1 and both 0 and 2 failed, the error of 2 is thrown
    // although 0 comes first in the list.
    for (const std::size_t index : *finished) {
        if (errors[index])
            std::rethrow_exception(errors[index]);
    }
    co_return results;
}

} // namespace

// Parameters are taken by value so that they live in the coroutine's frame. The lambda given to
// awaitLoad captures them by reference, which would dangle if they belonged to the caller.
host::Task<std::shared_ptr<AudioEngineAudio>> QFAsyncAssetLoader::loadAudio(QFAudioAsset audio,
                                                                            QFAudioGroupCategory channel) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<std::shared_ptr<AudioEngineAudio>>(
        "load(audio:channel:)", [&](auto done) { loader->loadAudio(audio, channel, std::move(done)); });
}

host::Task<std::vector<std::shared_ptr<AudioEngineAudio>>>
QFAsyncAssetLoader::loadAudios(std::vector<QFAudioAsset> audios, QFAudioGroupCategory channel) {
    // All requests go out at once; the loader's cache shares a file's one decode.
    // Named before the co_await: GCC 12 mishandles a closure temporary in one.
    const auto loadAt = [this, audios, channel](std::size_t index) {
        return loadAudio(audios[index], channel);
    };
    co_return co_await allLoaded<std::shared_ptr<AudioEngineAudio>>(audios.size(), loadAt);
}

host::Task<std::shared_ptr<QFAudioGroup>> QFAsyncAssetLoader::loadAudioGroup(QFAudioGroupAsset audioGroup) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<std::shared_ptr<QFAudioGroup>>(
        "load(audioGroup:)", [&](auto done) { loader->loadAudioGroup(audioGroup, std::move(done)); });
}

// The model arrives with its materials assigned. If the mesh or any of its materials fails, the
// co_await throws that error and no partial model is returned.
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
    // Each place gets a tree of its own, also where an asset is listed twice.
    const auto loadAt = [this, models](std::size_t index) {
        return loadModelFlattened(models[index]);
    };
    // One failed model makes the whole call throw, and the models that did load are not returned.
    co_return co_await allLoaded<QFModel>(models.size(), loadAt);
}

host::Task<std::shared_ptr<const host::AnimationResource>>
QFAsyncAssetLoader::loadAnimation(QFAnimationAsset animation) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<std::shared_ptr<const host::AnimationResource>>(
        "load(animation:)", [&](auto done) { loader->loadAnimation(animation, std::move(done)); });
}

// Does not go through awaitLoad, as the completion brings a klump and not a value or an error.
// Callers must look at the klump's failures to learn what is missing.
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

// Returns the definition together with the built material. An unreadable essential texture is
// thrown.
host::Task<QFAssetLoader::MaterialPair> QFAsyncAssetLoader::loadMaterial(QFMaterialAsset material) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<QFAssetLoader::MaterialPair>(
        "load(material:)", [&](auto done) { loader->loadMaterial(material, std::move(done)); });
}

// Takes the same asset type as loadTexture but answers with the bitmap, and so needs no semantic.
host::Task<std::shared_ptr<const host::RgbaBitmap>> QFAsyncAssetLoader::loadImage(QFTextureAsset image) {
    auto loader = assetLoader;
    co_return co_await awaitLoad<std::shared_ptr<const host::RgbaBitmap>>(
        "load(image:)", [&](auto done) { loader->loadImage(image, std::move(done)); });
}

} // namespace platform
