/*
 * Looks up loaded assets by the key each map uses: the name for models, materials and skyboxes,
 * the file for textures and images, the asset itself for sound groups. Each lookup goes through
 * one helper that ends the program on a missing entry, so callers get a reference without a check.
 * That reference points into the klump and must not outlive it.
 */
#include "runner/SessionAssetLoader.hpp"

#include "platform/foundation/FatalError.hpp"

namespace runner {

namespace {

// The asset stored under `key`. The session asks for every asset it looks up when it loads its
// klump, so a missing one is a fault in the game's own asset lists: `missing` says which.
template <typename Map, typename Key, typename Message>
const typename Map::mapped_type& loaded(const Map& assets, const Key& key, Message&& missing) {
    auto found = assets.find(key);
    if (found == assets.end())
        platform::fatalError(missing());
    // Reached only with a valid iterator, which relies on fatalError not returning. The message is
    // a callable, so its text is put together only when the lookup has failed.
    return found->second;
}

} // namespace

const platform::QFModel& SessionKlump::modelWithHierarchy(const platform::QFModelAsset& asset) const {
    // An empty map gets its own message, which tells a klump loaded without this kind of asset
    // from one that lacks a single name.
    if (modelsWithHierarchy.empty())
        platform::fatalError("Asset klump doesn't contain any entities");
    return loaded(modelsWithHierarchy, asset.name,
                  [&] { return "Model " + asset.name + " was not loaded in the asset klump"; });
}

const platform::QFModel& SessionKlump::modelFlattened(const platform::QFModelAsset& asset) const {
    if (modelsFlattened.empty())
        platform::fatalError("Asset klump doesn't contain any flattened entities");
    return loaded(modelsFlattened, asset.name,
                  [&] { return "Model " + asset.name + " was not loaded in the asset klump"; });
}

const host::Material& SessionKlump::material(const platform::QFMaterialAsset& asset) const {
    if (materials.empty())
        platform::fatalError("Asset klump doesn't contain any materials");
    return loaded(materials, asset.name,
                  [&] { return "Material " + asset.name + " was not loaded in the asset klump"; });
}

const std::shared_ptr<host::EnvironmentResource>& SessionKlump::skybox(const std::string& name) const {
    if (skyboxes.empty())
        platform::fatalError("Loaded asset klump doesn't have any skyboxes");
    return loaded(skyboxes, name,
                  [&] { return "Loaded asset klump doesn't have the requested skybox " + name; });
}

const std::shared_ptr<platform::QFAudioGroup>&
SessionKlump::audioGroup(const platform::QFAudioGroupAsset& asset) const {
    // Being found is all that is checked here: the entry may hold a null group, which is passed on
    // as it is.
    return loaded(audioGroups, asset,
                  [] { return std::string("Sound group was not loaded in the asset klump"); });
}

const std::shared_ptr<host::TextureResource>&
SessionKlump::texture(const platform::QFTextureAsset& asset) const {
    return loaded(textures, asset.url,
                  [&] { return "Texture " + asset.url + " was not loaded in the asset klump"; });
}

const std::shared_ptr<const host::RgbaBitmap>&
SessionKlump::image(const platform::QFTextureAsset& asset) const {
    return loaded(images, asset.url,
                  [&] { return "Image " + asset.url + " was not loaded in the asset klump"; });
}

} // namespace runner
