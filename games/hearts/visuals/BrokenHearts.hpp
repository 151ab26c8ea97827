#pragma once

#include "platform/animation/Animator.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/assets/QFModel.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include "host/scene/Entity.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace hearts {

// The heart in the middle of the table that tells whether hearts are broken this round: it
// grows whole when the play of a round begins, its two halves lift, tilt apart and settle when
// the round's first heart is played, and it shrinks away when the round ends. It faces the
// viewer's side of the table, and turns to a new viewer's side.
//
// Three animators play what it does: `fullAnimator` the turns (on the model's clone) and the
// growing and shrinking (on the effect's own scale), `leftAnimator` and `rightAnimator` the
// halves. The table's queue holds steps that hand rigs to them; `update` advances all three.
class BrokenHearts : public std::enable_shared_from_this<BrokenHearts> {
public:
    enum class State { idle, animating };
    // What a table laid out at once shows (a resumed or restarted match).
    enum class Look { hidden, whole, broken };

    // Built from a clone of the sign's model: its halves "HeartBrokenL" and "HeartBrokenR" and
    // the plinth "HeartBase" (lifted out so that it stays flat while the heart leans back). A
    // model without them is logged and the sign is left empty. `breakSound` (may be null:
    // silent) plays as the halves lift apart.
    BrokenHearts(const platform::QFModel& model, std::shared_ptr<platform::QFAudioGroup> breakSound);

    // The effect's own entity, which the table adds to the scene; the model's clone, named
    // "BrokenHearts", is its one child.
    const std::shared_ptr<host::Entity>& effect() const { return effect_; }
    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    const std::shared_ptr<host::Entity>& leftHeart() const { return leftHeart_; }
    const std::shared_ptr<host::Entity>& rightHeart() const { return rightHeart_; }
    // `animating` only while a turn runs.
    State state() const { return state_; }
    // The way the last turn was started towards; the identity when built.
    const glm::quat& direction() const { return direction_; }
    Look look() const { return look_; }
    // Whether an animator has anything to play.
    bool isBusy() const;

    // A resumed or restarted match: the look of the round at once.
    void show(Look look);
    // Advances the three animators and the break's glow to the match time.
    void update(double time);
    // Starts a turn towards `facing` (factor 1) unless one runs or it faces that way already.
    void face(const glm::quat& facing);
    // A turn of the clone towards `facing` over 0.6 s times `factor`, `animating` while it runs.
    platform::RigList turnSequence(const glm::quat& facing, double factor);

    // Steps for the table's queue: grows whole in 0.5 s, the halves turning back to rest; the
    // break, its sound beside the halves lifted 1 cm (0.2 s), tilted 18 degrees apart (1 s) and
    // set down (0.2 s); shrinks to nothing in 0.1 s.
    platform::MetaRigPtr appear();
    platform::MetaRigPtr breakApart();
    platform::MetaRigPtr disappear();
    // The break's pulse of light starts at once, when the breaking card is played, not when the
    // queue reaches the break: the halves' emissive rises to 2 in 0.9 s and back in 0.9 s.
    void startGlow();
    bool isGlowing() const { return glowStart_.has_value(); }

private:
    // Moves the plinth up to its grandparent, keeping where it stands, and leans the heart back.
    void setUpBase(const std::shared_ptr<host::Entity>& base);
    void glow(float intensity);
    platform::MetaRigPtr onHalves(const std::function<platform::RigPtr(int side)>& rig) const;

    std::shared_ptr<host::Entity> effect_;
    std::shared_ptr<host::Entity> leftHeart_;
    std::shared_ptr<host::Entity> rightHeart_;
    std::shared_ptr<host::Entity> entity_;
    // Where the halves rest, as the model has them.
    glm::vec3 leftRest_{}, rightRest_{};
    std::shared_ptr<platform::Animator> fullAnimator_ = std::make_shared<platform::Animator>();
    std::shared_ptr<platform::Animator> leftAnimator_ = std::make_shared<platform::Animator>();
    std::shared_ptr<platform::Animator> rightAnimator_ = std::make_shared<platform::Animator>();
    State state_ = State::idle;
    glm::quat direction_{1.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<platform::QFAudioGroup> breakSound_;
    Look look_ = Look::hidden;
    double time_ = 0.0;
    std::optional<double> glowStart_;
};

} // namespace hearts
