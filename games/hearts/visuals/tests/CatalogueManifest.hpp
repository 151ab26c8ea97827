/*
 * Builds a complete set of hearts models in one blocking pass, for tests that need a real table.
 * catalogueManifest asks for one model per card of the chosen theme and then for the table's own
 * pieces; each goes through loadCatalogueModel, which loads the mesh and dresses it with textures
 * from catalogueTexture. Those textures sit in one cache that outlives a single manifest, so
 * building a second one reuses them. A mesh or texture that fails to load throws
 * std::runtime_error. The manifest's sounds are not set here, so a test that listens for them
 * assigns its own.
 */
#pragma once

// A hearts asset manifest for pictures of the table, loaded straight from the card catalogue's
// stand-in files (meshes, with each deck material's textures read once), as the asset loader
// will load them.

#include "games/cards/catalogue/Card3DAssetsSmall.hpp"
#include "games/cards/visuals/CardModels.hpp"
#include "games/hearts/assets/HeartsAssetManifest.hpp"
#include "games/hearts/assets/catalogue/Hearts3DAssetsSmall.hpp"

#include "host/scene/ModelEntity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"

#include <map>
#include <stdexcept>

namespace hearts::testing {

// Returns null only when the material has no texture for the channel, which callers take as leave
// that property alone; a texture that is named but cannot be loaded throws instead.
inline std::shared_ptr<host::TextureResource>
catalogueTexture(const platform::QFMaterialDefinition& definition,
                 platform::QFMaterialTextureChannel channel) {
    static std::map<std::string, std::shared_ptr<host::TextureResource>> loaded;
    const auto found = definition.textures.find(channel);
    if (found == definition.textures.end()) {
        return nullptr;
    }
    // Taken by reference: the first request for a URL inserts an empty pointer, and the load below
    // fills that same entry. After a failed load the entry stays empty, so the next request tries
    // again.
    auto& texture = loaded[found->second.url];
    if (!texture) {
        const auto semantic = channel == platform::QFMaterialTextureChannel::baseColor
                                  ? host::TextureSemantic::color
                                  : host::TextureSemantic::raw;
        texture = host::TextureResource::load(host::resourceFilePath(found->second.url).string(), semantic);
        if (!texture) {
            throw std::runtime_error("cannot load " + found->second.url);
        }
    }
    return texture;
}

// Needs at least one entry in materialNames: the first one dresses the whole model, whatever
// materials the mesh file brought along.
inline platform::QFModel loadCatalogueModel(const platform::QFModelAsset& model) {
    auto loaded = host::loadModel(host::resourceFilePath(model.modelDefinition.meshName.url).string());
    if (!loaded) {
        throw std::runtime_error(loaded.error);
    }
    using Channel = platform::QFMaterialTextureChannel;
    const auto& definition = model.modelDefinition.materialNames.front().materialDefinition;
    host::PhysicallyBasedMaterial material;
    if (auto base = catalogueTexture(definition, Channel::baseColor)) {
        material.baseColor.texture = host::MaterialTexture{base};
    }
    if (auto roughness = catalogueTexture(definition, Channel::roughness)) {
        material.roughness = {1.0f, host::MaterialTexture{roughness}};
    }
    if (auto opacity = catalogueTexture(definition, Channel::opacity)) {
        material.blending = host::Blending::transparent(1.0f, host::MaterialTexture{opacity});
    }
    // A deck or tray material draws with its custom shader, whose lanes the table sets.
    host::Material dressed = material;
    // The custom material replaces the plain one entirely and takes over just its base colour
    // texture and roughness.
    if (const auto* custom = std::get_if<platform::QFMaterialType::custom>(&definition.type.value)) {
        host::CustomMaterial shaded;
        shaded.surfaceShader = std::string(platform::toString(custom->shader));
        shaded.baseColor.texture = material.baseColor.texture;
        shaded.roughness = material.roughness;
        dressed = shaded;
    }
    // A std::function rather than auto, because the lambda calls itself by name to reach parts
    // nested at any depth.
    std::function<void(host::Entity&)> dress = [&](host::Entity& entity) {
        if (auto* component = entity.get<host::ModelComponent>()) {
            for (auto& slot : component->materials) {
                slot = dressed;
            }
        }
        for (const auto& child : entity.children()) {
            dress(*child);
        }
    };
    dress(*loaded.entity);
    return {model.modelDefinition, loaded.entity};
}

inline HeartsAssetManifest catalogueManifest(cards::CardAssetDatabase::Theme theme) {
    namespace catalogue = cards::Card3DAssetsSmall;
    HeartsAssetManifest manifest;
    for (const cards::Rank rank : cards::allRanks) {
        for (const cards::Suit suit : cards::allSuits) {
            manifest.cards[rank][suit] = loadCatalogueModel(cards::cardModelAsset(theme, suit, rank));
        }
    }
    manifest.cardTray = loadCatalogueModel(catalogue::cardUIUICardPlacementNormalPlainModelModel());
    manifest.dropSpot = loadCatalogueModel(catalogue::cardUICardBlueIdleUICardDropHintModel());
    manifest.hoverDropSpot = loadCatalogueModel(catalogue::cardUICardBlueHoverUICardDropHintHoverModel());
    manifest.cancelSpot = loadCatalogueModel(catalogue::cardUICardYellowIdleUICardDropHintModel());
    manifest.brokenHeartsModel =
        loadCatalogueModel(Hearts3DAssetsSmall::heartsUIHeartBreakUIHeartBreakModelModel());
    manifest.shootTheMoonModel = loadCatalogueModel(Hearts3DAssetsSmall::heartsMoonTrophyShootTheMoonModel());
    manifest.configuration.theme = theme;
    return manifest;
}

} // namespace hearts::testing
