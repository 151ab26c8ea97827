#include "games/hearts/visuals/HeartsTableInput.hpp"

#include "games/hearts/visuals/HeartsTablePresentation.hpp"

#include "platform/input/InputSessions.hpp"

namespace hearts {

std::shared_ptr<HeartsTablePresentation> HeartsTableInput::tableAccepting(const platform::EntityPtr& entity) const {
    auto table = table_.lock();
    return table && entity && table->accepts(*entity) ? table : nullptr;
}

platform::InputHoverResult HeartsTableInput::hoverResult(const platform::EntityPtr& entity) {
    auto table = tableAccepting(entity);
    return table && !table->isCarrying() ? platform::InputHoverResult::hover({entity})
                                         : platform::InputHoverResult::pass();
}

platform::InputPressUpResult HeartsTableInput::pressUpResult(const platform::EntityPtr& entity) {
    return tableAccepting(entity) ? platform::InputPressUpResult::press({entity}) : platform::InputPressUpResult::pass();
}

platform::CardInputPickupResult HeartsTableInput::pickupResult(const platform::EntityPtr& entity) {
    auto table = tableAccepting(entity);
    if (!table) {
        return platform::CardInputPickupResult::pass();
    }
    return platform::CardInputPickupResult::pickup({entity}, table->groundHeight());
}

void HeartsTableInput::hover(const std::shared_ptr<platform::CardHoverSession>& session, bool hovered) {
    auto table = table_.lock();
    if (!table || !session) {
        return;
    }
    for (const auto& entity : session->entities()) {
        if (entity) {
            table->hover(*entity, hovered && !table->isCarrying());
        }
    }
}

void HeartsTableInput::hoverStarted(const std::shared_ptr<platform::CardHoverSession>& session) {
    hover(session, true);
}

void HeartsTableInput::hoverEnded(const std::shared_ptr<platform::CardHoverSession>& session) {
    hover(session, false);
}

void HeartsTableInput::hoverCancelled(const std::shared_ptr<platform::CardHoverSession>& session) {
    hover(session, false);
}

void HeartsTableInput::pickupStarted(const std::shared_ptr<platform::CardPickupSession>& session) {
    auto table = table_.lock();
    if (table && session && !session->entities().empty() && session->entities().front()) {
        table->pickedUp(*session->entities().front());
    }
}

void HeartsTableInput::pickupCancelled(const std::shared_ptr<platform::CardPickupSession>& session) {
    auto table = table_.lock();
    if (table && session && !session->entities().empty() && session->entities().front()) {
        table->letGo(*session->entities().front(), false);
    }
}

void HeartsTableInput::pickupDropped(const std::shared_ptr<platform::CardPickupSession>& session) {
    auto table = table_.lock();
    if (table && session && !session->entities().empty() && session->entities().front()) {
        table->letGo(*session->entities().front(), true);
    }
}

void HeartsTableInput::pressed(const platform::EntityList& entities) {
    auto table = table_.lock();
    if (table && !entities.empty() && entities.front()) {
        table->pressed(*entities.front());
    }
}

} // namespace hearts
