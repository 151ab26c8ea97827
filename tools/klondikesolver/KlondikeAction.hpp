#pragma once

#include "games/cards/RankAndSuit.hpp"
#include "games/klondike/rules/KlondikePile.hpp"

#include <string>
#include <vector>

namespace klondike::solver {

// One request a player sends: a draw from the stock, or a move of cards to a pile.
struct KlondikeAction {
    // dragStockTop: the stock's top card alone dragged onto the waste, which the rules allow in
    // three-card draw too (the replay names the card when it plays the request).
    enum class Kind { draw, move, dragStockTop };
    Kind kind = Kind::draw;
    std::vector<cards::RankAndSuit> cards;
    KlondikePile to = KlondikePile::stock;

    static KlondikeAction draw() { return {}; }
    static KlondikeAction dragStockTop() { return {Kind::dragStockTop, {}, KlondikePile::waste}; }
    static KlondikeAction move(std::vector<cards::RankAndSuit> cards, KlondikePile to) {
        return {Kind::move, std::move(cards), to};
    }
    friend bool operator==(const KlondikeAction&, const KlondikeAction&) = default;
};

// "draw" or "move ♣️A.. to F¹", for logs.
std::string describe(const KlondikeAction& action);

} // namespace klondike::solver
