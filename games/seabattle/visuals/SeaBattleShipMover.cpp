#include "games/seabattle/visuals/SeaBattleShipMover.hpp"

#include <glm/glm.hpp>

#include <cmath>

namespace seabattle {

namespace {

constexpr float arrivedDistanceSquared = 1e-7f;
constexpr float arrivedTurn = 0.001f;
// The share of the way left that a ship keeps after a tick, in place and in turn.
constexpr float keptShare = 0.7f;
constexpr float keptTurnShare = 0.85f;

glm::vec4 components(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// The spherical step from `target` towards `from` at `share` of the way: the weight `share`
// falls on `from`, the rest on the target.
glm::quat turnFrom(const glm::quat& from, const glm::quat& target, float share) {
    const glm::vec4 o = components(from), t = components(target);
    const float theta = 2.0f * std::atan2(glm::length(t - o), glm::length(t + o));
    const float rest = 1.0f - share;
    float wFrom = share, wTarget = rest;
    if (theta != 0.0f) {
        const float s = std::sin(theta);
        wFrom = std::sin(share * theta) / s;
        wTarget = std::sin(rest * theta) / s;
    }
    const glm::vec4 q = o * wFrom + t * wTarget;
    const float lengthSquared = glm::dot(q, q);
    if (lengthSquared == 0.0f || !std::isfinite(lengthSquared))
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec4 n = q / std::sqrt(lengthSquared);
    return glm::quat(n.w, n.x, n.y, n.z);
}

} // namespace

SeaBattleShipMover::SeaBattleShipMover(std::shared_ptr<host::Entity> root, std::shared_ptr<host::Entity> ship,
                                       std::int64_t entityID, const glm::vec3& targetPosition,
                                       const glm::quat& targetOrientation)
    : rootEntity_(std::move(root)), shipEntity_(std::move(ship)), entityID_(entityID),
      targetPosition_(targetPosition), targetOrientation_(targetOrientation) {}

bool SeaBattleShipMover::hasArrived(const glm::vec3& position, const glm::quat& orientation,
                                    const glm::vec3& targetPosition, const glm::quat& targetOrientation) {
    const glm::vec3 d = position - targetPosition;
    return glm::distance(components(orientation), components(targetOrientation)) <= arrivedTurn &&
           glm::dot(d, d) < arrivedDistanceSquared;
}

bool SeaBattleShipMover::tick(double) {
    // The hull is a child of the root: its own position and turn are those relative to it.
    const glm::vec3 c = shipEntity_->position();
    glm::vec3 n = targetPosition_ + keptShare * (c - targetPosition_);
    const glm::vec3 gap = n - targetPosition_;
    const float d2 = glm::dot(gap, gap);
    if (d2 < arrivedDistanceSquared)
        n = targetPosition_;
    shipEntity_->setPosition(n);
    glm::quat o = shipEntity_->orientation();
    // The shorter way round.
    if (glm::dot(components(o), components(targetOrientation_)) < 0.0f)
        o = glm::quat(-o.w, -o.x, -o.y, -o.z);
    const glm::quat q = turnFrom(o, targetOrientation_, keptTurnShare);
    shipEntity_->setOrientation(q);
    return glm::distance(components(q), components(targetOrientation_)) <= arrivedTurn &&
           d2 < arrivedDistanceSquared;
}

} // namespace seabattle
