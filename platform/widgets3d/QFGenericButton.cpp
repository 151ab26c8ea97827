/*
 * Builds a push button from two or three models under one parent entity and shows the one that
 * fits the current state. The input callbacks look at that state to decide whether an event is
 * taken or passed on. Presses, releases, cancellations and the owner's own calls all change the
 * look through setState, which keeps the enabled model, currentButtonModelEntity_ and
 * currentState_ in step. A release runs the action first and only then returns the button to
 * normal, so the action may itself change the state.
 */
#include "platform/widgets3d/QFGenericButton.hpp"

#include "platform/widgets3d/WidgetParts.hpp"

#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/FatalError.hpp"

namespace platform {

std::shared_ptr<QFGenericButton> QFGenericButton::make(
    const QFString& text, QFModel defaultModel, QFGenericButtonLabelOption defaultLabel, QFModel pressedModel,
    QFGenericButtonLabelOption pressedLabel, std::shared_ptr<QFAudioGroup> pressedAudioGroup,
    QFGenericButtonDisableOption disableOptions, const std::shared_ptr<AnyInputCoordinator>& inputCoordinator,
    std::function<void()> onClick) {
    auto b = std::shared_ptr<QFGenericButton>(new QFGenericButton());
    b->inputCoordinator_ = inputCoordinator;
    b->onClick = std::move(onClick);
    b->buttonEntity_ = host::Entity::make("GenericButton");
    // A model without an entity gets an empty one, because the bounds, the child list and setState
    // use the entity without a null check.
    if (!defaultModel.entity)
        defaultModel.entity = host::Entity::make("MissingModel");
    if (!pressedModel.entity)
        pressedModel.entity = host::Entity::make("MissingModel");
    b->defaultButtonModel_ = std::move(defaultModel);
    b->pressedButtonModel_ = std::move(pressedModel);
    b->pressedAudioGroup_ = std::move(pressedAudioGroup);
    b->disableOptions_ = std::move(disableOptions);
    // Measured on the default model alone, before any caption is attached to it. These extents
    // size every caption, the collision box and `size`, so a larger pressed or disabled model does
    // not change them.
    const auto bounds = b->defaultButtonModel_.entity->visualBounds(true, nullptr, false);
    const host::Vec3 extents = bounds.extents(), centre = bounds.center();
    b->currentButtonModelEntity_ = b->defaultButtonModel_.entity;
    b->buttonEntity_->addChild(b->defaultButtonModel_.entity);
    b->buttonEntity_->addChild(b->pressedButtonModel_.entity);
    b->pressedButtonModel_.entity->setEnabled(false);

    auto addLabel = [&](const QFGenericButtonLabelOption& option, host::Entity& model) {
        QFLabel::Options options;
        // For extents of 0.1 x 0.04 x 0.02 and the default 0.85, the caption gets at most 0.085 x
        // 0.036.
        options.maxWidth = option.maxWidthPercent * extents.x;
        options.maxHeight = 0.9f * extents.y;
        auto label = QFLabel::initWithStyledString(text, option.style, options);
        // Only z comes from the bounds: with a centre z of 0 and a depth of 0.02 the caption sits
        // at z 0.01. In x and y it starts from the model's own origin, and the option's offset is
        // added to that.
        label->entity()->setPosition(host::Vec3(0.0f, 0.0f, centre.z + extents.z / 2) +
                                     option.offset.value_or(host::Vec3(0.0f)));
        model.addChild(label->entity());
        b->labels_.push_back(label);
    };
    addLabel(defaultLabel, *b->defaultButtonModel_.entity);
    addLabel(pressedLabel, *b->pressedButtonModel_.entity);
    // Looked up in the member, since the argument has been moved from. The pointer is mutable so
    // that a placeholder entity is stored where disabledEntity later finds it.
    if (auto with = std::get_if<QFGenericButtonDisableOption::withDisable>(&b->disableOptions_.value)) {
        if (!with->disabledButtonModel.entity)
            with->disabledButtonModel.entity = host::Entity::make("MissingModel");
        addLabel(with->labelOptions, *with->disabledButtonModel.entity);
        b->buttonEntity_->addChild(with->disabledButtonModel.entity);
        with->disabledButtonModel.entity->setEnabled(false);
    }
    b->size = {extents.x, extents.y};
    widgetparts::setCollisionBox(*b->buttonEntity_, extents);
    // Registered last, when the models and captions are in place. Without a coordinator the button
    // still works through direct calls to its methods.
    if (inputCoordinator)
        inputCoordinator->listen(b->buttonEntity_, InputHandlerType::pressable(b));
    return b;
}

std::shared_ptr<host::Entity> QFGenericButton::disabledEntity() const {
    if (auto with = std::get_if<QFGenericButtonDisableOption::withDisable>(&disableOptions_.value))
        return with->disabledButtonModel.entity;
    return nullptr;
}

void QFGenericButton::detachInput() {
    // An empty function takes the place of the action, so a release that still arrives does
    // nothing. The coordinator is held weakly and may already be gone.
    onClick = [] {
    };
    if (auto coordinator = inputCoordinator_.lock())
        coordinator->stopListening(buttonEntity_);
}

void QFGenericButton::setState(QFGenericButtonState state) {
    if (state == currentState_)
        return;
    const auto disabled = disabledEntity();
    // Tested before any model is switched; further down, a null `disabled` would become the
    // current model entity.
    if (state == QFGenericButtonState::disabled && !disabled)
        fatalError("Can't goto disabled state for GenericButton with no DisabledOptions.withoutDisable");
    defaultButtonModel_.entity->setEnabled(state == QFGenericButtonState::normal);
    pressedButtonModel_.entity->setEnabled(state == QFGenericButtonState::pressed);
    if (disabled)
        disabled->setEnabled(state == QFGenericButtonState::disabled);
    currentButtonModelEntity_ = state == QFGenericButtonState::normal    ? defaultButtonModel_.entity
                                : state == QFGenericButtonState::pressed ? pressedButtonModel_.entity
                                                                         : disabled;
    currentState_ = state;
}

InputHoverResult QFGenericButton::hoverResult(const EntityPtr& entity) {
    // A pressed button passes on hovering too, though it still accepts press events below.
    if (currentState_ == QFGenericButtonState::normal)
        return InputHoverResult::hover({entity});
    return InputHoverResult::pass();
}

InputPressDownResult QFGenericButton::pressDownResult(const EntityPtr& entity) {
    if (currentState_ == QFGenericButtonState::disabled)
        return InputPressDownResult::pass();
    return InputPressDownResult::press({entity});
}

InputPressUpResult QFGenericButton::pressUpResult(const EntityPtr& entity) {
    if (currentState_ == QFGenericButtonState::disabled)
        return InputPressUpResult::pass();
    return InputPressUpResult::press({entity});
}

void QFGenericButton::pressedUpPressable(const EntityList& entities) {
    if (entities.empty())
        fatalError("QFButton.pressedUpPressable called with multiple entities!");
    // The action runs from a copy because it may assign onClick while running, as detachInput
    // does.
    auto action = onClick;
    if (action)
        action();
    // Read again after the action: if the action disabled the button, it stays disabled instead of
    // being set back to normal.
    if (currentState_ == QFGenericButtonState::pressed)
        setState(QFGenericButtonState::normal);
    if (pressedAudioGroup_)
        playAudio(*buttonEntity_, pressedAudioGroup_);
}

} // namespace platform
