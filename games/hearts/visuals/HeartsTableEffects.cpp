#include "games/hearts/visuals/HeartsTableEffects.hpp"

#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/LinearValue.hpp"

#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <algorithm>
#include <cmath>

namespace hearts {

namespace {

// The halves lean together by this much at rest, and apart by a further 18 degrees once broken.
constexpr float restLean = 0.6f;
constexpr float breakTilt = 0.31416f;
constexpr float halfWidth = 0.018f, halfHeight = 0.032f, halfThickness = 0.006f;
constexpr float standHeight = 0.001f;

std::shared_ptr<host::Entity> model(const std::string& name, const std::shared_ptr<const host::MeshResource>& mesh,
                                    host::Color color) {
    host::PhysicallyBasedMaterial material;
    material.baseColor.tint = color;
    material.roughness = {0.4f, std::nullopt};
    return host::ModelEntity::make(name, host::ModelComponent{mesh, {material}});
}

glm::quat aboutZ(float angle) { return glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)); }

std::shared_ptr<platform::MetaAnimationRig> value(double seconds, double from, double to, platform::EasingMode easing,
                                                  std::function<void(double)> apply) {
    return std::make_shared<platform::LinearValue<double>>(seconds, from, to, platform::Easer{easing}, std::move(apply));
}

void setUniformScale(host::Entity& entity, double scale) { entity.setScale(glm::vec3(static_cast<float>(scale))); }

// The steps of an effect, with its sound (if it has one) starting as they begin.
platform::MetaRigPtr withSound(const std::shared_ptr<platform::QFAudioGroup>& sound,
                               const std::shared_ptr<host::Entity>& at, platform::MetaRigList steps) {
    auto sequence = platform::metaInSequence(std::move(steps));
    if (!sound) {
        return sequence;
    }
    return platform::metaInParallel(
        {std::make_shared<platform::PlayAudioFireAndForget>(sound, 0.0, at), std::move(sequence)});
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

std::optional<std::int64_t> moonShooter(const std::vector<HeartsCodableCard>& table) {
    std::optional<std::int64_t> shooter;
    for (const HeartsCodableCard& card : table) {
        const bool counts = card.suit == cards::Suit::hearts ||
                            (card.suit == cards::Suit::spades && card.rank == cards::Rank::queen);
        if (!counts)
            continue;
        if (!card.pile.isScore() || (shooter && *shooter != card.pile.seatNumber))
            return std::nullopt;
        shooter = card.pile.seatNumber;
    }
    return shooter;
}

// MARK: - The broken heart

HeartsBrokenHeart::HeartsBrokenHeart(const glm::quat& facing, std::shared_ptr<platform::QFAudioGroup> breakSound)
    : breakSound_(std::move(breakSound)) {
    entity_ = host::Entity::make("BrokenHearts");
    entity_->setOrientation(facing);
    const auto mesh = host::MeshResource::generateBox({halfWidth, halfHeight, halfThickness});
    const char* names[2] = {"leftHeart", "rightHeart"};
    for (int side = 0; side < 2; ++side) {
        halves_[side] = model(names[side], mesh, {0.84f, 0.08f, 0.14f, 1.0f});
        entity_->addChild(halves_[side]);
    }
    tilt(0.0f);
    lift(0.0f);
    show(Look::hidden);
}

void HeartsBrokenHeart::tilt(float fraction) {
    tilt_ = fraction;
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0f : -1.0f;
        halves_[side]->setOrientation(aboutZ(sign * (-restLean + fraction * breakTilt)));
    }
}

void HeartsBrokenHeart::lift(float height) {
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        halves_[side]->setPosition({sign * halfWidth * 0.55f, standHeight + halfHeight * 0.5f + height, 0.0f});
    }
}

void HeartsBrokenHeart::show(Look look) {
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
         value(0.5, 0.0, 1.0, platform::EasingMode::easeOut(platform::EasingType::cubic{}), [self, from](double v) {
             setUniformScale(*self->entity_, v);
             self->tilt(*from * static_cast<float>(1.0 - v));
         })});
}

platform::MetaRigPtr HeartsBrokenHeart::breakApart() {
    auto self = shared_from_this();
    const auto easeOutSine = platform::EasingMode::easeOut(platform::EasingType::sine{});
    return withSound(
        breakSound_, entity_,
        {platform::metaCall([self] { self->look_ = Look::broken; }),
         value(0.2, 0.0, 0.01, easeOutSine, [self](double h) { self->lift(static_cast<float>(h)); }),
         value(1.0, 0.0, 1.0, platform::EasingMode::easeOut(platform::EasingType::bounce{3, 2}),
               [self](double t) { self->tilt(static_cast<float>(t)); }),
         value(0.2, 0.01, 0.0, easeOutSine, [self](double h) { self->lift(static_cast<float>(h)); })});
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

HeartsMoonTrophy::HeartsMoonTrophy(const glm::quat& facing, std::shared_ptr<platform::QFAudioGroup> appearSound,
                                   std::shared_ptr<platform::QFAudioGroup> disappearSound)
    : appearSound_(std::move(appearSound)), disappearSound_(std::move(disappearSound)) {
    entity_ = host::Entity::make("ShootTheMoon");
    entity_->setOrientation(facing);
    const host::Color gold{0.95f, 0.76f, 0.2f, 1.0f};
    auto stem = model("ShootTheMoon Stem", host::MeshResource::generateBox({0.008f, 0.05f, 0.008f}), gold);
    stem->setPosition({0.0f, 0.025f, 0.0f});
    auto moon = model("ShootTheMoon Moon", host::MeshResource::generateSphere(0.025f, 24), {0.98f, 0.92f, 0.62f, 1.0f});
    moon->setPosition({0.0f, 0.075f, 0.0f});
    moon->setScale({1.0f, 1.0f, 0.35f});
    entity_->addChild(stem);
    entity_->addChild(moon);
    hide();
}

void HeartsMoonTrophy::hide() {
    entity_->setEnabled(false);
    setUniformScale(*entity_, 0.5);
}

platform::MetaRigPtr HeartsMoonTrophy::appear() {
    auto entity = entity_;
    return withSound(
        appearSound_, entity_,
        {platform::metaCall([entity] { entity->setEnabled(true); }),
         value(1.2, 0.00001, 1.0, platform::EasingMode::easeOut(platform::EasingType::elastic{2, 10}),
               [entity](double v) { setUniformScale(*entity, v); })});
}

platform::MetaRigPtr HeartsMoonTrophy::disappear() {
    auto entity = entity_;
    return withSound(
        disappearSound_, entity_,
        {value(0.3, 0.00001, 1.0, platform::EasingMode::easeIn(platform::EasingType::cubic{}),
               [entity](double v) { setUniformScale(*entity, 1.0 - v); }),
         platform::metaCall([entity] { entity->setEnabled(false); })});
}

} // namespace hearts
