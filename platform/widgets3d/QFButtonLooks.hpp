#pragma once

#include "platform/assets/QFModel.hpp"
#include "platform/input/InputListeners.hpp"

#include "host/scene/Entity.hpp"

#include <array>
#include <memory>

namespace platform {

enum class QFButtonState { normal, hovered, pressed, disabled };

// The four looks of a 3D button, one per state: private clones of the given models under one
// parent entity, of which only the current state's is shown.
class QFButtonLooks {
public:
    QFButtonLooks() = default;
    // Clones the models (listed in QFButtonState order) under `parent` and shows the normal look.
    QFButtonLooks(const std::array<const QFModel*, 4>& models, host::Entity& parent);

    // Shows the look of `state`; only the outgoing and the incoming models change.
    void show(QFButtonState state);
    QFButtonState state() const { return state_; }
    const QFModel& model(QFButtonState state) const { return models_[static_cast<std::size_t>(state)]; }
    const std::shared_ptr<host::Entity>& shownEntity() const { return shown_; }

private:
    std::array<QFModel, 4> models_;
    QFButtonState state_ = QFButtonState::normal;
    std::shared_ptr<host::Entity> shown_;
};

// The pressable input of a four-look button: hovering shows the hovered look, pressing down the
// pressed look, and an ended or cancelled hover or a cancelled press the normal look, each
// through the button's showLook.
class QFButtonLookInput : public PressableInputListener {
public:
    void hoverStarted(const std::shared_ptr<PressableHoverSession>&) override {
        showLook(QFButtonState::hovered);
    }
    void hoverEnded(const std::shared_ptr<PressableHoverSession>&) override {
        showLook(QFButtonState::normal);
    }
    void hoverCancelled(const std::shared_ptr<PressableHoverSession>&) override {
        showLook(QFButtonState::normal);
    }
    void pressCancelled(const std::shared_ptr<PressablePressedSession>&) override {
        showLook(QFButtonState::normal);
    }
    void pressedDownPressable(const EntityList&) override { showLook(QFButtonState::pressed); }

protected:
    virtual void showLook(QFButtonState state) = 0;
};

} // namespace platform
