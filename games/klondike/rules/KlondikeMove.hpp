#pragma once

#include "games/cards/RankAndSuit.hpp"
#include "games/klondike/rules/KlondikePile.hpp"
#include "host/json/Codable.hpp"

#include <string>
#include <variant>
#include <vector>

namespace klondike {

// One change a player action made to the table.
struct KlondikeMove {
    // The cards went together from one pile to another, in the order they were handed over.
    struct moved {
        std::vector<cards::RankAndSuit> cards;
        KlondikePile from;
        KlondikePile to;
        friend bool operator==(const moved&, const moved&) = default;
    };
    // A face-down card lying in that pile was turned face up.
    struct revealed {
        cards::RankAndSuit card;
        KlondikePile in;
        friend bool operator==(const revealed&, const revealed&) = default;
    };
    // The waste was turned over into the stock.
    struct deckFlip {
        friend bool operator==(const deckFlip&, const deckFlip&) = default;
    };
    // The latest effective group was taken back.
    struct undo {
        friend bool operator==(const undo&, const undo&) = default;
    };

    std::variant<moved, revealed, deckFlip, undo> value;

    friend bool operator==(const KlondikeMove&, const KlondikeMove&) = default;

    bool isUndo() const { return std::holds_alternative<undo>(value); }
};

// "KlondikeMove.moved(cards: [RankAndSuit(...)], from: .waste, to: .tableau3)",
// "KlondikeMove.revealed(card: RankAndSuit(...), in: .tableau2)", "KlondikeMove.deckFlip",
// "KlondikeMove.undo".
std::string description(const KlondikeMove& move);

HOST_CODABLE(KlondikeMove::moved, cards, from, to)
HOST_CODABLE(KlondikeMove::revealed, card, in)
HOST_CODABLE_VARIANT(KlondikeMove, value, moved, revealed, deckFlip, undo)

} // namespace klondike
