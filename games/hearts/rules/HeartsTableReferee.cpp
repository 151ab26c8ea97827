/*
 * Plays a match on one list of cards and one ledger: the constructor shuffles and deals, and drop
 * carries each accepted move through passing, trick taking and round end. The rules object only
 * judges, while the table functions move the cards. The stages run in a fixed order because each
 * count of piles relies on what the stage before it moved.
 */
#include "games/hearts/rules/HeartsTableReferee.hpp"

#include "games/cards/CardSet.hpp"
#include "games/hearts/rules/HeartsTable.hpp"

#include <algorithm>

namespace hearts {

namespace {
std::size_t countIn(const std::vector<HeartsCodableCard>& cards, bool (HeartsPile::*kind)() const) {
    return static_cast<std::size_t>(std::count_if(
        cards.begin(), cards.end(), [&](const HeartsCodableCard& c) { return (c.pile.*kind)(); }));
}
} // namespace

HeartsTableReferee::HeartsTableReferee(std::int64_t seed) {
    cards_ = cards::CardSet::makeDeck([](cards::Suit suit, cards::Rank rank, std::int64_t sortOrder) {
        return HeartsCodableCard{suit, rank, HeartsPile::stock(), cards::Face::down, sortOrder};
    });
    shuffleDeck(cards_, seed);
    deal(cards_);
}

bool HeartsTableReferee::drop(const std::vector<cards::RankAndSuit>& moving, const HeartsPile& pile) {
    // Checked up front because a card that is not in the list cannot be looked up below. Nothing
    // has moved before either refusal.
    for (const cards::RankAndSuit& card : moving) {
        if (!cards::firstCardForRankAndSuit(cards_, card)) {
            return false;
        }
    }
    const HeartsFrozenCards table = frozen();
    const HeartsFrozenCards picked = cards::cardsForRankAndSuits(table, moving);
    if (!rules_.canPickUpFrozenCards(picked, table, ledger_) ||
        !rules_.canDrop(picked, pile, table, ledger_)) {
        return false;
    }
    placeOnPile(cards_, moving, pile);
    if (pile.isTrade()) {
        ledger_.recordTraded(pile.seat(), moving);
        // Four seats passing three cards each make 12, so the exchange waits for the last seat.
        if (countIn(cards_, &HeartsPile::isTrade) == 12) {
            executeTrade(cards_, ledger_);
        }
    }
    if (pile.isTrick() && countIn(cards_, &HeartsPile::isTrick) == 4) {
        collectTrick(cards_, ledger_);
    }
    // Must follow the collecting above: the last trick lifts the score piles from 48 cards to 52.
    if (countIn(cards_, &HeartsPile::isScore) == cards_.size()) {
        finishRound();
    }
    return true;
}

void HeartsTableReferee::finishRound() {
    ledger_.finishRound();
    if (isMatchOver()) {
        return;
    }
    // Gathering comes first because the seed is read from the stock's order, which the shuffle
    // then overwrites.
    gatherToStock(cards_);
    shuffleDeck(cards_, nextRoundSeed(cards_));
    deal(cards_);
}

std::vector<std::int64_t> HeartsTableReferee::seatsToAct() const {
    if (isMatchOver()) {
        return {};
    }
    const HeartsFrozenCards table = frozen();
    if (rules_.isTradingComplete(ledger_)) {
        return {rules_.seatToPlay(table, ledger_)};
    }
    std::vector<std::int64_t> seats;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        if (cards::cardsInPile(table, HeartsPile::trade(seat)).size() < 3) {
            seats.push_back(seat);
        }
    }
    return seats;
}

} // namespace hearts
