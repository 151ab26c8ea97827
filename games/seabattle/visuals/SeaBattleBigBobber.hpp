#pragma once

#include "host/scene/Entity.hpp"

#include <memory>
#include <vector>

namespace seabattle {

// What rocks gently on the water: hulls afloat in the fight. Each entity bobs about the place
// and turn it had when it was added, with a phase from where it lies, so that neighbours rock
// out of step like a passing wave. The water calms down: after `rockingSeconds` the swell
// dies away over `calmingSeconds` and the entity rests where it was added, so that a table
// left alone draws nothing. Main loop only.
class SeaBattleBigBobber {
public:
    explicit SeaBattleBigBobber(std::shared_ptr<host::Entity> rootEntity)
        : rootEntity_(std::move(rootEntity)) {}

    // Starts the entity bobbing from its present place. An entity already bobbing starts over
    // from there rather than being rocked twice a frame.
    void add(const std::shared_ptr<host::Entity>& entity);
    // The entity stops bobbing and stays where it is.
    void remove(const host::Entity& entity);
    void removeAll() { bobbers_.clear(); }
    bool contains(const host::Entity& entity) const;
    void tick(double deltaTime);
    bool isEmpty() const { return bobbers_.empty(); }
    // Whether an entity still rocks (one that has calmed down stays in the list, at rest).
    bool isRocking() const;

    static constexpr float rockingSeconds = 8.0f;
    static constexpr float calmingSeconds = 4.0f;

    // The phase an entity at that place of the root's space starts with, in [-1, 1].
    static float phaseAt(const glm::vec3& position);

private:
    struct BobbingEntity {
        std::shared_ptr<host::Entity> entity;
        glm::vec3 startingPosition;
        glm::quat startingOrientation;
        float time;       // the wave's, from the phase of the entity's place
        float age = 0.0f; // since it was added
        bool resting = false;
    };
    std::shared_ptr<host::Entity> rootEntity_;
    std::vector<BobbingEntity> bobbers_;
};

} // namespace seabattle
