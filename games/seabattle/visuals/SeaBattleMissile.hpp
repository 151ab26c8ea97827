#pragma once

#include "games/seabattle/visuals/SeaBattleTicker.hpp"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>

namespace seabattle {

// A missile in the air, on the clock: at each frame it takes its place on the eased arc from
// the attacker's silo to the cell fired at (SeaBattleMissileFlight) for the time gone since its
// launch, and 0.8 s after it, at the target, it runs its completion once and is done. Positions
// are those relative to `root`, the missile's parent.
class SeaBattleMissile final : public SeaBattleTickable {
public:
    static constexpr double flightSeconds = 0.8;
    // Seconds since 2001-01-01 00:00:00 UTC, or whatever clock the launch time was read on.
    using Clock = std::function<double()>;

    SeaBattleMissile(std::shared_ptr<host::Entity> root, std::shared_ptr<host::Entity> missile,
                     double startTime, const glm::vec3& origin, const glm::vec3& target,
                     const glm::vec3& tableMidpoint, std::function<void()> onComplete, Clock now);

    Kind kind() const override { return Kind::missile; }
    const host::Entity* movedEntity() const override { return missileEntity_.get(); }
    bool tick(double deltaTime) override;

    const std::shared_ptr<host::Entity>& entity() const { return missileEntity_; }
    float arcPeakT() const { return arcPeakT_; }

private:
    std::shared_ptr<host::Entity> rootEntity_;
    std::shared_ptr<host::Entity> missileEntity_;
    double startTime_;
    glm::vec3 originWorldPosition_, targetWorldPosition_, tableMidpointWorldPosition_;
    std::function<void()> onComplete_;
    float arcPeakT_;
    Clock now_;
    bool completed_ = false;
};

} // namespace seabattle
