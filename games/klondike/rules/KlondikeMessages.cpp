/*
 * Turns table snapshots into keyed data and back, refusing damaged ones, and builds the text forms
 * of snapshots and session messages. Decoding fills the snapshot field by field and then applies
 * the same full-deck test that the check for a won table starts from. The text of a running game
 * contains the whole snapshot text.
 */
#include "games/klondike/rules/KlondikeMessages.hpp"

#include "games/cards/CompleteDeck.hpp"

#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <algorithm>

namespace klondike {

namespace {
std::int64_t decodeSeed(const host::KeyedDecodingContainer& keyed, std::string_view key) {
    const std::int64_t seed = keyed.decode<std::int64_t>(key);
    if (!platform::isAcceptableSeed(seed)) {
        keyed.throwDataCorrupted(key, "seed " + std::to_string(seed) + " has no deal");
    }
    return seed;
}
} // namespace

bool KlondikeGameStateData::holdsFullDeck() const {
    return cards::isCompleteDeck(cards);
}

// The full-deck test has to come first: all_of is true for an empty list, so without it a snapshot
// with no cards would count as won.
bool KlondikeGameStateData::isCompleted() const {
    return holdsFullDeck() && std::all_of(cards.begin(), cards.end(), [](const KlondikeCodableCard& card) {
               return isFoundation(card.pile);
           });
}

std::string KlondikeGameStateData::description() const {
    // The widths follow the text: 22 is the length of "KlondikeGameStateData(", 30 adds the 8
    // characters of "cards: [", and 29 puts the closing bracket under the opening one.
    const std::string indent(22, ' ');
    std::string text = "KlondikeGameStateData(currentSeed: " + std::to_string(currentSeed) + ",\n" + indent +
                       "cards: [\n" + std::string(30, ' ');
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) {
            text += ",\n";
        }
        text += longDescription(cards[i]);
    }
    text += "\n" + std::string(29, ' ') + "],\n" + indent + "statistics: " + statistics.description() +
            ",\n" + indent + "ledger: " + ledger.description() + ")";
    return text;
}

void encodeCoded(host::Encoder& encoder, const KlondikeGameStateData& state) {
    auto keyed = encoder.keyed();
    keyed.encode("currentSeed", state.currentSeed);
    keyed.encode("cards", state.cards);
    keyed.encode("statistics", state.statistics);
    keyed.encode("ledger", state.ledger);
}

// The fields are written straight into `state` and the deck is checked last, so after a refusal
// `state` may be partly overwritten and must be discarded. The count in the message need not
// differ from 52: a list with one card doubled and another absent is refused with "got 52 cards".
void decodeCoded(const host::Decoder& decoder, KlondikeGameStateData& state) {
    auto keyed = decoder.keyed();
    state.currentSeed = decodeSeed(keyed, "currentSeed");
    state.cards = keyed.decode<std::vector<KlondikeCodableCard>>("cards");
    state.statistics = keyed.decode<KlondikeStatistics>("statistics");
    state.ledger = keyed.decode<KlondikeLedger>("ledger");
    if (!state.holdsFullDeck()) {
        keyed.throwDataCorrupted("cards", "a table must hold each of the 52 cards exactly once, got " +
                                              std::to_string(state.cards.size()) + " cards");
    }
}

const host::UUID& KlondikeCreateSessionMessageData::matchID() const {
    // The spelled-out return type matters: a deduced one would return a copy, and the caller would
    // get a reference to a dead temporary. The reference lasts only as long as this message keeps
    // its current case.
    return std::visit([](const auto& c) -> const host::UUID& { return c.matchID; }, value);
}

std::string KlondikeCreateSessionMessageData::classString() const {
    if (const auto* n = std::get_if<newGame>(&value)) {
        return ".newGame(matchID: " + n->matchID.uuidString() + " seed: " + std::to_string(n->seed) + ")";
    }
    if (const auto* r = std::get_if<restart>(&value)) {
        return ".restart(matchID: " + r->matchID.uuidString() + " seed: " + std::to_string(r->seed) + ")";
    }
    const auto& running = std::get<runningGame>(value);
    return ".runningGame(matchID: " + running.matchID.uuidString() +
           " state: " + running.state.description() + ")";
}

} // namespace klondike
