#pragma once

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace backgammon {

// The faces of the dice (and the cube) of the table's models: 1 up, 6 down, 5 towards +z, 2
// towards -z, 3 towards -x, 4 towards +x.

// The die turned so that `value` faces up, turned `spin` radians about the vertical.
glm::quat dieOrientation(int value, float spin = 0.0f);
// The value facing up for a die so turned.
int dieFaceUp(const glm::quat& orientation);
// Two red bars crossed over the top face of a die of that edge: no move can use it.
std::shared_ptr<host::Entity> dieCross(float dieEdge, const std::string& name);

} // namespace backgammon
