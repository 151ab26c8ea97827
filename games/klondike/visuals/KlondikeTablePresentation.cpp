/*
 * Builds the table's entities under the game root and keeps them in step with the card list handed
 * to showCards. That list, shown_, is what later lookups of a card's pile, slot and resting place
 * read. A drag passes through carry, and cards that lie away from their rest are noted in strayed_
 * until they are put back or a new list is shown. Drop spot highlights are not kept up piece by
 * piece but worked out anew from the carried, selected and pointed-at cards and places, on changes
 * and on every frame. Call make first and tearDown last: tearDown empties the containers the other
 * methods index.
 */
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "games/cards/CardList.hpp"
#include "games/cards/CardSet.hpp"
#include "games/cards/FrenchCardSize.hpp"
#include "games/cards/visuals/DealtCards.hpp"
#include "games/klondike/visuals/KlondikeCardGlow.hpp"
#include "games/klondike/visuals/KlondikeTableInput.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/animation/MetaRigs.hpp"
#include "platform/contract/QFString.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/input/InputHandlerType.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace klondike {

namespace {

// Width and depth of a card, along x and z; plates, click box and camera corners are measured in
// them.
constexpr float W = cards::FrenchCardSize::dimensions.x;
constexpr float L = cards::FrenchCardSize::dimensions.z;
// Every table object lies this far beyond the game root.
constexpr glm::vec3 tableOffset{0.0f, 0.0f, -0.2f};
// A selected grab stands this far above its pile.
constexpr float selectionRaise = 0.006f;
// An empty foundation's mark grows this much while the cards in hand may go there.
constexpr float placeGrowth = 1.05f;

// Adds the entities to the ones the pointer is on, or takes them away.
void markPointed(std::vector<std::shared_ptr<host::Entity>>& pointedAt,
                 const std::vector<std::shared_ptr<host::Entity>>& entities, bool pointed) {
    // Entries are counted, not unique: an entity added twice is listed twice, and one removal
    // takes one entry away. Removing an entity that is not listed does nothing.
    for (const auto& entity : entities) {
        if (pointed) {
            pointedAt.push_back(entity);
        } else if (const auto at = std::find(pointedAt.begin(), pointedAt.end(), entity);
                   at != pointedAt.end()) {
            pointedAt.erase(at);
        }
    }
}

// The drop spots in the order they are judged in, the earlier winning a tie.
constexpr std::array<KlondikePile, 12> dropSpotOrder = {
    KlondikePile::tableau1,         KlondikePile::tableau2,           KlondikePile::tableau3,
    KlondikePile::tableau4,         KlondikePile::tableau5,           KlondikePile::tableau6,
    KlondikePile::tableau7,         KlondikePile::foundationClubs,    KlondikePile::foundationHearts,
    KlondikePile::foundationSpades, KlondikePile::foundationDiamonds, KlondikePile::waste};

} // namespace

KlondikeTablePresentation::KlondikeTablePresentation(std::shared_ptr<host::Entity> gameRoot,
                                                     KlondikeGameMode gameMode,
                                                     KlondikeTableServices services)
    : gameRoot_(std::move(gameRoot)), placeholders_(gameMode), services_(std::move(services)) {}

std::shared_ptr<KlondikeTablePresentation>
KlondikeTablePresentation::make(const KlondikeAssetManifest& assets, std::shared_ptr<host::Entity> gameRoot,
                                KlondikeGameMode gameMode, KlondikeTableServices services) {
    std::shared_ptr<KlondikeTablePresentation> table(
        new KlondikeTablePresentation(std::move(gameRoot), gameMode, std::move(services)));
    // The input and the relay are given weak_from_this, which stays empty until a shared_ptr owns
    // the object. The building therefore cannot move into the constructor.
    table->build(assets);
    return table;
}

void KlondikeTablePresentation::build(const KlondikeAssetManifest& assets) {
    // Filled by position, so the order here has to follow the order of the fields in sounds_.
    sounds_ = {assets.placeSound,        assets.flipSound,        assets.dealSound,  assets.pickupSound,
               assets.shuffleStartSound, assets.shuffleStopSound, assets.hoverSound, assets.selectSound};
    arranger_.emplace(assets);
    tableRoot_ = host::Entity::make("Klondike Table");
    tableRoot_->setPosition(tableOffset);
    gameRoot_->addChild(tableRoot_);
    input_ = std::make_shared<KlondikeTableInput>(weak_from_this());

    // As wide and deep as a card but very thin; it gives the empty stock's place something for the
    // pointer to hit.
    const glm::vec3 clickBox{W, 0.002f, L};
    for (const KlondikePile pile : KlondikePiles::allPiles) {
        // A pile without a placeholder entity gets no entry in places_, so a lookup there has to
        // allow for a missing pile, as listen does for the stock.
        if (auto place = assets.placeholderEntity(pile)) {
            place->setName("Klondike Place " + description(pile));
            place->setPosition(placeholders_.position(pile));
            if (pile == KlondikePile::stock) {
                place->set(host::CollisionComponent{{host::ShapeResource::generateBox(clickBox)}, {}, false});
            }
            tableRoot_->addChild(place);
            places_[pile] = place;
        }
        // The stock gets no drop spot. Each pile named in dropSpotOrder needs one, because the
        // loops over that order use at(), which throws for a missing key.
        if (pile != KlondikePile::stock) {
            // Each spot gets clones of its own, since the shared asset entity cannot lie under
            // several piles at once; a missing asset is passed as null.
            auto spot = std::make_unique<cards::PileDropSpot>(
                description(pile), assets.dropSpot.entity ? assets.dropSpot.entity->clone(true) : nullptr,
                assets.hoverDropSpot.entity ? assets.hoverDropSpot.entity->clone(true) : nullptr,
                assets.hoverSound);
            spot->entity()->setName("Klondike Drop Spot " + description(pile));
            spot->setVisible(false);
            tableRoot_->addChild(spot->entity());
            dropSpots_[pile] = std::move(spot);
        }
    }

    for (const KlondikePile pile : KlondikePiles::allPiles) {
        // One spot for each pile, the stock included, added in the order of allPiles. cancelSpot
        // finds a spot by that index, so neither the order nor the number may change here alone.
        cards::PileCancelSpot& spot = cancelSpots_.emplace_back(
            description(pile), assets.cancelSpot.entity ? assets.cancelSpot.entity->clone(true) : nullptr);
        spot.entity()->setName("Klondike Cancel Spot " + description(pile));
        spot.entity()->setPosition(placeholders_.position(pile));
        spot.setVisible(false);
        tableRoot_->addChild(spot.entity());
    }

    for (const auto& card : cards::CardSet::makeDeck([](cards::Suit suit, cards::Rank rank, std::int64_t) {
             return cards::RankAndSuit{rank, suit};
         })) {
        cards_.emplace_back(card, assets.cardModelEntity(card));
        tableRoot_->addChild(cards_.back().entity());
        // The size minus one is the slot of the card just added: the first card lies in slot 0,
        // the second in slot 1. Until the first showCards the whole deck thus lies face down in
        // the stock.
        cards_.back().place({placeholders_.cardPosition(KlondikePile::stock, cards_.size() - 1, {}),
                             cards::lyingOrientation(cards::Face::down, 0.0f)});
    }
    // Made only after the deck is complete, since it is given cards_. Without a synchroniser
    // relay_ stays empty, and each use of it has to test for that.
    if (services_.pickupSynchronizer) {
        relay_ = cards::CardPickupRelay::make(services_.pickupSynchronizer, cards_, true,
                                              cards::CardPickupRelay::Handlers::forwardingTo(
                                                  weak_from_this(), &KlondikeTablePresentation::heldElsewhere,
                                                  &KlondikeTablePresentation::sentHome));
    }

    // The score plate beyond the foundations; the undo plate left of them, where two columns
    // are free, and in its place the result once the match is won.
    scorePlate_ = std::make_unique<KlondikeScorePlate>(KlondikeScorePlate::Style::onlyScore,
                                                       assets.configuration.scoring, placeholders_,
                                                       services_.widgets.value_or(platform::InGameWidgets{}));
    tableRoot_->addChild(scorePlate_->entity());
    const auto undo = placeholders_.undoPlate();
    resultPlate_ = std::make_unique<cards::CardTableLabel>("Klondike Result Plate", 2.2f * W, 0.5f * L);
    resultPlate_->entity()->setPosition(undo.centre);
    // The result and undo plates share one centre, so they must not be enabled together: the
    // result starts disabled, and showResult switches the undo plate off before it shows the
    // result.
    resultPlate_->entity()->setEnabled(false);
    tableRoot_->addChild(resultPlate_->entity());
    const glm::vec3 undoSize{undo.width, 0.002f, undo.depth};
    undoPlate_ = std::make_unique<cards::CardTableLabel>("Klondike Undo", undoSize.x, undoSize.z);
    undoPlate_->entity()->setPosition(undo.centre);
    undoPlate_->entity()->set(
        host::CollisionComponent{{host::ShapeResource::generateBox(undoSize)}, {}, false});
    // The word alone: in a narrow window the plate has no room for an arrow beside it at a size
    // that reads.
    undoPlate_->setText(loc::QFString::Menu::Undo().description());
    // Without an undo service the plate stays disabled and is not registered for input either.
    undoPlate_->entity()->setEnabled(static_cast<bool>(services_.undo));
    tableRoot_->addChild(undoPlate_->entity());
    setScore({});
    updatePointOfInterest();
}

// MARK: - Cards

std::vector<std::shared_ptr<host::Entity>>
KlondikeTablePresentation::entitiesOf(const std::vector<cards::RankAndSuit>& grab) const {
    std::vector<std::shared_ptr<host::Entity>> entities;
    for (const auto& card : grab) {
        entities.push_back(cards_[indexOf(card)].entity());
    }
    return entities;
}

// The way back from entitiesOf, but not its exact inverse: null entities, entities that are no
// cards and cards not on the shown table drop out, and the result follows the sort order instead
// of the order given. Callers rely on this when they take front() as the first card of a grab.
std::vector<cards::RankAndSuit>
KlondikeTablePresentation::cardsOf(const std::vector<std::shared_ptr<host::Entity>>& entities) const {
    std::vector<KlondikeCodableCard> found;
    for (const auto& entity : entities) {
        if (const auto card = entity ? cardOf(*entity) : std::nullopt) {
            if (auto onTable = cards::firstCardForRankAndSuit(shown_, *card)) {
                found.push_back(*onTable);
            }
        }
    }
    return cards::rankAndSuits(cards::sortedBySortOrder(found));
}

void KlondikeTablePresentation::showCards(const std::vector<KlondikeCodableCard>& table) {
    // Set before the cards are placed, and the strays are forgotten with it: the loop below sends
    // each listed card to its rest, wherever it lay.
    shown_ = table;
    strayed_.clear();
    letGo_.clear();
    for (const KlondikeCodableCard& card : table) {
        cards::CardTransform rest = placeholders_.restingTransform(card, table);
        // A selected card keeps its raise when the list is shown again; without this a refresh
        // would lay it flat while its selection is still open.
        if (std::find(selection_.begin(), selection_.end(), cards::rankAndSuit(card)) != selection_.end()) {
            rest.position.y += selectionRaise;
        }
        cards_[indexOf(cards::rankAndSuit(card))].place(rest);
    }
    // A longer or shorter fan can move the near edge of what the camera has to show.
    updatePointOfInterest();
}

void KlondikeTablePresentation::showRefusal(const std::vector<cards::RankAndSuit>& grab,
                                            platform::MetaAnimator& animator) {
    // The cards flare up red where they lie: they have nowhere to go.
    animator.enqueue(platform::MetaRigList{refusalGlowPulse(entitiesOf(grab))});
}

void KlondikeTablePresentation::showSelection(const std::vector<cards::RankAndSuit>& grab,
                                              const std::vector<KlondikePile>& targets) {
    // The old selection is laid flat before the new one is raised. A card that is in both is
    // placed twice, and the raised place, coming last, is the one that counts.
    for (const auto& card : selection_) {
        if (auto onTable = cards::firstCardForRankAndSuit(shown_, card)) {
            cards_[indexOf(card)].place(placeholders_.restingTransform(*onTable, shown_));
        }
    }
    // The old selection is kept for the sound: if a seven was selected and now a seven and a six
    // are, only the six clicks.
    const std::vector<cards::RankAndSuit> before = std::exchange(selection_, grab);
    for (const auto& card : selection_) {
        if (auto onTable = cards::firstCardForRankAndSuit(shown_, card)) {
            cards::CardTransform raised = placeholders_.restingTransform(*onTable, shown_);
            raised.position.y += selectionRaise;
            auto& shown = cards_[indexOf(card)];
            shown.place(raised);
            // A card that becomes selected clicks.
            if (sounds_.select && std::find(before.begin(), before.end(), card) == before.end() &&
                shown.entity())
                platform::playAudio(*shown.entity(), sounds_.select);
        }
    }
    // Comes after selection_ is exchanged, because the highlights it works out read the new
    // selection.
    showDropSpots(targets);
}

void KlondikeTablePresentation::showDropSpots(const std::vector<KlondikePile>& piles) {
    // Stored first, since litPlace below reads this list and not the spots.
    targets_ = piles;
    for (const auto& [pile, spot] : dropSpots_) {
        const bool shown = std::find(piles.begin(), piles.end(), pile) != piles.end();
        spot->setVisible(shown);
        if (shown) {
            // The number of cards is also the slot the next card would take: three cards fill
            // slots 0 to 2, so the spot lies at slot 3. In an empty pile it is slot 0.
            const std::size_t next = cards::cardsInPile(shown_, pile).size();
            glm::vec3 position = placeholders_.cardPosition(pile, next, shown_);
            // A hair higher, so that the spot does not lie in exactly the plane worked out for
            // that slot.
            position.y += 0.0003f;
            spot->entity()->setPosition(position);
            spot->entity()->setOrientation(placeholders_.cardOrientation(pile, next));
        }
    }
    // An empty foundation's mark grows with the spot above it; the stock never takes cards.
    for (const auto& [pile, place] : places_) {
        if (pile != KlondikePile::stock) {
            place->setScale(litPlace(pile) ? glm::vec3(placeGrowth, 1.0f, placeGrowth) : glm::vec3(1.0f));
        }
    }
    updateDropSpotHighlights();
}

bool KlondikeTablePresentation::showsDropSpot(KlondikePile pile) const {
    const auto spot = dropSpots_.find(pile);
    return spot != dropSpots_.end() && spot->second->visible();
}

bool KlondikeTablePresentation::litDropSpot(KlondikePile pile) const {
    const auto spot = dropSpots_.find(pile);
    return spot != dropSpots_.end() && spot->second->hovered();
}

bool KlondikeTablePresentation::litPlace(KlondikePile pile) const {
    // Asks targets_ and not places_, so it also answers true for a target pile that has no mark of
    // its own.
    return pile != KlondikePile::stock && std::find(targets_.begin(), targets_.end(), pile) != targets_.end();
}

std::optional<KlondikePile>
KlondikeTablePresentation::dropSpotUnder(const std::vector<cards::RankAndSuit>& held) const {
    if (held.empty()) {
        return std::nullopt;
    }
    std::vector<std::pair<KlondikePile, glm::vec3>> spots;
    for (const KlondikePile pile : dropSpotOrder) {
        // Hidden spots take part as well, at the position they last had. The result is thus no
        // promise that the pile takes the cards: updateDropSpotHighlights checks it against the
        // targets, and on a drop the listener judges it.
        spots.emplace_back(pile, dropSpots_.at(pile)->entity()->position());
    }
    // Only the first held card counts, however long the grab. Cards and spots are both added under
    // tableRoot_, so their positions are compared without conversion.
    return KlondikePlaceholders::bestDropSpot(cards_[indexOf(held.front())].entity()->position(), spots);
}

std::optional<KlondikePile>
KlondikeTablePresentation::pileUnder(const std::vector<cards::RankAndSuit>& held) const {
    if (held.empty()) {
        return std::nullopt;
    }
    std::vector<std::pair<KlondikePile, KlondikePlaceholders::Footprint>> piles;
    for (const KlondikePile pile : KlondikePiles::allPiles) {
        std::vector<glm::vec3> lying;
        for (const KlondikeCodableCard& card : cards::cardsInPile(shown_, pile)) {
            // The held cards are left out, as they would otherwise widen the pile they came from
            // and make it match wherever they are dragged. With two of five cards held, the
            // footprint is made from the other three.
            if (std::find(held.begin(), held.end(), cards::rankAndSuit(card)) == held.end()) {
                lying.push_back(cards_[indexOf(cards::rankAndSuit(card))].entity()->position());
            }
        }
        piles.emplace_back(pile, placeholders_.pileFootprint(pile, shown_, lying));
    }
    return KlondikePlaceholders::bestOverlapPile(cards_[indexOf(held.front())].entity()->position(), piles);
}

// Gathers the lit piles from three sources: the carried cards, the spots the pointer is on, and
// the pointed-at cards while a selection is open. As the list starts empty each time, no source
// has to undo what it lit before.
void KlondikeTablePresentation::updateDropSpotHighlights() {
    std::vector<KlondikePile> lit;
    auto listener = listener_.lock();
    // The carried cards light the one spot their first card lies over most, where they may go.
    if (listener && !carried_.empty()) {
        // The spot that fits best may belong to a pile that refuses these cards, so it lights only
        // when the listener names it as a target.
        const auto spot = dropSpotUnder(carried_);
        const auto targets = listener->dropTargets(carried_);
        if (spot && std::find(targets.begin(), targets.end(), *spot) != targets.end()) {
            lit.push_back(*spot);
        }
    }
    for (const auto& [pile, spot] : dropSpots_) {
        if (std::find(pointedPlaces_.begin(), pointedPlaces_.end(), spot->entity()) != pointedPlaces_.end()) {
            lit.push_back(pile);
        }
    }
    // With a selection open, a card of a pile it may go to lights that pile's spot.
    if (listener && !selection_.empty() && !pointedCards_.empty()) {
        const auto targets = listener->dropTargets(selection_);
        // If the selection may go to tableau3, pointing at a card of tableau3 lights that pile's
        // spot; pointing at a card of a pile that is no target lights nothing.
        for (const auto& card : cardsOf(pointedCards_)) {
            const auto onTable = cards::firstCardForRankAndSuit(shown_, card);
            if (onTable && std::find(targets.begin(), targets.end(), onTable->pile) != targets.end()) {
                lit.push_back(onTable->pile);
            }
        }
    }
    // Written every time, shown or not: only what the lists hold counts.
    for (const KlondikePile pile : dropSpotOrder) {
        // Only whether a pile is in the list matters, so a pile that two sources added does no
        // harm.
        dropSpots_.at(pile)->setHovered(std::find(lit.begin(), lit.end(), pile) != lit.end());
    }
}

void KlondikeTablePresentation::pointAtPlaces(const std::vector<std::shared_ptr<host::Entity>>& entities,
                                              bool pointed) {
    markPointed(pointedPlaces_, entities, pointed);
    updateDropSpotHighlights();
}

void KlondikeTablePresentation::pointAtCards(const std::vector<std::shared_ptr<host::Entity>>& entities,
                                             bool pointed) {
    markPointed(pointedCards_, entities, pointed);
    updateDropSpotHighlights();
}

void KlondikeTablePresentation::showPickedUp(const std::vector<cards::RankAndSuit>& grab, bool pickedUp,
                                             platform::MetaAnimator& animator) {
    std::vector<cards::RankAndSuit> cancelled;
    for (const auto& card : grab) {
        // Cards carried at this table already follow their own pointer; lifting or returning them
        // here would work against the drag.
        if (std::find(carried_.begin(), carried_.end(), card) != carried_.end()) {
            continue;
        }
        if (!pickedUp) {
            // The pick-up was cancelled: a card another device's drag left elsewhere goes home.
            cancelled.push_back(card);
        } else if (!relay_) {
            // Without the synchroniser the lifted cards stand up a little where they lie.
            const auto& entity = cards_[indexOf(card)];
            // Counted from the card's destination and not from where the entity is now, so a card
            // lifted twice or still on its way ends 0.02 above its rest and does not climb
            // further.
            entity.entity()->setPosition(entity.destination().position + glm::vec3(0.0f, 0.02f, 0.0f));
            strayed_.push_back(card);
        }
    }
    returnStrayed(cancelled, animator);
}

const cards::PileCancelSpot& KlondikeTablePresentation::cancelSpot(KlondikePile pile) const {
    const auto& piles = KlondikePiles::allPiles;
    // The index in allPiles is the index in cancelSpots_, as build fills both in step. A pile that
    // is not in allPiles gives the end index, for which at() throws.
    return cancelSpots_.at(
        static_cast<std::size_t>(std::find(piles.begin(), piles.end(), pile) - piles.begin()));
}

cards::PileCancelSpot& KlondikeTablePresentation::cancelSpotOf(KlondikePile pile) {
    // The cast is allowed because this method is not const, so the spot behind the reference is
    // not const either; as_const picks the lookup above so that it is written only once.
    return const_cast<cards::PileCancelSpot&>(std::as_const(*this).cancelSpot(pile));
}

void KlondikeTablePresentation::followRemoteDrags(const std::vector<cards::RankAndSuit>& cards) {
    if (relay_) {
        relay_->follow(cards);
    }
}

void KlondikeTablePresentation::carry(const std::vector<cards::RankAndSuit>& grab, bool carried) {
    const auto first = grab.empty() ? std::nullopt : cards::firstCardForRankAndSuit(shown_, grab.front());
    // The slot the grab was lifted from: letting it go there puts it back.
    for (cards::PileCancelSpot& spot : cancelSpots_) {
        spot.setVisible(false);
    }
    if (carried && first) {
        // Counts the cards of the same pile that lie before the grab, which is the slot its first
        // card left: with sort orders 0 to 4 and a grab starting at 3, the index is 3. Counting
        // also gives the right slot when the sort orders have gaps, as with 2, 5 and 9, where the
        // card with 9 is at index 2.
        const auto index = static_cast<std::size_t>(
            std::count_if(shown_.begin(), shown_.end(), [&](const KlondikeCodableCard& card) {
                return card.pile == first->pile && card.sortOrder < first->sortOrder;
            }));
        glm::vec3 position = placeholders_.cardPosition(first->pile, index, shown_);
        position.y += 0.0003f;
        cards::PileCancelSpot& spot = cancelSpotOf(first->pile);
        spot.entity()->setPosition(position);
        spot.entity()->setOrientation(placeholders_.cardOrientation(first->pile, index));
        spot.setVisible(true);
    }
    // carried_ is set with or without a relay, since refusing hovers, lighting the drop spot and
    // skipping cards in showPickedUp all depend on it.
    if (carried) {
        carried_ = grab;
        if (relay_) {
            relay_->hold(grab);
        }
        return;
    }
    carried_.clear();
    if (relay_) {
        relay_->letGo(grab);
    }
}

void KlondikeTablePresentation::heldElsewhere(const std::vector<cards::RankAndSuit>& cards, bool held) {
    for (const auto& card : cards) {
        if (held) {
            // Noted as strayed so that putBack will move the card later.
            strayed_.push_back(card);
        } else {
            // The card is settled but stays in strayed_: where it belongs is known only when it is
            // sent home or a new list is shown.
            cards_[indexOf(card)].settle();
        }
    }
}

void KlondikeTablePresentation::sentHome(const std::vector<cards::RankAndSuit>& cards) {
    for (const auto& card : cards) {
        putBack(card);
    }
}

void KlondikeTablePresentation::putBack(const cards::RankAndSuit& card) {
    const auto stray = std::find(strayed_.begin(), strayed_.end(), card);
    const auto onTable = cards::firstCardForRankAndSuit(shown_, card);
    // A card that is no longer listed as strayed has been placed since, for example by showCards,
    // and must not be pulled away from there. A card missing from the shown table has no rest to
    // go to.
    if (stray == strayed_.end() || !onTable) {
        return;
    }
    strayed_.erase(stray);
    cards_[indexOf(card)].place(placeholders_.restingTransform(*onTable, shown_));
}

void KlondikeTablePresentation::setInteractive(bool interactive) {
    // Set before the listeners are registered, because their answers read it: while it is false
    // each touch is passed on.
    interactive_ = interactive;
    listen(interactive);
    // Only switching off touches the spots. Switching on shows none; they come with the next
    // selection or drag.
    if (!interactive) {
        showDropSpots({});
    }
}

void KlondikeTablePresentation::listen(bool on) {
    // A repeated call with the same value does nothing, so no entity is registered twice. Without
    // a coordinator listening_ stays false.
    if (!services_.inputCoordinator || on == listening_) {
        return;
    }
    listening_ = on;
    auto places = std::make_shared<KlondikePlaceInput>(weak_from_this());
    std::vector<std::shared_ptr<host::Entity>> pressables;
    // The only place registered by itself; the other piles are reached through their drop spots.
    if (places_.count(KlondikePile::stock)) {
        pressables.push_back(places_.at(KlondikePile::stock));
    }
    // Spots are registered even while hidden, since a press on a hidden spot counts as well.
    for (const auto& [pile, spot] : dropSpots_) {
        pressables.push_back(spot->entity());
    }
    if (services_.undo) {
        pressables.push_back(undoPlate_->entity());
    }
    for (const auto& card : cards_) {
        if (on) {
            services_.inputCoordinator->listen(card.entity(), platform::InputHandlerType::card(input_));
        } else {
            services_.inputCoordinator->stopListening(card.entity());
        }
    }
    for (const auto& entity : pressables) {
        if (on) {
            services_.inputCoordinator->listen(entity, platform::InputHandlerType::pressable(places));
        } else {
            services_.inputCoordinator->stopListening(entity);
        }
    }
}

// MARK: - Score, camera, frames

void KlondikeTablePresentation::setScore(const KlondikeScoreValues& score) {
    scorePlate_->show(score);
}

void KlondikeTablePresentation::showResult(const KlondikeStatistics& statistics,
                                           std::optional<std::int64_t> points) {
    // The cast drops the fraction, so 95.8 seconds are written as 95. Moves and time always appear
    // in this order; the points, when there are any, go in front of them.
    std::string detail = KlondikeScorePlate::movesText(statistics.numberOfMoves) + "   " +
                         KlondikeScorePlate::timeText(static_cast<std::int64_t>(statistics.durationTime));
    if (points) {
        detail = KlondikeScorePlate::scoreText(*points) + "   " + detail;
    }
    undoPlate_->entity()->setEnabled(false);
    resultPlate_->entity()->setEnabled(true);
    resultPlate_->setText("\u2605 \u2605 \u2605", detail);
}

void KlondikeTablePresentation::updatePointOfInterest() {
    if (!services_.pointOfInterest) {
        return;
    }
    // From the first foundation's far corner to past the longest tableau fan and the stock's
    // side, and the row beyond the foundations, seen from straight above.
    const glm::vec3 first = placeholders_.position(KlondikePile::foundationClubs);
    const glm::vec3 stock = placeholders_.position(KlondikePile::stock);
    // Starts at 0 and only grows, so empty columns, or fans that end before the table root's own
    // z, leave it there.
    float fanEnd = 0.0f;
    for (const KlondikePile pile : KlondikePiles::tableauPiles) {
        const auto inPile = cards::cardsInPile(shown_, pile);
        if (!inPile.empty()) {
            fanEnd = std::max(fanEnd, placeholders_.cardPosition(pile, inPile.size() - 1, shown_).z);
        }
    }
    // The nearer of two edges wins: half a card past the longest fan, or a fixed distance from the
    // foundations, which keeps the view from closing in on short fans. Adding tableOffset.z turns
    // table positions into those of the game root. If L were 0.09 and first.z -0.1, the fixed edge
    // would be 0.16; a fan ending at 0.3 gives 0.145 and changes nothing, while one ending at 0.35
    // gives 0.195 and widens the view.
    const float nearZ = std::max(tableOffset.z + fanEnd + L / 2.0f, first.z + tableOffset.z + 0.46f);
    std::vector<host::Vec3> points = {
        {first.x - W / 2.0f, 0.0f, first.z + tableOffset.z - L / 2.0f},
        {stock.x + W / 2.0f, 0.0f, nearZ},
        tableOffset + glm::vec3(0.0f, 0.0f, -0.12f),
    };
    services_.pointOfInterest->setPointOfInterest(runner::PointOfInterest(
        std::move(points), runner::PointOfInterest::Priority::game, glm::vec3(0.0f, 1.0f, 0.01f), 0.0f,
        runner::PointOfInterest::Perspective::normal,
        runner::PointOfInterest::Focus::point({0.0f, 0.0f, 0.02f})));
}

void KlondikeTablePresentation::tick(double deltaTime) {
    // Carried cards move with the pointer without telling the table, so the spot under them has to
    // be looked for on every frame.
    updateDropSpotHighlights();
    scorePlate_->tick(deltaTime);
}

void KlondikeTablePresentation::tearDown() {
    // Has to run first: it walks cards_, places_ and dropSpots_ to unregister their entities, and
    // these are emptied below.
    listen(false);
    if (services_.pointOfInterest) {
        services_.pointOfInterest->removePointOfInterest();
    }
    tableRoot_->removeFromParent();
    // The relay was given cards_, so it is ended before that container is emptied.
    if (relay_) {
        relay_->tearDown();
        relay_.reset();
    }
    carried_.clear();
    strayed_.clear();
    cards_.clear();
    places_.clear();
    // No tick may follow: updateDropSpotHighlights looks up each spot with at(), which throws once
    // this container is empty.
    dropSpots_.clear();
    pointedPlaces_.clear();
    pointedCards_.clear();
    targets_.clear();
    shown_.clear();
}

} // namespace klondike
