/*
 * Builds a pressable icon button from four cloned models, one per look, and shows one of them at a
 * time. make creates the button and registers buttonEntity_ with the input coordinator, whose
 * hover and press queries are answered from the current state. A completed press reaches
 * pressedUpPressable, which switches looks through setState and runs onClick. setState keeps
 * currentState_ and currentButtonModelEntity_ in step with the enabled model. remove ends the
 * registration and takes the button out of the scene.
 */
#include "platform/widgets3d/QFIconButton.hpp"

#include "platform/widgets3d/WidgetParts.hpp"

#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/CaseTexts.hpp"
#include "platform/foundation/FatalError.hpp"

namespace platform {

const char* toString(QFIconButtonStyle style) {
    constexpr auto texts = caseTexts<QFIconButtonStyle>({{QFIconButtonStyle::close, "close"},
                                                         {QFIconButtonStyle::play, "play"},
                                                         {QFIconButtonStyle::shuffle, "shuffle"}});
    // A style without an entry reads as "close". data() can serve as a C string here because the
    // texts are null-terminated literals.
    return texts.textOf(style).value_or("close").data();
}

namespace {
// The order default, hovered, pressed, disabled matters: models_ keeps it, and setState uses the
// state's number as the index. The pointers lead into the assets, so they are good only while
// those live; the constructor clones from them at once.
std::array<const QFModel*, 4> looksOf(const BasicUiAssets& a, QFIconButtonStyle style) {
    switch (style) {
    case QFIconButtonStyle::close:
        return {&a.buttonNegativeDefaultButtonCloseModel, &a.buttonNegativeHoveredButtonCloseModel,
                &a.buttonPressedButtonCloseModel, &a.buttonDisabledButtonCloseModel};
    case QFIconButtonStyle::play:
        return {&a.buttonNeutralDefaultButtonPlayModel, &a.buttonNeutralHoveredButtonPlayModel,
                &a.buttonPressedButtonPlayModel, &a.buttonDisabledButtonPlayModel};
    case QFIconButtonStyle::shuffle:
        return {&a.buttonNeutralDefaultButtonShuffleModel, &a.buttonNeutralHoveredButtonShuffleModel,
                &a.buttonPressedButtonShuffleModel, &a.buttonDisabledButtonShuffleModel};
    }
    fatalError("unknown icon button style");
}
} // namespace

QFIconButton::QFIconButton(QFIconButtonStyle style, QFButton::Paddings paddings, bool withShadow,
                           std::shared_ptr<const BasicUiAssets> uiAssets, std::function<void()> onClick)
    : paddingTop(paddings.top.value_or(0.003f)), paddingBottom(paddings.bottom.value_or(0.003f)),
      paddingLeft(paddings.left.value_or(0.02f)), paddingRight(paddings.right.value_or(0.02f)),
      iconStyle(style), onClick(std::move(onClick)), uiAssets_(std::move(uiAssets)) {
    buttonEntity_ = host::Entity::make("QFIconButtonModels");
    rootEntity_ = host::Entity::make(std::string("QFIconButton (") + toString(style) + ")");
    // The uiAssets parameter was moved from in the initialiser list, so the body has to read
    // uiAssets_. It is dereferenced without a check because make has already refused null.
    const auto looks = looksOf(*uiAssets_, style);
    for (std::size_t i = 0; i < 4; ++i)
        models_[i] = widgetparts::cloneModel(*looks[i]);
    // The shadow hangs from the root rather than from buttonEntity_, so it stays in place when the
    // looks change and is not under the entity registered for input.
    if (withShadow && uiAssets_->roundButtonShadow.entity) {
        auto shadow = uiAssets_->roundButtonShadow.entity->clone(true);
        if (!shadow->isModelEntity())
            fatalError("The round button shadow is not a model entity");
        rootEntity_->addChild(shadow);
    }
    currentButtonModelEntity_ = models_[0].entity;
    for (auto& model : models_)
        buttonEntity_->addChild(model.entity);
    for (auto& model : models_)
        model.entity->setEnabled(false);
    models_[0].entity->setEnabled(true);
    rootEntity_->addChild(buttonEntity_);
    // Only the default look is measured, so size and the collision box stay the same in every
    // state. Extents of 0.06 x 0.06 x 0.01 give a size of 0.06 x 0.06, while the box keeps the
    // depth of 0.01. Paddings are not part of size.
    const auto extents = widgetparts::ownBounds(*models_[0].entity).extents();
    size = {extents.x, extents.y};
    widgetparts::setCollisionBox(*buttonEntity_, extents);
}

std::shared_ptr<QFIconButton> QFIconButton::make(QFIconButtonStyle iconStyle, QFButton::Paddings paddings,
                                                 bool withShadow,
                                                 const std::shared_ptr<AnyInputCoordinator>& inputCoordinator,
                                                 std::shared_ptr<const BasicUiAssets> uiAssets,
                                                 std::function<void()> onClick) {
    if (!uiAssets)
        fatalError("Could not load UI assets");
    auto button = std::shared_ptr<QFIconButton>(
        new QFIconButton(iconStyle, paddings, withShadow, std::move(uiAssets), std::move(onClick)));
    // Done after construction because pressable takes a shared_ptr to the button. With a null
    // coordinator the button is still built and shown, but is registered nowhere.
    button->inputCoordinator_ = inputCoordinator;
    if (inputCoordinator)
        inputCoordinator->listen(button->buttonEntity_, InputHandlerType::pressable(button));
    return button;
}

void QFIconButton::remove() {
    // A press that still arrives after removal finds an action that does nothing. The coordinator
    // is held weakly, so it may already be gone, and then there is nothing to unregister.
    onClick = [] {
    };
    if (auto coordinator = inputCoordinator_.lock())
        coordinator->stopListening(buttonEntity_);
    rootEntity_->removeFromParent();
}

void QFIconButton::setState(QFButtonState state) {
    // A repeated state costs nothing, and the look on screen is left alone.
    if (state == currentState_)
        return;
    const auto& next = models_[static_cast<std::size_t>(state)].entity;
    if (next != currentButtonModelEntity_) {
        currentButtonModelEntity_->setEnabled(false);
        next->setEnabled(true);
    }
    currentState_ = state;
    currentButtonModelEntity_ = next;
}

InputHoverResult QFIconButton::hoverResult(const EntityPtr& entity) {
    return isEnabled() ? InputHoverResult::hover({entity}) : InputHoverResult::pass();
}
InputPressDownResult QFIconButton::pressDownResult(const EntityPtr& entity) {
    return isEnabled() ? InputPressDownResult::press({entity}) : InputPressDownResult::pass();
}
InputPressUpResult QFIconButton::pressUpResult(const EntityPtr& entity) {
    return isEnabled() ? InputPressUpResult::press({entity}) : InputPressUpResult::pass();
}

void QFIconButton::pressedUpPressable(const EntityList& entities) {
    if (entities.empty())
        fatalError("QFButton.pressedPressable called with multiple entities!");
    if (!isEnabled())
        return;
    setState(QFButtonState::pressed);
    if (uiAssets_->audioGroupClick)
        playAudio(*rootEntity_, uiAssets_->audioGroupClick);
    // The copy keeps the running function alive if the action replaces onClick, as it does when it
    // calls remove on this button.
    auto action = onClick;
    if (action)
        action();
    // An action that calls setEnabled(false) has moved the state to disabled by now, and resetting
    // without this check would enable the button again.
    if (currentState_ == QFButtonState::pressed)
        setState(QFButtonState::normal);
}

} // namespace platform
