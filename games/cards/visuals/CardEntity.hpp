#pragma once

#include "games/cards/Face.hpp"
#include "games/cards/RankAndSuit.hpp"
#include "games/cards/visuals/CardGlow.hpp"

#include "host/scene/Entity.hpp"
#include "platform/animation/AnimationRig.hpp"
#include "platform/animation/Animator.hpp"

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
    CardMoveRig(double duration, glm::vec3 middle, CardTransform to)
        : duration_(duration), middle_(middle), to_(to) {}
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
//
// How a step moves the card: by itself on the orchestration's clock (`Driving::perStep`), or
// on the card's own animator (`Driving::ownAnimator`), which plays every step it is handed one
// after the other, whichever orchestration queue handed it, and which the owner advances with
// `update` on the same clock as those queues.
//
// The card's look goes to the custom value of its deck material (`cardShaderLanes`): a glow,
// the highlight (an orange outline) and how far its face is blanked out. A card starts with
// its face shown and no glow.
class CardEntity {
public:
    enum class Driving { perStep, ownAnimator };

    CardEntity(RankAndSuit card, const std::shared_ptr<host::Entity>& model,
               Driving driving = Driving::perStep);

    const RankAndSuit& card() const { return card_; }
    // The text of the pile the game has the card in (its `description`); the game sets it as the
    // card changes piles, and the card's text names it.
    const std::string& pileText() const { return pileText_; }
    void setPileText(std::string pileText) { pileText_ = std::move(pileText); }
    // The suit symbol, the rank's short name and the pile's text in parentheses: "♥️A(.hand2)";
    // without a pile told, the card alone.
    std::string text() const;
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
    // Moves the card to `rest` in `seconds` after what its own animator plays now, without
    // any orchestration step; at once for a card without its own animator.
    void glideTo(const CardTransform& rest, double seconds);
    // A step playing these rigs on the card (values such as its glow, or moves), one after the
    // other, from where the card stands when the step starts.
    platform::MetaRigPtr animate(platform::RigList rigs);
    // The same for rigs of the caller's own shape that leave the card at `rest`, which becomes
    // its destination.
    platform::MetaRigPtr animateTo(platform::RigList rigs, const CardTransform& rest);

    // The card's own animator (`Driving::ownAnimator`): advances it to `time`. While the card is
    // held (carried by a pointer or followed from another device) its animations move it no
    // more; they still run to their end.
    void update(double time);
    bool isAnimating() const { return animator_ && !animator_->isIdle(); }
    // Drops what the card's own animator plays and holds; a step waiting for it never ends, so
    // the owner cancels those steps' queues too.
    void cancelAnimations();
    bool isHeld() const { return held_; }
    void setHeld(bool held) { held_ = held; }

    const CardGlow& glow() const { return glow_; }
    void setGlow(const CardGlow& glow);
    bool isHighlighted() const { return highlighted_; }
    // An orange outline while highlighted; taking it away takes any glow away. True when the
    // flag changed.
    bool setHighlighted(bool highlighted);
    float blankAmount() const { return blankAmount_; }
    bool isBlank() const { return blankAmount_ > 0.0f; }
    // 0 shows the face, 1 hides it behind plain paper.
    void setBlankAmount(float amount);

private:
    void refreshMaterial();

    RankAndSuit card_;
    std::string pileText_;
    std::shared_ptr<host::Entity> entity_;
    CardTransform destination_;
    std::shared_ptr<platform::Animator> animator_;
    bool held_ = false;
    CardGlow glow_;
    bool highlighted_ = false;
    float blankAmount_ = 0.0f;
};

} // namespace cards
