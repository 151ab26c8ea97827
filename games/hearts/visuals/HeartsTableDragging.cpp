// Cards carried by the pointer on the hearts table: picking up, the drop spots and cancel spot
// under a carried card, letting go, and the drags of other devices' players.
#include "games/hearts/visuals/HeartsTablePresentation.hpp"

#include "games/cards/FrenchCardSize.hpp"
#include "games/cards/visuals/CardFootprint.hpp"
#include "games/hearts/rules/HeartsRulesMarshall.hpp"
#include "games/hearts/visuals/HeartsPlaceholders.hpp"

#include "platform/animation/MetaRigs.hpp"

#include <algorithm>

namespace hearts {

namespace {

namespace place = placeholders;

} // namespace

// A card can be picked up only while a listener is there to take the move and no other device's
// player holds it.
bool HeartsTablePresentation::accepts(const host::Entity& entity) const {
    const auto card = cardOf(entity);
    const auto listener = listener_.lock();
    return card && listener && !isHeldElsewhere(*card) && listener->acceptsCard(*card);
}

float HeartsTablePresentation::groundHeight() const {
    return gameRoot_->position(nullptr).y;
}

// Also reached from clicked for a card that is not selected. A choice of this same card is
// cancelled first, not dropped, even when the press then goes no further because another card is
// being carried.
void HeartsTablePresentation::pressed(const host::Entity& entity) {
    const auto card = cardOf(entity);
    if (card) {
        endSelections([&](const cards::RankAndSuit& chosen) { return chosen == *card; }, false);
    }
    if (auto listener = listener_.lock(); card && listener && !isCarrying()) {
        hovered_.reset();
        playAt(sounds_.grabSound, *card);
        listener->cardPressed(*card);
    }
}

// Asking for the first chosen card is enough: selected lets go of chosen cards whose targets
// differ from the new card's, so the chosen cards share one list of targets.
std::vector<HeartsPile> HeartsTablePresentation::selectionTargets() const {
    const auto listener = listener_.lock();
    return listener && !selection_.empty() ? listener->dropTargets(selection_.cards().front())
                                           : std::vector<HeartsPile>{};
}

// Finds the pile whose visible drop spot or tray this entity is, then keeps it only if the chosen
// cards may go there. A tray can stand for the round's phase alone, so being visible does not make
// it open, and with nothing chosen no place is.
std::optional<HeartsPile> HeartsTablePresentation::openPlace(const host::Entity& entity) const {
    std::optional<HeartsPile> place;
    for (const auto& [pile, spot] : dropSpots_) {
        if (spot->entity().get() == &entity && spot->visible()) {
            place = pile;
        }
    }
    for (const Trays* trays : {&trickTrays_, &tradeTrays_}) {
        for (const auto& [pile, tray] : *trays) {
            if (tray->entity().get() == &entity && tray->visible()) {
                place = pile;
            }
        }
    }
    const auto targets = selectionTargets();
    if (!place || std::find(targets.begin(), targets.end(), *place) == targets.end()) {
        return std::nullopt;
    }
    return place;
}

void HeartsTablePresentation::pointAtPlace(const host::Entity& entity, bool pointed) {
    const auto place = openPlace(entity);
    if (pointed && place) {
        // When the pointer crosses from one place to the next, the new place may report first. The
        // old one's leaving then finds a different pointedPlace_ and must not clear it.
        pointedPlace_ = place;
    } else if (!pointed && (!place || pointedPlace_ == place)) {
        pointedPlace_.reset();
    }
}

void HeartsTablePresentation::pressedPlace(const host::Entity& entity) {
    const auto place = openPlace(entity);
    const auto listener = listener_.lock();
    if (!place || !listener) {
        return;
    }
    // Copied before endSelections empties the selection. It holds at least one card, since
    // openPlace returns a place only while something is chosen, so front() below is valid.
    const auto chosen = selection_.cards();
    endSelections([](const cards::RankAndSuit&) { return true; }, true);
    playAt(sounds_.grabSound, chosen.front());
    listener->cardsMoved(chosen, *place);
}

void HeartsTablePresentation::pickedUp(const host::Entity& entity) {
    const auto card = cardOf(entity);
    auto listener = listener_.lock();
    if (!card || !listener) {
        return;
    }
    // A drag takes the place of any choice made with clicks.
    endSelections([](const cards::RankAndSuit&) { return true; }, false);
    cards_[indexOf(*card)].entity()->setScale(glm::vec3(1.0f));
    cards_[indexOf(*card)].setHeld(true);
    hovered_.reset();
    refreshCardLooks();
    // Set before the relay and the spots are told: letGo ignores cards that are not in this list,
    // and returnCards leaves those that are with the pointer.
    carried_ = {*card};
    playAt(sounds_.grabSound, *card);
    if (relay_) {
        relay_->hold(carried_);
    }
    showDropSpots(listener->dropTargets(*card));
    showCancelSpot(*card);
    listener->cardLifted(*card);
}

// Ends a drag begun by pickedUp. The listener gets the pile the card was dropped on, or none when
// it was let go off the table, over its cancel spot or over no pile that takes it. A card that is
// not being carried is ignored, so a second end of the same drag does nothing.
void HeartsTablePresentation::letGo(const host::Entity& entity, bool overTable) {
    const auto card = cardOf(entity);
    if (!card || std::find(carried_.begin(), carried_.end(), *card) == carried_.end()) {
        return;
    }
    // Must come before the card can be sent home, because returnCards passes over cards still in
    // carried_.
    carried_.clear();
    // The others stop following before the card is asked to go anywhere.
    if (relay_) {
        relay_->letGo({*card});
    }
    cards_[indexOf(*card)].setHeld(false);
    cards_[indexOf(*card)].settle();
    letGo_.push_back(*card);
    // Read before the spots are hidden below: isOverCancelSpot counts visible spots only, so
    // afterwards it would answer false for any card.
    const auto pile = overTable && !isOverCancelSpot(*card) ? pileUnder(*card) : std::nullopt;
    showDropSpots({});
    showCancelSpot(std::nullopt);
    if (auto listener = listener_.lock()) {
        listener->cardReleased(*card, pile);
    } else {
        // With no listener left to decide the move, the card goes back to its resting place.
        returnCards({*card});
    }
}

// Returns an index into dropSpots_. Hidden spots are measured too, which keeps the two lists in
// step; pileUnder then checks that the pile found may take the card.
std::optional<std::size_t> HeartsTablePresentation::dropSpotUnder(const cards::RankAndSuit& card) const {
    const auto& dimensions = cards::FrenchCardSize::dimensions;
    std::vector<cards::TableRect> spots;
    for (const auto& [pile, spot] : dropSpots_) {
        spots.push_back(cards::TableRect::around(spot->entity()->position(), dimensions.x, dimensions.z));
    }
    const auto& entity = cards_[indexOf(card)].entity();
    return cards::mostOverlapped(cards::footprintOf({entity->position(), entity->orientation()}), spots);
}

// The cancel spot wins only if the card covers more of it than of any visible drop spot. Covering
// 0.003 of the cancel spot and 0.002 of a drop spot cancels; equal areas do not, and neither does
// a card that touches no spot, as 0 is not more than 0.
bool HeartsTablePresentation::isOverCancelSpot(const cards::RankAndSuit& card) const {
    const auto& dimensions = cards::FrenchCardSize::dimensions;
    const auto& entity = cards_[indexOf(card)].entity();
    const cards::TableRect footprint = cards::footprintOf({entity->position(), entity->orientation()});
    const auto overlap = [&](const host::Entity& spot) {
        return footprint.overlapArea(cards::TableRect::around(spot.position(), dimensions.x, dimensions.z));
    };
    float overDropSpot = 0.0f;
    for (const auto& [pile, spot] : dropSpots_) {
        overDropSpot = spot->visible() ? std::max(overDropSpot, overlap(*spot->entity())) : overDropSpot;
    }
    return std::any_of(cancelSpots_.begin(), cancelSpots_.end(), [&](const auto& spot) {
        return spot.second->visible() && overlap(*spot.second->entity()) > overDropSpot;
    });
}

void HeartsTablePresentation::showCancelSpot(const std::optional<cards::RankAndSuit>& carried) {
    // The pile comes from the table as shown, which still has the card where it was lifted. With
    // no card carried, or one not on the table, nothing matches and the loop hides each spot.
    const auto from = carried ? cards::firstCardForRankAndSuit(shown_, *carried) : std::nullopt;
    for (auto& [pile, spot] : cancelSpots_) {
        const bool marks = from && from->pile == pile;
        spot->setVisible(marks);
        if (marks) {
            // Just under where the card lay in the hand's row.
            cards::CardTransform home = restingTransforms(shown_, false)[indexOf(*carried)];
            spot->entity()->setPosition(home.position + glm::vec3(0.0f, 0.0003f, 0.0f));
            spot->entity()->setOrientation(home.orientation);
        }
    }
}

const cards::PileCancelSpot* HeartsTablePresentation::cancelSpot(const HeartsPile& pile) const {
    for (const auto& [spotPile, spot] : cancelSpots_) {
        if (spotPile == pile) {
            return spot.get();
        }
    }
    return nullptr;
}

// Looks first at the drop spots, then at the area each pile covers. Either way the result is one
// of the listener's targets for this card, so without a listener there is no pile.
std::optional<HeartsPile> HeartsTablePresentation::pileUnder(const cards::RankAndSuit& card) const {
    const auto listener = listener_.lock();
    const auto targets = listener ? listener->dropTargets(card) : std::vector<HeartsPile>{};
    const auto allowed = [&](const HeartsPile& pile) {
        return std::find(targets.begin(), targets.end(), pile) != targets.end();
    };
    if (const auto spot = dropSpotUnder(card); spot && allowed(dropSpots_[*spot].first)) {
        return dropSpots_[*spot].first;
    }
    // Else the pile whose cards (or whose empty place) the card covers most.
    const auto placements = place::placementsOf(shown_, localSeats_);
    std::vector<cards::TableRect> covered;
    for (const HeartsPile& pile : HeartsPile::allPiles()) {
        // Starting from the pile's empty place gives a pile without cards an area to drop on as
        // well.
        cards::TableRect rect = cards::footprintOf(place::restingTransform(pile, {}, passDirection_));
        // A pass's tray holds all its places, and a card let go anywhere over it goes to the pass.
        const auto places = pile.isTrade() ? static_cast<std::size_t>(HeartsRulesMarshall::cardsPerTrade) : 1;
        for (std::size_t slot = 1; slot < places; ++slot) {
            rect = rect.joined(
                cards::footprintOf(place::restingTransform(pile, {slot, places}, passDirection_)));
        }
        for (std::size_t n = 0; n < shown_.size(); ++n) {
            // The card's own resting place is left out, so the pile it came from does not reach
            // further on its account.
            if (shown_[n].pile == pile && !(cards::RankAndSuit{shown_[n].rank, shown_[n].suit} == card)) {
                rect = rect.joined(
                    cards::footprintOf(place::restingTransform(pile, placements[n], passDirection_)));
            }
        }
        covered.push_back(rect);
    }
    const auto& entity = cards_[indexOf(card)].entity();
    const auto best =
        cards::mostOverlapped(cards::footprintOf({entity->position(), entity->orientation()}), covered);
    // The best match is sought among all piles and checked afterwards. A card lying mostly over a
    // pile that may not take it therefore gives no pile, even if it also touches one that may. The
    // rectangles were added in the order of allPiles, so the index fits that list.
    if (best && allowed(HeartsPile::allPiles()[*best])) {
        return HeartsPile::allPiles()[*best];
    }
    return std::nullopt;
}

// Opens the spots and trays of the given piles and closes the others; an empty list ends the
// display. letGo passes one after a drag, and showSelection passes the targets of the chosen
// cards.
void HeartsTablePresentation::showDropSpots(const std::vector<HeartsPile>& piles) {
    for (auto& [pile, spot] : dropSpots_) {
        const bool open = std::find(piles.begin(), piles.end(), pile) != piles.end();
        spot->setHovered(false);
        spot->setVisible(open);
        if (!open) {
            continue;
        }
        // Where the pile's next card will lie.
        const auto count = static_cast<std::size_t>(std::count_if(
            shown_.begin(), shown_.end(), [&](const HeartsCodableCard& card) { return card.pile == pile; }));
        // With two cards already on the pile, the spot takes the place of index 2 in a row of 3,
        // which is where the next card would lie.
        cards::CardTransform next =
            place::restingTransform(pile, {count, count + 1, false, 0.0f}, passDirection_);
        next.position.y += 0.0003f;
        spot->entity()->setPosition(next.position);
        spot->entity()->setOrientation(next.orientation);
    }
    // The trays of the piles the card may go to stand while it is carried; afterwards those of
    // the round's phase.
    for (const auto& [trays, up] :
         {std::pair{&trickTrays_, trickTraysUp_}, std::pair{&tradeTrays_, passTraysUp_}}) {
        for (const auto& [pile, tray] : *trays) {
            const bool open = std::find(piles.begin(), piles.end(), pile) != piles.end();
            // A tray that should be open is shown. One that should not be is hidden only if its
            // phase flag is down: with passTraysUp_ set, the pass trays stay up after a drag has
            // ended.
            if (open != tray->visible() && (open || !up)) {
                tray->setVisible(open);
            }
        }
    }
}

const cards::PileDropSpot* HeartsTablePresentation::dropSpot(const HeartsPile& pile) const {
    for (const auto& [spotPile, spot] : dropSpots_) {
        if (spotPile == pile) {
            return spot.get();
        }
    }
    return nullptr;
}

// The resting places are worked out for the whole table and one is picked, so the table must not
// be empty; returnCards and sentHome check that first.
cards::CardTransform HeartsTablePresentation::restOf(const cards::RankAndSuit& card) const {
    return restingTransforms(shown_)[indexOf(card)];
}

// Moves cards back to rest with an animation, after a refused or cancelled move. A card that is
// being carried again by now is skipped, or it would be pulled from under the pointer.
void HeartsTablePresentation::returnCards(const std::vector<cards::RankAndSuit>& returned) {
    if (shown_.empty()) {
        return;
    }
    for (const cards::RankAndSuit& card : returned) {
        if (std::find(carried_.begin(), carried_.end(), card) != carried_.end()) {
            continue;
        }
        // letGo put the card on this list; its way home ends that state, whether or not a move is
        // needed.
        std::erase(letGo_, card);
        if (auto move = cards_[indexOf(card)].moveTo(restOf(card), 0.25, 0.01f)) {
            soundAnimator_.enqueue(platform::MetaRigList{std::move(move)});
        }
    }
}

void HeartsTablePresentation::followRemoteDrags(const std::vector<cards::RankAndSuit>& followed) {
    if (relay_) {
        relay_->follow(followed);
    }
}

// Marks the cards as held or free for another device's drag. On release the flags of all the cards
// are cleared before any of them settles.
void HeartsTablePresentation::heldElsewhere(const std::vector<cards::RankAndSuit>& held, bool isHeld) {
    for (const cards::RankAndSuit& card : held) {
        cards_[indexOf(card)].setHeld(isHeld);
    }
    if (isHeld) {
        return;
    }
    // Let go: it lies where the drag left it until its drop, or the cancel of its pick-up, moves it.
    for (const cards::RankAndSuit& card : held) {
        cards_[indexOf(card)].settle();
    }
}

// Puts the cards at rest through place, without queuing a move as returnCards does.
void HeartsTablePresentation::sentHome(const std::vector<cards::RankAndSuit>& home) {
    if (shown_.empty()) {
        return;
    }
    for (const cards::RankAndSuit& card : home) {
        cards_[indexOf(card)].setHeld(false);
        cards_[indexOf(card)].place(restOf(card));
    }
}

void HeartsTablePresentation::showPickedUp(const std::vector<cards::RankAndSuit>& picked, bool pickedUp) {
    if (!pickedUp) {
        // A cancelled pick-up: the cards go back into their hand on every table.
        returnCards(picked);
        return;
    }
    // A choice of this device's player that holds any of the cards is called off first.
    endSelections(
        [&](const cards::RankAndSuit& card) {
            return std::find(picked.begin(), picked.end(), card) != picked.end();
        },
        false);
    // If the first card is in carried_, the pick-up is this device's own: pickedUp has already
    // played the sound, and the card must stay with the pointer.
    if (picked.empty() || std::find(carried_.begin(), carried_.end(), picked.front()) != carried_.end()) {
        return;
    }
    // Another device's player lifted the cards: with the synchroniser they follow the drag;
    // without it they stand up a little from where they lie.
    playAt(sounds_.grabSound, picked.front());
    if (relay_) {
        return;
    }
    for (const cards::RankAndSuit& card : picked) {
        const auto& entity = cards_[indexOf(card)];
        // Measured from the card's destination, not its present position, so a card still on its
        // way is raised above the place it is heading for.
        entity.entity()->setPosition(entity.destination().position + glm::vec3(0.0f, 0.02f, 0.0f));
    }
}

} // namespace hearts
