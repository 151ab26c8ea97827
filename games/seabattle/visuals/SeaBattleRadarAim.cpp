/*
 * Animates the aim at one radar cell. aim stores the centre and starts a countdown, tick runs it
 * down and hands the elapsed share to show, which sets the ring, the ripples and the pressed look
 * from that share alone. The end of the countdown hides the ring and ripples but not the mark,
 * whose enabled flag is what isAiming reads until clear.
 */
#include "games/seabattle/visuals/SeaBattleRadarAim.hpp"

#include "games/seabattle/visuals/SeaBattleShading.hpp"

#include <algorithm>
#include <cmath>

namespace seabattle {

SeaBattleRadarAim::SeaBattleRadarAim(std::shared_ptr<host::Entity> ring,
                                     std::shared_ptr<host::Entity> ripples,
                                     std::shared_ptr<host::Entity> mark)
    : ring_(std::move(ring)), ripples_(std::move(ripples)), mark_(std::move(mark)) {
    clear();
}

void SeaBattleRadarAim::aim(const glm::vec3& cellCentre, std::shared_ptr<host::Entity> pressedLook) {
    centre_ = cellCentre;
    pressed_ = std::move(pressedLook);
    timer_ = homingSeconds;
    mark_->setPosition(centre_);
    mark_->setEnabled(true);
    ring_->setEnabled(true);
    ripples_->setEnabled(true);
    // Puts ring and ripples in their starting pose at once, so no frame shows them where the last
    // aim left them.
    show(0.0);
}

void SeaBattleRadarAim::clear() {
    timer_ = 0.0;
    for (const auto& entity : {ring_, ripples_, mark_})
        entity->setEnabled(false);
}

void SeaBattleRadarAim::tick(double deltaTime) {
    if (timer_ <= 0.0)
        return;
    timer_ -= std::isfinite(deltaTime) ? std::max(0.0, deltaTime) : 0.0;
    if (timer_ > 0.0) {
        // With 0.6 s left the share is 0.25: the ring is at scale 0.75 and 0.03 above the centre,
        // the ripples at scale 0.325.
        show(1.0 - timer_ / homingSeconds);
        return;
    }
    timer_ = 0.0;
    ring_->setEnabled(false);
    ripples_->setEnabled(false);
}

void SeaBattleRadarAim::show(double k) {
    const float f = static_cast<float>(std::clamp(k, 0.0, 1.0));
    // Scales are kept above zero: a zero scale has no inverse.
    ring_->setScale(glm::vec3(std::max(0.001f, ringStartScale * (1.0f - f))));
    ring_->setPosition(centre_ + glm::vec3(0.0f, ringLift * (1.0f - f), 0.0f));
    const float spread = 0.1f + 0.9f * f;
    ripples_->setScale(glm::vec3(spread));
    if (pressed_)
        shadeFirstModel(*pressed_, glm::vec4(f, 0.0f, 0.0f, 0.0f));
    ripples_->setPosition(centre_ + glm::vec3(0.0f, ripplesRise * f, 0.0f));
}

} // namespace seabattle
