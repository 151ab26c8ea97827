#pragma once

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/Entity.hpp"
#include "host/scene/System.hpp"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace host {

class AnimationPlaybackController;

enum class CollisionCastQueryType { nearest, all, any };

// One ray-cast hit, in world space unless the cast named a reference entity.
struct CollisionCastHit {
    std::shared_ptr<Entity> entity;
    Vec3 position;
    Vec3 normal;
    float distance; // from the ray's origin
};

// Keeps an update subscription alive; dropping or cancelling it ends the subscription.
class SceneSubscription {
public:
    SceneSubscription() = default;
    explicit SceneSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    SceneSubscription(SceneSubscription&& other) noexcept : cancel_(std::move(other.cancel_)) {
        other.cancel_ = nullptr;
    }
    SceneSubscription& operator=(SceneSubscription&& other) noexcept;
    SceneSubscription(const SceneSubscription&) = delete;
    SceneSubscription& operator=(const SceneSubscription&) = delete;
    ~SceneSubscription() { cancel(); }
    void cancel();

private:
    std::function<void()> cancel_;
};

// The headless 3D scene: anchored root entities, systems, authored-animation playback,
// the per-frame update and collision queries.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Roots of the scene. An entity that has a parent is moved out of it first.
    void addAnchor(const std::shared_ptr<Entity>& entity);
    void removeAnchor(const Entity& entity);
    const std::vector<std::shared_ptr<Entity>>& anchors() const { return anchors_; }
    std::shared_ptr<Entity> findEntity(const std::string& name) const;

    // One frame: update subscribers first (in subscription order), then every system in
    // registration order, then authored animations advance by dt.
    void update(double deltaTime);
    SceneSubscription subscribeToUpdate(std::function<void(double deltaTime)> handler);
    std::uint64_t updateCount() const { return updateCount_; }
    // When the systems and authored animations next need an update (see FrameDue); update
    // subscribers answer through their owners. Unknown before the first update and while a
    // registered system has not been made for this scene yet.
    FrameDue secondsUntilDue() const;

    // Every entity of the scene holding a component of type T, pre-order over the anchors.
    template <typename T> std::vector<std::shared_ptr<Entity>> entitiesWith() const {
        std::vector<std::shared_ptr<Entity>> out;
        visit([&](const std::shared_ptr<Entity>& e) {
            if (e->has<T>())
                out.push_back(e);
        });
        return out;
    }
    void visit(const std::function<void(const std::shared_ptr<Entity>&)>& visitor) const;

    // Ray casts against active entities with a CollisionComponent whose group meets `mask`.
    // Points and directions are in `relativeTo`'s space (null: world); so are the hits.
    // `all` returns hits nearest first; `nearest` and `any` at most one.
    std::vector<CollisionCastHit> raycast(const Vec3& from, const Vec3& to,
                                          CollisionCastQueryType query = CollisionCastQueryType::all,
                                          CollisionGroup mask = CollisionGroup::all(),
                                          const Entity* relativeTo = nullptr) const;
    std::vector<CollisionCastHit> raycast(const Vec3& origin, const Vec3& direction, float length,
                                          CollisionCastQueryType query = CollisionCastQueryType::nearest,
                                          CollisionGroup mask = CollisionGroup::all(),
                                          const Entity* relativeTo = nullptr) const;

    // Authored-animation playback (used by Entity::playAnimation).
    void addPlayback(const std::shared_ptr<AnimationPlaybackController>& controller);
    void stopPlaybacks(const Entity& entity);
    std::size_t activePlaybackCount() const { return playbacks_.size(); }

private:
    void instantiateSystems();

    std::vector<std::shared_ptr<Entity>> anchors_;
    struct Subscriber {
        std::uint64_t token;
        std::function<void(double)> handler;
    };
    std::shared_ptr<std::vector<Subscriber>> subscribers_;
    std::uint64_t nextToken_ = 1;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    std::vector<std::shared_ptr<AnimationPlaybackController>> playbacks_;
    std::uint64_t updateCount_ = 0;
};

} // namespace host
