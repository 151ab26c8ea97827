#pragma once

#include "platform/widgets3d/QFLabel.hpp"

#include "platform/assets/QFModel.hpp"
#include "platform/entities/QFAudioGroup.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputListeners.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace platform {

enum class QFGenericButtonState { normal, pressed, disabled };

// One look's caption: its style, its width limit as a fraction of the model's width, and an
// offset from the centre of the model's front face.
struct QFGenericButtonLabelOption {
    QFLabelStyle style;
    float maxWidthPercent = 0.85f;
    std::optional<host::Vec3> offset;
};

// Whether the button has a disabled look.
struct QFGenericButtonDisableOption {
    struct withDisable {
        QFModel disabledButtonModel;
        QFGenericButtonLabelOption labelOptions;
    };
    struct withoutDisable {};
    std::variant<withDisable, withoutDisable> value = withoutDisable{};
};

// A 3D push button from the caller's own models (used as they are, not cloned) and captions:
// normal, pressed and optionally disabled, no hovered look. Input as the text button's.
class QFGenericButton final : public PressableInputListener,
                              public std::enable_shared_from_this<QFGenericButton> {
public:
    static std::shared_ptr<QFGenericButton>
    make(const QFString& text, QFModel defaultModel, QFGenericButtonLabelOption defaultLabel,
         QFModel pressedModel, QFGenericButtonLabelOption pressedLabel,
         std::shared_ptr<QFAudioGroup> pressedAudioGroup, QFGenericButtonDisableOption disableOptions,
         const std::shared_ptr<AnyInputCoordinator>& inputCoordinator, std::function<void()> onClick);

    // Stops listening and makes the action a no-op; the entity stays where it is.
    void detachInput();
    void setEnabled(bool enabled) {
        setState(enabled ? QFGenericButtonState::normal : QFGenericButtonState::disabled);
    }
    void showPressed() { setState(QFGenericButtonState::pressed); }
    // Disabling a button made without a disabled look ends the program.
    void setState(QFGenericButtonState state);
    QFGenericButtonState currentState() const { return currentState_; }
    const std::shared_ptr<host::Entity>& entity() const { return buttonEntity_; }
    const std::shared_ptr<host::Entity>& currentButtonModelEntity() const {
        return currentButtonModelEntity_;
    }

    InputHoverResult hoverResult(const EntityPtr& entity) override;
    InputPressDownResult pressDownResult(const EntityPtr& entity) override;
    InputPressUpResult pressUpResult(const EntityPtr& entity) override;
    void hoverEnded(const std::shared_ptr<PressableHoverSession>&) override {
        setState(QFGenericButtonState::normal);
    }
    void hoverCancelled(const std::shared_ptr<PressableHoverSession>&) override {
        setState(QFGenericButtonState::normal);
    }
    void pressCancelled(const std::shared_ptr<PressablePressedSession>&) override {
        setState(QFGenericButtonState::normal);
    }
    void pressedDownPressable(const EntityList&) override { showPressed(); }
    void pressedUpPressable(const EntityList& entities) override;

    host::Vec2 size{0.0f};
    std::function<void()> onClick;

private:
    QFGenericButton() = default;
    std::shared_ptr<host::Entity> disabledEntity() const;

    std::shared_ptr<host::Entity> buttonEntity_;
    QFModel defaultButtonModel_, pressedButtonModel_;
    std::shared_ptr<QFAudioGroup> pressedAudioGroup_;
    QFGenericButtonDisableOption disableOptions_;
    std::vector<std::shared_ptr<QFLabel>> labels_;
    QFGenericButtonState currentState_ = QFGenericButtonState::normal;
    std::shared_ptr<host::Entity> currentButtonModelEntity_;
    std::weak_ptr<AnyInputCoordinator> inputCoordinator_;
};

} // namespace platform
