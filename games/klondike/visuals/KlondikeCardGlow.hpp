#pragma once

#include "platform/animation/AnimationRig.hpp"

#include "host/scene/Entity.hpp"

#include <memory>
#include <vector>

namespace klondike {

// How strongly the card glows red (0: not at all, 1: fully: its colour reddened and a red light
// added), over every lit material of its
// model. A card without a model, or with only unlit materials, shows nothing.
void setRefusalGlow(host::Entity& card, float strength);
// How strongly the card glows now (0 without a lit material).
float refusalGlowOf(host::Entity& card);

// The cards flare up red and fade again: 0.1 s up, 0.05 s held, 0.3 s down.
platform::MetaRigPtr refusalGlowPulse(const std::vector<std::shared_ptr<host::Entity>>& cards);

} // namespace klondike
