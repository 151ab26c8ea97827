// How the table shows each stage of an action: which cards move, and which of the arranger's
// step trees moves them.
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "games/cards/CardList.hpp"
#include "games/cards/FrenchCardSize.hpp"

#include "platform/animation/MetaRigs.hpp"

#include <algorithm>
#include <utility>

namespace klondike {

namespace {

using Kind = KlondikeTableStep::Kind;
using Arranger = KlondikeTimeLineArranger;

constexpr float L = cards::FrenchCardSize::dimensions.z;
// How far in front of the fourth tableau pile the deck is gathered for a deal.
constexpr float dealGatherDistance = 0.3f;
// The stage timings the table plays them at: a drop settles twice as slowly as written, moves
// and undone moves run at 0.6, a turnover of the waste at 0.75 with its cards 0.08 s apart.
constexpr double dropScale = 2.0;
constexpr double moveScale = 0.6;
constexpr double turnoverScale = 0.75;
constexpr double turnoverStagger = 0.08;

bool allOnFoundations(const std::vector<KlondikeCodableCard>& table) {
    return !table.empty() && std::all_of(table.begin(), table.end(), [](const KlondikeCodableCard& card) {
        return isFoundation(card.pile);
    });
}

bool contains(const std::vector<cards::RankAndSuit>& cards, const cards::RankAndSuit& card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// A card whose rest a stage changed: how it lay before and lies after, and its rests.
struct Shift {
    cards::CardEntity* card;
    std::optional<KlondikeCodableCard> before;
    KlondikeCodableCard after;
    cards::CardTransform from, to;

    bool changedPile() const { return !before || before->pile != after.pile; }
    bool turnedUp() const {
        return before && before->face == cards::Face::down && after.face == cards::Face::up;
    }
};

// The cards of some shifts with their new rests, in the arranger's terms.
struct Moving {
    Arranger::Cards cards;
    Arranger::Positions starts, ends;
    Arranger::Orientations orientations;
    std::vector<cards::CardTransform> rests;

    std::vector<cards::Face> faces;

    void add(const Shift& shift) {
        cards.push_back(shift.card);
        starts.push_back(shift.from.position);
        ends.push_back(shift.to.position);
        orientations.push_back(shift.to.orientation);
        rests.push_back(shift.to);
        faces.push_back(shift.after.face);
    }
    bool empty() const { return cards.empty(); }
};

Moving allOf(const std::vector<Shift>& shifts) {
    Moving moving;
    for (const Shift& shift : shifts) {
        moving.add(shift);
    }
    return moving;
}

void appendTogether(platform::MetaRigList& groups, platform::MetaRigList steps) {
    if (!steps.empty()) {
        groups.push_back(platform::metaInParallel(std::move(steps)));
    }
}

platform::MetaRigList together(platform::MetaRigList steps) {
    platform::MetaRigList groups;
    appendTogether(groups, std::move(steps));
    return groups;
}

// The cards flip to their new face one after another; a flip ends flat on the face, so each
// card takes its slot's own slight turn at the end.
platform::MetaRigPtr flipThenPlace(Arranger& arranger, const Moving& flipped) {
    platform::MetaRigList flips;
    for (std::size_t i = 0; i < flipped.cards.size(); ++i) {
        flips.push_back(arranger.flipCard(*flipped.cards[i], flipped.faces[i]));
    }
    return platform::metaInSequence({Arranger::staggered(std::move(flips)), platform::metaCall([flipped] {
                                         for (std::size_t i = 0; i < flipped.cards.size(); ++i) {
                                             flipped.cards[i]->place(flipped.rests[i]);
                                         }
                                     })});
}

// A move (or a deal's last stage): the piles the cards left or joined are laid out again first,
// then the cards arc (a click) or settle from where they were let go (a drag) onto their new
// pile, and in three-card draw the waste's fan spreads again. Cards let go over no pile that
// takes them, or the drag of another device's player cancelled, go back to their places.
platform::MetaRigList movedGroups(Arranger& arranger, const std::vector<Shift>& shifts,
                                  const std::vector<cards::RankAndSuit>& dropped) {
    const bool anyChangedPile =
        std::any_of(shifts.begin(), shifts.end(), [](const Shift& shift) { return shift.changedPile(); });
    if (!anyChangedPile) {
        const Moving back = allOf(shifts);
        return together(arranger.returnCardsToPlaces(back.cards, back.rests, 1.0));
    }
    Moving shifted, arced, settling, fan;
    Arranger::Cards turnedUp;
    for (const Shift& shift : shifts) {
        if (contains(dropped, shift.card->card())) {
            settling.add(shift);
            if (shift.turnedUp()) {
                turnedUp.push_back(shift.card);
            }
        } else if (shift.changedPile()) {
            arced.add(shift);
        } else if (shift.after.pile == KlondikePile::waste) {
            fan.add(shift);
        } else {
            shifted.add(shift);
        }
    }
    platform::MetaRigList groups;
    if (!shifted.empty()) {
        appendTogether(groups, arranger.glideCards(shifted.cards, shifted.ends));
    }
    platform::MetaRigList landing;
    if (!settling.empty()) {
        landing = arranger.dropCards(settling.cards, settling.ends, settling.orientations, turnedUp,
                                     dropScale, glm::vec3(0.0f, 0.5f * L, 0.0f));
    }
    if (!arced.empty()) {
        auto arcs = arranger.arcCards(arced.cards, arced.starts, arced.ends, arced.orientations, moveScale);
        landing.insert(landing.end(), arcs.begin(), arcs.end());
    }
    appendTogether(groups, std::move(landing));
    if (!fan.empty()) {
        appendTogether(groups, arranger.relayWasteFan(fan.cards, fan.ends));
    }
    return groups;
}

// The drawn cards turn over onto the waste; a three-card fan's cards slide to their new places
// at the same time.
platform::MetaRigList drawnGroups(Arranger& arranger, const std::vector<Shift>& shifts) {
    Moving drawn, fan;
    for (const Shift& shift : shifts) {
        (shift.changedPile() ? drawn : fan).add(shift);
    }
    auto steps = arranger.drawCards(drawn.cards, drawn.starts, drawn.rests);
    if (!fan.empty()) {
        auto slides = arranger.relayWasteFan(fan.cards, fan.ends);
        steps.insert(steps.end(), slides.begin(), slides.end());
    }
    return together(std::move(steps));
}

// Whether an undo took back a turnover of the waste onto the stock.
bool undoesTurnover(const std::vector<Shift>& shifts) {
    return std::any_of(shifts.begin(), shifts.end(), [](const Shift& shift) {
        return shift.before && shift.before->pile == KlondikePile::stock &&
               shift.after.pile == KlondikePile::waste;
    });
}

// An undo shows what it took back, the newest first: tableau cards turned face down again, then
// the cards that go back to their piles.
platform::MetaRigList undoneGroups(Arranger& arranger, const std::vector<Shift>& shifts) {
    Moving hidden, returned;
    for (const Shift& shift : shifts) {
        const bool hiddenAgain = !shift.changedPile() && shift.before->face == cards::Face::up &&
                                 shift.after.face == cards::Face::down;
        (hiddenAgain ? hidden : returned).add(shift);
    }
    platform::MetaRigList groups;
    if (!hidden.empty()) {
        groups.push_back(flipThenPlace(arranger, hidden));
    }
    if (!returned.empty()) {
        appendTogether(groups, arranger.arcCards(returned.cards, returned.starts, returned.ends,
                                                 returned.orientations, moveScale));
    }
    return groups;
}

} // namespace

platform::MetaRigPtr KlondikeTablePresentation::framing() {
    std::weak_ptr<KlondikeTablePresentation> weak = weak_from_this();
    return platform::metaCall([weak] {
        if (auto self = weak.lock()) {
            self->updatePointOfInterest();
        }
    });
}

void KlondikeTablePresentation::animateStep(const KlondikeTableStep& step, platform::MetaAnimator& animator) {
    if (step.kind == Kind::dealt) {
        queueDeal(step.cards, animator);
        return;
    }
    const bool wins = allOnFoundations(step.cards) && !allOnFoundations(shown_);
    const std::vector<KlondikeCodableCard> before = std::exchange(shown_, step.cards);
    auto groups = stepGroups(step.kind, before, step.cards);
    groups.push_back(framing());
    animator.enqueue(std::move(groups));
    if (wins) {
        queueCelebration(step.cards, animator);
    }
}

platform::MetaRigList KlondikeTablePresentation::stepGroups(Kind kind,
                                                            const std::vector<KlondikeCodableCard>& before,
                                                            const std::vector<KlondikeCodableCard>& after) {
    // Cards another device's drag moved, or this device's player let go over a pile, go on from
    // where they lie: they settle onto their pile as a drop does.
    auto dropped = std::exchange(letGo_, {});
    for (const auto& card : strayed_) {
        cards_[indexOf(card)].settle();
        dropped.push_back(card);
    }
    strayed_.clear();

    std::vector<Shift> shifts;
    for (const KlondikeCodableCard& card : cards::sortedBySortOrder(after)) {
        auto& entity = cards_[indexOf(cards::rankAndSuit(card))];
        const cards::CardTransform rest = placeholders_.restingTransform(card, after);
        if (rest == entity.destination()) {
            continue;
        }
        shifts.push_back({&entity, cards::firstCardForRankAndSuit(before, entity.card()), card,
                          entity.destination(), rest});
        (void)entity.moveTo(rest, 0.0, 0.0f);
    }

    // An undone turnover of the waste lays the whole waste out again from the stock: in its order,
    // each card from where it lies now; its first card is the undone draw's, which already lies
    // on its slot.
    const auto wasteTurnedBack = [&] {
        Moving waste;
        for (const KlondikeCodableCard& card : cards::cardsInPile(after, KlondikePile::waste)) {
            auto& entity = cards_[indexOf(cards::rankAndSuit(card))];
            const cards::CardTransform rest = placeholders_.restingTransform(card, after);
            const auto shift =
                std::find_if(shifts.begin(), shifts.end(), [&](const Shift& s) { return s.card == &entity; });
            waste.add({&entity, std::nullopt, card, shift == shifts.end() ? rest : shift->from, rest});
        }
        auto groups = together(arranger_->turnStockBack(waste.cards, waste.ends, waste.starts,
                                                        waste.orientations, turnoverStagger, turnoverScale));
        if (!waste.empty()) {
            groups.push_back(platform::metaCall(
                [first = waste.cards.front(), rest = waste.rests.front()] { first->place(rest); }));
        }
        return groups;
    };

    switch (kind) {
    case Kind::dealt:
    case Kind::moved:
        return movedGroups(*arranger_, shifts, dropped);
    case Kind::drawn:
        return drawnGroups(*arranger_, shifts);
    case Kind::wasteTurnedOver: {
        // The list in the stock's order, its bottom card first: the arranger turns the top one first.
        const Moving turned = allOf(shifts);
        return together(arranger_->turnWasteOver(turned.cards, turned.ends, turned.orientations,
                                                 turnoverScale, turnoverStagger));
    }
    case Kind::revealed:
        return {flipThenPlace(*arranger_, allOf(shifts))};
    case Kind::undone:
        return undoesTurnover(shifts) ? wasteTurnedBack() : undoneGroups(*arranger_, shifts);
    case Kind::rigged: {
        const Moving laidOut = allOf(shifts);
        return together(arranger_->settleCards(laidOut.cards, laidOut.rests));
    }
    case Kind::collected: {
        const Moving collected = allOf(shifts);
        return together(arranger_->collectCards(collected.cards, collected.starts, collected.ends,
                                                collected.orientations));
    }
    }
    return {};
}

void KlondikeTablePresentation::returnStrayed(const std::vector<cards::RankAndSuit>& cards,
                                              platform::MetaAnimator& animator) {
    Moving back;
    for (const auto& card : cards) {
        const auto stray = std::find(strayed_.begin(), strayed_.end(), card);
        const auto onTable = cards::firstCardForRankAndSuit(shown_, card);
        if (stray == strayed_.end() || !onTable) {
            continue;
        }
        strayed_.erase(stray);
        auto& entity = cards_[indexOf(card)];
        const cards::CardTransform rest = placeholders_.restingTransform(*onTable, shown_);
        (void)entity.moveTo(rest, 0.0, 0.0f);
        back.cards.push_back(&entity);
        back.rests.push_back(rest);
    }
    if (!back.empty()) {
        animator.enqueue(arranger_->returnCardsToPlaces(back.cards, back.rests, 1.0));
    }
}

void KlondikeTablePresentation::queueDeal(const std::vector<KlondikeCodableCard>& dealt,
                                          platform::MetaAnimator& animator) {
    shown_ = dealt;
    strayed_.clear();
    letGo_.clear();
    scorePlate_->resetElapsed();
    // The deck (face down in the stock) is gathered in front of the tableau, keeping its shape:
    // every card is shifted by the one vector that takes the stock's first slot there.
    const glm::vec3 gatherShift = placeholders_.cardPosition(KlondikePile::tableau4, 0, {}) +
                                  glm::vec3(0.0f, 0.0f, dealGatherDistance) -
                                  placeholders_.cardPosition(KlondikePile::stock, 0, {});
    Arranger::Cards everyCard;
    for (auto& card : cards_) {
        everyCard.push_back(&card);
    }
    // Each tableau pile is dealt whole, the seventh first, and the waste last; the rest of the
    // deck goes onto the stock's place.
    std::vector<KlondikeCodableCard> inDealOrder;
    for (auto pile = KlondikePiles::tableauPiles.rbegin(); pile != KlondikePiles::tableauPiles.rend();
         ++pile) {
        const auto inPile = cards::cardsInPile(dealt, *pile);
        inDealOrder.insert(inDealOrder.end(), inPile.begin(), inPile.end());
    }
    const auto waste = cards::cardsInPile(dealt, KlondikePile::waste);
    inDealOrder.insert(inDealOrder.end(), waste.begin(), waste.end());
    Moving dealing, stock;
    const auto restOf = [&](const KlondikeCodableCard& card, Moving& into) {
        auto& entity = cards_[indexOf(cards::rankAndSuit(card))];
        const cards::CardTransform rest = placeholders_.restingTransform(card, dealt);
        (void)entity.moveTo(rest, 0.0, 0.0f);
        into.cards.push_back(&entity);
        into.rests.push_back(rest);
    };
    for (const KlondikeCodableCard& card : inDealOrder) {
        restOf(card, dealing);
    }
    for (const KlondikeCodableCard& card :
         cards::sortedBySortOrder(cards::cardsInPile(dealt, KlondikePile::stock))) {
        restOf(card, stock);
    }
    auto groups =
        arranger_->deal(everyCard, gatherShift, dealing.cards, dealing.rests, stock.cards, stock.rests);
    groups.push_back(framing());
    animator.enqueue(std::move(groups));
}

void KlondikeTablePresentation::queueCelebration(const std::vector<KlondikeCodableCard>& table,
                                                 platform::MetaAnimator& animator) {
    std::vector<Arranger::Cards> foundations;
    std::vector<Arranger::Positions> slots;
    for (const KlondikePile pile : {KlondikePile::foundationClubs, KlondikePile::foundationHearts,
                                    KlondikePile::foundationSpades, KlondikePile::foundationDiamonds}) {
        Moving inPile;
        for (const KlondikeCodableCard& card : cards::sortedBySortOrder(cards::cardsInPile(table, pile))) {
            inPile.cards.push_back(&cards_[indexOf(cards::rankAndSuit(card))]);
            inPile.ends.push_back(placeholders_.restingTransform(card, table).position);
        }
        foundations.push_back(std::move(inPile.cards));
        slots.push_back(std::move(inPile.ends));
    }
    animator.enqueue(arranger_->celebrateFoundations(foundations, slots, {}));
}

} // namespace klondike
