#include "games/hearts/visuals/HeartsEffectFacing.hpp"

#include "platform/animation/TransformRigs.hpp"

#include <glm/geometric.hpp>

namespace hearts {

namespace {
constexpr double turnSeconds = 0.6;
// Two ways closer than this are the same way.
constexpr float sameWay = 1.1920929e-07f;
} // namespace

HeartsEffectFacing::HeartsEffectFacing(std::shared_ptr<host::Entity> entity, const glm::quat& facing)
    : entity_(std::move(entity)), direction_(facing) {}

void HeartsEffectFacing::face(const glm::quat& facing) {
    if (turning_) {
        return;
    }
    const glm::vec4 difference{direction_.x - facing.x, direction_.y - facing.y, direction_.z - facing.z,
                               direction_.w - facing.w};
    if (glm::length(difference) <= sameWay) {
        return;
    }
    direction_ = facing;
    // The animator lives in this object, so its steps may hold it by address.
    animator_.addSequence(platform::RigList{
        std::make_shared<platform::Call>([this] { turning_ = true; }),
        std::make_shared<platform::LinearRotation>(
            turnSeconds, facing,
            platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::linear{})}, true),
        std::make_shared<platform::Call>([this] { turning_ = false; })});
}

void HeartsEffectFacing::update(double time) {
    if (animator_.isIdle()) {
        return;
    }
    host::Entity& entity = *entity_;
    animator_.update(
        time, entity.position(), entity.orientation(),
        [&entity](const glm::vec3& position) { entity.setPosition(position); },
        [&entity](const glm::quat& orientation) { entity.setOrientation(orientation); });
}

} // namespace hearts
