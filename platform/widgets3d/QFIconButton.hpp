#pragma once

#include "platform/widgets3d/BasicUiAssets.hpp"
#include "platform/widgets3d/QFButton.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

enum class QFIconButtonStyle { close, play, shuffle };
const char* toString(QFIconButtonStyle style);

// A round 3D button as its owners use it.
class AnyIconButton {
public:
    virtual ~AnyIconButton() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    virtual std::shared_ptr<host::Entity> entity() const = 0;
    virtual void remove() = 0;
};

// A round 3D button whose icon is part of its models (close, play, shuffle), optionally over
// the shared round shadow. A disabled icon button ignores all input. Its click shows the pressed
// look, plays the click, runs the action and returns to normal unless the action changed it.
class QFIconButton final : public AnyIconButton,
                           public QFButtonLookInput,
                           public std::enable_shared_from_this<QFIconButton> {
public:
    static std::shared_ptr<QFIconButton> make(QFIconButtonStyle iconStyle, QFButton::Paddings paddings,
                                              bool withShadow,
                                              const std::shared_ptr<AnyInputCoordinator>& inputCoordinator,
                                              std::shared_ptr<const BasicUiAssets> uiAssets,
                                              std::function<void()> onClick);

    void setEnabled(bool enabled) override {
        setState(enabled ? QFButtonState::normal : QFButtonState::disabled);
    }
    bool isEnabled() const override { return currentState() != QFButtonState::disabled; }
    std::shared_ptr<host::Entity> entity() const override { return rootEntity_; }
    void remove() override;

    void setState(QFButtonState state) { looks_.show(state); }
    QFButtonState currentState() const { return looks_.state(); }
    const std::shared_ptr<host::Entity>& buttonEntity() const { return buttonEntity_; }
    const std::shared_ptr<host::Entity>& currentButtonModelEntity() const { return looks_.shownEntity(); }

    InputHoverResult hoverResult(const EntityPtr& entity) override;
    InputPressDownResult pressDownResult(const EntityPtr& entity) override;
    InputPressUpResult pressUpResult(const EntityPtr& entity) override;
    void pressedUpPressable(const EntityList& entities) override;

    float paddingTop, paddingBottom, paddingLeft, paddingRight;
    host::Vec2 size{0.0f};
    UiHorizontalAlignment horizontalAlignment = UiHorizontalAlignment::center;
    const QFIconButtonStyle iconStyle;
    std::function<void()> onClick;

private:
    QFIconButton(QFIconButtonStyle style, QFButton::Paddings paddings, bool withShadow,
                 std::shared_ptr<const BasicUiAssets> uiAssets, std::function<void()> onClick);
    // A disabled icon button ignores all input.
    void showLook(QFButtonState state) override {
        if (isEnabled())
            setState(state);
    }

    std::shared_ptr<const BasicUiAssets> uiAssets_;
    std::shared_ptr<host::Entity> rootEntity_;
    std::shared_ptr<host::Entity> buttonEntity_;
    QFButtonLooks looks_;
    std::weak_ptr<AnyInputCoordinator> inputCoordinator_;
};

} // namespace platform
