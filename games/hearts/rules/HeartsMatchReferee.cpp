/*
 * Runs a match on one table of cards and one ledger, which change together. The questions about
 * legal moves work on a frozen view and change nothing. A drop is first put through those checks,
 * then moves the cards, and each consequence (the pass, the collected trick, the end of the round)
 * follows in a fixed order and adds a step with its own copy of the table.
 */
#include "games/hearts/rules/HeartsMatchReferee.hpp"

#include "games/cards/CardSet.hpp"
#include "games/hearts/rules/HeartsTable.hpp"

#include <algorithm>
#include <set>

namespace hearts {

namespace {
// The test is a pointer to a member function, so one counter serves the stock, trade, trick and
// score questions.
std::size_t countIn(const std::vector<HeartsCodableCard>& cards, bool (HeartsPile::*kind)() const) {
    return static_cast<std::size_t>(std::count_if(
        cards.begin(), cards.end(), [&](const HeartsCodableCard& c) { return (c.pile.*kind)(); }));
}

// A hand is a quarter of the deck, 52 / 4 = 13. The stock and the score piles fall to the default,
// since either kind may hold the whole deck.
std::size_t pileLimit(const HeartsPile& pile) {
    switch (pile.kind) {
    case HeartsPile::Kind::hand:
        return 13;
    case HeartsPile::Kind::trade:
        return static_cast<std::size_t>(HeartsRulesMarshall::cardsPerTrade);
    case HeartsPile::Kind::trick:
        return 1;
    default:
        return 52;
    }
}
} // namespace

HeartsMatchReferee::HeartsMatchReferee(std::int64_t seed) {
    cards_ = cards::CardSet::makeDeck([](cards::Suit suit, cards::Rank rank, std::int64_t sortOrder) {
        return HeartsCodableCard{suit, rank, HeartsPile::stock(), cards::Face::down, sortOrder};
    });
    shuffleDeck(cards_, seed);
    shuffleSeed_ = seed;
    openingDeal_ = deal(cards_);
}

std::optional<HeartsMatchReferee> HeartsMatchReferee::fromState(const HeartsGameStateData& state,
                                                                std::string* refusal) {
    // The reason is written only when the caller passed a string; a null pointer just drops it.
    auto refuse = [&](const std::string& reason) -> std::optional<HeartsMatchReferee> {
        if (refusal) {
            *refusal = reason;
        }
        return std::nullopt;
    };
    // This comes before the table is built because the rules look up particular cards, such as the
    // opening card, and count on finding them.
    if (!state.hasCompleteDeck()) {
        return refuse("the state does not hold each of the 52 cards exactly once");
    }
    for (const HeartsPile& pile : HeartsPile::allPiles()) {
        if (cards::cardsInPile(state.cards, pile).size() > pileLimit(pile)) {
            return refuse("the pile " + description(pile) + " holds too many cards");
        }
    }
    const HeartsScoreLedger::Round& round = state.ledger.currentRound();
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        if (round.cardsTraded(seat).size() > static_cast<std::size_t>(HeartsRulesMarshall::cardsPerTrade)) {
            return refuse("seat " + std::to_string(seat) + " passed more than three cards");
        }
    }
    HeartsMatchReferee table;
    table.ledger_ = state.ledger;
    table.cards_ = state.cards;
    // A finished match is left undealt even if its cards lie in the stock. When the table is taken
    // over as it stands, openingDeal_ and shuffleSeed_ stay empty.
    if (countIn(table.cards_, &HeartsPile::isStock) == table.cards_.size() && !table.isMatchOver()) {
        table.openingDeal_ = deal(table.cards_);
    }
    return table;
}

std::optional<std::string>
HeartsMatchReferee::refusalOfPickup(const std::vector<cards::RankAndSuit>& picked) const {
    if (isMatchOver()) {
        return "the match is over";
    }
    if (picked.empty()) {
        return "no cards";
    }
    // Repeats and unknown cards are turned away before the rules are asked, so the lookup of the
    // picked cards below gets distinct names that are on the table.
    std::set<std::pair<int, int>> seen;
    for (const cards::RankAndSuit& card : picked) {
        if (!seen.insert({static_cast<int>(card.rank), static_cast<int>(card.suit)}).second) {
            return "a card is named twice";
        }
        if (!cards::firstCardForRankAndSuit(cards_, card)) {
            return "an unknown card";
        }
    }
    const HeartsFrozenCards table = frozen();
    if (!rules_.canPickUpFrozenCards(cards::cardsForRankAndSuits(table, picked), table, ledger_)) {
        return "the cards may not be picked up now";
    }
    return std::nullopt;
}

std::optional<std::string> HeartsMatchReferee::refusalOfDrop(const std::vector<cards::RankAndSuit>& moving,
                                                             const HeartsPile& pile) const {
    if (auto refusal = refusalOfPickup(moving)) {
        return refusal;
    }
    const HeartsFrozenCards table = frozen();
    // The pickup check does not look at how many cards are passed at once. With two cards in the
    // trade pile, two more pass that check but are refused here, as 2 + 2 is over three.
    if (!rules_.canDrop(cards::cardsForRankAndSuits(table, moving), pile, table, ledger_)) {
        return "the pile " + description(pile) + " does not take the cards now";
    }
    return std::nullopt;
}

std::optional<std::vector<HeartsTableStep>>
HeartsMatchReferee::apply(const std::vector<cards::RankAndSuit>& moving, const HeartsPile& pile) {
    // The whole check runs before the first change, so a refused drop leaves cards and ledger
    // untouched.
    if (refusalOfDrop(moving, pile)) {
        return std::nullopt;
    }
    std::vector<HeartsTableStep> steps;
    placeOnPile(cards_, moving, pile);
    steps.push_back({HeartsTableStep::Kind::placed, cards_, 0});
    if (pile.isTrade()) {
        ledger_.recordTraded(pile.seat(), moving);
        // The pass waits for all seats: 4 * 3 = 12 cards in the trade piles. The ledger is written
        // first, so the twelfth card's pass is on record when the trade is executed.
        if (countIn(cards_, &HeartsPile::isTrade) ==
            static_cast<std::size_t>(numberOfSeats * HeartsRulesMarshall::cardsPerTrade)) {
            executeTrade(cards_, ledger_);
            steps.push_back({HeartsTableStep::Kind::traded, cards_, 0});
        }
    }
    if (pile.isTrick() && countIn(cards_, &HeartsPile::isTrick) == static_cast<std::size_t>(numberOfSeats)) {
        const std::int64_t winner = collectTrick(cards_, ledger_);
        steps.push_back({HeartsTableStep::Kind::trickCollected, cards_, winner, {}, ledger_.copy()});
    }
    // Tested after the trick is collected, because it is the last trick that brings the count in
    // the score piles to 52.
    if (countIn(cards_, &HeartsPile::isScore) == cards_.size()) {
        finishRound(steps);
    }
    return steps;
}

void HeartsMatchReferee::finishRound(std::vector<HeartsTableStep>& steps) {
    // The ledger is closed first because isMatchOver reads its round number. Rounds count from 0,
    // so closing round 3 ends the match, and the cards then stay in the score piles.
    ledger_.finishRound();
    if (isMatchOver()) {
        steps.push_back({HeartsTableStep::Kind::matchOver, cards_, 0});
        return;
    }
    gatherToStock(cards_);
    // The seed has to be taken before the shuffle, which changes the card order it is derived
    // from.
    shuffleSeed_ = nextRoundSeed(cards_);
    shuffleDeck(cards_, *shuffleSeed_);
    const auto dealt = deal(cards_);
    steps.push_back({HeartsTableStep::Kind::roundDealt, cards_, 0, dealt});
}

std::optional<std::int64_t>
HeartsMatchReferee::actingSeat(const std::vector<cards::RankAndSuit>& moving) const {
    if (moving.empty()) {
        return std::nullopt;
    }
    const auto found = cards::firstCardForRankAndSuit(cards_, moving.front());
    // The stock has no seat and asking it for one is fatal; a card in a score pile is out of play,
    // so no seat acts with it.
    if (!found || found->pile.isStock() || found->pile.isScore()) {
        return std::nullopt;
    }
    return found->pile.seat();
}

std::vector<std::int64_t> HeartsMatchReferee::seatsToAct() const {
    if (isMatchOver()) {
        return {};
    }
    const HeartsFrozenCards table = frozen();
    if (rules_.isTradingComplete(ledger_)) {
        return {rules_.seatToPlay(table, ledger_)};
    }
    std::vector<std::int64_t> seats;
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        // Counts the cards on the table, so a seat that has passed one or two cards is still
        // listed. Several seats can be listed at once while passing, but only one during play.
        if (cards::cardsInPile(table, HeartsPile::trade(seat)).size() <
            static_cast<std::size_t>(HeartsRulesMarshall::cardsPerTrade)) {
            seats.push_back(seat);
        }
    }
    return seats;
}

std::optional<HeartsPile> HeartsMatchReferee::nextPileFor(std::int64_t seat) const {
    const auto acting = seatsToAct();
    if (std::find(acting.begin(), acting.end(), seat) == acting.end()) {
        return std::nullopt;
    }
    return rules_.isTradingComplete(ledger_) ? HeartsPile::trick(seat) : HeartsPile::trade(seat);
}

std::vector<cards::RankAndSuit> HeartsMatchReferee::movableCards(std::int64_t seat) const {
    std::vector<cards::RankAndSuit> movable;
    const auto pile = nextPileFor(seat);
    if (!pile) {
        return movable;
    }
    for (const HeartsCodableCard& card : cards::cardsInPile(cards_, HeartsPile::hand(seat))) {
        const cards::RankAndSuit which = cards::rankAndSuit(card);
        // Each card is tried alone. With two cards already passed, every card left in the hand is
        // listed although only one more fits.
        if (!refusalOfDrop({which}, *pile)) {
            movable.push_back(which);
        }
    }
    return movable;
}

} // namespace hearts
