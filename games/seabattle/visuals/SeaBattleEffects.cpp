/*
 * Defines the match's four particle effects: two explosions, a smoke trail and a water splash.
 * Each names the model it needs in assetRequest(), and its constructor adds one particle system
 * whose callbacks set the particle's place, size and shader value from the progress t.
 * seaBattleParticleAssets() answers those requests with the given templates, so the names there
 * must match the ones requested here.
 */
#include "games/seabattle/visuals/SeaBattleEffects.hpp"

#include "games/seabattle/rules/SeaBattleLog.hpp"
#include "games/seabattle/visuals/SeaBattleShading.hpp"

#include "platform/foundation/FatalError.hpp"

#include <cmath>

namespace seabattle {

namespace {

// Only the first entity of an asset is used. The reference points into the caller's list, which
// must outlive its use.
const std::shared_ptr<host::Entity>&
firstTemplate(const std::vector<std::shared_ptr<host::Entity>>& entities) {
    if (entities.empty() || !entities.front())
        platform::fatalError("a particle effect was built from an asset without entities");
    return entities.front();
}

// The scale is uniform and both values are overwritten, so a callback can call this on every step
// without anything adding up.
void placeAt(host::Entity& entity, const glm::vec3& translation, float scale) {
    entity.setPosition(translation);
    entity.setScale(glm::vec3(scale));
}

// The shader value on the first model at or below the particle. The catalogue's models carry
// their custom materials; one without them (a damaged resource) is drawn unshaded, told once.
void shadeRecursively(host::Entity& entity, const glm::vec4& value) {
    const auto model = platform::firstModelEntity(entity);
    if (model) {
        shadeInPlace(model, value);
        return;
    }
    // The flag is shared by every particle and effect that shades through here, so one message
    // covers them all for the life of the program.
    static bool told = false;
    if (!told) {
        told = true;
        logGameError("a particle has no model to shade; it plays unshaded");
    }
}

ParticleAssetRequest oneModel(const char* name) {
    return {ParticleAssetRequest::genericModel{{name}}};
}

} // namespace

ParticleAssetRequest VFXExplosion::assetRequest() {
    static const auto request = oneModel("SeaBattleVFX/SeaBattleVFXexplosionsmokeParticleBigModel");
    return request;
}

VFXExplosion::VFXExplosion(const std::shared_ptr<host::Entity>& parent, const std::shared_ptr<host::Entity>&,
                           const std::vector<std::shared_ptr<host::Entity>>& entities,
                           const glm::vec3& position) {
    // The position is captured by value because the callbacks run after the constructor's
    // reference may be gone.
    systems.emplace_back(
        firstTemplate(entities), parent, 1, 1,
        [](Particle& particle, float) { particle.randomizeOrientation(); },
        [p = position](Particle& particle, float t) {
            // Grows fast and slows (an ease-out), rising half a centimetre; the shader burns it away.
            const float k = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
            // At t = 0.5, k is 1 - 0.125 = 0.875, so the cloud already has a scale of 0.175 out of
            // its final 0.2.
            placeAt(*particle.entity, p + k * glm::vec3(0.0f, 0.005f, 0.0f), 0.2f * k);
            shadeFirstModel(*particle.entity, glm::vec4(t));
        },
        1.6f, 0.0f, 0.0f);
}

// Asks for the same model as the small explosion; the two differ only in size, rise, timing and
// shader value.
ParticleAssetRequest VFXExplosionBig::assetRequest() {
    static const auto request = oneModel("SeaBattleVFX/SeaBattleVFXexplosionsmokeParticleBigModel");
    return request;
}

VFXExplosionBig::VFXExplosionBig(const std::shared_ptr<host::Entity>& parent,
                                 const std::shared_ptr<host::Entity>&,
                                 const std::vector<std::shared_ptr<host::Entity>>& entities,
                                 const glm::vec3& position) {
    systems.emplace_back(
        firstTemplate(entities), parent, 1, 1,
        [](Particle& particle, float) { particle.randomizeOrientation(); },
        [p = position](Particle& particle, float t) {
            // A blend from a steep ease-out at the start to a gentle one at the end; the cloud
            // rises faster and faster.
            const float u = 1.0f - t;
            const float a = 1.0f - std::pow(u, 6.0f);
            const float b = 1.0f - u * u;
            // k runs from 0 to 1: at t = 0.5, a is 0.984 and b is 0.75, giving 0.867 and a scale
            // of about 2.43, while the cloud has risen 0.075 of its 0.3.
            const float k = a + (b - a) * t;
            placeAt(*particle.entity, p + t * t * glm::vec3(0.0f, 0.3f, 0.0f), 2.8f * k);
            // The shader receives the eased k here, not the plain t of the small explosion, so the
            // look keeps pace with the growth.
            shadeFirstModel(*particle.entity, glm::vec4(k));
        },
        2.2f, 0.0f, 0.0f);
}

ParticleAssetRequest VFXSmokeTrail::assetRequest() {
    static const auto request = oneModel("SeaBattleVFX/SeaBattleVFXsmokesmokeParticleModel");
    return request;
}

VFXSmokeTrail::VFXSmokeTrail(const std::shared_ptr<host::Entity>& parent,
                             const std::shared_ptr<host::Entity>& anchor,
                             const std::vector<std::shared_ptr<host::Entity>>& entities,
                             const glm::vec3& position) {
    // Held weakly so that the trail does not keep the anchor alive. Once the anchor is gone, puffs
    // are no longer moved and restart where they last stood.
    std::weak_ptr<host::Entity> followed = anchor;
    systems.emplace_back(
        firstTemplate(entities), parent, 2, 25,
        [followed, p = position](Particle& particle, float) {
            // A puff starts where the anchor is now and stays there for the rest of its loop.
            if (auto at = followed.lock()) {
                // The offset p turns with the anchor but is not scaled by it, so it stays at the
                // same spot of a turning missile.
                const host::Transform transform = at->transform();
                particle.entity->setPosition(transform.translation + transform.rotation * p);
            }
            particle.randomizeOrientation();
        },
        [](Particle& particle, float t) {
            const float u = 1.0f - t;
            // A puff never starts from nothing: its scale goes from 0.5 * 1.8 = 0.9 at t = 0 to
            // 1.5 * 1.8 = 2.7 at t = 1, growing fastest at the start.
            particle.entity->setScale(glm::vec3((1.5f - u * u * u) * 1.8f));
            shadeRecursively(*particle.entity, glm::vec4(1.0f - u * u, t, 0.0f, 0.0f));
        },
        0.5f, 0.53f, 0.0f);
}

ParticleAssetRequest VFXSplash::assetRequest() {
    static const auto request = oneModel("SeaBattleVFXSplash/SeaBattleVFXSplashWithShaderWaterSplashModel");
    return request;
}

VFXSplash::VFXSplash(const std::shared_ptr<host::Entity>& parent, const std::shared_ptr<host::Entity>&,
                     const std::vector<std::shared_ptr<host::Entity>>& entities, const glm::vec3& position) {
    constexpr int columns = 4, rows = 4;
    // No start callback is needed: the update sets place and size itself, and the splash keeps its
    // model's own orientation instead of a random one.
    systems.emplace_back(
        firstTemplate(entities), parent, 1, 1, nullptr,
        [p = position](Particle& particle, float t) {
            placeAt(*particle.entity, p, 2.0f);
            shadeRecursively(*particle.entity,
                             glm::vec4(t, static_cast<float>(columns), static_cast<float>(rows), 0.0f));
        },
        1.22f, 0.0f, 0.0f);
}

std::vector<ParticleAsset> seaBattleParticleAssets(const SeaBattleParticleTemplates& templates) {
    // One bare entity stands in for every template that is not given, so a missing model leaves
    // the effect without a picture instead of ending the program in firstTemplate().
    const auto bare = host::Entity::make("SeaBattle Particle");
    // Both explosions request the same name and so share one model; bigExplosion is used only when
    // explosion is empty.
    return loadParticleAssets(seaBattleParticleGroupTypes(), [&](const std::string& name) {
        std::shared_ptr<host::Entity> model;
        if (name == "SeaBattleVFX/SeaBattleVFXexplosionsmokeParticleBigModel")
            model = templates.explosion ? templates.explosion : templates.bigExplosion;
        else if (name == "SeaBattleVFX/SeaBattleVFXsmokesmokeParticleModel")
            model = templates.smoke;
        else if (name == "SeaBattleVFXSplash/SeaBattleVFXSplashWithShaderWaterSplashModel")
            model = templates.splash;
        return model ? model : bare;
    });
}

// A new effect must be listed here, or seaBattleParticleAssets() loads nothing for it, and its
// model name needs a branch there as well.
std::vector<ParticleGroupType> seaBattleParticleGroupTypes() {
    return {particleGroupType<VFXExplosion>(), particleGroupType<VFXExplosionBig>(),
            particleGroupType<VFXSmokeTrail>(), particleGroupType<VFXSplash>()};
}

} // namespace seabattle
