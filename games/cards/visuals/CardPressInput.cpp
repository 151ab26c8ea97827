/*
 * Translates the input coordinator's hover and press questions and events into calls to the game's
 * three handlers. accepts decides whether an entity is claimed or passed through; the later events
 * go straight to the handlers without asking it again.
 */
#include "games/cards/visuals/CardPressInput.hpp"

#include "platform/input/PressableInputSessions.hpp"

namespace cards {

bool CardPressInput::accepts(const platform::EntityPtr& entity) const {
    // A null entity or an unset handler counts as a refusal, so the input passes through.
    return entity && handlers_.accepts && handlers_.accepts(*entity);
}

platform::InputHoverResult CardPressInput::hoverResult(const platform::EntityPtr& entity) {
    return accepts(entity) ? platform::InputHoverResult::hover({entity}) : platform::InputHoverResult::pass();
}

platform::InputPressUpResult CardPressInput::pressUpResult(const platform::EntityPtr& entity) {
    return accepts(entity) ? platform::InputPressUpResult::press({entity}) : platform::InputPressUpResult::pass();
}

void CardPressInput::pressedUpPressable(const platform::EntityList& entities) {
    for (const auto& entity : entities) {
        // Tested per entity, since calling an empty std::function would throw.
        if (entity && handlers_.pressed) {
            handlers_.pressed(*entity);
        }
    }
}

void CardPressInput::tellHover(const std::shared_ptr<platform::PressableHoverSession>& session, bool hovered) {
    if (!session || !handlers_.hovered) {
        return;
    }
    for (const auto& entity : session->entities()) {
        if (entity) {
            handlers_.hovered(*entity, hovered);
        }
    }
}

void CardPressInput::hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) {
    tellHover(session, true);
}

void CardPressInput::hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) {
    tellHover(session, false);
}

// Cancelling reports the same false as a normal end, so a card raised on hover is not left without
// its closing call.
void CardPressInput::hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) {
    tellHover(session, false);
}

} // namespace cards
