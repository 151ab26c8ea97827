/*
 * Assembles a push button and answers its input. One root entity carries four look models, each
 * with its own caption, and make registers that root with the coordinator. The current look then
 * steers everything: it decides whether a hover or press is taken, and a finished press runs the
 * action before the look goes back to normal.
 */
#include "platform/widgets3d/QFButton.hpp"

#include "platform/widgets3d/WidgetParts.hpp"

#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/FatalError.hpp"

namespace platform {

QFButton::QFButton(const QFString& text, Paddings paddings, std::shared_ptr<const BasicUiAssets> uiAssets,
                   std::function<void()> onClick)
    : paddingTop(paddings.top.value_or(0.003f)), paddingBottom(paddings.bottom.value_or(0.003f)),
      paddingLeft(paddings.left.value_or(0.02f)), paddingRight(paddings.right.value_or(0.02f)),
      onClick(std::move(onClick)), uiAssets_(std::move(uiAssets)) {
    // The root comes first because the looks are parented to it as they are cloned.
    buttonEntity_ = host::Entity::make("QFButton '" + text.description() + "'");
    const BasicUiAssets& assets = *uiAssets_;
    looks_ = QFButtonLooks(
        {&assets.buttonNeutralDefaultButtonRectlongModel, &assets.buttonNeutralHoveredButtonRectlongModel,
         &assets.buttonPressedButtonRectlongModel, &assets.buttonDisabledButtonRectlongModel},
        *buttonEntity_);
    // The normal look alone sets the caption limits, the caption depth and the button size for all
    // four looks.
    const auto bounds = widgetparts::ownBounds(*looks_.model(QFButtonState::normal).entity);
    const host::Vec3 extents = bounds.extents(), centre = bounds.center();

    // Listed in QFButtonState order, since the loop below casts the index to a state.
    const QFLabelStyle styles[4] = {QFLabelStyle::embossedLight16(), QFLabelStyle::embossedLight16(),
                                    QFLabelStyle::embossedYellow16(), QFLabelStyle::engravedDark16()};
    QFLabel::Options options;
    options.maxWidth = 0.85f * extents.x;
    options.maxHeight = 0.9f * extents.y;
    for (int i = 0; i < 4; ++i) {
        labels_[i] = QFLabel::initWithStyledString(text, styles[i], options);
        // Puts the caption on the front face: with a centre at z 0.01 and a depth of 0.02 it sits
        // at z 0.02.
        labels_[i]->entity()->setPosition({0.0f, 0.0f, centre.z + extents.z / 2});
        // As a child of its look, the caption needs no switching of its own.
        looks_.model(static_cast<QFButtonState>(i)).entity->addChild(labels_[i]->entity());
    }
    buttonSize = extents;
    widgetparts::setCollisionBox(*buttonEntity_, extents);
}

std::shared_ptr<QFButton> QFButton::make(const QFString& text, Paddings paddings,
                                         const std::shared_ptr<AnyInputCoordinator>& inputCoordinator,
                                         std::shared_ptr<const BasicUiAssets> uiAssets,
                                         std::function<void()> onClick) {
    // Must precede construction, which dereferences the assets.
    if (!uiAssets)
        fatalError("Could not load UI assets");
    // The constructor is private, so make_shared cannot reach it.
    auto button =
        std::shared_ptr<QFButton>(new QFButton(text, paddings, std::move(uiAssets), std::move(onClick)));
    // Held weakly, so the button does not keep the coordinator alive; a null one gives a button
    // that is never registered.
    button->inputCoordinator_ = inputCoordinator;
    if (inputCoordinator)
        inputCoordinator->listen(button->buttonEntity_, InputHandlerType::pressable(button));
    return button;
}

void QFButton::remove() {
    // Replaced before anything else, so a release that still arrives runs nothing.
    onClick = [] {
    };
    if (auto coordinator = inputCoordinator_.lock())
        coordinator->stopListening(buttonEntity_);
    buttonEntity_->removeFromParent();
}

InputHoverResult QFButton::hoverResult(const EntityPtr& entity) {
    // A pressed button passes on hovers, so hovering does not replace its pressed look.
    if (currentState() == QFButtonState::normal || currentState() == QFButtonState::hovered)
        return InputHoverResult::hover({entity});
    return InputHoverResult::pass();
}

InputPressDownResult QFButton::pressDownResult(const EntityPtr& entity) {
    if (currentState() == QFButtonState::disabled)
        return InputPressDownResult::pass();
    return InputPressDownResult::press({entity});
}

InputPressUpResult QFButton::pressUpResult(const EntityPtr& entity) {
    if (currentState() == QFButtonState::disabled)
        return InputPressUpResult::pass();
    return InputPressUpResult::press({entity});
}

void QFButton::pressedUpPressable(const EntityList& entities) {
    if (entities.empty())
        fatalError("QFButton.pressedUpPressable called with multiple entities!");
    // Keep the action alive while it runs, even if it replaces itself.
    auto action = onClick;
    if (action)
        action();
    // An action that disabled its own button (or showed it pressed for good) keeps that look.
    if (currentState() == QFButtonState::pressed)
        setState(QFButtonState::normal);
    // Played after the action, and skipped when the set has no click sound.
    if (uiAssets_->audioGroupClick)
        playAudio(*buttonEntity_, uiAssets_->audioGroupClick);
}

} // namespace platform
