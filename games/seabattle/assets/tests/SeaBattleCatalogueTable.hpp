#pragma once

#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"

#include <utility>
#include <vector>

// Every entry the sea battle names in its catalogue, with what each must hold: a file entry's
// place in the bundle, a material's name, model part, kind and textures by channel, a model's
// name, mesh and materials in order.
namespace seabattle::catalogue_table {

template <typename Asset> struct FileRow {
    const Asset& (*entry)();
    const char* path; // folder, file name and extension below the bundle's resource directory
};

struct MaterialRow {
    const platform::QFMaterialAsset& (*entry)();
    const char* name;
    const char* entityName; // null when the material names no model part
    const char* kind;       // "physicallyBased" or the custom shader's name
    std::vector<std::pair<platform::QFMaterialTextureChannel, const platform::QFTextureAsset& (*)()>>
        textures;
};

struct ModelRow {
    const platform::QFModelAsset& (*entry)();
    const char* name;
    const platform::QFMeshAsset& (*mesh)();
    std::vector<const platform::QFMaterialAsset& (*)()> materials;
};

const std::vector<FileRow<platform::QFTextureAsset>>& textures();
const std::vector<FileRow<platform::QFMeshAsset>>& meshes();
const std::vector<FileRow<platform::QFAudioAsset>>& sounds();
const std::vector<MaterialRow>& materials();
const std::vector<ModelRow>& models();

} // namespace seabattle::catalogue_table
