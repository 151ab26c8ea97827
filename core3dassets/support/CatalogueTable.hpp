#pragma once

#include "core3dassets/support/CatalogueSupport.hpp"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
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

// The entries of one catalogue, each made from its row at its own first use and kept unchanged
// from then on, so a reference to an entry stays valid for the life of the table; an entry never
// asked for is never made. An entry made first makes what it is built on, in the order it uses
// them: a model its mesh, then each material (its textures in their order, then itself), then
// its collider group. A row naming an entry that is not there is a fault of the generator and
// ends the program. Safe from any thread.
class CatalogueTable {
public:
    explicit CatalogueTable(CatalogueRows rows);
    CatalogueTable(const CatalogueTable&) = delete;
    CatalogueTable& operator=(const CatalogueTable&) = delete;

    const platform::QFTextureAsset& texture(std::size_t index) const;
    const platform::QFMeshAsset& mesh(std::size_t index) const;
    const platform::QFAudioAsset& audio(std::size_t index) const;
    const platform::QFColliderGroupAsset& colliderGroup(std::size_t index) const;
    const platform::QFMaterialAsset& material(std::size_t index) const;
    const platform::QFModelAsset& model(std::size_t index) const;
    // Every entry, in catalogue order (making whatever was not made yet).
    const CatalogueContents& contents() const;
    // What has been made so far, in the order it was made: files by URL, materials and models by
    // name.
    std::vector<std::string> made() const;

private:
    // One kind's entries: made once each, in place, so addresses never move.
    template <class Entry> struct Slots {
        explicit Slots(std::size_t count)
            : count(count), entries(new std::optional<Entry>[count]), once(new std::once_flag[count]) {}
        std::size_t count;
        std::unique_ptr<std::optional<Entry>[]> entries;
        std::unique_ptr<std::once_flag[]> once;
    };
    template <class Entry, class Make>
    const Entry& entry(const Slots<Entry>& slots, std::size_t index, Make make) const;
    void noteMade(std::string what) const;

    CatalogueRows rows_;
    std::string stem_;
    Slots<platform::QFTextureAsset> textures_;
    Slots<platform::QFMeshAsset> meshes_;
    Slots<platform::QFAudioAsset> audio_;
    Slots<platform::QFColliderGroupAsset> colliderGroups_;
    Slots<platform::QFMaterialAsset> materials_;
    Slots<platform::QFModelAsset> models_;
    mutable std::once_flag contentsOnce_;
    mutable CatalogueContents contents_;
    mutable std::mutex madeMutex_;
    mutable std::vector<std::string> made_;
};

} // namespace assets3d
