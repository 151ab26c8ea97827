#pragma once

#include "core3dassets/support/CatalogueSupport.hpp"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace assets3d {

// A generated catalogue written as data: the forge emits one table per catalogue and one-line
// accessors that read it, instead of a function per entry. Entries name the entries they use by
// their index in their own kind's list; a list a catalogue has nothing in is left out.
struct CatalogueRows {
    // One file of the bundle: "<folder>/<file>.<extension>".
    struct File {
        std::string_view folder;
        std::string_view file;
        std::string_view extension;
    };
    // A collider file with the shapes written into the entry.
    struct ColliderGroup {
        File file;
        std::vector<platform::QFCollider> colliders;
    };
    struct Material {
        std::string_view name;
        std::optional<std::string_view> entityName;
        platform::QFMaterialType type;
        std::vector<std::pair<platform::QFMaterialTextureChannel, std::size_t>> textures;
    };
    struct Model {
        std::string_view name;
        std::size_t mesh;
        std::vector<std::size_t> materials;
        std::optional<std::size_t> colliderGroup;
    };

    std::string_view module;     // "Reversi3DAssetsSmall"
    std::string_view bundleName; // "Reversi3DAssets_Reversi3DAssetsSmall.bundle"
    std::vector<File> textures{};
    std::vector<File> meshes{};
    std::vector<File> audio{};
    std::vector<ColliderGroup> colliderGroups{};
    std::vector<Material> materials{};
    std::vector<Model> models{};
    std::vector<std::string_view> skyboxNames{};
};

// Every entry of one catalogue, made at once from its rows and kept unchanged from then on, so a
// reference to an entry stays valid for the life of the table. A row naming an entry that is not
// there is a fault of the generator and ends the program.
class CatalogueTable {
public:
    explicit CatalogueTable(const CatalogueRows& rows);
    CatalogueTable(const CatalogueTable&) = delete;
    CatalogueTable& operator=(const CatalogueTable&) = delete;

    const platform::QFTextureAsset& texture(std::size_t index) const;
    const platform::QFMeshAsset& mesh(std::size_t index) const;
    const platform::QFAudioAsset& audio(std::size_t index) const;
    const platform::QFColliderGroupAsset& colliderGroup(std::size_t index) const;
    const platform::QFMaterialAsset& material(std::size_t index) const;
    const platform::QFModelAsset& model(std::size_t index) const;
    // Every entry, in catalogue order.
    const CatalogueContents& contents() const { return contents_; }

private:
    std::vector<platform::QFTextureAsset> textures_;
    std::vector<platform::QFMeshAsset> meshes_;
    std::vector<platform::QFAudioAsset> audio_;
    std::vector<platform::QFColliderGroupAsset> colliderGroups_;
    std::vector<platform::QFMaterialAsset> materials_;
    std::vector<platform::QFModelAsset> models_;
    CatalogueContents contents_;
};

} // namespace assets3d
