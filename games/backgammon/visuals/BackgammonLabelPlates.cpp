/*
 * Builds the plates and text styles for labels on the table, and a name label whose plate follows
 * its text. The label and its plate are siblings under one root, so scaling the plate does not
 * stretch the text. The plate is measured only in fitPlate, so names should change through
 * setName; text set directly on label() leaves the plate at its old size.
 */
#include "games/backgammon/visuals/BackgammonLabelPlates.hpp"

#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace backgammon {

namespace {

// The name's line, in millimetres, and the plate's margin round the text's plane.
constexpr float nameRowMm = 34.0f;
constexpr float namePlateMargin = 0.004f;
constexpr float namePlateThickness = 0.0008f;

} // namespace

glm::quat towardsSide(BackgammonColor side) {
    return side == BackgammonColor::light ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                                          : glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));
}

std::shared_ptr<host::Entity> makeLabelPlate(const std::string& name, glm::vec3 size) {
    host::UnlitMaterial material;
    material.color.tint = labelPlateTint;
    return host::ModelEntity::make(name,
                                   host::ModelComponent{host::MeshResource::generateBox(size), {material}});
}

platform::QFLabelStyle plateLabelStyle(float rowMm, host::Rgba ink) {
    return platform::QFLabelStyle::make({ink}, platform::QFLabelCasing::notAltered,
                                        platform::QFFontType::Role::sfProRounded_Semibold_NormalSize, rowMm,
                                        0.0f, platform::QFLabelStyle::defaultShadow(), std::nullopt,
                                        std::nullopt,
                                        platform::QFLabelMaterial{platform::QFLabelMaterial::unlit{}});
}

BackgammonNameLabel::BackgammonNameLabel(const std::string& name, float maxWidth) {
    root_ = host::Entity::make(name);
    platform::QFLabel::Options options;
    // The margins come off first so that the plate, not just the text, keeps within maxWidth: 0.2
    // leaves 0.192 for the text.
    options.maxWidth = maxWidth - 2 * namePlateMargin;
    // A name is written in capitals, as the lobby's seats, the leave banner and the win page
    // write it.
    platform::QFLabelStyle style = plateLabelStyle(nameRowMm);
    style.textCasing = platform::QFLabelCasing::uppercased;
    label_ = platform::QFLabel::initWithStyledString(platform::QFString::verbatim(" "), style, options);
    // A unit box stretched to the name's plane on every change.
    plate_ = makeLabelPlate(name + " Plate", {1.0f, 1.0f, namePlateThickness});
    // The box is centred on its entity, so this puts its front face half a thickness, 0.0004,
    // behind the text's plane; at zero it would stand in front of the text.
    plate_->setPosition({0.0f, 0.0f, -namePlateThickness});
    root_->addChild(plate_);
    root_->addChild(label_->entity());
    fitPlate();
}

void BackgammonNameLabel::setName(const platform::QFString& name) {
    label_->setText(name);
    fitPlate();
}

void BackgammonNameLabel::fitPlate() {
    const host::Vec2 size = label_->size();
    // The box is 1 by 1, so the scale is the plate's size: text of 0.1 by 0.034 gives 0.108 by
    // 0.042. The floor of 0.001 keeps a small plate for text without extent, and a z scale of 1
    // keeps the thickness.
    plate_->setScale({std::max(size.x, 0.001f) + 2 * namePlateMargin,
                      std::max(size.y, 0.001f) + 2 * namePlateMargin, 1.0f});
}

} // namespace backgammon
