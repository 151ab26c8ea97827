#pragma once

#include "games/seabattle/visuals/SeaBattleTicker.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace seabattle {

// A missile in the air: each frame it takes its place on the eased arc from the attacker's silo
// to the cell fired at (SeaBattleMissileFlight). It flies on until the impact takes it off the
// ticker (removeAllMissiles) and out of the scene.
class SeaBattleMissile final : public SeaBattleTickable {
public:
    SeaBattleMissile(std::shared_ptr<host::Entity> missile, const glm::vec3& from, const glm::vec3& to,
                     float arcPeak, float height, double seconds);

    Kind kind() const override { return Kind::missile; }
    const host::Entity* movedEntity() const override { return missile_.get(); }
    bool tick(double deltaTime) override;

    const std::shared_ptr<host::Entity>& entity() const { return missile_; }

private:
    std::shared_ptr<host::Entity> missile_;
    glm::vec3 from_, to_;
    float arcPeak_, height_;
    double seconds_;
    glm::vec3 scale_;
    double elapsed_ = 0.0;
    glm::quat last_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace seabattle
