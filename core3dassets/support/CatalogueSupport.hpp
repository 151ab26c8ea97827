#pragma once

#include "platform/assets/QFColliderGroupAsset.hpp"
#include "platform/assets/QFFileAssets.hpp"
#include "platform/assets/QFMaterialDefinition.hpp"
#include "platform/assets/QFModelAsset.hpp"

#include "platform/assets/QFCatalogueBundle.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace assets3d {

// What every generated catalogue shares besides the bundle and URL rules of
// platform/assets/QFCatalogueBundle.hpp. Catalogue sources call these; nothing else needs to.

// A material's texture map from its (channel, texture) list; a channel given twice is a
// programming error of the generator and ends the program.
std::unordered_map<platform::QFMaterialTextureChannel, platform::QFTextureAsset>
catalogueTextureMap(std::initializer_list<std::pair<platform::QFMaterialTextureChannel, platform::QFTextureAsset>> pairs);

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
