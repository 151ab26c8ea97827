#pragma once

#include "runner/SessionAssetLoader.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace runner {

// One load of a game's assets, asked for asset by asset: each call names a catalogue entry and
// the field the loaded asset goes to, so that no list of entries is kept in step with a list of
// fields by position. The fields must outlive `load` (a manifest in the loading coroutine's
// frame does). Main loop only.
class SessionAssetRequest {
public:
    void modelWithHierarchy(platform::QFModel& field, const platform::QFModelAsset& asset);
    void modelFlattened(platform::QFModel& field, const platform::QFModelAsset& asset);
    // Only the model's entity, for a field that keeps no more of it.
    void modelWithHierarchy(std::shared_ptr<host::Entity>& field, const platform::QFModelAsset& asset);
    void modelFlattened(std::shared_ptr<host::Entity>& field, const platform::QFModelAsset& asset);
    void material(host::Material& field, const platform::QFMaterialAsset& asset);
    // A loader without sound loads a group as nothing: the field is then null.
    void audioGroup(std::shared_ptr<platform::QFAudioGroup>& field, const platform::QFAudioGroupAsset& asset);
    void texture(std::shared_ptr<host::TextureResource>& field, const platform::QFKlumpTexture& texture);
    void image(std::shared_ptr<const host::RgbaBitmap>& field, const platform::QFTextureAsset& asset);

    // Loads every asset asked for in one klump and fills the fields. A load that fails throws
    // (the loader's error) and fills none.
    host::Task<void> load(SessionAssetLoader& loader);

    // The assets asked for so far, each kind in the order asked.
    const SessionKlumpDefinition& definition() const { return definition_; }

private:
    SessionKlumpDefinition definition_;
    std::vector<std::function<void(const SessionKlump&)>> fills_;
};

// A fresh manifest with the assets that `ask(manifest, request)` names loaded into it: for a game
// whose asset asks are a function of their own (`<Game>AssetAsks.hpp`). A load that fails throws.
template <typename Manifest, typename Ask>
host::Task<Manifest> loadAskedAssets(SessionAssetLoader& loader, Ask ask) {
    Manifest manifest;
    SessionAssetRequest request;
    ask(manifest, request);
    co_await request.load(loader);
    co_return manifest;
}

} // namespace runner
