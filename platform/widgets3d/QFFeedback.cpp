/*
 * Creates feedback markers, records what the game wants shown and animates towards it. The service
 * finds markers by subId and mostly just writes type and hovered into their components;
 * updateMarker later turns those into enabled models, a fade value and an opacity. Hover is the
 * exception, as its sound and material effects start at once in setHovered.
 */
#include "platform/widgets3d/QFFeedback.hpp"

#include "platform/widgets3d/WidgetParts.hpp"

#include "platform/entities/AnimateMaterialSystem.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/entities/MaterialAnimation.hpp"
#include "platform/entities/ScalerComponent.hpp"
#include "platform/entities/ShaderParameters.hpp"
#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <atomic>

namespace platform {
namespace {

// Shared by every service in the process, so two services never hand out the same id.
std::atomic<std::int64_t> nextFeedbackId{0};

// Hands each marker's component to the callback by reference, so changes land in place. A return
// inside the callback skips one marker, not the rest.
template <typename Change> void forEachMarker(host::Scene& scene, Change change) {
    for (const auto& entity : scene.entitiesWith<FeedbackComponent>()) {
        auto component = entity->get<FeedbackComponent>();
        if (!component)
            continue;
        change(*entity, *component);
    }
}

// Looks only at the first model entity found; one custom material among its materials is enough.
// Callers use it to guard shader parameter changes.
bool hasCustomMaterial(host::Entity& entity) {
    auto model = firstModelEntity(entity);
    if (!model || !model->model())
        return false;
    for (const auto& m : model->model()->materials)
        if (std::holds_alternative<host::CustomMaterial>(m))
            return true;
    return false;
}

} // namespace

FeedbackComponent::FeedbackComponent(std::int64_t id, std::int64_t subId, QFModel available,
                                     QFModel availableHighlight, QFModel cancel, QFModel cancelHighlight,
                                     QFModel warning, double animSpeed)
    : id(id), subId(subId), baseAvailableModel(std::move(available)),
      baseAvailableHighlightModel(std::move(availableHighlight)), baseCancelModel(std::move(cancel)),
      baseCancelHighlightModel(std::move(cancelHighlight)), baseWarningModel(std::move(warning)),
      animSpeed(animSpeed) {
    baseAvailableModel.entity->setEnabled(false);
    baseCancelModel.entity->setEnabled(false);
    baseWarningModel.entity->setEnabled(false);
}

QFFeedback QFFeedbackService::createFeedback(std::int64_t subId, const host::Vec3& position) {
    const std::int64_t id = nextFeedbackId++;
    const auto& a = *uiAssets_;
    // Each marker gets its own clones, because looks are parented and switched per marker.
    FeedbackComponent component(id, subId, widgetparts::cloneModel(a.feedbackBaseModel),
                                widgetparts::cloneModel(a.customFeedbackBaseModel_NormalHightlight),
                                widgetparts::cloneModel(a.customFeedbackBaseModel_Cancel),
                                widgetparts::cloneModel(a.customFeedbackBaseModel_CancelHightlight),
                                widgetparts::cloneModel(a.customFeedbackBaseModel_Warning), 6.0);
    QFFeedback feedback;
    feedback.componentId = id;
    feedback.entity = host::Entity::make("QFFeedback");
    // Copied out before the component is moved into the entity below; afterwards the local
    // component no longer holds these pointers. The order is the one QFFeedback promises.
    feedback.models = {component.baseAvailableModel.entity, component.baseAvailableHighlightModel.entity,
                       component.baseCancelModel.entity, component.baseCancelHighlightModel.entity,
                       component.baseWarningModel.entity};
    for (const auto& model : feedback.models)
        feedback.entity->addChild(model);
    feedback.entity->setPosition(position);
    feedback.entity->set(std::move(component));
    // Every look gets its own collision shape, not just the one shown first.
    for (const auto& model : feedback.models)
        widgetparts::setCollisionFromModel(*model);
    return feedback;
}

// Sets the type but leaves t alone, so a marker caught while fading out at 0.4 rises again from
// 0.4. Several markers may share a subId and change together. A marker showing a warning is
// overwritten too.
void QFFeedbackService::showAvailableAndCancel(host::Scene& scene,
                                               const std::unordered_set<std::int64_t>& availableIds,
                                               const std::unordered_set<std::int64_t>& cancelIds) {
    forEachMarker(scene, [&](host::Entity&, FeedbackComponent& c) {
        if (cancelIds.count(c.subId))
            c.type = FeedbackType::cancel;
        else if (availableIds.count(c.subId))
            c.type = FeedbackType::available;
    });
}

void QFFeedbackService::showWarnings(host::Scene& scene, const std::unordered_set<std::int64_t>& ids) {
    forEachMarker(scene, [&](host::Entity&, FeedbackComponent& c) {
        if (ids.count(c.subId))
            c.type = FeedbackType::warning;
    });
}

// Leaves warnings untouched, so the two kinds of hint can be withdrawn separately.
void QFFeedbackService::hideAvailableAndCancel(host::Scene& scene) {
    forEachMarker(scene, [](host::Entity&, FeedbackComponent& c) {
        if (c.type == FeedbackType::available || c.type == FeedbackType::cancel)
            c.type = FeedbackType::hidden;
    });
}

// A marker goes to hidden, not back to the available or cancel look it had before the warning.
void QFFeedbackService::hideWarnings(host::Scene& scene) {
    forEachMarker(scene, [](host::Entity&, FeedbackComponent& c) {
        if (c.type == FeedbackType::warning)
            c.type = FeedbackType::hidden;
    });
}

void QFFeedbackService::setHovered(bool hovered, host::Scene& scene,
                                   const std::unordered_set<std::int64_t>& ids) {
    forEachMarker(scene, [&](host::Entity& entity, FeedbackComponent& c) {
        // Skipping markers already in the wanted state lets a caller repeat the same hover without
        // restarting the sound or the material effects.
        if (!ids.count(c.subId) || c.hovered == hovered)
            return;
        auto& highlight = *c.baseAvailableHighlightModel.entity;
        auto& cancelHighlight = *c.baseCancelHighlightModel.entity;
        if (hovered) {
            if (uiAssets_->audioGroupHoverDroppable)
                playAudio(entity, uiAssets_->audioGroupHoverDroppable);
            // Both highlights are prepared whatever the current type, so a hovered marker can
            // switch between available and cancel.
            if (hasCustomMaterial(highlight))
                setMaterialParameter(highlight, 0, 0.3f, 1.5f,
                                     [](host::Entity& e) { setMaterialParameter(e, 0, 0.7f, 1.0f); });
            if (hasCustomMaterial(cancelHighlight))
                setMaterialParameter(cancelHighlight, 0, 0.3f, 1.0f);
        } else {
            if (hasCustomMaterial(highlight))
                animateMaterial(highlight, 0.1f, glm::vec4(0.0f));
            if (hasCustomMaterial(cancelHighlight))
                animateMaterial(cancelHighlight, 0.1f, glm::vec4(0.0f));
        }
        // Besides guarding repeats, this flag makes updateMarker swap the plain look for its
        // highlight.
        c.hovered = hovered;
    });
}

// A hidden marker is fading while t is above 0, any other while t is below 1. Hidden at 0.3 is
// moving, available at 1 is at rest unless hovered.
bool QFFeedbackSystem::isMoving(const FeedbackComponent& component) {
    const bool fading = component.type == FeedbackType::hidden ? component.t > 0 : component.t < 1;
    return component.hovered || fading;
}

// Advances the state first and draws second, so a marker that has just been made available becomes
// visible in the same step.
void QFFeedbackSystem::updateMarker(host::Entity& entity, double deltaTime) {
    auto c = entity.get<FeedbackComponent>();
    if (!c)
        return;
    // At the speed of 6 a full fade takes a sixth of a second: a 1/60 s frame adds 0.1, so ten
    // frames.
    const double d = deltaTime * c->animSpeed;
    auto& highlight = *c->baseAvailableHighlightModel.entity;
    if (c->hovered) {
        // Runs on the same scaled time, so one second of hovering reads 6 at the default speed.
        c->timeHovered += d;
        if (highlight.isModelEntity() && highlight.has<host::ModelComponent>() &&
            hasCustomMaterial(highlight))
            setShaderScalar(highlight, ShaderLane::y, static_cast<float>(c->timeHovered));
    } else {
        // The next hover starts its clock from zero.
        c->timeHovered = 0;
    }
    // Sets all five looks at once, so the previous one cannot stay on, and moves the fade up,
    // capped at 1.
    auto show = [&](bool available, bool availableHi, bool cancel, bool cancelHi, bool warning) {
        c->baseAvailableModel.entity->setEnabled(available);
        highlight.setEnabled(availableHi);
        c->baseCancelModel.entity->setEnabled(cancel);
        c->baseCancelHighlightModel.entity->setEnabled(cancelHi);
        c->baseWarningModel.entity->setEnabled(warning);
        if (c->t < 1)
            c->t = std::min(1.0, c->t + d);
    };
    switch (c->type) {
    case FeedbackType::hidden:
        // The looks are not switched here: the last one shown must stay enabled to be seen fading
        // out.
        if (c->t > 0)
            c->t = std::max(0.0, c->t - d);
        break;
    case FeedbackType::available:
        show(!c->hovered, c->hovered, false, false, false);
        break;
    case FeedbackType::cancel:
        show(false, false, !c->hovered, c->hovered, false);
        break;
    case FeedbackType::warning:
        show(false, false, false, false, true);
        break;
    }
    // The easing below keeps the ends and the middle and slows the rest: 0.25 becomes 0.1, 0.5
    // stays 0.5, 0.75 becomes 0.9.
    const float u = static_cast<float>(c->t * c->scale);
    if (u > 0.001f) {
        entity.setEnabled(true);
        // Eased in and out; the marker's first model takes the opacity.
        const float e = u * u / (2 * u * u - 2 * u + 1);
        const auto model = firstModelEntity(entity);
        // Only a marker that is to be drawn needs a model entity; hidden ones do not reach this
        // check.
        if (!model)
            fatalError("does not have model entity");
        setOpacity(*model, std::nullopt, e);
    } else {
        // Disabling the root takes the whole marker out at once, whichever look is still enabled.
        entity.setEnabled(false);
    }
}

void SystemsAndComponentsRegistrator::registerAll() {
    // QFFeedbackSystem is what draws the service's changes; without it a new type would stay
    // unseen.
    host::registerSystem<ScalerSystem>();
    host::registerSystem<QFFeedbackSystem>();
    host::registerSystem<AnimateMaterialSystem>();
}

} // namespace platform
