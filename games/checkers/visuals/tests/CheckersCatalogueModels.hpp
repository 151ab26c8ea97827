#pragma once

// Loads catalogue models for tests and pictures of the table: the mesh's stand-in file, dressed
// with the catalogue's materials (their textures read from the bundle), as the asset loader will.

#include "games/checkers/assets/catalogue/Checkers3DAssetsSmall.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"

#include <stdexcept>

namespace checkers::testing {

inline std::optional<host::MaterialTexture> catalogueTexture(const platform::QFMaterialDefinition& definition,
                                                             platform::QFMaterialTextureChannel channel) {
    const auto found = definition.textures.find(channel);
    if (found == definition.textures.end())
        return std::nullopt;
    const auto semantic = channel == platform::QFMaterialTextureChannel::baseColor ||
                                  channel == platform::QFMaterialTextureChannel::emissive
                              ? host::TextureSemantic::color
                          : channel == platform::QFMaterialTextureChannel::normal ? host::TextureSemantic::normal
                                                                                  : host::TextureSemantic::raw;
    auto texture = host::TextureResource::load(host::resourceFilePath(found->second.url).string(), semantic);
    if (!texture)
        throw std::runtime_error("cannot load " + found->second.url);
    return host::MaterialTexture{texture};
}

inline host::Material sceneMaterial(const platform::QFMaterialDefinition& definition) {
    using Channel = platform::QFMaterialTextureChannel;
    const auto opacity = catalogueTexture(definition, Channel::opacity);
    const host::Blending blending = opacity ? host::Blending::transparent(1.0f, opacity) : host::Blending{};
    if (std::holds_alternative<platform::QFMaterialType::unlit>(definition.type.value)) {
        host::UnlitMaterial unlit;
        unlit.color.texture = catalogueTexture(definition, Channel::baseColor);
        unlit.blending = blending;
        return unlit;
    }
    host::PhysicallyBasedMaterial pbr;
    pbr.baseColor.texture = catalogueTexture(definition, Channel::baseColor);
    if (auto roughness = catalogueTexture(definition, Channel::roughness))
        pbr.roughness = {1.0f, roughness};
    if (auto metallic = catalogueTexture(definition, Channel::metallic))
        pbr.metallic = {1.0f, metallic};
    if (auto emissive = catalogueTexture(definition, Channel::emissive))
        pbr.emissiveColor = {host::Color::white(), emissive};
    pbr.normal.texture = catalogueTexture(definition, Channel::normal);
    pbr.blending = blending;
    return pbr;
}

// The model's entity tree with its material on the entity it names (or on every model entity).
inline std::shared_ptr<host::Entity> loadCatalogueModel(const platform::QFModelAsset& model) {
    auto loaded = host::loadModel(host::resourceFilePath(model.modelDefinition.meshName.url).string());
    if (!loaded)
        throw std::runtime_error(loaded.error);
    const auto& definition = model.modelDefinition.materialNames.front().materialDefinition;
    const host::Material material = sceneMaterial(definition);
    std::function<void(host::Entity&)> dress = [&](host::Entity& entity) {
        if (auto* component = entity.get<host::ModelComponent>();
            component && (!definition.entityName || entity.name() == *definition.entityName)) {
            for (auto& slot : component->materials)
                slot = material;
        }
        for (const auto& child : entity.children())
            dress(*child);
    };
    dress(*loaded.entity);
    return loaded.entity;
}

inline CheckersBoardModels catalogueBoardModels(CheckersTheme theme = CheckersTheme::wood) {
    namespace catalogue = Checkers3DAssetsSmall;
    const CheckersThemeModels themed = CheckersThemeModels::of(theme);
    CheckersBoardModels models{loadCatalogueModel(themed.board),
                               loadCatalogueModel(assets3d::AO3DAssetsSmall::aoaoaoChessBoardModel()),
                               loadCatalogueModel(themed.whitePiece),
                               loadCatalogueModel(themed.redPiece),
                               loadCatalogueModel(catalogue::checkersFeedbackTileSelectedCheckersHighlightModel()),
                               loadCatalogueModel(catalogue::checkersFeedbackTileSelectedHighlightCheckersHighlightModel()),
                               loadCatalogueModel(catalogue::checkersFeedbackTileWarningCheckersHighlightModel()),
                               {},
                               nullptr};
    models.boneyard = CheckersBoneyardPlaces::fromBoard(*models.board);
    return models;
}

} // namespace checkers::testing
