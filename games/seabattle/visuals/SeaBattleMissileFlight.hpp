#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace seabattle {

// Where a missile is and where its nose (the model's +y) points.
struct SeaBattleMissilePose {
    glm::vec3 position;
    glm::quat orientation;
};

// The missile at the fraction t of its flight (held in [0, 1]) on a parabola from `from` to
// `to` whose top lies `peak` above the higher end. The nose follows the course; where the
// course has no direction (a flight that starts where it ends, at its top) the previous
// orientation is kept, so the missile never turns to nothing.
SeaBattleMissilePose missilePose(const glm::vec3& from, const glm::vec3& to, float peak, double t,
                                 const glm::quat& previous);

} // namespace seabattle
