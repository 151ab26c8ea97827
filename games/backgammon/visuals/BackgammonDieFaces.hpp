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
// The cross over a die no move can use, lying flat about its origin: the catalogue's model, or
// without one two red bars a little longer than the die's edge.
std::shared_ptr<host::Entity> dieCross(const std::shared_ptr<host::Entity>& model, float dieEdge,
                                       const std::string& name);

} // namespace backgammon
