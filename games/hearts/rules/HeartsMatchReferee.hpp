#pragma once

#include "games/hearts/rules/HeartsCodableCard.hpp"
#include "games/hearts/rules/HeartsGameStateData.hpp"
#include "games/hearts/rules/HeartsRulesMarshall.hpp"
#include "games/hearts/rules/HeartsScoreLedger.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hearts {

// One stage of a drop as the table passes through it, so that a presentation can show each in
// turn: the cards landing, the pass of all seats, a trick going to its winner, the next round
// dealt. `cards` is the whole table after that stage.
struct HeartsTableStep {
    enum class Kind { placed, traded, trickCollected, roundDealt, matchOver };
    Kind kind = Kind::placed;
    std::vector<HeartsCodableCard> cards;
    // The seat that took the trick (trickCollected only).
    std::int64_t seat = 0;
    // The cards in the order they were dealt, one to each seat in turn off the top of the
    // shuffled stock (roundDealt only).
    std::vector<cards::RankAndSuit> dealt = {};
    // The ledger as the collection of the trick left it, before a round it ends is closed
    // (trickCollected only): the score plate's figures while the collection and the round end play.
    std::optional<HeartsScoreLedger> ledger = {};
};

// A headless Hearts table: the state changes of a match without any presentation, in the order
// every device applies them. A drop is checked against the rules and then moves the cards,
// records a pass, executes the pass of all seats at the twelfth card, collects a complete trick
// for its winner and, when every card lies in a score pile, ends the round: the next round is
// shuffled with the seed derived from the score piles and dealt, or the match ends after round 3.
//
// The game controller keeps its match in one; bot-only matches in tests and benchmarks use it
// on its own.
class HeartsMatchReferee {
public:
    // A fresh match: the deck in the stock, shuffled with the seed and dealt.
    explicit HeartsMatchReferee(std::int64_t seed);

    // A running match from a state that came from outside (a peer, a saved game). Refused, with
    // the reason, when it is not a table of this game: not each of the 52 cards exactly once, a
    // pile holding more than it can (a hand 13, a pass 3, a trick 1), a seat whose pass is
    // recorded in the ledger but missing on the table. A state whose cards all lie in the stock
    // has not been dealt yet and is dealt here.
    static std::optional<HeartsMatchReferee> fromState(const HeartsGameStateData& state,
                                                       std::string* refusal);

    // Why these cards may not go onto the pile now, or nothing: unknown or repeated cards, cards
    // the rules do not let be picked up together, or a pile that does not take them.
    std::optional<std::string> refusalOfDrop(const std::vector<cards::RankAndSuit>& moving,
                                             const HeartsPile& pile) const;
    // Why these cards may not be picked up now, or nothing.
    std::optional<std::string> refusalOfPickup(const std::vector<cards::RankAndSuit>& picked) const;

    // Applies a drop or move of these cards onto the pile and returns the stages it went
    // through; nothing (and nothing changes) when the rules refuse it.
    std::optional<std::vector<HeartsTableStep>> apply(const std::vector<cards::RankAndSuit>& moving,
                                                      const HeartsPile& pile);
    // The same, answering only whether it was applied.
    bool drop(const std::vector<cards::RankAndSuit>& moving, const HeartsPile& pile) {
        return apply(moving, pile).has_value();
    }

    // The seat on whose behalf cards are moved: the seat whose hand, pass or trick pile holds
    // the first of them. Messages do not name a seat; this is the seat they act for.
    std::optional<std::int64_t> actingSeat(const std::vector<cards::RankAndSuit>& moving) const;

    // The cards dealt when this table was made (a fresh match, or a state whose cards all lay
    // in the stock), in dealing order; empty when it was made already dealt.
    const std::vector<cards::RankAndSuit>& openingDeal() const { return openingDeal_; }
    // The seed the current round's deck was shuffled with on this table; nothing when the
    // table came from a state and has not shuffled since.
    std::optional<std::int64_t> shuffleSeed() const { return shuffleSeed_; }

    // The four rounds are over.
    bool isMatchOver() const { return ledger_.currentRound().round > 3; }

    const HeartsScoreLedger& ledger() const { return ledger_; }
    const std::vector<HeartsCodableCard>& cards() const { return cards_; }
    HeartsFrozenCards frozen() const { return cards::frozenCards(cards_); }
    // What the bot of a seat is handed: a snapshot with its own copy of the ledger.
    HeartsGameStateData state() const { return HeartsGameStateData::fromTable(ledger_, cards_); }

    // Seats that may act now: those still passing, or the seat to play.
    std::vector<std::int64_t> seatsToAct() const;
    // Where the seat's next card goes: its pass pile while it still passes, its trick pile
    // when it is the seat to play, nothing otherwise.
    std::optional<HeartsPile> nextPileFor(std::int64_t seat) const;
    // The cards of the seat's hand that may go to nextPileFor(seat) now, in hand order.
    std::vector<cards::RankAndSuit> movableCards(std::int64_t seat) const;

private:
    HeartsMatchReferee() = default;
    void finishRound(std::vector<HeartsTableStep>& steps);

    HeartsRulesMarshall rules_;
    HeartsScoreLedger ledger_;
    std::vector<HeartsCodableCard> cards_;
    std::vector<cards::RankAndSuit> openingDeal_;
    std::optional<std::int64_t> shuffleSeed_;
};

} // namespace hearts
