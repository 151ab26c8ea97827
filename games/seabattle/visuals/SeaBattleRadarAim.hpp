#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"

#include <glm/vec3.hpp>

#include <memory>

namespace seabattle {

// The cell of the radar the player has just fired at: the target ring
// shrinks and sinks onto it while ripples spread from it, for 0.8 s; the cell stays marked
// until the missile comes down. Runs on the frames' time steps.
class SeaBattleRadarAim {
public:
    static constexpr double homingSeconds = 0.8;
    // The ring starts this far off the face and this much larger than a cell.
    static constexpr float ringLift = 0.04f;
    static constexpr float ringStartScale = 1.0f;
    static constexpr float ripplesRise = 0.01f;

    // The ring, the ripples and the mark of the aimed cell, children of the radar, hidden.
    SeaBattleRadarAim(std::shared_ptr<host::Entity> ring, std::shared_ptr<host::Entity> ripples,
                      std::shared_ptr<host::Entity> mark);

    // Starts the homing-in on the cell's centre (in the radar's space); the cell's pressed
    // look (if any) fills through its shader as the ring comes down.
    void aim(const glm::vec3& cellCentre, std::shared_ptr<host::Entity> pressedLook = nullptr);
    // The missile came down (or the match was shown anew): nothing is aimed at any more.
    void clear();
    void tick(double deltaTime);
    host::FrameDue secondsUntilDue() const { return host::dueWhile(isHoming()); }

    bool isAiming() const { return mark_->isEnabled(); }
    bool isHoming() const { return timer_ > 0.0; }
    const std::shared_ptr<host::Entity>& ring() const { return ring_; }
    const std::shared_ptr<host::Entity>& ripples() const { return ripples_; }
    const std::shared_ptr<host::Entity>& mark() const { return mark_; }

private:
    void show(double k);

    std::shared_ptr<host::Entity> ring_, ripples_, mark_;
    std::shared_ptr<host::Entity> pressed_;
    glm::vec3 centre_{0.0f};
    double timer_ = 0.0;
};

} // namespace seabattle
