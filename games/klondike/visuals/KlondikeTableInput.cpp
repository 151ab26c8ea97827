/*
 * Answers the input coordinator's questions about a touched entity, then turns the touches it
 * accepted into calls on the table and its listener. Each question passes when the table is gone,
 * takes no input or does not know the entity. The events that follow bring the entities back, and
 * these are looked up as cards or piles afresh, so nothing is remembered here between question and
 * event. A drag runs through pickupStarted and ends in released, which drop and cancel share. What
 * both listeners change is state of the table, such as its carried, strayed and pointed lists,
 * from which it works out its highlights.
 */
#include "games/klondike/visuals/KlondikeTableInput.hpp"

#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "games/cards/CardList.hpp"

#include "platform/entities/EntityAudio.hpp"
#include "platform/input/PressableInputSessions.hpp"

#include <algorithm>

namespace klondike {

namespace {

// Applied to x and z only; y keeps the scale 1, so a hovered card or plate gets wider and deeper
// but not thicker.
constexpr float hoverGrowth = 1.05f;

} // namespace

// MARK: - Cards

platform::InputHoverResult KlondikeTableInput::hoverResult(const platform::EntityPtr& entity) {
    auto table = table_.lock();
    auto listener = table ? table->listener_.lock() : nullptr;
    const auto card = table && entity ? table->cardOf(*entity) : std::nullopt;
    // A card is found only through a live table, so once the card has passed its test the table
    // can be dereferenced.
    if (!card || !listener || !table->interactive_) {
        return platform::InputHoverResult::pass();
    }
    // The whole grab hovers together: when the listener answers with three cards, three entities
    // grow. An empty grab means that nothing may be lifted here.
    const auto grab = listener->liftableGrab(*card);
    return grab.empty() ? platform::InputHoverResult::pass()
                        : platform::InputHoverResult::hover(table->entitiesOf(grab));
}

// Presses the touched entity alone and does not ask for a grab, so a card that cannot be lifted
// can still be clicked.
platform::InputPressUpResult KlondikeTableInput::pressUpResult(const platform::EntityPtr& entity) {
    auto table = table_.lock();
    const auto card = table && entity ? table->cardOf(*entity) : std::nullopt;
    // The controller decides what a click means: draw, move, select, or nothing.
    return card && table->interactive_ ? platform::InputPressUpResult::press({entity})
                                       : platform::InputPressUpResult::pass();
}

platform::InputDoublePressResult KlondikeTableInput::doublePressResult(const platform::EntityPtr& entity) {
    auto table = table_.lock();
    const auto card = table && entity ? table->cardOf(*entity) : std::nullopt;
    return card && table->interactive_ ? platform::InputDoublePressResult::doublePress({entity})
                                       : platform::InputDoublePressResult::pass();
}

platform::CardInputPickupResult KlondikeTableInput::pickupResult(const platform::EntityPtr& entity) {
    auto table = table_.lock();
    auto listener = table ? table->listener_.lock() : nullptr;
    const auto card = table && entity ? table->cardOf(*entity) : std::nullopt;
    if (!card || !listener || !table->interactive_) {
        return platform::CardInputPickupResult::pass();
    }
    const auto onTable = cards::firstCardForRankAndSuit(table->shown_, *card);
    const auto grab = listener->liftableGrab(*card);
    // Both are needed: carry looks the first card up among the shown cards to place the cancel
    // spot, and cardsOf would drop a card that is not there.
    if (grab.empty() || !onTable) {
        return platform::CardInputPickupResult::pass();
    }
    return platform::CardInputPickupResult::pickup(table->entitiesOf(grab),
                                                   table->tableRoot_->position(nullptr).y);
}

// Sets the scale outright instead of multiplying it, so repeated calls do not add up: growing
// twice still gives 1.05, and shrinking gives 1.0 whatever came before. Null entities are skipped.
void KlondikeTableInput::grow(const platform::EntityList& entities, bool grown) {
    const float scale = grown ? hoverGrowth : 1.0f;
    for (const auto& entity : entities) {
        if (entity) {
            entity->setScale({scale, 1.0f, scale});
        }
    }
}

void KlondikeTableInput::hoverStarted(const std::shared_ptr<platform::CardHoverSession>& session) {
    auto table = table_.lock();
    if (table && !table->carried_.empty()) {
        // Nothing is hovered while cards are carried.
        table->hoverRefused_ = true;
        // Ending the session may call hoverEnded from within this call. The flag makes it return
        // at once there, because these cards were neither grown nor put on the pointed list. It is
        // lowered right after, so that later hovers end as usual.
        session->end();
        table->hoverRefused_ = false;
        return;
    }
    grow(session->entities(), true);
    if (table) {
        table->pointAtCards(session->entities(), true);
    }
}

void KlondikeTableInput::hoverEnded(const std::shared_ptr<platform::CardHoverSession>& session) {
    if (auto table = table_.lock(); table && table->hoverRefused_) {
        return;
    }
    // Shrinking needs only the session's entities and so happens even when the table is gone; only
    // the pointed list needs the table.
    grow(session->entities(), false);
    if (auto table = table_.lock()) {
        table->pointAtCards(session->entities(), false);
    }
}

void KlondikeTableInput::hoverCancelled(const std::shared_ptr<platform::CardHoverSession>& session) {
    hoverEnded(session);
}

void KlondikeTableInput::pickupStarted(const std::shared_ptr<platform::CardPickupSession>& session) {
    auto table = table_.lock();
    auto listener = table ? table->listener_.lock() : nullptr;
    if (!listener) {
        return;
    }
    // The lifted cards may still have their hover growth; they are carried at their plain size.
    grow(session->entities(), false);
    const auto& entities = session->entities();
    if (table->sounds_.pickup && !entities.empty() && entities.front()) {
        platform::playAudio(*entities.front(), table->sounds_.pickup);
    }
    // The cards come back lined up by sort order, so the front one is the first of the grab in
    // whatever order the session lists its entities.
    const auto grab = table->cardsOf(entities);
    // This fills carried_, which the highlights worked out at the end of showDropSpots read; it
    // has to come before that call.
    table->carry(grab, true);
    listener->grabLifted(grab);
    table->showDropSpots(listener->dropTargets(grab));
}

// Ends a drag, for a drop with overTable true and for a cancel with false. The only difference is
// that a cancel looks for no pile, so the listener is given an empty one.
void KlondikeTableInput::released(const std::shared_ptr<platform::CardPickupSession>& session,
                                  bool overTable) {
    auto table = table_.lock();
    auto listener = table ? table->listener_.lock() : nullptr;
    if (!listener) {
        return;
    }
    const auto grab = table->cardsOf(session->entities());
    // The others stop following before the cards are asked to go anywhere.
    table->carry(grab, false);
    // The carried cards go on from where the pointer left them.
    for (const auto& card : grab) {
        table->cards_[table->indexOf(card)].settle();
    }
    // The drop spot the first card lies over decides; else the pile whose cards it lies over.
    // Whether the cards may go there is the controller's to judge.
    std::optional<KlondikePile> pile;
    if (overTable) {
        // A spot goes before a pile: a first card over the spot of tableau7 gives tableau7 even if
        // it also touches cards of tableau6. With neither under it the pile stays empty.
        pile = table->dropSpotUnder(grab);
        if (!pile) {
            pile = table->pileUnder(grab);
        }
    }
    table->showDropSpots({});
    // They lie where they were let go until the drop or its cancel comes back and moves them.
    table->strayed_.insert(table->strayed_.end(), grab.begin(), grab.end());
    // The listener may move cards from within this call, so the strays are noted before it:
    // putBack leaves a card alone that is not on that list.
    listener->grabReleased(grab, pile);
}

void KlondikeTableInput::pickupCancelled(const std::shared_ptr<platform::CardPickupSession>& session) {
    released(session, false);
}

void KlondikeTableInput::pickupDropped(const std::shared_ptr<platform::CardPickupSession>& session) {
    released(session, true);
}

void KlondikeTableInput::pressed(const platform::EntityList& entities) {
    pressedFirstCard(entities, false);
}

void KlondikeTableInput::doublePressed(const platform::EntityList& entities) {
    pressedFirstCard(entities, true);
}

void KlondikeTableInput::pressedFirstCard(const platform::EntityList& entities, bool twice) {
    auto table = table_.lock();
    auto listener = table ? table->listener_.lock() : nullptr;
    const auto grab = table ? table->cardsOf(entities) : std::vector<cards::RankAndSuit>{};
    // Entities that are no cards of the shown table have dropped out by now, so a click on them
    // alone ends here.
    if (!listener || grab.empty()) {
        return;
    }
    if (twice) {
        listener->cardDoublePressed(grab.front());
    } else {
        listener->cardPressed(grab.front());
    }
}

// MARK: - Places

bool KlondikePlaceInput::takes(const platform::EntityPtr& entity, bool hover) const {
    auto table = table_.lock();
    if (!table || !entity || !table->interactive_) {
        return false;
    }
    // A drop spot is pressed whether it shows or not.
    for (const auto& [pile, spot] : table->dropSpots_) {
        if (spot->entity() == entity) {
            return !hover || spot->visible();
        }
    }
    // From here on a disabled entity takes nothing, which covers the undo plate once showResult
    // has switched it off. The drop spots are answered above and do not depend on this.
    if (!entity->isEnabled()) {
        return false;
    }
    if (table->undoPlate_ && entity == table->undoPlate_->entity()) {
        return true;
    }
    for (const auto& [pile, place] : table->places_) {
        if (place == entity) {
            // A pile with cards is touched through its cards. So an empty stock takes hover and
            // press, an empty foundation's place takes the press only, and the place under a
            // filled pile takes neither.
            const bool empty = cards::cardsInPile(table->shown_, pile).empty();
            return empty && (!hover || pile == KlondikePile::stock);
        }
    }
    return false;
}

platform::InputHoverResult KlondikePlaceInput::hoverResult(const platform::EntityPtr& entity) {
    return takes(entity, true) ? platform::InputHoverResult::hover({entity})
                               : platform::InputHoverResult::pass();
}

platform::InputPressUpResult KlondikePlaceInput::pressUpResult(const platform::EntityPtr& entity) {
    return takes(entity, false) ? platform::InputPressUpResult::press({entity})
                                : platform::InputPressUpResult::pass();
}

void KlondikePlaceInput::grow(const std::shared_ptr<platform::PressableHoverSession>& session, bool grown) {
    auto table = table_.lock();
    if (!table) {
        return;
    }
    // A drop spot shows its lit look instead (the table decides it with the drag and the
    // selection); the stock's place and the undo plate grow.
    for (const auto& entity : session->entities()) {
        const bool dropSpot = std::any_of(table->dropSpots_.begin(), table->dropSpots_.end(),
                                          [&](const auto& spot) { return spot.second->entity() == entity; });
        if (entity && !dropSpot) {
            entity->setScale(grown ? glm::vec3(hoverGrowth, 1.0f, hoverGrowth) : glm::vec3(1.0f));
        }
    }
    // The spots are passed on too although they did not grow: the table lights them from its
    // pointed list.
    table->pointAtPlaces(session->entities(), grown);
}

void KlondikePlaceInput::hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) {
    grow(session, true);
}

void KlondikePlaceInput::hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) {
    grow(session, false);
}

void KlondikePlaceInput::hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) {
    grow(session, false);
}

void KlondikePlaceInput::pressedUpPressable(const platform::EntityList& entities) {
    auto table = table_.lock();
    auto listener = table ? table->listener_.lock() : nullptr;
    if (!listener) {
        return;
    }
    // The first entity that matches ends the call, so one press leads to at most one undo or one
    // pilePressed.
    for (const auto& entity : entities) {
        if (table->undoPlate_ && entity == table->undoPlate_->entity()) {
            if (table->services_.undo) {
                table->services_.undo();
            }
            return;
        }
        // A pile's spot and its place report the same pile, so the listener need not know which of
        // the two was hit.
        for (const auto& [pile, spot] : table->dropSpots_) {
            if (spot->entity() == entity) {
                listener->pilePressed(pile);
                return;
            }
        }
        for (const auto& [pile, place] : table->places_) {
            if (place == entity) {
                listener->pilePressed(pile);
                return;
            }
        }
    }
}

} // namespace klondike
