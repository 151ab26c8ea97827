/*
 * Connects the cards of a table to the pick-up synchroniser in both directions. Going out, hold
 * and letGo ask for ownership of cards and give it up; coming in, the synchroniser writes
 * transforms through RelayedCard and reports holders through the listener methods, which turn ids
 * back into cards for the table's handlers. Ids in heldHere_ keep this device's own drags from
 * being reported as someone else's, while heldElsewhere_ makes each take and release count once.
 * make has to register the cards before any of this works, and tearDown undoes it.
 */
#include "games/cards/visuals/CardPickupRelay.hpp"

#include "platform/foundation/Logging.hpp"

#include <string>

namespace cards {

namespace {

const host::Logger& log() {
    return platform::loggerFor(platform::LogCategory::pickupSynchronizer);
}

} // namespace

// MARK: - A relayed card

void RelayedCard::setPosition(const glm::vec3& position) {
    if (!follows) {
        return;
    }
    // The check yields a value only for a position it accepts; otherwise the entity is left
    // untouched.
    if (const auto checked = check_.position(position, entity_->name())) {
        entity_->setPosition(*checked);
    }
}

void RelayedCard::setOrientation(const glm::quat& orientation) {
    if (!follows || !takesOrientation_) {
        return;
    }
    if (const auto checked = check_.orientation(orientation, entity_->name())) {
        entity_->setOrientation(*checked);
    }
}

// MARK: - The relay

std::shared_ptr<CardPickupRelay>
CardPickupRelay::make(std::shared_ptr<platform::PickupSynchronizer> synchronizer,
                      const std::vector<CardEntity>& cards, bool takesOrientation, Handlers handlers) {
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<CardPickupRelay> relay(new CardPickupRelay(std::move(synchronizer), std::move(handlers)));
    for (const CardEntity& card : cards) {
        const std::int64_t id = networkHash(card.card());
        // Shared by the map and the synchroniser, so setting `follows` through the map governs the
        // writes that arrive there.
        auto relayed = std::make_shared<RelayedCard>(card.entity(), takesOrientation);
        relay->cards_.emplace(id, std::make_pair(card.card(), relayed));
        relay->synchronizer_->enableSynchronization(id, relayed);
    }
    relay->synchronizer_->setListener(relay);
    return relay;
}

void CardPickupRelay::follow(const std::vector<RankAndSuit>& cards) {
    // Clearing every flag first makes the list a replacement, not an addition: after {A, B}, a
    // call with {B} stops A, and an empty list stops all.
    for (auto& [id, entry] : cards_) {
        entry.second->follows = false;
    }
    for (const RankAndSuit& card : cards) {
        if (auto found = cards_.find(networkHash(card)); found != cards_.end()) {
            found->second.second->follows = true;
        }
    }
}

bool CardPickupRelay::follows(const RankAndSuit& card) const {
    const auto found = cards_.find(networkHash(card));
    return found != cards_.end() && found->second.second->follows;
}

void CardPickupRelay::hold(const std::vector<RankAndSuit>& cards) {
    std::vector<std::int64_t> ids;
    for (const RankAndSuit& card : cards) {
        ids.push_back(networkHash(card));
        // Marked before ownership is requested, so a start notice for these ids already finds them
        // held here.
        heldHere_.insert(ids.back());
    }
    if (!ids.empty()) {
        synchronizer_->requestStartOwnership(ids);
    }
}

void CardPickupRelay::letGo(const std::vector<RankAndSuit>& cards) {
    std::vector<std::int64_t> ids;
    for (const RankAndSuit& card : cards) {
        // erase returns 0 for a card not held here, or named a second time, so ownership is given
        // up once and only for cards that hold recorded.
        if (heldHere_.erase(networkHash(card)) > 0) {
            ids.push_back(networkHash(card));
        }
    }
    if (!ids.empty()) {
        synchronizer_->requestStopOwnership(ids);
    }
}

void CardPickupRelay::tearDown() {
    synchronizer_->removeListener();
    // The ids come from cards_, so the map may be cleared only after this loop.
    for (const auto& [id, entry] : cards_) {
        synchronizer_->disableSynchronization(id);
    }
    cards_.clear();
    heldHere_.clear();
    heldElsewhere_.clear();
}

void CardPickupRelay::startedSynchronization(const std::vector<std::int64_t>& objects) {
    // The synchroniser tells the holder too: cards lifted here are not held elsewhere.
    std::vector<RankAndSuit> taken;
    for (const std::int64_t id : objects) {
        const auto found = cards_.find(id);
        if (found == cards_.end()) {
            log().error("another device took an object that is no card of this table: " + std::to_string(id));
            continue;
        }
        // insert reports whether the id was new: for ids 7, 8, 8 with 7 held here, only the card
        // of 8 is passed on, and once.
        if (heldHere_.count(id) == 0 && heldElsewhere_.insert(id).second) {
            taken.push_back(found->second.first);
        }
    }
    if (!taken.empty() && handlers_.heldElsewhere) {
        handlers_.heldElsewhere(taken, true);
    }
}

std::vector<RankAndSuit> CardPickupRelay::releasedElsewhere(const std::vector<std::int64_t>& objects) {
    std::vector<RankAndSuit> released;
    for (const std::int64_t id : objects) {
        const auto found = cards_.find(id);
        if (found == cards_.end()) {
            log().error("another device let go of an object that is no card of this table: " +
                        std::to_string(id));
            continue;
        }
        // Only ids recorded as held elsewhere are returned, so a repeated notice, or one about a
        // card held here, yields nothing.
        if (heldElsewhere_.erase(id) > 0) {
            released.push_back(found->second.first);
        }
    }
    return released;
}

void CardPickupRelay::stoppedSynchronization(const std::vector<std::int64_t>& objects) {
    const auto released = releasedElsewhere(objects);
    if (!released.empty() && handlers_.heldElsewhere) {
        handlers_.heldElsewhere(released, false);
    }
}

void CardPickupRelay::cancelledSynchronization(const std::vector<std::int64_t>& objects) {
    // Cards this device's player still drags stay in hand; the others go home.
    const auto released = releasedElsewhere(objects);
    if (!released.empty() && handlers_.sentHome) {
        handlers_.sentHome(released);
    }
}

} // namespace cards
