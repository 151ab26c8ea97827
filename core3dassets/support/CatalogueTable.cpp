#include "core3dassets/support/CatalogueTable.hpp"

#include "platform/foundation/FatalError.hpp"

#include <string>
#include <unordered_map>

namespace assets3d {

namespace {

// The entry at an index the generator wrote; one past the list is the generator's fault.
template <class Entry> const Entry& entryAt(const std::vector<Entry>& entries, std::size_t index) {
    if (index >= entries.size())
        platform::fatalError("a catalogue row names an entry past the end of its list");
    return entries[index];
}

template <class Entry> std::vector<const Entry*> addressesOf(const std::vector<Entry>& entries) {
    std::vector<const Entry*> addresses;
    addresses.reserve(entries.size());
    for (const auto& entry : entries)
        addresses.push_back(&entry);
    return addresses;
}

template <class Asset>
std::vector<Asset> filesOf(std::string_view bundleStem, const std::vector<CatalogueRows::File>& rows) {
    std::vector<Asset> assets;
    assets.reserve(rows.size());
    for (const auto& row : rows)
        assets.push_back(Asset{platform::catalogueFileURL(bundleStem, row.folder, row.file, row.extension)});
    return assets;
}

// A material's texture map; a channel given twice is a fault of the generator and ends the program.
std::unordered_map<platform::QFMaterialTextureChannel, platform::QFTextureAsset>
textureMap(const CatalogueRows::Material& row, const std::vector<platform::QFTextureAsset>& textures) {
    std::unordered_map<platform::QFMaterialTextureChannel, platform::QFTextureAsset> map;
    map.reserve(row.textures.size());
    for (const auto& [channel, index] : row.textures)
        if (!map.emplace(channel, entryAt(textures, index)).second)
            platform::fatalError("a material names one texture channel twice");
    return map;
}

std::string_view withoutBundleExtension(std::string_view bundleName) {
    constexpr std::string_view extension = ".bundle";
    if (bundleName.ends_with(extension))
        bundleName.remove_suffix(extension.size());
    return bundleName;
}

} // namespace

CatalogueTable::CatalogueTable(const CatalogueRows& rows) {
    const std::string_view stem = withoutBundleExtension(rows.bundleName);
    textures_ = filesOf<platform::QFTextureAsset>(stem, rows.textures);
    meshes_ = filesOf<platform::QFMeshAsset>(stem, rows.meshes);
    audio_ = filesOf<platform::QFAudioAsset>(stem, rows.audio);
    for (const auto& group : rows.colliderGroups)
        colliderGroups_.push_back(
            {platform::catalogueFileURL(stem, group.file.folder, group.file.file, group.file.extension),
             group.colliders});
    for (const auto& row : rows.materials) {
        std::optional<std::string> entityName;
        if (row.entityName)
            entityName = std::string(*row.entityName);
        materials_.push_back(
            {std::string(row.name),
             platform::QFMaterialDefinition{std::move(entityName), row.type, textureMap(row, textures_)}});
    }
    for (const auto& row : rows.models) {
        std::vector<platform::QFMaterialAsset> materials;
        for (std::size_t index : row.materials)
            materials.push_back(entryAt(materials_, index));
        std::optional<platform::QFColliderGroupAsset> colliders;
        if (row.colliderGroup)
            colliders = entryAt(colliderGroups_, *row.colliderGroup);
        models_.push_back(
            {std::string(row.name),
             platform::QFModelDefinition{entryAt(meshes_, row.mesh), std::move(materials), colliders}});
    }
    contents_ = {std::string(rows.module),
                 std::string(rows.bundleName),
                 addressesOf(textures_),
                 addressesOf(meshes_),
                 addressesOf(audio_),
                 addressesOf(colliderGroups_),
                 addressesOf(materials_),
                 addressesOf(models_),
                 {rows.skyboxNames.begin(), rows.skyboxNames.end()}};
}

const platform::QFTextureAsset& CatalogueTable::texture(std::size_t index) const {
    return entryAt(textures_, index);
}
const platform::QFMeshAsset& CatalogueTable::mesh(std::size_t index) const {
    return entryAt(meshes_, index);
}
const platform::QFAudioAsset& CatalogueTable::audio(std::size_t index) const {
    return entryAt(audio_, index);
}
const platform::QFColliderGroupAsset& CatalogueTable::colliderGroup(std::size_t index) const {
    return entryAt(colliderGroups_, index);
}
const platform::QFMaterialAsset& CatalogueTable::material(std::size_t index) const {
    return entryAt(materials_, index);
}
const platform::QFModelAsset& CatalogueTable::model(std::size_t index) const {
    return entryAt(models_, index);
}

} // namespace assets3d
