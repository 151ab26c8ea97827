#include "runner/StandInAssetLoader.hpp"

#include "host/scene/ModelEntity.hpp"
#include "platform/animation/QFMaterialFactory.hpp"
#include "runner/TableCatalogue.hpp"

#include <stdexcept>

namespace runner {

namespace {

host::Material wood(float r, float g, float b) {
    host::PhysicallyBasedMaterial m;
    m.baseColor.tint = host::Color{r, g, b, 1};
    m.roughness.scale = 0.55f;
    return m;
}

// A table top as wide and deep as the table's own (2 m by 1.3 m), 4 cm thick, whose upper face
// lies at the root's origin: whatever a game lays on the table's edges (a score, an undo plate)
// lies on wood, not over the backdrop.
std::shared_ptr<host::Entity> tableTop(const std::string& name) {
    auto root = host::Entity::make(name);
    auto top = host::ModelEntity::make(
        "VirtualTableModel", host::ModelComponent{host::MeshResource::generateBox({2.0f, 0.04f, 1.3f}),
                                                  {wood(0.45f, 0.27f, 0.14f)}});
    top->setPosition({0, -0.02f, 0});
    root->addChild(top);
    return root;
}

std::shared_ptr<host::Entity> occluder(const std::string& name) {
    auto root = host::Entity::make(name);
    root->addChild(host::ModelEntity::make(
        "GameBoardOccluderLarge", host::ModelComponent{host::MeshResource::generateBox({0.9f, 0.001f, 0.5f}),
                                                       {host::OcclusionMaterial{}}}));
    return root;
}

// A dome 30 m across, drawn without light, in the warm dusk of a reading room.
std::shared_ptr<host::Entity> dome(const std::string& name) {
    host::UnlitMaterial unlit;
    unlit.color.tint = host::Color{0.32f, 0.24f, 0.18f, 1};
    // A sphere whose triangles are turned to face inwards, towards the camera within it.
    host::MeshResource::Data inward = host::MeshResource::generateSphere(15.0f, 24)->data();
    for (std::size_t i = 0; i + 2 < inward.indices.size(); i += 3)
        std::swap(inward.indices[i + 1], inward.indices[i + 2]);
    auto mesh = host::ModelEntity::make(
        "LibrarySkyboxDome", host::ModelComponent{host::MeshResource::make(std::move(inward)), {unlit}});
    auto root = host::Entity::make(name);
    root->addChild(mesh);
    return root;
}

std::shared_ptr<host::Entity> modelNamed(const std::string& name) {
    if (name == TableCatalogue::basicTableModel().name ||
        name == TableCatalogue::seaBattleTableModel().name ||
        name == TableCatalogue::seaBattleHolesTableModel().name)
        return tableTop(name);
    if (name == TableCatalogue::seaBattleOccluderModel().name)
        return occluder(name);
    if (name == TableCatalogue::librarySkyDome().name)
        return dome(name);
    throw std::runtime_error("no stand-in for the model " + name);
}

host::Material materialNamed(const std::string& name) {
    if (name == TableCatalogue::virtualTableDissolve().name) {
        // The dissolve as the asset loader's factory makes it: opaque, cutting the table away
        // fragment by fragment. A transparent one would put the whole table among the see-through
        // things and draw it over every plate and label laid on it beyond its middle.
        return platform::QFMaterialFactoryMetal().makeShaderMaterial(
            platform::QFShaderAsset::rhombDissolveTransparent);
    }
    if (name == TableCatalogue::basicTableMaterial().name)
        return wood(0.45f, 0.27f, 0.14f);
    if (name == TableCatalogue::seaBattleTableMaterial().name)
        return wood(0.30f, 0.36f, 0.42f);
    if (name == TableCatalogue::seaBattleHolesTableMaterial().name)
        return wood(0.30f, 0.36f, 0.42f);
    throw std::runtime_error("no stand-in for the material " + name);
}

} // namespace

SessionKlump StandInAssetLoader::build(const SessionKlumpDefinition& definition) {
    SessionKlump klump;
    for (const auto& asset : definition.modelsWithHierarchy)
        klump.modelsWithHierarchy[asset.name] =
            platform::QFModel{asset.modelDefinition, modelNamed(asset.name)};
    for (const auto& asset : definition.modelsFlattened)
        klump.modelsFlattened[asset.name] = platform::QFModel{asset.modelDefinition, modelNamed(asset.name)};
    for (const auto& asset : definition.materials)
        klump.materials[asset.name] = materialNamed(asset.name);
    for (const auto& skybox : definition.skyboxes) {
        if (skybox.name != TableCatalogue::libraryLighting().name)
            throw std::runtime_error("no stand-in for the skybox " + skybox.name);
        klump.skyboxes[skybox.name] = host::EnvironmentResource::make(skybox.name);
    }
    // The stand-in table is silent: every sound group loads as nothing.
    for (const auto& group : definition.audioGroups)
        klump.audioGroups[group] = nullptr;
    if (!definition.textures.empty())
        throw std::runtime_error("no stand-in for the texture " +
                                 definition.textures.front().textureAsset.url);
    if (!definition.images.empty())
        throw std::runtime_error("no stand-in for the image " + definition.images.front().url);
    return klump;
}

host::Task<SessionKlump> StandInAssetLoader::loadAssetKlump(SessionKlumpDefinition definition) {
    co_return build(definition);
}

} // namespace runner
