#pragma once

#include "platform/animation/AnimationLatch.hpp"
#include "platform/animation/Animator.hpp"

#include "host/scene/Entity.hpp"

namespace platform {

// What WithEntity needs of an entity: position and orientation relative to its parent, and a name.
class EntityLike {
public:
    virtual ~EntityLike() = default;
    virtual glm::vec3 position() const = 0;
    virtual void setPosition(const glm::vec3& position) = 0;
    virtual glm::quat orientation() const = 0;
    virtual void setOrientation(const glm::quat& orientation) = 0;
    virtual std::string name() const = 0;
};

// A scene entity seen as EntityLike.
class SceneEntityLike final : public EntityLike {
public:
    explicit SceneEntityLike(std::shared_ptr<host::Entity> entity) : entity_(std::move(entity)) {}
    glm::vec3 position() const override { return entity_->position(); }
    void setPosition(const glm::vec3& p) override { entity_->setPosition(p); }
    glm::quat orientation() const override { return entity_->orientation(); }
    void setOrientation(const glm::quat& q) override { entity_->setOrientation(q); }
    std::string name() const override { return entity_->name(); }

private:
    std::shared_ptr<host::Entity> entity_;
};

// Hands transform rigs to an Animator somebody else owns and updates, and waits until the
// sequence has played there; finishes at that finish time on the owner's clock.
class WithAnimator final : public MetaAnimationRig {
public:
    WithAnimator(std::shared_ptr<Animator> animator, glm::vec3 fromPosition, glm::quat fromOrientation,
                 RigList rigs)
        : animator_(std::move(animator)), fromPosition_(fromPosition), fromOrientation_(fromOrientation),
          rigs_(std::move(rigs)) {}
    std::shared_ptr<MetaAnimationRunner> makeRunner(double startTime) override;
    std::string description() const override;
    // Where the entity stood when the step was built: kept for the code that builds it, never
    // read by the step itself.
    const glm::vec3& fromPosition() const { return fromPosition_; }
    const glm::quat& fromOrientation() const { return fromOrientation_; }

private:
    std::shared_ptr<Animator> animator_;
    glm::vec3 fromPosition_;
    glm::quat fromOrientation_;
    RigList rigs_;
};

// Moves one entity on the orchestration's own clock through a private Animator.
class WithEntity final : public MetaAnimationRig {
public:
    WithEntity(RigList rigs, std::shared_ptr<EntityLike> entity)
        : rigs_(std::move(rigs)), entity_(std::move(entity)) {}
    WithEntity(RigList rigs, std::shared_ptr<host::Entity> entity)
        : WithEntity(std::move(rigs), std::make_shared<SceneEntityLike>(std::move(entity))) {}
    std::shared_ptr<MetaAnimationRunner> makeRunner(double startTime) override;
    std::string description() const override;

private:
    RigList rigs_;
    std::shared_ptr<EntityLike> entity_;
};

} // namespace platform
