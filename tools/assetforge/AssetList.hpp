#pragma once

#include "tools/assetforge/AssetNames.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools::assetforge {

// A mistake in an asset list: the message names the catalogue and the entry.
struct AssetListError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One file of the bundle (texture, mesh, sound or collider file) and how to make it.
struct FileEntry {
    EntryKind kind = EntryKind::texture;
    std::string folder;
    std::string file;
    std::string accessor;
    std::string make;      // stand-in generator; empty for the kind's default
    nlohmann::json params; // the generator's parameters (the whole entry object)
    std::string path() const { return folder + "/" + file; }
    // The extension the catalogue names (phone formats) and the one written to disk.
    std::string catalogueExtension() const;
    std::string diskExtension() const;
    // A collider group under its mesh's name: the mesh's file on disk stands for both.
    bool sharesMeshFile(const struct Catalogue& catalogue) const;
};

struct ColliderEntry {
    std::string shape;         // "box", "capsule", "sphere" or "convex"
    std::vector<float> values; // box: x y z; capsule: height radius; sphere: radius; convex: xyz...
    std::vector<float> rotation{0, 0, 0, 1};
    std::vector<float> translation{0, 0, 0};
};

struct MaterialEntry {
    std::string folder;
    std::string name; // full asset name
    std::string accessor;
    std::optional<std::string> entityName;
    std::string type;   // unlit, simple, physicallyBased, occlusion, or custom
    std::string shader; // the custom shader case, for type custom
    std::vector<std::pair<std::string, std::string>> textures; // channel, texture path (folder/file)
};

struct ModelEntry {
    std::string folder;
    std::string name;
    std::string accessor;
    std::string mesh;                     // mesh path (folder/file)
    std::vector<std::string> materials;   // full material names, in order
    std::optional<std::string> colliders; // collider file path
    // Earlier accessor names of this model, still answered while callers move to the new one.
    std::vector<std::string> formerAccessors;
};

struct SkyboxEntry {
    std::string folder;
    std::string name;
    std::string accessor;
    std::string make;
    nlohmann::json params;
};

// A whole catalogue: its names, where its source goes, and every entry in catalogue order
// (files by kind, each in byte-wise order of folder and file; then materials, models, sky boxes).
struct Catalogue {
    std::string package;                   // "AO3DAssets"
    std::string module;                    // "AO3DAssetsSmall"
    std::string bundleName;                // "AO3DAssets_AO3DAssetsSmall.bundle"
    std::string exportName;                // "AO3DAssetsBundleExport"
    std::string nameSpace;                 // C++ namespace holding the module ("assets3d")
    std::string sourceDir;                 // repository-relative folder of the generated source
    std::string library;                   // CMake library of the generated source
    std::vector<std::string> dependencies; // extra CMake libraries the source needs
    std::vector<FileEntry> files;
    std::vector<std::pair<std::string, std::vector<ColliderEntry>>> colliderLists; // by collider file path
    std::vector<MaterialEntry> materials;
    std::vector<ModelEntry> models;
    std::vector<SkyboxEntry> skyboxes;

    const FileEntry* file(EntryKind kind, const std::string& path) const;
    const MaterialEntry* material(const std::string& name) const;
    const std::vector<ColliderEntry>* colliders(const std::string& path) const;
};

// Reads an asset list and checks it: references resolve inside the catalogue, accessors are
// unique, every material has at most one texture per channel, every model has a material.
Catalogue parseCatalogue(const nlohmann::json& list, const std::string& origin);
Catalogue loadCatalogue(const std::filesystem::path& file);

// Model and material names are unique across every catalogue of the system; throws naming
// the clash otherwise.
void checkSystemWideNames(const std::vector<Catalogue>& catalogues);

} // namespace tools::assetforge
