#pragma once

#include "games/backgammon/rules/BackgammonColor.hpp"

#include "host/scene/Entity.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>
#include <string>

namespace backgammon {

// Text on the backgammon table lies on a plate of dark walnut of its own, in a pale ink, both
// unlit so that the light of the room dims neither: the wood of the table runs from dark grain
// to light, and no ink reads on all of it.
//
// Dark walnut (#281B11) as linear light.
inline constexpr host::Color labelPlateTint{0.0212f, 0.0110f, 0.0056f, 1.0f};

// The side of the table a colour's text reads from: that of the colour this device plays, or,
// where neither colour is this device's, the colour's own.
inline BackgammonColor readingSide(BackgammonColor owner, std::optional<BackgammonColor> viewer) {
    return viewer.value_or(owner);
}
// What reads from light's side (+z) turned to read from `side`: a half turn about the vertical
// for dark's.
glm::quat towardsSide(BackgammonColor side);

// A plate of that size, centred on its entity, in the plate's colour.
std::shared_ptr<host::Entity> makeLabelPlate(const std::string& name, glm::vec3 size);
// Unlit ink for text on a plate, one line `rowMm` millimetres high: off-white unless another
// pale ink is given.
platform::QFLabelStyle plateLabelStyle(float rowMm, host::Rgba ink = platform::QFTextColors::offWhite());

// A player's name upright on its own plate, the plate following the name's width up to
// `maxWidth` (a longer name is drawn smaller to fit). The name faces +z, the plate just behind.
class BackgammonNameLabel {
public:
    BackgammonNameLabel(const std::string& name, float maxWidth);

    void setName(const platform::QFString& name);
    const std::shared_ptr<host::Entity>& entity() const { return root_; }
    const std::shared_ptr<platform::QFLabel>& label() const { return label_; }
    const std::shared_ptr<host::Entity>& plate() const { return plate_; }

private:
    void fitPlate();

    std::shared_ptr<host::Entity> root_;
    std::shared_ptr<platform::QFLabel> label_;
    std::shared_ptr<host::Entity> plate_;
};

} // namespace backgammon
