#pragma once

#include "host/scene/BoundingBox.hpp"
#include "host/scene/SceneMath.hpp"
#include "host/scene/Transform.hpp"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace host {

class Scene;
class AnimationResource;
class AnimationPlaybackController;

// A node of the scene graph: a name, a transform relative to its parent, ordered children,
// an enabled flag and a set of components, at most one of each type.
//
// Components are stored by value. A component that must be shared (a reference-type
// component) is stored as a std::shared_ptr to it; clones then share that object.
// Entities live in std::shared_ptr; a parent owns its children, a child knows its parent weakly.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    using ID = std::uint64_t;

    static std::shared_ptr<Entity> make(std::string name = {});
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Identity: unique for the process, never reused.
    ID id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The concrete kind, as diagnostics print it ("Entity", "ModelEntity", ...).
    virtual const char* typeName() const { return "Entity"; }
    virtual bool isModelEntity() const { return false; }

    // Hierarchy. Adding a child that has a parent moves it; a cycle is refused (false).
    Entity* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Entity>>& children() const { return children_; }
    bool addChild(const std::shared_ptr<Entity>& child, bool preservingWorldTransform = false);
    bool insertChild(const std::shared_ptr<Entity>& child, std::size_t index,
                     bool preservingWorldTransform = false);
    void removeChild(const Entity& child, bool preservingWorldTransform = false);
    void removeFromParent(bool preservingWorldTransform = false);
    // The top-most ancestor (this entity when it has no parent).
    Entity& root();
    const Entity& root() const;
    // The scene this entity's root is anchored in, or null.
    Scene* scene() const;
    bool isAncestor(const Entity& of) const;
    // First entity named `name` in this subtree, pre-order, this entity included.
    std::shared_ptr<Entity> findEntity(const std::string& name);

    // Enabled state: an entity is active when it and all its ancestors are enabled.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabledInHierarchy() const;
    // Enabled in the hierarchy and part of a scene.
    bool isActive() const { return isEnabledInHierarchy() && scene() != nullptr; }

    // The transform relative to the parent.
    const Transform& transform() const { return transform_; }
    void setTransform(const Transform& transform) { transform_ = transform; }
    const Vec3& position() const { return transform_.translation; }
    void setPosition(const Vec3& position) { transform_.translation = position; }
    const Quat& orientation() const { return transform_.rotation; }
    void setOrientation(const Quat& orientation) { transform_.rotation = orientation; }
    const Vec3& scale() const { return transform_.scale; }
    void setScale(const Vec3& scale) { transform_.scale = scale; }

    // Transforms relative to any entity; null means the world (the scene's space).
    Mat4 worldMatrix() const;
    Mat4 transformMatrix(const Entity* relativeTo) const;
    void setTransformMatrix(const Mat4& matrix, const Entity* relativeTo);
    Transform transform(const Entity* relativeTo) const {
        return Transform::fromMatrix(transformMatrix(relativeTo));
    }
    Vec3 position(const Entity* relativeTo) const;
    void setPosition(const Vec3& position, const Entity* relativeTo);
    Quat orientation(const Entity* relativeTo) const;
    void setOrientation(const Quat& orientation, const Entity* relativeTo);
    Vec3 scale(const Entity* relativeTo) const;
    void setScale(const Vec3& scale, const Entity* relativeTo);
    // Conversions between this entity's space and another's (null: the world).
    Vec3 convertPositionFrom(const Vec3& point, const Entity* from) const;
    Vec3 convertPositionTo(const Vec3& point, const Entity* to) const;
    Vec3 convertDirectionFrom(const Vec3& direction, const Entity* from) const;
    Vec3 convertDirectionTo(const Vec3& direction, const Entity* to) const;
    // Places the entity at `from` and turns its -z axis towards `at`, all in `relativeTo`'s space.
    void look(const Vec3& at, const Vec3& from, const Vec3& up, const Entity* relativeTo);

    // A copy with the same name, transform, enabled state and components; meshes, materials'
    // textures and animation clips are shared. Recursive copies the whole subtree.
    std::shared_ptr<Entity> clone(bool recursive) const;

    // Components by type.
    template <typename T> void set(T component);
    template <typename T> T* get();
    template <typename T> const T* get() const;
    template <typename T> bool has() const { return get<T>() != nullptr; }
    template <typename T> bool remove();
    std::size_t componentCount() const { return components_.size(); }

    // The box around this entity's meshes (and its descendants' when recursive), in the
    // space of `relativeTo` (null: world). Inactive descendants count unless excluded.
    BoundingBox visualBounds(bool recursive, const Entity* relativeTo, bool excludeInactive = false) const;

    // Authored animation: clips carried by a loaded model, and playback on this entity.
    const std::vector<std::shared_ptr<const AnimationResource>>& availableAnimations() const {
        return animations_;
    }
    void setAvailableAnimations(std::vector<std::shared_ptr<const AnimationResource>> animations) {
        animations_ = std::move(animations);
    }
    // Plays the clip on this entity's subtree (tracks address entities and joints by name).
    // Outside a scene the returned controller is stopped at once. Transitions are not
    // blended: the clip's pose applies from its first frame.
    std::shared_ptr<AnimationPlaybackController>
    playAnimation(const std::shared_ptr<const AnimationResource>& clip, double transitionDuration = 0.0,
                  bool startsPaused = false);
    void stopAllAnimations();

protected:
    explicit Entity(std::string name);
    // Makes an empty entity of the same concrete kind, for clone.
    virtual std::shared_ptr<Entity> makeEmptyCopy() const;
    // Copies kind-specific state into a clone.
    virtual void copyStateInto(Entity& copy) const;

private:
    friend class Scene;
    void detachChild(std::size_t index, bool preservingWorldTransform);

    ID id_;
    std::string name_;
    Entity* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on anchored roots only
    std::vector<std::shared_ptr<Entity>> children_;
    bool enabled_ = true;
    Transform transform_;
    std::vector<std::pair<std::type_index, std::any>> components_;
    std::vector<std::shared_ptr<const AnimationResource>> animations_;
};

template <typename T> void Entity::set(T component) {
    for (auto& [type, value] : components_) {
        if (type == typeid(T)) {
            value = std::move(component);
            return;
        }
    }
    components_.emplace_back(typeid(T), std::move(component));
}

template <typename T> T* Entity::get() {
    for (auto& [type, value] : components_) {
        if (type == typeid(T))
            return std::any_cast<T>(&value);
    }
    return nullptr;
}

template <typename T> const T* Entity::get() const {
    for (const auto& [type, value] : components_) {
        if (type == typeid(T))
            return std::any_cast<T>(&value);
    }
    return nullptr;
}

template <typename T> bool Entity::remove() {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->first == typeid(T)) {
            components_.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace host
