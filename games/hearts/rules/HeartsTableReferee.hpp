#pragma once

#include "games/hearts/rules/HeartsCodableCard.hpp"
#include "games/hearts/rules/HeartsGameStateData.hpp"
#include "games/hearts/rules/HeartsRulesMarshall.hpp"
#include "games/hearts/rules/HeartsScoreLedger.hpp"

#include <cstdint>
#include <vector>

namespace hearts {

// A headless Hearts table: the state changes of a match without any presentation, in the order
// every device applies them. A drop is checked against the rules and then moves the cards,
// records a pass, executes the pass of all seats at the twelfth card, collects a complete trick
// for its winner and, when every card lies in a score pile, ends the round: the next round is
// shuffled with the seed derived from the score piles and dealt, or the match ends after round 3.
//
// Used to play bot-only matches in tests and benchmarks, and as the reference for the table logic.
class HeartsTableReferee {
public:
    // A fresh match: the deck in the stock, shuffled with the seed and dealt.
    explicit HeartsTableReferee(std::int64_t seed);

    // Applies a drop or move of these cards onto the pile; false (and nothing changes) when the
    // rules refuse it.
    bool drop(const std::vector<cards::RankAndSuit>& moving, const HeartsPile& pile);

    // The four rounds are over.
    bool isMatchOver() const { return ledger_.currentRound().round > 3; }

    const HeartsScoreLedger& ledger() const { return ledger_; }
    const std::vector<HeartsCodableCard>& cards() const { return cards_; }
    HeartsFrozenCards frozen() const { return cards::frozenCards(cards_); }
    // What the bot of a seat is handed: a snapshot with its own copy of the ledger.
    HeartsGameStateData state() const { return HeartsGameStateData::fromTable(ledger_, cards_); }

    // Seats that may act now: those still passing, or the seat to play.
    std::vector<std::int64_t> seatsToAct() const;

private:
    void finishRound();

    HeartsRulesMarshall rules_;
    HeartsScoreLedger ledger_;
    std::vector<HeartsCodableCard> cards_;
};

} // namespace hearts
