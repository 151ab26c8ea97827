/*
 * Gives a playing card its body in the scene and moves it. destination_ holds where the card is
 * bound for, while the entity holds where it is now; moves are planned from the first and written
 * to the second. With its own animator a card takes its animated pose from update, which must then
 * be called with the running time; without one, the returned rigs work on the entity itself. Glow
 * and blank amount reach the shader together through refreshMaterial.
 */
#include "games/cards/visuals/CardEntity.hpp"

#include "games/cards/FrenchCardSize.hpp"
#include "games/cards/visuals/WithCard.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "platform/animation/EntitySteps.hpp"
#include "platform/animation/Easer.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/entities/ShaderParameters.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace cards {

glm::quat lyingOrientation(Face face, float yaw) {
    const glm::quat turn = glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
    if (face == Face::up) {
        return turn;
    }
    // The half turn about z is applied first and the yaw after it, so yaw turns about the upright
    // axis for either face.
    return turn * glm::angleAxis(static_cast<float>(M_PI), glm::vec3(0.0f, 0.0f, 1.0f));
}

CardEntity::CardEntity(RankAndSuit card, const std::shared_ptr<host::Entity>& model, Driving driving)
    : card_(card), entity_(model->clone(true)),
      animator_(driving == Driving::ownAnimator ? std::make_shared<platform::Animator>() : nullptr) {
    entity_->setName("Card/" + std::string(symbol(card.suit)) + std::string(shortName(card.rank)));
    // The pointer finds a card by a box as large as the card, a little thicker so that a card
    // lying flat is not missed at a grazing angle.
    const glm::vec3 size = FrenchCardSize::dimensions;
    entity_->set(
        host::CollisionComponent{{host::ShapeResource::generateBox({size.x, 0.002f, size.z})}, {}, false});
    refreshMaterial();
}

std::string CardEntity::text() const {
    std::string text{symbol(card_.suit)};
    text += shortName(card_.rank);
    if (!pileText_.empty()) {
        text += "(" + pileText_ + ")";
    }
    return text;
}

void CardEntity::place(const CardTransform& rest) {
    destination_ = rest;
    entity_->setPosition(rest.position);
    entity_->setOrientation(rest.orientation);
}

// Takes the present pose as the destination, so that the next moveTo plans from where the card
// really is.
void CardEntity::settle() {
    destination_ = {entity_->position(), entity_->orientation()};
}

// destination_ changes at once, before the rig runs, so a second call with the same rest returns
// null and callers must allow for that.
platform::MetaRigPtr CardEntity::moveTo(const CardTransform& rest, double seconds, float lift) {
    if (rest == destination_) {
        return nullptr;
    }
    glm::vec3 middle = (destination_.position + rest.position) * 0.5f;
    // This is a control point, not the peak: from y 0 to 0.02 with lift 0.1 it lies at 0.12, and
    // the card is at 0.065 when the eased progress is one half.
    middle.y = std::max(destination_.position.y, rest.position.y) + lift;
    destination_ = rest;
    return animate({std::make_shared<CardMoveRig>(seconds, middle, rest)});
}

void CardEntity::glideTo(const CardTransform& rest, double seconds) {
    if (!animator_) {
        place(rest);
        return;
    }
    // With the control point midway between the ends the curve becomes a straight line.
    const glm::vec3 middle = (destination_.position + rest.position) * 0.5f;
    destination_ = rest;
    animator_->addSequence(platform::RigList{std::make_shared<CardMoveRig>(seconds, middle, rest)});
}

platform::MetaRigPtr CardEntity::animate(platform::RigList rigs) {
    if (animator_) {
        return std::make_shared<WithCard>(text(), animator_, entity_->position(), entity_->orientation(),
                                          std::move(rigs));
    }
    return std::make_shared<platform::WithEntity>(std::move(rigs), entity_);
}

platform::MetaRigPtr CardEntity::animateTo(platform::RigList rigs, const CardTransform& rest) {
    destination_ = rest;
    return animate(std::move(rigs));
}

void CardEntity::update(double time) {
    if (!animator_) {
        return;
    }
    animator_->update(
        time, entity_->position(), entity_->orientation(),
        [this](const glm::vec3& p) {
            // A held card ignores the animated pose, though the animator is still updated.
            if (!held_) {
                entity_->setPosition(p);
            }
        },
        [this](const glm::quat& q) {
            if (!held_) {
                entity_->setOrientation(q);
            }
        });
}

void CardEntity::cancelAnimations() {
    if (animator_) {
        animator_->cancelAll();
    }
}

void CardEntity::setGlow(const CardGlow& glow) {
    glow_ = glow;
    refreshMaterial();
}

bool CardEntity::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) {
        return false;
    }
    highlighted_ = highlighted;
    // This replaces a glow set through setGlow; switching off clears it and does not bring the
    // earlier one back.
    glow_ = highlighted ? CardGlow::border(CardGlowColor::orange, 1.0f) : CardGlow::none();
    refreshMaterial();
    return true;
}

void CardEntity::setBlankAmount(float amount) {
    blankAmount_ = amount;
    refreshMaterial();
}

void CardEntity::refreshMaterial() {
    const glm::vec4 lanes = cardShaderLanes(glow_, blankAmount_);
    for (const auto& model : platform::allModelEntities(*entity_)) {
        if (model->model()) {
            platform::setShaderVector(*model, lanes);
        }
    }
}

// MARK: - The move

namespace {

class CardMoveRunner final : public platform::AnimationRunner {
public:
    CardMoveRunner(double start, double duration, glm::vec3 from, glm::vec3 middle, glm::quat turnFrom,
                   CardTransform to)
        : start_(start), duration_(duration), from_(from), middle_(middle), turnFrom_(turnFrom), to_(to) {}

    platform::AnimationResult run(double time) override {
        // A duration of zero or less counts as finished, which also avoids dividing by zero.
        const double progress = duration_ > 0.0 ? std::clamp((time - start_) / duration_, 0.0, 1.0) : 1.0;
        const auto e = static_cast<float>(easing_.ease(progress));
        const float u = 1.0f - e;
        // A quadratic Bézier curve: at e 0 only from_ counts, at e 1 only the target.
        const glm::vec3 position = u * u * from_ + 2.0f * u * e * middle_ + e * e * to_.position;
        // Results are relative to the starting pose, so the start is divided out; applying this
        // turn after turnFrom_ gives the wanted orientation.
        const glm::quat turn = glm::slerp(turnFrom_, to_.orientation, e) * glm::inverse(turnFrom_);
        if (progress >= 1.0) {
            // Uses the exact target and the planned end: start 10, duration 2 and a frame at 12.01
            // still report 12.
            return platform::AnimationResult::finished(
                to_.position - from_, to_.orientation * glm::inverse(turnFrom_), start_ + duration_);
        }
        return platform::AnimationResult::running(position - from_, turn);
    }
    std::string description() const override { return "CardMoveRunner"; }

private:
    double start_, duration_;
    glm::vec3 from_, middle_;
    glm::quat turnFrom_;
    CardTransform to_;
    platform::Easer easing_{platform::EasingMode::easeInOut(platform::EasingType::cubic{})};
};

} // namespace

// The start pose is passed in when the runner is made, but middle_ was fixed when the rig was
// built.
std::unique_ptr<platform::AnimationRunner> CardMoveRig::makeRunner(double startTime,
                                                                   const glm::vec3& startTranslation,
                                                                   const glm::quat& startOrientation) const {
    return std::make_unique<CardMoveRunner>(startTime, duration_, startTranslation, middle_, startOrientation,
                                            to_);
}

} // namespace cards
