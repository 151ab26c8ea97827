#pragma once

#include "platform/assets/QFAnimationAsset.hpp"
#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/assets/QFAudioGroupAsset.hpp"
#include "platform/assets/types/QFFileAssets.hpp"
#include "platform/assets/types/QFMaterialDefinition.hpp"
#include "platform/assets/QFModel.hpp"
#include "platform/assets/types/QFSkyboxAsset.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include "host/scene/AnimationResource.hpp"
#include "host/scene/EnvironmentResource.hpp"
#include "host/scene/Material.hpp"
#include "host/scene/TextureResource.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

// A texture of a klump with the semantic it is loaded with.
struct QFKlumpTexture {
    QFTextureAsset textureAsset;
    host::TextureSemantic semantic = host::TextureSemantic::color;
};

// The assets a game, screen or environment loads together, kind by kind. An absent list means
// none of that kind; an empty list counts as present.
struct QFAssetKlumpDefinition {
    std::optional<std::vector<QFModelAsset>> modelsWithHierarchy;
    std::optional<std::vector<QFModelAsset>> modelsFlattened;
    std::optional<std::vector<QFMaterialAsset>> materials;
    std::optional<std::vector<QFAudioGroupAsset>> audioGroups;
    std::optional<std::vector<QFAnimationAsset>> animations;
    std::optional<std::vector<QFSkyboxAsset>> skyboxes;
    std::optional<std::vector<QFKlumpTexture>> textures;
    std::optional<std::vector<QFTextureAsset>> images;

    // The number of elements of all present lists: the total of the klump's progress.
    std::size_t assetCount() const;
};

// A loaded klump: one table per present list of its definition, each asset to its value.
// Lookups return the stored value itself (two lookups of one model share its entity); asking
// for a kind or an asset the klump was not defined with is a programming error: fatal.
class QFAssetKlump {
public:
    template <class K, class V> using Table = std::optional<std::unordered_map<K, V>>;

    explicit QFAssetKlump(QFAssetKlumpDefinition definition) : assetKlumpDefinition(std::move(definition)) {}

    const QFAssetKlumpDefinition assetKlumpDefinition;
    Table<QFModelAsset, QFModel> modelsWithHierarchy;
    Table<QFModelAsset, QFModel> modelsFlattened;
    Table<QFMaterialAsset, host::Material> materials;
    Table<QFAudioGroupAsset, std::shared_ptr<QFAudioGroup>> audioGroups;
    Table<QFAnimationAsset, std::shared_ptr<const host::AnimationResource>> animations;
    Table<QFSkyboxAsset, std::shared_ptr<host::EnvironmentResource>> skyboxes;
    Table<QFTextureAsset, std::shared_ptr<host::TextureResource>> textures;
    Table<QFTextureAsset, std::shared_ptr<const host::RgbaBitmap>> images;
    // What could not be loaded (a file missing or unreadable); those assets are not in the
    // tables. A klump without failures holds every asset of its definition.
    std::vector<QFAssetLoadError> failures;

    const QFModel& modelWithHierarchy(const QFModelAsset& asset) const;
    const QFModel& modelFlattened(const QFModelAsset& asset) const;
    const host::Material& material(const QFMaterialAsset& asset) const;
    const std::shared_ptr<QFAudioGroup>& audioGroup(const QFAudioGroupAsset& asset) const;
    const std::shared_ptr<const host::AnimationResource>& animation(const QFAnimationAsset& asset) const;
    const std::shared_ptr<host::EnvironmentResource>& skybox(const QFSkyboxAsset& asset) const;
    const std::shared_ptr<host::TextureResource>& texture(const QFTextureAsset& asset) const;
    const std::shared_ptr<const host::RgbaBitmap>& image(const QFTextureAsset& asset) const;
};

} // namespace platform
