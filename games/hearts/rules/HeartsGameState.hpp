#pragma once

#include "host/json/Codable.hpp"

#include <cstdint>

namespace hearts {

// A small record of round state. The running game derives all of it from the score ledger and
// the cards instead; the record keeps its coded form {"round", "hasTraded", "lastTrickTaker"}.
struct HeartsGameState {
    std::int64_t round = 0;
    bool hasTraded = false;
    std::int64_t lastTrickTaker = 0;

    friend bool operator==(const HeartsGameState&, const HeartsGameState&) = default;
};
HOST_CODABLE(HeartsGameState, round, hasTraded, lastTrickTaker)

} // namespace hearts
