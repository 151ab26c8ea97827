/*
 * Answers what the rules allow from the cards and the ledger it is handed, and keeps no record of
 * the play itself. The piles show whether the opening lead was made, whether hearts are broken and
 * who has yet to play; the ledger gives the round, the recorded passes and the last trick taker.
 * The questions build on each other: the leader gives the seat to play and the led suit, these
 * give the playable cards, and the pickup and drop checks rest on those. Cards and ledger must
 * therefore describe the same moment.
 */
#include "games/hearts/rules/HeartsRulesMarshall.hpp"

#include "platform/foundation/FatalError.hpp"

#include <algorithm>

namespace hearts {

using cards::RankAndSuit;
using cards::Suit;

namespace {

// A card in either kind of pile has been played this round.
bool isTrickOrScore(const HeartsPile& pile) {
    return pile.isTrick() || pile.isScore();
}

// Compares rank and suit only; the pile and face of the two cards may differ.
bool containsRankAndSuit(const HeartsFrozenCards& list, const RankAndSuit& card) {
    return std::any_of(list.begin(), list.end(),
                       [&](const HeartsFrozenCard& c) { return cards::rankAndSuit(c) == card; });
}

std::int64_t lastTrickTakerOrSeatZero(const HeartsScoreLedger& ledger) {
    // Before the first trick of a round is taken there is no taker, and seat 0 stands in.
    const auto& tricks = ledger.currentRound().tricks;
    return tricks.empty() ? 0 : tricks.back().seat;
}

std::size_t pileSize(const HeartsFrozenCards& cards, const HeartsPile& pile) {
    return static_cast<std::size_t>(
        std::count_if(cards.begin(), cards.end(), [&](const HeartsFrozenCard& c) { return c.pile == pile; }));
}

// A rank that beats the other: the ace is highest, the two lowest.
bool isHigher(cards::Rank rank, cards::Rank other) {
    return cards::value(rank) > cards::value(other);
}

// A drop counts its cards against the pass limit, so a card named twice would be counted twice.
bool allDistinct(const HeartsFrozenCards& picked) {
    for (std::size_t i = 0; i < picked.size(); ++i) {
        for (std::size_t j = i + 1; j < picked.size(); ++j) {
            if (cards::rankAndSuit(picked[i]) == cards::rankAndSuit(picked[j])) {
                return false;
            }
        }
    }
    return true;
}

// The seat of a group of cards that all lie in the same hand, or nothing.
std::optional<std::int64_t> commonHandSeat(const HeartsFrozenCards& picked) {
    // An empty group has no seat, which is how the pickup and drop checks come to refuse an empty
    // selection.
    if (picked.empty()) {
        return std::nullopt;
    }
    const HeartsPile& pile = picked.front().pile;
    if (!pile.isHand()) {
        return std::nullopt;
    }
    for (const HeartsFrozenCard& card : picked) {
        if (!(card.pile == pile)) {
            return std::nullopt;
        }
    }
    return pile.seat();
}

} // namespace

TradeDirection HeartsRulesMarshall::tradeDirection(std::int64_t round) const {
    // Rounds 0 to 3 pass left, right, over and not at all. A negative round leaves a negative
    // remainder, such as -1, and ends in the fatal default.
    switch (round % 4) {
    case 0:
        return TradeDirection::left;
    case 1:
        return TradeDirection::right;
    case 2:
        return TradeDirection::over;
    case 3:
        return TradeDirection::none;
    default:
        platform::fatalError("there can only be four states here");
    }
}

bool HeartsRulesMarshall::isTradingComplete(const HeartsScoreLedger& ledger) const {
    const auto& round = ledger.currentRound();
    // A round without a pass counts as complete from its first moment, so play can start with
    // nothing recorded.
    if (tradeDirection(round.round) == TradeDirection::none) {
        return true;
    }
    for (std::int64_t seat = 0; seat < numberOfSeats; ++seat) {
        // Asks the ledger and not the trade piles, because passed cards move on to another hand
        // while the record of them stays.
        if (static_cast<std::int64_t>(round.cardsTraded(seat).size()) != cardsPerTrade) {
            return false;
        }
    }
    return true;
}

std::optional<HeartsPile> HeartsRulesMarshall::tradeDestination(const HeartsPile& tradePile,
                                                                const HeartsFrozenCards&,
                                                                const HeartsScoreLedger& ledger) const {
    const std::int64_t seat = tradePile.seat();
    switch (tradeDirection(ledger.currentRound().round)) {
    case TradeDirection::left:
        // The modulo wraps around the table: seat 3 passing left gives 4 and so seat 0, seat 0
        // passing right gives -1 and so seat 3, and seat 3 passing over gives 5 and so seat 1.
        return HeartsPile::hand(seatModulo(seat + 1));
    case TradeDirection::right:
        return HeartsPile::hand(seatModulo(seat - 1));
    case TradeDirection::over:
        return HeartsPile::hand(seatModulo(seat + 2));
    case TradeDirection::none:
        return std::nullopt;
    }
    return std::nullopt;
}

bool HeartsRulesMarshall::hasOpeningLeadBeenMade(const HeartsFrozenCards& cards) const {
    return isTrickOrScore(cards::cardForRankAndSuit(cards, openingCard).pile);
}

bool HeartsRulesMarshall::areHeartsBroken(const HeartsFrozenCards& cards) const {
    // No flag is needed: a heart that was played lies in a trick or score pile for the rest of the
    // round, so the answer stays true until the cards are gathered.
    return std::any_of(cards.begin(), cards.end(), [](const HeartsFrozenCard& c) {
        return c.suit == Suit::hearts && isTrickOrScore(c.pile);
    });
}

std::int64_t HeartsRulesMarshall::trickLeader(const HeartsFrozenCards& cards,
                                              const HeartsScoreLedger& ledger) const {
    const HeartsPile& openingPile = cards::cardForRankAndSuit(cards, openingCard).pile;
    // Until the first trick is collected, the opening card marks the leader: its holder must lead
    // it, and once played it lies in that seat's trick pile. After that the taker of the last
    // trick leads.
    if (openingPile.isHand() || openingPile.isTrick()) {
        return openingPile.seat();
    }
    return lastTrickTakerOrSeatZero(ledger);
}

std::int64_t HeartsRulesMarshall::seatToPlay(const HeartsFrozenCards& cards,
                                             const HeartsScoreLedger& ledger) const {
    const std::int64_t leader = trickLeader(cards, ledger);
    // Goes round from the leader to the first seat with an empty trick pile. With seat 2 leading
    // and seats 2 and 3 having played, the order 2, 3, 0, 1 stops at seat 0.
    for (std::int64_t offset = 0; offset < numberOfSeats; ++offset) {
        const std::int64_t seat = seatModulo(leader + offset);
        if (pileSize(cards, HeartsPile::trick(seat)) == 0) {
            return seat;
        }
    }
    return lastTrickTakerOrSeatZero(ledger);
}

std::optional<Suit> HeartsRulesMarshall::ledSuit(const HeartsFrozenCards& cards,
                                                 const HeartsScoreLedger& ledger) const {
    // The opening card fixes the suit of the first trick before it is played, so clubs is the
    // answer even with nothing on the table.
    if (!hasOpeningLeadBeenMade(cards)) {
        return Suit::clubs;
    }
    const auto leaderTrick = cards::cardsInPile(cards, HeartsPile::trick(trickLeader(cards, ledger)));
    if (!leaderTrick.empty()) {
        return leaderTrick.front().suit;
    }
    // Nothing led means that the leader is still to choose a card; playableCards takes this as the
    // seat having the lead.
    return std::nullopt;
}

HeartsFrozenCards HeartsRulesMarshall::playableCards(std::int64_t seat, const HeartsFrozenCards& cards,
                                                     const HeartsScoreLedger& ledger) const {
    if (!isTradingComplete(ledger) || seat != seatToPlay(cards, ledger)) {
        return {};
    }
    // When all four trick piles are filled, seatToPlay falls back to the last taker, who has
    // already played. This keeps that seat from playing a second card.
    if (pileSize(cards, HeartsPile::trick(seat)) > 0) {
        return {};
    }
    const HeartsFrozenCards hand = cards::cardsInPile(cards, HeartsPile::hand(seat));
    if (!hasOpeningLeadBeenMade(cards)) {
        // While the opening card lies in a hand, its holder is the leader and so the seat that got
        // past the checks above. It has no other choice.
        return {cards::cardForRankAndSuit(cards, openingCard)};
    }
    auto withoutHearts = [](const HeartsFrozenCards& list) {
        HeartsFrozenCards result;
        std::copy_if(list.begin(), list.end(), std::back_inserter(result),
                     [](const HeartsFrozenCard& c) { return c.suit != Suit::hearts; });
        return result;
    };
    const auto led = ledSuit(cards, ledger);
    if (!led) {
        if (areHeartsBroken(cards)) {
            return hand;
        }
        HeartsFrozenCards others = withoutHearts(hand);
        // With hearts unbroken they may not be led, unless the hand holds nothing else.
        return others.empty() ? hand : others;
    }
    HeartsFrozenCards following;
    std::copy_if(hand.begin(), hand.end(), std::back_inserter(following),
                 [&](const HeartsFrozenCard& c) { return c.suit == *led; });
    const auto leaderTrick = cards::cardsInPile(cards, HeartsPile::trick(trickLeader(cards, ledger)));
    // It is the first trick exactly when the leader's trick pile holds the opening card.
    const bool isFirstTrick = !leaderTrick.empty() && cards::rankAndSuit(leaderTrick.front()) == openingCard;
    // A seat without clubs may not discard a heart or the queen of spades on the first trick. If
    // its hand is only such cards, discards stays empty and the code falls through to allow the
    // whole hand.
    if (isFirstTrick && following.empty()) {
        HeartsFrozenCards discards;
        for (const HeartsFrozenCard& card : withoutHearts(hand)) {
            if (cards::rankAndSuit(card) != queenOfSpades) {
                discards.push_back(card);
            }
        }
        if (!discards.empty()) {
            return discards;
        }
    }
    return following.empty() ? hand : following;
}

HeartsFrozenCards HeartsRulesMarshall::safeCards(std::int64_t seat, const HeartsFrozenCards& cards,
                                                 const HeartsScoreLedger& ledger) const {
    const HeartsFrozenCards playable = playableCards(seat, cards, ledger);
    const auto led = ledSuit(cards, ledger);
    HeartsFrozenCards safe;
    if (led) {
        // A card off the led suit cannot win, as trickWinner passes over it. An empty result means
        // that the seat can play only cards of the led suit.
        std::copy_if(playable.begin(), playable.end(), std::back_inserter(safe),
                     [&](const HeartsFrozenCard& c) { return c.suit != *led; });
        return safe;
    }
    std::vector<HeartsPile> trickPiles;
    for (const HeartsPile& pile : HeartsPile::allTricks()) {
        trickPiles.push_back(pile);
    }
    const HeartsFrozenCards onTable = cards::cardsInPiles(cards, trickPiles);
    for (const HeartsFrozenCard& card : playable) {
        const bool beaten = std::any_of(onTable.begin(), onTable.end(), [&](const HeartsFrozenCard& t) {
            return t.suit == card.suit && isHigher(card.rank, t.rank);
        });
        if (beaten) {
            safe.push_back(card);
        }
    }
    return safe;
}

bool HeartsRulesMarshall::canDrop(const HeartsFrozenCards& picked, const HeartsPile& target,
                                  const HeartsFrozenCards& cards, const HeartsScoreLedger& ledger) const {
    const auto seat = commonHandSeat(picked);
    if (!seat || !allDistinct(picked)) {
        return false;
    }
    if (target == HeartsPile::trade(*seat)) {
        // Counts the cards already passed together with the new ones: one in the pile and two
        // picked make 3 and fit, two and two make 4 and do not.
        const auto wouldHold = static_cast<std::int64_t>(pileSize(cards, target) + picked.size());
        return !isTradingComplete(ledger) && wouldHold <= cardsPerTrade;
    }
    if (target == HeartsPile::trick(*seat)) {
        // A trick takes one card per seat, so a group is refused even when each of its cards could
        // be played alone.
        if (picked.size() != 1 || !isTradingComplete(ledger) || seatToPlay(cards, ledger) != *seat) {
            return false;
        }
        return containsRankAndSuit(playableCards(*seat, cards, ledger), cards::rankAndSuit(picked.front()));
    }
    // Any other target is refused, including the trade or trick pile of another seat.
    return false;
}

bool HeartsRulesMarshall::canPickUpCard(const HeartsFrozenCard& card, const HeartsFrozenCards& cards,
                                        const HeartsScoreLedger& ledger) const {
    return canPickUpFrozenCards({card}, cards, ledger);
}

bool HeartsRulesMarshall::canPickUpFrozenCards(const HeartsFrozenCards& picked,
                                               const HeartsFrozenCards& cards,
                                               const HeartsScoreLedger& ledger) const {
    // Only cards in a hand can be picked up, so a card laid on a trade pile cannot be taken back.
    const auto seat = commonHandSeat(picked);
    if (!seat) {
        return false;
    }
    if (isTradingComplete(ledger)) {
        if (seatToPlay(cards, ledger) != *seat) {
            return false;
        }
        const HeartsFrozenCards playable = playableCards(*seat, cards, ledger);
        // During play several cards may be picked up together if each is playable; canDrop then
        // holds the drop to one.
        return std::all_of(picked.begin(), picked.end(), [&](const HeartsFrozenCard& c) {
            return containsRankAndSuit(playable, cards::rankAndSuit(c));
        });
    }
    return static_cast<std::int64_t>(pileSize(cards, HeartsPile::trade(*seat))) < cardsPerTrade;
}

std::int64_t HeartsRulesMarshall::trickWinner(const HeartsFrozenCards& cards,
                                              const HeartsScoreLedger& ledger) const {
    // Must be asked while the trick still lies in the trick piles. It does not check that all four
    // seats have played, so on a partial trick it names the seat that is ahead so far.
    const auto led = ledSuit(cards, ledger);
    if (!led) {
        platform::fatalError("the trick is not won yet");
    }
    std::optional<HeartsFrozenCard> best;
    std::int64_t bestSeat = 0;
    for (const HeartsPile& pile : HeartsPile::allTricks()) {
        const HeartsFrozenCards inPile = cards::cardsInPile(cards, pile);
        const bool hasLedSuit = std::any_of(inPile.begin(), inPile.end(),
                                            [&](const HeartsFrozenCard& c) { return c.suit == *led; });
        if (!hasLedSuit) {
            continue;
        }
        if (inPile.empty()) {
            platform::fatalError("the piles does not contain a card at all");
        }
        // The first card of a pile stands for the seat's play. If clubs are led and seat 0 plays
        // the ten, seat 1 the ace of hearts, seat 2 the queen of clubs and seat 3 the four of
        // clubs, seat 1 is skipped and seat 2 wins.
        if (!best || isHigher(inPile.front().rank, best->rank)) {
            best = inPile.front();
            bestSeat = pile.seat();
        }
    }
    // Before the opening lead ledSuit answers clubs although no club need lie in a trick pile;
    // asking for a winner then ends here.
    if (!best) {
        platform::fatalError("no piles had the highest card with suit " + std::string(cards::symbol(*led)));
    }
    return bestSeat;
}

} // namespace hearts
