/*
 * Answers lookups in a loaded klump and counts the assets a klump definition lists. Each accessor
 * hands its table and two messages to one shared lookup, which ends in fatalError when the table
 * is absent or lacks the asset. Callers therefore get a plain reference and have no failure value
 * to test.
 */
#include "platform/assets/loader/QFAssetKlump.hpp"

#include "platform/assets/loader/QFAssetDescription.hpp"
#include "platform/foundation/FatalError.hpp"

namespace platform {
namespace {

// An absent table and a missing entry get different messages, which tells a klump without this
// kind of asset from one that lacks just this asset. The code after each check counts on
// fatalError not returning. The result refers into the table, so it must not outlive the entry.
template <class K, class V>
const V& lookUp(const QFAssetKlump::Table<K, V>& table, const K& asset, const char* noTable,
                const std::string& missing) {
    if (!table)
        fatalError(noTable);
    const auto found = table->find(asset);
    if (found == table->end())
        fatalError(missing);
    return found->second;
}

// A list that was never set counts as 0, just like an empty one.
template <class List> std::size_t length(const std::optional<List>& list) {
    return list ? list->size() : 0;
}

} // namespace

// Entries are added up per list, so a model listed both with hierarchy and flattened counts twice.
// A new kind of list has to be added here to be counted.
std::size_t QFAssetKlumpDefinition::assetCount() const {
    return length(modelsWithHierarchy) + length(modelsFlattened) + length(materials) + length(audioGroups) +
           length(animations) + length(skyboxes) + length(textures) + length(images);
}

const QFModel& QFAssetKlump::modelWithHierarchy(const QFModelAsset& asset) const {
    // The message for a missing asset is put together before the lookup, so describe runs on
    // successful calls too.
    return lookUp(modelsWithHierarchy, asset, "Asset klump doesn't contain any entities",
                  "Model " + describe(asset) + " was not loaded in the asset klump");
}
const QFModel& QFAssetKlump::modelFlattened(const QFModelAsset& asset) const {
    return lookUp(modelsFlattened, asset, "Asset klump doesn't contain any models",
                  "Model " + describe(asset) + " was not loaded in the asset klump");
}
const host::Material& QFAssetKlump::material(const QFMaterialAsset& asset) const {
    return lookUp(materials, asset, "Asset klump doesn't contain any materials",
                  "Material " + describe(asset) + " was not loaded in the asset klump");
}
const std::shared_ptr<QFAudioGroup>& QFAssetKlump::audioGroup(const QFAudioGroupAsset& asset) const {
    return lookUp(audioGroups, asset, "Asset klump doesn't contain any audio groups",
                  "Audio group " + describe(asset) + " was not loaded in the asset klump");
}
const std::shared_ptr<const host::AnimationResource>&
QFAssetKlump::animation(const QFAnimationAsset& asset) const {
    return lookUp(animations, asset, "Loaded asset klump doesn't have any animations",
                  "Loaded asset klump doesn't have the requested animation " + describe(asset));
}
const std::shared_ptr<host::EnvironmentResource>& QFAssetKlump::skybox(const QFSkyboxAsset& asset) const {
    return lookUp(skyboxes, asset, "Loaded asset klump doesn't have any skyboxes",
                  "Loaded asset klump doesn't have the requested skybox " + describe(asset));
}
const std::shared_ptr<host::TextureResource>& QFAssetKlump::texture(const QFTextureAsset& asset) const {
    return lookUp(textures, asset, "Loaded asset klump doesn't have any textures",
                  "Loaded asset klump doesn't have the requested texture " + describe(asset));
}
// Uses the same key type as texture but a table of its own: an asset loaded only as a texture is
// not found here.
const std::shared_ptr<const host::RgbaBitmap>& QFAssetKlump::image(const QFTextureAsset& asset) const {
    return lookUp(images, asset, "Loaded asset klump doesn't have any images",
                  "Loaded asset klump doesn't have the requested image " + describe(asset));
}

} // namespace platform
