/*
 * Collects what a session wants loaded, then loads it in one go. Each request does two things
 * through one helper: it adds the asset to its kind's list in the definition, and it stores a fill
 * that later copies the loaded asset into the caller's field. The fields are held by reference, so
 * they must stay alive and in place until load has finished. All requests have to be made before
 * load, which hands the lists over as they stand.
 */
#include "runner/SessionAssetRequest.hpp"

namespace runner {
namespace {

using Fill = std::function<void(const SessionKlump&)>;

// The asset joins its kind's list; once loaded, `read(klump, asset)` fills its field.
template <typename Asset, typename Read>
void ask(std::vector<Asset>& list, std::vector<Fill>& fills, const Asset& asset, Read read) {
    list.push_back(asset);
    // The asset is copied into the fill, so the caller's own may be gone by the time of loading.
    // Asking for one asset for two fields lists it twice and fills both.
    fills.push_back([asset, read](const SessionKlump& klump) { read(klump, asset); });
}

} // namespace

void SessionAssetRequest::modelWithHierarchy(platform::QFModel& field, const platform::QFModelAsset& asset) {
    ask(definition_.modelsWithHierarchy, fills_, asset,
        [&field](const SessionKlump& klump, const auto& model) { field = klump.modelWithHierarchy(model); });
}

void SessionAssetRequest::modelFlattened(platform::QFModel& field, const platform::QFModelAsset& asset) {
    ask(definition_.modelsFlattened, fills_, asset,
        [&field](const SessionKlump& klump, const auto& model) { field = klump.modelFlattened(model); });
}

void SessionAssetRequest::modelWithHierarchy(std::shared_ptr<host::Entity>& field,
                                             const platform::QFModelAsset& asset) {
    ask(definition_.modelsWithHierarchy, fills_, asset,
        [&field](const SessionKlump& klump, const auto& model) {
            // Only the entity is kept from the model; the field shares it with the klump's entry
            // instead of getting a clone.
            field = klump.modelWithHierarchy(model).entity;
        });
}

void SessionAssetRequest::modelFlattened(std::shared_ptr<host::Entity>& field,
                                         const platform::QFModelAsset& asset) {
    ask(definition_.modelsFlattened, fills_, asset, [&field](const SessionKlump& klump, const auto& model) {
        field = klump.modelFlattened(model).entity;
    });
}

void SessionAssetRequest::material(host::Material& field, const platform::QFMaterialAsset& asset) {
    ask(definition_.materials, fills_, asset,
        [&field](const SessionKlump& klump, const auto& material) { field = klump.material(material); });
}

void SessionAssetRequest::audioGroup(std::shared_ptr<platform::QFAudioGroup>& field,
                                     const platform::QFAudioGroupAsset& asset) {
    ask(definition_.audioGroups, fills_, asset,
        [&field](const SessionKlump& klump, const auto& group) { field = klump.audioGroup(group); });
}

void SessionAssetRequest::texture(std::shared_ptr<host::TextureResource>& field,
                                  const platform::QFKlumpTexture& texture) {
    ask(definition_.textures, fills_, texture, [&field](const SessionKlump& klump, const auto& asked) {
        field = klump.texture(asked.textureAsset);
    });
}

void SessionAssetRequest::image(std::shared_ptr<const host::RgbaBitmap>& field,
                                const platform::QFTextureAsset& asset) {
    ask(definition_.images, fills_, asset,
        [&field](const SessionKlump& klump, const auto& image) { field = klump.image(image); });
}

host::Task<void> SessionAssetRequest::load(SessionAssetLoader& loader) {
    // The loader receives a copy of the definition. If it throws, no fill has run and the fields
    // keep their old values. Otherwise the fills run in the order of the requests, so a field
    // asked for twice ends up with the later asset. The klump goes away when this coroutine ends,
    // so the fields must hold their own copies or shared pointers.
    const SessionKlump klump = co_await loader.loadAssetKlump(definition_);
    for (const auto& fill : fills_)
        fill(klump);
}

} // namespace runner
