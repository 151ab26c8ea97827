#pragma once

#include "games/wordgame/assets/WordGameAssetManifest.hpp"

#include "host/scene/AnimationResource.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <string>

namespace wordgame::testing {

// A model tree as the loader hands it: named nodes, a locator's place on its first child.
inline std::shared_ptr<host::Entity> node(const std::string& name,
                                          const std::shared_ptr<host::Entity>& parent, host::Vec3 at = {}) {
    auto entity = host::Entity::make(name);
    entity->setPosition(at);
    parent->addChild(entity);
    return entity;
}
inline void locator(const std::string& name, const std::shared_ptr<host::Entity>& parent, host::Vec3 at) {
    node(name + "_Place", node(name, parent), at);
}

inline WordGameAssetManifest::Models standInModels(bool withNineKeys = true) {
    WordGameAssetManifest::Models m;
    m.typewriter = host::Entity::make("Typewriter.glb");
    auto root = node("RootNode", m.typewriter, {0, 0, 0.1f});
    node("Typewriter", root);
    auto seven = node("Locators7", root);
    // Child order, not names, orders the keys; a bare "Key_" counts; other names do not.
    for (const char* name : {"Key_2", "Center", "Key_0", "Enter", "Key_", "Shuffle", "Delete", "Keys"})
        locator(name, seven, {0.01f, 0, 0});
    if (withNineKeys) {
        auto nine = node("Locators9", root);
        for (const char* name : {"Center", "Enter", "Shuffle", "Delete", "Key_0"})
            locator(name, nine, {0.02f, 0, 0});
    }
    locator("Paper_0", node("LocatorsPaper", root), {0, 0.1f, 0});
    node("LocatorLevelText", root, {0.3f, 0, 0});
    node("LocatorTypewriterPopupBox", root, {0, 0.2f, 0});
    m.meter = host::Entity::make("Meter.glb");
    auto levels = node("LocatorMeter", node("Meter", m.meter));
    for (int i = 0; i < 9; ++i)
        node("Level_" + std::to_string(i), levels, {0.01f * static_cast<float>(i), 0, 0});
    for (auto* model :
         {&m.typewriterShadow, &m.key, &m.mustUseKey, &m.paper, &m.shuffleButton, &m.submitButton,
          &m.deleteButton, &m.hintButton, &m.popupBox, &m.starParticle, &m.levelCircle})
        *model = host::Entity::make("Model");
    // Letter keys are pressed by the hull of their own mesh: a flat cap 4 cm across.
    for (auto* key : {&m.key, &m.mustUseKey})
        *key = host::ModelEntity::make("Key", {host::MeshResource::generateBox({0.04f, 0.012f, 0.04f}), {}});
    // The star rises over half a second.
    m.starParticle->addChild(host::Entity::make("Stars"));
    host::AnimationTrack rise;
    rise.target = "Stars";
    rise.translationTimes = {0.0f, 0.5f};
    rise.translations = {{0, 0, 0}, {0, 0.05f, 0}};
    m.starParticle->setAvailableAnimations(
        {host::AnimationResource::make("default subtree animation", host::AnimationDefinition{{rise}, 0.5})});
    return m;
}

} // namespace wordgame::testing
