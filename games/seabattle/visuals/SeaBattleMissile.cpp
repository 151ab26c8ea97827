/*
 * Places a missile by the clock time since its launch, not by summed frame times, so uneven frames
 * do not stretch the flight. Each tick gets a pose from missilePoseAfter, applies it to the
 * entity, and returns true from arrival on.
 */
#include "games/seabattle/visuals/SeaBattleMissile.hpp"

#include "games/seabattle/visuals/SeaBattleMissileFlight.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

#include <algorithm>
#include <cmath>

namespace seabattle {

SeaBattleMissile::SeaBattleMissile(std::shared_ptr<host::Entity> root, std::shared_ptr<host::Entity> missile,
                                   double startTime, const glm::vec3& origin, const glm::vec3& target,
                                   const glm::vec3& tableMidpoint, std::function<void()> onComplete,
                                   Clock now)
    : rootEntity_(std::move(root)), missileEntity_(std::move(missile)), startTime_(startTime),
      originWorldPosition_(origin), targetWorldPosition_(target), tableMidpointWorldPosition_(tableMidpoint),
      onComplete_(std::move(onComplete)), arcPeakT_(missileArcPeak(origin, target, tableMidpoint)),
      now_(std::move(now)) {
    missileEntity_->setPosition(originWorldPosition_);
}

bool SeaBattleMissile::tick(double) {
    const double elapsed = now_ ? now_() - startTime_ : flightSeconds;
    // At 0.2 s after launch t is 0.25. A clock reading before the launch holds the missile at its
    // start; a missing clock or a non-finite time lands it on this tick.
    const float t =
        std::isfinite(elapsed) ? static_cast<float>(std::clamp(elapsed / flightSeconds, 0.0, 1.0)) : 1.0f;
    // Read before the move, since the nose is turned along the step from here to the new place.
    const glm::vec3 previous = missileEntity_->position();
    const auto pose = missilePoseAfter(originWorldPosition_, targetWorldPosition_, geometry::missilePeak, t,
                                       missileEntity_->orientation(), arcPeakT_, previous);
    missileEntity_->setPosition(pose.position);
    missileEntity_->setOrientation(pose.orientation);
    missileEntity_->setScale(glm::vec3(pose.scale));
    if (t < 1.0f)
        return false;
    if (!completed_) {
        // Set before the callback runs, so a tick made from inside it cannot complete the flight
        // twice.
        completed_ = true;
        if (onComplete_)
            onComplete_();
    }
    return true;
}

} // namespace seabattle
