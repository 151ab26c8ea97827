#pragma once

#include "platform/widgets3d/BasicUiAssets.hpp"
#include "platform/widgets3d/QFButtonLooks.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputListeners.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

// A 3D push button as its owners use it.
class AnyButton {
public:
    virtual ~AnyButton() = default;
    // Normal when true, disabled when false.
    virtual void setEnabled(bool enabled) = 0;
    // Shows the pressed look, also from disabled.
    virtual void showPressed() = 0;
    virtual std::shared_ptr<host::Entity> entity() const = 0;
    // Stops listening, makes the action a no-op and takes the entity out of the scene.
    virtual void remove() = 0;
};

// The long 3D button with its caption on the face, in four looks (normal, hovered, pressed,
// disabled). It listens to the input coordinator from construction: a press released on it runs
// the action once, returns to normal (unless the action changed the look) and clicks.
class QFButton final : public AnyButton,
                       public QFButtonLookInput,
                       public std::enable_shared_from_this<QFButton> {
public:
    struct Paddings {
        std::optional<float> top, bottom, left, right;
    };
    static std::shared_ptr<QFButton> make(const QFString& text, Paddings paddings,
                                          const std::shared_ptr<AnyInputCoordinator>& inputCoordinator,
                                          std::shared_ptr<const BasicUiAssets> uiAssets,
                                          std::function<void()> onClick);

    // AnyButton
    void setEnabled(bool enabled) override {
        setState(enabled ? QFButtonState::normal : QFButtonState::disabled);
    }
    void showPressed() override { setState(QFButtonState::pressed); }
    std::shared_ptr<host::Entity> entity() const override { return buttonEntity_; }
    void remove() override;

    // Shows the look of the state (only two entities change).
    void setState(QFButtonState state) { looks_.show(state); }
    QFButtonState currentState() const { return looks_.state(); }
    const std::shared_ptr<host::Entity>& currentButtonModelEntity() const { return looks_.shownEntity(); }
    // The label of a look (normal, hovered, pressed, disabled).
    const std::shared_ptr<QFLabel>& label(QFButtonState state) const {
        return labels_[static_cast<int>(state)];
    }

    // PressableInputListener
    InputHoverResult hoverResult(const EntityPtr& entity) override;
    InputPressDownResult pressDownResult(const EntityPtr& entity) override;
    InputPressUpResult pressUpResult(const EntityPtr& entity) override;
    void pressedUpPressable(const EntityList& entities) override;

    float paddingTop, paddingBottom, paddingLeft, paddingRight;
    host::Vec3 buttonSize{0.0f};
    UiHorizontalAlignment horizontalAlignment = UiHorizontalAlignment::center;
    std::function<void()> onClick;

private:
    QFButton(const QFString& text, Paddings paddings, std::shared_ptr<const BasicUiAssets> uiAssets,
             std::function<void()> onClick);
    void showLook(QFButtonState state) override { setState(state); }

    std::shared_ptr<const BasicUiAssets> uiAssets_;
    std::shared_ptr<host::Entity> buttonEntity_;
    QFButtonLooks looks_;
    std::shared_ptr<QFLabel> labels_[4];
    std::weak_ptr<AnyInputCoordinator> inputCoordinator_;
};

} // namespace platform
