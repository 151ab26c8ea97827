#pragma once

#include "games/hearts/rules/HeartsCodableCard.hpp"
#include "games/hearts/visuals/HeartsEffectFacing.hpp"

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
// own clip once, and shrinks to nothing. It faces the viewer's side of the table, and turns to a
// new viewer's side.
class HeartsMoonTrophy {
public:
    // Shows a clone of the model (an empty model shows nothing). The sounds (either may be
    // null: silent) start with the springing up and the shrinking.
    HeartsMoonTrophy(const platform::QFModel& model, const glm::quat& facing,
                     std::shared_ptr<platform::QFAudioGroup> appearSound,
                     std::shared_ptr<platform::QFAudioGroup> disappearSound);

    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    HeartsEffectFacing& facing() { return *facing_; }
    const HeartsEffectFacing& facing() const { return *facing_; }
    // Hidden at once (a restarted match).
    void hide();
    // Steps for the table's animator: springs up (1.2 s); plays its own clip once (1.5 s);
    // shrinks away (0.3 s), staying enabled at no size.
    platform::MetaRigPtr appear();
    platform::MetaRigPtr playClip();
    platform::MetaRigPtr disappear();

private:
    std::shared_ptr<host::Entity> entity_;
    std::shared_ptr<const host::AnimationResource> clip_;
    std::shared_ptr<platform::QFAudioGroup> appearSound_, disappearSound_;
    std::unique_ptr<HeartsEffectFacing> facing_;
};

} // namespace hearts
