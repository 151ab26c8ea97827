/*
 * Keeps a Hearts match as rounds of raw trick and trade entries, and works out points, round
 * scores and totals from those entries on each call. Recording appends to the last round and
 * finishRound opens the next, so a round's final trick has to be recorded before finishRound or it
 * lands in the following round. Scoring runs from cardsOfSeat through pointsOf to Round::score,
 * which totalScore sums and roundup lists. The JSON functions at the end rebuild a ledger and
 * reject negative round numbers, seats out of range and an empty list of rounds.
 */
#include "games/hearts/rules/HeartsScoreLedger.hpp"

#include "games/hearts/rules/HeartsPile.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <source_location>

namespace hearts {

using cards::RankAndSuit;

namespace {

// Thirteen hearts at 1 point each plus 13 for the queen of spades: with one deck, a seat reaches
// this by taking every scoring card.
constexpr std::int64_t moonPoints = 26;

std::int64_t pointsOf(const std::vector<RankAndSuit>& cards) {
    std::int64_t points = 0;
    for (const RankAndSuit& card : cards) {
        if (card.suit == cards::Suit::hearts) {
            points += 1;
        }
        if (card == RankAndSuit{cards::Rank::queen, cards::Suit::spades}) {
            points += 13;
        }
    }
    return points;
}

// The cards of every entry of one seat, in the entries' order.
template <class Entry>
std::vector<RankAndSuit> cardsOfSeat(const std::vector<Entry>& entries, std::int64_t seat) {
    std::vector<RankAndSuit> cards;
    for (const Entry& entry : entries) {
        // A seat without entries ends up with an empty list, which pointsOf turns into 0 points,
        // so callers need no special case for it.
        if (entry.seat == seat) {
            cards.insert(cards.end(), entry.cards.begin(), entry.cards.end());
        }
    }
    return cards;
}

// Logged under the name of the ledger's function that writes the line.
void log(const std::string& message, std::string_view function,
         std::source_location location = std::source_location::current()) {
    // The default argument is evaluated where log is called, so location names the recording
    // function's own line; building it in this body would make every entry point here.
    platform::logGameMessage(message, platform::SessionType::hearts, function, location);
}

std::string joinedCards(const std::vector<RankAndSuit>& cards) {
    std::string text;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) {
            text += ",\n";
        }
        text += description(cards[i]);
    }
    return text;
}

// The caller supplies typeName because trick and trade entries share this template and their
// fields alone do not tell them apart.
template <class Entry> std::string entryText(const char* typeName, const Entry& entry) {
    return std::string(typeName) + "(seat: " + std::to_string(entry.seat) + ", cards: [" +
           joinedCards(entry.cards) + "])";
}

// Both key names must stay the same as in decodeEntry, or ledgers written earlier can no longer be
// read.
template <class Entry> void encodeEntry(host::Encoder& encoder, const Entry& entry) {
    auto container = encoder.keyed();
    container.encode("seat", entry.seat);
    container.encode("cards", entry.cards);
}

// Fills entry in place, so after a failed read it may already hold the new seat without its cards
// and should be discarded.
template <class Entry> void decodeEntry(const host::Decoder& decoder, Entry& entry) {
    const auto container = decoder.keyed();
    entry.seat = container.decode<std::int64_t>("seat");
    if (entry.seat < 0 || entry.seat >= numberOfSeats) {
        container.throwDataCorrupted("seat", "seat out of range: " + std::to_string(entry.seat));
    }
    entry.cards = container.decode<std::vector<RankAndSuit>>("cards");
}

} // namespace

void HeartsScoreLedger::Round::record(std::int64_t seat, std::vector<RankAndSuit> took) {
    log("record in round " + std::to_string(round) + " that seat " + std::to_string(seat) + " takes " +
            description(took),
        "record(seat:took:)");
    // The move comes last because the log text above still reads the cards; recordTraded keeps the
    // same order.
    tricks.push_back({seat, std::move(took)});
}

void HeartsScoreLedger::Round::recordTraded(std::int64_t seat, std::vector<RankAndSuit> traded) {
    log("record in round " + std::to_string(round) + " that seat " + std::to_string(seat) + " traded " +
            description(traded),
        "record(seat:traded:)");
    trades.push_back({seat, std::move(traded)});
}

std::vector<RankAndSuit> HeartsScoreLedger::Round::cardsTaken(std::int64_t seat) const {
    return cardsOfSeat(tricks, seat);
}

std::vector<RankAndSuit> HeartsScoreLedger::Round::cardsTraded(std::int64_t seat) const {
    return cardsOfSeat(trades, seat);
}

std::int64_t HeartsScoreLedger::Round::pointsTaken(std::int64_t seat) const {
    return pointsOf(cardsTaken(seat));
}

bool HeartsScoreLedger::Round::didPickupQueenOfSpades(std::int64_t seat) const {
    const auto taken = cardsTaken(seat);
    return std::find(taken.begin(), taken.end(), RankAndSuit{cards::Rank::queen, cards::Suit::spades}) !=
           taken.end();
}

// Does not wait for the round to be complete: as soon as one seat's tricks add up to 26, its score
// drops to 0 and the others' rise to 26, which also shows in figures taken from the current round.
std::int64_t HeartsScoreLedger::Round::score(std::int64_t seat) const {
    const std::int64_t points = pointsTaken(seat);
    if (points == moonPoints) {
        return 0;
    }
    // One deck holds 26 points in all, so a seat with some of them rules out a moon by anyone else
    // and the search below can be skipped.
    if (points != 0) {
        return points;
    }
    // Zero points has two meanings. If seat 2 took all 26, seats 0, 1 and 3 each score 26 here; if
    // seat 1 took 5 and seat 3 took 21, seat 0 finds no 26 and scores 0.
    for (const HeartsPile& hand : HeartsPile::allHands()) {
        if (hand.seat() != seat && pointsTaken(hand.seat()) == moonPoints) {
            return moonPoints;
        }
    }
    return 0;
}

std::int64_t HeartsScoreLedger::Round::tricksTaken(std::int64_t seat) const {
    // Counts entries, not cards, so each trick must be recorded with a single call.
    return std::count_if(tricks.begin(), tricks.end(),
                         [seat](const LedgerTrickEntry& e) { return e.seat == seat; });
}

bool HeartsScoreLedger::Round::isComplete() const {
    std::size_t count = 0;
    for (const LedgerTrickEntry& entry : tricks) {
        // Thirteen tricks of four cards give 52. Passed cards are left out, since they turn up
        // again in the tricks.
        count += entry.cards.size();
    }
    return count == 52;
}

HeartsScoreLedger::HeartsScoreLedger() : rounds_{Round{}} {}

HeartsScoreLedger::HeartsScoreLedger(std::vector<Round> rounds) : rounds_(std::move(rounds)) {
    // Tests the member, because the parameter has already been moved from.
    if (rounds_.empty()) {
        platform::fatalError("there must be at least one round");
    }
}

HeartsScoreLedger::Round& HeartsScoreLedger::currentRound() {
    // Calling back() on an empty vector is undefined behaviour, and a ledger that has been moved
    // from can be empty.
    if (rounds_.empty()) {
        platform::fatalError("there must be at least one round");
    }
    return rounds_.back();
}

const HeartsScoreLedger::Round& HeartsScoreLedger::currentRound() const {
    if (rounds_.empty()) {
        platform::fatalError("there must be at least one round");
    }
    return rounds_.back();
}

void HeartsScoreLedger::record(std::int64_t seat, std::vector<RankAndSuit> took) {
    currentRound().record(seat, std::move(took));
}

void HeartsScoreLedger::recordTraded(std::int64_t seat, std::vector<RankAndSuit> traded) {
    currentRound().recordTraded(seat, std::move(traded));
}

void HeartsScoreLedger::finishRound() {
    // Taken before the append, so it is also the new round's index: with 3 rounds it logs the end
    // of round 2 and numbers the next one 3.
    const auto count = static_cast<std::int64_t>(rounds_.size());
    log("finishing round " + std::to_string(count - 1), "finishRound()");
    Round next;
    next.round = count;
    // The vector may reallocate here, so a reference obtained earlier from currentRound() must not
    // be used afterwards.
    rounds_.push_back(std::move(next));
}

std::int64_t HeartsScoreLedger::totalScore(std::int64_t seat) const {
    std::int64_t total = 0;
    // Written as i + 1 < size because size is unsigned and size - 1 would wrap around for an empty
    // list. With a single round the loop does not run and the total is 0.
    for (std::size_t i = 0; i + 1 < rounds_.size(); ++i) {
        total += rounds_[i].score(seat);
    }
    return total;
}

ScoreLedgerRoundup HeartsScoreLedger::roundup() const {
    ScoreLedgerRoundup roundup;
    for (const Round& round : rounds_) {
        // Completeness decides what is listed here, whereas totals leave out the last round
        // whatever its state. A last round with all 52 cards in is therefore listed before
        // finishRound lets it count in the totals.
        if (!round.isComplete()) {
            continue;
        }
        std::vector<ScoreLedgerRoundup::ScoreLedgerRoundupResult> results;
        for (std::int64_t seat : seats(HeartsPile::allHands())) {
            results.push_back({round.score(seat), round.pointsTaken(seat) == moonPoints,
                               round.didPickupQueenOfSpades(seat)});
        }
        roundup.rounds.push_back(std::move(results));
    }
    for (std::int64_t seat : seats(HeartsPile::allHands())) {
        roundup.totals.push_back(totalScore(seat));
    }
    return roundup;
}

std::string description(const HeartsScoreLedger::LedgerTrickEntry& entry) {
    return entryText("HeartsScoreLedger.LedgerTrickEntry", entry);
}

std::string description(const HeartsScoreLedger::LedgerTradeEntry& entry) {
    return entryText("HeartsScoreLedger.LedgerTradeEntry", entry);
}

std::string description(const HeartsScoreLedger::Round& round) {
    std::string text = "HeartsScoreLedger.Round(round: " + std::to_string(round.round) + ",\n tricks: [";
    for (std::size_t i = 0; i < round.tricks.size(); ++i) {
        text += (i > 0 ? ",\n" : "") + description(round.tricks[i]);
    }
    text += "\n],\n trades: [";
    for (std::size_t i = 0; i < round.trades.size(); ++i) {
        text += (i > 0 ? ",\n" : "") + description(round.trades[i]);
    }
    return text + "\n])";
}

std::string description(const HeartsScoreLedger& ledger) {
    std::string text = "HeartsScoreLedger(rounds:\n[";
    for (std::size_t i = 0; i < ledger.rounds().size(); ++i) {
        text += (i > 0 ? ",\n" : "") + description(ledger.rounds()[i]);
    }
    return text + "\n])";
}

void encodeCoded(host::Encoder& encoder, const HeartsScoreLedger::LedgerTrickEntry& entry) {
    encodeEntry(encoder, entry);
}

void decodeCoded(const host::Decoder& decoder, HeartsScoreLedger::LedgerTrickEntry& entry) {
    decodeEntry(decoder, entry);
}

// Trades have the same JSON shape as tricks; the key of the surrounding list in the round is what
// separates them.
void encodeCoded(host::Encoder& encoder, const HeartsScoreLedger::LedgerTradeEntry& entry) {
    encodeEntry(encoder, entry);
}

void decodeCoded(const host::Decoder& decoder, HeartsScoreLedger::LedgerTradeEntry& entry) {
    decodeEntry(decoder, entry);
}

void encodeCoded(host::Encoder& encoder, const HeartsScoreLedger::Round& round) {
    auto container = encoder.keyed();
    container.encode("round", round.round);
    container.encode("tricks", round.tricks);
    container.encode("trades", round.trades);
}

void decodeCoded(const host::Decoder& decoder, HeartsScoreLedger::Round& round) {
    const auto container = decoder.keyed();
    round.round = container.decode<std::int64_t>("round");
    // HeartsRulesMarshall picks the passing direction from this number modulo 4 and treats a
    // negative one as a programming error, so it is stopped at reading.
    if (round.round < 0) {
        container.throwDataCorrupted("round", "round number out of range: " + std::to_string(round.round));
    }
    round.tricks = container.decode<std::vector<HeartsScoreLedger::LedgerTrickEntry>>("tricks");
    round.trades = container.decode<std::vector<HeartsScoreLedger::LedgerTradeEntry>>("trades");
}

void encodeCoded(host::Encoder& encoder, const HeartsScoreLedger& ledger) {
    auto container = encoder.keyed();
    container.encode("rounds", ledger.rounds());
}

void decodeCoded(const host::Decoder& decoder, HeartsScoreLedger& ledger) {
    const auto container = decoder.keyed();
    auto rounds = container.decode<std::vector<HeartsScoreLedger::Round>>("rounds");
    // Checked ahead of the constructor, whose own test ends in fatalError; here bad input is
    // reported as corrupted data instead.
    if (rounds.empty()) {
        container.throwDataCorrupted("rounds", "a ledger needs at least one round");
    }
    // Assigned once everything has been read, so a failed decode leaves the caller's ledger as it
    // was.
    ledger = HeartsScoreLedger(std::move(rounds));
}

} // namespace hearts
