#pragma once

#include "games/cards/CardAssetDatabase.hpp"
#include "games/cards/RankAndSuit.hpp"
#include "host/json/Codable.hpp"
#include "host/json/KeyedFields.hpp"
#include "host/json/UUID.hpp"

#include <cstdint>
#include <vector>

namespace cards {

// The cases the card games' messages share: what a player does with cards, how a match is
// created on every device, a change of deck theme. A game's message names them as its own
// cases (`using move = cards::MoveCards<HeartsPile>;`) and lists them in its variant, so their
// coding on the wire and in saved games is one and the same for every card game.

// Put these cards onto this pile: {"cards": [...], "toPile": <pile>}.
template <typename Pile> struct MoveCards {
    std::vector<RankAndSuit> cards;
    Pile toPile;
    static constexpr host::KeyedFields codedFields{host::keyedField("cards", &MoveCards::cards),
                                                   host::keyedField("toPile", &MoveCards::toPile)};
    friend bool operator==(const MoveCards&, const MoveCards&) = default;
};

// These dragged cards were released onto this pile: {"cards": [...], "onPile": <pile>}.
template <typename Pile> struct DropCards {
    std::vector<RankAndSuit> cards;
    Pile onPile;
    static constexpr host::KeyedFields codedFields{host::keyedField("cards", &DropCards::cards),
                                                   host::keyedField("onPile", &DropCards::onPile)};
    friend bool operator==(const DropCards&, const DropCards&) = default;
};

// The player lifted these cards off the table: {"cards": [...]}.
struct PickUpCards {
    std::vector<RankAndSuit> cards;
    static constexpr host::KeyedFields codedFields{host::keyedField("cards", &PickUpCards::cards)};
    friend bool operator==(const PickUpCards&, const PickUpCards&) = default;
};

// The lifted cards went back where they were: {"cards": [...]}.
struct CancelPickup {
    std::vector<RankAndSuit> cards;
    static constexpr host::KeyedFields codedFields{host::keyedField("cards", &CancelPickup::cards)};
    friend bool operator==(const CancelPickup&, const CancelPickup&) = default;
};

// A match dealt anew from a seed: {"matchID": <UUID>, "seed": <Int64>}.
struct NewDeal {
    host::UUID matchID;
    std::int64_t seed = 0;
    friend bool operator==(const NewDeal&, const NewDeal&) = default;
};

// A match restarted with a deal of its own; coded as a new deal.
struct Redeal {
    host::UUID matchID;
    std::int64_t seed = 0;
    friend bool operator==(const Redeal&, const Redeal&) = default;
};

// A match taken up where it stands: {"matchID": <UUID>, "state": <State>}.
template <typename State> struct RunningMatch {
    host::UUID matchID;
    State state;
    static constexpr host::KeyedFields codedFields{host::keyedField("matchID", &RunningMatch::matchID),
                                                   host::keyedField("state", &RunningMatch::state)};
    friend bool operator==(const RunningMatch&, const RunningMatch&) = default;
};

// A configuration's change of deck theme: {"_0": <theme>}.
struct DeckThemeChange {
    CardAssetDatabase::Theme _0;
    static constexpr host::KeyedFields codedFields{host::keyedField("_0", &DeckThemeChange::_0)};
    friend bool operator==(const DeckThemeChange&, const DeckThemeChange&) = default;
};

// The cases code as objects of the members their `codedFields` list.
template <typename Case>
concept CodedByFields = requires {
    Case::codedFields;
};
template <CodedByFields Case> void encodeCoded(host::Encoder& encoder, const Case& value) {
    Case::codedFields.encode(encoder, value);
}
template <CodedByFields Case> void decodeCoded(const host::Decoder& decoder, Case& value) {
    Case::codedFields.decode(decoder, value);
}

// A seed must pass platform::isAcceptableSeed: the most negative 64-bit value has no deal and
// is refused as corrupted data ("did not expect a value of ...").
void encodeCoded(host::Encoder& encoder, const NewDeal& deal);
void decodeCoded(const host::Decoder& decoder, NewDeal& deal);
void encodeCoded(host::Encoder& encoder, const Redeal& deal);
void decodeCoded(const host::Decoder& decoder, Redeal& deal);

} // namespace cards
