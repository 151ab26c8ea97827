/*
 * Supplies widget tests with a BasicUiAssets made of generated boxes and tiny textures, and with a
 * ray cast helper for finding what lies in a given direction. The entity names and the kinds of
 * material are what matter here: tests recognise a model by its name, and widgets and tests look
 * for particular materials. A test takes a set from standInUiAssets, builds its widgets from it
 * and then inspects the entities.
 */
#pragma once

// Stand-in interface assets for widget tests; the coordinator that records registrations is
// platform/input/tests/RecordingInputCoordinator.hpp.

#include "platform/widgets3d/BasicUiAssets.hpp"

#include "platform/input/InputHandlerType.hpp"
#include "platform/input/tests/RecordingInputCoordinator.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/Scene.hpp"

#include <memory>

namespace platform::testing {

// The name ends up on the entity, where a test can read it back. The mesh is a plain box with one
// simple material, so models that need another material are built by hand below.
inline QFModel boxModel(const std::string& name, host::Vec3 size) {
    host::ModelComponent model{host::MeshResource::generateBox(size), {host::SimpleMaterial{}}};
    return QFModel{{}, host::ModelEntity::make(name, std::move(model))};
}

inline std::shared_ptr<BasicUiAssets> standInUiAssets() {
    auto a = std::make_shared<BasicUiAssets>();
    const host::Vec3 longButton{0.12f, 0.03f, 0.01f}, round{0.044f, 0.044f, 0.01f};
    // The four states of a button share a size and differ by name, which is how the one on show
    // can be told.
    a->buttonNeutralDefaultButtonRectlongModel = boxModel("long.default", longButton);
    a->buttonNeutralHoveredButtonRectlongModel = boxModel("long.hovered", longButton);
    a->buttonPressedButtonRectlongModel = boxModel("long.pressed", longButton);
    a->buttonDisabledButtonRectlongModel = boxModel("long.disabled", longButton);
    a->buttonNegativeDefaultButtonCloseModel = boxModel("close.default", round);
    a->buttonNegativeHoveredButtonCloseModel = boxModel("close.hovered", round);
    a->buttonPressedButtonCloseModel = boxModel("close.pressed", round);
    a->buttonDisabledButtonCloseModel = boxModel("close.disabled", round);
    a->buttonNeutralDefaultButtonPlayModel = boxModel("play.default", round);
    a->buttonNeutralHoveredButtonPlayModel = boxModel("play.hovered", round);
    a->buttonPressedButtonPlayModel = boxModel("play.pressed", round);
    a->buttonDisabledButtonPlayModel = boxModel("play.disabled", round);
    a->roundButtonShadow = boxModel("shadow", {0.05f, 0.05f, 0.001f});
    // The message plate: a model with the five joints the hint box moves.
    auto plate = host::ModelEntity::make(
        "HintBox", host::ModelComponent{host::MeshResource::generateBox(host::Vec3(0.18f, 0.01f, 0.05f)),
                                        {host::SimpleMaterial{}}});
    // Five joint paths go with five default transforms, and the two lists have to stay the same
    // length. The four corners are children of the first joint, as their paths say.
    plate->setJoints({"Joint_Hintbox", "Joint_Hintbox/joint_up_left", "Joint_Hintbox/joint_up_right",
                      "Joint_Hintbox/joint_down_left", "Joint_Hintbox/joint_down_right"},
                     std::vector<host::Transform>(5));
    a->hintBoxModel = QFModel{{}, plate};
    a->hintBoxHeaderModel = boxModel("HintBoxHeader", {3.0f, 0.7f, 0.08f});
    // Two by two pixels of four bytes make the 16 bytes, all 255: opaque white.
    host::RgbaBitmap arrow{2, 2, std::vector<std::uint8_t>(16, 255)};
    a->hintBoxIconArrowUp = host::TextureResource::make(arrow);
    a->hintBoxIconArrowLeft = host::TextureResource::make(arrow);
    a->hintBoxIconArrowRight = host::TextureResource::make(arrow);
    // Name tags, the score wedge (custom material: the seat colour is its custom value) and
    // feedback markers (lit, so that they can fade).
    const host::Vec3 tagSize{0.03f, 0.03f, 0.004f};
    a->nameTagIconRimNameTagIconRimModel = boxModel("rim", tagSize);
    // Calls boxModel anew for each of the twelve plates, so that no two fields share an entity and
    // renaming one leaves the others alone.
    for (auto* m :
         {&a->nameTagIconPlateSinglePlayerNameTagIconModel, &a->nameTagIconPlateYellowNameTagIconModel,
          &a->nameTagIconPlateGreenNameTagIconModel, &a->nameTagIconPlateRedNameTagIconModel,
          &a->nameTagIconPlateBlueNameTagIconModel, &a->nameTagIconPlatePinkNameTagIconModel,
          &a->nameTagIconPlatePurpleNameTagIconModel, &a->nameTagIconPlateCyanNameTagIconModel,
          &a->nameTagIconPlateWhiteNameTagIconModel, &a->nameTagIconPlateAIRedNameTagIconModel,
          &a->nameTagIconPlateAIYellowNameTagIconModel, &a->nameTagIconPlateAIBlueNameTagIconModel})
        *m = boxModel("plate", tagSize);
    // Has to come after the loop, which replaces the models. The seat tests look for these two
    // names; the other plates stay plain "plate".
    a->nameTagIconPlateWhiteNameTagIconModel.entity->setName("plate.white");
    a->nameTagIconPlateAIBlueNameTagIconModel.entity->setName("plate.aiBlue");
    // The score card tests read the seat colour with std::get of a CustomMaterial, so the wedge
    // cannot use the simple material of boxModel.
    host::CustomMaterial wedgeMaterial;
    a->scoreWedgeFourPlayers = QFModel{
        {},
        host::ModelEntity::make(
            "wedge", host::ModelComponent{host::MeshResource::generateBox(host::Vec3(0.05f, 0.01f, 0.05f)),
                                          {wedgeMaterial}})};
    auto marker = [](const char* name) {
        return QFModel{
            {},
            host::ModelEntity::make(
                name, host::ModelComponent{host::MeshResource::generateBox(host::Vec3(0.05f, 0.002f, 0.05f)),
                                           {host::PhysicallyBasedMaterial{}}})};
    };
    // Available and cancel have a highlighted twin for hovering, the warning has a single model.
    a->feedbackBaseModel = marker("available");
    a->customFeedbackBaseModel_NormalHightlight = marker("availableHighlight");
    a->customFeedbackBaseModel_Cancel = marker("cancel");
    a->customFeedbackBaseModel_CancelHightlight = marker("cancelHighlight");
    a->customFeedbackBaseModel_Warning = marker("warning");
    return a;
}

// The entity a ray from `origin` along `direction` hits first in the scene, through the scene's
// own ray cast (collision shapes as the widgets set them).
inline EntityPtr hitBy(host::Scene& scene, host::Vec3 origin, host::Vec3 direction) {
    // Looks no further than 10 units and takes the first hit in the list, so it relies on the ray
    // cast putting the nearest one in front. A miss gives null, which callers have to expect.
    auto hits = scene.raycast(origin, direction, 10.0f);
    return hits.empty() ? nullptr : hits.front().entity;
}

} // namespace platform::testing
