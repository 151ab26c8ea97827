#pragma once

#include "platform/assets/types/QFColliderGroupAsset.hpp"
#include "platform/assets/types/QFFileAssets.hpp"
#include "platform/assets/types/QFMaterialDefinition.hpp"
#include "platform/assets/types/QFModelAsset.hpp"

#include "platform/assets/QFCatalogueBundle.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace assets3d {

// What every generated catalogue shares besides the bundle and URL rules of
// platform/assets/QFCatalogueBundle.hpp; the entries themselves are made by CatalogueTable.

// Every entry of one catalogue, in catalogue order, for tools and tests that walk them all.
// The pointers are the entries' own storage and live as long as the process.
struct CatalogueContents {
    std::string module;
    std::string bundleName;
    std::vector<const platform::QFTextureAsset*> textures;
    std::vector<const platform::QFMeshAsset*> meshes;
    std::vector<const platform::QFAudioAsset*> audio;
    std::vector<const platform::QFColliderGroupAsset*> colliderGroups;
    std::vector<const platform::QFMaterialAsset*> materials;
    std::vector<const platform::QFModelAsset*> models;
    // Sky boxes by name (the environment resource the loader looks up in the bundle).
    std::vector<std::string> skyboxNames;
};

} // namespace assets3d
