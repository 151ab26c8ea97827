/*
 * Turns a catalogue model's description into an entity tree ready to be drawn. loadCatalogueModel
 * reads the mesh, has sceneMaterial build a material from each definition it uses, and writes that
 * into the slots of the matching model entities; sceneMaterial fetches its textures channel by
 * channel through catalogueTexture. No state is kept between calls, and an unreadable mesh or
 * texture ends the whole load with a std::runtime_error.
 */
#include "platform/pictures/CatalogueModels.hpp"

#include "host/scene/ModelEntity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"

#include <functional>
#include <stdexcept>

namespace platform {

std::optional<host::MaterialTexture> catalogueTexture(const QFMaterialDefinition& definition,
                                                      QFMaterialTextureChannel channel) {
    const auto found = definition.textures.find(channel);
    if (found == definition.textures.end())
        return std::nullopt;
    // Base colour and emissive textures hold colours and normals have a semantic of their own.
    // What is left, such as roughness, metallic and opacity, holds plain quantities, so it is
    // loaded raw.
    const auto semantic =
        channel == QFMaterialTextureChannel::baseColor || channel == QFMaterialTextureChannel::emissive
            ? host::TextureSemantic::color
        : channel == QFMaterialTextureChannel::normal ? host::TextureSemantic::normal
                                                      : host::TextureSemantic::raw;
    auto texture = host::TextureResource::load(host::resourceFilePath(found->second.url).string(), semantic);
    if (!texture)
        throw std::runtime_error("cannot load " + found->second.url);
    return host::MaterialTexture{texture};
}

host::Material sceneMaterial(const QFMaterialDefinition& definition) {
    using Channel = QFMaterialTextureChannel;
    // Worked out before the branch because both kinds of material use it. Without an opacity
    // texture the blending keeps its default.
    const auto opacity = catalogueTexture(definition, Channel::opacity);
    const host::Blending blending = opacity ? host::Blending::transparent(1.0f, opacity) : host::Blending{};
    if (std::holds_alternative<QFMaterialType::unlit>(definition.type.value)) {
        host::UnlitMaterial unlit;
        unlit.color.texture = catalogueTexture(definition, Channel::baseColor);
        unlit.blending = blending;
        return unlit;
    }
    host::PhysicallyBasedMaterial pbr;
    pbr.baseColor.texture = catalogueTexture(definition, Channel::baseColor);
    // The factor 1.0 leaves the texture's values unscaled. When the channel is missing the
    // material keeps its own default instead of being set to 1.0; metallic and emissive follow the
    // same pattern.
    if (auto roughness = catalogueTexture(definition, Channel::roughness))
        pbr.roughness = {1.0f, roughness};
    if (auto metallic = catalogueTexture(definition, Channel::metallic))
        pbr.metallic = {1.0f, metallic};
    pbr.normal.texture = catalogueTexture(definition, Channel::normal);
    if (auto emissive = catalogueTexture(definition, Channel::emissive))
        pbr.emissiveColor = {host::Color::white(), emissive};
    pbr.blending = blending;
    return pbr;
}

std::shared_ptr<host::Entity> loadCatalogueModel(const QFModelAsset& model) {
    auto loaded = host::loadModel(host::resourceFilePath(model.modelDefinition.meshName.url).string());
    if (!loaded)
        throw std::runtime_error(loaded.error);
    // The first material dresses the entity it names (every model entity when it names none);
    // each further one that names an entity dresses that one.
    const auto& materials = model.modelDefinition.materialNames;
    // Order matters, since a later material overwrites an earlier one on the same entity. With an
    // unnamed first material, a second naming "lid" and an unnamed third, every model entity gets
    // the first, "lid" then gets the second, and the third is skipped.
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const auto& definition = materials[i].materialDefinition;
        if (i > 0 && !definition.entityName)
            continue;
        const host::Material material = sceneMaterial(definition);
        // A std::function, because the lambda has to call itself. It captures by reference, which
        // holds as it is only called within this pass of the loop. The walk goes on below entities
        // that do not match, so several entities sharing the name are all dressed.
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
    }
    return loaded.entity;
}

} // namespace platform
