/*
 * Keeps a tree in which parents own their children through shared pointers and children point back
 * with a plain parent_. insertChild and detachChild change both directions together, and only the
 * root's scene_ tells which scene a tree is in. Only local transforms are stored: world matrices
 * are multiplied up the parents on each call, and conversions between spaces go through them. A
 * null relativeTo means world space, while passing the direct parent reads or writes the local
 * transform without any matrix inverse.
 */
#include "host/scene/Entity.hpp"

#include "host/scene/AnimationPlaybackController.hpp"
#include "host/scene/ModelComponent.hpp"
#include "host/scene/Scene.hpp"

#include <algorithm>
#include <atomic>

namespace host {

namespace {
// Atomic, so entities made on different threads still get different ids.
std::atomic<Entity::ID> nextEntityId{1};
}

Entity::Entity(std::string name) : id_(nextEntityId.fetch_add(1)), name_(std::move(name)) {}

Entity::~Entity() {
    // Children may outlive this entity through references held elsewhere, and their parent_ would
    // otherwise dangle.
    for (auto& child : children_)
        child->parent_ = nullptr;
}

std::shared_ptr<Entity> Entity::make(std::string name) {
    return std::shared_ptr<Entity>(new Entity(std::move(name)));
}

bool Entity::addChild(const std::shared_ptr<Entity>& child, bool preservingWorldTransform) {
    return insertChild(child, children_.size(), preservingWorldTransform);
}

bool Entity::insertChild(const std::shared_ptr<Entity>& child, std::size_t index,
                         bool preservingWorldTransform) {
    // Putting an entity under itself or under its own descendant would close a cycle, and the
    // walks up parent_ would never end.
    if (!child || child.get() == this || child->isAncestor(*this))
        return false;
    if (child->scene_ != nullptr)
        child->scene_->removeAnchor(*child);
    // Taken before detaching, while the old parents still count towards it.
    Mat4 world = child->worldMatrix();
    std::shared_ptr<Entity> keep = child; // the old parent may hold the last reference
    if (child->parent_ != nullptr) {
        Entity* old = child->parent_;
        auto it = std::find(old->children_.begin(), old->children_.end(), child);
        // Within the same parent, removing the child shifts later siblings down by one. Moving A
        // to index 2 in A, B, C lowers the index to 1, which gives B, A, C, still just before C.
        if (old == this && it != old->children_.end() &&
            static_cast<std::size_t>(it - old->children_.begin()) < index)
            --index;
        old->detachChild(static_cast<std::size_t>(it - old->children_.begin()), false);
    }
    // An index past the end appends.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parent_ = this;
    // Must follow the change of parent_, because the new local transform is worked out against the
    // new parent's world matrix.
    if (preservingWorldTransform)
        keep->setTransformMatrix(world, nullptr);
    return true;
}

void Entity::detachChild(std::size_t index, bool preservingWorldTransform) {
    // Keeps the child alive past the erase, which may drop the last other reference. The index
    // must be valid; callers look it up first.
    std::shared_ptr<Entity> child = children_[index];
    Mat4 world = child->worldMatrix();
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    // With no parent left, the local transform is the world transform.
    if (preservingWorldTransform)
        child->transform_ = Transform::fromMatrix(world);
}

// Compares addresses among direct children only; for anything else it does nothing.
void Entity::removeChild(const Entity& child, bool preservingWorldTransform) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) {
            detachChild(i, preservingWorldTransform);
            return;
        }
    }
}

void Entity::removeFromParent(bool preservingWorldTransform) {
    // If the parent held the last reference, this entity is destroyed during the call, so nothing
    // after it may touch members.
    if (parent_ != nullptr)
        parent_->removeChild(*this, preservingWorldTransform);
    else if (scene_ != nullptr)
        scene_->removeAnchor(*this);
}

Entity& Entity::root() {
    Entity* e = this;
    while (e->parent_ != nullptr)
        e = e->parent_;
    return *e;
}

const Entity& Entity::root() const {
    const Entity* e = this;
    while (e->parent_ != nullptr)
        e = e->parent_;
    return *e;
}

Scene* Entity::scene() const {
    return root().scene_;
}

// Strict: an entity is not its own ancestor, which is why insertChild tests for that case
// separately.
bool Entity::isAncestor(const Entity& of) const {
    for (const Entity* e = of.parent_; e != nullptr; e = e->parent_) {
        if (e == this)
            return true;
    }
    return false;
}

std::shared_ptr<Entity> Entity::findEntity(const std::string& name) {
    if (name_ == name)
        return shared_from_this();
    for (auto& child : children_) {
        if (auto found = child->findEntity(name))
            return found;
    }
    return nullptr;
}

bool Entity::isEnabledInHierarchy() const {
    for (const Entity* e = this; e != nullptr; e = e->parent_) {
        if (!e->enabled_)
            return false;
    }
    return true;
}

Mat4 Entity::worldMatrix() const {
    Mat4 m = transform_.matrix();
    // Each ancestor multiplies from the left, so the entity's own transform applies to a point
    // first and the root's last.
    for (const Entity* e = parent_; e != nullptr; e = e->parent_)
        m = e->transform_.matrix() * m;
    return m;
}

Mat4 Entity::transformMatrix(const Entity* relativeTo) const {
    // Also covers a root asked for world space, where both pointers are null.
    if (relativeTo == parent_)
        return transform_.matrix();
    Mat4 world = worldMatrix();
    if (relativeTo == nullptr)
        return world;
    return glm::inverse(relativeTo->worldMatrix()) * world;
}

void Entity::setTransformMatrix(const Mat4& matrix, const Entity* relativeTo) {
    if (relativeTo == parent_) {
        transform_ = Transform::fromMatrix(matrix);
        return;
    }
    Mat4 world = relativeTo != nullptr ? relativeTo->worldMatrix() * matrix : matrix;
    Mat4 parentWorld = parent_ != nullptr ? parent_->worldMatrix() : Mat4(1.0f);
    // Solves parentWorld * local = world for the local matrix.
    transform_ = Transform::fromMatrix(glm::inverse(parentWorld) * world);
}

Vec3 Entity::position(const Entity* relativeTo) const {
    if (relativeTo == parent_)
        return transform_.translation;
    return Vec3(transformMatrix(relativeTo)[3]);
}

void Entity::setPosition(const Vec3& position, const Entity* relativeTo) {
    if (relativeTo == parent_) {
        transform_.translation = position;
        return;
    }
    // Only the translation is written, so rotation and scale are not put through a matrix and
    // back. Under a parent moved to (1, 0, 0) without rotation or scale, world position (3, 0, 0)
    // is stored as (2, 0, 0).
    Vec3 world = relativeTo != nullptr ? Vec3(relativeTo->worldMatrix() * Vec4(position, 1.0f)) : position;
    transform_.translation =
        parent_ != nullptr ? Vec3(glm::inverse(parent_->worldMatrix()) * Vec4(world, 1.0f)) : world;
}

Quat Entity::orientation(const Entity* relativeTo) const {
    if (relativeTo == parent_)
        return transform_.rotation;
    return transform(relativeTo).rotation;
}

void Entity::setOrientation(const Quat& orientation, const Entity* relativeTo) {
    if (relativeTo == parent_) {
        transform_.rotation = orientation;
        return;
    }
    // Reads the whole transform in the requested space, swaps the rotation and converts it back,
    // since a rotation set in another space can change every local part. setScale works the same
    // way.
    Transform t = transform(relativeTo);
    t.rotation = orientation;
    setTransformMatrix(t.matrix(), relativeTo);
}

Vec3 Entity::scale(const Entity* relativeTo) const {
    if (relativeTo == parent_)
        return transform_.scale;
    return transform(relativeTo).scale;
}

void Entity::setScale(const Vec3& scale, const Entity* relativeTo) {
    if (relativeTo == parent_) {
        transform_.scale = scale;
        return;
    }
    Transform t = transform(relativeTo);
    t.scale = scale;
    setTransformMatrix(t.matrix(), relativeTo);
}

namespace {
Mat4 spaceOf(const Entity* e) {
    return e != nullptr ? e->worldMatrix() : Mat4(1.0f);
}
} // namespace

Vec3 Entity::convertPositionFrom(const Vec3& point, const Entity* from) const {
    // The w of 1 lets translations apply, as a point needs.
    Vec4 world = spaceOf(from) * Vec4(point, 1.0f);
    return Vec3(glm::inverse(worldMatrix()) * world);
}

Vec3 Entity::convertPositionTo(const Vec3& point, const Entity* to) const {
    Vec4 world = worldMatrix() * Vec4(point, 1.0f);
    return Vec3(glm::inverse(spaceOf(to)) * world);
}

Vec3 Entity::convertDirectionFrom(const Vec3& direction, const Entity* from) const {
    // The w of 0 leaves translations out, but scale still applies: a direction (1, 0, 0) from an
    // entity scaled by 2 becomes (2, 0, 0) in the world. The result is not normalized.
    Vec4 world = spaceOf(from) * Vec4(direction, 0.0f);
    return Vec3(glm::inverse(worldMatrix()) * world);
}

Vec3 Entity::convertDirectionTo(const Vec3& direction, const Entity* to) const {
    Vec4 world = worldMatrix() * Vec4(direction, 0.0f);
    return Vec3(glm::inverse(spaceOf(to)) * world);
}

// Turns the entity's -Z axis towards `at`. From (0, 0, 5) looking at the origin with up (0, 1, 0),
// back is (0, 0, 1) and right is (1, 0, 0), which is no rotation at all.
void Entity::look(const Vec3& at, const Vec3& from, const Vec3& up, const Entity* relativeTo) {
    Vec3 forward = at - from;
    Transform t = transform(relativeTo);
    t.translation = from;
    // When both points coincide there is no direction to face, so the entity only moves and keeps
    // its rotation.
    if (glm::length(forward) > 0.0f) {
        Vec3 back = glm::normalize(-forward);
        Vec3 right = glm::cross(up, back);
        // An up vector parallel to the view gives no usable cross product, so the X axis stands
        // in, and the Z axis if the view runs along X as well.
        if (glm::length(right) < 1e-6f)
            right = glm::cross(Vec3(1, 0, 0), back);
        if (glm::length(right) < 1e-6f)
            right = glm::cross(Vec3(0, 0, 1), back);
        right = glm::normalize(right);
        // Replaces the given up with one perpendicular to the view, so the three axes form a
        // proper rotation.
        Vec3 trueUp = glm::cross(back, right);
        t.rotation = glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, back)));
    }
    setTransformMatrix(t.matrix(), relativeTo);
}

std::shared_ptr<Entity> Entity::makeEmptyCopy() const {
    return make(name_);
}

void Entity::copyStateInto(Entity&) const {}

// The copy has its own id and starts without parent or scene. copyStateInto runs after the common
// members are set, and children are cloned in order.
std::shared_ptr<Entity> Entity::clone(bool recursive) const {
    std::shared_ptr<Entity> copy = makeEmptyCopy();
    copy->enabled_ = enabled_;
    copy->transform_ = transform_;
    copy->components_ = components_;
    copy->animations_ = animations_;
    copyStateInto(*copy);
    if (recursive) {
        for (const auto& child : children_)
            copy->addChild(child->clone(true));
    }
    return copy;
}

BoundingBox Entity::visualBounds(bool recursive, const Entity* relativeTo, bool excludeInactive) const {
    BoundingBox box;
    // Checks the ancestors once here; the walk below then needs only each child's own flag.
    if (excludeInactive && !isEnabledInHierarchy())
        return box;
    const Mat4 toSpace = relativeTo != nullptr ? glm::inverse(relativeTo->worldMatrix()) : Mat4(1.0f);
    // Walks the subtree carrying each entity's world matrix, so each matrix is made once.
    struct Walker {
        const Mat4& toSpace;
        bool recursive;
        bool excludeInactive;
        BoundingBox& box;
        void visit(const Entity& e, const Mat4& world) const {
            // Transforms the mesh's box rather than its vertices, so under rotation the result can
            // be larger than the mesh.
            if (const auto* model = e.get<ModelComponent>(); model != nullptr && model->mesh)
                box.add(model->mesh->bounds().transformed(toSpace * world));
            if (!recursive)
                return;
            for (const auto& child : e.children()) {
                if (excludeInactive && !child->isEnabled())
                    continue;
                visit(*child, world * child->transform().matrix());
            }
        }
    };
    Walker{toSpace, recursive, excludeInactive, box}.visit(*this, worldMatrix());
    return box;
}

std::shared_ptr<AnimationPlaybackController>
Entity::playAnimation(const std::shared_ptr<const AnimationResource>& clip, double transitionDuration,
                      bool startsPaused) {
    (void)transitionDuration;
    auto controller = AnimationPlaybackController::make(shared_from_this(), clip);
    // Without a scene there is nothing to advance the play, so the caller gets a stopped
    // controller instead of null.
    if (Scene* s = scene(); s != nullptr && clip) {
        // Applied before any pause, so a play that starts paused already shows its first pose.
        controller->applyPose();
        if (startsPaused)
            controller->pause();
        s->addPlayback(controller);
    } else {
        controller->stop();
    }
    return controller;
}

void Entity::stopAllAnimations() {
    // Playbacks are registered only with a scene, so outside one there are none to stop.
    if (Scene* s = scene())
        s->stopPlaybacks(*this);
}

} // namespace host
