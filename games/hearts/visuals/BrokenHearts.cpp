/*
 * Takes one cloned model between hidden, whole and broken, either at once through show() or by
 * steps that the table's queue plays. Two nested entities share the work: the outer effect is
 * scaled and switched on or off, while the clone inside it turns to the viewer. The step builders
 * only create rigs; these move things once an animator has them and update() is called with the
 * match time. Within them look_ is set by a step of its own, so it follows what has been played,
 * not what is queued. The glow runs apart from the rigs, on the time that update() keeps.
 */
#include "games/hearts/visuals/BrokenHearts.hpp"

#include "games/hearts/visuals/HeartsEffectFacing.hpp"

#include "platform/animation/AudioRigs.hpp"
#include "platform/animation/CompositeRigs.hpp"
#include "platform/animation/EntitySteps.hpp"
#include "platform/animation/LinearValue.hpp"
#include "platform/animation/TransformRigs.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/foundation/Logging.hpp"

#include "host/scene/ModelComponent.hpp"
#include "host/scene/ModelEntity.hpp"

namespace hearts {

namespace {

// The heart leans back over its plinth by 72 degrees about -x, raised a little and moved
// forwards; the whole sign is shown at half the model's size.
const glm::quat baseTilt{0.80902f, -0.58779f, 0.0f, 0.0f};
constexpr glm::vec3 baseLift{0.0f, 0.015f, 0.03f};
constexpr float cloneScale = 0.5f;
// Once broken, the halves lean apart by 18 degrees each about z.
const glm::quat leftTilt{0.98769f, 0.0f, 0.0f, 0.15643f};
const glm::quat rightTilt{0.98769f, 0.0f, 0.0f, -0.15643f};
constexpr glm::vec3 breakLift{0.0f, 0.01f, 0.0f};
constexpr float glowPeak = 2.0f;
// Rise and fall take this long each, so the whole pulse lasts 1.8 s.
constexpr double glowRise = 0.9;

using platform::Easer;
using platform::EasingMode;
using platform::EasingType;

void scaleAll(host::Entity& entity, double scale) {
    entity.setScale(glm::vec3(static_cast<float>(scale)));
}

// The animator starts from the entity's present place and turn and writes new ones back through
// the setters. Scale is not among them, which is why the growing and shrinking rigs capture the
// effect and scale it themselves.
void advanceAnimator(platform::Animator& animator, double time, host::Entity& entity) {
    animator.update(
        time, entity.position(), entity.orientation(),
        [&entity](const glm::vec3& position) { entity.setPosition(position); },
        [&entity](const glm::quat& orientation) { entity.setOrientation(orientation); });
}

// The first physically based material of the half's first model, if it has one.
host::PhysicallyBasedMaterial* glowMaterial(host::Entity& half) {
    // Null when there is no model, no material, or a first material of another kind. The pointer
    // leads into the component's own list, so callers look it up for each write and do not keep
    // it: a changed list would leave it dangling.
    auto part = platform::firstModelEntity(half);
    auto* component = part ? part->get<host::ModelComponent>() : nullptr;
    if (!component || component->materials.empty()) {
        return nullptr;
    }
    return std::get_if<host::PhysicallyBasedMaterial>(&component->materials.front());
}

} // namespace

BrokenHearts::BrokenHearts(const platform::QFModel& model, std::shared_ptr<platform::QFAudioGroup> breakSound)
    : effect_(host::Entity::make("BrokenHeartsEffect")), breakSound_(std::move(breakSound)) {
    entity_ = model.entity ? model.entity->clone(true) : nullptr;
    leftHeart_ = entity_ ? entity_->findEntity("HeartBrokenL") : nullptr;
    rightHeart_ = entity_ ? entity_->findEntity("HeartBrokenR") : nullptr;
    auto base = entity_ ? entity_->findEntity("HeartBase") : nullptr;
    // setUpBase() moves the plinth to its grandparent, so both levels above it must exist.
    const bool placed = base && base->parent() && base->parent()->parent();
    if (!leftHeart_ || !rightHeart_ || !placed) {
        // A broken resource: told, and the sign stays empty rather than stopping the match.
        platform::logGameMessage(leftHeart_ && rightHeart_ && base
                                     ? "the hearts base doesnt have a parent: the sign is left empty"
                                     : "could not read broken hearts children: the sign is left empty",
                                 platform::SessionType::hearts);
        // Empty entities stand in for the halves, because show(), update() and the step builders
        // use them without a null check.
        leftHeart_ = host::Entity::make("HeartBrokenL");
        rightHeart_ = host::Entity::make("HeartBrokenR");
        entity_ = host::Entity::make("BrokenHearts");
        entity_->addChild(leftHeart_);
        entity_->addChild(rightHeart_);
    }
    entity_->setName("BrokenHearts");
    leftHeart_->setName("leftHeart");
    rightHeart_->setName("rightHeart");
    if (placed) {
        setUpBase(base);
    }
    // Read before show() below, which puts the halves at these points; the other way round, both
    // would be moved to the origin and that would be kept as their rest.
    leftRest_ = leftHeart_->position();
    rightRest_ = rightHeart_->position();
    effect_->addChild(entity_);
    effect_->setPosition({0.0f, 0.0f, 0.0f});
    show(Look::hidden);
}

void BrokenHearts::setUpBase(const std::shared_ptr<host::Entity>& base) {
    host::Entity* parent = base->parent();
    // The plinth leaves before its old parent is tilted; moved afterwards, it would already have
    // leaned back with the heart. The parent is fetched first because base->parent() names the
    // grandparent from here on.
    parent->parent()->addChild(base, true);
    parent->setOrientation(baseTilt);
    parent->setPosition(baseLift);
    entity_->setScale(entity_->scale() * cloneScale);
}

// The glow does not count, as no animator plays it: this can be false while isGlowing() is true.
bool BrokenHearts::isBusy() const {
    return !fullAnimator_->isIdle() || !leftAnimator_->isIdle() || !rightAnimator_->isIdle();
}

void BrokenHearts::show(Look look) {
    // Laid out at once: whatever still plays or glows from before stops.
    for (const auto& animator : {fullAnimator_, leftAnimator_, rightAnimator_}) {
        animator->cancelAll();
    }
    // face() refuses every turn while the state is animating, so a turn cut short must not leave
    // it that way.
    state_ = State::idle;
    glowStart_.reset();
    glow(0.0f);
    look_ = look;
    effect_->setEnabled(look != Look::hidden);
    // Only the effect's scale runs between 0 and 1; the clone beneath keeps the reduced size that
    // setUpBase() gave it.
    scaleAll(*effect_, look == Look::hidden ? 0.0 : 1.0);
    leftHeart_->setPosition(leftRest_);
    rightHeart_->setPosition(rightRest_);
    const bool broken = look == Look::broken;
    leftHeart_->setOrientation(broken ? leftTilt : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    rightHeart_->setOrientation(broken ? rightTilt : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void BrokenHearts::update(double time) {
    time_ = time;
    advanceAnimator(*fullAnimator_, time, *entity_);
    advanceAnimator(*leftAnimator_, time, *leftHeart_);
    advanceAnimator(*rightAnimator_, time, *rightHeart_);
    if (!glowStart_) {
        return;
    }
    const double since = time - *glowStart_;
    if (since >= 2 * glowRise) {
        glowStart_.reset();
        glow(0.0f);
        return;
    }
    // A straight climb and fall: 0.45 s in, the share is 0.5 and the intensity 1; at 0.9 s they
    // are 1 and 2; at 1.35 s the share is 2 - 1.5 = 0.5 again.
    const double share = since < glowRise ? since / glowRise : 2.0 - since / glowRise;
    glow(glowPeak * static_cast<float>(share));
}

void BrokenHearts::face(const glm::quat& facing) {
    // A call during a turn is dropped, not queued, so a caller with a new facing has to ask again
    // once the turn is over.
    if (state_ == State::animating || isSameWay(direction_, facing)) {
        return;
    }
    // This is the turn's goal, not how far it has come. state_ changes only when the animator runs
    // the first step, so until then this value stops a repeated call from adding the same turn
    // twice.
    direction_ = facing;
    fullAnimator_->addSequence(turnSequence(facing, 1.0));
}

platform::RigList BrokenHearts::turnSequence(const glm::quat& facing, double factor) {
    // The animator lives as long as the effect, so its steps may hold it by address.
    return {std::make_shared<platform::Call>([this] { state_ = State::animating; }),
            std::make_shared<platform::LinearRotation>(
                effectTurnSeconds * factor, facing, Easer{EasingMode::easeInOut(EasingType::linear{})}, true),
            std::make_shared<platform::Call>([this] { state_ = State::idle; })};
}

// `rig` is called for 0, the left half, and 1, the right half, before this returns, so callers'
// lambdas may capture their locals by reference. The place and turn handed over are those the
// halves have when the step is built.
platform::MetaRigPtr BrokenHearts::onHalves(const std::function<platform::RigPtr(int side)>& rig) const {
    return platform::metaInParallel(
        {std::make_shared<platform::WithAnimator>(leftAnimator_, leftHeart_->position(),
                                                  leftHeart_->orientation(), platform::RigList{rig(0)}),
         std::make_shared<platform::WithAnimator>(rightAnimator_, rightHeart_->position(),
                                                  rightHeart_->orientation(), platform::RigList{rig(1)})});
}

platform::MetaRigPtr BrokenHearts::appear() {
    // The rigs go to the effect's own animators: they hold it weakly, and its entity strongly.
    std::weak_ptr<BrokenHearts> weak = weak_from_this();
    auto effect = effect_;
    const Easer outCubic{EasingMode::easeOut(EasingType::cubic{})};
    // The halves turn back from wherever they lean to rest while the heart grows.
    auto halves = onHalves([&](int) {
        return std::make_shared<platform::LinearRotation>(0.5, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), outCubic,
                                                          true);
    });
    // The effect is enabled as the growth begins, since show(Look::hidden) leaves it disabled and
    // it would grow unseen.
    platform::RigList grow{std::make_shared<platform::Call>([weak, effect] {
                               if (auto self = weak.lock())
                                   self->look_ = Look::whole;
                               effect->setEnabled(true);
                           }),
                           std::make_shared<platform::LinearValue<double>>(
                               0.5, 0.0, 1.0, outCubic, [effect](double v) { scaleAll(*effect, v); })};
    return platform::metaInParallel({std::move(halves), std::make_shared<platform::WithAnimator>(
                                                            fullAnimator_, entity_->position(),
                                                            entity_->orientation(), std::move(grow))});
}

platform::MetaRigPtr BrokenHearts::breakApart() {
    std::weak_ptr<BrokenHearts> weak = weak_from_this();
    const Easer outSine{EasingMode::easeOut(EasingType::sine{})};
    // The moves are relative, so breakLift followed by -breakLift cancels out: each half goes up
    // 0.01, tilts, and comes down 0.01 to the height it started from. The three stages take 0.2 +
    // 1.0 + 0.2 = 1.4 s.
    const auto lift = [&](glm::vec3 delta) {
        return onHalves(
            [&](int) { return std::make_shared<platform::LinearRelativeTranslation>(0.2, delta, outSine); });
    };
    platform::MetaRigList together;
    if (breakSound_) {
        together.push_back(std::make_shared<platform::PlayAudio>(breakSound_, 0.0, platform::Fade::noFade(),
                                                                 platform::Fade::noFade(), entity_));
    }
    // The look becomes broken as the break starts, before either half has moved.
    together.push_back(platform::metaInSequence({platform::metaCall([weak] {
                                                     if (auto self = weak.lock())
                                                         self->look_ = Look::broken;
                                                 }),
                                                 lift(breakLift), onHalves([&](int side) {
                                                     return std::make_shared<platform::LinearRotation>(
                                                         1.0, side == 0 ? leftTilt : rightTilt,
                                                         Easer{EasingMode::easeOut(EasingType::bounce{3, 2})},
                                                         true);
                                                 }),
                                                 lift(-breakLift)}));
    return platform::metaInParallel(std::move(together));
}

// Ends with the effect at scale 0 but still enabled; show() is what disables it.
platform::MetaRigPtr BrokenHearts::disappear() {
    std::weak_ptr<BrokenHearts> weak = weak_from_this();
    auto effect = effect_;
    // The halves keep their tilt; the next appearance turns them back.
    platform::RigList shrink{std::make_shared<platform::LinearValue<double>>(
                                 0.1, 0.0001, 1.0, Easer{EasingMode::easeIn(EasingType::cubic{})},
                                 [effect](double v) { scaleAll(*effect, 1.0 - v); }),
                             std::make_shared<platform::Call>([weak] {
                                 if (auto self = weak.lock())
                                     self->look_ = Look::hidden;
                             })};
    return std::make_shared<platform::WithAnimator>(fullAnimator_, entity_->position(),
                                                    entity_->orientation(), std::move(shrink));
}

void BrokenHearts::startGlow() {
    // The halves glow in their own colour: black emission over their own texture, raised.
    for (const auto& half : {leftHeart_, rightHeart_}) {
        if (auto* material = glowMaterial(*half)) {
            material->emissiveColor = {host::Color::black(), material->baseColor.texture};
            material->emissiveIntensity = 0.0f;
        }
    }
    // time_ is the time of the last update(), so the pulse counts from there. A second call in
    // mid-glow starts the pulse over from dark.
    glowStart_ = time_;
}

// Changes the intensity alone; the emissive colour and texture come from startGlow(). A half
// without a fitting material is passed over.
void BrokenHearts::glow(float intensity) {
    for (const auto& half : {leftHeart_, rightHeart_}) {
        if (auto* material = glowMaterial(*half)) {
            material->emissiveIntensity = intensity;
        }
    }
}

} // namespace hearts
