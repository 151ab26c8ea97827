#pragma once

#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/assets/loader/QFAssetCache.hpp"
#include "platform/assets/loader/QFAssetKlump.hpp"
#include "platform/assets/loader/QFAssetPlatform.hpp"
#include "platform/assets/loader/QFLoadedModel.hpp"

#include "host/async/AsyncJobQueue.hpp"
#include "host/async/MainLoop.hpp"
#include "host/scene/ModelEntity.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace platform {

// The one object through which a game session loads its 3D and audio assets. One cache per
// kind, so each file is read once per session: textures, materials, animations, sounds, sound
// groups, sky boxes and images are shared; every requester of a model or mesh gets an entity
// tree of its own. Every completion runs exactly once, later, on the main loop. Texture and
// image loads wait while paused (the application is in the background) and run on resume.
// Main loop only; loads in flight hold the loader weakly, so releasing it drops their results.
class QFAssetLoader : public std::enable_shared_from_this<QFAssetLoader> {
public:
    using MaterialPair = std::pair<QFMaterialDefinition, host::Material>;
    using Progress = std::function<void(int)>;
    // Told of each element of a list that could not be loaded (the list's table lacks it).
    using Failure = std::function<void(const QFAssetLoadError&)>;
    template <class V> using Completion = std::function<void(QFAssetResult<V>)>;
    template <class K, class V> using Table = std::unordered_map<K, V>;

    static std::shared_ptr<QFAssetLoader> make(std::shared_ptr<QFMaterialFactoryable> materialFactory,
                                               std::shared_ptr<AudioEnginePlayer> audioEngine,
                                               std::shared_ptr<QFAssetPlatform> platform,
                                               host::MainLoop& loop);

    // The application entered the background / became active again.
    void pause();
    void resume();

    // Textures and sky boxes.
    void loadTexture(const QFTextureAsset& asset, host::TextureSemantic semantic,
                     Completion<std::shared_ptr<host::TextureResource>> completion);
    void loadTextures(
        const std::vector<QFKlumpTexture>& textures, Progress onProgress,
        std::function<void(Table<QFTextureAsset, std::shared_ptr<host::TextureResource>>)> onComplete,
        Failure onFailure = {});
    // Every texture of the material, each with its channel's semantic; completes when each has
    // answered, failed ones included (logged).
    void loadMaterialTextures(const QFMaterialAsset& material, std::function<void()> onComplete);
    void loadSkybox(const QFSkyboxAsset& skybox,
                    Completion<std::shared_ptr<host::EnvironmentResource>> completion);
    void loadSkyboxes(
        const std::vector<QFSkyboxAsset>& skyboxes, Progress onProgress,
        std::function<void(Table<QFSkyboxAsset, std::shared_ptr<host::EnvironmentResource>>)> onComplete,
        Failure onFailure = {});
    void loadImage(const QFTextureAsset& asset,
                   Completion<std::shared_ptr<const host::RgbaBitmap>> completion);
    void
    loadImages(const std::vector<QFTextureAsset>& images, Progress onProgress,
               std::function<void(Table<QFTextureAsset, std::shared_ptr<const host::RgbaBitmap>>)> onComplete,
               Failure onFailure = {});

    // Materials: textures first, then one build per name.
    void loadMaterial(const QFMaterialAsset& material, Completion<MaterialPair> completion);
    void buildMaterial(const QFMaterialAsset& material, Completion<MaterialPair> completion);
    void loadMaterials(const std::vector<QFMaterialAsset>& materials, Progress onProgress,
                       std::function<void(Table<QFMaterialAsset, host::Material>)> onComplete,
                       Failure onFailure = {});

    // Models: flattened into one model entity, or keeping the file's hierarchy.
    void loadModelFlattened(const QFModelAsset& model, Completion<QFModel> completion);
    void loadModelWithHierarchy(const QFModelAsset& model, Completion<QFModel> completion);
    void loadModelsFlattened(const std::vector<QFModelAsset>& models, Progress onProgress,
                             std::function<void(Table<QFModelAsset, QFModel>)> onComplete,
                             Failure onFailure = {});
    void loadModelsWithHierarchy(const std::vector<QFModelAsset>& models, Progress onProgress,
                                 std::function<void(Table<QFModelAsset, QFModel>)> onComplete,
                                 Failure onFailure = {});
    // Gives each model entity of the tree the materials that name it, or else the unnamed ones.
    static void assignMaterials(host::Entity& entity,
                                const std::vector<std::pair<QFMaterialAsset, MaterialPair>>& materials);

    void loadAnimation(const QFAnimationAsset& animation,
                       Completion<std::shared_ptr<const host::AnimationResource>> completion);
    void loadAnimations(
        const std::vector<QFAnimationAsset>& animations, Progress onProgress,
        std::function<void(Table<QFAnimationAsset, std::shared_ptr<const host::AnimationResource>>)>
            onComplete,
        Failure onFailure = {});

    // Sounds, one file decoded after another in arrival order; a file is decoded once, on the
    // mixer of the request that loaded it.
    void loadAudio(const QFAudioAsset& asset, QFAudioGroupCategory channel,
                   Completion<std::shared_ptr<AudioEngineAudio>> completion);
    void loadAudioGroup(const QFAudioGroupAsset& group, Completion<std::shared_ptr<QFAudioGroup>> completion);
    void
    loadAudioGroups(const std::vector<QFAudioGroupAsset>& groups, Progress onProgress,
                    std::function<void(Table<QFAudioGroupAsset, std::shared_ptr<QFAudioGroup>>)> onComplete,
                    Failure onFailure = {});

    // Every list of the definition; progress 1...N, then the klump, on the main loop. An element
    // that cannot be loaded is left out of its table and listed in the klump's failures.
    void loadAssetKlump(QFAssetKlumpDefinition definition,
                        std::function<void(std::shared_ptr<QFAssetKlump>)> completion,
                        Progress onProgress = {});

    // What stands in for a texture whose file cannot be read: one plain pixel. An essential
    // texture gets none: its ask, and the material that wears it, fail naming the file.
    static std::shared_ptr<host::TextureResource> standInTexture(host::TextureSemantic semantic);

    // The caches, for tests and for the material factory's texture reads.
    QFAssetCache<QFTextureAsset, std::shared_ptr<host::TextureResource>> assetCacheTextures;
    QFAssetCache<QFMeshAsset, std::shared_ptr<host::ModelEntity>> assetCacheMeshesForModels;
    QFAssetCache<QFMeshAsset, std::shared_ptr<host::Entity>> assetCacheMeshesEntity;
    QFAssetCache<QFAnimationAsset, std::shared_ptr<const host::AnimationResource>> assetCacheAnimations;
    QFAssetCache<QFMaterialAsset, MaterialPair> assetCacheMaterials;
    QFAssetCache<QFModelAsset, QFModel> assetCacheModelsFlattened;
    QFAssetCache<QFModelAsset, QFModel> assetCacheModelsWithHierarchy;
    QFAssetCache<QFAudioAsset, std::shared_ptr<AudioEngineAudio>> assetCacheAudio;
    QFAssetCache<QFAudioGroupAsset, std::shared_ptr<QFAudioGroup>> assetCacheAudioGroup;
    QFAssetCache<QFSkyboxAsset, std::shared_ptr<host::EnvironmentResource>> assetCacheSkyboxes;
    QFAssetCache<QFTextureAsset, std::shared_ptr<const host::RgbaBitmap>> assetCacheImages;

    host::MainLoop& loop() { return loop_; }

private:
    QFAssetLoader(std::shared_ptr<QFMaterialFactoryable> materialFactory,
                  std::shared_ptr<AudioEnginePlayer> audioEngine, std::shared_ptr<QFAssetPlatform> platform,
                  host::MainLoop& loop);

    // Runs `step` on a later turn of the main loop if the loader still exists.
    void later(std::function<void(QFAssetLoader&)> step);
    void startTextureLoad(const QFTextureAsset& asset, host::TextureSemantic semantic);
    void startImageLoad(const QFTextureAsset& asset);
    // The failure of `asset`'s file, when it could not be read (its asks got a stand-in).
    std::optional<QFAssetLoadError> unreadable(const QFTextureAsset& asset) const;
    // The failure an ask of `asset` gets when it is essential and its file could not be read.
    std::optional<QFAssetLoadError> unreadableEssential(const QFTextureAsset& asset) const;
    // The same for the first of the material's textures that is one.
    std::optional<QFAssetLoadError> unreadableEssential(const QFMaterialAsset& material) const;
    void startModelLoad(const QFModelAsset& model, bool flattened);
    void didLoadMesh(const QFModelAsset& model, bool flattened, std::shared_ptr<host::Entity> entity);

    std::shared_ptr<QFMaterialFactoryable> materialFactory_;
    std::shared_ptr<AudioEnginePlayer> audioEngine_;
    std::shared_ptr<QFAssetPlatform> platform_;
    host::MainLoop& loop_;
    // The textures whose files could not be read, with why: they wear the stand-in.
    std::unordered_map<QFTextureAsset, std::string> unreadableTextures_;
    // Decodes the sound files one at a time, first in, first out.
    host::AsyncJobQueue audioLoadQueue_;
    // A sound-group load answers only while it is the group's newest one.
    std::unordered_map<QFAudioGroupAsset, std::uint64_t> audioGroupLoadTokens_;
    std::uint64_t nextAudioGroupToken_ = 1;
};

} // namespace platform
