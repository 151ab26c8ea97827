#include "runner/CatalogueAssetLoader.hpp"

#include "host/async/Sleep.hpp"

namespace runner {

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
    if (!definition.modelsWithHierarchy.empty())
        klumpDefinition.modelsWithHierarchy = definition.modelsWithHierarchy;
    if (!definition.modelsFlattened.empty())
        klumpDefinition.modelsFlattened = definition.modelsFlattened;
    if (!definition.materials.empty())
        klumpDefinition.materials = definition.materials;
    if (!definition.skyboxes.empty())
        klumpDefinition.skyboxes = definition.skyboxes;
    if (!definition.audioGroups.empty())
        klumpDefinition.audioGroups = definition.audioGroups;
    if (!definition.textures.empty())
        klumpDefinition.textures = definition.textures;
    if (!definition.images.empty())
        klumpDefinition.images = definition.images;
    auto loader = loader_;
    auto klump = co_await loader->loadAssetKlump(std::move(klumpDefinition));
    // A klump with holes would end the program at the first lookup of a missing asset.
    if (!klump->failures.empty())
        throw klump->failures.front();
    SessionKlump result;
    if (klump->modelsWithHierarchy)
        for (const auto& [asset, model] : *klump->modelsWithHierarchy)
            result.modelsWithHierarchy[asset.name] = model;
    if (klump->modelsFlattened)
        for (const auto& [asset, model] : *klump->modelsFlattened)
            result.modelsFlattened[asset.name] = model;
    if (klump->materials)
        for (const auto& [asset, material] : *klump->materials)
            result.materials[asset.name] = material;
    if (klump->skyboxes)
        for (const auto& [asset, environment] : *klump->skyboxes)
            result.skyboxes[asset.name] = environment;
    if (klump->audioGroups)
        for (const auto& [asset, group] : *klump->audioGroups)
            result.audioGroups[asset] = group;
    if (klump->textures)
        for (const auto& [asset, texture] : *klump->textures)
            result.textures[asset.url] = texture;
    if (klump->images)
        for (const auto& [asset, image] : *klump->images)
            result.images[asset.url] = image;
    if (surroundings)
        surroundings_->keep(asked, result);
    co_return result;
}

} // namespace runner
