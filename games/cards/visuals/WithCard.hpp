#pragma once

#include "platform/animation/AnimationLatch.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/MetaAnimator.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace cards {

// An orchestration step that plays transform rigs on one card's own animator and finishes at
// the animation time at which the card has played them all, however late it is asked. The card
// plays them on its own schedule, behind whatever it already plays.
class WithCard final : public platform::MetaAnimationRig {
public:
    // `cardText` names the card in the debug text; the card stood at `fromPosition` and
    // `fromOrientation` when the step was made (kept for the builder, not read when it runs).
    WithCard(std::string cardText, std::shared_ptr<platform::Animator> cardAnimator, glm::vec3 fromPosition,
             glm::quat fromOrientation, platform::RigList rigs);

    std::shared_ptr<platform::MetaAnimationRunner> makeRunner(double startTime) override;
    std::string description() const override;

    const glm::vec3& fromPosition() const { return fromPosition_; }
    const glm::quat& fromOrientation() const { return fromOrientation_; }
    const platform::RigList& rigs() const { return rigs_; }

private:
    std::string cardText_;
    std::shared_ptr<platform::Animator> cardAnimator_;
    glm::vec3 fromPosition_;
    glm::quat fromOrientation_;
    platform::RigList rigs_;
};

} // namespace cards
