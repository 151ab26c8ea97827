/*
 * Loads the models each effect type asks for, then runs the spawned effects until their particles
 * are gone. Effects enter particleGroups through spawn, tick advances their systems, and a group
 * is dropped once isFinished finds every system empty.
 */
#include "games/seabattle/visuals/SeaBattleParticleManager.hpp"

#include <algorithm>

namespace seabattle {

std::vector<ParticleAsset>
loadParticleAssets(const std::vector<ParticleGroupType>& types,
                   const std::function<std::shared_ptr<host::Entity>(const std::string&)>& loadModel) {
    std::vector<ParticleAsset> assets;
    for (const auto& type : types) {
        // Checked first, because std::get below throws if the request holds the other alternative.
        if (const auto* vision = std::get_if<ParticleAssetRequest::visionEntity>(&type.request.value))
            platform::fatalError("Don't load vision vfx " + vision->name + " on mac and ios");
        ParticleAsset asset{type.type, {}};
        for (const auto& model : std::get<ParticleAssetRequest::genericModel>(type.request.value).models)
            asset.entities.push_back(loadModel(model));
        assets.push_back(std::move(asset));
    }
    return assets;
}

ParticleManager::ParticleManager(std::vector<ParticleAsset> loadedAssets)
    : loadedAssets(std::move(loadedAssets)) {}

ParticleManager::~ParticleManager() {
    clear();
}

// A group without systems counts as finished too.
bool ParticleManager::isFinished(const ParticleGroup& group) {
    return std::all_of(group.systems.begin(), group.systems.end(),
                       [](const ParticleSystem& system) { return system.particles.empty(); });
}

void ParticleManager::tick(double deltaTime) {
    // Dropping comes before ticking, so a group that loses its last particle in this call stays
    // listed until the next one. The loop below holds references into particleGroups, so a
    // system's tick must not spawn or clear effects.
    std::erase_if(particleGroups, [](const auto& group) { return isFinished(*group); });
    for (auto& group : particleGroups) {
        for (auto& system : group->systems)
            system.tick(deltaTime);
    }
}

void ParticleManager::clear() {
    for (auto& group : particleGroups) {
        for (auto& system : group->systems)
            system.clear();
    }
    particleGroups.clear();
}

// Can still be true when particleCount is 0, as finished groups wait for the next tick to be
// dropped.
bool ParticleManager::isActive() const {
    return !particleGroups.empty();
}

std::size_t ParticleManager::particleCount() const {
    std::size_t n = 0;
    for (const auto& group : particleGroups) {
        for (const auto& system : group->systems)
            n += system.particles.size();
    }
    return n;
}

} // namespace seabattle
