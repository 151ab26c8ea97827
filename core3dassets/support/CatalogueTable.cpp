/*
 * Turns a catalogue's rows into asset objects on demand. The accessors share `entry`, which checks
 * the index and runs a builder under that slot's once flag, so threads asking for the same entry
 * get the same object. Models call the accessors of meshes, materials and collider groups, and
 * materials call that of textures. These calls must never lead back to the entry being built,
 * because `call_once` on a flag already running in the same thread would wait for itself.
 */
#include "core3dassets/support/CatalogueTable.hpp"

#include "platform/foundation/FatalError.hpp"

#include <string>
#include <unordered_map>

namespace assets3d {

namespace {

// An index the generator wrote; one past the list is the generator's fault.
void checkIndex(std::size_t index, std::size_t count) {
    // The index is unsigned, so this one comparison is enough; with an empty list it refuses every
    // index.
    if (index >= count)
        platform::fatalError("a catalogue row names an entry past the end of its list");
}

// "Reversi3DAssets_Reversi3DAssetsSmall.bundle" gives "Reversi3DAssets_Reversi3DAssetsSmall"; a
// name without the extension comes back unchanged. The result is a view into the caller's text.
std::string_view withoutBundleExtension(std::string_view bundleName) {
    constexpr std::string_view extension = ".bundle";
    if (bundleName.ends_with(extension))
        bundleName.remove_suffix(extension.size());
    return bundleName;
}

// `get` must return a reference to lasting storage, because the address of its result is kept.
// That is why the lambdas in `contents` are declared `-> auto&`.
template <class Entry, class Slots> std::vector<const Entry*> addressesOf(std::size_t count, Slots get) {
    std::vector<const Entry*> addresses;
    addresses.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        addresses.push_back(&get(index));
    return addresses;
}

} // namespace

// Makes no entries, only empty slots. Stem and sizes are read from `rows_`, as `rows` has been
// moved from by then; this works because `rows_` is declared before the members that read it.
CatalogueTable::CatalogueTable(CatalogueRows rows)
    : rows_(std::move(rows)), stem_(withoutBundleExtension(rows_.bundleName)),
      textures_(rows_.textures.size()), meshes_(rows_.meshes.size()), audio_(rows_.audio.size()),
      colliderGroups_(rows_.colliderGroups.size()), materials_(rows_.materials.size()),
      models_(rows_.models.size()) {}

template <class Entry, class Make>
const Entry& CatalogueTable::entry(const Slots<Entry>& slots, std::size_t index, Make make) const {
    // Must come before the once flag is touched, since `once[index]` past the end would be outside
    // the array.
    checkIndex(index, slots.count);
    // If `make` throws, the flag stays unset and the next caller tries again. The slots are const
    // here, but the arrays behind their pointers can still be written.
    std::call_once(slots.once[index], [&] { slots.entries[index].emplace(make()); });
    // Needs no lock: when `call_once` returns, the finished entry is visible to this thread,
    // whichever thread made it.
    return *slots.entries[index];
}

// Different entries can be built at the same time under different once flags, so the shared list
// needs a mutex of its own.
void CatalogueTable::noteMade(std::string what) const {
    const std::lock_guard lock(madeMutex_);
    made_.push_back(std::move(what));
}

// Returns a copy taken under the lock; a reference could be read while another thread appends.
std::vector<std::string> CatalogueTable::made() const {
    const std::lock_guard lock(madeMutex_);
    return made_;
}

// The row supplies folder, file and extension, the table the stem; together they make the URL,
// which is also what gets noted. Meshes and sounds are made the same way.
const platform::QFTextureAsset& CatalogueTable::texture(std::size_t index) const {
    return entry(textures_, index, [&] {
        const auto& row = rows_.textures[index];
        platform::QFTextureAsset made{platform::catalogueFileURL(stem_, row.folder, row.file, row.extension)};
        noteMade(made.url);
        return made;
    });
}

const platform::QFMeshAsset& CatalogueTable::mesh(std::size_t index) const {
    return entry(meshes_, index, [&] {
        const auto& row = rows_.meshes[index];
        platform::QFMeshAsset made{platform::catalogueFileURL(stem_, row.folder, row.file, row.extension)};
        noteMade(made.url);
        return made;
    });
}

const platform::QFAudioAsset& CatalogueTable::audio(std::size_t index) const {
    return entry(audio_, index, [&] {
        const auto& row = rows_.audio[index];
        platform::QFAudioAsset made{platform::catalogueFileURL(stem_, row.folder, row.file, row.extension)};
        noteMade(made.url);
        return made;
    });
}

// Here the file's parts sit one level down in `row.file`. The colliders are copied, so the row
// stays whole.
const platform::QFColliderGroupAsset& CatalogueTable::colliderGroup(std::size_t index) const {
    return entry(colliderGroups_, index, [&] {
        const auto& row = rows_.colliderGroups[index];
        platform::QFColliderGroupAsset made{
            platform::catalogueFileURL(stem_, row.file.folder, row.file.file, row.file.extension),
            row.colliders};
        noteMade(made.url);
        return made;
    });
}

// A material's texture map, its textures made in the order the row lists them; a channel given
// twice is a fault of the generator and ends the program.
const platform::QFMaterialAsset& CatalogueTable::material(std::size_t index) const {
    return entry(materials_, index, [&] {
        const auto& row = rows_.materials[index];
        std::unordered_map<platform::QFMaterialTextureChannel, platform::QFTextureAsset> map;
        map.reserve(row.textures.size());
        // `this->` is needed because the loop variable `texture` hides the method. The call checks
        // the row's index and makes the texture if need be; the map holds a copy of it.
        for (const auto& [channel, texture] : row.textures)
            if (!map.emplace(channel, this->texture(texture)).second)
                platform::fatalError("a material names one texture channel twice");
        std::optional<std::string> entityName;
        // The row holds a view and the asset its own string. Without a name the optional stays
        // empty rather than holding an empty text.
        if (row.entityName)
            entityName = std::string(*row.entityName);
        platform::QFMaterialAsset made{
            std::string(row.name),
            platform::QFMaterialDefinition{std::move(entityName), row.type, std::move(map)}};
        noteMade(made.name);
        return made;
    });
}

const platform::QFModelAsset& CatalogueTable::model(std::size_t index) const {
    return entry(models_, index, [&] {
        const auto& row = rows_.models[index];
        const auto& meshAsset = mesh(row.mesh);
        std::vector<platform::QFMaterialAsset> materials;
        // As in `material`, `this->` reaches the method behind a loop variable of the same name. A
        // material shared by several models is made once and copied into each.
        for (std::size_t material : row.materials)
            materials.push_back(this->material(material));
        std::optional<platform::QFColliderGroupAsset> colliders;
        // A model without a collider group keeps an empty optional and asks for none.
        if (row.colliderGroup)
            colliders = colliderGroup(*row.colliderGroup);
        platform::QFModelAsset made{std::string(row.name),
                                    platform::QFModelDefinition{meshAsset, std::move(materials), colliders}};
        // Noted last, so `made` lists a model after whatever had to be made for it.
        noteMade(made.name);
        return made;
    });
}

// Asks for each entry of each kind once and keeps the addresses, which stay good because the slots
// never move.
const CatalogueContents& CatalogueTable::contents() const {
    std::call_once(contentsOnce_, [&] {
        // Braced initialisers are evaluated from left to right, so on a fresh table all textures
        // are made first, then meshes, sounds, collider groups, materials and models.
        contents_ = {std::string(rows_.module),
                     std::string(rows_.bundleName),
                     addressesOf<platform::QFTextureAsset>(
                         textures_.count, [&](std::size_t i) -> auto& { return texture(i); }),
                     addressesOf<platform::QFMeshAsset>(
                         meshes_.count, [&](std::size_t i) -> auto& { return mesh(i); }),
                     addressesOf<platform::QFAudioAsset>(
                         audio_.count, [&](std::size_t i) -> auto& { return audio(i); }),
                     addressesOf<platform::QFColliderGroupAsset>(
                         colliderGroups_.count, [&](std::size_t i) -> auto& { return colliderGroup(i); }),
                     addressesOf<platform::QFMaterialAsset>(
                         materials_.count, [&](std::size_t i) -> auto& { return material(i); }),
                     addressesOf<platform::QFModelAsset>(
                         models_.count, [&](std::size_t i) -> auto& { return model(i); }),
                     {rows_.skyboxNames.begin(), rows_.skyboxNames.end()}};
    });
    return contents_;
}

} // namespace assets3d
