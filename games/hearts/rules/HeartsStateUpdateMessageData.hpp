#pragma once

#include "games/cards/CardMatchMessages.hpp"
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
    using move = cards::MoveCards<HeartsPile>;
    // These dragged cards were released onto this pile.
    using drop = cards::DropCards<HeartsPile>;
    using pickup = cards::PickUpCards;
    using cancelPickup = cards::CancelPickup;

    std::variant<move, drop, pickup, cancelPickup> value;

    friend bool operator==(const HeartsStateUpdateMessageData&,
                           const HeartsStateUpdateMessageData&) = default;
};

HOST_CODABLE_VARIANT(HeartsStateUpdateMessageData, value, move, drop, pickup, cancelPickup)

} // namespace hearts
