/*
 * Rocks entities by computing each pose from the one recorded when they were added, not from the
 * last frame's, so no drift builds up. add() records that pose and a phase, and tick() moves the
 * entries not yet at rest. A calmed entry stays listed but is skipped until it is added again.
 */
#include "games/seabattle/visuals/SeaBattleBigBobber.hpp"

#include <algorithm>
#include <cmath>

namespace seabattle {

// For example, x + z = 0.3 gives 1.5, whose remainder by 2 is -0.5: that wave starts half a second
// behind.
float SeaBattleBigBobber::phaseAt(const glm::vec3& position) {
    // The IEEE remainder keeps the phase in [-1, 1] wherever the entity lies.
    return static_cast<float>(std::remainder(5.0 * (static_cast<double>(position.x) + position.z), 2.0));
}

void SeaBattleBigBobber::add(const std::shared_ptr<host::Entity>& entity) {
    // An entity added again in mid-swell takes its tilted pose as the new place of rest.
    remove(*entity);
    bobbers_.push_back(
        {entity, entity->position(), entity->orientation(), phaseAt(entity->position(rootEntity_.get()))});
}

void SeaBattleBigBobber::remove(const host::Entity& entity) {
    std::erase_if(bobbers_, [&](const BobbingEntity& b) { return b.entity.get() == &entity; });
}

bool SeaBattleBigBobber::contains(const host::Entity& entity) const {
    return std::any_of(bobbers_.begin(), bobbers_.end(),
                       [&](const BobbingEntity& b) { return b.entity.get() == &entity; });
}

bool SeaBattleBigBobber::isRocking() const {
    return std::any_of(bobbers_.begin(), bobbers_.end(), [](const BobbingEntity& b) { return !b.resting; });
}

void SeaBattleBigBobber::tick(double deltaTime) {
    for (auto& b : bobbers_) {
        if (b.resting)
            continue;
        // The swell's strength: whole, then easing to nothing.
        const float calm = std::clamp((b.age - rockingSeconds) / calmingSeconds, 0.0f, 1.0f);
        // A smoothstep from 1 to 0: at age 8 the swell is whole, at 10 it is 0.5, from 12 on it is
        // 0.
        const float swell = 1.0f - calm * calm * (3.0f - 2.0f * calm);
        // As a is pi times the time, the heave repeats about every 2.9 s, the roll every 6.7 s and
        // the pitch every 20 s.
        const float a = b.time * 0.5f * 6.283185f;
        b.entity->setPosition(b.startingPosition +
                              glm::vec3(0.0f, swell * 0.0004f * std::sin(0.7f * a), 0.0f));
        // The roll and pitch turn the hull in its own frame.
        const glm::quat roll = glm::angleAxis(swell * 0.1f * std::sin(0.3f * a), glm::vec3(0.0f, 0.0f, 1.0f));
        const glm::quat pitch =
            glm::angleAxis(swell * 0.04f * std::cos(0.1f * a), glm::vec3(1.0f, 0.0f, 0.0f));
        b.entity->setOrientation(b.startingOrientation * roll * pitch);
        b.time += static_cast<float>(deltaTime);
        // The clocks advance after the pose is written, so an entry comes to rest only once its
        // zero-swell pose is set.
        b.age += static_cast<float>(deltaTime);
        // At rest exactly where it was added.
        b.resting = swell <= 0.0f;
    }
}

} // namespace seabattle
