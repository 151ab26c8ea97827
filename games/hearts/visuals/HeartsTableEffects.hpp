#pragma once

#include "games/hearts/rules/HeartsCodableCard.hpp"
#include "games/hearts/visuals/BrokenHearts.hpp"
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
