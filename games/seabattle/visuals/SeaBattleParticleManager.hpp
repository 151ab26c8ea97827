#pragma once

#include "games/seabattle/visuals/SeaBattleParticleSystem.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/UpdateTicker.hpp"

#include "host/scene/Entity.hpp"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

namespace seabattle {

// What an effect's particles are cloned from: catalogue models by their asset names, or a
// ready-made effect entity of another platform's build, which this one cannot load.
struct ParticleAssetRequest {
    struct genericModel {
        std::vector<std::string> models;
    };
    struct visionEntity {
        std::string name;
    };
    std::variant<genericModel, visionEntity> value;
};

// The entities loaded once a match for one kind of effect, in the request's order.
struct ParticleAsset {
    std::type_index usedForType;
    std::vector<std::shared_ptr<host::Entity>> entities;
};

// One running effect: its particle systems. Each effect type also has a static `assetRequest()`
// and a constructor (parent, anchor, entities of its asset, position).
class ParticleGroup {
public:
    virtual ~ParticleGroup() = default;
    std::vector<ParticleSystem> systems;
};

// An effect type as the loading takes it: its identity and its request.
struct ParticleGroupType {
    std::type_index type;
    ParticleAssetRequest request;
};
template <typename T> ParticleGroupType particleGroupType() {
    return {typeid(T), T::assetRequest()};
}

// The particle assets of the types, one per type in their order, each model loaded in turn by
// `loadModel` (from its asset name; a model that fails to load throws, and nothing is returned).
// A request for a ready-made effect entity ends the program.
std::vector<ParticleAsset>
loadParticleAssets(const std::vector<ParticleGroupType>& types,
                   const std::function<std::shared_ptr<host::Entity>(const std::string&)>& loadModel);

// The match's running effects and its loaded particle assets: spawns effects, ticks them and
// drops the finished ones (lazily, at the start of the next tick). Main loop only.
class ParticleManager final : public platform::Tickable {
public:
    explicit ParticleManager(std::vector<ParticleAsset> loadedAssets);
    ~ParticleManager() override;
    ParticleManager(const ParticleManager&) = delete;
    ParticleManager& operator=(const ParticleManager&) = delete;

    std::vector<std::unique_ptr<ParticleGroup>> particleGroups;
    const std::vector<ParticleAsset> loadedAssets;

    // Starts an effect of type T; a type without a loaded asset ends the program. Its particles
    // are added to `parent`, disabled, and begin playing at the next tick.
    template <typename T>
    void spawn(const std::shared_ptr<host::Entity>& parent, const std::shared_ptr<host::Entity>& anchor,
               const glm::vec3& position) {
        for (const auto& asset : loadedAssets) {
            if (asset.usedForType == std::type_index(typeid(T))) {
                particleGroups.push_back(std::make_unique<T>(parent, anchor, asset.entities, position));
                return;
            }
        }
        platform::fatalError("didn't find particle asset for the partice type to spawn");
    }
    void tick(double deltaTime) override;
    // No system of the group holds a particle.
    static bool isFinished(const ParticleGroup& group);
    // Every running effect of type T leaves the scene at once; the next tick drops them.
    template <typename T> void stopAll() {
        for (auto& group : particleGroups) {
            if (dynamic_cast<T*>(group.get())) {
                for (auto& system : group->systems)
                    system.clear();
            }
        }
    }
    // Every effect leaves at once.
    void clear();

    bool isActive() const;
    std::size_t particleCount() const;
    template <typename T> std::size_t effectCount() const {
        std::size_t n = 0;
        for (const auto& group : particleGroups)
            n += dynamic_cast<const T*>(group.get()) && !isFinished(*group);
        return n;
    }
};

} // namespace seabattle
