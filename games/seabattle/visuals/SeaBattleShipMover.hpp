#pragma once

#include "games/seabattle/visuals/SeaBattleTicker.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace seabattle {

// Glides a ship to the pose its placement gave it: each frame it covers 30 % of the distance
// left and turns 15 % of the way left, whatever the frame's length, and is done once the ship
// sits on its target (within about 0.3 mm) turned to within 0.001 of its heading. Positions
// and turns are those relative to `root`, the ship's parent.
class SeaBattleShipMover final : public SeaBattleTickable {
public:
    SeaBattleShipMover(std::shared_ptr<host::Entity> root, std::shared_ptr<host::Entity> ship,
                       std::int64_t entityID, const glm::vec3& targetPosition,
                       const glm::quat& targetOrientation);

    Kind kind() const override { return Kind::shipMover; }
    const host::Entity* movedEntity() const override { return shipEntity_.get(); }
    bool tick(double deltaTime) override;
    std::optional<std::int64_t> shipEntityID() const override { return entityID_; }

    std::int64_t entityID() const { return entityID_; }
    const glm::vec3& targetPosition() const { return targetPosition_; }
    const glm::quat& targetOrientation() const { return targetOrientation_; }

    // The finish test of a tick: the ship on its target and turned as it is to be.
    static bool hasArrived(const glm::vec3& position, const glm::quat& orientation,
                           const glm::vec3& targetPosition, const glm::quat& targetOrientation);

private:
    std::shared_ptr<host::Entity> rootEntity_;
    std::shared_ptr<host::Entity> shipEntity_;
    std::int64_t entityID_;
    glm::vec3 targetPosition_;
    glm::quat targetOrientation_;
};

} // namespace seabattle
