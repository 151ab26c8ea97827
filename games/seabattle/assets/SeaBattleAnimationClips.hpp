#pragma once

#include "host/scene/AnimationResource.hpp"
#include "host/scene/Entity.hpp"

#include <memory>

// The clips the sea battle cuts out of its loaded models. Each is null (and logged) when the
// model carries no clip or one too short for the window: what it moves then stays put.
namespace seabattle::SeaBattleAnimationClips {

// Where the game box's lid swings open in the box model's clip, in seconds (40/24 to 58/24);
// the window's first instant shows the box closed.
inline constexpr double gameBoxOpenBegin = 40.0 / 24.0;
inline constexpr double gameBoxOpenEnd = 58.0 / 24.0;

// The missile silo's clip: its hatch opens and the missile rises until 55/24 s, and the two
// go back by 79/24 s.
inline constexpr double siloOpenBegin = 0.0;
inline constexpr double siloOpenEnd = 55.0 / 24.0;
inline constexpr double siloCloseBegin = 55.0 / 24.0;
inline constexpr double siloCloseEnd = 79.0 / 24.0;

// The game box's opening, cut out of the first clip the loaded box carries.
std::shared_ptr<const host::AnimationResource> gameBoxOpen(const host::Entity& gameBox);

// The silo's opening and closing, cut out of the first clip the loaded silo carries.
std::shared_ptr<const host::AnimationResource> missileSiloOpen(const host::Entity& silo);
std::shared_ptr<const host::AnimationResource> missileSiloClose(const host::Entity& silo);

// The first instant of the game box's clip (the box shut) and of the opening's flight (the
// fleet and the missiles in the box), to set them back before they play.
std::shared_ptr<const host::AnimationResource> gameBoxIdleClosed(const host::Entity& gameBox);
std::shared_ptr<const host::AnimationResource> introReset(const host::Entity& introLocators);

// The opening's flight of the fleet and two missiles out of the game box: the whole first clip
// of the opening's locators model. Its first instant shows them all in the box.
std::shared_ptr<const host::AnimationResource> introFlight(const host::Entity& introLocators);

} // namespace seabattle::SeaBattleAnimationClips
