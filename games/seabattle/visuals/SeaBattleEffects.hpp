#pragma once

#include "games/seabattle/visuals/SeaBattleParticleManager.hpp"

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace seabattle {

// The sea battle's four particle effects, each one system of clones of its catalogue model,
// spawned through the ParticleManager with a parent, an anchor and a position (in the parent's
// space; the smoke trail's is an offset in its anchor's own frame). Their looks come from the
// models' custom shaders, driven by one four-lane value a frame.

// A hit on a ship: one puff growing fast and slowing, rising half a centimetre, for 1.6 s.
class VFXExplosion final : public ParticleGroup {
public:
    static ParticleAssetRequest assetRequest();
    VFXExplosion(const std::shared_ptr<host::Entity>& parent, const std::shared_ptr<host::Entity>& anchor,
                 const std::vector<std::shared_ptr<host::Entity>>& entities, const glm::vec3& position);
};

// The opening's cloud: one puff growing to 2.8 times its model and rising 0.3 m, for 2.2 s.
class VFXExplosionBig final : public ParticleGroup {
public:
    static ParticleAssetRequest assetRequest();
    VFXExplosionBig(const std::shared_ptr<host::Entity>& parent, const std::shared_ptr<host::Entity>& anchor,
                    const std::vector<std::shared_ptr<host::Entity>>& entities, const glm::vec3& position);
};

// Behind a flying missile: 25 puffs, one after another over 0.53 s, each placed where the
// anchor is as it starts a loop and staying there, each playing two loops of 0.5 s.
class VFXSmokeTrail final : public ParticleGroup {
public:
    static ParticleAssetRequest assetRequest();
    VFXSmokeTrail(const std::shared_ptr<host::Entity>& parent, const std::shared_ptr<host::Entity>& anchor,
                  const std::vector<std::shared_ptr<host::Entity>>& entities, const glm::vec3& position);
};

// A missile in the water: one splash at twice its model's size, for 1.22 s.
class VFXSplash final : public ParticleGroup {
public:
    static ParticleAssetRequest assetRequest();
    VFXSplash(const std::shared_ptr<host::Entity>& parent, const std::shared_ptr<host::Entity>& anchor,
              const std::vector<std::shared_ptr<host::Entity>>& entities, const glm::vec3& position);
};

// The four effect types, in the order the manifest's particle models are asked.
std::vector<ParticleGroupType> seaBattleParticleGroupTypes();

// The models the effects clone their particles from, as the manifest has loaded them: the
// catalogue's particle models, whose custom shaders take one four-lane value per frame.
struct SeaBattleParticleTemplates {
    std::shared_ptr<host::Entity> explosion;
    std::shared_ptr<host::Entity> bigExplosion;
    std::shared_ptr<host::Entity> smoke;
    std::shared_ptr<host::Entity> splash;
};

// The effects' particle assets from the loaded models, each found by its request's model name;
// a table without models clones bare entities.
std::vector<ParticleAsset> seaBattleParticleAssets(const SeaBattleParticleTemplates& templates);

} // namespace seabattle
