#include "platform/assets/loader/QFAssetLoader.hpp"
#include "platform/foundation/FaultLog.hpp"

#include "platform/assets/loader/QFListLoad.hpp"

#include "host/storage/ResourceURL.hpp"

namespace platform {

// The object must be owned by a shared_ptr, because weak_from_this is empty otherwise and steps
// posted through later would be dropped. The constructor is private, which rules out
// std::make_shared.
std::shared_ptr<QFAssetLoader> QFAssetLoader::make(std::shared_ptr<QFMaterialFactoryable> materialFactory,
                                                   std::shared_ptr<AudioEnginePlayer> audioEngine,
                                                   std::shared_ptr<QFAssetPlatform> platform,
                                                   host::MainLoop& loop) {
    return std::shared_ptr<QFAssetLoader>(
        new QFAssetLoader(std::move(materialFactory), std::move(audioEngine), std::move(platform), loop));
}

// The caches are declared before loop_ and so initialise first, which is why they take the loop
// parameter and not the member. The loader keeps only a reference to the loop, which must outlive
// it.
QFAssetLoader::QFAssetLoader(std::shared_ptr<QFMaterialFactoryable> materialFactory,
                             std::shared_ptr<AudioEnginePlayer> audioEngine,
                             std::shared_ptr<QFAssetPlatform> platform, host::MainLoop& loop)
    : assetCacheTextures(loop, "QFAssetCache<QFTextureAsset, TextureResource>"),
      assetCacheMeshesForModels(loop, "QFAssetCache<QFMeshAsset, ModelEntity>",
                                [](const std::shared_ptr<host::ModelEntity>& entity) {
                                    // The cast back from the base pointer is unchecked; it holds
                                    // only as long as the clone of a model entity is itself a
                                    // model entity.
                                    return std::static_pointer_cast<host::ModelEntity>(entity->clone(true));
                                }),
      assetCacheMeshesEntity(loop, "QFAssetCache<QFMeshAsset, Entity>",
                             [](const std::shared_ptr<host::Entity>& entity) { return entity->clone(true); }),
      assetCacheAnimations(loop, "QFAssetCache<QFAnimationAsset, AnimationResource>"),
      assetCacheMaterials(loop, "QFAssetCache<QFMaterialAsset, (QFMaterialDefinition, Material)>"),
      assetCacheModelsFlattened(loop, "QFAssetCache<QFModelAsset, QFModel>", cloneModel),
      assetCacheModelsWithHierarchy(loop, "QFAssetCache<QFModelAsset, QFModel>", cloneModel),
      assetCacheAudio(loop, "QFAssetCache<QFAudioAsset, AudioEngineAudio>"),
      assetCacheAudioGroup(loop, "QFAssetCache<QFAudioGroupAsset, QFAudioGroup>"),
      assetCacheSkyboxes(loop, "QFAssetCache<QFSkyboxAsset, EnvironmentResource>"),
      assetCacheImages(loop, "QFAssetCache<QFTextureAsset, CGImage>"),
      materialFactory_(std::move(materialFactory)), audioEngine_(std::move(audioEngine)),
      platform_(std::move(platform)), loop_(loop) {}

// A waiting step does not prolong the loader's life; once locked, self keeps the loader alive
// until the step returns. When the loader is gone the step is dropped silently, and a completion
// captured in it is not called.
void QFAssetLoader::later(std::function<void(QFAssetLoader&)> step) {
    loop_.post([weak = weak_from_this(), step = std::move(step)] {
        if (auto self = weak.lock())
            step(*self);
    });
}

// Only raises flags: a read already handed to the platform goes on. A texture or image ask still
// waiting in the loop sees the flag when its step runs, so it is held back too. A new cache needs
// a line both here and in resume.
void QFAssetLoader::pause() {
    assetCacheAudio.paused = true;
    assetCacheAudioGroup.paused = true;
    assetCacheTextures.paused = true;
    assetCacheMaterials.paused = true;
    assetCacheModelsFlattened.paused = true;
    assetCacheModelsWithHierarchy.paused = true;
    assetCacheMeshesEntity.paused = true;
    assetCacheAnimations.paused = true;
    assetCacheMeshesForModels.paused = true;
    assetCacheSkyboxes.paused = true;
    assetCacheImages.paused = true;
}

void QFAssetLoader::resume() {
    assetCacheAudio.resume();
    assetCacheAudioGroup.resume();
    assetCacheTextures.resume();
    assetCacheMaterials.resume();
    assetCacheModelsFlattened.resume();
    assetCacheModelsWithHierarchy.resume();
    assetCacheMeshesEntity.resume();
    assetCacheAnimations.resume();
    assetCacheMeshesForModels.resume();
    assetCacheSkyboxes.resume();
    assetCacheImages.resume();
}

// --- textures -------------------------------------------------------------------------------

void QFAssetLoader::loadTexture(const QFTextureAsset& asset, host::TextureSemantic semantic,
                                Completion<std::shared_ptr<host::TextureResource>> completion) {
    // An essential picture is never worn as the stand-in: its asker is told it failed.
    if (asset.essential) {
        completion = [weak = weak_from_this(), asset, completion = std::move(completion)](auto result) {
            auto self = weak.lock();
            if (auto error = self ? self->unreadableEssential(asset) : std::nullopt)
                completion(std::move(*error));
            else
                completion(std::move(result));
        };
    }
    later([asset, semantic, completion = std::move(completion)](QFAssetLoader& self) mutable {
        // On false there is no read to start for this ask. The semantic is not part of the key, so
        // the ask that starts the read decides it: a texture asked for first as color and then as
        // normal comes back as the color one both times.
        if (!self.assetCacheTextures.requestAsset(asset, std::move(completion)))
            return;
        // Stored before the paused check, so that a held-back ask leaves its read for resume to
        // run. The cache is a member of the loader, so a strong pointer here would make the loader
        // own itself and keep it from being released.
        self.assetCacheTextures.pausableLoads[asset] = [weak = self.weak_from_this(),
                                                        semantic](const QFTextureAsset& key, auto&) {
            if (auto loader = weak.lock())
                loader->startTextureLoad(key, semantic);
        };
        if (!self.assetCacheTextures.paused)
            self.startTextureLoad(asset, semantic);
    });
}

void QFAssetLoader::startTextureLoad(const QFTextureAsset& asset, host::TextureSemantic semantic) {
    const auto path = host::resourceFilePath(asset.url).string();
    platform_->loadTexture(path, semantic, [weak = weak_from_this(), asset, path, semantic](auto result) {
        auto self = weak.lock();
        if (!self)
            return;
        if (auto* texture = std::get_if<std::shared_ptr<host::TextureResource>>(&result)) {
            self->assetCacheTextures.postSuccess(asset, *texture);
            return;
        }
        // A picture that cannot be read is no reason to keep the table from opening: a plain
        // one takes its place, kept in the cache like the file's own, so this is said once.
        // Asks of an essential picture fail instead (see `loadTexture`); the first ask of the
        // file decides how the log line ends.
        const auto& error = std::get<QFPlatformLoadError>(result);
        logMessage("Failure loading texture " + describe(asset) + ": " + error.message,
                   LogCategory::assetLoader);
        self->unreadableTextures_.emplace(asset, error.message);
        loggerFor(LogCategory::assetLoader)
            .error("the texture " + path + " cannot be read (" + error.message + "); " +
                   (asset.essential ? "what wears it cannot be shown" : "a plain one stands in for it"));
        self->assetCacheTextures.postSuccess(asset, standInTexture(semantic));
    });
}

std::optional<QFAssetLoadError> QFAssetLoader::unreadableEssential(const QFTextureAsset& asset) const {
    if (!asset.essential)
        return std::nullopt;
    return unreadable(asset);
}

std::optional<QFAssetLoadError> QFAssetLoader::unreadable(const QFTextureAsset& asset) const {
    // No entry means only that no failure is recorded so far; the file may still be loading or may
    // not have been asked for.
    const auto found = unreadableTextures_.find(asset);
    if (found == unreadableTextures_.end())
        return std::nullopt;
    return QFAssetLoadError(
        QFAssetLoadError::internalError{host::resourceFilePath(asset.url).string(), found->second});
}

// Answers from failures already recorded, so the material's textures must have been loaded first.
// It stops at the first hit: with two essential textures unreadable, only one of them is named.
std::optional<QFAssetLoadError> QFAssetLoader::unreadableEssential(const QFMaterialAsset& material) const {
    for (const auto& [channel, texture] : material.materialDefinition.textures) {
        if (auto error = unreadableEssential(texture))
            return error;
    }
    return std::nullopt;
}

// The pixel starts out white and is replaced for colours and normals only, so raw data reads as
// 255 / 255 = 1 and a factor multiplied by it keeps its value.
std::shared_ptr<host::TextureResource> QFAssetLoader::standInTexture(host::TextureSemantic semantic) {
    // Mid grey for colour, a flat surface for normals, and for data a value that leaves the
    // material's own factor as it is (full roughness, no occlusion, opaque).
    std::vector<std::uint8_t> pixel{255, 255, 255, 255};
    if (semantic == host::TextureSemantic::color || semantic == host::TextureSemantic::hdrColor)
        pixel = {160, 160, 160, 255};
    // Normal maps store an axis as value / 255 * 2 - 1: 128 gives about 0.004 and 255 gives 1, so
    // the vector points almost exactly along z, straight out of the surface.
    if (semantic == host::TextureSemantic::normal)
        pixel = {128, 128, 255, 255};
    return host::TextureResource::make(host::RgbaBitmap{1, 1, std::move(pixel)}, semantic);
}

void QFAssetLoader::loadTextures(
    const std::vector<QFKlumpTexture>& textures, Progress onProgress,
    std::function<void(Table<QFTextureAsset, std::shared_ptr<host::TextureResource>>)> onComplete,
    Failure onFailure) {
    if (textures.empty())
        fatalError("Can't have an empty list of textures to load");
    // The table key is the texture asset without its semantic, so two entries that differ only in
    // semantic end up under one key.
    detail::loadList<QFKlumpTexture, QFTextureAsset, std::shared_ptr<host::TextureResource>>(
        loop_, textures,
        [this](const QFKlumpTexture& t, auto done) {
            loadTexture(t.textureAsset, t.semantic, std::move(done));
        },
        [](const QFKlumpTexture& t) { return t.textureAsset; }, std::move(onProgress), std::move(onComplete),
        std::move(onFailure));
}

namespace {
host::TextureSemantic semanticOf(QFMaterialTextureChannel channel) {
    switch (channel) {
    case QFMaterialTextureChannel::baseColor:
        return host::TextureSemantic::color;
    case QFMaterialTextureChannel::normal:
        return host::TextureSemantic::normal;
    default:
        return host::TextureSemantic::raw;
    }
}
} // namespace

// The caller is told of no failure, only that the answers are in. Without textures, onComplete
// runs before this method returns; otherwise it runs on a later turn, because loadTexture defers
// its work. If the loader is released first, waiting asks are dropped and onComplete is not
// called.
void QFAssetLoader::loadMaterialTextures(const QFMaterialAsset& material, std::function<void()> onComplete) {
    const auto& textures = material.materialDefinition.textures;
    if (textures.empty()) {
        onComplete();
        return;
    }
    // Set to the full number before the first ask, so the count cannot reach zero while asks are
    // still being made. With three textures it goes 3, 2, 1, 0, and the third answer, whichever
    // texture it is for, calls onComplete.
    auto remaining = std::make_shared<std::size_t>(textures.size());
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    for (const auto& [channel, texture] : textures) {
        loadTexture(texture, semanticOf(channel),
                    [weak = weak_from_this(), remaining, done, texture = texture](auto result) {
                        // A picture that could not be read reaches a material as its stand-in (or,
                        // essential, as the error): either way the material's own words tell it.
                        std::optional<QFAssetLoadError> failure;
                        if (const auto* error = std::get_if<QFAssetLoadError>(&result))
                            failure = *error;
                        else if (auto self = weak.lock())
                            failure = self->unreadable(texture);
                        if (failure) {
                            logFault("Failed to load texture " + describe(texture) + " (" +
                                         host::resourceFilePath(texture.url).string() + ")" +
                                         " Error: " + failure->description(),
                                     "loadMaterialTextures(materialName:onComplete:)");
                        }
                        // Failures count down as well; otherwise one unreadable texture would
                        // leave the material waiting for ever.
                        if (--*remaining == 0)
                            (*done)();
                    });
    }
}

// --- sky boxes and images --------------------------------------------------------------------

void QFAssetLoader::loadSkybox(const QFSkyboxAsset& skybox,
                               Completion<std::shared_ptr<host::EnvironmentResource>> completion) {
    // Registers within the call and does not look at the paused flag, so a sky box read can start
    // during a pause.
    if (!assetCacheSkyboxes.requestAsset(skybox, std::move(completion)))
        return;
    platform_->loadEnvironment(skybox.bundle, skybox.name, [weak = weak_from_this(), skybox](auto result) {
        auto self = weak.lock();
        if (!self)
            return;
        if (auto* environment = std::get_if<std::shared_ptr<host::EnvironmentResource>>(&result)) {
            self->assetCacheSkyboxes.postSuccess(skybox, *environment);
        } else {
            self->assetCacheSkyboxes.postFixFailure(
                skybox, QFAssetLoadError(QFAssetLoadError::internalError{
                            skybox.name, std::get<QFPlatformLoadError>(result).message}));
        }
    });
}

void QFAssetLoader::loadSkyboxes(
    const std::vector<QFSkyboxAsset>& skyboxes, Progress onProgress,
    std::function<void(Table<QFSkyboxAsset, std::shared_ptr<host::EnvironmentResource>>)> onComplete,
    Failure onFailure) {
    if (skyboxes.empty())
        fatalError("Can't have an empty list of skyboxes to load");
    detail::loadList<QFSkyboxAsset, QFSkyboxAsset, std::shared_ptr<host::EnvironmentResource>>(
        loop_, skyboxes,
        [this](const QFSkyboxAsset& skybox, auto done) {
            // The wrapper adds only the log line and passes the result on whole. It must log
            // first, since done receives the result by move.
            loadSkybox(skybox, [skybox, done = std::move(done)](auto result) {
                if (const auto* error = std::get_if<QFAssetLoadError>(&result)) {
                    logMessage("Failed to load skybox " + describe(skybox) +
                                   ". Error was: " + error->description(),
                               LogCategory::assetLoader);
                }
                done(std::move(result));
            });
        },
        [](const QFSkyboxAsset& skybox) { return skybox; }, std::move(onProgress), std::move(onComplete),
        std::move(onFailure));
}

void QFAssetLoader::loadImage(const QFTextureAsset& asset,
                              Completion<std::shared_ptr<const host::RgbaBitmap>> completion) {
    // Unlike loadTexture, this needs no special path for essential assets: an unreadable image is
    // not replaced, so its askers get the error.
    later([asset, completion = std::move(completion)](QFAssetLoader& self) mutable {
        if (!self.assetCacheImages.requestAsset(asset, std::move(completion)))
            return;
        self.assetCacheImages.pausableLoads[asset] = [weak = self.weak_from_this()](const QFTextureAsset& key,
                                                                                    auto&) {
            if (auto loader = weak.lock())
                loader->startImageLoad(key);
        };
        if (!self.assetCacheImages.paused)
            self.startImageLoad(asset);
    });
}

void QFAssetLoader::startImageLoad(const QFTextureAsset& asset) {
    const auto path = host::resourceFilePath(asset.url).string();
    platform_->loadImage(path, [weak = weak_from_this(), asset, path](auto result) {
        auto self = weak.lock();
        if (!self)
            return;
        if (auto* image = std::get_if<std::shared_ptr<const host::RgbaBitmap>>(&result)) {
            self->assetCacheImages.postSuccess(asset, *image);
        } else if (std::get<QFPlatformLoadError>(result).fileMissing) {
            // Only a missing file is reported with its path; any other failure becomes
            // assetPreparationFailed, without the platform's message.
            self->assetCacheImages.postFixFailure(asset,
                                                  QFAssetLoadError(QFAssetLoadError::fileNotFound{path}));
        } else {
            self->assetCacheImages.postFixFailure(
                asset, QFAssetLoadError(QFAssetLoadError::assetPreparationFailed{}));
        }
    });
}

void QFAssetLoader::loadImages(
    const std::vector<QFTextureAsset>& images, Progress onProgress,
    std::function<void(Table<QFTextureAsset, std::shared_ptr<const host::RgbaBitmap>>)> onComplete,
    Failure onFailure) {
    if (images.empty())
        fatalError("Can't have an empty list of images to load");
    detail::loadList<QFTextureAsset, QFTextureAsset, std::shared_ptr<const host::RgbaBitmap>>(
        loop_, images, [this](const QFTextureAsset& image, auto done) { loadImage(image, std::move(done)); },
        [](const QFTextureAsset& image) { return image; }, std::move(onProgress), std::move(onComplete),
        std::move(onFailure));
}

} // namespace platform
