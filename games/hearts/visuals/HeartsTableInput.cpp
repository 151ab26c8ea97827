/*
 * Answers the input coordinator's questions about the entity under the pointer, then hands the
 * events that follow to the table. The query methods only decide which gesture an entity may
 * start, and the event methods act on it. The table is held weakly and locked anew in each call
 * that needs it, so once it is gone queries answer pass and events do nothing. The one state kept
 * here is the short click history, written by presses and selections and read by the double press
 * query.
 */
#include "games/hearts/visuals/HeartsTableInput.hpp"

#include "games/hearts/visuals/HeartsTablePresentation.hpp"

#include "platform/input/CardInputSessions.hpp"
#include "platform/input/PressableInputSessions.hpp"

namespace hearts {

// Null stands for every refusal alike: no table, no entity, a card being carried, or an entity the
// table does not accept. Callers therefore need a single test, and the returned pointer keeps the
// table alive while they use it.
std::shared_ptr<HeartsTablePresentation>
HeartsTableInput::tableAccepting(const platform::EntityPtr& entity) const {
    auto table = table_.lock();
    return table && entity && !table->isCarrying() && table->accepts(*entity) ? table : nullptr;
}

platform::InputHoverResult HeartsTableInput::hoverResult(const platform::EntityPtr& entity) {
    auto table = table_.lock();
    // Open places are asked about before cards, because the card test below goes through accepts()
    // instead.
    if (table && entity && !table->isCarrying() && table->openPlace(*entity)) {
        return platform::InputHoverResult::hover({entity});
    }
    return tableAccepting(entity) ? platform::InputHoverResult::hover({entity})
                                  : platform::InputHoverResult::pass();
}

platform::InputPressUpResult HeartsTableInput::pressUpResult(const platform::EntityPtr& entity) {
    auto table = table_.lock();
    if (table && entity && !table->isCarrying() && table->openPlace(*entity)) {
        return platform::InputPressUpResult::press({entity});
    }
    // Reusing the variable matters: a refused entity leaves it null, so no card is looked up and
    // the answer is pass.
    table = tableAccepting(entity);
    const auto card = table ? table->cardOf(*entity) : std::nullopt;
    if (!card) {
        return platform::InputPressUpResult::pass();
    }
    // A chosen card is let go again by a press; an unchosen one is chosen while the seats pass
    // and played in a trick.
    if (!table->isSelected(*card) && table->clickSelects(*card)) {
        return platform::InputPressUpResult::select({entity});
    }
    return platform::InputPressUpResult::press({entity});
}

platform::InputDoublePressResult HeartsTableInput::doublePressResult(const platform::EntityPtr& entity) {
    auto table = tableAccepting(entity);
    const auto card = table ? table->cardOf(*entity) : std::nullopt;
    // Testing card first keeps two empty history slots from matching an empty card, which would
    // then be dereferenced. Clicking A and then B leaves {B, A}, so a double press on B is
    // refused; another click on B gives {B, B} and passes this test.
    const bool onOneCard = card && lastClicks_[0] == card && lastClicks_[1] == card;
    return onOneCard && table->clickSelects(*card) ? platform::InputDoublePressResult::doublePress({entity})
                                                   : platform::InputDoublePressResult::pass();
}

void HeartsTableInput::clickedOn(const platform::EntityPtr& entity) {
    auto table = table_.lock();
    // The older slot is filled first; in the reverse order one click would fill both slots and
    // count as two.
    lastClicks_[1] = lastClicks_[0];
    // A click that finds no card stores an empty value, which breaks a run of clicks on one card.
    lastClicks_[0] = table && entity ? table->cardOf(*entity) : std::nullopt;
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
            // While a card is carried, a starting hover is passed on as false; an ending one is
            // passed on regardless, so a card hovered before the carrying began still loses its
            // hover.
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
        // The flag tells the table whether the card was dropped (true) or its pickup cancelled
        // (false).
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
        // Selections are recorded too, so choosing A and then pressing it to let it go leaves {A,
        // A}, as a double press requires.
        clickedOn(entities.front());
        table->clicked(*entities.front());
    }
}

void HeartsTableInput::doublePressed(const platform::EntityList& entities) {
    auto table = table_.lock();
    if (table && !entities.empty() && entities.front()) {
        // The table's pressed() takes the double press; a single one goes to clicked().
        table->pressed(*entities.front());
    }
}

void HeartsTableInput::selectionStarted(const std::shared_ptr<platform::CardSelectionSession>& session) {
    if (auto table = table_.lock(); table && session) {
        // A session without entities clears the latest slot but still reaches the table.
        clickedOn(session->entities().empty() ? nullptr : session->entities().front());
        table->selected(session);
    }
}

void HeartsTableInput::selectionCancelled(const std::shared_ptr<platform::CardSelectionSession>& session) {
    if (auto table = table_.lock(); table && session) {
        table->deselected(*session);
    }
}

void HeartsTableInput::selectionDropped(const std::shared_ptr<platform::CardSelectionSession>& session) {
    // A dropped selection ends just as a cancelled one does: its cards are deselected.
    selectionCancelled(session);
}

void HeartsTableInput::point(const platform::EntityList& entities, bool pointed) {
    auto table = table_.lock();
    for (const auto& entity : entities) {
        if (table && entity) {
            table->pointAtPlace(*entity, pointed);
        }
    }
}

void HeartsTableInput::hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) {
    if (session) {
        point(session->entities(), true);
    }
}

void HeartsTableInput::hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) {
    if (session) {
        point(session->entities(), false);
    }
}

void HeartsTableInput::hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) {
    hoverEnded(session);
}

// Open place and carrying are not tested again here, as pressUpResult does that before it answers
// with a press. The click history stays untouched.
void HeartsTableInput::pressedUpPressable(const platform::EntityList& entities) {
    auto table = table_.lock();
    if (table && !entities.empty() && entities.front()) {
        table->pressedPlace(*entities.front());
    }
}

} // namespace hearts
