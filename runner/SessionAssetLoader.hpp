#pragma once

#include "host/async/Task.hpp"
#include "host/scene/EnvironmentResource.hpp"
#include "host/scene/Material.hpp"
#include "platform/assets/QFAudioGroupAsset.hpp"
#include "platform/assets/loader/QFAssetKlump.hpp"
#include "platform/assets/QFModel.hpp"
#include "platform/assets/types/QFSkyboxAsset.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace runner {

// The assets of one load, as lists of catalogue entries. Lists a load does not need stay empty.
struct SessionKlumpDefinition {
    std::vector<platform::QFModelAsset> modelsWithHierarchy;
    std::vector<platform::QFModelAsset> modelsFlattened;
    std::vector<platform::QFMaterialAsset> materials;
    // Image-based lighting environments.
    std::vector<platform::QFSkyboxAsset> skyboxes;
    // Sound groups, played through the application's sound player.
    std::vector<platform::QFAudioGroupAsset> audioGroups;
    // Textures loaded on their own (not through a material), each with its semantic.
    std::vector<platform::QFKlumpTexture> textures;
    // Decoded pictures that code draws with (not put on the GPU).
    std::vector<platform::QFTextureAsset> images;
};

// What one load produced, by asset name. The lookups end the program with the load's own
// messages when an asset the caller itself listed is missing.
struct SessionKlump {
    std::unordered_map<std::string, platform::QFModel> modelsWithHierarchy;
    std::unordered_map<std::string, platform::QFModel> modelsFlattened;
    std::unordered_map<std::string, host::Material> materials;
    std::unordered_map<std::string, std::shared_ptr<host::EnvironmentResource>> skyboxes; // by skybox name
    // By the group's identity. A group may be loaded as nothing (a loader without sound, a
    // machine without an output): whoever plays it skips a null group.
    std::unordered_map<platform::QFAudioGroupAsset, std::shared_ptr<platform::QFAudioGroup>> audioGroups;
    std::unordered_map<std::string, std::shared_ptr<host::TextureResource>> textures; // by file
    std::unordered_map<std::string, std::shared_ptr<const host::RgbaBitmap>> images;  // by file

    const platform::QFModel& modelWithHierarchy(const platform::QFModelAsset& asset) const;
    const platform::QFModel& modelFlattened(const platform::QFModelAsset& asset) const;
    const host::Material& material(const platform::QFMaterialAsset& asset) const;
    const std::shared_ptr<host::EnvironmentResource>& skybox(const std::string& name) const;
    const std::shared_ptr<platform::QFAudioGroup>& audioGroup(const platform::QFAudioGroupAsset& asset) const;
    const std::shared_ptr<host::TextureResource>& texture(const platform::QFTextureAsset& asset) const;
    const std::shared_ptr<const host::RgbaBitmap>& image(const platform::QFTextureAsset& asset) const;
};

// How the session loads the table, its surroundings and the game's assets through the shared
// caches. A load that cannot complete throws its error (the asset loader's QFAssetLoadError).
// Main loop only; the decoding itself happens on the workers.
class SessionAssetLoader {
public:
    virtual ~SessionAssetLoader() = default;
    virtual host::Task<SessionKlump> loadAssetKlump(SessionKlumpDefinition definition) = 0;
};

} // namespace runner
