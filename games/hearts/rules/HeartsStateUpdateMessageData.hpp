#pragma once

#include "games/cards/RankAndSuit.hpp"
#include "games/hearts/rules/HeartsPile.hpp"
#include "host/json/Codable.hpp"

#include <variant>
#include <vector>

namespace hearts {

// One change of the table, asked of the arbitrator and applied when it executes it. Cards are
// named by rank and suit, in the sender's order; nothing here is validated: the controller checks
// every update against the rules when it applies it.
struct HeartsStateUpdateMessageData {
    // Put these cards onto this pile (a selection-mode move, and every bot move).
    struct move {
        std::vector<cards::RankAndSuit> cards;
        HeartsPile toPile;
        friend bool operator==(const move&, const move&) = default;
    };
    // These dragged cards were released onto this pile.
    struct drop {
        std::vector<cards::RankAndSuit> cards;
        HeartsPile onPile;
        friend bool operator==(const drop&, const drop&) = default;
    };
    struct pickup {
        std::vector<cards::RankAndSuit> cards;
        friend bool operator==(const pickup&, const pickup&) = default;
    };
    struct cancelPickup {
        std::vector<cards::RankAndSuit> cards;
        friend bool operator==(const cancelPickup&, const cancelPickup&) = default;
    };

    std::variant<move, drop, pickup, cancelPickup> value;

    friend bool operator==(const HeartsStateUpdateMessageData&,
                           const HeartsStateUpdateMessageData&) = default;
};

HOST_CODABLE(HeartsStateUpdateMessageData::move, cards, toPile)
HOST_CODABLE(HeartsStateUpdateMessageData::drop, cards, onPile)
HOST_CODABLE(HeartsStateUpdateMessageData::pickup, cards)
HOST_CODABLE(HeartsStateUpdateMessageData::cancelPickup, cards)
HOST_CODABLE_VARIANT(HeartsStateUpdateMessageData, value, move, drop, pickup, cancelPickup)

} // namespace hearts
