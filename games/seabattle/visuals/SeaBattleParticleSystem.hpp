#pragma once

#include "platform/foundation/UpdateTicker.hpp"

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace seabattle {

// One particle of a system: a clone of the system's template that the effect moves, scales,
// shows and hides. Its timing is negative while it waits for its first start.
class Particle {
public:
    Particle(std::int64_t id, std::shared_ptr<host::Entity> entity, float timing, std::uint64_t loops,
             glm::vec3 startPos, glm::vec3 velocity);

    std::int64_t id;
    std::shared_ptr<host::Entity> entity;
    float timing;
    std::uint64_t loops;
    // Kept for the effects; none moves by them.
    glm::vec3 startPos;
    glm::vec3 velocity;

    // Turns the entity to look along a random direction (the difference of two random points of
    // the cube of 20 around the origin), up (0, 1, 0); its place and size stay.
    void randomizeOrientation();
};

// A fixed set of particles cloned from one template: each plays `loops` loops of
// `particleLifeTime` seconds, starting one after another over `stagger` seconds after `delay`;
// `start` gives a particle its place each time it starts a loop, `update` its look every frame
// with its progress in the loop. Finished particles leave the scene. Main loop only.
class ParticleSystem final : public platform::Tickable {
public:
    using Callback = std::function<void(Particle&, float)>;

    // The clones are made at once, disabled, as children of `root`; a negative count ends the
    // program.
    ParticleSystem(const std::shared_ptr<host::Entity>& particleTemplate, std::shared_ptr<host::Entity> root,
                   std::uint64_t loops, std::int64_t count, Callback start, Callback update,
                   float particleLifeTime, float stagger, float delay);

    const float particleLifeTime;
    const float scale = 1.0f;
    std::vector<Particle> particles;
    std::shared_ptr<host::Entity> root;
    const std::uint64_t loops;
    Callback update;
    Callback start;

    void tick(double deltaTime) override;
    // Every particle leaves the scene at once.
    void clear();

private:
    std::vector<std::size_t> finished_;
};

} // namespace seabattle
