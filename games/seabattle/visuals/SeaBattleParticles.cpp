/*
 * Runs the pooled particle effects of the game. spawn builds a system of particles that take draws
 * from the pool or clones, tick plays each system by its recipe, and giveBack returns the
 * particles to the pool of their kind. The kind ties it together: its number indexes both the
 * templates and the pools, and start and update switch on it for motion and shader values. A
 * system that ran empty stays in the list until the beginning of the next tick, so isActive can
 * still be true for that long.
 */
#include "games/seabattle/visuals/SeaBattleParticles.hpp"

#include "games/seabattle/visuals/SeaBattleShading.hpp"

#include "platform/entities/EntityHelpers.hpp"
#include "platform/foundation/TransformMath.hpp"

#include "host/scene/Material.hpp"
#include "host/scene/ModelComponent.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace seabattle {

namespace {

// The enumerators' order has to match the order in which the constructor fills templates_, and
// their count the size of both arrays.
std::size_t slot(SeaBattleParticles::Kind kind) {
    return static_cast<std::size_t>(kind);
}

void placeAt(host::Entity& entity, const glm::vec3& translation, float scale) {
    entity.setPosition(translation);
    entity.setScale(glm::vec3(scale));
}

} // namespace

SeaBattleParticles::Recipe SeaBattleParticles::recipe(Kind kind) {
    switch (kind) {
    case Kind::explosion:
        return {1, 1, 1.6f, 0.0f};
    case Kind::bigExplosion:
        return {1, 1, 2.2f, 0.0f};
    case Kind::smokeTrail:
        // The last of the 25 puffs waits 24 / 25 * 0.53 = 0.509 s and then plays two loops of 0.5
        // s, so a trail runs for about 1.51 s after its spawn.
        return {2, 25, 0.5f, 0.53f};
    case Kind::splash:
        return {1, 1, 1.22f, 0.0f};
    }
    // Reached only by a value outside the enumeration.
    return {1, 1, 1.0f, 0.0f};
}

SeaBattleParticles::SeaBattleParticles(SeaBattleParticleTemplates templates, std::uint32_t seed)
    : templates_{templates.explosion, templates.bigExplosion, templates.smoke, templates.splash},
      random_(seed) {}

// The particles hang under parents owned elsewhere, which would keep them in the scene after this
// object is gone.
SeaBattleParticles::~SeaBattleParticles() {
    clear();
}

// A pooled particle comes back with its old timing, loops and pose. spawn resets the first two;
// start and update set what their kind needs of the rest.
SeaBattleParticles::Particle SeaBattleParticles::take(Kind kind) {
    auto& pool = pools_[slot(kind)];
    if (!pool.empty()) {
        Particle particle = std::move(pool.back());
        pool.pop_back();
        return particle;
    }
    const auto& model = templates_[slot(kind)];
    Particle particle;
    // Without a model (a table built bare) a particle is an empty entity that moves all the same.
    particle.entity = model ? model->clone(true) : host::Entity::make();
    particle.entity->setName("SeaBattle Particle");
    // Looked up once per clone and kept with the particle through the pool, so no frame has to
    // search for the model.
    particle.shaded = platform::firstModelEntity(*particle.entity);
    ++clonesMade_;
    return particle;
}

void SeaBattleParticles::giveBack(Kind kind, Particle particle) {
    particle.entity->removeFromParent();
    particle.entity->setEnabled(false);
    pools_[slot(kind)].push_back(std::move(particle));
}

void SeaBattleParticles::spawn(Kind kind, const std::shared_ptr<host::Entity>& parent,
                               const std::shared_ptr<host::Entity>& anchor, const glm::vec3& position) {
    if (!parent)
        return;
    // The system holds the anchor weakly: a running trail does not keep its missile alive.
    System system{kind, anchor, position, recipe(kind), {}};
    const int n = system.recipe.count;
    system.particles.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Particle particle = take(kind);
        // Hidden before it joins the parent, and it has to be: tick calls start only for a
        // particle that is disabled when its timing passes zero.
        particle.entity->setEnabled(false);
        parent->addChild(particle.entity);
        // Particle i starts i / n of the stagger after the first.
        particle.timing = -static_cast<float>(i) / static_cast<float>(n) * system.recipe.stagger;
        // A particle that played to its end comes from the pool with its loops used up and would
        // otherwise finish in its first tick.
        particle.loops = 0;
        system.particles.push_back(std::move(particle));
    }
    systems_.push_back(std::move(system));
}

void SeaBattleParticles::tick(double deltaTime) {
    // Finished effects leave first, then every other one plays on.
    for (std::size_t i = systems_.size(); i-- > 0;) {
        // Walking from the back lets an erase shift only systems already looked at.
        if (systems_[i].particles.empty())
            systems_.erase(systems_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // A negative or NaN step counts as none, since max keeps its first argument when the
    // comparison fails.
    const float dt = static_cast<float>(std::max(0.0, deltaTime));
    for (auto& system : systems_)
        tick(system, dt);
}

void SeaBattleParticles::tick(System& system, float dt) {
    // One list serves all systems in turn and keeps its capacity, so it has to be emptied for
    // each.
    finished_.clear();
    for (std::size_t i = 0; i < system.particles.size(); ++i) {
        Particle& particle = system.particles[i];
        if (particle.loops >= system.recipe.loops) {
            finished_.push_back(i);
            particle.entity->setEnabled(false);
            continue;
        }
        particle.timing += dt;
        if (particle.timing > 0.0f && !particle.entity->isEnabled()) {
            particle.entity->setEnabled(true);
            start(system, particle);
        }
        if (particle.timing > system.recipe.lifetime) {
            ++particle.loops;
            // The overshoot goes into the next loop: a puff at 0.52 s of its 0.5 s continues at
            // 0.02 s.
            particle.timing -= system.recipe.lifetime;
            particle.entity->setEnabled(false);
        }
        // Waiting particles are updated too, with a progress of 0.
        update(system, particle, std::max(particle.timing, 0.0f) / system.recipe.lifetime);
    }
    // Back to front, so that the remaining indices still fit after each erase.
    for (auto it = finished_.rbegin(); it != finished_.rend(); ++it) {
        giveBack(system.kind, std::move(system.particles[*it]));
        system.particles.erase(system.particles.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

void SeaBattleParticles::start(System& system, Particle& particle) {
    switch (system.kind) {
    case Kind::explosion:
    case Kind::bigExplosion:
        randomizeOrientation(*particle.entity);
        break;
    case Kind::smokeTrail:
        // A puff starts where the anchor is now and stays there for the rest of its loop.
        if (auto anchor = system.anchor.lock()) {
            // The offset turns with the anchor but is not scaled by it. When the anchor no longer
            // exists, the puff starts at the position its clone already had.
            const host::Transform at = anchor->transform();
            particle.entity->setPosition(at.translation + at.rotation * system.position);
        }
        randomizeOrientation(*particle.entity);
        break;
    case Kind::splash:
        break;
    }
}

void SeaBattleParticles::update(const System& system, Particle& particle, float t) {
    host::Entity& e = *particle.entity;
    const glm::vec3& p = system.position;
    switch (system.kind) {
    case Kind::explosion: {
        // Grows fast and slows (an ease-out), rising half a centimetre; the shader burns it away.
        const float k = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        // At t = 0.5, k is 1 - 0.125 = 0.875, which gives a scale of 0.175. The place is worked
        // out from the system's position each time, so nothing adds up over frames.
        placeAt(e, p + k * glm::vec3(0.0f, 0.005f, 0.0f), 0.2f * k);
        shadeInPlace(particle.shaded, glm::vec4(t));
        break;
    }
    case Kind::bigExplosion: {
        // A blend from a steep ease-out at the start to a gentle one at the end; the cloud
        // rises faster and faster.
        const float u = 1.0f - t;
        const float a = 1.0f - std::pow(u, 6.0f);
        const float b = 1.0f - u * u;
        // At t = 0.5, a is 0.984 and b is 0.75, so k is 0.867 and the scale about 2.43, while the
        // rise has reached only a quarter of its 0.3.
        const float k = a + (b - a) * t;
        placeAt(e, p + t * t * glm::vec3(0.0f, 0.3f, 0.0f), 2.8f * k);
        shadeInPlace(particle.shaded, glm::vec4(k));
        break;
    }
    case Kind::smokeTrail: {
        const float u = 1.0f - t;
        // The scale grows from 0.9 to 2.7. The position is left alone because start has set it for
        // the whole loop.
        e.setScale(glm::vec3((1.5f - u * u * u) * 1.8f));
        shadeInPlace(particle.shaded, glm::vec4(1.0f - u * u, t, 0.0f, 0.0f));
        break;
    }
    case Kind::splash:
        // Place and size stay fixed; only the progress handed to the shader changes.
        placeAt(e, p, 2.0f);
        shadeInPlace(particle.shaded, glm::vec4(t, 4.0f, 4.0f, 0.0f));
        break;
    }
}

void SeaBattleParticles::randomizeOrientation(host::Entity& entity) {
    std::uniform_real_distribution<float> spread(-20.0f, 20.0f);
    const glm::vec3 r1(spread(random_), spread(random_), spread(random_));
    const glm::vec3 r2(spread(random_), spread(random_), spread(random_));
    const glm::vec3 forward = r1 - r2;
    if (glm::length(forward) < 1e-6f)
        return;
    entity.setOrientation(platform::lookRotation(glm::normalize(forward), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void SeaBattleParticles::stopAll(Kind kind) {
    for (auto& system : systems_) {
        if (system.kind != kind)
            continue;
        for (auto& particle : system.particles)
            giveBack(kind, std::move(particle));
        // The particles were moved from and hold no entity any more, so they must go before the
        // next tick reads them. The empty system itself is left for that tick to erase.
        system.particles.clear();
    }
}

void SeaBattleParticles::clear() {
    for (auto& system : systems_) {
        for (auto& particle : system.particles)
            giveBack(system.kind, std::move(particle));
    }
    systems_.clear();
}

// Skips systems that have run empty, which the overload without a kind still counts.
std::size_t SeaBattleParticles::effectCount(Kind kind) const {
    return static_cast<std::size_t>(std::count_if(systems_.begin(), systems_.end(), [kind](const System& s) {
        return s.kind == kind && !s.particles.empty();
    }));
}

std::size_t SeaBattleParticles::particleCount() const {
    return std::accumulate(systems_.begin(), systems_.end(), std::size_t{0},
                           [](std::size_t n, const System& s) { return n + s.particles.size(); });
}

std::size_t SeaBattleParticles::pooledCount() const {
    return std::accumulate(pools_.begin(), pools_.end(), std::size_t{0},
                           [](std::size_t n, const auto& pool) { return n + pool.size(); });
}

} // namespace seabattle
