/*
 * Answers questions about the state of a hearts round from the cards on the table, and runs the
 * trophy shown for a shot moon. The table questions are plain scans that keep no state. The trophy
 * has one entity and one animator: face queues turns on that animator, while appearance and
 * disappearance return rigs bound to it for the caller to play. update has to be called as time
 * passes for the animator to move the entity. The trophy starts hidden.
 */
#include "games/hearts/visuals/HeartsTableEffects.hpp"

#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/LinearValue.hpp"
#include "platform/animation/PlayAnimation.hpp"
#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/EntitySteps.hpp"
#include "platform/animation/TransformRigs.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/foundation/Logging.hpp"

#include "host/scene/ModelComponent.hpp"
#include "host/scene/ModelEntity.hpp"

#include <algorithm>
#include <cmath>

namespace hearts {

namespace {

void setUniformScale(host::Entity& entity, double scale) {
    entity.setScale(glm::vec3(static_cast<float>(scale)));
}

} // namespace

// Hearts count as broken once one lies in a trick or a score pile; a heart that is only being
// passed does not count.
bool areHeartsBroken(const std::vector<HeartsCodableCard>& table) {
    return std::any_of(table.begin(), table.end(), [](const HeartsCodableCard& card) {
        return card.suit == cards::Suit::hearts && (card.pile.isTrick() || card.pile.isScore());
    });
}

// True from the first card played until the last trick is taken in. Cards in a trick satisfy both
// tests, so the round is still in play when the hands are empty but the last trick lies on the
// table. Before the first card, begun is false.
bool isRoundInPlay(const std::vector<HeartsCodableCard>& table) {
    const bool begun = std::any_of(table.begin(), table.end(), [](const HeartsCodableCard& card) {
        return card.pile.isTrick() || card.pile.isScore();
    });
    const bool handsLeft = std::any_of(table.begin(), table.end(), [](const HeartsCodableCard& card) {
        return card.pile.kind == HeartsPile::Kind::hand || card.pile.isTrick();
    });
    return begun && handsLeft;
}

bool isPointCard(const HeartsCodableCard& card) {
    return card.suit == cards::Suit::hearts ||
           (card.suit == cards::Suit::spades && card.rank == cards::Rank::queen);
}

// Gives a seat only when the point cards on the table all lie in that one seat's score pile. If
// seat 2 has taken the hearts but the queen of spades is still in a hand, or in seat 0's pile, the
// answer is none. A table without point cards gives none too. Only the cards passed in are judged,
// so the table must be complete.
std::optional<std::int64_t> moonShooter(const std::vector<HeartsCodableCard>& table) {
    std::optional<std::int64_t> shooter;
    for (const HeartsCodableCard& card : table) {
        if (!isPointCard(card))
            continue;
        if (!card.pile.isScore() || (shooter && *shooter != card.pile.seatNumber))
            return std::nullopt;
        shooter = card.pile.seatNumber;
    }
    return shooter;
}

// MARK: - The broken heart

// MARK: - The moon trophy

ShootTheMoon::ShootTheMoon(std::shared_ptr<host::Entity> entity, platform::QFModel model,
                           std::shared_ptr<platform::QFAudioGroup> appearSound,
                           std::shared_ptr<platform::QFAudioGroup> disappearSound)
    : entity_(std::move(entity)), fullAnimator_(std::make_shared<platform::Animator>()),
      model_(std::move(model)), appearSound_(std::move(appearSound)),
      disappearSound_(std::move(disappearSound)) {
    hide();
}

void ShootTheMoon::hide() {
    entity_->setEnabled(false);
    setUniformScale(*entity_, 0.5);
}

// Reads the entity's pose afresh on each call and lets the animator write the new one back, so a
// pose set from outside in between is taken up.
void ShootTheMoon::update(double time) {
    host::Entity& entity = *entity_;
    fullAnimator_->update(
        time, entity.position(), entity.orientation(),
        [&entity](const glm::vec3& position) { entity.setPosition(position); },
        [&entity](const glm::quat& orientation) { entity.setOrientation(orientation); });
}

void ShootTheMoon::face(const glm::quat& facing) {
    // direction_ holds the facing last asked for, not the current orientation, so asking for the
    // same one again does not queue a second turn. While a turn runs, a new facing is dropped, not
    // kept for later.
    if (state_ == State::animating || isSameWay(direction_, facing)) {
        return;
    }
    direction_ = facing;
    fullAnimator_->addSequence(turnSequence(facing, 1.0));
}

// The two calls around the rotation set and clear the state that face checks. They run when the
// animator reaches them, not when the list is built.
platform::RigList ShootTheMoon::turnSequence(const glm::quat& facing, double factor) {
    // The animator lives as long as the trophy, so its steps may hold it by address.
    return {std::make_shared<platform::Call>([this] { state_ = State::animating; }),
            std::make_shared<platform::LinearRotation>(
                effectTurnSeconds * factor, facing,
                platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::linear{})}, true),
            std::make_shared<platform::Call>([this] { state_ = State::idle; })};
}

// Builds the appearance without starting it: the entity is enabled by the first step, once the rig
// plays. The factor scales the growth's duration but not the sound or the model's clip.
platform::MetaRigPtr ShootTheMoon::appearance(double factor) {
    auto entity = entity_;
    platform::RigList rigs{
        std::make_shared<platform::Call>([entity] { entity->setEnabled(true); }),
        std::make_shared<platform::LinearValue<double>>(
            0.4 * factor, 0.00001, 1.0,
            platform::Easer{platform::EasingMode::easeOut(platform::EasingType::elastic{2, 10})},
            [entity](double v) { setUniformScale(*entity, v); })};
    // The clip comes from a fresh clone of the model; the clone itself is never shown. A model
    // without one is a broken resource: the trophy springs up without it.
    const auto clone = model_.entity ? model_.entity->clone(true) : nullptr;
    if (clone && !clone->availableAnimations().empty()) {
        rigs.push_back(
            std::make_shared<platform::PlayAnimation>(clone->availableAnimations().front(), entity));
    } else {
        platform::logGameMessage("the moon trophy has no clip: it springs up without one",
                                 platform::SessionType::hearts);
    }
    platform::MetaRigList steps;
    if (appearSound_) {
        steps.push_back(std::make_shared<platform::PlayAudio>(appearSound_, 0.0, platform::Fade::noFade(),
                                                              platform::Fade::noFade(), entity));
    }
    // The position and orientation are read now, when the rig is built, so the trophy should be
    // put in its place before this is called.
    steps.push_back(std::make_shared<platform::WithAnimator>(fullAnimator_, entity->position(),
                                                             entity->orientation(), std::move(rigs)));
    return platform::metaInParallel(std::move(steps));
}

// Shrinks the trophy to nothing with its sound, if it has one. The entity stays enabled at scale 0
// afterwards; switching it off is left to hide.
platform::MetaRigPtr ShootTheMoon::disappearance(double factor) {
    auto entity = entity_;
    // The value rises while the scale falls: at v = 0.25 the trophy has scale 0.75, and at v = 1
    // it has scale 0.
    platform::RigList together{std::make_shared<platform::LinearValue<double>>(
        0.1 * factor, 0.00001, 1.0,
        platform::Easer{platform::EasingMode::easeIn(platform::EasingType::cubic{})},
        [entity](double v) { setUniformScale(*entity, 1.0 - v); })};
    if (disappearSound_) {
        together.insert(together.begin(),
                        std::make_shared<platform::PlayAudio>(disappearSound_, 0.0, platform::Fade::noFade(),
                                                              platform::Fade::noFade(), entity));
    }
    // Wrapped as one parallel rig, so that the sound plays during the shrinking and does not delay
    // it.
    return std::make_shared<platform::WithAnimator>(
        fullAnimator_, entity->position(), entity->orientation(),
        platform::RigList{std::make_shared<platform::InParallel>(std::move(together))});
}

} // namespace hearts
