/*
 * Turns material definitions into host materials, textures first. A single load fetches the
 * textures, stops if an essential one is unreadable, and then builds the material from the texture
 * cache according to its type. The result goes to the material cache, which is also where requests
 * for the same material meet. The list form runs the single load for each entry and keeps only the
 * host material.
 */
#include "platform/assets/loader/QFAssetLoader.hpp"

#include "platform/assets/loader/QFListLoad.hpp"

namespace platform {
namespace {

// The material factory reads textures through this view of the loader's texture cache.
class TextureCacheView final : public QFTextureCache {
public:
    // Holds the cache by reference, so a view must not outlive the loader whose cache it reads.
    explicit TextureCacheView(
        const QFAssetCache<QFTextureAsset, std::shared_ptr<host::TextureResource>>& cache)
        : cache_(cache) {}
    std::shared_ptr<host::TextureResource> cachedValue(const QFTextureAsset& asset) const override {
        return cache_.cachedValue(asset);
    }

private:
    const QFAssetCache<QFTextureAsset, std::shared_ptr<host::TextureResource>>& cache_;
};

using Textures = std::unordered_map<QFMaterialTextureChannel, QFTextureAsset>;

// The cached texture of a channel, if the map names one; a named texture that is not cached
// (its file failed) ends the program naming the file.
std::optional<host::MaterialTexture> textureOf(const Textures& textures, QFMaterialTextureChannel channel,
                                               const TextureCacheView& cache) {
    const auto found = textures.find(channel);
    if (found == textures.end())
        return std::nullopt;
    return host::MaterialTexture{cache.cachedValue(found->second)};
}

host::SimpleMaterial makeSimpleMaterial(const Textures& textures, const TextureCacheView& cache) {
    host::SimpleMaterial material;
    // Colour and texture are set together or not at all. Without a baseColor entry the material
    // keeps its default colour.
    if (auto t = textureOf(textures, QFMaterialTextureChannel::baseColor, cache)) {
        material.color = host::Color::white();
        material.texture = t;
    }
    return material;
}

// Each channel is written only when the map names a texture for it, so an absent channel keeps the
// default of a freshly constructed material. Opacity is the one channel that changes the blending
// mode: without it the material never becomes transparent here.
host::PhysicallyBasedMaterial makePhysicallyBasedMaterial(const Textures& textures,
                                                          const TextureCacheView& cache) {
    using C = QFMaterialTextureChannel;
    host::PhysicallyBasedMaterial m;
    if (auto t = textureOf(textures, C::baseColor, cache))
        m.baseColor = {host::Color::white(), t};
    if (auto t = textureOf(textures, C::emissive, cache))
        m.emissiveColor = {host::Color::black(), t};
    if (auto t = textureOf(textures, C::roughness, cache))
        m.roughness = {1.0f, t};
    if (auto t = textureOf(textures, C::normal, cache))
        m.normal = {t};
    if (auto t = textureOf(textures, C::metallic, cache))
        m.metallic = {1.0f, t};
    if (auto t = textureOf(textures, C::opacity, cache))
        m.blending = host::Blending::transparent(1.0f, t);
    if (auto t = textureOf(textures, C::occlusion, cache))
        m.ambientOcclusion = {t};
    if (auto t = textureOf(textures, C::clearcoat, cache))
        m.clearcoat = {1.0f, t};
    if (auto t = textureOf(textures, C::clearcoatRoughness, cache))
        m.clearcoatRoughness = {1.0f, t};
    if (auto t = textureOf(textures, C::sheen, cache))
        m.sheen = host::BaseColorParameter{host::Color::white(), t};
    // Set whether or not there are textures, as no channel in this function controls it.
    m.specular.scale = 0.5f;
    return m;
}

} // namespace

// A material whose essential picture cannot be read fails, naming the file; any other
// unreadable picture is worn as its plain stand-in.
void QFAssetLoader::loadMaterial(const QFMaterialAsset& material, Completion<MaterialPair> completion) {
    // The callback brings no result, so texture failures have to be asked for afterwards. If the
    // loader is gone by then, the completion is dropped without being called.
    loadMaterialTextures(material,
                         [weak = weak_from_this(), material, completion = std::move(completion)]() mutable {
                             auto self = weak.lock();
                             if (!self)
                                 return;
                             // This error goes straight to the caller and never reaches
                             // assetCacheMaterials, so the next request for the material goes
                             // through the texture step again.
                             if (auto error = self->unreadableEssential(material)) {
                                 completion(std::move(*error));
                                 return;
                             }
                             self->buildMaterial(material, std::move(completion));
                         });
}

// The textures named by the material must already be cached, because building reads them at once
// and does not load them. loadMaterial sees to that; didLoadMesh calls this directly only for
// materials with no textures.
void QFAssetLoader::buildMaterial(const QFMaterialAsset& material, Completion<MaterialPair> completion) {
    // The material is captured by value since the work runs after the caller's reference may have
    // ended. The references in Build point at this copy.
    later([material, completion = std::move(completion)](QFAssetLoader& self) mutable {
        // The completion belongs to the cache from here on. Building goes ahead only on true, and
        // postSuccess then delivers the result.
        if (!self.assetCacheMaterials.requestAsset(material, std::move(completion)))
            return;
        const auto& definition = material.materialDefinition;
        const TextureCacheView cache(self.assetCacheTextures);
        // One overload for each material type, picked by std::visit. A new alternative in the
        // variant needs an overload here before this compiles.
        struct Build {
            QFAssetLoader& self;
            const QFMaterialAsset& material;
            const TextureCacheView& cache;
            void post(host::Material built) const {
                self.assetCacheMaterials.postSuccess(material,
                                                     {material.materialDefinition, std::move(built)});
            }
            void operator()(const QFMaterialType::custom& custom) const {
                // The factory answers before it returns.
                self.materialFactory_->makeMaterial(material.materialDefinition, cache, custom.shader,
                                                    [this](const host::Material& built) { post(built); });
            }
            void operator()(const QFMaterialType::unlit&) const {
                post(self.materialFactory_->makeTexturedShaderMaterial(material.materialDefinition, cache));
            }
            void operator()(const QFMaterialType::simple&) const {
                post(makeSimpleMaterial(material.materialDefinition.textures, cache));
            }
            void operator()(const QFMaterialType::physicallyBased&) const {
                post(makePhysicallyBasedMaterial(material.materialDefinition.textures, cache));
            }
            void operator()(const QFMaterialType::occlusion&) const { post(host::OcclusionMaterial{}); }
        };
        std::visit(Build{self, material, cache}, definition.type.value);
    });
}

void QFAssetLoader::loadMaterials(const std::vector<QFMaterialAsset>& materials, Progress onProgress,
                                  std::function<void(Table<QFMaterialAsset, host::Material>)> onComplete,
                                  Failure onFailure) {
    detail::loadList<QFMaterialAsset, QFMaterialAsset, host::Material>(
        loop_, materials,
        [this](const QFMaterialAsset& material, auto done) {
            // Unpacks the pair, since the list's table holds bare host materials keyed by the
            // asset, while loadMaterial also returns the definition.
            loadMaterial(material, [done = std::move(done)](QFAssetResult<MaterialPair> result) {
                if (auto* pair = std::get_if<MaterialPair>(&result))
                    done(std::move(pair->second));
                else
                    done(std::get<QFAssetLoadError>(std::move(result)));
            });
        },
        [](const QFMaterialAsset& material) { return material; }, std::move(onProgress),
        std::move(onComplete), std::move(onFailure));
}

} // namespace platform
