#pragma once

#include "platform/assets/loader/QFAssetLoader.hpp"

#include "host/async/Task.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Awaitable forms of the asset loader's operations: each returns the loaded value or throws the
// loader's QFAssetLoadError unchanged. Caching and sharing stay in the loader. A cancelled caller
// still waits for its load. Main loop only.
class QFAsyncAssetLoader {
public:
    explicit QFAsyncAssetLoader(std::shared_ptr<QFAssetLoader> assetLoader)
        : assetLoader(std::move(assetLoader)) {}

    const std::shared_ptr<QFAssetLoader> assetLoader;

    host::Task<std::shared_ptr<AudioEngineAudio>> loadAudio(QFAudioAsset audio, QFAudioGroupCategory channel);
    // In list order; the same file twice is the same sound at both places.
    host::Task<std::vector<std::shared_ptr<AudioEngineAudio>>> loadAudios(std::vector<QFAudioAsset> audios,
                                                                          QFAudioGroupCategory channel);
    host::Task<std::shared_ptr<QFAudioGroup>> loadAudioGroup(QFAudioGroupAsset audioGroup);
    host::Task<QFModel> loadModelWithHierarchy(QFModelAsset model);
    host::Task<QFModel> loadModelFlattened(QFModelAsset model);
    // In list order; a model listed twice gives two entity trees, one per place, so both can be
    // added to a scene.
    host::Task<std::vector<QFModel>> loadModelsFlattened(std::vector<QFModelAsset> models);
    host::Task<std::shared_ptr<const host::AnimationResource>> loadAnimation(QFAnimationAsset animation);
    // Never throws: a failing element ends the program inside the loader.
    host::Task<std::shared_ptr<QFAssetKlump>> loadAssetKlump(QFAssetKlumpDefinition definition,
                                                             QFAssetLoader::Progress onProgress = {});
    host::Task<std::shared_ptr<host::TextureResource>> loadTexture(QFTextureAsset texture,
                                                                   host::TextureSemantic semantic);
    host::Task<QFAssetLoader::MaterialPair> loadMaterial(QFMaterialAsset material);
    host::Task<std::shared_ptr<const host::RgbaBitmap>> loadImage(QFTextureAsset image);
};

} // namespace platform
