#include "games/backgammon/visuals/BackgammonMoveArc.hpp"

#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/EntitySteps.hpp"
#include "platform/animation/TransformRigs.hpp"

#include <algorithm>

namespace backgammon {

// A cubic curve whose first control point lies over the middle of the way and whose second
// lies over the end: the piece rises, crosses high and drops steeply onto its place. The lift
// follows the distance across the board, so a short step stays low.
platform::MetaRigPtr moveArc(const std::shared_ptr<host::Entity>& piece, glm::vec3 arcStart, glm::vec3 end,
                             glm::quat orientation, const std::shared_ptr<platform::QFAudioGroup>& sound) {
    using Timing = BackgammonMoveTiming;
    const glm::vec2 across{end.x - arcStart.x, end.z - arcStart.z};
    const glm::vec3 lift{0.0f, std::min(0.5f * glm::length(across), Timing::highestLift), 0.0f};
    glm::vec3 middle = (arcStart + end) * 0.5f;
    middle.y = end.y;
    platform::RigList flight{
        std::make_shared<platform::CubicTranslation>(
            Timing::arcSeconds, middle + lift, end + lift, end,
            platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::sine{})}),
        std::make_shared<platform::LinearRotation>(
            Timing::turnSeconds, orientation,
            platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::linear{})}, true)};
    if (sound) {
        flight.push_back(
            platform::inSequence({platform::delay(Timing::soundAfter),
                                  std::make_shared<platform::PlayAudioFireAndForget>(sound, 0.0, piece)}));
    }
    return std::make_shared<platform::WithEntity>(platform::RigList{platform::inParallel(std::move(flight))},
                                                  piece);
}

} // namespace backgammon
