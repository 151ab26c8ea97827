#pragma once

#include "host/scene/AnimationResource.hpp"
#include "host/scene/Entity.hpp"

#include <memory>

// The clips the sea battle cuts out of its loaded models.
namespace seabattle::SeaBattleAnimationClips {

// Where the game box's lid swings open in the box model's clip, in seconds (40/24 to 58/24);
// the window's first instant shows the box closed.
inline constexpr double gameBoxOpenBegin = 40.0 / 24.0;
inline constexpr double gameBoxOpenEnd = 58.0 / 24.0;

// The game box's opening, cut out of the first clip the loaded box carries. Null (and logged)
// when the model carries no clip or one too short for the window: the box then stays closed.
std::shared_ptr<const host::AnimationResource> gameBoxOpen(const host::Entity& gameBox);

} // namespace seabattle::SeaBattleAnimationClips
