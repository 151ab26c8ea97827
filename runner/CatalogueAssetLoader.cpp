#include "runner/CatalogueAssetLoader.hpp"

#include "host/async/Sleep.hpp"

namespace runner {

namespace {

// A kind of asset goes into the loader's definition only where the session asks for some: a
// kind left unset is one the klump does not hold.
template <typename Asset>
void askFor(std::optional<std::vector<Asset>>& kind, const std::vector<Asset>& wanted) {
    if (!wanted.empty())
        kind = wanted;
}

// The loaded assets of one kind, under the key the session looks them up by.
template <typename Loaded, typename Session, typename Key>
void keyBy(const Loaded& loaded, Session& session, Key key) {
    if (loaded)
        for (const auto& [asset, value] : *loaded)
            session[key(asset)] = value;
}

} // namespace

host::Task<SessionKlump> CatalogueAssetLoader::loadAssetKlump(SessionKlumpDefinition definition) {
    const bool surroundings = surroundings_ && KeptSurroundings::keeps(definition);
    if (surroundings) {
        if (auto kept = surroundings_->find(definition)) {
            co_await host::yieldNow(); // on a later turn, as a load from the caches answers
            co_return std::move(*kept);
        }
    }
    const SessionKlumpDefinition asked = surroundings ? definition : SessionKlumpDefinition{};
    platform::QFAssetKlumpDefinition klumpDefinition;
    askFor(klumpDefinition.modelsWithHierarchy, definition.modelsWithHierarchy);
    askFor(klumpDefinition.modelsFlattened, definition.modelsFlattened);
    askFor(klumpDefinition.materials, definition.materials);
    askFor(klumpDefinition.skyboxes, definition.skyboxes);
    askFor(klumpDefinition.audioGroups, definition.audioGroups);
    askFor(klumpDefinition.textures, definition.textures);
    askFor(klumpDefinition.images, definition.images);
    auto loader = loader_;
    auto klump = co_await loader->loadAssetKlump(std::move(klumpDefinition));
    // A klump with holes would end the program at the first lookup of a missing asset.
    if (!klump->failures.empty())
        throw klump->failures.front();
    SessionKlump result;
    const auto byName = [](const auto& asset) {
        return asset.name;
    };
    const auto byUrl = [](const auto& asset) {
        return asset.url;
    };
    keyBy(klump->modelsWithHierarchy, result.modelsWithHierarchy, byName);
    keyBy(klump->modelsFlattened, result.modelsFlattened, byName);
    keyBy(klump->materials, result.materials, byName);
    keyBy(klump->skyboxes, result.skyboxes, byName);
    keyBy(klump->audioGroups, result.audioGroups, [](const auto& asset) { return asset; });
    keyBy(klump->textures, result.textures, byUrl);
    keyBy(klump->images, result.images, byUrl);
    if (surroundings)
        surroundings_->keep(asked, result);
    co_return result;
}

} // namespace runner
