#include "games/seabattle/visuals/SeaBattleParticles.hpp"

#include "host/scene/Material.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelComponent.hpp"

#include <algorithm>
#include <cmath>

namespace seabattle {

namespace {

constexpr float tau = 6.2831853f;
constexpr double puffSpacing = 0.021;
constexpr double puffLifetime = 0.5;

const std::shared_ptr<const host::MeshResource>& ball() {
    static const auto mesh = host::MeshResource::generateSphere(1.0f, 10);
    return mesh;
}

float easeOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); }

} // namespace

SeaBattleParticles::SeaBattleParticles(std::uint32_t seed) : random_(seed) {}

SeaBattleParticles::~SeaBattleParticles() { clear(); }

float SeaBattleParticles::random(float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random_);
}

void SeaBattleParticles::add(const std::shared_ptr<host::Entity>& parent, Particle particle) {
    if (!parent)
        return;
    particle.entity = host::Entity::make("SeaBattle Particle");
    particle.entity->set(host::ModelComponent{ball(), {host::UnlitMaterial{}}});
    parent->addChild(particle.entity);
    show(particle);
    particles_.push_back(std::move(particle));
}

void SeaBattleParticles::splash(const std::shared_ptr<host::Entity>& parent, const glm::vec3& position) {
    const Look water{{0.82f, 0.92f, 1.0f}, 0.9f, false};
    const Look foam{{0.93f, 0.97f, 1.0f}, 0.75f, false};
    // A flat ring of foam spreading on the water, and droplets thrown up around the impact.
    add(parent, {nullptr, position, glm::vec3(0.0f), 0.0f, 0.004f, 0.022f, 0.18f, foam, 0.0, 1.22});
    for (int i = 0; i < 14; ++i) {
        const float angle = tau * static_cast<float>(i) / 14.0f + random(-0.2f, 0.2f);
        const float out = random(0.03f, 0.09f);
        const glm::vec3 velocity(std::cos(angle) * out, random(0.28f, 0.48f), std::sin(angle) * out);
        add(parent, {nullptr, position, velocity, 1.3f, random(0.0025f, 0.004f), 0.0015f, 1.0f, water,
                     random(0.0f, 0.06f), random(0.55f, 0.8f)});
    }
}

void SeaBattleParticles::explosion(const std::shared_ptr<host::Entity>& parent, const glm::vec3& position, float size) {
    const Look core{{1.0f, 0.92f, 0.55f}, 0.95f, true};
    const Look fire{{1.0f, 0.5f, 0.12f}, 0.9f, true};
    const Look smoke{{0.28f, 0.27f, 0.27f}, 0.7f, false};
    // The fire ball grows quickly and fades as it rises by half a centimetre.
    const float s = size;
    add(parent, {nullptr, position, {0.0f, 0.006f * s, 0.0f}, 0.0f, 0.003f * s, 0.016f * s, 1.0f, core, 0.0, 0.45});
    add(parent, {nullptr, position, {0.0f, 0.008f * s, 0.0f}, 0.0f, 0.005f * s, 0.024f * s, 1.0f, fire, 0.0, 0.8});
    for (int i = 0; i < 10; ++i) {
        const float angle = random(0.0f, tau);
        const float out = random(0.05f, 0.14f) * s;
        add(parent, {nullptr, position, {std::cos(angle) * out, random(0.15f, 0.35f) * s, std::sin(angle) * out}, 0.9f * s,
                     0.002f * s, 0.0008f * s, 1.0f, fire, 0.0, random(0.35f, 0.6f)});
    }
    // Then dark smoke billows up from the wreck.
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 drift(random(-0.008f, 0.008f) * s, random(0.035f, 0.07f) * s, random(-0.008f, 0.008f) * s);
        const glm::vec3 spread(random(-0.006f, 0.006f) * s, 0.004f * s, random(-0.006f, 0.006f) * s);
        add(parent, {nullptr, position + spread, drift, 0.0f, 0.006f * s, random(0.02f, 0.03f) * s, 1.0f, smoke,
                     0.12 + 0.07 * i, 1.3});
    }
}

void SeaBattleParticles::smokeTrail(const std::shared_ptr<host::Entity>& parent,
                                    const std::shared_ptr<host::Entity>& anchor, double seconds) {
    if (parent && anchor)
        trails_.push_back({parent, anchor, seconds});
}

void SeaBattleParticles::show(Particle& p) {
    const double t = p.age - p.delay;
    if (t < 0.0) {
        p.entity->setEnabled(false);
        return;
    }
    p.entity->setEnabled(true);
    const float k = static_cast<float>(std::clamp(t / p.lifetime, 0.0, 1.0));
    const float seconds = static_cast<float>(t);
    p.entity->setPosition(p.origin + p.velocity * seconds + glm::vec3(0.0f, -0.5f * p.gravity * seconds * seconds, 0.0f));
    const float size = p.startSize + (p.endSize - p.startSize) * easeOut(k);
    p.entity->setScale({size, size * p.flatten, size});
    host::UnlitMaterial material;
    // Fire shines and cools towards red; smoke and water only fade.
    const glm::vec3 color = p.look.glows ? p.look.color * glm::vec3(1.0f, 1.0f - 0.45f * k, 1.0f - 0.6f * k) : p.look.color;
    material.color.tint = {color.r, color.g, color.b, 1.0f};
    material.blending = host::Blending::transparent(p.look.opacity * (1.0f - k * k));
    p.entity->set(host::ModelComponent{ball(), {material}});
}

void SeaBattleParticles::tick(double deltaTime) {
    const double dt = std::clamp(deltaTime, 0.0, 1.0);
    const Look smoke{{0.86f, 0.86f, 0.84f}, 0.55f, false};
    for (auto& trail : trails_) {
        auto parent = trail.parent.lock();
        auto anchor = trail.anchor.lock();
        if (!parent || !anchor || !anchor->parent()) {
            trail.left = 0.0;
            continue;
        }
        trail.untilNextPuff -= dt;
        trail.left -= dt;
        while (trail.untilNextPuff <= 0.0 && trail.left > 0.0) {
            trail.untilNextPuff += puffSpacing;
            add(parent, {nullptr, anchor->position(parent.get()), {0.0f, 0.01f, 0.0f}, 0.0f, 0.0035f, 0.0105f, 1.0f,
                         smoke, 0.0, puffLifetime});
        }
    }
    trails_.erase(std::remove_if(trails_.begin(), trails_.end(), [](const Trail& t) { return t.left <= 0.0; }),
                  trails_.end());
    for (auto& particle : particles_) {
        particle.age += dt;
        show(particle);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) {
                                        if (p.age < p.delay + p.lifetime)
                                            return false;
                                        p.entity->removeFromParent();
                                        return true;
                                    }),
                     particles_.end());
}

void SeaBattleParticles::clear() {
    for (const auto& particle : particles_)
        particle.entity->removeFromParent();
    particles_.clear();
    trails_.clear();
}

} // namespace seabattle
