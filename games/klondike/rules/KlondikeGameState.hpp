#pragma once

#include "games/cards/Face.hpp"
#include "games/cards/Rank.hpp"
#include "games/cards/Suit.hpp"
#include "games/klondike/rules/KlondikePile.hpp"

#include <cstdint>
#include <variant>
#include <vector>

namespace klondike {

// One entry of a hand-made deal: the card of that suit and rank lies in that pile, showing that
// face, at that position (higher lies on top).
template <class Pile> struct CardRigg {
    const cards::Suit suit;
    const cards::Rank rank;
    const cards::Face face;
    const Pile pile;
    const std::int64_t sortOrder;
};

// What the controller's next frame has to do.
struct KlondikeGameState {
    // Lay the table out from the rig instead of dealing.
    struct startRigged {
        std::vector<CardRigg<KlondikePile>> with;
    };
    // Deal a fresh game from the current seed.
    struct start {};
    // A match is in progress.
    struct running {};

    std::variant<startRigged, start, running> value = start{};

    // Two states are equal when they are the same case, whatever a rig holds.
    friend bool operator==(const KlondikeGameState& a, const KlondikeGameState& b) {
        return a.value.index() == b.value.index();
    }
};

} // namespace klondike
