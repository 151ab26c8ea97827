#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/TextureResource.hpp"

#include <memory>

namespace reversi {

// The colour circle beside a score: 880 x 880 pixels of one grey (0 black, 1 white), opaque to
// 10/11 of the radius and fading out to the edge. Drawn once per table.
std::shared_ptr<host::TextureResource> makeScoreCircleTexture(float grey);

// The circle as an image of 0.025 x 0.025 m facing the entity's +z, like the plates' widgets;
// none (told in the game's log) when its texture cannot be made, and the plate goes without it.
std::shared_ptr<host::Entity> makeScoreCircle(float grey);

} // namespace reversi
