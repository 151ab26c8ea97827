#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace seabattle {

// Where a missile is, where its nose (the model's +y) points and how large it is. The nose looks
// along the course with the world's up kept up, so the missile never rolls.
struct SeaBattleMissilePose {
    glm::vec3 position;
    glm::quat orientation;
    float scale = 1.0f;
};

// The fraction of the flight at which the arc is highest: half way, unless the flight crosses
// the table's middle (`midpoint`, along z) near either end, when the top moves by as much as
// the crossing lies past 0.8504 of the way (so a crossing early in the flight puts the top
// before the start: the arc begins above the straight line and only falls). A flight that does
// not cross the middle along z tops out half way.
float missileArcPeak(const glm::vec3& from, const glm::vec3& to, const glm::vec3& midpoint);

// The missile at the fraction t of its flight (held in [0, 1]): eased in and out from `from` to
// `to`, lifted by an arc of height `height` over the straight line whose top lies at `arcPeak`;
// full size until 13/14 of the way, then shrinking to half size on arrival. The nose follows
// the course; where the course has no direction (a flight that starts where it ends, at its
// top, or straight up or down) the previous orientation is kept, so the missile never turns to
// nothing.
SeaBattleMissilePose missilePose(const glm::vec3& from, const glm::vec3& to, float height, double t,
                                 const glm::quat& previous, float arcPeak = 0.5f);
// The same, the nose pointing along the step from `lastPosition` (where the missile stood a
// frame before) to its new place, as a flight seen frame by frame turns.
SeaBattleMissilePose missilePoseAfter(const glm::vec3& from, const glm::vec3& to, float height, double t,
                                      const glm::quat& previous, float arcPeak,
                                      const glm::vec3& lastPosition);

} // namespace seabattle
