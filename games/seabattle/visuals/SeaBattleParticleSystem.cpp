/*
 * Plays a fixed set of cloned entities as timed particles. The constructor makes the clones up
 * front and staggers their timings; tick adds the frame's step to each timing, shows a particle
 * once it passes zero, counts a loop once it passes the lifetime, and drops the particle in the
 * tick after its last loop. Place and look come from the callbacks start and update, which get the
 * particle itself and may change it.
 */
#include "games/seabattle/visuals/SeaBattleParticleSystem.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/TransformMath.hpp"

#include <algorithm>
#include <limits>
#include <random>

namespace seabattle {

namespace {

std::mt19937& randomSource() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

} // namespace

Particle::Particle(std::int64_t id, std::shared_ptr<host::Entity> entity, float timing, std::uint64_t loops,
                   glm::vec3 startPos, glm::vec3 velocity)
    : id(id), entity(std::move(entity)), timing(timing), loops(loops), startPos(startPos),
      velocity(velocity) {}

void Particle::randomizeOrientation() {
    // Both bounds can occur.
    std::uniform_real_distribution<float> spread(-20.0f, std::nextafter(20.0f, 21.0f));
    auto& random = randomSource();
    const glm::vec3 r1(spread(random), spread(random), spread(random));
    const glm::vec3 r2(spread(random), spread(random), spread(random));
    const glm::vec3 forward = r1 - r2;
    // Two equal draws give no direction: the particle keeps its turn.
    if (glm::length(forward) < 1e-6f)
        return;
    entity->setOrientation(platform::lookRotation(glm::normalize(forward), glm::vec3(0.0f, 1.0f, 0.0f)));
}

ParticleSystem::ParticleSystem(const std::shared_ptr<host::Entity>& particleTemplate,
                               std::shared_ptr<host::Entity> root, std::uint64_t loops, std::int64_t count,
                               Callback start, Callback update, float particleLifeTime, float stagger,
                               float delay)
    : particleLifeTime(particleLifeTime), root(std::move(root)), loops(loops), update(std::move(update)),
      start(std::move(start)) {
    // Checked before the cast below, which would turn a negative count into a huge size.
    if (count < 0)
        platform::fatalError("a particle system cannot hold " + std::to_string(count) + " particles");
    particles.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        auto clone = particleTemplate->clone(true);
        clone->setEnabled(false);
        this->root->addChild(clone);
        // With count 4, stagger 2 and delay 1 the timings are -1, -1.5, -2 and -2.5: the last
        // particle starts one step short of the full stagger.
        const float timing = -static_cast<float>(i) / static_cast<float>(count) * stagger - delay;
        particles.emplace_back(i, std::move(clone), timing, 0, glm::vec3(0.0f), glm::vec3(0.0f));
    }
}

void ParticleSystem::tick(double deltaTime) {
    // A clock that steps back would play the particles backwards: such a step counts as none.
    const float dt = static_cast<float>(std::max(0.0, deltaTime));
    finished_.clear();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Particle& particle = particles[i];
        // The test comes before the timing moves, so a particle that ended its last loop still got
        // that tick's update. With loops at 0 it leaves in the first tick without being shown.
        if (particle.loops >= loops) {
            finished_.push_back(i);
            particle.entity->setEnabled(false);
            continue;
        }
        particle.timing += dt;
        // The enabled flag doubles as the mark of a started loop: hiding the entity at a loop's
        // end is what makes start run again for the next.
        if (particle.timing > 0.0f && !particle.entity->isEnabled()) {
            particle.entity->setEnabled(true);
            if (start)
                start(particle, 0.0f);
        }
        if (particle.timing > particleLifeTime) {
            if (particle.loops == std::numeric_limits<std::uint64_t>::max())
                platform::fatalError("a particle's loops overflowed");
            ++particle.loops;
            // Subtracting keeps the overshoot: with a lifetime of 1, a timing of 1.05 begins the
            // next loop at 0.05, so loops do not drift.
            particle.timing -= particleLifeTime;
            particle.entity->setEnabled(false);
        }
        if (update)
            update(particle, (particle.timing > 0.0f ? particle.timing : 0.0f) / particleLifeTime);
    }
    // The indices were gathered in rising order; erasing from the back keeps the smaller ones
    // valid.
    for (auto it = finished_.rbegin(); it != finished_.rend(); ++it) {
        particles[*it].entity->removeFromParent();
        particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

void ParticleSystem::clear() {
    for (auto& particle : particles)
        particle.entity->removeFromParent();
    particles.clear();
}

} // namespace seabattle
