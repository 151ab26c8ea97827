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

// Once broken, the halves lean apart by 18 degrees each, turning about the heart's tip.
constexpr float breakTilt = 0.31416f;
// The heart leans back over its plinth by 72 degrees, raised a little and moved forwards; the
// whole sign is shown at half the model's size.
const glm::quat heartLean = glm::angleAxis(glm::radians(72.0f), glm::vec3(-1.0f, 0.0f, 0.0f));
constexpr glm::vec3 heartRaise{0.0f, 0.015f, 0.03f};
constexpr float signScale = 0.5f;
constexpr float glowPeak = 2.0f;

glm::quat aboutZ(float angle) {
    return glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f));
}

std::shared_ptr<platform::MetaAnimationRig> value(double seconds, double from, double to,
                                                  platform::EasingMode easing,
                                                  std::function<void(double)> apply) {
    return std::make_shared<platform::LinearValue<double>>(seconds, from, to, platform::Easer{easing},
                                                           std::move(apply));
}

void setUniformScale(host::Entity& entity, double scale) {
    entity.setScale(glm::vec3(static_cast<float>(scale)));
}

} // namespace

bool areHeartsBroken(const std::vector<HeartsCodableCard>& table) {
    return std::any_of(table.begin(), table.end(), [](const HeartsCodableCard& card) {
        return card.suit == cards::Suit::hearts && (card.pile.isTrick() || card.pile.isScore());
    });
}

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

HeartsBrokenHeart::HeartsBrokenHeart(const platform::QFModel& model, const glm::quat& facing,
                                     std::shared_ptr<platform::QFAudioGroup> breakSound)
    : breakSound_(std::move(breakSound)) {
    entity_ = host::Entity::make("BrokenHeartsEffect");
    entity_->setOrientation(facing);
    facing_ = std::make_unique<HeartsEffectFacing>(entity_, facing);
    auto sign = model.entity ? model.entity->clone(true) : nullptr;
    auto left = sign ? sign->findEntity("HeartBrokenL") : nullptr;
    auto right = sign ? sign->findEntity("HeartBrokenR") : nullptr;
    auto base = sign ? sign->findEntity("HeartBase") : nullptr;
    host::Entity* heart = base ? base->parent() : nullptr;
    if (!left || !right || !heart || !heart->parent()) {
        platform::logGameMessage(left && right && base
                                     ? "the hearts base doesnt have a parent: the sign is left empty"
                                     : "could not read broken hearts children: the sign is left empty",
                                 platform::SessionType::hearts);
        left = host::Entity::make("HeartBrokenL");
        right = host::Entity::make("HeartBrokenR");
        sign = host::Entity::make("BrokenHearts");
        sign->addChild(left);
        sign->addChild(right);
    } else {
        // The plinth stays flat on the table while the heart leans back over it.
        heart->parent()->addChild(base, true);
        heart->setOrientation(heartLean);
        heart->setPosition(heartRaise);
        sign->setScale(sign->scale() * signScale);
    }
    sign->setName("BrokenHearts");
    left->setName("leftHeart");
    right->setName("rightHeart");
    halves_[0] = left;
    halves_[1] = right;
    for (int side = 0; side < 2; ++side) {
        restPositions_[side] = halves_[side]->position();
        // The halves glow in their own colour when they break.
        if (auto part = platform::firstModelEntity(*halves_[side])) {
            auto* component = part->get<host::ModelComponent>();
            auto* material = component && !component->materials.empty()
                                 ? std::get_if<host::PhysicallyBasedMaterial>(&component->materials.front())
                                 : nullptr;
            if (material) {
                material->emissiveColor = {host::Color::black(), material->baseColor.texture};
                material->emissiveIntensity = 0.0f;
            }
        }
    }
    entity_->addChild(sign);
    tilt(0.0f);
    lift(0.0f);
    show(Look::hidden);
}

void HeartsBrokenHeart::tilt(float fraction) {
    tilt_ = fraction;
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f;
        halves_[side]->setOrientation(aboutZ(sign * fraction * breakTilt));
    }
}

void HeartsBrokenHeart::lift(float height) {
    for (int side = 0; side < 2; ++side) {
        halves_[side]->setPosition(restPositions_[side] + glm::vec3(0.0f, height, 0.0f));
    }
}

void HeartsBrokenHeart::glow(float intensity) {
    for (const auto& half : halves_) {
        if (!half) {
            continue;
        }
        auto part = platform::firstModelEntity(*half);
        auto* component = part ? part->get<host::ModelComponent>() : nullptr;
        if (!component || component->materials.empty()) {
            continue;
        }
        if (auto* material = std::get_if<host::PhysicallyBasedMaterial>(&component->materials.front())) {
            material->emissiveIntensity = intensity;
        }
    }
}

void HeartsBrokenHeart::show(Look look) {
    // Laid out at once: a pulse still running from before stops.
    glowStart_.reset();
    glow(0.0f);
    look_ = look;
    entity_->setEnabled(look != Look::hidden);
    setUniformScale(*entity_, look == Look::hidden ? 0.0 : 1.0);
    tilt(look == Look::broken ? 1.0f : 0.0f);
    lift(0.0f);
}

platform::MetaRigPtr HeartsBrokenHeart::appear() {
    auto self = shared_from_this();
    auto from = std::make_shared<float>(0.0f);
    return platform::metaInSequence(
        {platform::metaCall([self, from] {
             *from = self->tilt_;
             self->look_ = Look::whole;
             self->entity_->setEnabled(true);
         }),
         value(0.5, 0.0, 1.0, platform::EasingMode::easeOut(platform::EasingType::cubic{}),
               [self, from](double v) {
                   setUniformScale(*self->entity_, v);
                   self->tilt(*from * static_cast<float>(1.0 - v));
               })});
}

platform::MetaRigPtr HeartsBrokenHeart::breakApart() {
    auto self = shared_from_this();
    const auto easeOutSine = platform::EasingMode::easeOut(platform::EasingType::sine{});
    platform::MetaRigList steps{
        platform::metaCall([self] { self->look_ = Look::broken; }),
        value(0.2, 0.0, 0.01, easeOutSine, [self](double h) { self->lift(static_cast<float>(h)); }),
        value(1.0, 0.0, 1.0, platform::EasingMode::easeOut(platform::EasingType::bounce{3, 2}),
              [self](double t) { self->tilt(static_cast<float>(t)); }),
        value(0.2, 0.01, 0.0, easeOutSine, [self](double h) { self->lift(static_cast<float>(h)); })};
    if (!breakSound_) {
        return platform::metaInSequence(std::move(steps));
    }
    return platform::metaInParallel(
        {std::make_shared<platform::PlayAudio>(breakSound_, 0.0, platform::Fade::noFade(),
                                               platform::Fade::noFade(), entity_),
         platform::metaInSequence(std::move(steps))});
}

void HeartsBrokenHeart::startGlow() {
    glowStart_ = time_;
    glow(0.0f);
}

void HeartsBrokenHeart::update(double time) {
    time_ = time;
    if (!glowStart_) {
        return;
    }
    constexpr double rise = 0.9;
    const double since = time - *glowStart_;
    if (since >= 2 * rise) {
        glowStart_.reset();
        glow(0.0f);
        return;
    }
    const double share = since < rise ? since / rise : 2.0 - since / rise;
    glow(glowPeak * static_cast<float>(share));
}

// The halves keep their tilt while hidden; the next appearance turns them back.
platform::MetaRigPtr HeartsBrokenHeart::disappear() {
    auto self = shared_from_this();
    return platform::metaInSequence(
        {value(0.1, 0.0001, 1.0, platform::EasingMode::easeIn(platform::EasingType::cubic{}),
               [self](double v) { setUniformScale(*self->entity_, 1.0 - v); }),
         platform::metaCall([self] {
             self->look_ = Look::hidden;
             self->entity_->setEnabled(false);
         })});
}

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

void ShootTheMoon::update(double time) {
    host::Entity& entity = *entity_;
    fullAnimator_->update(
        time, entity.position(), entity.orientation(),
        [&entity](const glm::vec3& position) { entity.setPosition(position); },
        [&entity](const glm::quat& orientation) { entity.setOrientation(orientation); });
}

void ShootTheMoon::face(const glm::quat& facing) {
    if (state_ == State::animating || isSameWay(direction_, facing)) {
        return;
    }
    direction_ = facing;
    fullAnimator_->addSequence(turnSequence(facing, 1.0));
}

platform::RigList ShootTheMoon::turnSequence(const glm::quat& facing, double factor) {
    // The animator lives as long as the trophy, so its steps may hold it by address.
    return {std::make_shared<platform::Call>([this] { state_ = State::animating; }),
            std::make_shared<platform::LinearRotation>(
                effectTurnSeconds * factor, facing,
                platform::Easer{platform::EasingMode::easeInOut(platform::EasingType::linear{})}, true),
            std::make_shared<platform::Call>([this] { state_ = State::idle; })};
}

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
    steps.push_back(std::make_shared<platform::WithAnimator>(fullAnimator_, entity->position(),
                                                             entity->orientation(), std::move(rigs)));
    return platform::metaInParallel(std::move(steps));
}

platform::MetaRigPtr ShootTheMoon::disappearance(double factor) {
    auto entity = entity_;
    platform::RigList together{std::make_shared<platform::LinearValue<double>>(
        0.1 * factor, 0.00001, 1.0,
        platform::Easer{platform::EasingMode::easeIn(platform::EasingType::cubic{})},
        [entity](double v) { setUniformScale(*entity, 1.0 - v); })};
    if (disappearSound_) {
        together.insert(together.begin(),
                        std::make_shared<platform::PlayAudio>(disappearSound_, 0.0, platform::Fade::noFade(),
                                                              platform::Fade::noFade(), entity));
    }
    return std::make_shared<platform::WithAnimator>(
        fullAnimator_, entity->position(), entity->orientation(),
        platform::RigList{std::make_shared<platform::InParallel>(std::move(together))});
}

} // namespace hearts
