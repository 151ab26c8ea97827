#pragma once

#include "games/hearts/rules/HeartsCodableCard.hpp"
#include "games/hearts/visuals/HeartsEffectFacing.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/assets/QFModel.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include "host/scene/Entity.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace hearts {

// What the effects read off a table: whether a heart has been played into a trick this round;
// whether the round's play has begun (a card in a trick or taken) and is not over (cards left in
// the hands); the seat whose taken cards hold every heart and the queen of spades.
bool areHeartsBroken(const std::vector<HeartsCodableCard>& table);
// A card that scores: every heart and the queen of spades.
bool isPointCard(const HeartsCodableCard& card);
bool isRoundInPlay(const std::vector<HeartsCodableCard>& table);
std::optional<std::int64_t> moonShooter(const std::vector<HeartsCodableCard>& table);

// The heart in the middle of the table that tells whether hearts are broken this round: it
// grows whole when the play of a round begins, its two halves lift, tilt apart and settle when
// the round's first heart is played, and it shrinks away when the round ends. It faces the
// viewer's side of the table, and turns to a new viewer's side.
class HeartsBrokenHeart : public std::enable_shared_from_this<HeartsBrokenHeart> {
public:
    enum class Look { hidden, whole, broken };

    // Built from a clone of the sign's model: its halves "HeartBrokenL" and "HeartBrokenR" and
    // the plinth "HeartBase" (lifted out so that it stays flat while the heart leans back). A
    // model without them is logged and the sign is left empty. `breakSound` (may be null:
    // silent) plays as the halves lift apart.
    HeartsBrokenHeart(const platform::QFModel& model, const glm::quat& facing,
                      std::shared_ptr<platform::QFAudioGroup> breakSound);

    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    const std::shared_ptr<host::Entity>& leftHalf() const { return halves_[0]; }
    const std::shared_ptr<host::Entity>& rightHalf() const { return halves_[1]; }
    Look look() const { return look_; }
    HeartsEffectFacing& facing() { return *facing_; }
    const HeartsEffectFacing& facing() const { return *facing_; }

    // A resumed or restarted match: the look of the round at once.
    void show(Look look);
    // Steps for the table's animator, each holding the heart: grows whole (0.5 s, the halves of
    // a broken one turning back); breaks (its sound with the halves lifted, tilted apart and set
    // down, 1.4 s); shrinks away (0.1 s).
    platform::MetaRigPtr appear();
    platform::MetaRigPtr breakApart();
    platform::MetaRigPtr disappear();
    // The break's pulse of light starts at once, when the breaking card is played, not when the
    // queue reaches the break: up to its peak in 0.9 s and back out in 0.9 s, on the clock that
    // `update` is given.
    void startGlow();
    bool isGlowing() const { return glowStart_.has_value(); }
    // Advances the pulse to the table's time.
    void update(double time);

private:
    // 0: the halves at rest, 1: tilted apart.
    void tilt(float fraction);
    void lift(float height);
    // How brightly the halves glow in their own colour (0: not at all).
    void glow(float intensity);

    std::shared_ptr<host::Entity> entity_;
    std::shared_ptr<platform::QFAudioGroup> breakSound_;
    std::shared_ptr<host::Entity> halves_[2];
    glm::vec3 restPositions_[2]{};
    Look look_ = Look::hidden;
    float tilt_ = 0.0f;
    std::unique_ptr<HeartsEffectFacing> facing_;
    double time_ = 0.0;
    std::optional<double> glowStart_;
};

// The trophy that springs up in the middle of the table when a seat shoots the moon, plays its
// own clip once, and shrinks to nothing. One animator plays all it does (its turns towards the
// viewer's side, its springing up and its shrinking), so a turn asked for while it springs up
// waits for it, and the reverse.
class ShootTheMoon {
public:
    enum class State { idle, animating };

    // `entity`: a clone of the trophy model, shown as it is; `model`: the model itself, whose
    // fresh clone gives the clip each springing up plays. The sounds (either may be null:
    // silent) start with the springing up and the shrinking.
    ShootTheMoon(std::shared_ptr<host::Entity> entity, platform::QFModel model,
                 std::shared_ptr<platform::QFAudioGroup> appearSound,
                 std::shared_ptr<platform::QFAudioGroup> disappearSound);

    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    // The way the last turn was started towards; the identity when built.
    const glm::quat& direction() const { return direction_; }
    // `animating` only while a turn runs.
    State state() const { return state_; }
    // Whether the animator has anything to play.
    bool isBusy() const { return !fullAnimator_->isIdle(); }

    // Switched off at half size (when built, and when a match starts or is resumed).
    void hide();
    // Advances the animator to the match time.
    void update(double time);
    // Starts a turn towards `facing` (factor 1) unless one runs or it faces that way already.
    void face(const glm::quat& facing);
    // A turn towards `facing` over 0.6 s times `factor`, the state `animating` while it runs.
    platform::RigList turnSequence(const glm::quat& facing, double factor);

    // For the table's queue, with the durations times `factor` (the round's end gives 3): the
    // sound beside the trophy's own steps, which switch it on, spring it from nothing to full
    // size in 0.4 s times the factor and then play its clip once; and its shrinking to nothing
    // in 0.1 s times the factor beside its sound, leaving it on at no size.
    platform::MetaRigPtr appearance(double factor);
    platform::MetaRigPtr disappearance(double factor);

private:
    std::shared_ptr<host::Entity> entity_;
    glm::quat direction_{1.0f, 0.0f, 0.0f, 0.0f};
    State state_ = State::idle;
    std::shared_ptr<platform::Animator> fullAnimator_;
    platform::QFModel model_;
    std::shared_ptr<platform::QFAudioGroup> appearSound_, disappearSound_;
};

} // namespace hearts
