#pragma once

#include "games/cards/Face.hpp"
#include "games/cards/RankAndSuit.hpp"

#include "host/scene/Entity.hpp"
#include "platform/animation/AnimationRig.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace cards {

// Where a card rests: its position under the game root and its orientation.
struct CardTransform {
    glm::vec3 position{0.0f};
    glm::quat orientation{1.0f, 0.0f, 0.0f, 0.0f};
    friend bool operator==(const CardTransform&, const CardTransform&) = default;
};

// The orientation of a card lying flat with this side up, its top edge turned `yaw` radians
// about the vertical from -z. A card's face is its +y side, so face down is half a turn about
// the card's length.
glm::quat lyingOrientation(Face face, float yaw);

// A card's move: along a quadratic arc through `middle` to `to`, turning to its orientation on
// the way, eased in and out.
class CardMoveRig final : public platform::AnimationRig {
public:
    CardMoveRig(double duration, glm::vec3 middle, CardTransform to) : duration_(duration), middle_(middle), to_(to) {}
    std::unique_ptr<platform::AnimationRunner> makeRunner(double startTime, const glm::vec3& startTranslation,
                                                          const glm::quat& startOrientation) const override;
    const char* file() const override { return __FILE__; }
    std::uint32_t line() const override { return __LINE__; }
    std::string description() const override { return "CardMoveRig"; }

private:
    double duration_;
    glm::vec3 middle_;
    CardTransform to_;
};

// One playing card on the 3D table: its own clone of the deck model with a collision box for
// the pointer, and where it is headed. Moves are built as animation steps for the caller's
// animator; the card remembers the end of the last one it built, so a move queued behind
// others starts where they leave it.
class CardEntity {
public:
    CardEntity(RankAndSuit card, const std::shared_ptr<host::Entity>& model);

    const RankAndSuit& card() const { return card_; }
    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    // Where the last placement or move leaves the card.
    const CardTransform& destination() const { return destination_; }

    // Puts the card there at once.
    void place(const CardTransform& rest);
    // Takes where the card is now as its destination, without moving it: a card the player
    // carried away moves on from under the pointer, not from the slot it was lifted from.
    void settle();
    // A step moving the card from its destination so far to `rest` in `seconds`, along an arc
    // `lift` metres high, turning on the way; nothing when it is there already.
    platform::MetaRigPtr moveTo(const CardTransform& rest, double seconds, float lift);

private:
    RankAndSuit card_;
    std::shared_ptr<host::Entity> entity_;
    CardTransform destination_;
};

} // namespace cards
