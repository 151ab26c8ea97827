#pragma once

#include "games/cards/RankAndSuit.hpp"
#include "host/json/Codable.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace hearts {

// The end-of-match summary built from a ledger.
struct ScoreLedgerRoundup {
    struct ScoreLedgerRoundupResult {
        std::int64_t score = 0;
        bool didShootTheMoon = false;
        bool didPickupQueenOfSpades = false;
        friend bool operator==(const ScoreLedgerRoundupResult&, const ScoreLedgerRoundupResult&) = default;
    };

    // One list per complete round (52 trick cards), one result per seat 0 ... 3.
    std::vector<std::vector<ScoreLedgerRoundupResult>> rounds;
    // Seats 0 ... 3: the total of every round but the current one.
    std::vector<std::int64_t> totals;

    friend bool operator==(const ScoreLedgerRoundup&, const ScoreLedgerRoundup&) = default;
};

// The single record of a Hearts match: per round, which cards each seat passed and which tricks
// each seat took. Every point, score and total is computed from it on demand.
//
// A value: whoever shares the live ledger holds it by pointer on the main loop; a copy (a plain
// C++ copy, or copy()) is an independent snapshot, which is what the bot and the animations get.
class HeartsScoreLedger {
public:
    struct LedgerTrickEntry {
        std::int64_t seat = 0;
        std::vector<cards::RankAndSuit> cards;
        friend bool operator==(const LedgerTrickEntry&, const LedgerTrickEntry&) = default;
    };

    struct LedgerTradeEntry {
        std::int64_t seat = 0;
        std::vector<cards::RankAndSuit> cards;
        friend bool operator==(const LedgerTradeEntry&, const LedgerTradeEntry&) = default;
    };

    struct Round {
        std::int64_t round = 0;
        std::vector<LedgerTrickEntry> tricks;
        std::vector<LedgerTradeEntry> trades;

        // Appends what the seat took in a trick / passed in one drop. Seats and cards are not checked.
        void record(std::int64_t seat, std::vector<cards::RankAndSuit> took);
        void recordTraded(std::int64_t seat, std::vector<cards::RankAndSuit> traded);

        // The cards of all the seat's trick entries, in entry order.
        std::vector<cards::RankAndSuit> cardsTaken(std::int64_t seat) const;
        // Hearts taken plus 13 per queen of spades (0 ... 26).
        std::int64_t pointsTaken(std::int64_t seat) const;
        bool didPickupQueenOfSpades(std::int64_t seat) const;
        // The seat's round score: 0 when it shot the moon, 26 when another seat did, else its points.
        std::int64_t score(std::int64_t seat) const;
        // Tricks recorded for the seat.
        std::int64_t tricksTaken(std::int64_t seat) const;
        // All 52 cards of the round went into tricks.
        bool isComplete() const;
        // The cards traded by the seat in this round, across all its entries.
        std::vector<cards::RankAndSuit> cardsTraded(std::int64_t seat) const;

        friend bool operator==(const Round&, const Round&) = default;
    };

    // A new ledger: one empty round numbered 0.
    HeartsScoreLedger();
    // A ledger of these rounds (decoding; tests). Must not be empty.
    explicit HeartsScoreLedger(std::vector<Round> rounds);

    const std::vector<Round>& rounds() const { return rounds_; }

    // The last round. A ledger always has one.
    Round& currentRound();
    const Round& currentRound() const;

    void record(std::int64_t seat, std::vector<cards::RankAndSuit> took);
    void recordTraded(std::int64_t seat, std::vector<cards::RankAndSuit> traded);

    // Closes the current round by appending the next, numbered by the count of rounds before it.
    void finishRound();

    // The sum of the seat's scores over every round except the current one.
    std::int64_t totalScore(std::int64_t seat) const;
    ScoreLedgerRoundup roundup() const;
    // An independent copy.
    HeartsScoreLedger copy() const { return *this; }

    friend bool operator==(const HeartsScoreLedger&, const HeartsScoreLedger&) = default;

private:
    std::vector<Round> rounds_;
};

std::string description(const HeartsScoreLedger::LedgerTrickEntry& entry);
std::string description(const HeartsScoreLedger::LedgerTradeEntry& entry);
std::string description(const HeartsScoreLedger::Round& round);
std::string description(const HeartsScoreLedger& ledger);

// {"rounds": [{"round", "tricks": [{"seat", "cards"}], "trades": [...]}]}. Reading refuses a
// ledger without rounds, a negative round number and seats outside 0 ... 3, so that a ledger
// from a peer can never reach a broken invariant of the rules.
void encodeCoded(host::Encoder& encoder, const HeartsScoreLedger::LedgerTrickEntry& entry);
void decodeCoded(const host::Decoder& decoder, HeartsScoreLedger::LedgerTrickEntry& entry);
void encodeCoded(host::Encoder& encoder, const HeartsScoreLedger::LedgerTradeEntry& entry);
void decodeCoded(const host::Decoder& decoder, HeartsScoreLedger::LedgerTradeEntry& entry);
void encodeCoded(host::Encoder& encoder, const HeartsScoreLedger::Round& round);
void decodeCoded(const host::Decoder& decoder, HeartsScoreLedger::Round& round);
void encodeCoded(host::Encoder& encoder, const HeartsScoreLedger& ledger);
void decodeCoded(const host::Decoder& decoder, HeartsScoreLedger& ledger);

} // namespace hearts
