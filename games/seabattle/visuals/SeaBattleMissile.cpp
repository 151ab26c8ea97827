#include "games/seabattle/visuals/SeaBattleMissile.hpp"

#include "games/seabattle/visuals/SeaBattleMissileFlight.hpp"

namespace seabattle {

SeaBattleMissile::SeaBattleMissile(std::shared_ptr<host::Entity> missile, const glm::vec3& from,
                                   const glm::vec3& to, float arcPeak, float height, double seconds)
    : missile_(std::move(missile)), from_(from), to_(to), arcPeak_(arcPeak), height_(height),
      seconds_(seconds), scale_(missile_->scale()) {
    missile_->setPosition(from_);
}

bool SeaBattleMissile::tick(double deltaTime) {
    elapsed_ += deltaTime;
    const auto pose =
        missilePose(from_, to_, height_, seconds_ > 0.0 ? elapsed_ / seconds_ : 1.0, last_, arcPeak_);
    missile_->setPosition(pose.position);
    missile_->setOrientation(pose.orientation);
    missile_->setScale(scale_ * pose.scale);
    last_ = pose.orientation;
    return false;
}

} // namespace seabattle
