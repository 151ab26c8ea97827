#include "runner/SessionAssetLoader.hpp"

#include "platform/foundation/FatalError.hpp"

namespace runner {

const platform::QFModel& SessionKlump::modelWithHierarchy(const platform::QFModelAsset& asset) const {
    if (modelsWithHierarchy.empty())
        platform::fatalError("Asset klump doesn't contain any entities");
    auto found = modelsWithHierarchy.find(asset.name);
    if (found == modelsWithHierarchy.end())
        platform::fatalError("Model " + asset.name + " was not loaded in the asset klump");
    return found->second;
}

const platform::QFModel& SessionKlump::modelFlattened(const platform::QFModelAsset& asset) const {
    if (modelsFlattened.empty())
        platform::fatalError("Asset klump doesn't contain any flattened entities");
    auto found = modelsFlattened.find(asset.name);
    if (found == modelsFlattened.end())
        platform::fatalError("Model " + asset.name + " was not loaded in the asset klump");
    return found->second;
}

const host::Material& SessionKlump::material(const platform::QFMaterialAsset& asset) const {
    if (materials.empty())
        platform::fatalError("Asset klump doesn't contain any materials");
    auto found = materials.find(asset.name);
    if (found == materials.end())
        platform::fatalError("Material " + asset.name + " was not loaded in the asset klump");
    return found->second;
}

const std::shared_ptr<host::EnvironmentResource>& SessionKlump::skybox(const std::string& name) const {
    if (skyboxes.empty())
        platform::fatalError("Loaded asset klump doesn't have any skyboxes");
    auto found = skyboxes.find(name);
    if (found == skyboxes.end())
        platform::fatalError("Loaded asset klump doesn't have the requested skybox " + name);
    return found->second;
}

const std::shared_ptr<platform::QFAudioGroup>&
SessionKlump::audioGroup(const platform::QFAudioGroupAsset& asset) const {
    auto found = audioGroups.find(asset);
    if (found == audioGroups.end())
        platform::fatalError("Sound group was not loaded in the asset klump");
    return found->second;
}

const std::shared_ptr<host::TextureResource>&
SessionKlump::texture(const platform::QFTextureAsset& asset) const {
    auto found = textures.find(asset.url);
    if (found == textures.end())
        platform::fatalError("Texture " + asset.url + " was not loaded in the asset klump");
    return found->second;
}

const std::shared_ptr<const host::RgbaBitmap>&
SessionKlump::image(const platform::QFTextureAsset& asset) const {
    auto found = images.find(asset.url);
    if (found == images.end())
        platform::fatalError("Image " + asset.url + " was not loaded in the asset klump");
    return found->second;
}

} // namespace runner
