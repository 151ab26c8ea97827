#pragma once

#include "games/cards/CardList.hpp"
#include "games/cards/FrozenCard.hpp"
#include "games/hearts/rules/HeartsPile.hpp"
#include "games/hearts/rules/HeartsScoreLedger.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace hearts {

using HeartsFrozenCard = cards::FrozenCard<HeartsPile>;
using HeartsFrozenCards = std::vector<HeartsFrozenCard>;

// Where a round's passed cards go, by the round number modulo 4.
enum class TradeDirection { left, right, over, none };

// The Hearts rules arbiter: pure functions of a seat, snapshots of the table's 52 cards and the
// score ledger (of which only the current round is read).
struct HeartsRulesMarshall {
    static constexpr cards::RankAndSuit openingCard{cards::Rank::two, cards::Suit::clubs};
    // May not be discarded on the first trick.
    static constexpr cards::RankAndSuit queenOfSpades{cards::Rank::queen, cards::Suit::spades};
    static constexpr std::int64_t cardsPerTrade = 3;

    // left, right, over, none for round numbers 0, 1, 2, 3 modulo 4. A negative round number is a
    // programming error (ledgers from outside are checked when read).
    TradeDirection tradeDirection(std::int64_t round) const;
    // Every seat has recorded exactly 3 passed cards this round, or the round does not pass.
    bool isTradingComplete(const HeartsScoreLedger& ledger) const;
    // The hand that receives a trade pile's cards, or nothing in a round without passing.
    std::optional<HeartsPile> tradeDestination(const HeartsPile& tradePile, const HeartsFrozenCards& cards,
                                               const HeartsScoreLedger& ledger) const;

    std::int64_t trickLeader(const HeartsFrozenCards& cards, const HeartsScoreLedger& ledger) const;
    std::int64_t seatToPlay(const HeartsFrozenCards& cards, const HeartsScoreLedger& ledger) const;
    std::optional<cards::Suit> ledSuit(const HeartsFrozenCards& cards, const HeartsScoreLedger& ledger) const;

    // The cards the seat may play now, in hand order; empty when it is not the seat's turn.
    HeartsFrozenCards playableCards(std::int64_t seat, const HeartsFrozenCards& cards,
                                    const HeartsScoreLedger& ledger) const;
    // Playable cards that do not take the trick (the bot's notion).
    HeartsFrozenCards safeCards(std::int64_t seat, const HeartsFrozenCards& cards,
                                const HeartsScoreLedger& ledger) const;

    // Whether picked-up cards may be released onto the pile: distinct cards from one hand, onto
    // that seat's own trade pile while passing and only while it would hold at most 3, or exactly
    // one playable card onto its own trick pile on its turn.
    bool canDrop(const HeartsFrozenCards& picked, const HeartsPile& target, const HeartsFrozenCards& cards,
                 const HeartsScoreLedger& ledger) const;
    bool canPickUpCard(const HeartsFrozenCard& card, const HeartsFrozenCards& cards,
                       const HeartsScoreLedger& ledger) const;
    bool canPickUpFrozenCards(const HeartsFrozenCards& picked, const HeartsFrozenCards& cards,
                              const HeartsScoreLedger& ledger) const;

    // The seat whose card of the led suit is highest, once four cards lie in the trick piles.
    std::int64_t trickWinner(const HeartsFrozenCards& cards, const HeartsScoreLedger& ledger) const;

    // Whether the opening lead (the two of clubs) has been made this round.
    bool hasOpeningLeadBeenMade(const HeartsFrozenCards& cards) const;
    // Whether a heart lies in a trick or score pile.
    bool areHeartsBroken(const HeartsFrozenCards& cards) const;
};

} // namespace hearts
