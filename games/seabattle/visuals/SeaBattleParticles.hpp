#pragma once

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace seabattle {

// The sea battle's particle effects: a splash where a missile falls into the water, an
// explosion (fire ball, sparks, a rising smoke puff) where it strikes a hull, and the smoke
// trail behind a flying missile. Particles are small shaded balls that grow, drift and fade;
// each lives on the clock the game ticks, so a picture can be taken at any chosen moment.
// Positions are in the given parent's space.
class SeaBattleParticles {
public:
    explicit SeaBattleParticles(std::uint32_t seed = 7);
    ~SeaBattleParticles();

    void splash(const std::shared_ptr<host::Entity>& parent, const glm::vec3& position);
    // `size` scales the blast (1: a hit on a hull).
    void explosion(const std::shared_ptr<host::Entity>& parent, const glm::vec3& position, float size = 1.0f);
    // Puffs left where the anchor is, about every 21 ms, for `seconds`; each fades in 0.5 s.
    void smokeTrail(const std::shared_ptr<host::Entity>& parent, const std::shared_ptr<host::Entity>& anchor,
                    double seconds);

    void tick(double deltaTime);
    // Takes every particle off at once.
    void clear();
    bool isActive() const { return !particles_.empty() || !trails_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }

private:
    struct Look {
        glm::vec3 color;
        float opacity;
        bool glows; // drawn unlit (fire), or shaded (smoke, water)
    };
    struct Particle {
        std::shared_ptr<host::Entity> entity;
        glm::vec3 origin, velocity;
        float gravity;
        float startSize, endSize;
        float flatten; // height over width (1: round)
        Look look;
        double delay, lifetime, age = 0.0;
    };
    struct Trail {
        std::weak_ptr<host::Entity> parent, anchor;
        double left, untilNextPuff = 0.0;
    };

    void add(const std::shared_ptr<host::Entity>& parent, Particle particle);
    void show(Particle& particle);
    float random(float from, float to);

    std::mt19937 random_;
    std::vector<Particle> particles_;
    std::vector<Trail> trails_;
};

} // namespace seabattle
