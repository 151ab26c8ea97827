#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/ModelEntity.hpp"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace seabattle {

// The models each kind of effect clones its particles from: the catalogue's particle models,
// whose custom shaders take one four-lane value per frame.
struct SeaBattleParticleTemplates {
    std::shared_ptr<host::Entity> explosion;
    std::shared_ptr<host::Entity> bigExplosion;
    std::shared_ptr<host::Entity> smoke;
    std::shared_ptr<host::Entity> splash;
};

// The sea battle's particle effects, each one system of clones of its kind's template that the
// game moves, scales, shows, hides and shades frame by frame: a hit's explosion, the opening's
// big explosion, the smoke trail behind a flying missile (25 puffs, each playing twice) and a
// splash where a missile falls into the water. A particle waits (hidden) for its start, plays
// its loops, then leaves the scene; its clone goes back to its kind's pool, so a long match
// clones no more than its busiest moment needs, and a frame allocates nothing. Effects run on
// the clock the game ticks. Positions are in the given parent's space; a smoke trail's offset
// is in its anchor's own frame.
class SeaBattleParticles {
public:
    enum class Kind { explosion, bigExplosion, smokeTrail, splash };

    explicit SeaBattleParticles(SeaBattleParticleTemplates templates = {}, std::uint32_t seed = 7);
    ~SeaBattleParticles();
    SeaBattleParticles(const SeaBattleParticles&) = delete;
    SeaBattleParticles& operator=(const SeaBattleParticles&) = delete;

    void spawn(Kind kind, const std::shared_ptr<host::Entity>& parent,
               const std::shared_ptr<host::Entity>& anchor, const glm::vec3& position);
    void splash(const std::shared_ptr<host::Entity>& parent, const glm::vec3& position) {
        spawn(Kind::splash, parent, parent, position);
    }
    void explosion(const std::shared_ptr<host::Entity>& parent, const glm::vec3& position) {
        spawn(Kind::explosion, parent, parent, position);
    }
    void bigExplosion(const std::shared_ptr<host::Entity>& parent, const glm::vec3& position) {
        spawn(Kind::bigExplosion, parent, parent, position);
    }
    // Puffs start at the anchor (with the offset in the anchor's frame) where it is when each
    // starts; the anchor and the parent share one parent space.
    void smokeTrail(const std::shared_ptr<host::Entity>& parent, const std::shared_ptr<host::Entity>& anchor,
                    const glm::vec3& offset = glm::vec3(0.0f)) {
        spawn(Kind::smokeTrail, parent, anchor, offset);
    }

    void tick(double deltaTime);
    // Takes every particle off at once.
    void clear();
    // Ends every running effect of a kind at once.
    void stopAll(Kind kind);
    bool isActive() const { return !systems_.empty(); }
    std::size_t effectCount() const { return systems_.size(); }
    std::size_t effectCount(Kind kind) const;
    // Particles of running effects, waiting or playing.
    std::size_t particleCount() const;
    // Clones made so far and clones resting in the pools.
    std::size_t clonesMade() const { return clonesMade_; }
    std::size_t pooledCount() const;

    // Each kind's numbers: loops, particles, lifetime, stagger (all in seconds but the counts).
    struct Recipe {
        unsigned loops;
        int count;
        float lifetime;
        float stagger;
    };
    static Recipe recipe(Kind kind);

private:
    struct Particle {
        std::shared_ptr<host::Entity> entity;
        // The model whose custom shader the effect drives (none for a template without one).
        std::shared_ptr<host::ModelEntity> shaded;
        float timing;
        unsigned loops = 0;
    };
    struct System {
        Kind kind;
        std::weak_ptr<host::Entity> anchor;
        glm::vec3 position;
        Recipe recipe;
        std::vector<Particle> particles;
    };

    Particle take(Kind kind);
    void giveBack(Kind kind, Particle particle);
    void tick(System& system, float dt);
    void start(System& system, Particle& particle);
    void update(const System& system, Particle& particle, float t);
    void randomizeOrientation(host::Entity& entity);

    std::array<std::shared_ptr<host::Entity>, 4> templates_;
    std::array<std::vector<Particle>, 4> pools_;
    std::vector<System> systems_;
    std::vector<std::size_t> finished_;
    std::size_t clonesMade_ = 0;
    std::mt19937 random_;
};

} // namespace seabattle
