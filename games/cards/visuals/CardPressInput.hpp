#pragma once

#include "platform/input/InputListeners.hpp"

#include <functional>
#include <memory>

namespace cards {

// Cards at the input coordinator as things to press: a card the game accepts is hovered (the
// game is told, to raise it) and pressed with a click; every other touch passes through. The
// game answers through three functions, held for the life of the listener.
class CardPressInput final : public platform::PressableInputListener {
public:
    struct Handlers {
        std::function<bool(const host::Entity&)> accepts;
        std::function<void(const host::Entity&)> pressed;
        // The pointer came to rest over an accepted card, or left it.
        std::function<void(const host::Entity&, bool)> hovered;
    };

    explicit CardPressInput(Handlers handlers) : handlers_(std::move(handlers)) {}

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void pressedUpPressable(const platform::EntityList& entities) override;
    void hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) override;

private:
    bool accepts(const platform::EntityPtr& entity) const;
    void tellHover(const std::shared_ptr<platform::PressableHoverSession>& session, bool hovered);

    Handlers handlers_;
};

} // namespace cards
